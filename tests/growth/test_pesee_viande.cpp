// The weighing sheet of the growth register's strip: its loading from the strip and the records,
// the growth figures and estimates, the save, the deletion from its history and the chart.
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QValueAxis>

#include "BancViande.h"
#include "growth/Viande_Pesee.h"
#include "support/LimiteTaille.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/GraphiqueCourbes.h"

namespace {
// A growth-type entry: age label, reference weight, reference daily gain.
struct Type {
    QString age, poids;
    int gmq;
};

QByteArray courbe(std::initializer_list<Type> types) {
    QByteArray f;
    int n = 0;
    for (const Type& t : types)
        f += Octets(88).texte(0, t.age, 40).texte(40, t.poids, 4).entier(44, ++n).entier(86, t.gmq);
    return f;
}

class PeseeViande : public BancViande {
protected:
    void SetUp() override {
        BancViande::SetUp();
        ecrit(u"\\Propos\\Animaux\\CroissViande.fic"_qs,
              courbe({{u"050"_qs, u"15.8"_qs, 360}, {u"100"_qs, u"60"_qs, 600}, {u"150"_qs, u"100"_qs, 540}, {u"200"_qs, u"124"_qs, 800}}));
        // A group of 4 weighed at 90 days on 13/01/2026: 150 days old at the working date.
        ajoute({.ident = u"LOT2026007"_qs, .bande = 7, .date = u"13/01/2026"_qs, .poids = u"30"_qs, .pn = u"1.5"_qs, .age = 90,
                .categorie = u"Porcs à l'engrais"_qs, .lot = u"0005 Engrais B"_qs, .nb = 4});
    }

    // "Voir la Fiche complète" on the register's row of that identification.
    Viande_Pesee& ouvreFeuille(Viande& v, const QString& ident) {
        const QStringList idents = colonne(v.Grid1(), 1);
        const int l = int(idents.indexOf(ident)) + 1;
        EXPECT_GT(l, 0) << ident.toStdString();
        menu(v, l, 1, u"MenuFlotFiche"_qs);
        auto& f = Fenetres::get<Viande_Pesee>();
        EXPECT_TRUE(f.isVisible());
        return f;
    }

    // A number box emptied, typed into and left (once: the focus leaves it).
    static void saisit(QLineEdit* t, const QString& texte) {
        t->clear();
        tape(t, texte);
        if (t->hasFocus()) t->clearFocus();
        else quitteChamp(t);
    }
    static QString texte(QLineEdit* t) { return t->text(); }

