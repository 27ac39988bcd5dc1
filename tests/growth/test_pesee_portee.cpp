// The litter weighing sheet: it reads the litter record window's boxes when it loads, lists the
// litter's weighings, works out the same figures and stores one weighing of the litter.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "BancViande.h"
#include "growth/Ident_Pesee.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/Twips.h"
#include "support/Collages.h"
#include "support/Lisibilite.h"

namespace {
class PeseePortee : public BancViande {
protected:
    // The identity record `numero` of a litter in lot "0001 Maternité": its identification and
    // rank, its birth counts and weight (member 26), its birth date and its head count alive, as
    // many males as females (one more male for an odd count), none out.
    static QByteArray litiere(int numero, const QString& ident, int bande, const QString& naissance, const QString& date,
                              const QString& vivants) {
        const int v = vivants.toInt();
        const QString effectifs = vivants + QString(27, u'0') + QStringLiteral("%1%2").arg(v - v / 2, 3, 10, QChar(u'0')).arg(v / 2, 3, 10, QChar(u'0'));
        Octets o(1288);
        for (int position : {106, 108, 176, 188, 465, 510, 912, 1174, 1176}) o.entier(position, 0);
        return o.entier(0, numero)
            .texte(4, ident, 20)
            .entier(24, bande)
            .texte(26, naissance, 40)
            .entier(106, 1)
            .texte(150, u" "_qs, 1)
            .texte(200, date, 10)
            .texte(872, u"Porcelets <8 kg"_qs, 40)
            .texte(914, u"0001 Maternité"_qs, 40)
            .texte(1198, effectifs, 40)
            .b;
    }
    void SetUp() override {
        BancViande::SetUp();
        // Two weighings of the litter, one of another litter of the same number.
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 6, .date = u"01/03/2026"_qs, .poids = u"40"_qs, .pn = u"1.4"_qs, .age = 150, .nb = 10});
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 5, .date = u"02/03/2026"_qs, .poids = u"50"_qs, .pn = u"1.4"_qs, .age = 160});
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 6, .date = u"10/03/2026"_qs, .poids = u"60"_qs, .pn = u"1.4"_qs, .age = 200, .nb = 10});
        // The litter: born 21 days ago, 12 born alive (6 males, 6 females), 1 mummified, 16.8 kg at
        // birth; 9 alive now.
        ecrit(u"\\Identite\\Identites.fic"_qs, litiere(1, u"FR12345_0042"_qs, 6, u"012 006 006 001 000 16.8"_qs, u"21/02/2026"_qs, u"009"_qs));
        ecrit(u"\\Identite\\CourIdentites.fic"_qs, "1\r\n");
        ecrit(u"\\Identite\\Lots.fic"_qs, Octets(398)
                                            .entier(0, 1)
                                            .entier(2, 0)
                                            .entier(4, 1)
                                            .texte(6, u"Maternité"_qs, 40)
                                            .texte(126, u"01/02/2026"_qs, 10)
                                            .entier(346, 0)
                                            .b);
        ecrit(u"\\Identite\\CourLots.fic"_qs, "1\r\n");
        Module1.NumFicheAnimal = 1;
    }

    // The litter record window on the litter.
    Repro_Entrees_Cons& portee() {
        auto& p = Fenetres::get<Repro_Entrees_Cons>();
        if (!p.estChargee()) p.afficher();
        return p;
    }
    // Its event option "Pesée": the litter sheet.
    Ident_Pesee& pesee() {
        clique(portee().Option1(5));
        auto& f = Fenetres::get<Ident_Pesee>();
        EXPECT_TRUE(f.isVisible());
        return f;
    }
    // A second litter, record 2: born 14 days ago, 10 born alive (5 males, 5 females), 1 stillborn,
    // 12 kg at birth; 8 alive now. No weighing yet.
    void secondePortee() {
        ecrit(u"\\Identite\\Identites.fic"_qs, lit(u"\\Identite\\Identites.fic"_qs) +
                                                 litiere(2, u"FR12345_0043"_qs, 7, u"010 005 005 000 001 12.0"_qs, u"28/02/2026"_qs, u"008"_qs));
        ecrit(u"\\Identite\\CourIdentites.fic"_qs, "2\r\n");
    }
    // "Fiche" of the identification register on a litter: the litter record shows it.
    Repro_Entrees_Cons& porteeFiche(int numero) {
        Module1.NumFicheAnimal = int16_t(numero);
        Repro_Entrees_Cons& p = portee();
        p.ouvre();
        EXPECT_EQ(p.numeroFiche(), numero);
        return p;
    }

    // A number box typed into and left.
    static void saisit(QLineEdit* t, const QString& texte) {
        t->clear();
        tape(t, texte);
        if (t->hasFocus()) t->clearFocus();
        else quitteChamp(t);
    }
};
}  // namespace

