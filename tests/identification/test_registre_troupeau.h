#pragma once
// A small herd for the identification register's tests, written through the store as the cards
// would write it, and what a farmer does with the register.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "identification/Identification.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

// Working date 14/03/2026 (a Saturday). The herd, by animal number:
//  1 sow FR12345_2009_00012 "Bella", born 01/06/2024 (21 months), lot 0001, photo, notified
//  2 boar FR12345_2010_00034, born 15/02/2023 (36 months), notification flag off
//  3 fattening group LOT2026 rank 1, 12 animals, birth date left empty
//  4 litter FR12345_2009_00012 rank 2 of the sow, born 01/03/2026 (13 days)
//  5 sow FR12345_2008_00005 that has left (sold), born 10/10/2020
//  6 deleted
//  7 fattening group LOT2025 rank 3 with an exit code and 5 animals left, born 01/09/2025 (6 months)
class Registre : public Banc {
protected:
    static constexpr const char* Jour = "14/03/2026";

    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QString::fromLatin1(Jour);
        creeTroupeau();
    }

    struct Animal {
        FicheIdentite i{};
        FicheGenea g{};
        FicheSortie s{};
    };

    static Animal animal(const QString& ident, int bande, const QString& nom, int destination) {
        Animal a;
        a.i.CodePays = bande ? QString() : QStringLiteral("FR");
        a.i.NumIdentification = ident;
        a.i.Bande = int16_t(bande);
        a.i.Nom = nom;
        a.i.Destination = int16_t(destination);
        a.i.CodeSortie = QStringLiteral(" ");
        a.i.NbAnimaux = QStringLiteral("01");
        a.i.DateEntree = QStringLiteral("__/__/____");
        a.i.DateNaissance = QStringLiteral("__/__/____");
        a.i.DateFinLot = QString();
        a.i.Photo = QString();
        a.g.NumIdentification = ident;
        a.g.Bande = int16_t(bande);
        a.g.Nom = nom;
        a.s.NumIdentification = ident;
        a.s.Bande = int16_t(bande);
        a.s.Nom = nom;
        return a;
    }

    static int cree(Animal a) {
        FicheEtat etat{};
        const ResultatAjout r = Animaux::cree(a.i, etat, a.g, a.s);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }

    // 5001 animals, written whole (read in parts side by side): animal n is ident(n) of the tests,
    // with its own lot and mother; the deleted ones and one that left on either side of the middle.
    void grandTroupeau();

    void creeTroupeau() {
        Animal bella = animal(QStringLiteral("FR12345_2009_00012"), 0, QStringLiteral("Bella"), 0);
        bella.i.Sexe = QStringLiteral("F");
        bella.i.Race = QStringLiteral("11 Large White");
        bella.i.Categorie = QStringLiteral("Truies");
        bella.i.TypeEntree = QStringLiteral("A  Entrée Achat");
        bella.i.DateEntree = QStringLiteral("10/01/2025");
        bella.i.DateNaissance = QStringLiteral("01/06/2024");
        bella.i.Origine = QStringLiteral("Naisseur du Val");
        bella.i.Notification = 1;
        bella.i.DateNotification = QStringLiteral("12/01/2025");
        bella.i.Lot = QStringLiteral("0001 Maternité");
        bella.i.Localisation = QStringLiteral("Ferme");
        bella.i.SiteBatiment = QStringLiteral("Site A - Bât 1");
        bella.i.ObservationEntree = QStringLiteral("Cochette achetée");
        bella.i.Photo = QStringLiteral("bella.jpg");
        bella.g.Mere.NumIdentification = QStringLiteral("FR11111_2005_00001");
        bella.g.Mere.Nom = QStringLiteral("Mama");
        bella.g.Mere.Race = QStringLiteral("33 Landrace Français");
        bella.g.Pere.NumIdentification = QStringLiteral("FR22222_2006_00002");
        bella.g.Pere.Nom = QStringLiteral("Papa");
        bella.g.Pere.Race = QStringLiteral("44 Piétrain");
        cree(bella);

        Animal verrat = animal(QStringLiteral("FR12345_2010_00034"), 0, QStringLiteral("Hercule"), 0);
        verrat.i.Sexe = QStringLiteral("M");
        verrat.i.Race = QStringLiteral("44 Piétrain");
        verrat.i.Categorie = QStringLiteral("Verrats");
        verrat.i.DateEntree = QStringLiteral("01/03/2023");
        verrat.i.DateNaissance = QStringLiteral("15/02/2023");
        verrat.i.DateNotification = QStringLiteral("02/03/2023");  // the flag is off: not shown
        verrat.i.Lot = QStringLiteral("0001 Maternité");
        verrat.g.Mere.Nom = QStringLiteral("Mama");
        cree(verrat);

        Animal groupe = animal(QStringLiteral("LOT2026"), 1, QStringLiteral("012/006/006/000/000/000125.50"), 1);
        groupe.i.Race = QStringLiteral("11 Large White");
        groupe.i.Categorie = QStringLiteral("Porcs à l'engrais");
        groupe.i.NbAnimaux = QStringLiteral("12");
        groupe.i.DateEntree = QStringLiteral("05/02/2026");
        groupe.i.OrigineAchat = QStringLiteral("Naisseur du Val");
        groupe.i.Lot = QStringLiteral("0002 Engraissement");
        cree(groupe);

        Animal portee = animal(QStringLiteral("FR12345_2009_00012"), 2, QStringLiteral("010/005/005/001/000/000014.20"), 0);
        portee.i.Categorie = QStringLiteral("Porcelets <8 kg");
        portee.i.NbAnimaux = QStringLiteral("10");
        portee.i.DateEntree = QStringLiteral("01/03/2026");
        portee.i.DateNaissance = QStringLiteral("01/03/2026");
        cree(portee);

        Animal vendue = animal(QStringLiteral("FR12345_2008_00005"), 0, QStringLiteral("Rosie"), 0);
        vendue.i.Sexe = QStringLiteral("F");
        vendue.i.CodeSortie = QStringLiteral("B");
        vendue.i.Categorie = QStringLiteral("Truies");
        vendue.i.DateNaissance = QStringLiteral("10/10/2020");
        vendue.s.TypeSortie = QStringLiteral("B  Sortie Boucherie");
        vendue.s.DestinationSortie = QStringLiteral("Abattoir Martin");
        vendue.s.DateSortie = QStringLiteral("20/02/2026");
        vendue.s.DateNotification = QStringLiteral("__/__/____");
        vendue.s.Observation = QStringLiteral("Réforme");
        cree(vendue);

        const int supprime = cree(animal(QStringLiteral("FR99999_2020_00099"), 0, QStringLiteral("Partie"), 0));
        EXPECT_TRUE(Animaux::ecritSupprime(supprime));

        Animal ancien = animal(QStringLiteral("LOT2025"), 3, QStringLiteral("008/004/004/000/000/000400.00"), 1);
        ancien.i.CodeSortie = QStringLiteral("B");
        ancien.i.NbAnimaux = QStringLiteral("05");
        ancien.i.DateNaissance = QStringLiteral("01/09/2025");
        ancien.i.Lot = QStringLiteral("0002 Engraissement");
        cree(ancien);
    }

    // The lots 0001 "Maternité" and 0002 "Engraissement", and a deleted lot 3 between them in
    // the file's order.
    void creeLots() {
        auto lot = [](int n, const QString& nom, const QString& site) {
            FicheLot l{};
            l.NumFiche = l.NumLot = int16_t(n);
            l.NomLot = nom;
            l.Localisation = QStringLiteral("Ferme");
            l.SiteBatiment = site;
            l.DateDebut = QStringLiteral("01/01/2025");
            l.DateFin = QStringLiteral("__/__/____");
            l.Observation = QString();
            EXPECT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, n, l));
        };
        lot(1, QStringLiteral(" Maternité "), QStringLiteral("Site A - Bât 1"));
        lot(2, QStringLiteral("Engraissement"), QStringLiteral("Site B"));
        lot(3, QStringLiteral("@@@"), QString());
        EXPECT_TRUE(Compteur::ecrit(Lots::Fichier.compteur, 3));
    }

    Identification& ouvre() {
        Fenetre* f = OuvreFenetre(Identification::nom());
        EXPECT_NE(f, nullptr);
        return static_cast<Identification&>(*f);
    }

    // The user double-clicks a cell of the grid.
    static void doubleClic(Identification& f, int ligne, int colonne) {
        Grille* g = f.Grid1();
        g->setRow(ligne);
        g->setCol(colonne);
        f.Grid1_DblClick();
    }

    // The user picks an item of the grid's pop-up menu, open after a double-click.
    static void choisit(Identification& f, const QString& element) {
        QMenu* menu = f.MenuFlot();
        ASSERT_TRUE(menu->isVisible()) << "the pop-up menu is not open";
        QAction* a = menu->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr) << element.toStdString();
        a->trigger();
    }

    // Double-click on an animal's cell, then a pop-up item.
    static void menu(Identification& f, int ligne, int colonne, const QString& element) {
        doubleClic(f, ligne, colonne);
        choisit(f, element);
    }

    // The texts of a column, rows 1 to the last.
    static QStringList colonne(Identification& f, int c) {
        QStringList r;
        Grille* g = f.Grid1();
        for (int l = 1; l < g->Rows(); ++l) r << g->TextMatrix(l, c);
        return r;
    }
    static QStringList numeros(Identification& f) { return colonne(f, 0); }

    // The rows painted with the tint, by number.
    static QList<int> teintees(Identification& f) {
        QList<int> r;
        Grille* g = f.Grid1();
        for (int l = 0; l < g->Rows(); ++l) {
            bool toutes = true, aucune = true;
            for (int c = 0; c < g->Cols(); ++c) {
                const bool t = g->CellBackColor(l, c) == QColor(255, 255, 225);
                toutes = toutes && t;
                aucune = aucune && !t;
            }
            EXPECT_TRUE(toutes || aucune) << "row " << l << " partly tinted";
            if (toutes) r << l;
        }
        return r;
    }

    static QColor couleurIndicateur(Identification& f) { return f.Label0()->palette().color(QPalette::Window); }

    // The row of an animal in the grid; 0 when it is not listed.
    static int ligneDe(Identification& f, int n) {
        const int i = int(numeros(f).indexOf(QString::number(n)));
        return i < 0 ? 0 : i + 1;
    }
};
