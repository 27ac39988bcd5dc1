#include "reproduction/ReproLu.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"
#include "store/Flux.h"
#include "store/Memoire.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "troupeau/LigneTroupeau.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"

namespace {
using namespace Repros;
using namespace RegistreRepro;

const QByteArrayView Oui("Oui"), Non("Non");
const QColor Rouge(255, 0, 0);

QByteArrayView ouiNon(bool v) { return v ? Oui : Non; }
bool entre(int type, int de, int a) { return type >= de && type <= a; }

// Without the blanks and zero bytes at either end, as the records' texts are trimmed.
QByteArrayView rogne(const char* p, int n) {
    auto vide = [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); };
    // Long members are mostly padding: their tail is passed over eight bytes at a time.
    static const char blancs[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '}, zeros[8] = {};
    int debut = 0, fin = n;
    while (fin >= 8 && (std::memcmp(p + fin - 8, blancs, 8) == 0 || std::memcmp(p + fin - 8, zeros, 8) == 0)) fin -= 8;
    while (fin > 0 && vide(p[fin - 1])) --fin;
    while (debut < fin && vide(p[debut])) ++debut;
    return QByteArrayView(p + debut, fin - debut);
}
template <int N>
QByteArrayView rogne(const Texte<N>& t) {
    return rogne(t.octets, N);
}

QString texte(QByteArrayView v) { return CodePage::decode(v.data(), v.size()); }

// Whether a date holds a date: the number it begins with (blanks skipped) is above 0.
bool remplie(QByteArrayView d) {
    int i = 0;
    while (i < d.size() && d[i] == ' ') ++i;
    if (i < d.size() && (d[i] == '+' || d[i] == '-')) return false;
    for (; i < d.size() && ((d[i] >= '0' && d[i] <= '9') || d[i] == '.'); ++i)
        if (d[i] >= '1' && d[i] <= '9') return true;
    return false;
}

// The key of a stored date (ten bytes): year, month and day.
void cle(const char* d, char* k) {
    std::memcpy(k, d + 6, 4);
    std::memcpy(k + 4, d + 3, 2);
    std::memcpy(k + 6, d, 2);
}

// The event date when the event's type shows it in that date column.
QByteArrayView dateDeColonne(const VueEvenement& e, int colonne) {
    const int t = e.type;
    bool montre = false;
    switch (colonne) {
    case 7: montre = t == Chaleurs || t == Retour; break;
    case 9: montre = entre(t, Insemination, Transplantation); break;
    case 11: montre = t == Gestation; break;
    case 12: montre = t == Avortement; break;
    case 13: montre = t == Sevrage; break;
    case 14: montre = t == MiseBas; break;
    case 15: montre = t == Autre; break;
    default: break;
    }
    return montre ? e.date : QByteArrayView();
}

bool estFemelle(const FicheIdentite& a) {
    const QByteArrayView s = rogne(a.Sexe);
    return !s.isEmpty() && s[0] == 'F';
}
}  // namespace

QByteArrayView NombresLigne::ecrit(int i, int valeur, int chiffres) {
    // The sign, then the digits with zeros before them up to `chiffres`; what passes the room is
    // cut (the records' numbers are 16-bit, well within it).
    char chiffresLus[12];
    const unsigned absolue = valeur < 0 ? 0u - unsigned(valeur) : unsigned(valeur);
    const char* const finChiffres = std::to_chars(chiffresLus, chiffresLus + sizeof chiffresLus, absolue).ptr;
    char texte[24];
    char* o = texte;
    if (valeur < 0) *o++ = '-';
    for (qsizetype k = finChiffres - chiffresLus; k < std::min(chiffres, 8); ++k) *o++ = '0';
    o = std::copy(std::cbegin(chiffresLus), finChiffres, o);
    longueurs[i] = int(std::min<qsizetype>(o - texte, qsizetype(sizeof octets[i])));
    std::memcpy(octets[i], texte, size_t(longueurs[i]));
    return QByteArrayView(octets[i], longueurs[i]);
}

VueEvenement VueEvenement::depuis(const FicheRepro& e) {
    return {{e.NumFiche, e.NumFicheAnimal, e.TypeEvenement, e.RangPortee, e.NumFicheMedic >= 1, e.NumFicheOrdo >= 1},
            rogne(e.Lot),
            rogne(e.Categorie),
            rogne(e.DateEvenement),
            rogne(e.DateVoir),
            rogne(e.DateTerme),
            rogne(e.Observation),
            rogne(e.LibelleEvenement)};
}