    // Animal 1 of the farm, a group or a sow (rank 0) in lot "0005 Engrais B", with its exit code,
    // birth date, number of animals and twelve head counts.
    void animal(const QString& ident, int bande, const QString& sortie, const QString& naissance, const QString& nombre,
                const QString& effectifs) {
        Octets o(1288);
        for (int position : {106, 108, 176, 188, 465, 510, 912, 1174, 1176}) o.entier(position, 0);
        ecrit(u"\\Identite\\Identites.fic"_qs, o.entier(0, 1)
                                                 .texte(4, ident, 20)
                                                 .entier(24, bande)
                                                 .texte(150, sortie, 1)
                                                 .texte(200, naissance, 10)
                                                 .texte(622, nombre, 10)
                                                 .texte(872, u"Porcs à l'engrais"_qs, 40)
                                                 .texte(914, u"0005 Engrais B"_qs, 40)
                                                 .texte(1198, effectifs, 40)
                                                 .b);
        ecrit(u"\\Identite\\CourIdentites.fic"_qs, "1\r\n");
    }
    // A group of 20 (10 males, 10 females) born on 24/01/2026, 49 days before the working date,
    // weighed once, 15 of them (8 males, 7 females) sold on 20/02/2026.
    void groupeVenduEnPartie() {
        animal(u"LOT20"_qs, 2, u"V"_qs, u"24/01/2026"_qs, u"20"_qs, u"020010010000000000000020000015003002"_qs);
        Octets e(529);
        for (int k = 0; k < 13; ++k) e.entier(24 + 2 * k, 0);
        e.entier(0, 1).texte(2, u"LOT20"_qs, 20).entier(22, 2).entier(42, 15).entier(44, 2).entier(46, 3);
        e.texte(50, u"Sortie"_qs, 20).texte(70, u"20/02/2026"_qs, 10).reel(80, 8).reel(84, 7);
        ecrit(u"\\Identite\\Portées.fic"_qs, e.b);
        ecrit(u"\\Identite\\CourPortees.fic"_qs, "1\r\n");
        ajoute({.ident = u"LOT20"_qs, .bande = 2, .date = u"10/02/2026"_qs, .poids = u"6"_qs, .pn = u"1.4"_qs, .age = 17,
                .categorie = u"Porcs à l'engrais"_qs, .lot = u"0005 Engrais B"_qs, .nb = 20});
    }
};

// The record the save of the group writes, member by member.
QByteArray peseeAttendue(int n) {
    return Octets(824)
        .entier(0, n)
        .texte(2, u"LOT2026007"_qs, 20)
        .entier(22, 7)
        .texte(24, QString(), 20)
        .texte(44, u"Porcs à l'engrais"_qs, 40)
        .texte(84, u"0005 Engrais B"_qs, 40)
        .texte(124, u"Muscle"_qs, 40)
        .entier(164, 3)
        .texte(386, u"14/03/2026"_qs, 10)
        .entier(396, 150)
        .texte(398, u"1.5"_qs, 10)
        .texte(408, u"340"_qs, 10)
        .entier(418, 4)
        .texte(420, u"85"_qs, 10)
        .texte(430, u"556"_qs, 10)
        .texte(440, u"+16"_qs, 10)
        .texte(450, u"83.5"_qs, 10)
        .texte(460, u"-15"_qs, 10)
        .texte(470, u"Bon état\r\nà revoir"_qs, 200)
        .texte(670, u"556"_qs, 10)
        .texte(680, u"13/04/2026"_qs, 10)
        .texte(690, u"102"_qs, 10)
        .texte(700, u"100"_qs, 10)
        .texte(710, u"09/04/2026"_qs, 10)
        .entier(720, 0)
        .entier(722, 0);
}
}  // namespace

