#pragma once
// The growth register over a small growth file written by hand: weighings of single animals and of
// a group, a creation record, a deleted record, a blank weight, dates on and beyond both ends of
// the default range (15/03/2025 to 14/03/2026).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "growth/BandePesee.h"
#include "growth/Viande.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"

// Weighings are written with the members they need; the others stay empty.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

struct Pesee {
    QString ident;
    int bande = 0;
    QString date;
    QString poids;
    QString pn;  // birth weight
    int age = 0;
    QString nom, categorie, lot;
    int nb = 1;
    QString gmq, ecartGmq, ecartPoids, aptitude;
    int niveau = 0;
    QString observation, dateEstimee, poidsObjectif;
};

// The 824 bytes of a growth record, member by member at the offsets of its table.
inline QByteArray fichePesee(int n, const Pesee& p) {
    return Octets(824)
        .entier(0, n)
        .texte(2, p.ident, 20)
        .entier(22, p.bande)
        .texte(24, p.nom, 20)
        .texte(44, p.categorie, 40)
        .texte(84, p.lot, 40)
        .texte(124, p.aptitude, 40)
        .entier(164, p.niveau)
        .texte(386, p.date, 10)
        .entier(396, p.age)
        .texte(398, p.pn, 10)
        .entier(418, p.nb)
        .texte(420, p.poids, 10)
        .texte(430, p.gmq, 10)
        .texte(440, p.ecartGmq, 10)
        .texte(460, p.ecartPoids, 10)
        .texte(470, p.observation, 200)
        .texte(700, p.poidsObjectif, 10)
        .texte(710, p.dateEstimee, 10)
        .entier(720, 0)
        .entier(722, 0);
}

// A deleted weighing: "@@@" in the identification, every other byte zero.
inline QByteArray ficheSupprimee() {
    return Octets(824, '\0').texte(2, QStringLiteral("@@@"), 20);
}

class BancViande : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
        Module1.SuffixeTitre = QStringLiteral(" - Ferme du Val");
        QByteArray f;
        f += fichePesee(1, {.ident = u"FR12345_2025_00001"_qs, .date = u"10/01/2026"_qs, .poids = u"1.5"_qs, .pn = u"1.5"_qs,
                            .nom = u"Rosette"_qs});
        f += fichePesee(2, {.ident = u"FR12345_2025_00001"_qs, .date = u"14/03/2026"_qs, .poids = u"95.2"_qs, .pn = u"1.5"_qs,
                            .age = 179, .nom = u"Rosette"_qs, .categorie = u"Porcs à l'engrais"_qs, .lot = u"0003 Engrais A"_qs,
                            .gmq = u"520"_qs, .ecartGmq = u"+12"_qs, .ecartPoids = u"-3.4"_qs, .aptitude = u"Bonne"_qs,
                            .niveau = 2, .observation = u"Boite un peu"_qs, .dateEstimee = u"20/05/2026"_qs,
                            .poidsObjectif = u"115"_qs});
        f += ficheSupprimee();
        f += fichePesee(4, {.ident = u"FR12345_2025_00002"_qs, .date = u"01/03/2026"_qs, .pn = u"1.4"_qs, .age = 150});
        f += fichePesee(5, {.ident = u"LOT2025001"_qs, .bande = 12, .date = u"15/03/2025"_qs, .poids = u"30"_qs, .pn = u"1.4"_qs,
                            .age = 180, .categorie = u"Porcelets <8 kg"_qs, .lot = u"0004 Post-sevrage"_qs, .nb = 25,
                            .gmq = u"410"_qs, .ecartGmq = u"-5"_qs, .ecartPoids = u"+2.5"_qs});
        f += fichePesee(6, {.ident = u"FR12345_2025_00003"_qs, .date = u"15/03/2026"_qs, .poids = u"40"_qs, .pn = u"1.2"_qs, .age = 90});
        f += fichePesee(7, {.ident = u"FR12345_2025_00003"_qs, .date = u"14/03/2025"_qs, .poids = u"20"_qs, .pn = u"1.2"_qs, .age = 60});
        f += fichePesee(8, {.ident = u"FR12345_2025_00004"_qs, .date = u"02/04/2025"_qs, .poids = u"110"_qs, .pn = u"1.3"_qs,
                            .age = 366, .nom = u"Bella"_qs, .categorie = u"Porcs à l'engrais"_qs, .lot = u"0003 Engrais A"_qs,
                            .gmq = u"600"_qs, .ecartGmq = u"+40"_qs, .ecartPoids = u"-10.5"_qs, .dateEstimee = u"01/01/2026"_qs,
                            .poidsObjectif = u"120"_qs});
        ecrit(u"\\Production\\Viande.fic"_qs, f);
        ecrit(u"\\Production\\CourViande.fic"_qs, "8\r\n");
    }

    // Appends a weighing at the next record number.
    void ajoute(const Pesee& p) {
        QByteArray f = lit(u"\\Production\\Viande.fic"_qs);
        const int n = int(f.size() / 824) + 1;
        f += fichePesee(n, p);
        ecrit(u"\\Production\\Viande.fic"_qs, f);
        ecrit(u"\\Production\\CourViande.fic"_qs, QByteArray::number(n) + "\r\n");
    }

    // Tab pressed from the sheet's date box, key after key, as the farmer walks the sheet: the focus
    // never stops in the chart, and comes back to the date box once round the sheet's fields, the
    // save button and the history among them.
    static void tourDeTabulation(Fenetre& f) {
        QWidget* depart = f.findChild<QWidget*>(u"MaskEdBoxDate(0)"_qs);
        QWidget* graphique = f.findChild<QWidget*>(u"Graph1"_qs);
        ASSERT_NE(depart, nullptr);
        ASSERT_NE(graphique, nullptr);
        f.activer();
        depart->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(attends([depart] { return depart->hasFocus(); }));
        QStringList vus;
        for (int i = 0; i < 40 && (i == 0 || QApplication::focusWidget() != depart); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            ASSERT_FALSE(w == graphique || graphique->isAncestorOf(w)) << "Tab " << i + 1 << " stops in the chart";
            vus << w->objectName();
        }
        EXPECT_EQ(QApplication::focusWidget(), depart) << vus.join(u' ').toStdString();
        EXPECT_TRUE(vus.contains(u"Command1(0)"_qs));
        EXPECT_TRUE(vus.contains(u"Grid1"_qs));
    }

    Viande& ouvreViande() {
        Fenetre* f = ouvre(u"Viande"_qs);
        return *static_cast<Viande*>(f);
    }

    static std::vector<int> largeurs(Grille* g) {
        std::vector<int> r;
        for (int c = 0; c < g->Cols(); ++c) r.push_back(g->ColWidth(c));
        return r;
    }

    // A double-click on a cell of the register; the pop-up menu must open.
    static void doubleClique(Viande& f, int l, int c) {
        Grille* g = f.Grid1();
        g->setRow(l);
        g->setCol(c);
        f.Grid1_DblClick();
    }
    // A double-click, then an item of the pop-up menu.
    static void menu(Viande& f, int l, int c, const QString& element) {
        doubleClique(f, l, c);
        QMenu* m = f.MenuFlot();
        ASSERT_TRUE(m->isVisible());
        QAction* a = m->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr) << element.toStdString();
        a->trigger();
    }
};