VueFemelle VueFemelle::depuis(const FicheIdentite& a) {
    return {{a.NumFiche, a.Bande}, rogne(a.NumIdentification), rogne(a.Nom),          rogne(a.Lot),
            rogne(a.Categorie),    rogne(a.Race),              rogne(a.DateNaissance)};
}

QString RegistreRepro::ClePeriode(const QString& date) { return date.mid(6, 4) + date.mid(3, 2) + date.left(2); }

bool RegistreRepro::DansPeriode(const char* date, const char* voir, const char* terme, QByteArrayView cleDebut,
                                QByteArrayView cleFin) {
    char evt[8], v[8], t[8];
    cle(date, evt);
    cle(voir, v);
    cle(terme, t);
    const QByteArrayView kEvt(evt, 8), kVoir(v, 8), kTerme(t, 8);
    QByteArrayView reference = kVoir.compare(kEvt) > 0 ? kVoir : kEvt;
    if (remplie(QByteArrayView(terme, 10)) && reference.compare(kTerme) > 0) reference = kTerme;
    return !(reference.compare(cleDebut) < 0) && !(kEvt.compare(cleFin) > 0);
}

bool RegistreRepro::DansPeriode(const FicheRepro& e, const QString& cleDebut, const QString& cleFin) {
    return DansPeriode(e.DateEvenement.octets, e.DateVoir.octets, e.DateTerme.octets, CodePage::encode(cleDebut),
                       CodePage::encode(cleFin));
}

void RegistreRepro::CellulesEvenement(const VueEvenement& e, const VueFemelle& a, ModeEvenement mode, QByteArrayView* c,
                                      NombresLigne& nombres) {
    const int t = e.type;
    for (int i = 0; i < ColonnesEvenements; ++i) c[i] = QByteArrayView();
    c[0] = nombres.ecrit(0, e.numero);
    c[1] = nombres.ecrit(1, e.animal);
    c[2] = a.identification;
    c[3] = nombres.ecrit(2, a.bande, 3);
    c[4] = a.nom;
    c[5] = e.lot;
    c[6] = e.categorie;
    for (int col : {7, 9, 11, 12, 13, 14, 15}) c[col] = dateDeColonne(e, col);
    if (entre(t, Chaleurs, Retour)) {
        c[8] = e.voir;
        if (remplie(e.terme)) c[14] = e.terme;
    }
    if (t == Gestation && mode == ModeEvenement::Recharge) c[14] = e.terme;
    c[16] = e.observation;
    c[17] = ouiNon(e.medic);
    c[18] = ouiNon(e.ordo);
}

void RegistreRepro::CellulesFemelle(const VueFemelle& a, const VueEvenement* d, QByteArrayView age, QByteArrayView* c,
                                    NombresLigne& nombres) {
    for (int i = 0; i < ColonnesFemelles; ++i) c[i] = QByteArrayView();
    c[0] = nombres.ecrit(0, a.numero);
    c[2] = a.identification;
    c[3] = nombres.ecrit(1, a.bande, 3);
    c[4] = a.nom;
    c[5] = a.lot;
    c[6] = a.categorie;
    c[7] = age;
    c[16] = a.race;
    if (!d) return;
    c[8] = nombres.ecrit(2, d->rang);
    c[9] = d->date;
    c[10] = d->libelle;
    c[11] = d->observation;
    c[12] = ouiNon(d->medic);
    c[13] = ouiNon(d->ordo);
}

QString RegistreRepro::TexteEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne, ModeEvenement mode) {
    if (colonne < 0 || colonne >= ColonnesEvenements) return {};
    QByteArrayView c[ColonnesEvenements];
    NombresLigne nombres;
    CellulesEvenement(VueEvenement::depuis(e), VueFemelle::depuis(a), mode, c, nombres);
    return texte(c[colonne]);
}

bool RegistreRepro::RougeEvenement(int type, bool termeRempli, int colonne, ModeEvenement mode) {
    if (colonne == 8) return entre(type, Chaleurs, Retour);
    if (colonne != 14) return false;
    if (entre(type, Chaleurs, Retour)) return termeRempli;
    return type == Gestation && mode == ModeEvenement::Recharge;
}