TEST_F(PeseeViande, GroupeDuRegistrePeseEnregistrePuisSupprime) {
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT2026007"_qs);
    EXPECT_EQ(f.Caption(), u"Tramivo - KESTRANE- Croissance - Pesées - Aptitudes - Ferme du Val"_qs);
    // The age from the weighing of the row: 90 days on 13/01/2026, 60 days before the working date.
    EXPECT_EQ(texte(f.TextGris0(0)), u"150"_qs);
    EXPECT_EQ(f.AgeCourant(), 150);
    EXPECT_EQ(texte(f.TextGris0(1)), u"4"_qs);
    EXPECT_EQ(texte(f.TextGris0(7)), u"1.5"_qs);
    EXPECT_EQ(f.MaskEdBoxDate(0)->text(), u"14/03/2026"_qs);
    EXPECT_EQ(f.MaskEdBoxDate(1)->text(), u"__/__/____"_qs);
    EXPECT_EQ(f.LabelTitre(0)->text(), u"0005 Engrais B"_qs);
    EXPECT_EQ(f.LabelTitre(1)->text(), u"LOT2026007"_qs);
    EXPECT_EQ(f.LabelTitre(2)->text(), u"7"_qs);
    EXPECT_FALSE(f.LabelTitre(3)->isVisibleTo(&f));
    EXPECT_EQ(Module1.NumIdentCourant, u"LOT2026007"_qs);
    EXPECT_EQ(Module1.BandeAnimal, 7);
    // The nearest growth type, its reference weight and gain; the aptitudes sorted, none chosen.
    EXPECT_EQ(f.Combo1(0)->count(), 4);
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"150"_qs);
    EXPECT_EQ(texte(f.TextGris1(0)), u"100"_qs);
    EXPECT_EQ(texte(f.TextGris1(1)), u"540"_qs);
    EXPECT_EQ(f.Combo1(1)->count(), 6);
    EXPECT_EQ(f.Combo1(1)->itemText(0).trimmed(), u"Allaitement"_qs);
    EXPECT_EQ(f.Combo1(1)->currentIndex(), -1);
    // The history: the group's one weighing, its record number in the hidden column.
    Grille* h = f.Grid1();
    EXPECT_EQ(h->Rows(), 2);
    EXPECT_EQ(ligne(h, 1), QStringList({u"9"_qs, u"13/01/2026"_qs, u"4"_qs, u"0005 Engrais B"_qs, u"1.5"_qs, u"90 jours"_qs, u"30"_qs,
                                        u""_qs, u""_qs, u""_qs, u""_qs, u"0"_qs, u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(h->TextMatrix(0, 13), u"Date Prév"_qs);
    EXPECT_EQ(h->ColWidth(0), 0);
    EXPECT_EQ(h->ColWidth(12), 2000);
    for (int c = 0; c < h->Cols(); ++c) EXPECT_EQ(h->ColAlignment(c), int(Grille::CentreCentre)) << c;

    // A half kilogram goes to the even kilogram: 62.5 gives 62, 67.5 gives 68.
    saisit(f.TextNb(0), u"250"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"62"_qs);
    saisit(f.TextNb(0), u"270"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"68"_qs);
    // 85 kg at 150 days from 1.5 kg: 556.67 g a day gives 556; the weight 45 kg above the 40-kg line
    // against 60 for the reference carried to 150 days.
    saisit(f.TextNb(0), u"340"_qs);
    EXPECT_EQ(f.PoidsIndividuel(), 85);
    EXPECT_EQ(texte(f.TextGris0(2)), u"85"_qs);
    EXPECT_EQ(texte(f.TextGris0(5)), u"83.5"_qs);
    EXPECT_EQ(texte(f.TextGris0(3)), u"556"_qs);
    EXPECT_EQ(f.GmqPesee(), 556);
    EXPECT_EQ(texte(f.TextGris0(4)), u"+16"_qs);
    EXPECT_EQ(texte(f.TextGris0(6)), u"-15"_qs);
    EXPECT_EQ(texte(f.TextNb(1)), u"556"_qs);
    EXPECT_TRUE(f.TextGris2(0)->text().isEmpty());
    // Both estimates: 30 days at 556 g a day; 15 kg to gain, floor(26.98) = 26 days.
    tape(f.MaskEdBoxDate(1), u"13042026"_qs);
    EXPECT_EQ(texte(f.TextGris2(0)), u"102"_qs);
    saisit(f.TextNb(2), u"100"_qs);
    EXPECT_EQ(f.MaskEdBoxDate(2)->text(), u"09/04/2026"_qs);
    choisit(f.Combo1(1), u"Muscle"_qs);
    saisit(f.TextNb(3), u"3"_qs);
    tape(f.RichTextBox(0), u"Bon état"_qs);
    touche(f.RichTextBox(0), Qt::Key_Return);
    tape(f.RichTextBox(0), u"à revoir"_qs);

    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 10 * 824);
    EXPECT_EQ(fichier.mid(9 * 824), peseeAttendue(10));
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "10\r\n");
    // The sheet reloaded: nothing typed is left, the new weighing heads the history.
    EXPECT_TRUE(f.TextNb(0)->text().isEmpty());
    EXPECT_TRUE(f.TextGris0(2)->text().isEmpty());
    EXPECT_TRUE(f.RichTextBox(0)->toPlainText().isEmpty());
    EXPECT_EQ(f.MaskEdBoxDate(2)->text(), u"__/__/____"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"150"_qs);
    EXPECT_EQ(colonne(h, 0), QStringList({u"10"_qs, u"9"_qs}));
    EXPECT_EQ(h->TextMatrix(1, 9), u"+16"_qs);
    EXPECT_EQ(h->TextMatrix(1, 12), u"Bon état\r\nà revoir"_qs);
    // The register shows it once it is active again.
    v.activer();
    const int l = int(colonne(v.Grid1(), 0).indexOf(u"10"_qs)) + 1;
    ASSERT_GT(l, 0);
    EXPECT_EQ(v.Grid1()->TextMatrix(l, 1), u"LOT2026007"_qs);
    EXPECT_EQ(v.Grid1()->TextMatrix(l, 10), u"85"_qs);
    EXPECT_EQ(v.Grid1()->TextMatrix(l, 9), u"150 jours"_qs);

    // Deletion: an arrow moves without asking; Ctrl+Break, Delete and Backspace ask; No changes
    // nothing; Yes marks the record deleted.
    choisitLigne(h, 1);
    touche(h, Qt::Key_Down);
    EXPECT_EQ(h->Row(), 2);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    choisitLigne(h, 1);
    repondNon();
    toucheAnnulation(h);
    ASSERT_EQ(repondeur.boites.size(), 1);
    repondNon();
    touche(h, Qt::Key_Delete);
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[0].texte, u"CONFIRMATION DE LA SUPPRESSION ?"_qs);
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), fichier);
    EXPECT_EQ(h->Rows(), 3);
    repondOui();
    touche(h, Qt::Key_Backspace);
    EXPECT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(9 * 824), ficheSupprimee());
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).left(9 * 824), fichier.left(9 * 824));
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "10\r\n");
    EXPECT_EQ(colonne(h, 0), QStringList({u"9"_qs}));
}

