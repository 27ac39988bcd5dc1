// The litter event log byte for byte: append, rewrite, deletion as zero bytes, a litter's latest
// event and its events in order; the head counts of the identity record; the exit saves' rules
// (head counts after an exit, refusals, the correction of an older or the latest exit).
#include <gtest/gtest.h>

#include <optional>

#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementPortee.h"
#include "store/EnregistrementSortie.h"
#include "store/FichePortee.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "support/Banc.h"

namespace {

const QString Log = u"\\Identite\\Portées.fic"_qs;
const QString CourLog = u"\\Identite\\CourPortees.fic"_qs;
const QString Identites = u"\\Identite\\Identites.fic"_qs;
const QString CourIdentites = u"\\Identite\\CourIdentites.fic"_qs;
const QString Sorties = u"\\Identite\\Sorties.fic"_qs;

class Portees_ : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        ASSERT_TRUE(Fichiers::creeDossier(u"\\Identite"_qs));
        ecrit(CourLog, "0\r\n");
        ecrit(CourIdentites, "0\r\n");
        Module1.DateJour = u"14/03/2026"_qs;
    }

    // An event of a litter: its key and kind, the rest blank.
    static FichePortee evenement(const QString& ident, int bande, const QString& genre, int resteM = 0, int resteF = 0) {
        FichePortee e = Portees::vierge();
        e.NumIdentification = ident;
        e.Bande = int16_t(bande);
        e.Evenement = genre;
        e.ResteMales = int16_t(resteM);
        e.ResteFemelles = int16_t(resteF);
        return e;
    }
    void ajoute(FichePortee e) { ASSERT_TRUE(Portees::ajoute(e).ok()); }

    // Animal n: an identity record with its key and head counts, the counter raised to n.
    void animal(int n, const QString& ident, int bande, const QString& effectifs, const QString& naissance = {}) {
        FicheIdentite id = EnregistrementAnimal::identiteVierge();
        id.NumFiche = int16_t(n);
        id.NumIdentification = ident;
        id.Bande = int16_t(bande);
        id.CodeSortie = u" "_qs;
        id.NbAnimaux = u"012"_qs;
        id.Effectifs = effectifs;
        if (!naissance.isEmpty()) id.DateNaissance = naissance;
        ASSERT_TRUE(Enregistrements::ecrit(Identites, n, id));
        ecrit(CourIdentites, QByteArray::number(n) + "\r\n");
    }
    FicheIdentite identite(int n) const {
        FicheIdentite id{};
        Enregistrements::lit(Identites, n, id);
        return id;
    }
    QByteArray enregistrement(int n) const { return lit(Log).mid((n - 1) * 529, 529); }

    static EnregistrementSortie::Sortie sortie(const QString& type, double m, double f) {
        EnregistrementSortie::Sortie s;
        s.type = type;
        s.date = u"20/03/2026"_qs;
        s.males = m;
        s.femelles = f;
        return s;
    }
};

TEST_F(Portees_, AjoutOctetParOctet) {
    ecrit(CourLog, "4\r\n");
    ecrit(Log, QByteArray(4 * 529, '\0'));
    FichePortee e = Portees::vierge();
    e.NumIdentification = u"FR12ABC_2026______"_qs;
    e.Bande = 3;
    e.Vivants = 12;
    e.Males = 6;
    e.Femelles = 6;
    e.ASevrer = 12;
    e.Sortis = 3;
    e.ResteMales = 4;
    e.ResteFemelles = 5;
    e.AgeJours = 40;
    e.Evenement = u"Sortie"_qs;
    e.DateEvenement = u"20/03/2026"_qs;
    e.NbMales = 2;
    e.NbFemelles = 1;
    e.PrixKgVif = 1.35f;
    e.Lot = u"0001 Un lot au nom bien trop long pour tenir"_qs;  // cut to 25
    e.Type = u"1 Porcelets 8 kg"_qs;
    e.Observation = u"Vendus à Martin"_qs;
    const ResultatAjout r = Portees::ajoute(e);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.premier, 5);
    EXPECT_EQ(lit(CourLog), QByteArray("5\r\n"));

    Octets attendu(529);
    attendu.entier(0, 5).texte(2, u"FR12ABC_2026______"_qs, 20).entier(22, 3);
    const int comptes[13] = {12, 6, 6, 0, 0, 0, 0, 12, 0, 3, 4, 5, 40};
    for (int k = 0; k < 13; ++k) attendu.entier(24 + 2 * k, comptes[k]);
    attendu.texte(50, u"Sortie"_qs, 20).texte(70, u"20/03/2026"_qs, 10);
    attendu.reel(80, 2).reel(84, 1).reel(88, 1.35f).reel(92, 0).reel(96, 0);
    attendu.texte(100, u"0001 Un lot au nom bien t"_qs, 25).texte(150, u"1 Porcelets 8 kg"_qs, 25);
    attendu.texte(225, u"Vendus \xe0 Martin"_qs, 200).entier(425, 0).entier(427, 0);
    EXPECT_EQ(enregistrement(5), attendu.b);
    // The records before it are not written.
    EXPECT_EQ(lit(Log).left(4 * 529), QByteArray(4 * 529, '\0'));
}