TEST_F(PeseePortee, LaPorteeDeLaFenetreEstPeseeEtEnregistree) {
    Ident_Pesee& f = pesee();
    EXPECT_EQ(f.Caption(), u"Tramivo - KESTRANE- Croissance - Pesées - Aptitudes - Ferme du Val"_qs);
    // The litter's head count in the litter window's three digits, its age and unit birth weight.
    EXPECT_EQ(f.TextGris0(1)->text(), u"009"_qs);
    EXPECT_EQ(f.NombreAnimaux(), 9);
    EXPECT_EQ(f.TextGris0(0)->text(), u"21"_qs);
    EXPECT_EQ(f.AgeCourant(), 21);
    EXPECT_EQ(f.TextGris0(7)->text(), u"1.4"_qs);
    EXPECT_FLOAT_EQ(f.PoidsNaissanceMoyen(), 1.4f);
    EXPECT_EQ(f.LabelTitre(0)->text().trimmed(), u"0001 Maternité"_qs);
    EXPECT_EQ(f.LabelTitre(1)->text().trimmed(), u"FR12345_0042"_qs);
    EXPECT_EQ(f.LabelTitre(2)->text(), u"006"_qs);
    EXPECT_EQ(f.LabelTitre(2)->x(), Twips::px(6960));
    EXPECT_TRUE(f.LabelTitre(3)->text().isEmpty());
    // The litter's own weighings, newest first, ages in months from 180 days; the working state
    // left alone.
    Grille* h = f.Grid1();
    EXPECT_TRUE(Lisibilite::entetesEntieres(h));
    EXPECT_EQ(colonne(h, 0), QStringList({u"11"_qs, u"9"_qs}));
    EXPECT_EQ(colonne(h, 5), QStringList({u"6 mois"_qs, u"150 jours"_qs}));
    EXPECT_TRUE(Module1.NumIdentCourant.isEmpty());
    // The default curve: 21 days lie nearest 20.
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"020"_qs);
    EXPECT_EQ(f.TextGris1(1)->text(), u"330"_qs);

    // "Pesée/Sevrage" with 5 males and 6 females weaned: the sheet weighs 11, not the 9 alive.
    Repro_Entrees_Cons& p = portee();
    p.TextNb(12)->setText(u"5"_qs);
    p.TextNb(13)->setText(u"6"_qs);
    clique(p.controle<QPushButton>(u"Command4"_qs));
    EXPECT_EQ(f.TextGris0(1)->text(), u"11"_qs);
    // 6 kg each at 21 days from 1.4 kg: 219 g a day; 5.2 kg for the reference at 20 days.
    saisit(f.TextNb(0), u"66"_qs);
    EXPECT_EQ(f.TextGris0(2)->text(), u"6"_qs);
    EXPECT_EQ(f.TextGris0(5)->text(), u"4.6"_qs);
    EXPECT_EQ(f.TextGris0(3)->text(), u"219"_qs);
    EXPECT_EQ(f.TextGris0(4)->text(), u"-111"_qs);
    EXPECT_EQ(f.TextGris0(6)->text(), u"+3"_qs);

    // The weighing saved under the litter's number, rank and birth counts, carrying its animal number.
    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 12 * 824);
    EXPECT_EQ(fichier.mid(11 * 824), Octets(824)
                                          .entier(0, 12)
                                          .texte(2, u"FR12345_0042"_qs, 20)
                                          .entier(22, 6)
                                          .texte(24, u"012/006/006/001/000/"_qs, 20)
                                          .texte(44, u"Porcelets <8 kg"_qs, 40)
                                          .texte(84, u"0001 Maternité"_qs, 40)
                                          .entier(164, 0)
                                          .texte(386, u"14/03/2026"_qs, 10)
                                          .entier(396, 21)
                                          .texte(398, u"1.4"_qs, 10)
                                          .texte(408, u"66"_qs, 10)
                                          .entier(418, 11)
                                          .texte(420, u"6"_qs, 10)
                                          .texte(430, u"219"_qs, 10)
                                          .texte(440, u"-111"_qs, 10)
                                          .texte(450, u"4.6"_qs, 10)
                                          .texte(460, u"+3"_qs, 10)
                                          .texte(670, u"219"_qs, 10)
                                          .texte(680, u"__/__/____"_qs, 10)
                                          .texte(710, u"__/__/____"_qs, 10)
                                          .entier(720, 1)
                                          .entier(722, 0)
                                          .b);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "12\r\n");
    // Reloaded: the head count again, the new weighing on top.
    EXPECT_EQ(f.TextGris0(1)->text(), u"009"_qs);
    EXPECT_EQ(colonne(h, 0), QStringList({u"12"_qs, u"11"_qs, u"9"_qs}));
    EXPECT_EQ(h->TextMatrix(1, 5), u"21 jours"_qs);

    // Deleted again from the history, after a Yes.
    choisitLigne(h, 1);
    repondOui();
    touche(h, Qt::Key_Delete);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(11 * 824), ficheSupprimee());
    EXPECT_EQ(colonne(h, 0), QStringList({u"11"_qs, u"9"_qs}));
}