TEST_F(PeseeViande, LaDateDePeseeDeplaceLAgeEtLaCroissanceType) {
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT2026007"_qs);
    ChampDateMasque* d = f.MaskEdBoxDate(0);
    // Five days later: 155 days, still nearest 150.
    d->setText(u"19/03/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"155"_qs);
    EXPECT_EQ(f.DateAgeCourant(), u"19/03/2026"_qs);
    // 175 days lie as far from 150 as from 200: the older entry.
    d->setText(u"08/04/2026"_qs);
    EXPECT_EQ(f.AgeCourant(), 175);
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"200"_qs);
    EXPECT_EQ(texte(f.TextGris1(0)), u"124"_qs);
    EXPECT_EQ(texte(f.TextGris1(1)), u"800"_qs);
    // Typed again digit by digit: the age moves once, when the date is complete.
    d->setFocus();
    touche(d, Qt::Key_Backspace);
    EXPECT_EQ(d->text(), u"__/__/____"_qs);
    tape(d, u"1403202"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"175"_qs);
    tape(d, u"6"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"150"_qs);
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"150"_qs);
    // The calendar's "Date du Jour" puts the working date back: nothing moves.
    clique(f.controle<QPushButton>(u"CommandDate(0)"_qs));
    clique(f.controle<QPushButton>(u"MonthViewCommand"_qs));
    EXPECT_EQ(d->text(), u"14/03/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"150"_qs);
    // Clicking the aptitude list shows the same reference again.
    f.TextGris1(0)->clear();
    choisit(f.Combo1(1), 0);
    EXPECT_EQ(texte(f.TextGris1(0)), u"100"_qs);

    // An objective date before the weighing date: the message, and no estimated weight.
    saisit(f.TextNb(0), u"340"_qs);
    repondOK();
    tape(f.MaskEdBoxDate(1), u"10032026"_qs);
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Dates non concordantes"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Estimations de croissance"_qs);
    EXPECT_EQ(repondeur.boites[0].style, Messages::IconeCritique);
    EXPECT_TRUE(f.TextGris2(0)->text().isEmpty());
    // An objective weight below the individual weight: a date before the weighing date.
    repondOK();
    saisit(f.TextNb(1), u"600"_qs);
    EXPECT_EQ(repondeur.boites.size(), 2);
    saisit(f.TextNb(2), u"80"_qs);
    EXPECT_EQ(f.MaskEdBoxDate(2)->text(), u"05/03/2026"_qs);
    // No gain, no estimated date.
    saisit(f.TextNb(1), u"0"_qs);
    saisit(f.TextNb(2), u"100"_qs);
    EXPECT_EQ(f.MaskEdBoxDate(2)->text(), u"__/__/____"_qs);
    // A letter empties the number box.
    tape(f.TextNb(2), u"x"_qs);
    EXPECT_TRUE(f.TextNb(2)->text().isEmpty());

    // A day picked in the calendar for the objective date: the estimate at once (no gain: the
    // individual weight).
    clique(f.controle<QPushButton>(u"CommandDate(1)"_qs));
    ASSERT_TRUE(f.FrameCalendrier()->isVisible());
    f.FrameCalendrier()->ChoisitDateCalendrier(QDate(2026, 4, 13));
    EXPECT_FALSE(f.FrameCalendrier()->isVisible());
    EXPECT_EQ(f.MaskEdBoxDate(1)->text(), u"13/04/2026"_qs);
    EXPECT_EQ(texte(f.TextGris2(0)), u"85"_qs);

    // Either "+" shows the growth lists, with no quick-add tag.
    clique(f.CommandPlus(1));
    Fenetre* listes = Fenetres::trouve(u"PropAnimViande"_qs);
    ASSERT_NE(listes, nullptr);
    EXPECT_TRUE(listes->isVisible());
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}