TEST_F(Portees_, ReecritureEtSuppression) {
    ajoute(evenement(u"FR1"_qs, 1, u"Mort"_qs));
    ajoute(evenement(u"FR1"_qs, 1, u"Sevrage"_qs));
    FichePortee e = evenement(u"FR1"_qs, 1, u"Retrait"_qs);
    ASSERT_TRUE(Portees::reecrit(1, e));
    EXPECT_EQ(Portees::lit(1)->Evenement.trimmed(), u"Retrait"_qs);
    EXPECT_EQ(Portees::lit(1)->NumFiche, 1);
    EXPECT_FALSE(Portees::reecrit(3, e));  // past the counter

    ASSERT_TRUE(Portees::supprime(1));
    EXPECT_EQ(enregistrement(1), QByteArray(529, '\0'));
    EXPECT_EQ(lit(CourLog), QByteArray("2\r\n"));
    EXPECT_FALSE(Portees::lit(1));
    EXPECT_TRUE(Portees::lit(2));
    EXPECT_FALSE(Portees::lit(3));
}

// A litter's own events, its latest and its latest exit: those of its key, which no other animal
// carries (written before animal numbers were, they are its own as the only animal of its key).
TEST_F(Portees_, DernierEtEvenementsDUnePortee) {
    animal(1, u"FR1"_qs, 1, QString());
    animal(2, u"FR1"_qs, 2, QString());
    ajoute(evenement(u"FR1"_qs, 1, u"Mort"_qs));        // 1
    ajoute(evenement(u"FR1"_qs, 2, u"Mort"_qs));        // 2: another litter, same number
    ajoute(evenement(u"FR1   "_qs, 1, u"Sortie"_qs));   // 3
    ajoute(evenement(u"FR1"_qs, 1, u"Sevrage"_qs));     // 4
    ajoute(evenement(u"FR10"_qs, 1, u"Mort"_qs));       // 5: another number
    auto dernier = [&](int n, const QString& genre = {}) {
        const auto e = EnregistrementSortie::dernier(n, identite(n), genre);
        return e ? e->numero : 0;
    };
    auto evenements = [&](int n) {
        std::vector<int> numeros;
        for (const auto& e : DossierAnimal::portees(n, identite(n))) numeros.push_back(e.numero);
        return numeros;
    };

    EXPECT_EQ(dernier(1), 4);
    EXPECT_EQ(dernier(1, u"Sortie"_qs), 3);
    EXPECT_EQ(dernier(2), 2);
    EXPECT_EQ(dernier(2, u"Sortie"_qs), 0);
    EXPECT_EQ(evenements(1), (std::vector<int>{1, 3, 4}));

    // After a deletion the latest is the highest still present; nothing past the counter counts.
    ASSERT_TRUE(Portees::supprime(4));
    EXPECT_EQ(dernier(1), 3);
    ecrit(CourLog, "2\r\n");
    EXPECT_EQ(dernier(1), 1);
    // An empty log, and a missing one.
    ecrit(CourLog, "0\r\n");
    EXPECT_EQ(dernier(1), 0);
    ecrit(CourLog, "5\r\n");
    ASSERT_TRUE(Fichiers::supprime(Log));
    EXPECT_EQ(dernier(1), 0);
    EXPECT_TRUE(evenements(1).empty());
}

