// Whose each record is, written down when it is written: the lot entries, growth records, litter
// events and lactations a save appends for an animal carry her number, and her entry notes where
// her reminders begin. Two and three animals of one number entered one after the other: whatever
// the farmer then changes, each one's records stay hers, and a correction or a deletion of one of
// them leaves every byte of the others'.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
#include <set>

#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementMiseBas.h"
#include "store/EnregistrementPortee.h"
#include "store/EnregistrementRepro.h"
#include "store/EnregistrementSortie.h"
#include "store/FicheAgenda.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheEtat.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FichePortee.h"
#include "store/FicheProposition.h"
#include "store/FicheRepro.h"
#include "store/FicheViande.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "store/ParametresLogiciel.h"
#include "store/ReglesAnimaux.h"
#include "support/Banc.h"
#include "support/Coupures.h"
#include "support/Octets.h"
#include "AnimauxEntres.h"

namespace {

using namespace AnimauxEntres;

const QString K = u"FR12345_2020_00011"_qs;    // the number several animals carry
const QString K22 = u"FR12345_2020_00022"_qs;  // another animal's number
const QString K77 = u"FR12345_2020_00077"_qs;  // no animal's: where a correction takes one
const QString Portee = u"FR12345_2024______"_qs;
const QString Portee1 = u"FR12345_2024______ 001"_qs;  // how a reminder names the litter of rank 1
const QString Lot1 = u"0001 Maternité"_qs, Lot2 = u"0002 Engraissement 1"_qs, Lot3 = u"0003 Gestantes"_qs;

// A file's path in a folder's state.
QString chemin(const QString& fichier) { return QString(fichier).replace(u'\\', u'/').mid(1); }
// The record lengths of the files whose records are compared.
const std::map<QString, int>& longueurs() {
    static const std::map<QString, int> l = {
        {chemin(Animaux::Identites.fichier), 1288}, {chemin(Etats::Fichier), 246},   {chemin(Animaux::Genea), 1804},
        {chemin(Animaux::Sorties), 657},            {chemin(Lots::AnimLots.fichier), 215}, {chemin(Viandes::Pesees.fichier), 824},
        {chemin(Portees::Fichier.fichier), 529},    {chemin(Lactations::Fichier.fichier), 86},
        {chemin(Agendas::Rappels.fichier), 274},    {chemin(Medic::Actes.fichier), 788}, {chemin(Repros::Fichier.fichier), 652}};
    return l;
}

// Every file of the folder as expected, compared with what it holds: the records that differ, by
// number (or the first byte that differs, in a file of no record length known here).
void compare(const Coupures::Etat& attendu, const Coupures::Etat& obtenu) {
    std::set<QString> fichiers;
    for (const auto& [f, o] : attendu) fichiers.insert(f);
    for (const auto& [f, o] : obtenu) fichiers.insert(f);
    for (const QString& f : fichiers) {
        const auto a = attendu.find(f), o = obtenu.find(f);
        ASSERT_TRUE(a != attendu.end() && o != obtenu.end()) << "present in one only: " << f.toStdString();
        if (a->second == o->second) continue;
        const auto l = longueurs().find(f);
        if (l == longueurs().end()) {
            qsizetype i = 0;
            while (i < a->second.size() && i < o->second.size() && a->second[i] == o->second[i]) ++i;
            ADD_FAILURE() << f.toStdString() << " differs from byte " << i;
            continue;
        }
        std::vector<int> differents;
        for (qsizetype k = 0; k * l->second < std::max(a->second.size(), o->second.size()); ++k)
            if (a->second.mid(k * l->second, l->second) != o->second.mid(k * l->second, l->second)) differents.push_back(int(k) + 1);
        ADD_FAILURE() << f.toStdString() << " differs in records " << ::testing::PrintToString(differents);
    }
}

// A folder's state to expect, made from the state before a save by the changes written here.
class Attendu {
public:
    explicit Attendu(Coupures::Etat avant) : e_(std::move(avant)) {}
    // Bytes of record k of a file put at `position`.
    Attendu& octets(const QString& fichier, int k, int position, const QByteArray& o) {
        QByteArray& b = e_[chemin(fichier)];
        const int l = longueurs().at(chemin(fichier));
        EXPECT_LE(qsizetype(k) * l, b.size()) << fichier.toStdString() << " " << k;
        b.replace(qsizetype(k - 1) * l + position, o.size(), o);
        return *this;
    }
    Attendu& texte(const QString& fichier, int k, int position, const QString& t, int largeur) {
        return octets(fichier, k, position, membre(t.toLatin1(), largeur));
    }
    // Record k as a deletion marks it: "@@@" and blanks in its key.
    Attendu& marque(const QString& fichier, int k, int position, int largeur) { return texte(fichier, k, position, u"@@@"_qs, largeur); }
    // Her number's 18 characters, wherever a record copies them, become those of K77.
    Attendu& renomme(const QString& fichier, int k, int position) { return octets(fichier, k, position, K77.toLatin1()); }
    // Her identity, pedigree and exit records and the hand-over file as the save left them: they are
    // hers alone, and not what is compared here.
    Attendu& sesFiches(int n, const Coupures::Etat& apres) {
        // The last record of some of these files is shorter than its slot.
        for (const QString& f : {Animaux::Identites.fichier, Animaux::Genea, Animaux::Sorties}) {
            const qsizetype l = longueurs().at(chemin(f)), debut = (n - 1) * l;
            QByteArray& o = e_[chemin(f)];
            o.replace(debut, std::min(l, o.size() - debut), apres.at(chemin(f)).mid(debut, l));
        }
        const QString courant = chemin(FicheCourAnimal::Fichier);
        if (apres.count(courant)) e_[courant] = apres.at(courant);
        return *this;
    }
    const Coupures::Etat& etat() const { return e_; }

private:
    Coupures::Etat e_;
};

// What an animal's records are, by number, as the readers give them.
struct Siens {
    std::vector<int> entrees, pesees, rappels, portees, lactations, actes, evenements = {};
    bool operator==(const Siens&) const = default;
};
void PrintTo(const Siens& s, std::ostream* os) {
    *os << "entrees " << ::testing::PrintToString(s.entrees) << " pesees " << ::testing::PrintToString(s.pesees) << " rappels "
        << ::testing::PrintToString(s.rappels) << " portees " << ::testing::PrintToString(s.portees) << " lactations "
        << ::testing::PrintToString(s.lactations) << " actes " << ::testing::PrintToString(s.actes) << " evenements "
        << ::testing::PrintToString(s.evenements);
}

template <class T>
std::vector<int> numeros(const std::vector<FichierCompteOps::Numerote<T>>& v) {
    std::vector<int> r;
    for (const auto& x : v) r.push_back(x.numero);
    return r;
}

Siens lus(int n) {
    FicheIdentite id{};
    EXPECT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, id));
    const DossierAnimal::Dossier d = DossierAnimal::lit(n, id);
    Siens s;
    s.entrees = d.entrees;
    s.pesees = numeros(d.pesees);
    s.rappels = numeros(DossierAnimal::rappels(n, id.NumIdentification.trimmed(), id.Bande));
    s.portees = numeros(DossierAnimal::portees(n, id));
    s.lactations = numeros(DossierAnimal::lactations(n));
    s.actes = numeros(d.actes);
    s.evenements = numeros(d.evenements);
    // What her correction and deletion take: the same litter events and lactations.
    EXPECT_EQ(numeros(d.portees), s.portees) << n;
    if (id.Bande == 0) {
        EXPECT_EQ(numeros(d.lactations), s.lactations) << n;
    }
    return s;
}

