/*
 * Describes the 20-column growth grid and reads the weighings that fill it. A Pesees object
 * streams the weighings file once, in its constructor. For each record it keeps a small Fiche and
 * appends the record's trimmed texts to one shared byte buffer. The grid then asks it, by record
 * number, whether a record is deleted or listed, and for its row bytes, values and sort keys. Row
 * cells are handed over as raw bytes taken straight from that buffer; texts are decoded through
 * CodePage only when a value or key is asked for. PrepareGrilleViande lays a grid out and then
 * hides the columns switched off in the parameters file, while DeplieColonnesViande puts every
 * column back at its full width.
 */
#include "growth/LigneCroissance.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheViande.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Flux.h"
#include "store/Memoire.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
using R = GenreRecherche;
using C = GenreCle;

// The list file that the category column's search frame offers.
const SourceListe Categories{QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), {}};

// The one title fills all three heading slots, and the register width is passed twice before the
// full width; colonne(u"Bande", 600, 500, ...) passes 600, 600, 500.
ColonneTroupeau colonne(const char16_t* titre, int registre, int plein, R recherche, C cle, SourceListe liste = {}) {
    const QString t = QString::fromUtf16(titre);
    return {t, t, t, registre, registre, plein, recherche, liste, cle};
}

// The members a row shows, as stored without the blanks and zero bytes at either end.
enum Membre {
    // Each value indexes both Fiche::longueurs and the textes array built in garde, so the order
    // here must match the order of that array; NombreTextes (14) is the count.
    Identification, Nom, Categorie, DatePesee, Lot, PoidsNaissance, Poids, EcartPoids, Gmq, EcartGmq, Aptitude, Observation,
    DateEstimee, PoidsObjectif, NombreTextes
};

// The key of a stored date or of a box's text: year, month and day characters as they stand.
QByteArray cleDate(QByteArrayView d) {
    if (d.size() < 10) return QByteArray(d.data(), d.size());
    QByteArray k;
    k.reserve(8);
    k.append(d.data() + 6, 4).append(d.data() + 3, 2).append(d.data(), 2);
    return k;
}

// The weighings of the file, streamed once; each keeps only what the grid shows, its texts end to
// end in one buffer.
class Pesees : public FichesLues {
public:
    explicit Pesees(const Lecture& lecture) {
        const QByteArray debut = cleDate(lecture.debut.trimmed().toLatin1());
        // Without an end, no upper limit.
        const QByteArray fin = lecture.fin.trimmed().isEmpty() ? QByteArray("99999999") : cleDate(lecture.fin.trimmed().toLatin1());
        // A negative count is clamped to 0 in the reservations below and runs the loop zero times.
        nombre_ = FichierCompteOps::lisibles<FicheViande>(Viandes::Pesees);
        fiches_.reserve(size_t(std::max(0, nombre_)));
        // Room for every text at its full width: memory reserved but never written costs nothing,
        // and the buffer is never outgrown, so never copied.
        octets_.reserve(size_t(std::max(0, nombre_)) * LargeurTextes);
        // Fixed-length records of FicheViande::Longueur bytes, returned in file order, so the loop
        // counter n is the record number.
        FluxEnregistrements flux(Viandes::Pesees.fichier, FicheViande::Longueur);
        for (int n = 1; n <= nombre_; ++n) {
            const char* o = flux.suivant();
            // A record the counter names but the file lacks counts as deleted.
            if (!o) break;
            // The records are packed: read in place from the buffer.
            const FicheViande& f = *reinterpret_cast<const FicheViande*>(o);
            // A Fiche is added for every record, deleted ones included, so that fiches_[n - 1]
            // always stands for record n.
            Fiche& e = fiches_.emplace_back();
            e.supprime = f.NumIdentification.supprime();
            if (!e.supprime) garde(f, e, debut, fin);
        }
        Memoire::rendFin(octets_);
    }

    int nombre() const override { return nombre_; }
    // nombre_ can exceed fiches_.size() when the file ends early; fiche() then returns null for
    // the missing numbers, and they report as deleted.
    bool supprime(int n) const override {
        const Fiche* f = fiche(n);
        return !f || f->supprime;
    }
    // Only records that garde marked as listed are present; the second argument is not used.
    bool present(int n, int) const override {
        const Fiche* f = fiche(n);
        return f && f->listee;
    }