TEST_F(Portees_, EffectifsDeLIdentite) {
    const Effectifs e = Effectifs::depuis(u"012006006000000000000012000003004005    "_qs);
    EXPECT_EQ(e[Effectifs::Vivants], 12);
    EXPECT_EQ(e[Effectifs::ASevrer], 12);
    EXPECT_EQ(e[Effectifs::Sortis], 3);
    EXPECT_EQ(e[Effectifs::ResteMales], 4);
    EXPECT_EQ(e[Effectifs::ResteFemelles], 5);
    EXPECT_EQ(e.texte(), u"012006006000000000000012000003004005"_qs);
    EXPECT_TRUE(Effectifs::renseignes(u"000000000000000000000000000000000000"_qs));
    EXPECT_FALSE(Effectifs::renseignes(QString(40, u' ')));
    EXPECT_FALSE(Effectifs::renseignes(QString(40, QChar(u'\0'))));
    EXPECT_EQ(Effectifs::depuis(QString(40, u' ')).texte(), QString(36, u'0'));
}

// The litter's counts after an exit, the event's copy of them, the refusal of too many animals,
// and a log that cannot take one more event: nothing is written.
TEST_F(Portees_, SortieDePortee) {
    animal(1, u"FR12ABC_2026______"_qs, 3, u"012006006000000000000012000000006006"_qs, u"04/02/2026"_qs);
    EXPECT_EQ(EnregistrementSortie::enregistrePortee(1, sortie(u"1 Porcelets 8 kg"_qs, 7, 0)).etat,
              EnregistrementSortie::Resultat::Depassement);
    EXPECT_EQ(lit(CourLog), QByteArray("0\r\n"));
    EXPECT_FALSE(existe(Sorties));

    // No earlier event: the age on the working date, a blank category.
    EnregistrementSortie::Resultat r = EnregistrementSortie::enregistrePortee(1, sortie(u"1 Porcelets 8 kg"_qs, 2, 1));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.evenement, 1);
    // The 3 piglets sold before the weaning are no longer to wean.
    EXPECT_EQ(identite(1).Effectifs.texte(), u"012006006000000000000009000003004005    "_qs);
    EXPECT_EQ(identite(1).CodeSortie.texte(), u"1"_qs);
    const FichePortee e = *Portees::lit(1);
    EXPECT_EQ(Effectifs::depuis(e).texte(), u"012006006000000000000009000003004005"_qs);
    EXPECT_EQ(e.AgeJours, 38);
    EXPECT_EQ(e.Categorie.texte(), QString(25, u' '));

    // A later exit takes the age and category of the latest event.
    FichePortee sevrage = *Portees::lit(1);
    sevrage.Evenement = u"Sevrage"_qs;
    sevrage.AgeJours = 28;
    sevrage.Categorie = u"Porcelets"_qs;
    ajoute(sevrage);
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"2 Porcelets 25 kg"_qs, 4, 5)).ok());
    const FichePortee deux = *Portees::lit(3);
    EXPECT_EQ(deux.AgeJours, 28);
    EXPECT_EQ(deux.Categorie.trimmed(), u"Porcelets"_qs);
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"012006006000000000000000000012000000"_qs);

    // The log is full: refused before anything is written.
    animal(2, u"FR2"_qs, 1, u"000000000000000000000000000000002002"_qs);
    ecrit(CourLog, "32767\r\n");
    const QByteArray sorties = lit(Sorties);
    EXPECT_EQ(EnregistrementSortie::enregistrePortee(2, sortie(u"1"_qs, 1, 0)).etat, EnregistrementSortie::Resultat::Complet);
    EXPECT_EQ(lit(Sorties), sorties);
    EXPECT_EQ(identite(2).CodeSortie.texte(), u" "_qs);
    // A number that names no animal.
    EXPECT_EQ(EnregistrementSortie::enregistrePortee(0, sortie(u"1"_qs, 0, 0)).etat, EnregistrementSortie::Resultat::Introuvable);
    EXPECT_EQ(EnregistrementSortie::enregistrePortee(3, sortie(u"1"_qs, 0, 0)).etat, EnregistrementSortie::Resultat::Introuvable);
}