ResultatAjout corrigeNumero(int n, const QString& ident) {
    return EnregistrementAnimal::corrige(n, [ident](FicheIdentite& id) { id.NumIdentification = ident; });
}

// A reminder typed in the planner for an animal text, from no act or event.
void rappelSaisi(const QString& animal, const QString& date = u"20/03/2024"_qs) {
    FicheAgenda r{};
    r.DateAgenda = date;
    r.Domaine = u"Identification"_qs;
    r.Objet = u"Boucle"_qs;
    r.Animal = animal;
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, r).ok());
}

// An act of the health register written for animal `numero` (0: written without her number, as
// older files hold some).
int acte(int numero, const QString& ident, int bande, const QString& date, const QString& objet) {
    FicheMedic a{};
    a.NumFicheAnimal = int16_t(numero);
    a.NumIdentification = ident;
    a.Bande = int16_t(bande);
    a.DateIntervention = date;
    a.Objet = objet;
    const ResultatAjout r = FichierCompteOps::ajoute(Medic::Actes, a);
    EXPECT_TRUE(r.ok());
    return r.premier;
}

// An event as the litter record's window fills it.
FichePortee evenementPortee(const QString& ident, int bande, const QString& quoi, const QString& date, float males) {
    FichePortee e = Portees::vierge();
    e.NumIdentification = ident;
    e.Bande = int16_t(bande);
    e.Evenement = quoi;
    e.DateEvenement = date;
    e.NbMales = males;
    return e;
}
// The litter record's save for animal n: events appended, one rewritten in place.
ResultatAjout enregistrePortee(int n, std::vector<FichePortee> ajouts, int numReecrit = 0, const FichePortee& reecrit = {}) {
    EnregistrementPortee::Sauvegarde s;
    s.numFicheAnimal = n;
    s.ajouts = std::move(ajouts);
    s.numReecrit = numReecrit;
    s.reecrit = reecrit;
    s.bande = u"1"_qs;
    return EnregistrementPortee::enregistre(s);
}

// An animal created by raw writes, as a folder written before entries noted anything holds her:
// her four animal records, her state record noting nothing, her entry, her entry growth record and
// her three plan reminders (60, 120 and 180 days from her birth, given), every record holding 0.
int ancienne(const QString& nom, const QString& naissance, const QStringList& rappels) {
    auto a = animal(K, 0, nom, naissance);
    FicheEtat etat;
    std::memset(static_cast<void*>(&etat), ' ', sizeof etat);
    etat.NumIdentification = K;
    etat.Bande = 0;
    etat.Nom = nom;
    etat.Destination = etat.DestinationBis = etat.Lactation = etat.Rang = etat.Reserve1 = etat.Reserve2 = 0;
    FicheGenea genea = EnregistrementAnimal::geneaVierge();
    genea.NumIdentification = K;
    genea.Nom = nom;
    FicheSortie sortie = EnregistrementSortie::Sortie::ficheVierge();
    sortie.NumIdentification = K;
    sortie.Nom = nom;
    const ResultatAjout r = Animaux::cree(a.identite, etat, genea, sortie);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(FichierCompteOps::ajoute(Lots::AnimLots, a.entreeLot).ok());
    std::vector<FicheViande> v{a.viande};
    EXPECT_TRUE(Viandes::ajoute(v).ok());
    const QString objets[] = {u"60 Engraissement"_qs, u"120 Finition"_qs, u"180 Sortie"_qs};
    std::vector<FicheAgenda> plan;
    for (int i = 0; i < 3; ++i) {
        FicheAgenda f{};
        f.DateAgenda = rappels[i];
        f.Domaine = u"Viande"_qs;
        f.Objet = objets[i];
        f.Animal = K;
        plan.push_back(f);
    }
    EXPECT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, plan).ok());
    return r.premier;
}

// Animal n's abortion on 01/03/2024, her parity 1, and its lactation, written as older files hold
// them: the lactation holding 0.
void avorteSansNumero(int n) {
    FicheRepro ev = EnregistrementRepro::fiche(femelle(n), evenement(Repros::Avortement, u"01/03/2024"_qs, 1));
    ASSERT_TRUE(FichierCompteOps::ajoute(Repros::Fichier, ev).ok());
    FicheLacta l = Lactations::ouverte(K, 1, u"01/03/2024"_qs, 30);
    ASSERT_EQ(l.Reserve1, 0);
    ASSERT_TRUE(FichierCompteOps::ajoute(Lactations::Fichier, l).ok());
}

// A weighing as the weighing sheet writes it for animal `numero`.
void pese(const QString& nom, const QString& date, const QString& poids, int numero) {
    std::vector<FicheViande> p{pesee(K, 0, nom, date, poids, numero)};
    ASSERT_TRUE(Viandes::ajoute(p).ok());
}

// The edit card saved with her lot changed, as it loaded her.
ResultatAjout changeLotCarte(int n, const QString& lot, const QString& date) {
    FicheIdentite charge{};
    EXPECT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, charge));
    FicheIdentite voulu = charge;
    voulu.Lot = lot;
    voulu.DateDebutLot = date;
    voulu.Localisation = u"Case 7"_qs;
    voulu.SiteBatiment = u"Bât 4"_qs;
    return EnregistrementAnimal::corrige(n, charge, charge, voulu);
}

// A first start, on 15/03/2024; the production plan gives each animal entered with a birth date
// three reminders (60, 120 and 180 days after it).
class BancNumeros : public AnimauxEntres::PremierDemarrage {
public:
    void ecritFichier(const QString& relatif, const QByteArray& contenu) { ecrit(relatif, contenu); }
};

// ---- The table: two and three animals of one key ----

struct AnimalDuCas {
    const char* nom;
    int n;
    int note;     // what her state record notes (0: none, an older animal)
    int numero;   // what her records carry (0: an older animal's)
    // Hers: lot entries, growth records, reminders, litter events, lactations, acts, events.
    Siens siens;
};
struct Scenario {
    const char* nom;
    std::function<void(BancNumeros&)> prepare;
    std::vector<AnimalDuCas> animaux;
    QString cleRappel;  // a reminder appended now for that text,
    int suivant;        // would be read as that animal's
};

