/*
 * Loads the farm's animals and their health acts into one packed store and feeds the herd picker's
 * grid from it, then copies picked rows into the health register's list. TroupeauSanitaire reads
 * the identity file and then the act file once, in its constructor. Each text is appended to one
 * byte buffer and found again through an offset-and-length table, so a row is written as byte
 * views, with no string copies. Row n of the picker is animal entry n. Its act columns show the
 * act of the highest number, while searches on those columns see every act. construitConfig sets
 * the columns, widths and search kinds once.
 */
#include "health/Sanitaire_ListeTroupeau.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "health/Sanitaire.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheMedic.h"
#include "store/Flux.h"
#include "store/ReglesAnimaux.h"
#include "troupeau/PresenceAnimaux.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
class TroupeauSanitaire : public PresenceAnimaux<TroupeauSanitaire> {
    friend class PresenceAnimaux<TroupeauSanitaire>;

public:
    TroupeauSanitaire() {
        // The animals must be read first: litActes sizes tousActes_ from animaux_ and checks each
        // act's animal number against it.
        litAnimaux();
        litActes();
    }

    // One entry per identity record handed over with a record, including those `lit` rejects, so
    // row n reads entry n - 1.
    int nombre() const override { return int(animaux_.size()); }

    void ecritLigne(Grille& grille, int ligne, int n, ModeLigne) const override {
        const Animal* a = animal(n);
        if (!a) return;
        // to_chars writes the decimal digits into the 8-byte buffer, and the view ends at the
        // pointer it returns. For example, 42 gives the two bytes "42".
        auto nombre = [](char* b, int v) { return QByteArrayView(b, std::to_chars(b, b + 8, v).ptr - b); };
        char numero[8], acte[8], bande[8], etat[8];
        // The batch is padded to three digits, so 7 gives "007". l is the length snprintf reports.
        const int l = std::snprintf(bande, sizeof bande, "%03d", int(a->bande));
        // An animal with no live act leaves the act number and all six act columns empty.
        const bool soin = a->acte > 0;
        // Act texts are read only when there is an act, because debutActe stays 0 otherwise and is
        // not an act's entry.
        auto t = [&](int k) { return soin ? texte(a->debutActe, k) : QByteArrayView(); };
        // One view per column, in the grid's column order: number, act number, identification,
        // batch, name, lot, category, Reserve2, then the act's six texts.
        const QByteArrayView cellules[Soins::ColonnesAnimaux] = {
            nombre(numero, n),
            soin ? nombre(acte, a->acte) : QByteArrayView(),
            texte(a->debut, Identification),
            QByteArrayView(bande, l),
            texte(a->debut, Nom),
            texte(a->debut, Lot),
            texte(a->debut, Categorie),
            nombre(etat, a->reserve2),
            t(Date),
            t(Objet),
            t(Ordonnance),
            t(Observation),
            t(Fin),
            t(Rappel)};
        // The views point into octets_ and into the local number buffers; they are consumed by
        // this call.
        grille.modele()->setOctetsLigne(ligne, cellules, Soins::ColonnesAnimaux);
    }