bool RegistreRepro::RougeEvenement(const FicheRepro& e, int colonne, ModeEvenement mode) {
    return RougeEvenement(e.TypeEvenement, remplie(rogne(e.DateTerme)), colonne, mode);
}

QString RegistreRepro::TexteFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne, const QString& dateJour) {
    if (colonne < 0 || colonne >= ColonnesFemelles) return {};
    QByteArrayView c[ColonnesFemelles];
    NombresLigne nombres;
    const QByteArray age = CodePage::encode(RegleAge(a.DateNaissance.texte(), dateJour));
    VueEvenement d;
    if (dernier) d = VueEvenement::depuis(*dernier);
    CellulesFemelle(VueFemelle::depuis(a), dernier ? &d : nullptr, age, c, nombres);
    return texte(c[colonne]);
}

QStringList RegistreRepro::ValeursEvenement(const VueEvenement& e, const VueFemelle& a, int colonne) {
    switch (colonne) {
    case 2: return {texte(a.identification)};
    case 3: return {QString::number(a.bande)};
    case 4: return {texte(a.nom)};
    case 5: return {texte(e.lot)};
    case 6: return {texte(e.categorie)};
    case 8: return {texte(e.voir)};
    case 14:
        if (e.type != MiseBas) return {};
        return {texte(remplie(e.terme) ? e.terme : e.date)};
    case 7:
    case 9:
    case 11:
    case 12:
    case 13:
    case 15: {
        const QByteArrayView d = dateDeColonne(e, colonne);
        if (d.isEmpty()) return {};
        return {texte(d)};
    }
    default: return {};
    }
}

QStringList RegistreRepro::ValeursEvenement(const FicheRepro& e, const FicheIdentite& a, int colonne) {
    return ValeursEvenement(VueEvenement::depuis(e), VueFemelle::depuis(a), colonne);
}

QStringList RegistreRepro::ValeursFemelle(const VueFemelle& a, const VueEvenement* d, int colonne) {
    switch (colonne) {
    case 2: return {texte(a.identification)};
    case 3: return {QString::number(a.bande)};
    case 4: return {texte(a.nom)};
    case 5: return {texte(a.lot)};
    case 6: return {texte(a.categorie)};
    case 9:
        if (!d) return {};
        return {texte(d->date)};
    default: return {};
    }
}

QStringList RegistreRepro::ValeursFemelle(const FicheIdentite& a, const FicheRepro* dernier, int colonne) {
    VueEvenement d;
    if (dernier) d = VueEvenement::depuis(*dernier);
    return ValeursFemelle(VueFemelle::depuis(a), dernier ? &d : nullptr, colonne);
}