const Scenario Scenarios[] = {
    // NOUVELLE's birth date corrected to before ROSA's, then a reminder typed for the number.
    {"NaissanceCorrigee",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
         ASSERT_TRUE(EnregistrementAnimal::corrige(2, [](FicheIdentite& id) { id.DateNaissance = u"01/06/2019"_qs; }).ok());
         rappelSaisi(K);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}}, {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6, 7}, {}, {}, {}}}},
     K, 2},
    // The plan's second item deleted after two entries, then a third animal entered.
    {"PlanElementSupprime",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
         ASSERT_TRUE(Listes::ecrit(FichiersListes::PlanProduction,
                                   {Listes::fiche(u"60 Engraissement"_qs, u"60"_qs, 1), Listes::fiche(u"180 Sortie"_qs, u"180"_qs, 1)}));
         ASSERT_EQ(entre(animal(K, 0, u"TROIS"_qs, u"01/02/2024"_qs)), 3);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}},
      {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}},
      {"Trois", 3, 7, 3, {{3}, {3}, {7, 8}, {}, {}, {}}}},
     K, 3},
    // The plan's days changed between the two entries.
    {"PlanJoursChanges",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_TRUE(Listes::ecrit(FichiersListes::PlanProduction, {Listes::fiche(u"60 Engraissement"_qs, u"10"_qs, 1),
                                                                    Listes::fiche(u"120 Finition"_qs, u"20"_qs, 1),
                                                                    Listes::fiche(u"180 Sortie"_qs, u"30"_qs, 1)}));
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}}, {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}}},
     K, 2},
    // NOUVELLE's first plan reminder moved, in place, to the day of ROSA's first one.
    {"PremierRappelDeplace",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
         FicheAgenda r{};
         ASSERT_TRUE(Enregistrements::lit(Agendas::Rappels.fichier, 4, r));
         ASSERT_EQ(r.DateAgenda.texte(), u"01/03/2024"_qs);
         r.DateAgenda = u"08/11/2020"_qs;
         ASSERT_TRUE(Enregistrements::ecrit(Agendas::Rappels.fichier, 4, r));
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}}, {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}}},
     K, 2},
    // Three sows of one number born the same day.
    {"TroisNeesLeMemeJour",
     [](BancNumeros&) {
         for (const QString& nom : {u"ROSA"_qs, u"NOUVELLE"_qs, u"TROIS"_qs}) entre(animal(K, 0, nom, u"01/01/2024"_qs));
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}},
      {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}},
      {"Trois", 3, 7, 3, {{3}, {3}, {7, 8, 9}, {}, {}, {}}}},
     K, 3},
    // NOUVELLE leaves; TROIS moved from lot 1 to lot 2 in the lot lists, then her card's lot set back
    // to lot 1: her latest entry rewritten.
    {"LotRemisAUn",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2022"_qs)), 2);
         ASSERT_EQ(entre(animal(K, 0, u"TROIS"_qs, u"01/01/2024"_qs)), 3);
         EnregistrementSortie::Sortie s;
         s.type = u"V Vente"_qs;
         s.date = u"01/02/2024"_qs;
         ASSERT_TRUE(EnregistrementSortie::enregistreReproducteur(2, s).ok());
         ASSERT_TRUE(Lots::changeLot(3, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/03/2024"_qs).ok());
         ASSERT_TRUE(changeLotCarte(3, Lot1, u"05/03/2024"_qs).ok());
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}},
      {"Nouvelle", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}},
      {"Trois", 3, 7, 3, {{3, 4}, {3}, {7, 8, 9}, {}, {}, {}}}},
     K, 3},
    // ROSA moved before and after NOUVELLE's entry, and weighed after it; NOUVELLE moved; a reminder
    // typed for the number.
    {"DeplacementsAvantEtApres",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_TRUE(Lots::changeLot(1, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/02/2024"_qs).ok());
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
         ASSERT_TRUE(Lots::changeLot(1, Lot3, u"Case 1"_qs, u"Bât 1"_qs, u"01/03/2024"_qs).ok());
         ASSERT_TRUE(Lots::changeLot(2, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"05/03/2024"_qs).ok());
         pese(u"ROSA"_qs, u"01/03/2024"_qs, u"250"_qs, 1);
         rappelSaisi(K);
     },
     {{"Rosa", 1, 1, 1, {{1, 2, 4}, {1, 3}, {1, 2, 3}, {}, {}, {}}},
      {"Nouvelle", 2, 4, 2, {{3, 5}, {2}, {4, 5, 6, 7}, {}, {}, {}}}},
     K, 2},
    // A litter, its death and its castration; a fattening group born before them, entered after
    // them under its number and rank; then an event typed for the litter, one for the group, and a
    // reminder typed for their key.
    {"PorteeEtGroupe",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(Portee, 1, u"012/006/006/000/000/000"_qs, u"24/01/2024"_qs)), 1);
         ASSERT_TRUE(enregistrePortee(1, {evenementPortee(Portee, 1, u"Mort"_qs, u"26/01/2024"_qs, 1)}).ok());
         acte(1, Portee, 1, u"05/02/2024"_qs, u"Castration"_qs);
         ASSERT_EQ(entre(animal(Portee, 1, u"GROUPE"_qs, u"20/01/2024"_qs)), 2);
         ASSERT_TRUE(enregistrePortee(1, {evenementPortee(Portee, 1, u"Mort"_qs, u"01/03/2024"_qs, 1)}).ok());
         ASSERT_TRUE(enregistrePortee(2, {evenementPortee(Portee, 1, u"Retrait"_qs, u"05/03/2024"_qs, 2)}).ok());
         rappelSaisi(Portee1);
     },
     {{"Portee", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {1, 2}, {}, {1}}}, {"Groupe", 2, 4, 2, {{2}, {2}, {4, 5, 6, 7}, {3}, {}, {}}}},
     Portee1, 2},
    // ROSA's act, with its reminder, and an act written without a number; a sow born before that act
    // entered now under the number.
    {"ActeSansNumero",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         const int a = acte(1, K, 0, u"10/02/2024"_qs, u"Vaccination"_qs);
         FicheAgenda r{};
         r.DateAgenda = u"10/04/2024"_qs;
         r.Domaine = u"Sanitaire"_qs;
         r.NumFicheSource = int16_t(a);
         r.Objet = u"Rappel"_qs;
         r.Animal = K;
         ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, r).ok());
         acte(0, K, 0, u"03/08/2023"_qs, u"Plaie"_qs);
         ASSERT_EQ(entre(animal(K, 0, u"MAI"_qs, u"16/05/2023"_qs)), 2);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3, 4}, {}, {}, {1}}}, {"Mai", 2, 5, 2, {{2}, {2}, {5, 6, 7}, {}, {}, {}}}},
     K, 2},
    // AUTRE entered under another number, ROSA weighed 250 kg, then AUTRE's number corrected onto
    // ROSA's: no record changes hands, so it is made.
    {"CorrectionSurSonNumero",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K22, 0, u"AUTRE"_qs, u"01/01/2024"_qs)), 2);
         pese(u"ROSA"_qs, u"01/02/2024"_qs, u"250"_qs, 1);
         ASSERT_EQ(corrigeNumero(2, K).etat, ResultatAjout::Ok);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1, 3}, {1, 2, 3}, {}, {}, {}}}, {"Autre", 2, 4, 2, {{2}, {2}, {4, 5, 6}, {}, {}, {}}}},
     K, 2},
    // Two older animals (no numbers, no notes), each weighed; the later one's card given another lot.
    {"DeuxAnciennes",
     [](BancNumeros&) {
         ASSERT_EQ(ancienne(u"ANCIENNE"_qs, u"09/09/2020"_qs, {u"08/11/2020"_qs, u"07/01/2021"_qs, u"08/03/2021"_qs}), 1);
         pese(u"ANCIENNE"_qs, u"01/02/2021"_qs, u"45"_qs, 0);
         ASSERT_EQ(ancienne(u"SECONDE"_qs, u"01/01/2024"_qs, {u"01/03/2024"_qs, u"30/04/2024"_qs, u"29/06/2024"_qs}), 2);
         pese(u"SECONDE"_qs, u"01/03/2024"_qs, u"30"_qs, 0);
         ASSERT_TRUE(changeLotCarte(2, Lot2, u"10/03/2024"_qs).ok());
         // Each aborted on the same day with the same parity, her lactation holding 0.
         for (int n : {1, 2}) avorteSansNumero(n);
     },
     {{"Ancienne", 1, 0, 0, {{1}, {1, 2}, {1, 2, 3}, {}, {1}, {}, {1}}},
      {"Seconde", 2, 0, 0, {{2}, {3, 4}, {4, 5, 6}, {}, {2}, {}, {2}}}},
     K, 2},
    // An older animal beside one entered now; a weighing holding 0 written after the entry, and a
    // reminder typed for the number.
    {"AncienneEtEntreeMaintenant",
     [](BancNumeros&) {
         ASSERT_EQ(ancienne(u"ANCIENNE"_qs, u"09/09/2020"_qs, {u"08/11/2020"_qs, u"07/01/2021"_qs, u"08/03/2021"_qs}), 1);
         pese(u"ANCIENNE"_qs, u"01/02/2021"_qs, u"45"_qs, 0);
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"01/01/2024"_qs)), 2);
         pese(u"ANCIENNE"_qs, u"01/03/2024"_qs, u"210"_qs, 0);
         rappelSaisi(K);
     },
     {{"Ancienne", 1, 0, 0, {{1}, {1, 2, 4}, {1, 2, 3}, {}, {}, {}}}, {"Rosa", 2, 4, 2, {{2}, {3}, {4, 5, 6, 7}, {}, {}, {}}}},
     K, 2},
    // A reminder typed for the number before any animal carried it: no animal's.
    {"RappelAvantLesNotes",
     [](BancNumeros&) {
         rappelSaisi(K);
         ASSERT_EQ(DossierAnimal::suivantRappel(K), 0);
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
     },
     {{"Rosa", 1, 2, 1, {{1}, {1}, {2, 3, 4}, {}, {}, {}}}, {"Nouvelle", 2, 5, 2, {{2}, {2}, {5, 6, 7}, {}, {}, {}}}},
     K, 2},
    // Three entered with the plans off, then a reminder typed for the number: the last one's.
    {"PlansArretes",
     [](BancNumeros& b) {
         ParametresPlans p = ParametresPlans::lit();
         p.PlanProductionActif = 0;
         b.ecritFichier(ParametresPlans::Fichier, p.ligne());
         for (const QString& nom : {u"ROSA"_qs, u"NOUVELLE"_qs, u"TROIS"_qs}) entre(animal(K, 0, nom, u"01/01/2024"_qs));
         rappelSaisi(K);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {}, {}, {}, {}}},
      {"Nouvelle", 2, 1, 2, {{2}, {2}, {}, {}, {}, {}}},
      {"Trois", 3, 1, 3, {{3}, {3}, {1}, {}, {}, {}}}},
     K, 3},
    // A duplicate entered and deleted, then a reminder typed for the number: ROSA's; then NOUVELLE.
    {"DoublonSupprime",
     [](BancNumeros&) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 2);
         ASSERT_TRUE(DossierAnimal::supprime(2).ecriture.ok());
         ASSERT_EQ(DossierAnimal::suivantRappel(K), 1);
         rappelSaisi(K);
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 3);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3, 7}, {}, {}, {}}}, {"Nouvelle", 3, 8, 3, {{3}, {3}, {8, 9, 10}, {}, {}, {}}}},
     K, 3},
    // The reminder file at its limit when NOUVELLE is entered (without a birth date: no reminder of
    // hers): her note is -1, and she is passed over.
    {"AgendaPlein",
     [](BancNumeros& b) {
         ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
         b.ecritFichier(Agendas::Rappels.compteur, "32767\r\n");
         ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"__/__/____"_qs)), 2);
     },
     {{"Rosa", 1, 1, 1, {{1}, {1}, {1, 2, 3}, {}, {}, {}}}, {"Nouvelle", 2, -1, 2, {{2}, {2}, {}, {}, {}, {}}}},
     K, 1},
};