// A litter of 9 born on 15/01/2026 (58 days before the working date), 1.5 kg each, 2 of them sold
// on 01/03/2026: the weighing counts the 7 left, 70 kg being 10 kg each and (10 - 1.5) kg in 58
// days 146 g a day.
TEST_F(PeseePortee, UnePorteeVendueEnPartiePeseSesPorceletsRestants) {
    QByteArray id = litiere(1, u"FR12345_0042"_qs, 6, u"009 005 004 000 000 13.5"_qs, u"15/01/2026"_qs, u"009"_qs);
    id.replace(1198, 36, "009005004000000000000009000002004003");
    ecrit(u"\\Identite\\Identites.fic"_qs, id);
    Octets e(529);
    for (int k = 0; k < 13; ++k) e.entier(24 + 2 * k, 0);
    e.entier(0, 1).texte(2, u"FR12345_0042"_qs, 20).entier(22, 6).entier(42, 2).entier(44, 4).entier(46, 3);
    e.texte(50, u"Sortie"_qs, 20).texte(70, u"01/03/2026"_qs, 10).reel(80, 1).reel(84, 1);
    ecrit(u"\\Identite\\Portées.fic"_qs, e.b);
    ecrit(u"\\Identite\\CourPortees.fic"_qs, "1\r\n");
    Ident_Pesee& f = pesee();
    EXPECT_EQ(f.TextGris0(1)->text(), u"007"_qs);
    EXPECT_EQ(f.TextGris0(0)->text(), u"58"_qs);
    EXPECT_EQ(f.TextGris0(7)->text(), u"1.5"_qs);
    saisit(f.TextNb(0), u"70"_qs);
    EXPECT_EQ(f.TextGris0(2)->text(), u"10"_qs);
    EXPECT_EQ(f.TextGris0(3)->text(), u"146"_qs);
    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fiche = lit(u"\\Production\\Viande.fic"_qs).mid(11 * 824);
    ASSERT_EQ(fiche.size(), 824);
    EXPECT_EQ(fiche.left(44), Octets(44).entier(0, 12).texte(2, u"FR12345_0042"_qs, 20).entier(22, 6).texte(24, u"009/005/004/000/000/"_qs, 20).b);
    EXPECT_EQ(fiche.mid(386, 54), Octets(54)
                                      .texte(0, u"14/03/2026"_qs, 10)
                                      .entier(10, 58)
                                      .texte(12, u"1.5"_qs, 10)
                                      .texte(22, u"70"_qs, 10)
                                      .entier(32, 7)
                                      .texte(34, u"10"_qs, 10)
                                      .texte(44, u"146"_qs, 10)
                                      .b);
    // Dated before the sale: the 9 then there, 8 kg each (7.8 rounded), 112 g a day.
    saisit(f.TextNb(0), u"70"_qs);
    f.MaskEdBoxDate(0)->setText(u"28/02/2026"_qs);
    EXPECT_EQ(f.TextGris0(1)->text(), u"009"_qs);
    EXPECT_EQ(f.TextGris0(0)->text(), u"44"_qs);
    EXPECT_EQ(f.TextGris0(2)->text(), u"8"_qs);
}