namespace {
// The members of each view, in their order: kept end to end in that order.
constexpr QByteArrayView VueEvenement::*MembresEvenement[] = {
    &VueEvenement::lot,   &VueEvenement::categorie,   &VueEvenement::date,   &VueEvenement::voir,
    &VueEvenement::terme, &VueEvenement::observation, &VueEvenement::libelle};
constexpr QByteArrayView VueFemelle::*MembresFemelle[] = {&VueFemelle::identification, &VueFemelle::nom,
                                                         &VueFemelle::lot,            &VueFemelle::categorie,
                                                         &VueFemelle::race,           &VueFemelle::naissance};
constexpr const auto& membres(const VueEvenement&) { return MembresEvenement; }
constexpr const auto& membres(const VueFemelle&) { return MembresFemelle; }

// The most bytes a female's and an event's kept members take.
constexpr size_t OctetsFemelle = sizeof FicheIdentite::NumIdentification + sizeof FicheIdentite::Nom +
                                 sizeof FicheIdentite::Lot + sizeof FicheIdentite::Categorie + sizeof FicheIdentite::Race +
                                 sizeof FicheIdentite::DateNaissance;
constexpr size_t OctetsEvenement = sizeof FicheRepro::Lot + sizeof FicheRepro::Categorie + sizeof FicheRepro::DateEvenement +
                                   sizeof FicheRepro::DateVoir + sizeof FicheRepro::DateTerme + sizeof FicheRepro::Observation +
                                   sizeof FicheRepro::LibelleEvenement;

// What is kept of a view: its numbers, and where its members lie in the reader's buffer.
template <class Nombres, size_t Membres>
struct Garde : Nombres {
    using Base = Nombres;
    quint32 debut = 0;
    quint8 longueurs[Membres] = {};
};

// What one read of the two files gives both grids: each female her flags and the members the grids
// show (the other animals keep nothing), and each live event of a female its members, with whether
// the event grid lists it for the read's period; each female's latest live event. Members lie end to
// end in one buffer, reserved up front at the most the files' counts can need, so that it never
// moves and only the pages written are touched. Both grids of a reload share one read.
class ReproLue {
public:
    explicit ReproLue(const Lecture& lecture) : debut_(lecture.debut), fin_(lecture.fin) {
        std::swap(t_, rendus());
        t_.vide();
        const size_t animaux = size_t(std::max(0, FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites)));
        const int compte = FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier);
        t_.octets.reserve(animaux * OctetsFemelle + size_t(compte) * OctetsEvenement);
        t_.evenements.reserve(size_t(compte));
        litFemelles(animaux);
        litEvenements(lecture, compte);
    }
    ~ReproLue() {
        if (rendus().octets.capacity() < t_.octets.capacity()) std::swap(t_, rendus());
    }
    ReproLue(const ReproLue&) = delete;
    ReproLue& operator=(const ReproLue&) = delete;

    // The read of the reload that `partage` gathers for this period, made now and left there when
    // it holds none.
    static std::shared_ptr<const ReproLue> partagee(const Lecture& lecture) {
        PartageLectures* partage = lecture.partage;
        if (partage && partage->genre == genre() && partage->donnees) {
            auto lue = std::static_pointer_cast<const ReproLue>(partage->donnees);
            if (lue->debut_ == lecture.debut && lue->fin_ == lecture.fin) return lue;
        }
        auto lue = std::make_shared<const ReproLue>(lecture);
        if (partage) {
            partage->genre = genre();
            partage->donnees = lue;
        }
        return lue;
    }

    struct Femelle : Garde<NombresFemelle, std::size(MembresFemelle)> {
        int16_t destination = 0;
        bool supprime = true, present = false, presentSortis = false;
        int dernier = -1;  // her latest live event in evenements
    };
    struct Evenement : Garde<NombresEvenement, std::size(MembresEvenement)> {
        bool liste = false;  // in the read's period
    };

    // Animal n when she is a female, nullptr otherwise.
    const Femelle* femelle(int n) const {
        if (n < 1 || size_t(n) >= t_.places.size() || t_.places[size_t(n)] == 0) return nullptr;
        return &t_.femelles[size_t(t_.places[size_t(n)] - 1)];
    }
    // Event n when it is a live event of a female listed for the period, nullptr otherwise.
    const Evenement* evenement(int n) const {
        if (n < 1 || size_t(n) >= t_.index.size() || t_.index[size_t(n)] < 0) return nullptr;
        const Evenement& e = t_.evenements[size_t(t_.index[size_t(n)])];
        return e.liste ? &e : nullptr;
    }
    // A female's latest event, seen in `d`; nullptr when she has none.
    const VueEvenement* dernier(const Femelle& a, VueEvenement& d) const {
        if (a.dernier < 0) return nullptr;
        d = vue<VueEvenement>(t_.evenements[size_t(a.dernier)]);
        return &d;
    }
    // The view of what was kept.
    template <class Vue, class G>
    Vue vue(const G& g) const {
        Vue v;
        static_cast<typename G::Base&>(v) = g;
        const char* p = t_.octets.data() + g.debut;
        int k = 0;
        for (QByteArrayView Vue::*m : membres(v)) {
            v.*m = QByteArrayView(p, g.longueurs[k]);
            p += g.longueurs[k++];
        }
        return v;
    }
    int femelles() const { return int(t_.places.size()) - 1; }
    int evenements() const { return nombreEvenements_; }