struct CasTable {
    const Scenario* scenario;
    size_t animal;
    bool supprime;
};

class NumerosDuNumero : public BancNumeros, public ::testing::WithParamInterface<CasTable> {};

TEST_P(NumerosDuNumero, ChacuneGardeLesSiens) {
    const Scenario& s = *GetParam().scenario;
    s.prepare(*this);
    ASSERT_FALSE(HasFatalFailure());

    // Each one's records as the readers give them; what her state record notes; the number her
    // records of the four kinds carry.
    for (const AnimalDuCas& a : s.animaux) {
        EXPECT_EQ(lus(a.n), a.siens) << a.nom;
        EXPECT_EQ(fiche(Etats::Fichier, a.n, 246).mid(142, 2), entier16(a.note)) << a.nom;
        for (int k : a.siens.entrees) EXPECT_EQ(fiche(Lots::AnimLots.fichier, k, 215).mid(163, 2), entier16(a.numero)) << a.nom << k;
        for (int k : a.siens.pesees) EXPECT_EQ(fiche(Viandes::Pesees.fichier, k, 824).mid(720, 2), entier16(a.numero)) << a.nom << k;
        for (int k : a.siens.portees) EXPECT_EQ(fiche(Portees::Fichier.fichier, k, 529).mid(425, 2), entier16(a.numero)) << a.nom << k;
    }
    EXPECT_EQ(DossierAnimal::suivantRappel(s.cleRappel), s.suivant);

    const AnimalDuCas& elle = s.animaux[GetParam().animal];
    const Coupures::Etat avant = Coupures::etat();
    if (GetParam().supprime)
        ASSERT_TRUE(DossierAnimal::supprime(elle.n).ecriture.ok());
    else
        ASSERT_EQ(corrigeNumero(elle.n, K77).etat, ResultatAjout::Ok);
    const Coupures::Etat apres = Coupures::etat();

    // Her records renamed or marked deleted, and nothing else.
    Attendu attendu(avant);
    attendu.sesFiches(elle.n, apres);
    const Siens& siens = elle.siens;
    if (GetParam().supprime) {
        for (int k : siens.entrees) attendu.marque(Lots::AnimLots.fichier, k, 2, 30);
        for (int k : siens.pesees) attendu.marque(Viandes::Pesees.fichier, k, 2, 20);
        for (int k : siens.rappels) attendu.marque(Agendas::Rappels.fichier, k, 12, 20);
        for (int k : siens.portees) attendu.octets(Portees::Fichier.fichier, k, 0, QByteArray(529, '\0'));
        for (int k : siens.actes) attendu.marque(Medic::Actes.fichier, k, 4, 20);
        for (int k : siens.lactations) attendu.marque(Lactations::Fichier.fichier, k, 2, 20);
        for (int k : siens.evenements) attendu.marque(Repros::Fichier.fichier, k, 4, 20);
    } else {
        attendu.renomme(Etats::Fichier, elle.n, 2);
        for (int k : siens.entrees) attendu.renomme(Lots::AnimLots.fichier, k, 2);
        for (int k : siens.pesees) attendu.renomme(Viandes::Pesees.fichier, k, 2);
        for (int k : siens.rappels) attendu.renomme(Agendas::Rappels.fichier, k, 74);
        for (int k : siens.portees) attendu.renomme(Portees::Fichier.fichier, k, 2);
        for (int k : siens.actes) attendu.renomme(Medic::Actes.fichier, k, 4);
        for (int k : siens.lactations) attendu.renomme(Lactations::Fichier.fichier, k, 2);
        for (int k : siens.evenements) attendu.renomme(Repros::Fichier.fichier, k, 4);
    }
    compare(attendu.etat(), apres);

    // Every other one still reads her own; she, corrected, hers under her new number.
    for (const AnimalDuCas& a : s.animaux) {
        if (a.n != elle.n) {
            EXPECT_EQ(lus(a.n), a.siens) << a.nom;
        }
    }
    if (!GetParam().supprime) {
        EXPECT_EQ(lus(elle.n), siens);
    }
}