// The number weighed is the litter's head count on file, whatever live count the litter window
// shows; a litter without an age there (and no birth date on file) or a birth weight counts 1.
TEST_F(PeseePortee, SansAgeNiPoidsUnitaireLaFeuilleCompteUn) {
    ecrit(u"\\Identite\\Identites.fic"_qs, litiere(1, u"FR12345_0042"_qs, 6, u"012 006 006 001 000 16.8"_qs, u"__/__/____"_qs, u"009"_qs));
    const struct {
        const char16_t *vivants, *age, *poids;
        const char16_t *ageVu, *poidsVu;
        float pn;
    } cas[] = {
        {u"11", u"21", u"0.9", u"21", u"0.9", 0.9f},
        {u"0", u"", u"", u"1", u"1", 1.0f},
        {u"", u"0", u"0", u"1", u"1", 1.0f},
    };
    Ident_Pesee& f = pesee();
    Repro_Entrees_Cons& p = portee();
    for (const auto& c : cas) {
        p.TextNbGr(0)->setText(QString::fromUtf16(c.vivants));
        p.TextNbGr(12)->setText(QString::fromUtf16(c.age));
        p.TextNb(7)->setText(QString::fromUtf16(c.poids));
        f.ChargePesee();
        EXPECT_EQ(f.TextGris0(1)->text(), u"009"_qs);
        EXPECT_EQ(f.NombreAnimaux(), 9);
        EXPECT_EQ(f.TextGris0(0)->text(), QString::fromUtf16(c.ageVu));
        EXPECT_EQ(f.TextGris0(7)->text(), QString::fromUtf16(c.poidsVu));
        EXPECT_FLOAT_EQ(f.PoidsNaissanceMoyen(), c.pn);
        EXPECT_GE(f.AgeCourant(), 1);
    }
    // Loaded without the litter window: no litter, nothing saved.
    p.decharger();
    f.decharger();
    f.afficher();
    EXPECT_TRUE(f.LabelTitre(1)->text().isEmpty());
    EXPECT_EQ(f.Grid1()->Rows(), 2);
    EXPECT_TRUE(f.Grid1()->TextMatrix(1, 0).isEmpty());
    saisit(f.TextNb(0), u"66"_qs);
    repondOK();
    clique(f.Command1(0));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Veuillez choisir l'animal à peser"_qs);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "11\r\n");
}

// The sheet weighs the litter that the litter record opened it for: shown for another litter it
// loads afresh, shown again for its own it keeps what was typed.
TEST_F(PeseePortee, LaFeuilleMontreeParLaFicheDUneAutrePorteeSeRecharge) {
    secondePortee();
    const struct {
        int litiere;
        const char16_t *ident, *poids, *vivants;
        QStringList historique;
    } cas[] = {
        {1, u"FR12345_0042", u"66", u"009", {u"11"_qs, u"9"_qs}},
        {2, u"FR12345_0043", u"", u"008", {u""_qs}},
    };
    for (const auto& c : cas) {
        porteeFiche(1);
        Ident_Pesee& f = pesee();
        ASSERT_EQ(f.LabelTitre(1)->text().trimmed(), u"FR12345_0042"_qs);
        saisit(f.TextNb(0), u"66"_qs);
        porteeFiche(c.litiere);
        pesee();
        EXPECT_EQ(f.LabelTitre(1)->text().trimmed(), QString::fromUtf16(c.ident));
        EXPECT_EQ(f.TextGris0(1)->text(), QString::fromUtf16(c.vivants));
        EXPECT_EQ(f.TextNb(0)->text(), QString::fromUtf16(c.poids));
        EXPECT_EQ(colonne(f.Grid1(), 0), c.historique);
    }
}

// The sheet keeps its litter after its own saves while the litter record shows another one: each
// weighing typed goes to the litter it loaded. The litter record showing it again loads it afresh.
TEST_F(PeseePortee, LaFeuilleGardeSaPorteeApresSonEnregistrement) {
    secondePortee();
    porteeFiche(1);
    Ident_Pesee& f = pesee();
    porteeFiche(2);
    for (const char16_t* poids : {u"66", u"70"}) {
        saisit(f.TextNb(0), QString::fromUtf16(poids));
        clique(f.Command1(0));
        EXPECT_EQ(f.LabelTitre(1)->text().trimmed(), u"FR12345_0042"_qs);
        EXPECT_EQ(f.TextGris0(1)->text(), u"009"_qs);
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 13 * 824);
    for (int n : {12, 13})
        EXPECT_EQ(fichier.mid((n - 1) * 824, 44), Octets(44).entier(0, n).texte(2, u"FR12345_0042"_qs, 20).entier(22, 6)
                                                      .texte(24, u"012/006/006/001/000/"_qs, 20).b) << n;
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"13"_qs, u"12"_qs, u"11"_qs, u"9"_qs}));

    pesee();
    EXPECT_EQ(f.LabelTitre(1)->text().trimmed(), u"FR12345_0043"_qs);
    EXPECT_EQ(f.TextGris0(1)->text(), u"008"_qs);
}

