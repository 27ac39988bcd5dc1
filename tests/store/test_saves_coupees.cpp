// Every save that writes several records or files, killed before each of its file operations in
// turn and started again, holds all of itself or none; failed at each one (a full disk), it reports
// the failure and changes nothing, or reports itself made and is whole at the next start. One real
// child process is also killed in the middle of its farrowings.
#include <QDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementMiseBas.h"
#include "store/EnregistrementRepro.h"
#include "store/EnregistrementSanitaire.h"
#include "store/EnregistrementSortie.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLacta.h"
#include "store/FicheLot.h"
#include "store/FicheViande.h"
#include "store/Journal.h"
#include "store/OperationsLots.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

const QString Truie = QStringLiteral("FR12345_2009_00012");

EnregistrementAnimal::NouvelAnimal animal(const QString& identification) {
    EnregistrementAnimal::NouvelAnimal a;
    a.identite.NumIdentification = identification;
    a.identite.Nom = QStringLiteral("Bella");
    a.identite.DateNaissance = QStringLiteral("01/01/2024");
    a.identite.Lot = QStringLiteral("0001 Maternité");
    // The category a farrowing gives her, so that each farrowing finds her as the last left her.
    a.identite.Categorie = QStringLiteral("Reproduction");
    a.entreeLot.CleAnimal = identification;
    a.entreeLot.Lot = QStringLiteral("0001 Maternité");
    a.entreeLot.Mouvement = QStringLiteral("E");
    a.viande.NumIdentification = identification;
    a.planSanitaire = true;
    return a;
}

EnregistrementRepro::Femelle femelle() {
    return {1, Truie, 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité"), QStringLiteral("Reproduction")};
}

EnregistrementRepro::Evenement evenement(int type, const QString& date) {
    EnregistrementRepro::Evenement ev;
    ev.type = type;
    ev.libelle = Repros::Libelle(type);
    ev.date = date;
    ev.voir = QStringLiteral("__/__/____");
    ev.terme = QStringLiteral("__/__/____");
    ev.rang = 2;
    return ev;
}

// A farrowing of the sow: the litter created with its records, the sow's farrowing event, state,
// lactation and card, and the reminders of both.
bool miseBas(const QString& portee) {
    auto a = animal(portee);
    a.identite.DateNaissance = QStringLiteral("10/05/2026");
    const auto f = femelle();
    const auto ev = evenement(Repros::MiseBas, QStringLiteral("10/05/2026"));
    a.suite = [f, ev](Ecritures& e, int n) { return EnregistrementMiseBas::prepare(e, f, ev, n); };
    return EnregistrementAnimal::cree(a).ok();
}

EnregistrementSanitaire::Animal animalSoigne() {
    return {1, Truie, 0, QStringLiteral("Bella"), QStringLiteral("0001 Maternité")};
}

std::vector<FicheOrdonnance> lignes() {
    FicheOrdonnance l{};
    l.NumOrdonnance = QStringLiteral("ORD1");
    l.NomProduit = QStringLiteral("Vaccin");
    l.DebutTraitement = QStringLiteral("14/03/2026");
    l.FinTraitement = QStringLiteral("17/03/2026");
    l.RemanenceViande = QStringLiteral("10");
    l.DateRappel = QStringLiteral("14/04/2026");
    return {l};
}

EnregistrementSanitaire::Acte acte() {
    EnregistrementSanitaire::Acte a;
    a.date = QStringLiteral("14/03/2026");
    a.objet = QStringLiteral("Vaccination");
    a.numOrdonnance = QStringLiteral("ORD1");
    return a;
}

Lots::Sejour sejour(const QString& du) {
    return {QStringLiteral("Bâtiment"), QStringLiteral("Maternité"), du, QStringLiteral("__/__/____"), QString()};
}

class SavesCoupees : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        // The sow, inseminated once, treated once, in a lot of her own.
        auto a = animal(Truie);
        ASSERT_TRUE(EnregistrementAnimal::cree(a).ok());
        ASSERT_TRUE(EnregistrementRepro::enregistre(femelle(), evenement(Repros::Insemination, u"01/02/2026"_qs)).ok());
        ASSERT_TRUE(EnregistrementSanitaire::enregistre(acte(), {animalSoigne()}, lignes()).ajout.ok());
        ASSERT_TRUE(Lots::creeLot(u"Verraterie"_qs, sejour(u"01/01/2026"_qs)).ok());
    }
};

struct Cas {
    const char* nom;
    std::function<bool()> enregistre;
};

TEST_F(SavesCoupees, ToutOuRien) {
    const Cas cas[] = {
        {"creation", [] {
             auto a = animal(u"FR12345_2009_00099"_qs);
             return EnregistrementAnimal::cree(a).ok();
         }},
        {"correction", [] {
             return EnregistrementAnimal::corrige(1, [](FicheIdentite& id) { id.Nom = u"Belle"_qs; }).ok();
         }},
        {"mise bas", [] { return miseBas(u"FR12345_2009_00012001"_qs); }},
        {"insemination", [] {
             return EnregistrementRepro::enregistre(femelle(), evenement(Repros::Insemination, u"01/03/2026"_qs)).ok();
         }},
        {"suppression evenement", [] { return EnregistrementRepro::supprime(1, 1).ok(); }},
        {"acte sanitaire", [] { return EnregistrementSanitaire::enregistre(acte(), {animalSoigne()}, lignes()).ajout.ok(); }},
        {"correction acte", [] {
             auto a = acte();
             a.objet = u"Rappel vaccin"_qs;
             return EnregistrementSanitaire::corrige(1, a, animalSoigne(), lignes()).ok();
         }},
        {"suppression acte", [] { return EnregistrementSanitaire::supprimeActe(1).ok(); }},
        {"lot cree", [] { return Lots::creeLot(u"Engraissement"_qs, sejour(u"01/03/2026"_qs)).ok(); }},
        {"lot deplace", [] {
             return Lots::deplaceLot(1, u"10/03/2026"_qs, QString(), sejour(u"10/03/2026"_qs)).ok();
         }},
        {"changement de lot", [] {
             return Lots::changeLot(1, u"0002 Verraterie"_qs, u"Bâtiment"_qs, u"Verraterie"_qs, u"12/03/2026"_qs).ok();
         }},
    };
    const Coupures::Etat depart = Coupures::etat();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Coupures::remet(depart);
        EXPECT_GT(Coupures::verifie(c.enregistre), 4);
    }
}