    // The numbers are formatted with to_chars into local buffers, and the age into a local
    // QByteArray, because the views point into them and must stay alive until setOctetsLigne has
    // taken them. The last column is left empty.
    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne) const override {
        const Fiche* f = fiche(n);
        if (!f) return;
        char nombres[4][8];
        // Returns a view of exactly the digits written into b.
        auto nombre = [](char* b, int v) { return QByteArrayView(b, std::to_chars(b, b + 8, v).ptr - b); };
        const QByteArray age = Croissance::TexteAge(f->age).toLatin1();
        char numero[8];
        const QByteArrayView cellules[Croissance::NombreColonnes] = {
            nombre(numero, n),          texte(*f, Identification), nombre(nombres[0], f->bande), texte(*f, Nom),
            texte(*f, Categorie),       texte(*f, DatePesee),      nombre(nombres[1], f->nb),    texte(*f, Lot),
            texte(*f, PoidsNaissance), QByteArrayView(age),       texte(*f, Poids),             texte(*f, EcartPoids),
            texte(*f, Gmq),             texte(*f, EcartGmq),       texte(*f, Aptitude),          nombre(nombres[2], f->niveau),
            texte(*f, Observation),     texte(*f, DateEstimee),    texte(*f, PoidsObjectif),     QByteArrayView()};
        grille.modele()->setOctetsLigne(ligne, cellules, Croissance::NombreColonnes);
    }

    QStringList valeurs(int n, int c) const override { return {valeur(n, c)}; }
    // Every other column sorts by the text it shows.
    QString cle(int n, int c) const override {
        // The age sorts by its days, whatever unit it shows.
        if (c == 9) {
            const Fiche* f = fiche(n);
            return f ? QString::number(f->age) : QString();
        }
        return valeur(n, c);
    }

