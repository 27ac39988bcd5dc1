// The register's searches: each frame, its entry checks, searches that narrow one another, and a
// search that finds nothing.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "test_registre_troupeau.h"
#include "ui/CadreCalendrier.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"

namespace {
QStringList nums(std::initializer_list<int> l) {
    QStringList r;
    for (int n : l) r << QString::number(n);
    return r;
}

class Recherches : public Registre {
protected:
    // "Recherche" on the column of a cell of an animal's row.
    static void ouvreRecherche(Identification& f, int ligne, int colonne) { menu(f, ligne, colonne, u"MenuTitresRecherche"_qs); }
    static QGroupBox* cadre(Identification& f, int k) { return f.controle<QGroupBox>(u"FrameRecherche(%1)"_qs.arg(k)); }
    template <class T>
    static T* ctl(Identification& f, const QString& nom) {
        T* t = f.controle<T>(nom);
        EXPECT_NE(t, nullptr) << nom.toStdString();
        return t;
    }
    static void chercher(Identification& f, int k) { clique(ctl<QPushButton>(f, u"CommandChercher(%1)"_qs.arg(k))); }
    void rienEnFichier(const QString& valeur) {
        ASSERT_FALSE(repondeur.boites.isEmpty());
        const Messages::Boite& b = repondeur.boites.last();
        EXPECT_EQ(b.texte, valeur + u"\r Rien en fichier"_qs);
        EXPECT_EQ(b.style, Messages::IconeCritique);
        EXPECT_EQ(b.titre, QString());
    }
};
}  // namespace

TEST_F(Recherches, IdentificationPuisBandeSeCombinent) {
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 1);
    QGroupBox* c1 = cadre(f, 1);
    EXPECT_TRUE(c1->isVisible());
    EXPECT_EQ(c1->title(), u"N° Identification"_qs);
    EXPECT_EQ(ctl<QLineEdit>(f, u"Text(1)"_qs)->text(), u"FR"_qs);
    // The grid's current cell is the column's heading.
    EXPECT_EQ(f.Grid1()->Row(), 0);
    EXPECT_EQ(f.Grid1()->Col(), 1);

    // The sow and its litter share the identification.
    tape(ctl<QLineEdit>(f, u"TextNb(1)"_qs), u"12345_2009_00012"_qs);
    chercher(f, 1);
    // Rows in the order of the current list (ascending after a reload); search headings and rows.
    EXPECT_EQ(numeros(f), nums({1, 4}));
    Grille* g = f.Grid1();
    EXPECT_EQ(g->TextMatrix(0, 3), u"Ordre"_qs);
    EXPECT_EQ(g->TextMatrix(0, 20), u"Date"_qs);
    EXPECT_EQ(g->TextMatrix(0, 29), u"Date"_qs);
    EXPECT_EQ(g->TextMatrix(1, 2), u"000"_qs);
    EXPECT_EQ(g->TextMatrix(1, 3), u"Bella"_qs);
    EXPECT_EQ(g->TextMatrix(1, 14), u"Repro"_qs);
    EXPECT_EQ(teintees(f), QList<int>({1}));
    EXPECT_EQ(f.troupeau()->listeCourante(), std::vector<int>({4, 1}));
    EXPECT_TRUE(c1->isVisible());

    // A short number is padded with "_" to 16 characters and then matches nothing.
    QLineEdit* numero = ctl<QLineEdit>(f, u"TextNb(1)"_qs);
    numero->setText(u"12345"_qs);
    repondOK();
    chercher(f, 1);
    EXPECT_EQ(numero->text(), u"12345___________"_qs);
    rienEnFichier(u"FR12345___________"_qs);
    EXPECT_EQ(numeros(f), nums({1, 4}));  // the rows stay

    // The rank, among the two found only: its frame stays open beside the first one.
    ouvreRecherche(f, 1, 2);
    QGroupBox* c2 = cadre(f, 2);
    EXPECT_EQ(c2->title(), u"Bande"_qs);
    EXPECT_TRUE(c1->isVisible());
    tape(ctl<QLineEdit>(f, u"TextNb(2)"_qs), u"2"_qs);
    chercher(f, 2);
    EXPECT_EQ(numeros(f), nums({4}));
    // Frame 1 still searches its own column, whatever was double-clicked since.
    numero->setText(u"12345_2009_00012"_qs);
    chercher(f, 1);
    EXPECT_EQ(numeros(f), nums({4}));

    // Any "X" closes every frame.
    clique(ctl<QPushButton>(f, u"CommandFermer(2)"_qs));
    EXPECT_FALSE(c1->isVisible());
    EXPECT_FALSE(c2->isVisible());

    // After a reload the next search examines the whole filtered herd again.
    f.Recharge();
    ouvreRecherche(f, 1, 2);
    QLineEdit* rang = ctl<QLineEdit>(f, u"TextNb(2)"_qs);
    rang->setText(u"0001"_qs);
    chercher(f, 2);
    EXPECT_EQ(numeros(f), nums({3}));
    // An entry that is not 1 to 4 digits is refused.
    rang->setText(u"1.5"_qs);
    repondOK();
    chercher(f, 2);
    EXPECT_EQ(repondeur.boites.last().texte, u"ANNEE - Nombre incorrect"_qs);
    EXPECT_TRUE(rang->text().isEmpty());
    EXPECT_EQ(numeros(f), nums({3}));
}

