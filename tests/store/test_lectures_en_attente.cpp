// A save left waiting in the journal is completed by the read that comes after it, whatever reads:
// the counter of a new lot, an animal's lot entries, the animals listed, the hand-over file, a
// stored line, the pending lines. When that completion fails, the save made from the read is
// refused, naming the file that blocked, and writes nothing, even when its own completion succeeds.
#include <gtest/gtest.h>

#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementSanitaire.h"
#include "store/Ecritures.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/Journal.h"
#include "store/OperationsLots.h"
#include "support/Banc.h"
#include "support/Coupures.h"

namespace {

Lots::Sejour sejour() {
    return {QStringLiteral("Bâtiment"), QStringLiteral("Maternité"), QStringLiteral("01/03/2026"), QStringLiteral("__/__/____"), QString()};
}

EnregistrementAnimal::NouvelAnimal animal(const QString& identification, int bande) {
    EnregistrementAnimal::NouvelAnimal a;
    a.identite.NumIdentification = identification;
    a.identite.Bande = int16_t(bande);
    a.identite.DateNaissance = QStringLiteral("01/01/2026");
    a.identite.Lot = QStringLiteral("0001 Maternité");
    a.entreeLot.CleAnimal = Lots::CleAnimal(identification, bande);
    a.entreeLot.Lot = QStringLiteral("0001 Maternité");
    a.entreeLot.Mouvement = QStringLiteral("E");
    a.viande.NumIdentification = identification;
    return a;
}

FicheOrdonnance ligneOrdo(const QString& produit, const QString& viande) {
    FicheOrdonnance l{};
    l.NumOrdonnance = QStringLiteral("ORD1");
    l.NomProduit = produit;
    l.DebutTraitement = QStringLiteral("01/03/2024");
    l.FinTraitement = QStringLiteral("08/03/2024");
    l.RemanenceViande = viande;
    return l;
}

EnregistrementSanitaire::Acte acte() {
    EnregistrementSanitaire::Acte a;
    a.date = QStringLiteral("01/03/2024");
    a.objet = QStringLiteral("Boiterie");
    a.numOrdonnance = QStringLiteral("ORD1");
    return a;
}

EnregistrementSanitaire::Animal soignee() { return {1, QStringLiteral("BELLA"), 0, QString(), QString()}; }

class LecturesEnAttente : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        auto truie = animal(QStringLiteral("BELLA"), 0);
        ASSERT_TRUE(EnregistrementAnimal::cree(truie).ok());
        const auto soin = EnregistrementSanitaire::enregistre(acte(), {soignee()}, {ligneOrdo(u"Oxytétracycline"_qs, u"28"_qs)});
        ASSERT_TRUE(soin.ajout.ok());
        acte_ = soin.premierActe;
        ligne_ = soin.derniereLigne;
    }

    // Makes `save` leave its journal waiting: committed, then the first write of a data file fails
    // (a full disk for one write). The save is traced first on the folder as it is, which is then put
    // back.
    void laisseEnAttente(const std::function<void()>& save) {
        const auto avant = Coupures::etat();
        std::vector<Fichiers::Trace> trace;
        Journal::essai = {};
        Journal::essai.trace = &trace;
        save();
        Journal::essai = {};
        Coupures::remet(avant);
        const size_t commit = Coupures::position(trace, Fichiers::Operation::Renommage, Journal::Fichier);
        ASSERT_LT(commit + 2, trace.size());
        // After the commit: the working folder's sync, then the first write of a data file.
        Journal::essai.echec = int(commit + 2);
        repondOK();  // "Enregistrement à terminer au prochain démarrage : ..."
        save();
        Journal::essai = {};
        ASSERT_TRUE(existe(Journal::Fichier));
    }

    int acte_ = 0, ligne_ = 0;
};

// What each read sees once the waiting save before it is completed by the read itself.
struct Cas {
    const char* nom;
    std::function<void()> attente;            // the save left waiting
    std::function<ResultatAjout()> lisEtEnregistre;  // the reads, then the save made from them
    std::function<void()> verifie;            // what the files hold after both
    bool affichage = false;                   // reads that only show: no save of their own
};