private:
    // Starts out deleted and unlisted; debut is an offset into octets_ rather than a pointer, so
    // it stays valid if the buffer moves.
    struct Fiche {
        bool supprime = true, listee = false;
        int16_t bande = 0, nb = 0, niveau = 0, age = 0;
        quint32 debut = 0;
        quint8 longueurs[NombreTextes] = {};
    };

    // Copies the numeric fields, appends the 14 trimmed texts to octets_, and then decides whether
    // the weighing is listed.
    void garde(const FicheViande& f, Fiche& e, const QByteArray& debut, const QByteArray& fin) {
        const QByteArrayView textes[NombreTextes] = {
            OctetsNets(f.NumIdentification), OctetsNets(f.Nom),         OctetsNets(f.Categorie),   OctetsNets(f.DatePesee),
            OctetsNets(f.Lot),               OctetsNets(f.PoidsNaissance), OctetsNets(f.Poids),     OctetsNets(f.EcartPoids),
            OctetsNets(f.Gmq),               OctetsNets(f.EcartGmq),    OctetsNets(f.Aptitude),    OctetsNets(f.Observation),
            OctetsNets(f.DateEstimee),       OctetsNets(f.PoidsObjectif)};
        e.bande = f.Bande;
        e.nb = f.NbAnimaux;
        e.niveau = f.NiveauAptitude;
        e.age = f.AgeJours;
        // The texts end to end, written in place.
        e.debut = quint32(octets_.size());
        size_t taille = 0;
        for (const QByteArrayView& t : textes) taille += size_t(t.size());
        // The resize stays within the reservation made from LargeurTextes, because trimming can
        // only shorten a text.
        octets_.resize(octets_.size() + taille);
        char* o = octets_.data() + e.debut;
        for (int k = 0; k < NombreTextes; ++k) {
            e.longueurs[k] = quint8(textes[k].size());
            std::memcpy(o, textes[k].data(), size_t(textes[k].size()));
            o += textes[k].size();
        }
        // Listed: a weight given, other than the birth weight (both compared whole), dated in the range.
        if (textes[Poids].isEmpty() || std::memcmp(f.Poids.octets, f.PoidsNaissance.octets, 10) == 0) return;
        const char* d = f.DatePesee.octets;
        // The same "yyyymmdd" reordering as cleDate, taken here directly from the stored bytes;
        // both bounds are included.
        const char date[8] = {d[6], d[7], d[8], d[9], d[3], d[4], d[0], d[1]};
        const QByteArrayView cle(date, 8);
        e.listee = debut <= cle && cle <= fin;
    }

    // Record numbers are 1-based; any number outside 1 to the count of Fiche entries gives null.
    const Fiche* fiche(int n) const {
        if (n < 1 || n > int(fiches_.size())) return nullptr;
        return &fiches_[size_t(n - 1)];
    }
    // A text's offset is debut plus the lengths of the members before it; for Nom (k = 1), that is
    // debut + longueurs[Identification].
    QByteArrayView texte(const Fiche& f, int k) const {
        quint32 d = f.debut;
        for (int j = 0; j < k; ++j) d += f.longueurs[j];
        return QByteArrayView(octets_.data() + d, f.longueurs[k]);
    }
    QString decode(const Fiche& f, int k) const {
        const QByteArrayView v = texte(f, k);
        return CodePage::decode(v.data(), v.size());
    }

    // The value of column c as the row shows it (the age in days for the sorts aside).
    QString valeur(int n, int c) const {
        const Fiche* f = fiche(n);
        if (!f || f->supprime) return {};
        static constexpr int textes[Croissance::NombreColonnes] = {
            -1, Identification, -1, Nom, Categorie, DatePesee, -1, Lot, PoidsNaissance, -1, Poids, EcartPoids, Gmq, EcartGmq,
            Aptitude, -1, Observation, DateEstimee, PoidsObjectif, -1};
        switch (c) {
        case 0: return QString::number(n);
        case 2: return QString::number(f->bande);
        case 6: return QString::number(f->nb);
        case 9: return Croissance::TexteAge(f->age);
        case 15: return QString::number(f->niveau);
        default: return c > 0 && c < Croissance::NombreColonnes && textes[c] >= 0 ? decode(*f, textes[c]) : QString();
        }
    }

    // The widths of the texts a weighing keeps, the most it can add to octets_.
    static constexpr size_t LargeurTextes = sizeof FicheViande::NumIdentification + sizeof FicheViande::Nom +
                                            sizeof FicheViande::Categorie + sizeof FicheViande::DatePesee +
                                            sizeof FicheViande::Lot + sizeof FicheViande::PoidsNaissance +
                                            sizeof FicheViande::Poids + sizeof FicheViande::EcartPoids + sizeof FicheViande::Gmq +
                                            sizeof FicheViande::EcartGmq + sizeof FicheViande::Aptitude +
                                            sizeof FicheViande::Observation + sizeof FicheViande::DateEstimee +
                                            sizeof FicheViande::PoidsObjectif;

    // The record count as reported by FichierCompteOps::lisibles.
    int nombre_ = 0;
    Memoire::Vecteur<Fiche> fiches_;
    Memoire::Vecteur<char> octets_;
};

// Heading cells are centred at the top; plein chooses each column's full-layout width instead of
// its register width.
void disposition(Grille& g, bool plein) {
    const auto& colonnes = Croissance::Colonnes();
    const auto& alignements = Croissance::Alignements();
    for (int c = 0; c < Croissance::NombreColonnes; ++c) {
        g.setCellAlignment(0, c, Grille::CentreHaut);
        g.setColAlignment(c, alignements[size_t(c)]);
        g.setColWidth(c, plein ? colonnes[size_t(c)].largeurReglage : colonnes[size_t(c)].largeur);
    }
}
}  // namespace