TEST_F(Recherches, TexteSexeDestinationEtListe) {
    Identification& f = ouvre();
    // Mother's name: the sow and the boar.
    ouvreRecherche(f, 1, 8);
    EXPECT_EQ(cadre(f, 3)->title(), u"Nom Mère"_qs);
    tape(ctl<QLineEdit>(f, u"Text(3)"_qs), u" Mama "_qs);
    chercher(f, 3);
    EXPECT_EQ(numeros(f), nums({1, 2}));
    // Sex "M" among them: the boar.
    ouvreRecherche(f, 1, 4);
    EXPECT_EQ(cadre(f, 4)->title(), u"Sexe"_qs);
    chercher(f, 4);
    EXPECT_EQ(numeros(f), nums({2}));

    // Destination "Engraissement" over the reloaded herd: the two groups.
    f.Recharge();
    ouvreRecherche(f, 1, 13);
    clique(ctl<QRadioButton>(f, u"Option6(1)"_qs));
    chercher(f, 6);
    EXPECT_EQ(numeros(f), nums({3, 7}));

    // Breeds from the reference list, with the items as stored; two chosen.
    f.Recharge();
    ouvreRecherche(f, 1, 5);
    EXPECT_EQ(cadre(f, 5)->title(), u"Race"_qs);
    QListWidget* liste = ctl<QListWidget>(f, u"ListeRecherches"_qs);
    EXPECT_EQ(liste->item(0)->text(), u"99 Inconnu"_qs.leftJustified(40));
    const auto choisis = [&](const QString& texte) {
        const auto items = liste->findItems(texte, Qt::MatchStartsWith);
        ASSERT_EQ(items.size(), 1) << texte.toStdString();
        items.first()->setSelected(true);
    };
    choisis(u"11 Large White"_qs);
    choisis(u"44 Piétrain"_qs);
    chercher(f, 5);
    EXPECT_EQ(numeros(f), nums({1, 2, 3}));

    // Origin: the animal suppliers of the address book; a deleted address is not listed. The
    // search takes either origin member.
    ecrit(u"\\Propos\\Admin\\PropTiersFournAnim.fic"_qs, "2\r\n");
    QByteArray tiers(2 * 568, '\0');
    tiers[0] = 1;
    tiers.replace(2, 40, QByteArray("@@@").leftJustified(40, ' '));
    tiers[568] = 2;
    tiers.replace(570, 40, QByteArray("Naisseur du Val").leftJustified(40, ' '));
    ecrit(u"\\Propos\\Admin\\PropFournAnim.fic"_qs, tiers);
    f.Recharge();
    ouvreRecherche(f, 1, 21);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->item(0)->text(), u"Naisseur du Val"_qs);
    EXPECT_EQ(liste->item(0)->data(Qt::UserRole).toInt(), 2);
    liste->item(0)->setSelected(true);
    chercher(f, 5);
    EXPECT_EQ(numeros(f), nums({1, 3}));

    // A choice that finds nothing: the item in the message.
    ouvreRecherche(f, 1, 6);
    liste->findItems(u"Verrats"_qs, Qt::MatchStartsWith).first()->setSelected(true);
    repondOK();
    chercher(f, 5);
    rienEnFichier(u"Verrats"_qs);
    EXPECT_EQ(numeros(f), nums({1, 3}));
}