// Correcting an exit takes its animals back out first; the counts of that event, of the later ones
// and of the litter change by the correction; only the latest exit rewrites the exit record and
// code, an older one keeps its type.
TEST_F(Portees_, CorrectionDUneSortie) {
    animal(1, u"FR1"_qs, 2, u"010005005000000000000010000000005005"_qs);
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"1 Porcelets 8 kg"_qs, 2, 2)).ok());  // event 1
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"3 Porcs charcutiers"_qs, 1, 1)).ok());  // event 2
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"010005005000000000000004000006002002"_qs);
    EXPECT_EQ(EnregistrementSortie::avant(identite(1), 1).texte(), u"010005005000000000000004000002004004"_qs);

    // Event 1 (older): 4 males now instead of 2, at most 4 remain.
    EXPECT_EQ(EnregistrementSortie::corrigePortee(1, 1, sortie(u"5 Réformes"_qs, 5, 0)).etat,
              EnregistrementSortie::Resultat::Depassement);
    const QByteArray sortiesAvant = lit(Sorties);
    ASSERT_TRUE(EnregistrementSortie::corrigePortee(1, 1, sortie(u"5 Réformes"_qs, 4, 2)).ok());
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"010005005000000000000002000008000002"_qs);
    EXPECT_EQ(identite(1).CodeSortie.texte(), u"3"_qs);
    EXPECT_EQ(lit(Sorties), sortiesAvant);
    const FichePortee un = *Portees::lit(1);
    EXPECT_EQ(un.NumFiche, 1);
    EXPECT_EQ(un.Type.trimmed(), u"1 Porcelets 8 kg"_qs);
    EXPECT_EQ(un.NbMales, 4.0f);
    // Two more males out at event 1, two fewer piglets to wean: it and event 2 count them.
    EXPECT_EQ(Effectifs::depuis(un).texte(), u"010005005000000000000004000006001003"_qs);
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(2)).texte(), u"010005005000000000000002000008000002"_qs);
    EXPECT_EQ(lit(CourLog), QByteArray("2\r\n"));

    // Event 2 (the latest): its type goes everywhere.
    ASSERT_TRUE(EnregistrementSortie::corrigePortee(1, 2, sortie(u"5 Réformes"_qs, 0, 0)).ok());
    EXPECT_EQ(identite(1).CodeSortie.texte(), u"5"_qs);
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"010005005000000000000004000006001003"_qs);
    EXPECT_EQ(Portees::lit(2)->Type.trimmed(), u"5 R\xe9" u"formes"_qs);
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(2)).texte(), u"010005005000000000000004000006001003"_qs);
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(1)).texte(), u"010005005000000000000004000006001003"_qs);
    // Not an exit of that litter.
    FichePortee mort = evenement(u"FR1"_qs, 2, u"Mort"_qs);
    ajoute(mort);
    EXPECT_EQ(EnregistrementSortie::corrigePortee(1, 3, sortie(u"5"_qs, 0, 0)).etat, EnregistrementSortie::Resultat::Introuvable);
    EXPECT_EQ(EnregistrementSortie::corrigePortee(1, 9, sortie(u"5"_qs, 0, 0)).etat, EnregistrementSortie::Resultat::Introuvable);
}

