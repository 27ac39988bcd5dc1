#include "reproduction/ReproLu.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/Fichiers.h"
#include "store/Flux.h"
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
    auto vide = [](char c) { return c == 0 || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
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

bool femelle(const FicheIdentite& a) {
    const QByteArrayView s = rogne(a.Sexe);
    return !s.isEmpty() && s[0] == 'F';
}
}  // namespace

QByteArrayView NombresLigne::ecrit(int i, int valeur, int chiffres) {
    const int n = valeur < 0 ? std::snprintf(octets[i], sizeof octets[i], "-%0*d", chiffres, -valeur)
                             : std::snprintf(octets[i], sizeof octets[i], "%0*d", chiffres, valeur);
    longueurs[i] = n;
    return QByteArrayView(octets[i], n);
}

VueEvenement VueEvenement::depuis(const FicheRepro& e) {
    VueEvenement v;
    v.numero = e.NumFiche;
    v.animal = e.NumFicheAnimal;
    v.type = e.TypeEvenement;
    v.rang = e.RangPortee;
    v.medic = e.NumFicheMedic >= 1;
    v.ordo = e.NumFicheOrdo >= 1;
    v.lot = rogne(e.Lot);
    v.categorie = rogne(e.Categorie);
    v.date = rogne(e.DateEvenement);
    v.voir = rogne(e.DateVoir);
    v.terme = rogne(e.DateTerme);
    v.observation = rogne(e.Observation);
    v.libelle = rogne(e.LibelleEvenement);
    return v;
}

