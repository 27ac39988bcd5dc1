// The litter weighing sheet: it reads the litter record window's boxes when it loads, lists the
// litter's weighings, works out the same figures and stores one weighing of the litter.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BancViande.h"
#include "growth/Ident_Pesee.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/Twips.h"

namespace {
// The litter record window as the sheet sees it: its boxes by design name.
class FenetrePorteeTemoin : public Fenetre {
public:
    static QString nom() { return u"Repro_Entrées_Cons"_qs; }
    FenetrePorteeTemoin() : Fenetre(nom()) {}
    QLineEdit* boite(const QString& n) { return controle<QLineEdit>(n); }
    QComboBox* liste(int i) { return controle<QComboBox>(Controles::indexe(u"Combo1"_qs, i)); }

protected:
    void construire() override {
        for (const char16_t* n : {u"Text(0)", u"TextNbGr(0)", u"TextNbGr(12)"}) place(QString::fromUtf16(n));
        for (int i = 0; i <= 13; ++i) place(Controles::indexe(u"TextNb"_qs, i));
        for (int i : {4, 5, 15}) {
            auto* c = new QComboBox(surface());
            c->setObjectName(Controles::indexe(u"Combo1"_qs, i));
            c->setEditable(true);
        }
    }

private:
    void place(const QString& n) { (new QLineEdit(surface()))->setObjectName(n); }
};

class PeseePortee : public BancViande {
protected:
    void SetUp() override {
        BancViande::SetUp();
        // Two weighings of the litter, one of another litter of the same sow number.
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 6, .date = u"01/03/2026"_qs, .poids = u"40"_qs, .pn = u"1.4"_qs, .age = 150, .nb = 10});
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 5, .date = u"02/03/2026"_qs, .poids = u"50"_qs, .pn = u"1.4"_qs, .age = 160});
        ajoute({.ident = u"FR12345_0042"_qs, .bande = 6, .date = u"10/03/2026"_qs, .poids = u"60"_qs, .pn = u"1.4"_qs, .age = 200, .nb = 10});
        auto& p = Fenetres::get<FenetrePorteeTemoin>();
        p.afficher();
        const struct {
            const char16_t *nom, *texte;
        } boites[] = {{u"Text(0)", u"FR12345_0042"}, {u"TextNb(0)", u"6"},   {u"TextNb(1)", u"12"},   {u"TextNb(2)", u"6"},
                      {u"TextNb(3)", u"6"},          {u"TextNb(4)", u"1"},   {u"TextNb(5)", u""},     {u"TextNb(7)", u"1.4"},
                      {u"TextNbGr(0)", u"11"},       {u"TextNbGr(12)", u"21"}, {u"TextNb(12)", u"5"}, {u"TextNb(13)", u"6"}};
        for (const auto& b : boites) p.boite(QString::fromUtf16(b.nom))->setText(QString::fromUtf16(b.texte));
        p.liste(4)->setEditText(u"Porcelets sous la mère"_qs);
        p.liste(5)->setEditText(u"0002 Maternité"_qs);
        p.liste(15)->setEditText(u"0004 Post-sevrage"_qs);
    }
    FenetrePorteeTemoin& portee() { return Fenetres::get<FenetrePorteeTemoin>(); }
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
    auto& f = ouvre<Ident_Pesee>();
    EXPECT_EQ(f.Caption(), u"Tramivo - KESTRANE- Croissance - Pesées - Aptitudes - Ferme du Val"_qs);
    EXPECT_EQ(f.TextGris0(1)->text(), u"11"_qs);
    EXPECT_EQ(f.TextGris0(0)->text(), u"21"_qs);
    EXPECT_EQ(f.TextGris0(7)->text(), u"1.4"_qs);
    EXPECT_EQ(f.NombreAnimaux(), 11);
    EXPECT_EQ(f.AgeCourant(), 21);
    EXPECT_FLOAT_EQ(f.PoidsNaissanceMoyen(), 1.4f);
    EXPECT_EQ(f.LabelTitre(0)->text(), u"0002 Maternité"_qs);
    EXPECT_EQ(f.LabelTitre(1)->text(), u"FR12345_0042"_qs);
    EXPECT_EQ(f.LabelTitre(2)->text(), u"6"_qs);
    EXPECT_EQ(f.LabelTitre(2)->x(), Twips::px(6960));
    EXPECT_TRUE(f.LabelTitre(3)->text().isEmpty());
    // The litter's own weighings, newest first, ages in months from 180 days; the working state
    // left alone.
    Grille* h = f.Grid1();
    EXPECT_EQ(colonne(h, 0), QStringList({u"11"_qs, u"9"_qs}));
    EXPECT_EQ(colonne(h, 5), QStringList({u"6 mois"_qs, u"150 jours"_qs}));
    EXPECT_TRUE(Module1.NumIdentCourant.isEmpty());
    // The default curve: 21 days lie nearest 20.
    EXPECT_EQ(f.Combo1(0)->currentText().trimmed(), u"020"_qs);
    EXPECT_EQ(f.TextGris1(1)->text(), u"330"_qs);

    // "Pesée/Sevrage" writes the weaned count (5 males and 6 females) over the live one, 9: the
    // figures take the 11 the box shows.
    portee().boite(u"TextNbGr(0)"_qs)->setText(u"9"_qs);
    f.ChargePesee();
    EXPECT_EQ(f.TextGris0(1)->text(), u"9"_qs);
    f.TextGris0(1)->setText(u"11"_qs);
    saisit(f.TextNb(0), u"66"_qs);
    // 6 kg each at 21 days from 1.4 kg: 219 g a day; 5.2 kg for the reference at 20 days.
    EXPECT_EQ(f.TextGris0(2)->text(), u"6"_qs);
    EXPECT_EQ(f.TextGris0(5)->text(), u"4.6"_qs);
    EXPECT_EQ(f.TextGris0(3)->text(), u"219"_qs);
    EXPECT_EQ(f.TextGris0(4)->text(), u"-111"_qs);
    EXPECT_EQ(f.TextGris0(6)->text(), u"+3"_qs);

    // The weighing saved under the litter's number, rank and birth counts.
    clique(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 12 * 824);
    EXPECT_EQ(fichier.mid(11 * 824), Octets(824)
                                          .entier(0, 12)
                                          .texte(2, u"FR12345_0042"_qs, 20)
                                          .entier(22, 6)
                                          .texte(24, u"012/006/006/001/000/"_qs, 20)
                                          .texte(44, u"Porcelets sous la mère"_qs, 40)
                                          .texte(84, u"0002 Maternité"_qs, 40)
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
                                          .entier(720, 0)
                                          .entier(722, 0)
                                          .b);
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs), "12\r\n");
    // Reloaded from the litter window: the live count again, the new weighing on top.
    EXPECT_EQ(f.TextGris0(1)->text(), u"9"_qs);
    EXPECT_EQ(colonne(h, 0), QStringList({u"12"_qs, u"11"_qs, u"9"_qs}));
    EXPECT_EQ(h->TextMatrix(1, 5), u"21 jours"_qs);

    // Deleted again from the history, after a Yes.
    choisitLigne(h, 1);
    repondOui();
    touche(h, Qt::Key_Delete);
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(11 * 824), ficheSupprimee());
    EXPECT_EQ(colonne(h, 0), QStringList({u"11"_qs, u"9"_qs}));
}