std::vector<Cas> cas() {
    const int lot = Lots::ProchainNumeroLot();
    const int acte = 1, ligneStockee = 1;
    return {
        {"création d'un lot après une autre",
         [] { Lots::creeLot(u"Lot A"_qs, sejour()); },
         [] { return Lots::creeLot(u"Lot B"_qs, sejour()).ecriture; },
         [lot] {
             FicheLot a{}, b{};
             ASSERT_TRUE(Enregistrements::lit(Lots::Fichier.fichier, lot, a));
             ASSERT_TRUE(Enregistrements::lit(Lots::Fichier.fichier, lot + 1, b));
             EXPECT_EQ(a.NomLot.trimmed(), u"Lot A"_qs);
             EXPECT_EQ(a.NumLot, lot);
             EXPECT_EQ(b.NomLot.trimmed(), u"Lot B"_qs);
             EXPECT_EQ(b.NumLot, lot + 1);
             EXPECT_EQ(Compteur::litOuZero(Lots::Fichier.compteur), lot + 1);
         }},
        {"animal créé : ses entrées de lot, la liste des animaux, le dernier créé",
         [] {
             auto portee = animal(u"BELLA"_qs, 4);
             EnregistrementAnimal::cree(portee);
         },
         [] {
             // The deletion's reading of the entries, the birth sheet's check of the litter number,
             // the pedigree window's reading of the animal created last.
             ResultatAjout r;
             if (const auto id = Animaux::vivant(2); !id || DossierAnimal::lit(2, *id).entrees.size() != 1) r.etat = ResultatAjout::Erreur;
             bool existe = false;
             AnimauxLus::parcourt(false, false, [&](int, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
                 if (id && id->Bande == 4 && id->NumIdentification.trimmed() == u"BELLA") existe = true;
             });
             const auto dernier = FicheCourAnimal::lit();
             if (!existe || !dernier || dernier->NumFiche != u"2") r.etat = ResultatAjout::Erreur;
             return r;
         },
         [] {},
         true},
        {"consultation d'un acte après une correction de sa ligne",
         [ligneStockee] { EnregistrementSanitaire::corrigeLigne(ligneStockee, ligneOrdo(u"Oxytétracycline"_qs, u"35"_qs)); },
         [acte, ligneStockee] {
             FicheOrdonnance l{};
             Enregistrements::lit(Ordonnances::Stockees.fichier, ligneStockee, l);
             return EnregistrementSanitaire::corrige(acte, ::acte(), soignee(), {l});
         },
         [acte] {
             FicheMedic m{};
             ASSERT_TRUE(Enregistrements::lit(Medic::Actes.fichier, acte, m));
             EXPECT_EQ(m.RemanenceViande.trimmed(), u"35"_qs);
         }},
        {"intervention après une ligne provisoire",
         [] {
             Ecritures e;
             FicheOrdonnance l = ligneOrdo(u"Amoxicilline"_qs, u"5"_qs);
             e.ajoute(Ordonnances::Provisoires, l);
             e.execute();
         },
         [] {
             const auto lignes = EnregistrementSanitaire::lignesProvisoires({1});
             return EnregistrementSanitaire::enregistre(::acte(), {soignee()}, lignes).ajout;
         },
         [] {
             FicheOrdonnance l{};
             ASSERT_TRUE(Enregistrements::lit(Ordonnances::Stockees.fichier, 2, l));
             EXPECT_EQ(l.NomProduit.trimmed(), u"Amoxicilline"_qs);
         }},
    };
}
}  // namespace

// The read completes the waiting save: the save made from it follows it.
TEST_F(LecturesEnAttente, LaLectureTermineLaSaveEnAttente) {
    ASSERT_EQ(acte_, 1);
    ASSERT_EQ(ligne_, 1);
    const auto avant = Coupures::etat();
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        laisseEnAttente(c.attente);
        const ResultatAjout r = c.lisEtEnregistre();
        EXPECT_TRUE(r.ok()) << r.fichier.toStdString();
        EXPECT_FALSE(existe(Journal::Fichier));
        c.verifie();
        Coupures::remet(avant);
        Journal::revoit();
    }
}

// The read's completion fails once (a full disk for one write), the save's own would succeed: the
// save is refused, names the file that blocked and writes nothing; the farmer's next attempt reads
// afresh and is made after the waiting save.
TEST_F(LecturesEnAttente, UneCompletionQuiEchoueRefuseLaSave) {
    const auto initial = Coupures::etat();
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        laisseEnAttente(c.attente);
        const auto avant = Coupures::etat();
        Journal::essai.echec = Journal::essai.faites;
        const ResultatAjout refus = c.lisEtEnregistre();
        Journal::essai = {};
        if (c.affichage) {
            // Reads for display only: they show what they can; the next write is refused.
            EXPECT_FALSE(Fichiers::remplace(u"\\Propos\\Essai.fic"_qs, "x\r\n"));
            EXPECT_FALSE(Journal::bloquant().isEmpty());
        } else {
            EXPECT_EQ(refus.etat, ResultatAjout::Erreur);
            EXPECT_FALSE(refus.fichier.isEmpty());
            EXPECT_EQ(Journal::bloquant(), refus.fichier);
        }
        // Nothing of the refused save: the files as they were, or with the waiting save alone, which a
        // later read of the same attempt may have completed.
        const auto apres = Coupures::etat();
        Coupures::remet(avant);
        EXPECT_TRUE(Journal::reprend().isEmpty());
        const auto seule = Coupures::etat();
        Coupures::remet(apres);
        Journal::revoit();
        EXPECT_TRUE(apres == avant || apres == seule);

        const ResultatAjout r = c.lisEtEnregistre();
        EXPECT_TRUE(r.ok()) << r.fichier.toStdString();
        EXPECT_TRUE(Journal::bloquant().isEmpty());
        EXPECT_FALSE(existe(Journal::Fichier));
        c.verifie();
        Coupures::remet(initial);
        Journal::revoit();
    }
}
