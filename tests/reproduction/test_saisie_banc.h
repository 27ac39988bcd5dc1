#pragma once
// The reproduction register's herd with what the event entry needs: a boar card, a 16-week
// gestation plan, a health third party, and a few reminders of Bella; helpers that open the entry
// for a female as the register's right press does.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "reproduction/Repro_ListeTaureaux.h"
#include "reproduction/Repro_Saisie.h"
#include "store/FicheAgenda.h"
#include "store/FicheEtat.h"
#include "store/FicheLacta.h"
#include "store/FicheProposition.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "test_registre_banc.h"
#include "ui/ChampDateMasque.h"

class SaisieReproduction : public RegistreReproduction {
protected:
    void SetUp() override {
        RegistreReproduction::SetUp();
        ASSERT_TRUE(Listes::ecrit(FichiersListes::PlanGestation, {Listes::fiche(QStringLiteral("Echographie"), QStringLiteral("16"), 1)}));
        verrat(QStringLiteral("FR99999_2015_00001"), QStringLiteral("11 Large White"));
        ASSERT_TRUE(Tiers::ajoute(Tiers::Sanitaires, {QStringLiteral("Dr Martin")}).ok());
        agenda0 = Compteur::litOuZero(Agendas::Rappels.compteur);
        // Bella's reminders before the entry: a return of her insemination, a weaning, a plan item.
        rappel(QStringLiteral("15/03/2026"), QStringLiteral("Repro"), 2, QStringLiteral("Retour"));
        rappel(QStringLiteral("20/03/2026"), QStringLiteral("Repro"), 9, QStringLiteral("Sevrage"));
        rappel(QStringLiteral("10/05/2026"), QStringLiteral("PSG"), 2, QStringLiteral("Echographie"));
    }

    static void verrat(const QString& ident, const QString& race, const QString& origine = {}) {
        FicheReproducteur c{};
        c.NumIdentification = ident;
        c.Race = race;
        c.Origine = origine;
        c.Observation = QString();
        ASSERT_TRUE(FichierCompteOps::ajoute(Reproducteurs::Verrats, c).ok());
    }
    static void rappel(const QString& date, const QString& domaine, int source, const QString& objet,
                       const QString& animal = QStringLiteral("FR12345_2009_00012")) {
        FicheAgenda a{};
        a.DateAgenda = date;
        a.Domaine = domaine;
        a.NumFicheSource = int16_t(source);
        a.Objet = objet;
        a.Animal = animal;
        a.LotAgenda = QString();
        a.Note = QString();
        ASSERT_TRUE(FichierCompteOps::ajoute(Agendas::Rappels, a).ok());
    }

    // The register opened and the right press on the female of row `ligne`: the entry for her.
    Repro_Saisie& saisie(int ligne) {
        Repro& r = ouvre<Repro>();
        clique(r.controle<QPushButton>(QStringLiteral("Command0")));
        r.Grid2()->setRow(ligne);
        r.Grid2_MouseDown(Qt::RightButton);
        return Fenetres::get<Repro_Saisie>();
    }
    static FicheAgenda rappelLu(int k) {
        FicheAgenda a{};
        EXPECT_TRUE(Enregistrements::lit(Agendas::Rappels.fichier, k, a));
        return a;
    }
    static FicheEtat etat(int n) {
        FicheEtat e{};
        EXPECT_TRUE(Enregistrements::lit(Etats::Fichier, n, e));
        return e;
    }
    static FicheRepro evenementLu(int n) {
        FicheRepro e{};
        EXPECT_TRUE(Enregistrements::lit(Repros::Fichier.fichier, n, e));
        return e;
    }
    // The row of event n in the register's event grid, 0 when it is not listed.
    static int ligneEvenement(Repro& r, int n) {
        Grille* g = r.Grid1();
        for (int l = 1; l < g->Rows(); ++l)
            if (g->TextMatrix(l, 0) == QString::number(n)) return l;
        return 0;
    }
    static FicheLacta lactation(int n) {
        FicheLacta l{};
        EXPECT_TRUE(Enregistrements::lit(Lactations::Fichier.fichier, n, l));
        return l;
    }
    static int compteur(const FichierCompte& f) { return Compteur::litOuZero(f.compteur); }

    int agenda0 = 0;
};