private:
    // The buffers of a read. The last read's are taken back with their memory, so that a reload
    // writes into pages already touched.
    struct Tampons {
        Memoire::Vecteur<char> octets;
        Memoire::Vecteur<quint16> places;  // by animal number (0 unused): 1 + her place in femelles, 0 for no female
        Memoire::Vecteur<Femelle> femelles;
        Memoire::Vecteur<Evenement> evenements;
        Memoire::Vecteur<int> index;  // by event number, its place in evenements, -1 when not kept
        // Empty, their memory kept.
        void vide() {
            octets.clear();
            places.clear();
            femelles.clear();
            evenements.clear();
            index.clear();
        }
    };
    static Tampons& rendus() {
        // Never destroyed: a read may end after the statics, as the program closes.
        static Tampons* t = new Tampons;
        return *t;
    }
    static const void* genre() {
        static const char g = 0;
        return &g;
    }

    // Keeps the numbers of a view and writes its members at the end of the buffer.
    template <class Vue, class G>
    void garde(const Vue& v, G& g) {
        static_cast<typename G::Base&>(g) = v;
        g.debut = quint32(t_.octets.size());
        int k = 0;
        for (QByteArrayView Vue::*m : membres(v)) {
            const QByteArrayView o = v.*m;
            g.longueurs[k++] = quint8(o.size());
            t_.octets.insert(t_.octets.end(), o.begin(), o.end());
        }
    }

    void litFemelles(size_t animaux) {
        t_.places.reserve(animaux + 1);
        t_.places.push_back(0);
        t_.femelles.reserve(animaux);
        AnimauxLus::parcourt(false, false, [this](int, const FicheIdentite* i, const FicheGenea*, const FicheSortie*) {
            quint16& place = t_.places.emplace_back(0);
            if (!i || !estFemelle(*i)) return;
            Femelle& a = t_.femelles.emplace_back();
            place = quint16(t_.femelles.size());
            a.supprime = i->NumIdentification.supprime();
            a.destination = i->Destination;
            a.present = TestPresence(*i, 0);
            a.presentSortis = !a.supprime;
            garde(VueFemelle::depuis(*i), a);
        });
    }

    // The animal number of the female whose live event the record is, 0 otherwise.
    int proprietaire(const char* p) const {
        if (std::memcmp(p + offsetof(FicheRepro, NumIdentification), "@@@", 3) == 0) return 0;
        int16_t k;
        std::memcpy(&k, p + offsetof(FicheRepro, NumFicheAnimal), sizeof k);
        return k >= 1 && size_t(k) < t_.places.size() && t_.places[size_t(k)] != 0 ? k : 0;
    }

    // Every live event of a female kept, the last one of each (the highest number) her latest.
    void litEvenements(const Lecture& lecture, int compte) {
        const QByteArray debut = CodePage::encode(ClePeriode(lecture.debut)), fin = CodePage::encode(ClePeriode(lecture.fin));
        const bool parPeriode = !(lecture.debut.isEmpty() && lecture.fin.isEmpty());
        t_.index.assign(size_t(compte) + 1, -1);
        FluxEnregistrements flux(Repros::Fichier.fichier, FicheRepro::Longueur);
        for (int n = 1; n <= compte; ++n) {
            const char* p = flux.suivant();
            if (!p) break;
            const int k = proprietaire(p);
            if (!k) continue;
            const auto& e = *reinterpret_cast<const FicheRepro*>(p);
            Evenement& g = t_.evenements.emplace_back();
            garde(VueEvenement::depuis(e), g);
            g.liste = !parPeriode || DansPeriode(e.DateEvenement.octets, e.DateVoir.octets, e.DateTerme.octets, debut, fin);
            const int place = int(t_.evenements.size()) - 1;
            t_.index[size_t(n)] = place;
            t_.femelles[size_t(t_.places[size_t(k)] - 1)].dernier = place;
        }
        nombreEvenements_ = compte;
    }

    QString debut_, fin_;
    int nombreEvenements_ = 0;
    Tampons t_;
};

// A grid's reader over the read it shares with the other grid of the same reload.
class ReproCompacte : public FichesLues {
public:
    enum class Genre { Evenements, Femelles };

    ReproCompacte(const Lecture& lecture, Genre genre) : grille_(genre), lue_(ReproLue::partagee(lecture)) {}

    int nombre() const override { return grille_ == Genre::Evenements ? lue_->evenements() : lue_->femelles(); }