// "Pesée/Sevrage" of another litter while the sheet is open for the first, a weight typed there:
// the sheet saves the second litter's weighing whole, with its weaned count, and nothing of the
// first.
TEST_F(PeseePortee, PeseeSevrageDUneAutrePorteeNEnregistreQueCellesCi) {
    secondePortee();
    porteeFiche(1);
    Ident_Pesee& f = pesee();
    saisit(f.TextNb(0), u"66"_qs);
    const QByteArray avant = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(avant.size(), 11 * 824);

    Repro_Entrees_Cons& p = porteeFiche(2);
    clique(p.Option1(4));
    p.TextNb(12)->setText(u"3"_qs);
    p.TextNb(13)->setText(u"4"_qs);
    clique(p.controle<QPushButton>(u"Command4"_qs));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.TextNb(0)->text().isEmpty());
    EXPECT_EQ(f.LabelTitre(1)->text().trimmed(), u"FR12345_0043"_qs);
    EXPECT_EQ(f.LabelTitre(2)->text(), u"007"_qs);
    EXPECT_EQ(f.TextGris0(1)->text(), u"7"_qs);
    EXPECT_EQ(f.TextGris0(0)->text(), u"14"_qs);
    EXPECT_EQ(f.TextGris0(7)->text(), u"1.2"_qs);
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u""_qs}));

    // 35 kg for the 7 weaned: one record, the second litter's identity and count.
    saisit(f.TextNb(0), u"35"_qs);
    EXPECT_EQ(f.TextGris0(2)->text(), u"5"_qs);
    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray apres = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(apres.size(), 12 * 824);
    EXPECT_EQ(apres.left(11 * 824), avant);
    const QByteArray fiche = apres.mid(11 * 824);
    EXPECT_EQ(fiche.left(124), Octets(124)
                                   .entier(0, 12)
                                   .texte(2, u"FR12345_0043"_qs, 20)
                                   .entier(22, 7)
                                   .texte(24, u"010/005/005/000/001/"_qs, 20)
                                   .texte(44, u"Porcelets <8 kg"_qs, 40)
                                   .texte(84, u"0001 Maternité"_qs, 40)
                                   .b);
    EXPECT_EQ(fiche.mid(386, 34), Octets(34)
                                      .texte(0, u"14/03/2026"_qs, 10)
                                      .entier(10, 14)
                                      .texte(12, u"1.2"_qs, 10)
                                      .texte(22, u"35"_qs, 10)
                                      .entier(32, 7)
                                      .b);
    EXPECT_EQ(fiche.mid(420, 10), Octets(10).texte(0, u"5"_qs, 10).b);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "12\r\n");
}

// A total weight pasted with a comma shows, works out from and stores the point the keys give; an
// objective weight typed longer than its member keeps ten characters, stored as shown.
TEST_F(PeseePortee, CeQueMontrentLesBoitesEstEnregistre) {
    Ident_Pesee& f = pesee();
    Collages::tous()[1].colle(f.TextNb(0), u"890,5"_qs);
    EXPECT_EQ(f.TextNb(0)->text(), u"890.5"_qs);
    quitteChamp(f.TextNb(0));
    // 890.5 kg over 9 animals.
    EXPECT_EQ(f.TextGris0(2)->text(), u"99"_qs);
    f.TextNb(2)->setFocus();
    tape(f.TextNb(2), u"12345678901"_qs);
    EXPECT_EQ(f.TextNb(2)->text(), u"1234567890"_qs);
    clique(f.Command1(0));
    const QByteArray pesee = lit(u"\\Production\\Viande.fic"_qs).mid(11 * 824, 824);
    EXPECT_EQ(pesee.mid(408, 10), QByteArray("890.5     "));
    EXPECT_EQ(pesee.mid(700, 10), QByteArray("1234567890"));

    // A weight goal below zero, however it reached its box, is refused and nothing is written.
    saisit(f.TextNb(0), u"66"_qs);
    f.TextNb(2)->setText(u"-80"_qs);
    const QByteArray avant = lit(u"\\Production\\Viande.fic"_qs);
    repondeur.boites.clear();
    repondOK();
    clique(f.Command1(0));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites.back().texte,
              u"Une durée, une rémanence, un effectif ou un poids ne peut pas être négatif\rEnregistrement impossible"_qs);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs), avant);
    repondeur.bips = 0;
}

// Tab goes round the litter's sheet and back to its date box, passing over the chart.
TEST_F(PeseePortee, LaTabulationFaitLeTourSansResterDansLeGraphique) {
    tourDeTabulation(pesee());
}