VueFemelle VueFemelle::depuis(const FicheIdentite& a) {
    VueFemelle v;
    v.numero = a.NumFiche;
    v.bande = a.Bande;
    v.identification = rogne(a.NumIdentification);
    v.nom = rogne(a.Nom);
    v.lot = rogne(a.Lot);
    v.categorie = rogne(a.Categorie);
    v.race = rogne(a.Race);
    v.naissance = rogne(a.DateNaissance);
    return v;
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
// The two files streamed once. Every animal keeps its flags; a female also keeps the members the
// grids show. The events kept (those of a female; for the event grid only those listed for the
// period) keep theirs. Members lie end to end in one buffer.
class ReproCompacte : public FichesLues {
public:
    enum class Genre { Evenements, Femelles };

    ReproCompacte(const Lecture& lecture, Genre genre) : grille_(genre) {
        litAnimaux();
        litEvenements(lecture);
    }

    int nombre() const override { return grille_ == Genre::Evenements ? nombreEvenements_ : int(animaux_.size()) - 1; }

    bool supprime(int n) const override {
        if (grille_ == Genre::Evenements) return evenement(n) == nullptr;
        const Animal* a = animal(n);
        return !a || a->supprime || !a->femelle;
    }
    bool present(int n, int optionSortis) const override {
        const Animal* a = grille_ == Genre::Evenements ? animalDe(n) : animal(n);
        return a && (optionSortis != 0 ? a->presentSortis : a->present);
    }
    int destination(int n) const override {
        const Animal* a = grille_ == Genre::Evenements ? animalDe(n) : animal(n);
        return a ? a->destination : 0;
    }

    void ecritLigne(Grille& g, int ligne, int n, ModeLigne mode) const override {
        ModeleGrille& m = *g.modele();
        NombresLigne nombres;
        if (grille_ == Genre::Evenements) {
            const Evenement* e = evenement(n);
            if (!e) return;
            const VueEvenement v = vue(*e);
            const ModeEvenement me = mode == ModeLigne::Filtre ? ModeEvenement::Recharge : ModeEvenement::Autre;
            QByteArrayView c[ColonnesEvenements];
            CellulesEvenement(v, vue(*animal(e->animal)), me, c, nombres);
            m.setOctetsLigne(ligne, c, ColonnesEvenements);
            const bool terme = remplie(v.terme);
            for (int col : {8, 14})
                if (RougeEvenement(v.type, terme, col, me)) m.setEncre(ligne, col, Rouge);
            return;
        }
        const Animal* a = animal(n);
        if (!a) return;
        const VueFemelle f = vue(*a);
        const Evenement* d = a->dernier >= 0 ? &evenements_[size_t(a->dernier)] : nullptr;
        VueEvenement vd;
        if (d) vd = vue(*d);
        QByteArrayView c[ColonnesFemelles];
        CellulesFemelle(f, d ? &vd : nullptr, ages_.age(f.naissance), c, nombres);
        m.setOctetsLigne(ligne, c, ColonnesFemelles);
    }

    QStringList valeurs(int n, int colonne) const override {
        if (grille_ == Genre::Evenements) {
            const Evenement* e = evenement(n);
            return e ? ValeursEvenement(vue(*e), vue(*animal(e->animal)), colonne) : QStringList();
        }
        const Animal* a = animal(n);
        if (!a) return {};
        VueEvenement vd;
        if (a->dernier >= 0) vd = vue(evenements_[size_t(a->dernier)]);
        return ValeursFemelle(vue(*a), a->dernier >= 0 ? &vd : nullptr, colonne);
    }

    QString cle(int n, int colonne) const override {
        NombresLigne nombres;
        if (grille_ == Genre::Evenements) {
            const Evenement* e = evenement(n);
            if (!e || colonne < 0 || colonne >= ColonnesEvenements) return {};
            QByteArrayView c[ColonnesEvenements];
            CellulesEvenement(vue(*e), vue(*animal(e->animal)), ModeEvenement::Recharge, c, nombres);
            return texte(c[colonne]);
        }
        const Animal* a = animal(n);
        if (!a || colonne < 0 || colonne >= ColonnesFemelles) return {};
        const VueFemelle f = vue(*a);
        // The age sorts by the birth date it comes from.
        if (colonne == 7) return texte(f.naissance);
        VueEvenement vd;
        if (a->dernier >= 0) vd = vue(evenements_[size_t(a->dernier)]);
        QByteArrayView c[ColonnesFemelles];
        CellulesFemelle(f, a->dernier >= 0 ? &vd : nullptr, {}, c, nombres);
        return texte(c[colonne]);
    }

private:
    struct Animal {
        quint32 debut = 0;
        quint8 longueurs[6] = {};
        int16_t numero = 0, bande = 0, destination = 0;
        bool existe = false, supprime = true, femelle = false, present = false, presentSortis = false;
        int dernier = -1;  // her latest live event in evenements_
    };
    struct Evenement {
        quint32 debut = 0;
        quint8 longueurs[7] = {};
        int16_t numero = 0, animal = 0, type = 0, rang = 0;
        bool medic = false, ordo = false;
    };

    void garde(QByteArrayView v) { octets_.insert(octets_.end(), v.data(), v.data() + v.size()); }

    void litAnimaux() {
        animaux_.assign(1, Animal{});
        AnimauxLus::parcourt(false, false, [this](int n, const FicheIdentite* i, const FicheGenea*, const FicheSortie*) {
            if (size_t(n) >= animaux_.size()) animaux_.resize(size_t(n) + 1);
            if (!i) return;
            Animal& a = animaux_[size_t(n)];
            a.existe = true;
            a.supprime = i->NumIdentification.supprime();
            a.femelle = femelle(*i);
            a.destination = i->Destination;
            if (!a.femelle) return;
            // The presence rule, decoding nothing for the animals that have not left.
            a.present = !a.supprime && (i->CodeSortie.octets[0] == ' ' || TestPresence(*i, 0));
            a.presentSortis = !a.supprime;
            a.numero = i->NumFiche;
            a.bande = i->Bande;
            a.debut = quint32(octets_.size());
            const QByteArrayView champs[6] = {rogne(i->NumIdentification), rogne(i->Nom), rogne(i->Lot),
                                              rogne(i->Categorie), rogne(i->Race), rogne(i->DateNaissance)};
            for (int k = 0; k < 6; ++k) {
                a.longueurs[k] = quint8(champs[k].size());
                garde(champs[k]);
            }
        });
    }

    // Keeps the members of an event the grids show; its place in evenements_.
    int garde(const FicheRepro& e) {
        Evenement v;
        v.numero = e.NumFiche;
        v.animal = e.NumFicheAnimal;
        v.type = e.TypeEvenement;
        v.rang = e.RangPortee;
        v.medic = e.NumFicheMedic >= 1;
        v.ordo = e.NumFicheOrdo >= 1;
        v.debut = quint32(octets_.size());
        const QByteArrayView champs[7] = {rogne(e.Lot),      rogne(e.Categorie),   rogne(e.DateEvenement),   rogne(e.DateVoir),
                                          rogne(e.DateTerme), rogne(e.Observation), rogne(e.LibelleEvenement)};
        for (int j = 0; j < 7; ++j) {
            v.longueurs[j] = quint8(champs[j].size());
            garde(champs[j]);
        }
        evenements_.push_back(v);
        return int(evenements_.size()) - 1;
    }

    // The live event of a female at record n (its animal number), 0 otherwise.
    int femelleDe(const char* p) const {
        if (std::memcmp(p + offsetof(FicheRepro, NumIdentification), "@@@", 3) == 0) return 0;
        int16_t k;
        std::memcpy(&k, p + offsetof(FicheRepro, NumFicheAnimal), sizeof k);
        return k >= 1 && size_t(k) < animaux_.size() && animaux_[size_t(k)].femelle ? k : 0;
    }

    void litEvenements(const Lecture& lecture) {
        const int compte = FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier);
        if (grille_ == Genre::Femelles) {
            litDerniers(compte);
            return;
        }
        const QByteArray debut = CodePage::encode(ClePeriode(lecture.debut)), fin = CodePage::encode(ClePeriode(lecture.fin));
        const bool parPeriode = !(lecture.debut.isEmpty() && lecture.fin.isEmpty());
        index_.assign(size_t(compte) + 1, -1);
        evenements_.reserve(size_t(compte));
        FluxEnregistrements flux(Repros::Fichier.fichier, FicheRepro::Longueur);
        FicheRepro e;
        for (int n = 1; n <= compte; ++n) {
            const char* p = flux.suivant();
            if (!p) break;
            if (!femelleDe(p)) continue;
            std::memcpy(&e, p, sizeof e);
            if (parPeriode && !DansPeriode(e.DateEvenement.octets, e.DateVoir.octets, e.DateTerme.octets, debut, fin)) continue;
            index_[size_t(n)] = garde(e);
        }
        nombreEvenements_ = compte;
    }

    // Each female's latest live event: one pass finds its number, a second keeps only those events.
    void litDerniers(int compte) {
        std::vector<int> dernier(animaux_.size(), 0);
        std::vector<int16_t> proprietaire(size_t(compte) + 1, 0);
        int lus = 0;
        {
            FluxEnregistrements flux(Repros::Fichier.fichier, FicheRepro::Longueur);
            for (int n = 1; n <= compte; ++n) {
                const char* p = flux.suivant();
                if (!p) break;
                lus = n;
                if (const int k = femelleDe(p)) dernier[size_t(k)] = n;
            }
        }
        int voulus = 0;
        for (size_t k = 1; k < dernier.size(); ++k)
            if (dernier[k] > 0) {
                proprietaire[size_t(dernier[k])] = int16_t(k);
                ++voulus;
            }
        nombreEvenements_ = lus;
        if (voulus == 0) return;
        evenements_.reserve(size_t(voulus));
        FluxEnregistrements flux(Repros::Fichier.fichier, FicheRepro::Longueur);
        FicheRepro e;
        for (int n = 1; n <= lus; ++n) {
            const char* p = flux.suivant();
            if (!p) break;
            const int k = proprietaire[size_t(n)];
            if (k == 0) continue;
            std::memcpy(&e, p, sizeof e);
            animaux_[size_t(k)].dernier = garde(e);
        }
    }

    const Animal* animal(int n) const {
        if (n < 1 || size_t(n) >= animaux_.size() || !animaux_[size_t(n)].existe) return nullptr;
        return &animaux_[size_t(n)];
    }
    const Evenement* evenement(int n) const {
        if (n < 1 || size_t(n) >= index_.size() || index_[size_t(n)] < 0) return nullptr;
        return &evenements_[size_t(index_[size_t(n)])];
    }
    const Animal* animalDe(int n) const {
        const Evenement* e = evenement(n);
        return e ? animal(e->animal) : nullptr;
    }

    VueFemelle vue(const Animal& a) const {
        VueFemelle v;
        v.numero = a.numero;
        v.bande = a.bande;
        const char* p = octets_.data() + a.debut;
        QByteArrayView* champs[6] = {&v.identification, &v.nom, &v.lot, &v.categorie, &v.race, &v.naissance};
        for (int k = 0; k < 6; ++k) {
            *champs[k] = QByteArrayView(p, a.longueurs[k]);
            p += a.longueurs[k];
        }
        return v;
    }
    VueEvenement vue(const Evenement& e) const {
        VueEvenement v;
        v.numero = e.numero;
        v.animal = e.animal;
        v.type = e.type;
        v.rang = e.rang;
        v.medic = e.medic;
        v.ordo = e.ordo;
        const char* p = octets_.data() + e.debut;
        QByteArrayView* champs[7] = {&v.lot, &v.categorie, &v.date, &v.voir, &v.terme, &v.observation, &v.libelle};
        for (int k = 0; k < 7; ++k) {
            *champs[k] = QByteArrayView(p, e.longueurs[k]);
            p += e.longueurs[k];
        }
        return v;
    }

    Genre grille_;
    int nombreEvenements_ = 0;
    std::vector<char> octets_;
    std::vector<Animal> animaux_;  // by animal number (0 unused)
    std::vector<Evenement> evenements_;
    std::vector<int> index_;  // event grid: by event number, its place in evenements_, -1 when not listed
    mutable AgesTroupeau ages_;
};
}  // namespace

std::unique_ptr<FichesLues> RegistreRepro::LitEvenements(const Lecture& lecture) {
    return std::make_unique<ReproCompacte>(lecture, ReproCompacte::Genre::Evenements);
}

std::unique_ptr<FichesLues> RegistreRepro::LitFemelles(const Lecture& lecture) {
    return std::make_unique<ReproCompacte>(lecture, ReproCompacte::Genre::Femelles);
}