    bool supprime(int n) const override {
        if (grille_ == Genre::Evenements) return lue_->evenement(n) == nullptr;
        const Femelle* a = lue_->femelle(n);
        return !a || a->supprime;
    }
    bool present(int n, int optionSortis) const override {
        const Femelle* a = grille_ == Genre::Evenements ? femelleDe(n) : lue_->femelle(n);
        return a && (optionSortis != 0 ? a->presentSortis : a->present);
    }
    int destination(int n) const override {
        const Femelle* a = grille_ == Genre::Evenements ? femelleDe(n) : lue_->femelle(n);
        return a ? a->destination : 0;
    }

    void ecritLigne(Grille& g, int ligne, int n, ModeLigne mode) const override {
        ModeleGrille& m = *g.modele();
        NombresLigne nombres;
        if (grille_ == Genre::Evenements) {
            const Evenement* e = lue_->evenement(n);
            if (!e) return;
            const VueEvenement v = lue_->vue<VueEvenement>(*e);
            const ModeEvenement me = mode == ModeLigne::Filtre ? ModeEvenement::Recharge : ModeEvenement::Autre;
            QByteArrayView c[ColonnesEvenements];
            CellulesEvenement(v, lue_->vue<VueFemelle>(*lue_->femelle(e->animal)), me, c, nombres);
            m.setOctetsLigne(ligne, c, ColonnesEvenements);
            const bool terme = remplie(v.terme);
            for (int col : {8, 14})
                if (RougeEvenement(v.type, terme, col, me)) m.setEncre(ligne, col, Rouge);
            return;
        }
        const Femelle* a = lue_->femelle(n);
        if (!a) return;
        const VueFemelle f = lue_->vue<VueFemelle>(*a);
        VueEvenement d;
        QByteArrayView c[ColonnesFemelles];
        CellulesFemelle(f, lue_->dernier(*a, d), ages_.age(f.naissance), c, nombres);
        m.setOctetsLigne(ligne, c, ColonnesFemelles);
    }

    QStringList valeurs(int n, int colonne) const override {
        if (grille_ == Genre::Evenements) {
            const Evenement* e = lue_->evenement(n);
            return e ? ValeursEvenement(lue_->vue<VueEvenement>(*e), lue_->vue<VueFemelle>(*lue_->femelle(e->animal)), colonne)
                     : QStringList();
        }
        const Femelle* a = lue_->femelle(n);
        if (!a) return {};
        VueEvenement d;
        return ValeursFemelle(lue_->vue<VueFemelle>(*a), lue_->dernier(*a, d), colonne);
    }

    QString cle(int n, int colonne) const override {
        NombresLigne nombres;
        if (grille_ == Genre::Evenements) {
            const Evenement* e = lue_->evenement(n);
            if (!e || colonne < 0 || colonne >= ColonnesEvenements) return {};
            QByteArrayView c[ColonnesEvenements];
            CellulesEvenement(lue_->vue<VueEvenement>(*e), lue_->vue<VueFemelle>(*lue_->femelle(e->animal)), ModeEvenement::Recharge, c,
                              nombres);
            return texte(c[colonne]);
        }
        const Femelle* a = lue_->femelle(n);
        if (!a || colonne < 0 || colonne >= ColonnesFemelles) return {};
        const VueFemelle f = lue_->vue<VueFemelle>(*a);
        // The age sorts by the birth date it comes from.
        if (colonne == 7) return texte(f.naissance);
        VueEvenement d;
        QByteArrayView c[ColonnesFemelles];
        CellulesFemelle(f, lue_->dernier(*a, d), {}, c, nombres);
        return texte(c[colonne]);
    }

private:
    using Femelle = ReproLue::Femelle;
    using Evenement = ReproLue::Evenement;

    const Femelle* femelleDe(int n) const {
        const Evenement* e = lue_->evenement(n);
        return e ? lue_->femelle(e->animal) : nullptr;
    }

    Genre grille_;
    std::shared_ptr<const ReproLue> lue_;
    mutable AgesTroupeau ages_;
};
}  // namespace

std::unique_ptr<FichesLues> RegistreRepro::LitEvenements(const Lecture& lecture) {
    return std::make_unique<ReproCompacte>(lecture, ReproCompacte::Genre::Evenements);
}

std::unique_ptr<FichesLues> RegistreRepro::LitFemelles(const Lecture& lecture) {
    return std::make_unique<ReproCompacte>(lecture, ReproCompacte::Genre::Femelles);
}