    // The act columns take every act of the animal: a search keeps it on any of them.
    QStringList valeurs(int n, int c) const override {
        const Animal* a = animal(n);
        if (!a) return {QString()};
        // Columns 8, 9, 10, 12 and 13 map to an act text. Column 11, the observation, is not among
        // them and falls back to the single key.
        const int membre = c == 8 ? Date : c == 9 ? Objet : c == 10 ? Ordonnance : c == 12 ? Fin : c == 13 ? Rappel : -1;
        if (membre < 0) return {cle(n, c)};
        QStringList r;
        // Each live act of the animal adds one value, in file order. An animal with no act gives
        // an empty list, which no search matches.
        for (quint32 debut : tousActes_[size_t(n - 1)]) r << d(texte(debut, membre));
        return r;
    }
    // The key of the cell as the row shows it.
    QString cle(int n, int c) const override {
        const Animal* a = animal(n);
        if (!a) return {};
        // Batch and Reserve2 give numeric keys, matching GenreCle::Nombre for columns 3 and 7 in
        // construitConfig.
        if (c == 3) return QString::number(a->bande);
        if (c == 7) return QString::number(a->reserve2);
        // Unlike valeurs, the act keys come from the shown act only.
        auto t = [&](int k) { return a->acte > 0 ? d(texte(a->debutActe, k)) : QString(); };
        switch (c) {
        case 2: return d(texte(a->debut, Identification));
        case 4: return d(texte(a->debut, Nom));
        case 5: return d(texte(a->debut, Lot));
        case 6: return d(texte(a->debut, Categorie));
        case 8: return t(Date);
        case 9: return t(Objet);
        case 10: return t(Ordonnance);
        case 11: return t(Observation);
        case 12: return t(Fin);
        case 13: return t(Rappel);
        // Columns 0 and 1 have no key, matching GenreCle::Aucune in construitConfig.
        default: return {};
        }
    }

private:
    // The texts of an animal, then those of its act, each kept as an offset and a length.
    enum { Identification, Nom, Lot, Categorie, NombreA };
    enum { Date, Objet, Ordonnance, Observation, Fin, Rappel, NombreS };

    struct Animal : PresenceAnimal {
        // acte is the record number of the shown act, 0 when the animal has none.
        int16_t reserve2 = 0, acte = 0;
        // The longueurs_ indexes of the animal's first text and of its shown act's first text.
        quint32 debut = 0, debutActe = 0;
    };

    template <size_t K>
    quint32 garde(const QByteArrayView (&textes)[K]) {
        // The index of the first entry is returned, so entry debut + k gives text k. Offsets are
        // stored rather than pointers, so entries stay valid when octets_ grows and reallocates.
        const quint32 debut = quint32(longueurs_.size());
        for (const QByteArrayView& v : textes) {
            longueurs_.push_back({quint32(octets_.size()), quint32(v.size())});
            octets_.insert(octets_.end(), v.data(), v.data() + v.size());
        }
        return debut;
    }
    QByteArrayView texte(quint32 debut, int k) const {
        // There is no bounds check: debut must come from garde, with k below the number of texts
        // it stored.
        const auto& [position, longueur] = longueurs_[debut + quint32(k)];
        return QByteArrayView(octets_.data() + position, longueur);
    }

    void litAnimaux() {
        // The readable count sizes the reservations. The 48 bytes per animal is only a reserve,
        // not a limit.
        const int n = FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites);
        animaux_.reserve(size_t(n));
        octets_.reserve(size_t(n) * 48);
        AnimauxLus::parcourt(false, false, [&](int, const FicheIdentite* f, const FicheGenea*, const FicheSortie*) {
            if (!f) return;
            Animal a;
            // A record that `lit` rejects is still pushed below, so later animals keep their
            // position, but it stores no texts.
            if (a.lit(*f)) {
                a.reserve2 = f->Reserve2;
                const QByteArrayView t[NombreA] = {OctetsNets(f->NumIdentification), OctetsNets(f->Nom), OctetsNets(f->Lot), OctetsNets(f->Categorie)};
                a.debut = garde(t);
            }
            animaux_.push_back(a);
        });
    }

    // One reading of the acts: each animal keeps its live act of the highest number (a later act
    // of the same animal takes the place of the earlier one's texts).
    void litActes() {
        // The readable count bounds the loop, and a stream that ends sooner stops it.
        const int n = FichierCompteOps::lisibles<FicheMedic>(Medic::Actes);
        FluxEnregistrements flux(Medic::Actes.fichier, FicheMedic::Longueur);
        tousActes_.assign(animaux_.size(), {});
        FicheMedic m;
        for (int k = 1; k <= n; ++k) {
            const char* o = flux.suivant();
            if (!o) break;
            // Records whose identification begins with "@@@" are skipped before anything else is
            // read from them.
            if (std::memcmp(o + offsetof(FicheMedic, NumIdentification), "@@@", 3) == 0) continue;
            int16_t numero;
            // The animal number is read in place, so a record with an out-of-range or deleted
            // animal is skipped without copying the whole record.
            std::memcpy(&numero, o + offsetof(FicheMedic, NumFicheAnimal), sizeof numero);
            if (numero < 1 || size_t(numero) > animaux_.size() || animaux_[size_t(numero - 1)].supprime) continue;
            std::memcpy(&m, o, sizeof m);
            const QByteArrayView t[NombreS] = {OctetsNets(m.DateIntervention), OctetsNets(m.Objet),
                                               QByteArrayView(m.NumOrdonnance.octets, sizeof m.NumOrdonnance.octets),
                                               OctetsNets(m.Observation), OctetsNets(m.FinTraitement), OctetsNets(m.Rappel)};
            Animal& a = animaux_[size_t(numero - 1)];
            // Acts come in ascending record order, so the live act of highest number wins. For
            // example, acts 3 and 9 of one animal leave acte 9. Texts of earlier acts stay in
            // octets_ and are still reached through tousActes_.
            a.acte = int16_t(k);
            a.debutActe = garde(t);
            tousActes_[size_t(numero - 1)].push_back(a.debutActe);
        }
    }

    static QString d(QByteArrayView v) { return CodePage::decode(v.data(), int(v.size())); }
    // Row numbers start at 1. A number out of range gives null, which every caller turns into an
    // empty row, value or key.
    const Animal* animal(int n) const { return n >= 1 && n <= int(animaux_.size()) ? &animaux_[size_t(n - 1)] : nullptr; }

    std::vector<Animal> animaux_;
    std::vector<std::vector<quint32>> tousActes_;  // per animal, the texts of each of its acts
    // Every stored text, back to back, with no separators.
    std::vector<char> octets_;
    // Per text, its offset in octets_ and its length.
    std::vector<std::pair<quint32, quint32>> longueurs_;
};