std::vector<CasTable> casTable() {
    std::vector<CasTable> r;
    for (const Scenario& s : Scenarios)
        for (size_t i = 0; i < s.animaux.size(); ++i)
            for (bool supprime : {false, true}) r.push_back({&s, i, supprime});
    return r;
}
INSTANTIATE_TEST_SUITE_P(Numeros, NumerosDuNumero, ::testing::ValuesIn(casTable()), [](const auto& info) {
    const CasTable& c = info.param;
    return std::string(c.scenario->nom) + "_" + c.scenario->animaux[c.animal].nom + (c.supprime ? "_Supprimee" : "_Corrigee");
});

// ---- A correction onto the number another animal carries ----

// Refused, with nothing written, when a record would then be read as another animal's than now;
// made when none would, each keeping hers.
struct CasCorrection {
    const char* nom;
    std::function<void()> prepare;
    int n;
    std::function<void(FicheIdentite&)> correction;
    bool refusee;
};

const CasCorrection CasCorrections[] = {
    // The reminder typed for ROSA's number after AUTRE's entry would become AUTRE's.
    {"SurLeNumeroDeRosa",
     [] {
         entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs));
         entre(animal(K22, 0, u"AUTRE"_qs, u"01/01/2024"_qs));
         rappelSaisi(K);
     },
     2, [](FicheIdentite& id) { id.NumIdentification = K; }, true},
    // The same by a group's rank corrected onto the litter's.
    {"SurLeRangDeLaPortee",
     [] {
         entre(animal(Portee, 1, u"012/006/006/000/000/000"_qs, u"24/01/2024"_qs));
         entre(animal(Portee, 2, u"GROUPE"_qs, u"20/01/2024"_qs));
         rappelSaisi(Portee1);
     },
     2, [](FicheIdentite& id) { id.Bande = 1; }, true},
    // ROSA onto AUTRE's number, the reminder typed for AUTRE's: each reminder stays whose it is.
    {"RosaSurLeNumeroDAutre",
     [] {
         entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs));
         entre(animal(K22, 0, u"AUTRE"_qs, u"01/01/2024"_qs));
         rappelSaisi(K22);
         pese(u"ROSA"_qs, u"01/02/2024"_qs, u"250"_qs, 1);
     },
     1, [](FicheIdentite& id) { id.NumIdentification = K22; }, false},
    // The group's rank corrected onto the litter's, each with an event of its own: each keeps its
    // event, its reminders staying whose they are.
    {"GroupeSurLeRangDeLaPortee",
     [] {
         entre(animal(Portee, 1, u"012/006/006/000/000/000"_qs, u"24/01/2024"_qs));
         entre(animal(Portee, 2, u"GROUPE"_qs, u"20/01/2024"_qs));
         ASSERT_TRUE(enregistrePortee(1, {evenementPortee(Portee, 1, u"Mort"_qs, u"26/01/2024"_qs, 1)}).ok());
         ASSERT_TRUE(enregistrePortee(2, {evenementPortee(Portee, 2, u"Retrait"_qs, u"05/03/2024"_qs, 2)}).ok());
     },
     2, [](FicheIdentite& id) { id.Bande = 1; }, false},
    // A sow onto another sow's number, each having aborted on the same day: each lactation stays
    // hers by the number it carries.
    {"TruieSurLeNumeroDUneAutre",
     [] {
         entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs));
         entre(animal(K22, 0, u"AUTRE"_qs, u"01/01/2022"_qs));
         for (int n : {1, 2})
             ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(n), evenement(Repros::Avortement, u"01/03/2024"_qs, 1)).ok());
     },
     1, [](FicheIdentite& id) { id.NumIdentification = K22; }, false},
};

class CorrectionSurUnAutre : public BancNumeros, public ::testing::WithParamInterface<CasCorrection> {};

TEST_P(CorrectionSurUnAutre, RefuseeSiUnEnregistrementChangeaitDeMains) {
    GetParam().prepare();
    ASSERT_FALSE(HasFatalFailure());
    const Siens un = lus(1), deux = lus(2);
    const Coupures::Etat avant = Coupures::etat();
    const ResultatAjout r = EnregistrementAnimal::corrige(GetParam().n, GetParam().correction);
    if (GetParam().refusee) {
        EXPECT_EQ(r.etat, ResultatAjout::ChangeDeMains);
        EXPECT_EQ(r.premier, GetParam().n);
        EXPECT_TRUE(Coupures::etat() == avant);
    } else {
        EXPECT_EQ(r.etat, ResultatAjout::Ok);
    }
    EXPECT_EQ(lus(1), un);
    EXPECT_EQ(lus(2), deux);
}

INSTANTIATE_TEST_SUITE_P(Numeros, CorrectionSurUnAutre, ::testing::ValuesIn(CasCorrections),
                         [](const auto& info) { return std::string(info.param.nom); });

// ---- The writers that build a record anew keep the number of the one they replace ----

// The edit card's lot entry: ROSA moved in the lot lists (entry 3, after NOUVELLE's entry), then
// her card given another lot: entry 3 written anew, her number kept.
TEST_F(BancNumeros, LaCarteGardeLeNumeroDeLEntree) {
    ASSERT_EQ(entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs)), 1);
    ASSERT_EQ(entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2024"_qs)), 2);
    ASSERT_TRUE(Lots::changeLot(1, Lot2, u"Case 3"_qs, u"Bât 2"_qs, u"01/03/2024"_qs).ok());
    const QByteArray avant = lit(Lots::AnimLots.fichier);
    ASSERT_EQ(avant.size(), 3 * 215);
    ASSERT_EQ(avant.mid(2 * 215 + 163, 2), entier16(1));

    ASSERT_TRUE(changeLotCarte(1, Lot3, u"05/03/2024"_qs).ok());
    Octets e(215);
    e.entier(0, 3).texte(2, K, 30).texte(32, Lot3, 40).texte(72, u"E"_qs, 1).texte(73, u"05/03/2024"_qs, 10);
    e.texte(83, u"Case 7"_qs, 40).texte(123, u"Bât 4"_qs, 40).entier(163, 1);
    EXPECT_EQ(lit(Lots::AnimLots.fichier), avant.left(2 * 215) + e.b);
    EXPECT_EQ(lus(1).entrees, (std::vector<int>{1, 3}));
    EXPECT_EQ(lus(2).entrees, std::vector<int>{2});
}