TEST_F(PeseeViande, EnregistrementRefuseSansAnimalDatePoidsOuValeurQuiTient) {
    // "Enregistrer" clicked: the one message it gives.
    auto refus = [this](Viande_Pesee& f, const QString& message) {
        repondOK();
        clique(f.Command1(0));
        ASSERT_EQ(repondeur.boites.size(), 1) << message.toStdString();
        EXPECT_EQ(repondeur.boites[0].texte, message);
        EXPECT_EQ(repondeur.boites[0].titre, u"Enregistrement"_qs);
        EXPECT_EQ(repondeur.boites[0].style, Messages::IconeCritique);
        repondeur.boites.clear();
    };
    const QByteArray avant = lit(u"\\Production\\Viande.fic"_qs);
    // Opened without the register: no animal, nothing to save.
    {
        auto& f = ouvre<Viande_Pesee>();
        EXPECT_TRUE(f.LabelTitre(1)->text().isEmpty());
        EXPECT_EQ(texte(f.TextGris0(1)), u"1"_qs);
        EXPECT_EQ(f.Grid1()->Rows(), 2);
        saisit(f.TextNb(0), u"100"_qs);
        refus(f, u"Veuillez choisir l'animal à peser"_qs);
        f.decharger();
    }
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT2026007"_qs);
    refus(f, u"Veuillez renseigner le poids total"_qs);
    saisit(f.TextNb(0), u"0"_qs);
    refus(f, u"Veuillez renseigner le poids total"_qs);
    saisit(f.TextNb(0), u"340"_qs);
    f.MaskEdBoxDate(0)->vide();
    refus(f, u"Veuillez renseigner la date"_qs);
    f.MaskEdBoxDate(0)->setText(u"14/03/2026"_qs);
    // A level that no 16-bit member holds.
    saisit(f.TextNb(3), u"40000"_qs);
    refus(f, u"Valeur incorrecte"_qs);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), avant);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "9\r\n");

    // A full disk (no file may grow past 64 bytes, the save's journal first): reported, nothing
    // counted, what was typed kept.
    saisit(f.TextNb(3), u"2"_qs);
    {
        LimiteTaille limite(64);
        repondOK();
        clique(f.Command1(0));
    }
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Erreur d'enregistrement : \\Tramivo.journal"_qs);
    EXPECT_EQ(repondeur.boites[0].titre, u"Enregistrement"_qs);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "9\r\n");
    EXPECT_EQ(texte(f.TextNb(0)), u"340"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"85"_qs);
}