// Built once. The order is the column order that ecritLigne's cells and valeur's textes table both
// follow. Column 3 ("Ordre") has a register width of 0, so it shows only in the full layout.
const std::vector<ColonneTroupeau>& Croissance::Colonnes() {
    static const std::vector<ColonneTroupeau> c = {
        colonne(u"", 0, 0, R::Aucune, C::Aucune),
        colonne(u"N° Identification", 2000, 1800, R::Identification, C::Texte),
        colonne(u"Bande", 600, 500, R::Bande, C::Nombre),
        colonne(u"Ordre", 0, 1800, R::Texte, C::Texte),
        colonne(u"Catégorie", 1800, 1800, R::Liste, C::Texte, Categories),
        colonne(u"Date", 1000, 1000, R::Date, C::Date),
        colonne(u"Nb", 500, 500, R::Aucune, C::Nombre),
        colonne(u"Lot", 1800, 1800, R::Lot, C::Texte),
        colonne(u"Pds Naiss", 700, 700, R::Aucune, C::Nombre),
        colonne(u"Age", 700, 700, R::Aucune, C::Nombre),
        colonne(u"Poids", 700, 700, R::Aucune, C::Nombre),
        colonne(u"Ecart", 700, 700, R::Aucune, C::Nombre),
        colonne(u"GMQ", 700, 700, R::Aucune, C::Nombre),
        colonne(u"Ecart", 700, 700, R::Aucune, C::Nombre),
        colonne(u"Aptitude", 1800, 1800, R::Aucune, C::Texte),
        colonne(u"Niv.", 500, 500, R::Aucune, C::Nombre),
        colonne(u"Observation", 2000, 2000, R::Aucune, C::Texte),
        colonne(u"Date Prév", 1000, 1000, R::Date, C::Date),
        colonne(u"Pds Prév", 700, 700, R::Aucune, C::Nombre),
        colonne(u"", 0, 0, R::Aucune, C::Aucune),
    };
    return c;
}

// Columns 0 to 4 and 19 are aligned left; all the others are centred.
const std::vector<int>& Croissance::Alignements() {
    // Identity columns left, figures centred; every cell centred vertically, so that a row's texts
    // stand on one line.
    static const std::vector<int> a = [] {
        std::vector<int> r(NombreColonnes, Grille::CentreCentre);
        for (int c : {0, 1, 2, 3, 4, 19}) r[size_t(c)] = Grille::GaucheCentre;
        return r;
    }();
    return a;
}

// The whole file is read right here, when the Pesees object is constructed.
std::unique_ptr<FichesLues> Croissance::LitPesees(const Lecture& lecture) {
    return std::make_unique<Pesees>(lecture);
}

// 179 gives "179 jours"; 200 gives 200 / 30.5 = 6.56, truncated to "6 mois".
QString Croissance::TexteAge(int jours) {
    if (jours < 180) return QString::number(jours) + QStringLiteral(" jours");
    return QString::number(int(jours / 30.5)) + QStringLiteral(" mois");
}

// Any flag the file lacks stays 1; each flag read is rounded and saturated to int, and lines
// beyond the 18th are ignored.
std::vector<int> Croissance::LitParametres() {
    std::vector<int> r(size_t(NombreParametres), 1);
    const QStringList lues = FichierLigne::litCeQuiExiste(ParametresViande, NombreParametres);
    for (int i = 0; i < lues.size() && i < NombreParametres; ++i) r[size_t(i)] = Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(lues[i])));
    return r;
}

// The columns and the fixed heading row are set while the grid has a single row; growing to 2 then
// leaves one empty row under the headings. The masking runs only after the fill has ended.
void PrepareGrilleViande(Grille& g) {
    g.commenceRemplissage();
    g.Clear();
    g.setRows(1);
    g.setCols(Croissance::NombreColonnes);
    g.setFixedRows(1);
    g.setFixedCols(0);
    g.setRows(2);
    disposition(g, false);
    const auto& colonnes = Croissance::Colonnes();
    for (int c = 0; c < Croissance::NombreColonnes; ++c) g.setTextMatrix(0, c, colonnes[size_t(c)].titre);
    g.termineRemplissage();
    MasqueColonnesViande(g);
}

void DeplieColonnesViande(Grille& g) {
    disposition(g, true);
}

// Flag i (1-based) switches column i, so columns 0 and 19 are never hidden.
void MasqueColonnesViande(Grille& g) {
    const std::vector<int> p = Croissance::LitParametres();
    for (int i = 1; i <= Croissance::NombreParametres; ++i)
        if (p[size_t(i - 1)] == 0) g.setColWidth(i, 0);
}