TEST_F(PeseePortee, SansComptesAgeNiPoidsUnitaireLaFeuilleCompteUn) {
    const struct {
        const char16_t *vivants, *age, *poids;
        const char16_t *nb, *ageVu, *poidsVu;
        float pn;
    } cas[] = {
        {u"11", u"21", u"0.9", u"11", u"21", u"0.9", 0.9f},
        {u"0", u"", u"", u"1", u"1", u"1", 1.0f},
        {u"", u"0", u"0", u"1", u"1", u"1", 1.0f},
    };
    for (const auto& c : cas) {
        portee().boite(u"TextNbGr(0)"_qs)->setText(QString::fromUtf16(c.vivants));
        portee().boite(u"TextNbGr(12)"_qs)->setText(QString::fromUtf16(c.age));
        portee().boite(u"TextNb(7)"_qs)->setText(QString::fromUtf16(c.poids));
        auto& f = ouvre<Ident_Pesee>();
        f.ChargePesee();
        EXPECT_EQ(f.TextGris0(1)->text(), QString::fromUtf16(c.nb));
        EXPECT_EQ(f.TextGris0(0)->text(), QString::fromUtf16(c.ageVu));
        EXPECT_EQ(f.TextGris0(7)->text(), QString::fromUtf16(c.poidsVu));
        EXPECT_FLOAT_EQ(f.PoidsNaissanceMoyen(), c.pn);
        EXPECT_GE(f.AgeCourant(), 1);
        EXPECT_GE(f.NombreAnimaux(), 1);
    }
    // Without the litter window: no litter, nothing saved.
    portee().decharger();
    auto& f = Fenetres::get<Ident_Pesee>();
    f.ChargePesee();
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