// A group sold in part is weighed as the animals it had on the weighing date: 250 kg for the 5
// left is 50 kg each, (50 - 1.4) kg in 49 days 991 g a day; dated before the sale, the 20 then there.
TEST_F(PeseeViande, UnGroupeVenduEnPartiePeseSesAnimauxRestants) {
    groupeVenduEnPartie();
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT20"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"49"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"005"_qs);
    EXPECT_FALSE(f.TextGris0(1)->isEnabled());
    saisit(f.TextNb(0), u"250"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"50"_qs);
    EXPECT_EQ(texte(f.TextGris0(3)), u"991"_qs);
    // The day before the sale, 26 days old: 12.5 kg each goes to 12, 407 g a day.
    f.MaskEdBoxDate(0)->setText(u"19/02/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"26"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"020"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"12"_qs);
    EXPECT_EQ(texte(f.TextGris0(3)), u"407"_qs);
    // The day of the sale counts it made.
    f.MaskEdBoxDate(0)->setText(u"20/02/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"005"_qs);
    f.MaskEdBoxDate(0)->setText(u"14/03/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"005"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"50"_qs);

    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 11 * 824);
    EXPECT_EQ(fichier.mid(10 * 824), Octets(824)
                                         .entier(0, 11)
                                         .texte(2, u"LOT20"_qs, 20)
                                         .entier(22, 2)
                                         .texte(44, u"Porcs à l'engrais"_qs, 40)
                                         .texte(84, u"0005 Engrais B"_qs, 40)
                                         .entier(164, 0)
                                         .texte(386, u"14/03/2026"_qs, 10)
                                         .entier(396, 49)
                                         .texte(398, u"1.4"_qs, 10)
                                         .texte(408, u"250"_qs, 10)
                                         .entier(418, 5)
                                         .texte(420, u"50"_qs, 10)
                                         .texte(430, u"991"_qs, 10)
                                         .texte(440, u"+631"_qs, 10)
                                         .texte(450, u"48.6"_qs, 10)
                                         .texte(460, u"+34"_qs, 10)
                                         .texte(670, u"991"_qs, 10)
                                         .texte(680, u"__/__/____"_qs, 10)
                                         .texte(710, u"__/__/____"_qs, 10)
                                         .entier(720, 1)
                                         .entier(722, 0)
                                         .b);
}

// A weighing dated before the birth (a year typed wrong) shows no age and no daily gain, and is
// refused with nothing written; so is one of a group with no animal left that day.
TEST_F(PeseeViande, PeseeAvantLaNaissanceOuSansAnimalRefusee) {
    groupeVenduEnPartie();
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT20"_qs);
    saisit(f.TextNb(0), u"250"_qs);
    EXPECT_EQ(texte(f.TextNb(1)), u"991"_qs);
    // The date moved back a year: the 20 then counted, no age, no gain to estimate with.
    f.MaskEdBoxDate(0)->setText(u"24/01/2025"_qs);
    EXPECT_TRUE(texte(f.TextGris0(0)).isEmpty());
    EXPECT_EQ(texte(f.TextGris0(2)), u"12"_qs);
    EXPECT_TRUE(texte(f.TextGris0(3)).isEmpty());
    EXPECT_TRUE(texte(f.TextGris0(4)).isEmpty());
    EXPECT_TRUE(texte(f.TextNb(1)).isEmpty());
    const QByteArray avant = lit(u"\\Production\\Viande.fic"_qs);
    auto refus = [&](const QString& message) {
        repondOK();
        clique(f.Command1(0));
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte, message);
        EXPECT_EQ(repondeur.boites[0].titre, u"Enregistrement"_qs);
        EXPECT_EQ(repondeur.boites[0].style, Messages::IconeCritique);
        repondeur.boites.clear();
        EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), avant);
        EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "10\r\n");
    };
    refus(u"Date de pesée antérieure à la naissance"_qs);
    // The day of the birth is its age 0.
    f.MaskEdBoxDate(0)->setText(u"24/01/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"0"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"020"_qs);

    // The group sold whole: nothing to weigh any more.
    animal(u"LOT20"_qs, 2, u"V"_qs, u"24/01/2026"_qs, u"20"_qs, u"020010010000000000000020000020000000"_qs);
    f.MaskEdBoxDate(0)->setText(u"14/03/2026"_qs);
    EXPECT_EQ(texte(f.TextGris0(1)), u"000"_qs);
    EXPECT_TRUE(texte(f.TextGris0(2)).isEmpty());
    refus(u"Aucun animal restant à la date de pesée"_qs);
}

// A sow whose birth year was typed in the future: no age and no daily gain on the sheet.
TEST_F(PeseeViande, NaissanceApresLaDateDeTravailSansAgeNiGmq) {
    animal(u"FR12345_2031_00001"_qs, 0, u" "_qs, u"01/06/2031"_qs, u"01"_qs, QString());
    ajoute({.ident = u"FR12345_2031_00001"_qs, .date = u"01/03/2026"_qs, .poids = u"80"_qs, .pn = u"1.3"_qs, .age = 100});
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"FR12345_2031_00001"_qs);
    EXPECT_TRUE(texte(f.TextGris0(0)).isEmpty());
    EXPECT_EQ(texte(f.TextGris0(1)), u"1"_qs);
    saisit(f.TextNb(0), u"100"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"100"_qs);
    EXPECT_TRUE(texte(f.TextGris0(3)).isEmpty());
    EXPECT_TRUE(texte(f.TextGris0(6)).isEmpty());
}