TEST_F(Recherches, LotsDAnimaux) {
    creeLots();
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 18);
    EXPECT_EQ(cadre(f, 10)->title(), u"Lots d'animaux et Situations"_qs);
    Grille* lots = ctl<Grille>(f, u"Grid10"_qs);
    ASSERT_EQ(lots->Rows(), 3);
    EXPECT_EQ(lots->TextMatrix(0, 1), u"N°Lot"_qs);
    EXPECT_EQ(lots->TextMatrix(1, 1), u"0001"_qs);
    EXPECT_EQ(lots->TextMatrix(1, 2), u"Maternité"_qs);
    EXPECT_EQ(lots->TextMatrix(1, 6), u"__/__/____"_qs);
    EXPECT_EQ(lots->TextMatrix(2, 1), u"0002"_qs);
    EXPECT_EQ(lots->ColWidth(0), 0);
    EXPECT_EQ(lots->ColWidth(4), 2600);
    EXPECT_EQ(lots->CellBackColor(1, 3), QColor(255, 255, 225));
    EXPECT_EQ(lots->CellBackColor(2, 3), QColor(255, 255, 255));
    EXPECT_EQ(lots->Row(), 1);
    // The first lot is the one chosen until another row is.
    chercher(f, 10);
    EXPECT_EQ(numeros(f), nums({1, 2}));
    f.Recharge();
    lots->setRow(2);
    chercher(f, 10);
    EXPECT_EQ(numeros(f), nums({3, 7}));
}

TEST_F(Recherches, PlageDeDatesEtCalendrier) {
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 23);
    EXPECT_EQ(cadre(f, 8)->title(), u"Naissance"_qs);
    auto* du = ctl<ChampDateMasque>(f, u"MaskEdBoxDate(0)"_qs);
    auto* au = ctl<ChampDateMasque>(f, u"MaskEdBoxDate(1)"_qs);
    EXPECT_EQ(du->text(), u"__/__/____"_qs);
    EXPECT_EQ(au->text(), u"14/03/2026"_qs);
    EXPECT_EQ(QApplication::focusWidget(), du);

    // Both bounds included; an animal without the date never matches.
    du->setText(u"01/06/2024"_qs);
    au->setText(u"01/03/2026"_qs);
    chercher(f, 8);
    EXPECT_EQ(numeros(f), nums({1, 4, 7}));

    // The calendar: button 1 fills the end box.
    f.Recharge();
    clique(ctl<QPushButton>(f, u"CommandDate8(1)"_qs));
    CadreCalendrier* calendrier = f.cadres()->calendrier();
    EXPECT_TRUE(calendrier->isVisible());
    calendrier->ChoisitDateCalendrier(QDate(2025, 12, 31));
    EXPECT_EQ(au->text(), u"31/12/2025"_qs);
    EXPECT_FALSE(calendrier->isVisible());
    chercher(f, 8);
    EXPECT_EQ(numeros(f), nums({1, 7}));

    // An empty end box leaves the range open; a start after the end is refused.
    f.Recharge();
    au->vide();
    du->setText(u"01/01/2025"_qs);
    chercher(f, 8);
    EXPECT_EQ(numeros(f), nums({4, 7}));
    au->setText(u"01/01/2024"_qs);
    repondOK();
    chercher(f, 8);
    const Messages::Boite& b = repondeur.boites.last();
    EXPECT_EQ(b.texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(b.titre, u"Consultations - Dates Début et Fin"_qs);
    EXPECT_EQ(b.style, Messages::IconeCritique);
    EXPECT_EQ(du->text(), u"__/__/____"_qs);
    EXPECT_EQ(au->text(), u"14/03/2026"_qs);
    EXPECT_EQ(numeros(f), nums({4, 7}));

    // The exit date of the sow that left, listed with "Sortis".
    Module1.OptionSortis = 1;
    f.Recharge();
    ouvreRecherche(f, 1, 29);
    EXPECT_EQ(cadre(f, 8)->title(), u"Date Sortie"_qs);
    du->setText(u"01/02/2026"_qs);
    chercher(f, 8);
    EXPECT_EQ(numeros(f), nums({5}));
}