// An older exit corrected while later events follow it (another exit, then an adoption): each later
// event moves by the correction, and a correction that would leave a later event with fewer than 0
// remaining males is refused, nothing written.
TEST_F(Portees_, CorrectionSuivieDAutresEvenements) {
    animal(1, u"FR1"_qs, 2, u"010005005000000000000010000000005005"_qs);
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"1"_qs, 2, 0)).ok());  // event 1: 2 out, 3 M left
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"2"_qs, 3, 0)).ok());  // event 2: no male left
    FichePortee adoption = *Portees::lit(2);
    adoption.Evenement = u"Adoption"_qs;
    adoption.Vivants = 14;
    adoption.Males = 9;
    adoption.ASevrer = 9;
    adoption.Adoptes = 4;
    adoption.ResteMales = 4;
    adoption.NbMales = 4;
    ajoute(adoption);  // event 3: 4 males adopted
    animal(1, u"FR1"_qs, 2, u"014009005000000000000009004005004005"_qs);
    const QByteArray log = lit(Log), identites = lit(Identites);

    // 4 males at event 1: 2 more than event 2 could still take out.
    EXPECT_EQ(EnregistrementSortie::corrigePortee(1, 1, sortie(u"1"_qs, 4, 0)).etat, EnregistrementSortie::Resultat::Depassement);
    EXPECT_EQ(lit(Log), log);
    EXPECT_EQ(lit(Identites), identites);

    // 1 male at event 1: one more male remains, and one more piglet to wean, after every event.
    ASSERT_TRUE(EnregistrementSortie::corrigePortee(1, 1, sortie(u"1"_qs, 1, 0)).ok());
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(1)).texte(), u"010005005000000000000009000001004005"_qs);
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(2)).texte(), u"010005005000000000000006000004001005"_qs);
    const FichePortee trois = *Portees::lit(3);
    EXPECT_EQ(Effectifs::depuis(trois).texte(), u"014009005000000000000010004004005005"_qs);
    EXPECT_EQ(trois.Evenement.trimmed(), u"Adoption"_qs);
    EXPECT_EQ(trois.NbMales, 4.0f);
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"014009005000000000000010004004005005"_qs);
    EXPECT_EQ(lit(CourLog), QByteArray("3\r\n"));
}

// A save refused before its writes leaves every file as it was: a damaged event counter, an exit
// record that cannot be written.
TEST_F(Portees_, SortieRefuseeNEcritRien) {
    using R = EnregistrementSortie::Resultat;
    animal(1, u"FR1"_qs, 2, u"010005005000000000000010000000005005"_qs);
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"1"_qs, 2, 2)).ok());
    const QByteArray fiches[] = {lit(Identites), lit(Log), lit(CourLog)};
    auto inchanges = [&](const char* cas) {
        EXPECT_EQ(lit(Identites), fiches[0]) << cas;
        EXPECT_EQ(lit(Log), fiches[1]) << cas;
    };

    ecrit(CourLog, "x\r\n");
    const QByteArray sorties = lit(Sorties);
    for (const auto& [cas, r] : {std::pair{"portée", EnregistrementSortie::enregistrePortee(1, sortie(u"1"_qs, 1, 0))},
                                 std::pair{"reproducteur", EnregistrementSortie::enregistreReproducteur(1, sortie(u"1"_qs, 0, 0))}}) {
        EXPECT_EQ(r.etat, R::Illisible) << cas;
        EXPECT_EQ(r.fichier, CourLog) << cas;
        inchanges(cas);
        EXPECT_EQ(lit(Sorties), sorties) << cas;
    }
    ecrit(CourLog, fiches[2]);

    // A folder where the exit records should be.
    ASSERT_TRUE(Fichiers::supprime(Sorties));
    ASSERT_TRUE(Fichiers::creeDossier(Sorties));
    for (const auto& [cas, r] : {std::pair{"portée", EnregistrementSortie::enregistrePortee(1, sortie(u"1"_qs, 1, 0))},
                                 std::pair{"correction", EnregistrementSortie::corrigePortee(1, 1, sortie(u"1"_qs, 1, 0))},
                                 std::pair{"reproducteur", EnregistrementSortie::enregistreReproducteur(1, sortie(u"1"_qs, 0, 0))},
                                 std::pair{"correction du reproducteur", EnregistrementSortie::corrigeReproducteur(1, sortie(u"1"_qs, 0, 0))}}) {
        EXPECT_EQ(r.etat, R::Erreur) << cas;
        EXPECT_EQ(r.fichier, Sorties) << cas;
        inchanges(cas);
        EXPECT_EQ(lit(CourLog), fiches[2]) << cas;
    }
}