// An event as the litter record writes it: every number 0 and every text blank but those given.
Octets evenementAttendu(int numero, const QString& ident, int bande, const QString& quoi, const QString& date, float males,
                        int animal) {
    Octets e(529);
    e.zeros(0, 2).zeros(22, 28).zeros(80, 20).zeros(425, 4);
    e.entier(0, numero).texte(2, ident, 20).entier(22, bande).texte(50, quoi, 20).texte(70, date, 10).reel(80, males);
    e.entier(425, animal);
    return e;
}

// The litter record's corrected event: the litter's death rewritten keeps the litter's number,
// though a group carries its number and rank; an older litter's event holding 0 keeps 0.
TEST_F(BancNumeros, LEvenementReecritGardeSonNumero) {
    ASSERT_EQ(entre(animal(Portee, 1, u"012/006/006/000/000/000"_qs, u"24/01/2024"_qs)), 1);
    ASSERT_TRUE(enregistrePortee(1, {evenementPortee(Portee, 1, u"Mort"_qs, u"26/01/2024"_qs, 1)}).ok());
    ASSERT_EQ(entre(animal(Portee, 1, u"GROUPE"_qs, u"20/01/2024"_qs)), 2);
    ASSERT_TRUE(enregistrePortee(2, {evenementPortee(Portee, 1, u"Retrait"_qs, u"05/03/2024"_qs, 2)}).ok());
    // An older litter, created without a note, and an event of hers holding 0.
    const QString autre = u"FR12345_2023______"_qs;
    FicheIdentite id = EnregistrementAnimal::identiteVierge();
    id.NumIdentification = autre;
    id.Bande = 1;
    FicheEtat etat{};
    etat.NumIdentification = autre;
    etat.Bande = 1;
    FicheGenea genea = EnregistrementAnimal::geneaVierge();
    FicheSortie sortie = EnregistrementSortie::Sortie::ficheVierge();
    ASSERT_EQ(Animaux::cree(id, etat, genea, sortie).premier, 3);
    FichePortee ancien = evenementPortee(autre, 1, u"Mort"_qs, u"02/02/2023"_qs, 1);
    ASSERT_TRUE(Portees::ajoute(ancien).ok());
    ASSERT_EQ(ancien.NumFiche, 3);

    const QByteArray avant = lit(Portees::Fichier.fichier);
    ASSERT_TRUE(enregistrePortee(1, {}, 1, evenementPortee(Portee, 1, u"Mort"_qs, u"27/01/2024"_qs, 2)).ok());
    ASSERT_TRUE(enregistrePortee(3, {}, 3, evenementPortee(autre, 1, u"Mort"_qs, u"03/02/2023"_qs, 3)).ok());
    EXPECT_EQ(lit(Portees::Fichier.fichier),
              evenementAttendu(1, Portee, 1, u"Mort"_qs, u"27/01/2024"_qs, 2, 1).b + avant.mid(529, 529) +
                  evenementAttendu(3, autre, 1, u"Mort"_qs, u"03/02/2023"_qs, 3, 0).b);
    EXPECT_EQ(lus(1).portees, std::vector<int>{1});
    EXPECT_EQ(lus(2).portees, std::vector<int>{2});
}

// The exit edit card's corrected event: the litter's exit of 2 males corrected to 3 keeps the
// litter's number, though a group carries its number and rank and has left too.
TEST_F(BancNumeros, LaSortieCorrigeeGardeSonNumero) {
    Effectifs comptes;
    comptes[Effectifs::Vivants] = 10;
    comptes[Effectifs::Males] = comptes[Effectifs::ResteMales] = 5;
    comptes[Effectifs::Femelles] = comptes[Effectifs::ResteFemelles] = 5;
    comptes[Effectifs::ASevrer] = 10;
    for (const QString& nom : {u"PORTEE"_qs, u"GROUPE"_qs}) {
        auto a = animal(Portee, 1, nom, u"24/01/2024"_qs);
        a.identite.Effectifs = comptes.texte();
        entre(a);
    }
    EnregistrementSortie::Sortie s;
    s.type = u"V Vente"_qs;
    s.date = u"01/03/2024"_qs;
    s.males = 2;
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, s).ok());
    s.date = u"02/03/2024"_qs;
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(2, s).ok());
    const QByteArray avant = lit(Portees::Fichier.fichier);
    ASSERT_EQ(avant.mid(425, 2), entier16(1));
    ASSERT_EQ(avant.mid(529 + 425, 2), entier16(2));

    s.date = u"01/03/2024"_qs;
    s.males = 3;
    ASSERT_TRUE(EnregistrementSortie::corrigePortee(1, 1, s).ok());
    // The litter after the exit: 10 living, 5 and 5, 3 gone, 2 and 5 remaining, 7 to wean; 51 days
    // old on 15/03/2024.
    Octets e(529);
    e.zeros(0, 2).zeros(22, 28).zeros(80, 20).zeros(425, 4);
    e.entier(0, 1).texte(2, Portee, 20).entier(22, 1).entier(24, 10).entier(26, 5).entier(28, 5).entier(38, 7).entier(42, 3);
    e.entier(44, 2).entier(46, 5).entier(48, 51).texte(50, u"Sortie"_qs, 20).texte(70, u"01/03/2024"_qs, 10).reel(80, 3);
    e.texte(150, u"V Vente"_qs, 25).entier(425, 1);
    EXPECT_EQ(lit(Portees::Fichier.fichier), e.b + avant.mid(529));
}

// ---- Two sows of one number: their reproduction ----

// ROSA (1) and NOUVELLE (2), each served, then farrowing (litters 3 and 4, ranks 1 and 2), weaned,
// then aborting, up to a step; one after the other in either order, on days of their own or on the
// same days.
enum Etape { Saillie, MiseBas, Sevrage, Avortement };
constexpr int Rosa = 0, Nouvelle = 1;

struct Variante {
    const char* nom;
    int premiere;  // the sow whose events come first
    bool memeJour;
};
struct Truie {
    int n = 0;
    QString dates[4];  // service, farrowing, weaning, abortion
    int evenements[4] = {};
    int portee = 0;
    std::vector<int> plan;  // her plan reminders
    int lactations[2] = {};  // the farrowing's, the abortion's
};

// The live reminders, of those an event made, whose source is that event.
std::vector<int> rappelsDe(int evenement) {
    std::vector<int> r;
    for (const auto& a : Agendas::litRappels())
        if (a.fiche.NumFicheSource == evenement && (a.fiche.Domaine.trimmed() == u"Repro"_qs || a.fiche.Domaine.trimmed() == u"PSG"_qs))
            r.push_back(a.numero);
    return r;
}

// Whether reminder 7 is live.
bool fiche7Vivant() {
    FicheAgenda r{};
    EXPECT_TRUE(Enregistrements::lit(Agendas::Rappels.fichier, 7, r));
    return !r.Domaine.supprime();
}