TEST_F(PeseeViande, LeGraphiqueRemonteLaDernierePeseeAssezAgee) {
    // Weighed at 60 days, then at 90 days (the later record).
    ajoute({.ident = u"FR12345_2026_00009"_qs, .date = u"01/02/2026"_qs, .poids = u"20"_qs, .pn = u"1.2"_qs, .age = 60, .gmq = u"300"_qs});
    ajoute({.ident = u"FR12345_2026_00009"_qs, .date = u"03/03/2026"_qs, .poids = u"40"_qs, .pn = u"1.2"_qs, .age = 90, .gmq = u"500"_qs});
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"FR12345_2026_00009"_qs);
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"11"_qs, u"10"_qs}));
    GraphiqueCourbes* g = f.Graph1();
    EXPECT_EQ(g->etiquettes(), QStringList({u"50"_qs, u"100"_qs, u"150"_qs, u"200"_qs}));
    EXPECT_EQ(g->titreAbscisse(), u"Age (jours)"_qs);
    EXPECT_EQ(g->titreOrdonnee(), u"Poids (kg)"_qs);
    ASSERT_EQ(g->series().size(), 2u);
    const auto& type = g->series()[0];
    const auto& animal = g->series()[1];
    EXPECT_EQ(type.legende, u"Type"_qs);
    EXPECT_EQ(type.couleur, QColor(0, 255, 0));
    EXPECT_EQ(animal.legende, u"Animal"_qs);
    EXPECT_EQ(animal.couleur, QColor(255, 0, 0));
    const std::vector<std::optional<double>> types = {15.8, 60, 100, 124};
    EXPECT_EQ(type.valeurs, types);
    // At 50 days from the 90-day weighing: 40 - 500 x 40 / 1000; no weighing at 100 days or later.
    const std::vector<std::optional<double>> animaux = {20.0, std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(animal.valeurs, animaux);
}

// Tab goes round the sheet and back to its date box, passing over the chart.
TEST_F(PeseeViande, LaTabulationFaitLeTourSansResterDansLeGraphique) {
    Viande& v = ouvreViande();
    tourDeTabulation(ouvreFeuille(v, u"LOT2026007"_qs));
}