// The breeding-animal card on a group with head counts: every remaining animal leaves, and its
// event follows the latest one; an animal without events writes none.
TEST_F(Portees_, SortieDUnReproducteurOuDUnGroupe) {
    animal(1, u"FR9"_qs, 0, QString());
    ASSERT_TRUE(EnregistrementSortie::enregistreReproducteur(1, sortie(u"B  Sortie Boucherie"_qs, 0, 0)).ok());
    EXPECT_EQ(identite(1).CodeSortie.texte(), u"B"_qs);
    EXPECT_EQ(lit(CourLog), QByteArray("0\r\n"));
    EXPECT_FALSE(existe(Log));

    animal(2, u"FR1"_qs, 2, u"010005005000000000000010000000005005"_qs);
    FichePortee e = evenement(u"FR1"_qs, 2, u"Sevrage"_qs, 5, 5);
    e.AgeJours = 28;
    e.Categorie = u"Porcelets"_qs;
    ajoute(e);
    ASSERT_TRUE(EnregistrementSortie::enregistreReproducteur(2, sortie(u"3 Porcs charcutiers"_qs, 0, 0)).ok());
    EXPECT_EQ(identite(2).Effectifs.trimmed(), u"010005005000000000000000000010000000"_qs);
    const FichePortee s = *Portees::lit(2);
    EXPECT_EQ(s.NbMales, 5.0f);
    EXPECT_EQ(s.NbFemelles, 5.0f);
    EXPECT_EQ(s.Sortis, 10);
    EXPECT_EQ(s.AgeJours, 28);
    EXPECT_EQ(s.Categorie.trimmed(), u"Porcelets"_qs);
    EXPECT_EQ(s.Localisation.texte(), QString(25, u' '));

    // Its correction writes the exit record and code only.
    const QByteArray log = lit(Log);
    ASSERT_TRUE(EnregistrementSortie::corrigeReproducteur(2, sortie(QString(), 0, 0)).ok());
    EXPECT_EQ(identite(2).CodeSortie.texte(), u" "_qs);
    EXPECT_EQ(identite(2).Effectifs.trimmed(), u"010005005000000000000000000010000000"_qs);
    EXPECT_EQ(lit(Log), log);
}

TEST(ReglesAnimauxSorties, PresenceParLesEffectifs) {
    struct Cas {
        int16_t bande;
        const char* codeSortie;
        const char* nbAnimaux;
        const char* effectifs;
        bool liste;
    };
    const Cas cas[] = {
        {3, "1", "012", "012006006000000000000012000003004005", true},   // animals remain
        {3, "1", "012", "012006006000000000000012000012000000", false},  // the last ones left
        {3, " ", "012", "012006006000000000000012000012000000", false},  // none left, no exit code: gone too
        {3, "1", "012", "", true},                                       // no counts: number of animals
        {3, "1", "000", "", false},
        {0, "V", "01", "000000000000000000000000000000001000", false},  // an individual: its exit code decides
    };
    for (const Cas& c : cas) {
        FicheIdentite f{};
        f.NumIdentification = u"FR1"_qs;
        f.Bande = c.bande;
        f.CodeSortie = QString::fromLatin1(c.codeSortie);
        f.NbAnimaux = QString::fromLatin1(c.nbAnimaux);
        if (*c.effectifs) f.Effectifs = QString::fromLatin1(c.effectifs);
        EXPECT_EQ(TestPresence(f, 0), c.liste) << c.bande << " '" << c.codeSortie << "' " << c.effectifs;
        EXPECT_TRUE(TestPresence(f, 1));
    }
}