void prepareTruies(const Variante& v, Etape jusqua, Truie (&t)[2]) {
    t[Rosa].n = entre(animal(K, 0, u"ROSA"_qs, u"09/09/2020"_qs));
    t[Nouvelle].n = entre(animal(K, 0, u"NOUVELLE"_qs, u"01/01/2022"_qs));
    ASSERT_EQ(t[Rosa].n, 1);
    ASSERT_EQ(t[Nouvelle].n, 2);
    t[Rosa].plan = {1, 2, 3};
    t[Nouvelle].plan = {4, 5, 6};
    // A "Retour" typed by hand for the number, from no event: NOUVELLE's, the latest entered.
    FicheAgenda retour{};
    retour.DateAgenda = u"20/10/2023"_qs;
    retour.Domaine = u"Repro"_qs;
    retour.Objet = u"Retour"_qs;
    retour.Animal = K;
    ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, retour).ok());
    ASSERT_EQ(retour.NumFiche, 7);
    const QString jours[2][4] = {{u"01/10/2023"_qs, u"24/01/2024"_qs, u"20/02/2024"_qs, u"10/03/2024"_qs},
                                 {u"02/10/2023"_qs, u"25/01/2024"_qs, u"21/02/2024"_qs, u"11/03/2024"_qs}};
    for (int s : {Rosa, Nouvelle})
        for (int e = 0; e < 4; ++e) t[s].dates[e] = jours[v.memeJour ? 0 : s][e];
    const int ordre[2] = {v.premiere, 1 - v.premiere};
    for (int i = 0; i < 2; ++i) {
        t[ordre[i]].lactations[0] = 1 + i;
        t[ordre[i]].lactations[1] = 3 + i;
    }

    for (int etape = Saillie; etape <= jusqua; ++etape) {
        for (int i = 0; i < 2; ++i) {
            Truie& s = t[ordre[i]];
            const QString& date = s.dates[etape];
            if (etape == Saillie) {
                auto ev = evenement(Repros::Insemination, date, 1);
                ev.voir = EnregistrementAnimal::datePlusJours(date, 21);
                ev.terme = EnregistrementAnimal::datePlusJours(date, 114);
                const auto r = EnregistrementRepro::enregistre(femelle(s.n), ev);
                ASSERT_TRUE(r.ok());
                s.evenements[Saillie] = r.numero;
            } else if (etape == MiseBas) {
                auto p = animal(Portee, ordre[i] + 1, u"010/005/005/000/000/000"_qs, date);
                const auto f = femelle(s.n);
                const auto mb = evenement(Repros::MiseBas, date, 1);
                int* numero = &s.evenements[MiseBas];
                p.suite = [f, mb, numero](Ecritures& e, int n) { return *numero = EnregistrementMiseBas::prepare(e, f, mb, n); };
                s.portee = entre(p);
                ASSERT_GT(s.portee, 2);
            } else {
                const auto r = EnregistrementRepro::enregistre(
                    femelle(s.n), evenement(etape == Sevrage ? Repros::Sevrage : Repros::Avortement, date, etape == Sevrage ? 1 : 2));
                ASSERT_TRUE(r.ok());
                s.evenements[etape] = r.numero;
            }
            ASSERT_FALSE(::testing::Test::HasFatalFailure());
            // A service of one never cancels the other's "Retour", "Mise bas" and "PSG"; her
            // farrowing cancels hers alone.
            const Truie& autre = t[ordre[1 - i]];
            if (etape == Saillie) {
                EXPECT_EQ(rappelsDe(s.evenements[Saillie]).size(), 3u);
            }
            if (etape == Saillie && i == 1) {
                EXPECT_EQ(rappelsDe(autre.evenements[Saillie]).size(), 3u);
            }
            // The typed one goes with NOUVELLE's service, not with ROSA's.
            if (etape == Saillie) {
                const bool nouvelleServie = ordre[0] == Nouvelle || i == 1;
                EXPECT_EQ(fiche7Vivant(), !nouvelleServie);
            }
            if (etape == MiseBas) {
                EXPECT_TRUE(rappelsDe(s.evenements[Saillie]).empty());
            }
            if (etape == MiseBas && i == 0) {
                EXPECT_EQ(rappelsDe(autre.evenements[Saillie]).size(), 3u);
            }
            // Her weaning closes her own lactation; the other's stays as it was.
            if (etape == Sevrage && i == 0) {
                FicheLacta l{};
                ASSERT_TRUE(Enregistrements::lit(Lactations::Fichier.fichier, autre.lactations[0], l));
                EXPECT_EQ(l.DateSevrage.trimmed(), QString());
                EXPECT_EQ(rappelsDe(autre.evenements[MiseBas]).size(), 1u);
            }
            if (etape == Sevrage) {
                EXPECT_TRUE(rappelsDe(s.evenements[MiseBas]).empty());
            }
        }
    }
}

// What a sow's state record holds after her last step: in lactation since her farrowing, weaned, in
// lactation since her abortion.
QByteArray etatAttendu(const Truie& t, Etape etape) {
    if (etape == Saillie) return entier16(0) + entier16(0) + membre("", 10);
    if (etape == MiseBas) return entier16(1) + entier16(1) + t.dates[MiseBas].toLatin1();
    if (etape == Sevrage) return entier16(-1) + entier16(1) + membre("", 10);
    return entier16(1) + entier16(2) + t.dates[Avortement].toLatin1();
}

// Her lactations after a step, and their bytes: hers by number, the farrowing's closed by her weaning.
std::vector<int> lactationsDe(const Truie& t, Etape etape) {
    if (etape == Saillie) return {};
    if (etape == Avortement) return {t.lactations[0], t.lactations[1]};
    return {t.lactations[0]};
}

enum Geste { SupprimeEvenement, CorrigeTruie, SupprimeTruie };
struct CasRepro {
    Variante variante;
    Etape etape;
    int truie;
    Geste geste;
    int evenement;  // the event deleted
};

class DeuxTruies : public BancNumeros, public ::testing::WithParamInterface<CasRepro> {};