ConfigFenetreTroupeau construitConfig() {
    ConfigFenetreTroupeau c;
    c.legende = QStringLiteral("Tramivo - KESTRANE - Liste des animaux de l'exploitation");
    c.fond = QColor(0, 103, 153);
    c.largeurClient = 15405;
    c.hauteurClient = 3870;
    c.gauche = 45;
    c.haut = 3930;
    c.largeurGrille = 15400;
    c.hauteurGrille = 3850;
    c.nomMenu = QStringLiteral("MenuFlot2");
    c.nomTriPlus = QStringLiteral("MenuFlotTriPlus2");
    c.nomTriMoins = QStringLiteral("MenuFlotTriMoins2");
    c.nomRecherche = QStringLiteral("MenuFlotRecherche2");
    c.nomEnsemble = QStringLiteral("MenuEnsemble");
    c.texteEnsemble = QStringLiteral("Ensemble");
    c.animalCourant = false;
    ConfigTroupeau& t = c.troupeau;
    // Widths per column, in the order of ecritLigne's cells.
    static const int largeurs[Soins::ColonnesAnimaux] = {0, 0, 2000, 600, 0, 1500, 1500, 0, 1000, 2000, 500, 2000, 1000, 1000};
    using R = GenreRecherche;
    static const R recherches[Soins::ColonnesAnimaux] = {R::Aucune, R::Aucune, R::Identification, R::Bande, R::Texte, R::Lot, R::Liste,
                                                         R::Aucune, R::Date, R::Texte, R::Texte, R::Aucune, R::Date, R::Date};
    for (int k = 0; k < Soins::ColonnesAnimaux; ++k) {
        // Column 4, the name, is titled "Ordre" in this picker.
        const QString titre = k == 4 ? QStringLiteral("Ordre") : Soins::TitreAnimaux(k);
        // The key kinds follow cle: none for columns 0 and 1, numbers for 3 and 7, dates for 8 and
        // 12, text for the rest.
        const GenreCle cle = k < 2 ? GenreCle::Aucune : k == 3 || k == 7 ? GenreCle::Nombre : k == 8 || k == 12 ? GenreCle::Date : GenreCle::Texte;
        // Column 6 searches from a list read from the categories file. The last member is 700 for
        // column 4 and the column's width otherwise.
        t.colonnes.push_back({titre, titre, titre, largeurs[k], largeurs[k], largeurs[k], recherches[k],
                              k == 6 ? SourceListe{QStringLiteral("\\Propos\\Animaux\\Catégories.fic"), {}} : SourceListe{}, cle,
                              k == 4 ? 700 : largeurs[k]});
    }
    t.lit = Soins::LitTroupeau;
    t.premiereTeinte = 1;
    t.dispositionRecherche = DispositionRecherche::Recherche;
    t.rechercheVaine = RechercheVaine::Recharge;
    t.rienEnFichier = QStringLiteral(" Rien en fichier pour cette période");
    t.cadres = CadresTroupeau::LotsRecentsEnHaut;
    // The lots' first location shown beside their site.
    c.cadres.largeursLots = {0, 500, 2000, 2000, 2000, 1000, 1000, 2000};
    return c;
}
}  // namespace