TEST_F(PeseeViande, SansCourbeNiAgeNiNombreRienNeDiviseParZero) {
    // An entry of age 0 only: no reference, no deviation.
    ecrit(u"\\Propos\\Animaux\\CroissViande.fic"_qs, courbe({{u"000"_qs, u"1.4"_qs, 0}}));
    // Weighed today at 0 days, no number given.
    ajoute({.ident = u"FR12345_2026_00010"_qs, .date = u"14/03/2026"_qs, .poids = u"1.6"_qs, .pn = u"1.2"_qs, .nb = 0});
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"FR12345_2026_00010"_qs);
    EXPECT_EQ(texte(f.TextGris0(0)), u"0"_qs);
    EXPECT_EQ(f.AgeCourant(), 1);
    EXPECT_EQ(texte(f.TextGris0(1)), u"1"_qs);
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"000"_qs);
    EXPECT_TRUE(f.TextGris1(0)->text().isEmpty());
    saisit(f.TextNb(0), u"3"_qs);
    EXPECT_EQ(texte(f.TextGris0(2)), u"3"_qs);
    EXPECT_EQ(texte(f.TextGris0(3)), u"1800"_qs);
    EXPECT_TRUE(f.TextGris0(4)->text().isEmpty());
    EXPECT_TRUE(f.TextGris0(6)->text().isEmpty());

    // More entries than the tables hold: the first 51, each a point of the chart.
    QByteArray c;
    for (int k = 1; k <= 52; ++k)
        c += Octets(88).texte(0, QStringLiteral("%1").arg(k * 5, 3, 10, QLatin1Char('0')), 40).texte(40, u"9"_qs, 4).entier(44, k).entier(86, 100);
    ecrit(u"\\Propos\\Animaux\\CroissViande.fic"_qs, c);
    f.ChargePesee();
    EXPECT_EQ(f.Combo1(0)->count(), 51);
    EXPECT_EQ(f.Graph1()->etiquettes().size(), 51);
    EXPECT_EQ(f.Graph1()->etiquettes().last(), u"255"_qs);
    // No curve at all.
    ecrit(u"\\Propos\\Animaux\\CroissViande.fic"_qs, QByteArray());
    f.ChargePesee();
    EXPECT_EQ(f.Combo1(0)->count(), 0);
    EXPECT_TRUE(f.Graph1()->etiquettes().isEmpty());
    saisit(f.TextNb(0), u"3"_qs);
    EXPECT_TRUE(f.TextGris0(4)->text().isEmpty());
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(PeseeViande, DeuxLignesDansLaBandeDeuxEnregistrements) {
    Viande& v = ouvreViande();
    ouvreFeuille(v, u"LOT2026007"_qs).decharger();
    // A second row in the strip: Rosette's weighing of the day, 179 days old.
    Grille* b = v.Grid2();
    const int l = int(colonne(v.Grid1(), 0).indexOf(u"2"_qs)) + 1;
    ASSERT_GT(l, 0);
    b->setRows(3);
    for (int c = 0; c < b->Cols(); ++c) b->setTextMatrix(2, c, v.Grid1()->TextMatrix(l, c));
    auto& f = ouvre<Viande_Pesee>();
    // (150 + 179) / 2 = 164.5: 164.
    EXPECT_EQ(f.TextGris0(0)->text(), u"164"_qs);
    EXPECT_EQ(f.TextGris0(1)->text(), u"4"_qs);
    saisit(f.TextNb(0), u"340"_qs);
    // Refused whole, nothing written: no room for the two records, a damaged counter.
    const QByteArray avant = lit(u"\\Production\\Viande.fic"_qs);
    for (const auto& [compteur, message] : {std::pair{"32766\r\n", u"Fichier complet : enregistrement impossible"_qs},
                                            std::pair{"x\r\n", u"Compteur illisible : \\Production\\CourViande.fic"_qs}}) {
        ecrit(u"\\Production\\CourViande.fic"_qs, compteur);
        repondOK();
        clique(f.Command1(0));
        derniereBoite(message, Messages::BoutonOK | Messages::IconeCritique, u"Enregistrement"_qs);
        EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), avant);
        EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), compteur);
    }
    repondeur.boites.clear();
    ecrit(u"\\Production\\CourViande.fic"_qs, "9\r\n");
    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 11 * 824);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "11\r\n");
    // Each row's identity, the same figures.
    const QByteArray groupe = fichier.mid(9 * 824, 824), rosette = fichier.mid(10 * 824, 824);
    EXPECT_EQ(groupe.mid(0, 2), entier16(10));
    EXPECT_EQ(groupe.mid(2, 20), membre("LOT2026007", 20));
    EXPECT_EQ(groupe.mid(22, 2), entier16(7));
    EXPECT_EQ(rosette.mid(0, 2), entier16(11));
    EXPECT_EQ(rosette.mid(2, 20), membre("FR12345_2025_00001", 20));
    EXPECT_EQ(rosette.mid(22, 2), entier16(0));
    EXPECT_EQ(rosette.mid(24, 20), membre("Rosette", 20));
    EXPECT_EQ(rosette.mid(44, 80), membre("Porcs \xE0 l'engrais", 40) + membre("0003 Engrais A", 40));
    EXPECT_EQ(groupe.mid(124), rosette.mid(124));
    EXPECT_EQ(groupe.mid(396, 2), entier16(164));
    EXPECT_EQ(groupe.mid(420, 10), membre("85", 10));
}

// The weight axis of the chart ticks at round steps: the reference curve rises to 124 kg, so the
// axis runs from 0 to 140 by 20, its labels without decimals.
TEST_F(PeseeViande, LesPoidsDuGraphiqueVontParPasRonds) {
    Viande& v = ouvreViande();
    Viande_Pesee& f = ouvreFeuille(v, u"LOT2026007"_qs);
    // The drawing library is found and loaded.
    ASSERT_NE(f.Graph1()->chart(), nullptr);
    const QList<QAbstractAxis*> axes = f.Graph1()->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* poids = qobject_cast<QValueAxis*>(axes.first());
    ASSERT_NE(poids, nullptr);
    EXPECT_EQ(poids->min(), 0);
    EXPECT_EQ(poids->max(), 140);
    EXPECT_EQ(poids->tickCount(), 8);
    EXPECT_EQ(poids->labelFormat(), u"%.0f"_qs);
}