// The animals a record stands for, which every count adds and presence tests above 0.
TEST(ReglesAnimauxSorties, EffectifRestant) {
    struct Cas {
        const char* ident;
        int16_t bande;
        const char* codeSortie;
        const char* nbAnimaux;
        const char* effectifs;
        int effectif;
    };
    const Cas cas[] = {
        {"L1", 3, " ", "009", "009005004000000000000009000000005004", 9},  // born alive, all there
        {"G1", 2, "V", "020", "020010010000000000000020000015003002", 5},  // 15 of 20 sold
        {"L2", 3, "V", "009", "009005004000000000000009000002004003", 7},  // 2 of 9 sold, 4 + 3 left
        {"G2", 2, "V", "020", "020010010000000000000020000020000000", 0},  // all sold
        {"L3", 4, " ", "010", "000000000010000000000000000000000000", 0},  // all stillborn, no exit code
        {"L4", 4, " ", "008", "000000000008000000000000000000000000", 0},  // every piglet died
        {"G3", 2, " ", "025", "", 25},                                      // no counts: its number of animals
        {"G4", 2, " ", "", "", 1},                                          // ... at least 1 while there
        {"G5", 2, "V", "003", "", 3},                                       // ... which an exit leaves
        {"G6", 2, "V", "000", "", 0},
        {"FR1", 0, " ", "05", "", 1},                                      // an individual: 1 while there
        {"FR1", 0, "V", "01", "", 0},
        {"@@@", 2, " ", "025", "020010010000000000000020000010010000", 0},  // deleted
    };
    for (const Cas& c : cas) {
        FicheIdentite f{};
        f.NumIdentification = QString::fromLatin1(c.ident);
        f.Bande = c.bande;
        f.CodeSortie = QString::fromLatin1(c.codeSortie);
        f.NbAnimaux = QString::fromLatin1(c.nbAnimaux);
        if (*c.effectifs) f.Effectifs = QString::fromLatin1(c.effectifs);
        EXPECT_EQ(EffectifRestant(f), c.effectif) << c.ident;
        EXPECT_EQ(TestPresence(f, 0), c.effectif > 0) << c.ident;
    }
}

// The head count on a past day: the later events of the log taken back, whatever order they were
// recorded in; undated ones count as made; other litters' events count for nothing.
TEST_F(Portees_, EffectifAUnJourDonne) {
    // A group of 20 (10 + 10): 15 sold on 10/02, 2 died on 05/02 (recorded after the sale), 4
    // adopted on 20/02, one removed with no date. 20 - 2 - 15 + 4 - 1 = 6 left.
    animal(1, u"G1"_qs, 2, u"021011010002000001006015004015003003"_qs);
    auto ev = [](const QString& ident, int bande, const QString& genre, const QString& date, int m, int f) {
        FichePortee e = evenement(ident, bande, genre);
        e.DateEvenement = date;
        e.NbMales = float(m);
        e.NbFemelles = float(f);
        return e;
    };
    ajoute(ev(u"G1"_qs, 2, u"Sortie"_qs, u"10/02/2026"_qs, 8, 7));
    ajoute(ev(u"G1"_qs, 2, u"Mort"_qs, u"05/02/2026"_qs, 1, 1));
    ajoute(ev(u"G1"_qs, 3, u"Mort"_qs, u"06/02/2026"_qs, 5, 5));  // another rank: another group
    ajoute(ev(u"G1"_qs, 2, u"Adoption"_qs, u"20/02/2026"_qs, 2, 2));
    ajoute(ev(u"G1"_qs, 2, u"Retrait"_qs, u"__/__/____"_qs, 1, 0));
    ajoute(ev(u"G1"_qs, 2, u"Sevrage"_qs, u"25/02/2026"_qs, 3, 3));
    const FicheIdentite g = identite(1);
    EXPECT_EQ(EffectifRestant(g), 6);
    const struct {
        QDate jour;
        int effectif;
    } jours[] = {
        {QDate(2026, 3, 14), 6}, {QDate(2026, 2, 20), 6},  // the adoption's own day counts it
        {QDate(2026, 2, 19), 2}, {QDate(2026, 2, 10), 2}, {QDate(2026, 2, 9), 17},
        {QDate(2026, 2, 5), 17}, {QDate(2026, 2, 4), 19},
    };
    for (const auto& j : jours) EXPECT_EQ(EffectifAuJour(g, j.jour), j.effectif) << j.jour.toString(Qt::ISODate).toStdString();

    // Without head counts the log is not read: the number of animals, as now.
    animal(2, u"G1"_qs, 2, QString());
    EXPECT_EQ(EffectifAuJour(identite(2), QDate(2026, 2, 4)), 12);
}