EnregistrementSortie::Sortie sortie(double males, double femelles) {
    EnregistrementSortie::Sortie s;
    s.type = QStringLiteral("1 Porcelets 8 kg");
    s.date = QStringLiteral("20/03/2026");
    s.males = males;
    s.femelles = femelles;
    return s;
}

TEST_F(SavesCoupees, SortiesEtPesees) {
    // The sow as a litter of 5 males and 5 females, two exits already in its log.
    ASSERT_TRUE(EnregistrementAnimal::corrige(1, [](FicheIdentite& id) {
                    id.Effectifs = u"010005005000000000000010000000005005"_qs;
                }).ok());
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(2, 2)).ok());
    ASSERT_TRUE(EnregistrementSortie::enregistrePortee(1, sortie(1, 1)).ok());
    const Cas cas[] = {
        {"sortie de portee", [] { return EnregistrementSortie::enregistrePortee(1, sortie(1, 0)).ok(); }},
        {"correction d'une sortie ancienne", [] { return EnregistrementSortie::corrigePortee(1, 1, sortie(3, 2)).ok(); }},
        {"sortie d'un reproducteur", [] { return EnregistrementSortie::enregistreReproducteur(1, sortie(0, 0)).ok(); }},
        {"correction de sortie", [] {
             auto s = sortie(0, 0);
             s.type = u"5 Réformes"_qs;
             return EnregistrementSortie::corrigeReproducteur(1, s).ok();
         }},
        {"pesees", [] {
             std::vector<FicheViande> fiches(2, FicheViande{});
             fiches[0].NumIdentification = Truie;
             fiches[1].NumIdentification = u"FR12345_2009_00013"_qs;
             return Viandes::ajoute(fiches).ok();
         }},
    };
    const Coupures::Etat depart = Coupures::etat();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Coupures::remet(depart);
        EXPECT_GT(Coupures::verifie(c.enregistre), 4);
    }
}

// The animals, farrowing events, lactations and reminders the readers count.
struct Comptes {
    int animaux, evenements, lactations, entrees, croissance;
    bool operator==(const Comptes&) const = default;
};
Comptes comptes() {
    return {FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites), FichierCompteOps::lisibles<FicheRepro>(Repros::Fichier),
            FichierCompteOps::lisibles<FicheLacta>(Lactations::Fichier), FichierCompteOps::lisibles<FicheAnimLot>(Lots::AnimLots),
            FichierCompteOps::lisibles<FicheViande>(Viandes::Pesees)};
}

TEST_F(SavesCoupees, ProcessusTueDansUneMiseBas) {
    // A child process records farrowings one after the other and is killed with SIGKILL while it
    // does; started again on its folder, every farrowing it began is in the files whole or not at
    // all: each litter has its farrowing event, lactation, lot entry and growth record.
    const Comptes avant = comptes();
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        ::close(tube[0]);
        for (int i = 1; i < 1000; ++i) {
            const char c = 'x';
            if (::write(tube[1], &c, 1) != 1) ::_exit(2);
            miseBas(QStringLiteral("PORTEE_%1").arg(i));
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    // Killed once the child is into its fourth farrowing.
    char c;
    for (int i = 0; i < 4; ++i) ASSERT_EQ(::read(tube[0], &c, 1), 1);
    ::kill(enfant, SIGKILL);
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    ::close(tube[0]);
    EXPECT_TRUE(WIFSIGNALED(statut));

    ASSERT_TRUE(Journal::reprend().isEmpty());
    const Comptes apres = comptes();
    const int portees = apres.animaux - avant.animaux;
    EXPECT_GE(portees, 3);
    EXPECT_LE(portees, 4);
    EXPECT_EQ(apres.evenements - avant.evenements, portees);
    EXPECT_EQ(apres.lactations - avant.lactations, portees);
    EXPECT_EQ(apres.entrees - avant.entrees, portees);
    EXPECT_EQ(apres.croissance - avant.croissance, portees);
    // Each farrowing event names its litter, the last animal included.
    const AnimauxLus lus = AnimauxLus::lit();
    for (int k = 0; k < portees; ++k) {
        FicheRepro r{};
        ASSERT_TRUE(Enregistrements::lit(Repros::Fichier.fichier, avant.evenements + 1 + k, r));
        EXPECT_EQ(r.TypeEvenement, Repros::MiseBas);
        EXPECT_EQ(lus.identite(avant.animaux + 1 + k).NumIdentification.trimmed(),
                  QStringLiteral("PORTEE_%1").arg(k + 1));
    }
    // The next animal takes the next number.
    auto suivant = animal(u"FR12345_2009_00077"_qs);
    const ResultatAjout s = EnregistrementAnimal::cree(suivant);
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.premier, apres.animaux + 1);
}

}  // namespace