// Each call builds a new store, so both files are read again.
std::unique_ptr<FichesLues> Soins::LitTroupeau(const Lecture&) {
    return std::make_unique<TroupeauSanitaire>();
}

const ConfigFenetreTroupeau& Sanitaire_ListeTroupeau::config() {
    // Built on first use and shared by every later window.
    static const ConfigFenetreTroupeau c = construitConfig();
    return c;
}

Sanitaire_ListeTroupeau::Sanitaire_ListeTroupeau() : FenetreTroupeau(nom(), config()) {}

void Sanitaire_ListeTroupeau::SelectionTroupeau() {
    Grille* g = Grid1();
    // Row() is the selection's anchor and RowSel() its end. Either one can be the larger.
    const int ancre = g->Row(), fin = g->RowSel();
    // The cursor moves to the selection's end, first column, before any check.
    g->setRow(fin);
    g->setCol(0);
    // Nothing is copied when the end is the header row or a row with an empty number.
    if (fin == 0 || g->TextMatrix(fin, 0).trimmed().isEmpty()) return;
    Grille* liste = Fenetres::get<Sanitaire>().Grid2();
    liste->commenceRemplissage();
    // The range is walked upward, starting at row 1 or later so the header is skipped, and
    // stopping at the grid's last row. For example, anchor 7 and end 3 copy rows 3 to 7.
    for (int l = std::max(1, std::min(ancre, fin)); l <= std::max(ancre, fin) && l < g->Rows(); ++l) {
        const QByteArray numero = g->Octets(l, 0).trimmed();
        // A number that reads as 0 marks a row with no animal.
        if (Conversions::Val(QString::fromLatin1(numero)) == 0) continue;
        bool dejaListe = false;
        // Duplicates are found by a scan of the list, comparing trimmed number bytes.
        for (int r = 1; r < liste->Rows() && !dejaListe; ++r) dejaListe = liste->Octets(r, 0).trimmed() == numero;
        if (dejaListe) continue;
        int cible = 1;
        // A list of one row whose number reads as 0 is the empty placeholder. It is filled in
        // place instead of gaining a row.
        if (!(liste->Rows() == 2 && Conversions::Val(liste->TextMatrix(1, 0)) == 0)) {
            liste->setRows(liste->Rows() + 1);
            cible = liste->Rows() - 1;
        }
        // Every one of ColonnesAnimaux cells is copied, so the list takes the same column layout
        // as the picker.
        for (int c = 0; c < Soins::ColonnesAnimaux; ++c) liste->setOctets(cible, c, g->Octets(l, c));
    }
    // Colours are reset from row 1 and redone as bands: odd rows take the herd tint, even rows are
    // white, and all text is black.
    liste->modele()->effaceCouleurs(1);
    for (int l = 1; l < liste->Rows(); ++l) {
        liste->setRowBackColor(l, l % 2 == 1 ? GrilleTroupeau::Teinte() : QColor(255, 255, 255));
        for (int c = 0; c < liste->Cols(); ++c) liste->setCellForeColor(l, c, QColor(0, 0, 0));
    }
    liste->termineRemplissage();
    // The cursor ends on the list's last row, even when every pick was already listed.
    liste->setRow(liste->Rows() - 1);
}

DECLARE_FENETRE(Sanitaire_ListeTroupeau)