// A logged event of a litter of 12 taken back out or corrected, with a weaning among them: every
// counter by the rules, "A sevrer" by what the change does to the piglets to wean. A death after the
// weaning taken back leaves none to wean; the weaning taken back gives back the 10 still there, not
// the 11 it weaned; a death before it made larger leaves more weaned than there were, which the
// range refuses.
TEST_F(Portees_, EvenementRepriseOuCorrigeApresLeSevrage) {
    using EnregistrementPortee::Genre;
    const QString ident = u"FR12"_qs;
    auto ev = [&](const QString& genre, int m, int f, const QString& effectifs) {
        FichePortee e = evenement(ident, 3, genre);
        Effectifs::depuis(effectifs).poste(e);
        e.NbMales = float(m);
        e.NbFemelles = float(f);
        return e;
    };
    // Born 12 (6 males, 6 females): a male dies, the 11 are weaned, then a female dies.
    animal(1, ident, 3, u"010005005002000000011000000000005005"_qs);
    ajoute(ev(u"Mort"_qs, 1, 0, u"011005006001000000000011000000005006"_qs));
    ajoute(ev(u"Sevrage"_qs, 5, 6, u"011005006001000000011000000000005006"_qs));
    ajoute(ev(u"Mort"_qs, 0, 1, u"010005005002000000011000000000005005"_qs));
    const Effectifs maintenant = Effectifs::depuis(u"010005005002000000011000000000005005"_qs);

    using E = EnregistrementPortee::Evenement;
    const struct {
        int numero;
        E ancien;
        std::optional<E> nouveau;
        const char* apres;
    } cas[] = {
        {3, {Genre::Mort, 0, 1}, std::nullopt, "011005006001000000011000000000005006"},
        {1, {Genre::Mort, 1, 0}, std::nullopt, "011006005001000000011000000000006005"},
        {2, {Genre::Sevrage, 5, 6}, std::nullopt, "010005005002000000000010000000005005"},
        {2, {Genre::Sevrage, 5, 6}, E{Genre::Sevrage, 4, 5}, "010005005002000000009001000000005005"},
        {3, {Genre::Mort, 0, 1}, E{Genre::Mort, 1, 1}, "009004005003000000011000000000004005"},
    };
    for (const auto& c : cas) {
        const Effectifs e = EnregistrementPortee::modifie(maintenant, 1, ident, 3, c.numero, c.ancien, c.nouveau);
        EXPECT_EQ(e.texte(), QString::fromLatin1(c.apres)) << c.numero;
        EXPECT_TRUE(EnregistrementPortee::dansLimites(e));
    }
    const Effectifs trop = EnregistrementPortee::modifie(maintenant, 1, ident, 3, 1, {Genre::Mort, 1, 0}, E{Genre::Mort, 3, 0});
    EXPECT_EQ(trop[Effectifs::ASevrer], -2);
    EXPECT_FALSE(EnregistrementPortee::dansLimites(trop));
}

// An exit corrected before a weaning: one piglet fewer sold is one still to wean, in the litter and
// in each event from the exit on; more sold than the weaning left room for is refused, nothing
// written.
TEST_F(Portees_, SortieCorrigeeAvantLeSevrage) {
    animal(1, u"FR1"_qs, 2, u"010005005000000000000010000000005005"_qs);
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(u"1"_qs, 2, 0)).ok());  // event 1
    FichePortee sevrage = evenement(u"FR1"_qs, 2, u"Sevrage"_qs);
    Effectifs::depuis(u"010005005000000000008000000002003005"_qs).poste(sevrage);
    sevrage.NbMales = 3;
    sevrage.NbFemelles = 5;
    ajoute(sevrage);  // event 2: the 8 left weaned
    animal(1, u"FR1"_qs, 2, u"010005005000000000008000000002003005"_qs);
    const QByteArray log = lit(Log), identites = lit(Identites);

    EXPECT_EQ(EnregistrementSortie::corrigePortee(1, 1, sortie(u"1"_qs, 3, 0)).etat, EnregistrementSortie::Resultat::Depassement);
    EXPECT_EQ(lit(Log), log);
    EXPECT_EQ(lit(Identites), identites);

    ASSERT_TRUE(EnregistrementSortie::corrigePortee(1, 1, sortie(u"1"_qs, 1, 0)).ok());
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(1)).texte(), u"010005005000000000000009000001004005"_qs);
    EXPECT_EQ(Effectifs::depuis(*Portees::lit(2)).texte(), u"010005005000000000008001000001004005"_qs);
    EXPECT_EQ(identite(1).Effectifs.trimmed(), u"010005005000000000008001000001004005"_qs);
}

}  // namespace