TEST_P(DeuxTruies, ChacuneSaReproduction) {
    const CasRepro& c = GetParam();
    Truie t[2];
    prepareTruies(c.variante, c.etape, t);
    ASSERT_FALSE(HasFatalFailure());
    for (int s : {Rosa, Nouvelle}) {
        EXPECT_EQ(fiche(Etats::Fichier, t[s].n, 246).mid(68, 14), etatAttendu(t[s], c.etape)) << s;
        // Her note, kept by every save that wrote her state record since.
        EXPECT_EQ(fiche(Etats::Fichier, t[s].n, 246).mid(142, 2), entier16(t[s].plan.front())) << s;
        EXPECT_EQ(numeros(DossierAnimal::lactations(t[s].n)), lactationsDe(t[s], c.etape)) << s;
        for (int l : lactationsDe(t[s], c.etape)) {
            const QByteArray o = fiche(Lactations::Fichier.fichier, l, 86);
            EXPECT_EQ(o.mid(24, 2), entier16(t[s].n)) << l;
            const QByteArray sevrage = l == t[s].lactations[0] && c.etape >= Sevrage ? t[s].dates[Sevrage].toLatin1() : QByteArray();
            EXPECT_EQ(o.mid(46, 10), membre(sevrage, 10)) << l;
        }
    }
    const Truie& elle = t[c.truie];
    const Truie& autre = t[1 - c.truie];
    const std::vector<int> sesRappels = numeros(DossierAnimal::rappels(elle.n, K, 0));
    const std::vector<int> rappelsAutre = numeros(DossierAnimal::rappels(autre.n, K, 0));
    // Hers: her plan's, and the live ones her events made.
    std::vector<int> siens = elle.plan;
    for (int e = 0; e <= c.etape; ++e)
        for (int k : rappelsDe(elle.evenements[e])) siens.push_back(k);
    std::sort(siens.begin(), siens.end());
    EXPECT_EQ(sesRappels, siens);

    const Coupures::Etat avant = Coupures::etat();
    Attendu attendu(avant);
    const QString repros = Repros::Fichier.fichier, lactas = Lactations::Fichier.fichier, etats = Etats::Fichier;
    if (c.geste == SupprimeEvenement) {
        const int ev = elle.evenements[c.evenement];
        const std::vector<int> sesRappelsEv = rappelsDe(ev);
        ASSERT_EQ(EnregistrementRepro::supprime(ev, elle.n).premier, ev);
        QByteArray efface(652, '\0');
        efface.replace(4, 20, membre("@@@", 20));
        attendu.octets(repros, ev, 0, efface);
        for (int k : sesRappelsEv) attendu.marque(Agendas::Rappels.fichier, k, 12, 20);
        // Undone only what opened or closed her latest lactation.
        if (c.evenement == c.etape && c.etape == MiseBas) {
            attendu.octets(etats, elle.n, 68, entier16(0) + entier16(0) + membre("", 10));
            attendu.marque(lactas, elle.lactations[0], 2, 20);
        } else if (c.evenement == c.etape && c.etape == Sevrage) {
            attendu.octets(etats, elle.n, 68, entier16(1) + entier16(1) + elle.dates[MiseBas].toLatin1());
            attendu.texte(lactas, elle.lactations[0], 46, QString(), 10);
        } else if (c.evenement == c.etape && c.etape == Avortement) {
            attendu.octets(etats, elle.n, 68, entier16(0) + entier16(1) + membre("", 10));
            attendu.marque(lactas, elle.lactations[1], 2, 20);
        }
    } else {
        const bool supprime = c.geste == SupprimeTruie;
        if (supprime)
            ASSERT_TRUE(DossierAnimal::supprime(elle.n).ecriture.ok());
        else
            ASSERT_EQ(corrigeNumero(elle.n, K77).etat, ResultatAjout::Ok);
        attendu.sesFiches(elle.n, Coupures::etat());
        // A deletion marks her records' keys, a correction renames them; her entry and her birth
        // record are those of her number, the sows being entered first.
        auto change = [&](const QString& fichier, int k, int position, int largeur) {
            if (supprime)
                attendu.marque(fichier, k, position, largeur);
            else
                attendu.renomme(fichier, k, position);
        };
        for (int e = 0; e <= c.etape; ++e) change(repros, elle.evenements[e], 4, 20);
        for (int l : lactationsDe(elle, c.etape)) change(lactas, l, 2, 20);
        for (int k : siens) {
            if (supprime)
                attendu.marque(Agendas::Rappels.fichier, k, 12, 20);
            else
                attendu.renomme(Agendas::Rappels.fichier, k, 74);
        }
        change(Lots::AnimLots.fichier, elle.n, 2, 30);
        change(Viandes::Pesees.fichier, elle.n, 2, 20);
        if (!supprime) attendu.renomme(etats, elle.n, 2);
    }
    compare(attendu.etat(), Coupures::etat());

    // The other sow: her state, her lactations and her reminders as they were.
    EXPECT_EQ(fiche(Etats::Fichier, autre.n, 246).mid(68, 14), etatAttendu(autre, c.etape));
    EXPECT_EQ(numeros(DossierAnimal::lactations(autre.n)), lactationsDe(autre, c.etape));
    EXPECT_EQ(numeros(DossierAnimal::rappels(autre.n, K, 0)), rappelsAutre);
}

std::vector<CasRepro> casRepro() {
    const Variante variantes[] = {{"RosaPuisNouvelle", Rosa, false},
                                  {"NouvellePuisRosa", Nouvelle, false},
                                  {"RosaPuisNouvelleLeMemeJour", Rosa, true},
                                  {"NouvellePuisRosaLeMemeJour", Nouvelle, true}};
    std::vector<CasRepro> r;
    for (const Variante& v : variantes)
        for (int truie : {Rosa, Nouvelle}) {
            // Each event of hers deleted once she has aborted; the last one after each earlier step.
            for (int e = Saillie; e <= Avortement; ++e) r.push_back({v, Avortement, truie, SupprimeEvenement, e});
            for (Etape etape : {MiseBas, Sevrage}) r.push_back({v, etape, truie, SupprimeEvenement, etape});
            for (Geste g : {CorrigeTruie, SupprimeTruie}) r.push_back({v, Avortement, truie, g, 0});
        }
    return r;
}
std::string nomRepro(const ::testing::TestParamInfo<CasRepro>& info) {
    const CasRepro& c = info.param;
    const char* etapes[] = {"Saillie", "MiseBas", "Sevrage", "Avortement"};
    std::string nom = std::string(c.variante.nom) + "_" + (c.truie == Rosa ? "Rosa" : "Nouvelle") + "_";
    if (c.geste == SupprimeEvenement) return nom + "Apres" + etapes[c.etape] + "_Supprime" + etapes[c.evenement];
    return nom + (c.geste == CorrigeTruie ? "Corrigee" : "Supprimee");
}
INSTANTIATE_TEST_SUITE_P(Numeros, DeuxTruies, ::testing::ValuesIn(casRepro()), nomRepro);

// ROSA's farrowing deleted, then her litter: the litter's own records go, and nothing of NOUVELLE's,
// of her litter or of ROSA's other records.
TEST_F(BancNumeros, MiseBasSupprimeePuisSaPortee) {
    Truie t[2];
    prepareTruies({"RosaPuisNouvelle", Rosa, false}, MiseBas, t);
    ASSERT_FALSE(HasFatalFailure());
    const int portee = t[Rosa].portee;
    ASSERT_EQ(portee, 3);
    ASSERT_TRUE(EnregistrementRepro::supprime(t[Rosa].evenements[MiseBas], 1).ok());
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, portee, id));
    // The litter's: its entry 3, its birth record 3 and its plan reminders.
    const Siens siens = lus(portee);
    ASSERT_EQ(siens.entrees, std::vector<int>{3});
    ASSERT_EQ(siens.pesees, std::vector<int>{3});
    ASSERT_EQ(siens.rappels.size(), 3u);
    const Siens rosa = lus(1), nouvelle = lus(2), autrePortee = lus(t[Nouvelle].portee);

    const Coupures::Etat avant = Coupures::etat();
    ASSERT_TRUE(DossierAnimal::supprime(portee).ecriture.ok());
    Attendu attendu(avant);
    attendu.sesFiches(portee, Coupures::etat());
    attendu.marque(Lots::AnimLots.fichier, 3, 2, 30).marque(Viandes::Pesees.fichier, 3, 2, 20);
    for (int k : siens.rappels) attendu.marque(Agendas::Rappels.fichier, k, 12, 20);
    compare(attendu.etat(), Coupures::etat());
    EXPECT_EQ(lus(1), rosa);
    EXPECT_EQ(lus(2), nouvelle);
    EXPECT_EQ(lus(t[Nouvelle].portee), autrePortee);
}

}  // namespace
