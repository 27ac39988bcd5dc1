#pragma once
// A small herd with an event of every type, for the reproduction register's tests, written through
// the store as the cards would write it, and what a farmer does with the register.
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "reproduction/Repro.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheRepro.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"

// Working date 14/03/2026 (a Saturday): the period at opening is 15/03/2025 to 14/03/2026.
// Animals: 1 sow Bella FR12345_2009_00012 (born 01/06/2024, 21 mois, lot "0001 Maternité"),
// 2 boar FR12345_2010_00034, 3 sow Rosa FR12345_2011_00007 (born 01/10/2025, 164 jours, lot
// "0002 Gestantes"), 4 sow Nina FR12345_2008_00005 that has left, 5 sow Zoe FR12345_2012_00001
// without birth date nor event.
// Events, by record number:
//  1 Bella heat 01/02/2026, check 22/02/2026        8 Bella weaning 20/12/2025
//  2 Bella insemination 22/02/2026, check 15/03/2026, 9 Bella farrowing 15/11/2025, parity 3, "12 nés"
//    term 16/06/2026                                10 Rosa other 01/03/2026 "Boiterie", prescription
//  3 Rosa service 10/01/2026, term 04/05/2026, act  11 Rosa insemination 10/01/2025 (before the period)
//  4 Rosa transfer 12/01/2026, check 02/02/2026     12 Nina heat 01/03/2026 (she has left)
//  5 Rosa return 31/01/2026, check 21/02/2026       13 the boar, other 01/03/2026
//  6 Bella pregnancy check 10/03/2026, no term      14 Rosa, deleted
//  7 Rosa abortion 05/02/2026
class RegistreReproduction : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
        Module1.OptionSortis = 0;
        Module1.OptionTroupeau = 0;
        creeTroupeau();
        creeEvenements();
    }

    static int animal(const QString& ident, const QString& nom, const QString& sexe, const QString& naissance,
                      const QString& lot, const QString& categorie, bool sorti = false) {
        FicheIdentite i{};
        FicheGenea g{};
        FicheSortie s{};
        FicheEtat etat{};
        i.CodePays = QStringLiteral("FR");
        i.NumIdentification = ident;
        i.Nom = nom;
        i.Sexe = sexe;
        i.Race = QStringLiteral("11 Large White");
        i.CodeSortie = sorti ? QStringLiteral("V") : QStringLiteral(" ");
        i.NbAnimaux = sorti ? QStringLiteral("00") : QStringLiteral("01");
        i.DateEntree = QStringLiteral("__/__/____");
        i.DateNaissance = naissance;
        i.Lot = lot;
        i.Categorie = categorie;
        g.NumIdentification = ident;
        s.NumIdentification = ident;
        etat.NumIdentification = ident;
        const ResultatAjout r = Animaux::cree(i, etat, g, s);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }

    void creeTroupeau() {
        animal(QStringLiteral("FR12345_2009_00012"), QStringLiteral("Bella"), QStringLiteral("F"), QStringLiteral("01/06/2024"),
               QStringLiteral("0001 Maternité"), QStringLiteral("Truies"));
        animal(QStringLiteral("FR12345_2010_00034"), QStringLiteral("Hercule"), QStringLiteral("M"), QStringLiteral("15/02/2023"),
               QString(), QStringLiteral("Verrats"));
        animal(QStringLiteral("FR12345_2011_00007"), QStringLiteral("Rosa"), QStringLiteral("F"), QStringLiteral("01/10/2025"),
               QStringLiteral("0002 Gestantes"), QStringLiteral("Truies + Portée"));
        animal(QStringLiteral("FR12345_2008_00005"), QStringLiteral("Nina"), QStringLiteral("F"), QStringLiteral("10/10/2020"),
               QString(), QStringLiteral("Truies"), true);
        animal(QStringLiteral("FR12345_2012_00001"), QStringLiteral("Zoe"), QStringLiteral("F"), QStringLiteral("__/__/____"),
               QString(), QStringLiteral("Truies"));
    }

    static void evenement(int animal, int type, const QString& date, const QString& voir = QStringLiteral("__/__/____"),
                          const QString& terme = QStringLiteral("__/__/____"), int rang = 0, const QString& observation = {},
                          int medic = 0, int ordo = 0) {
        static const char* const idents[] = {"", "FR12345_2009_00012", "FR12345_2010_00034", "FR12345_2011_00007",
                                             "FR12345_2008_00005", "FR12345_2012_00001"};
        static const char16_t* const lots[] = {u"", u"0001 Maternité", u"", u"0002 Gestantes", u"", u""};
        static const char16_t* const categories[] = {u"", u"Truies", u"Verrats", u"Truies + Portée", u"Truies", u"Truies"};
        FicheRepro e = Repros::vierge();
        e.NumFicheAnimal = int16_t(animal);
        e.NumIdentification = QString::fromLatin1(idents[animal]);
        e.Lot = QString::fromUtf16(lots[animal]);
        e.Categorie = QString::fromUtf16(categories[animal]);
        e.TypeEvenement = int16_t(type);
        e.LibelleEvenement = Repros::Libelle(type);
        e.RangPortee = int16_t(rang);
        e.DateEvenement = date;
        e.DateVoir = voir;
        e.DateTerme = terme;
        e.Observation = observation;
        e.NumFicheMedic = int16_t(medic);
        e.NumFicheOrdo = int16_t(ordo);
        EXPECT_TRUE(Repros::ajoute(e).ok());
    }

    void creeEvenements() {
        evenement(1, 1, QStringLiteral("01/02/2026"), QStringLiteral("22/02/2026"));
        evenement(1, 2, QStringLiteral("22/02/2026"), QStringLiteral("15/03/2026"), QStringLiteral("16/06/2026"), 2);
        evenement(3, 3, QStringLiteral("10/01/2026"), QStringLiteral("31/01/2026"), QStringLiteral("04/05/2026"), 1, {}, 3);
        evenement(3, 4, QStringLiteral("12/01/2026"), QStringLiteral("02/02/2026"), QStringLiteral("06/05/2026"), 1);
        evenement(3, 5, QStringLiteral("31/01/2026"), QStringLiteral("21/02/2026"));
        evenement(1, 6, QStringLiteral("10/03/2026"));
        evenement(3, 7, QStringLiteral("05/02/2026"));
        evenement(1, 8, QStringLiteral("20/12/2025"));
        evenement(1, 9, QStringLiteral("15/11/2025"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), 3,
                  QStringLiteral("12 nés"));
        evenement(3, 10, QStringLiteral("01/03/2026"), QStringLiteral("__/__/____"), QStringLiteral("__/__/____"), 1,
                  QStringLiteral("Boiterie"), 0, 2);
        evenement(3, 2, QStringLiteral("10/01/2025"), QStringLiteral("31/01/2025"), QStringLiteral("04/05/2025"), 1);
        evenement(4, 1, QStringLiteral("01/03/2026"), QStringLiteral("22/03/2026"));
        evenement(2, 10, QStringLiteral("01/03/2026"));
        evenement(3, 1, QStringLiteral("02/03/2026"), QStringLiteral("23/03/2026"));
        EXPECT_TRUE(Repros::supprime(14));
    }

    static QStringList nums(std::initializer_list<int> n) {
        QStringList r;
        for (int i : n) r << QString::number(i);
        return r;
    }
    // A double-click on a cell of grid i (0 Grid1, 1 Grid2), then an item of its pop-up menu.
    static void menu(Repro& f, int i, int ligne, int c, const QString& element) {
        Grille* g = f.grille(i);
        g->setRow(ligne);
        g->setCol(c);
        f.DblClick(i);
        QMenu* m = f.menuFlot(i);
        ASSERT_TRUE(m->isVisible());
        QAction* a = m->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    static QPushButton* bouton(Repro& f, const QString& nom) { return f.controle<QPushButton>(nom); }
};