TEST_F(Recherches, PlageDAges) {
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 27);
    EXPECT_EQ(cadre(f, 9)->title(), u"Age"_qs);
    auto* de = ctl<QLineEdit>(f, u"TextNb(9)"_qs);
    auto* a = ctl<QLineEdit>(f, u"TextNb(10)"_qs);
    struct Cas {
        int unite;
        QString de, a;
        QStringList trouves;
    };
    // Ages: 1 651 days (21 months, 1 year), 2 1123 days (36 months, 3 years), 4 13 days,
    // 7 194 days (6 months); the group 3 has no birth date.
    const Cas cas[] = {
        {2, u"0"_qs, QString(), nums({1, 2, 4, 7})},   // no upper bound
        {2, u"10"_qs, u"13"_qs, nums({4})},
        {1, u"6"_qs, u"6"_qs, nums({7})},             // the whole sixth month
        {1, u"21"_qs, u"21"_qs, nums({1})},
        {0, u"1"_qs, u"1"_qs, nums({1})},             // years of 365 days
        {0, u"3"_qs, QString(), nums({2})},
    };
    for (const Cas& c : cas) {
        f.Recharge();
        clique(ctl<QRadioButton>(f, u"Option9(%1)"_qs.arg(c.unite)));
        de->setText(c.de);
        a->setText(c.a);
        chercher(f, 9);
        EXPECT_EQ(numeros(f), c.trouves) << c.unite << " " << c.de.toStdString() << " " << c.a.toStdString();
    }
    // Nothing found: no search value in the message.
    f.Recharge();
    de->setText(u"4"_qs);
    a->setText(u"5"_qs);
    repondOK();
    chercher(f, 9);
    rienEnFichier(QString());
}

TEST_F(Recherches, ToucheDesCadres) {
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 1);
    QLineEdit* numero = ctl<QLineEdit>(f, u"TextNb(1)"_qs);
    // Small letters become capitals, the underscore passes; a capital typed as such empties it.
    tape(numero, u"ab_1"_qs);
    EXPECT_EQ(numero->text(), u"AB_1"_qs);
    tape(numero, u"C"_qs);
    EXPECT_TRUE(numero->text().isEmpty());
    // The comma becomes a point in the age boxes; the underscore empties them.
    ouvreRecherche(f, 1, 27);
    QLineEdit* de = ctl<QLineEdit>(f, u"TextNb(9)"_qs);
    tape(de, u"1,5"_qs);
    EXPECT_EQ(de->text(), u"1.5"_qs);
    tape(de, u"_"_qs);
    EXPECT_TRUE(de->text().isEmpty());
    // A country code of one letter warns when it is left.
    ouvreRecherche(f, 1, 1);
    QLineEdit* pays = ctl<QLineEdit>(f, u"Text(1)"_qs);
    pays->setText(u"F"_qs);
    repondOK();
    quitteChamp(pays);
    EXPECT_EQ(repondeur.boites.last().texte, u"NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect"_qs);
    // A column without a search shows no frame and empties the list.
    ouvreRecherche(f, 1, 15);
    EXPECT_EQ(f.Grid1()->Row(), 0);
    EXPECT_EQ(f.Grid1()->Col(), 15);
    EXPECT_EQ(ctl<QListWidget>(f, u"ListeRecherches"_qs)->count(), 0);
}

TEST_F(Recherches, CouleursLisibles) {
    Identification& f = ouvre();
    ouvreRecherche(f, 1, 4);
    // Option buttons: white text on orange, their whole face painted so.
    for (const QString& nom : {u"Option4(0)"_qs, u"Option4(1)"_qs}) {
        auto* o = ctl<QRadioButton>(f, nom);
        const QImage image = o->grab().toImage();
        EXPECT_EQ(QColor(image.pixel(image.width() - 2, image.height() / 2)), QColor(255, 192, 128)) << nom.toStdString();
        EXPECT_EQ(o->palette().color(o->foregroundRole()), QColor(Qt::white)) << nom.toStdString();
    }
    // "Chercher" and "X": dark text on a light face.
    for (const QString& nom : {u"CommandChercher(4)"_qs, u"CommandFermer(4)"_qs}) {
        auto* b = ctl<QPushButton>(f, nom);
        const QPalette p = b->palette();
        EXPECT_GT(p.color(QPalette::Button).lightness() - p.color(QPalette::ButtonText).lightness(), 128) << nom.toStdString();
    }
    // The frame's caption stays white on its own colour.
    QGroupBox* c = cadre(f, 4);
    EXPECT_EQ(c->palette().color(QPalette::Window), QColor(213, 180, 159));
    EXPECT_EQ(c->palette().color(QPalette::WindowText), QColor(Qt::white));
}
