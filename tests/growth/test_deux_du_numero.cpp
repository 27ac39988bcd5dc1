// A number used again after an exit: ROSA, weighed twice, leaves the farm, and a sow born
// 01/01/2024 is entered under her number. Each is shown only her own growth records: in her career,
// in her row of the growth register's herd picker, in the weighing sheet opened from that row or
// from a weighing of the register.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "growth/Viande.h"
#include "growth/Viande_ListeTroupeau.h"
#include "growth/Viande_Pesee.h"
#include "identification/Carrieres.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementSortie.h"
#include "store/FicheLot.h"
#include "store/FicheViande.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/Grille.h"

namespace {
const QString Numero = u"FR12345_2020_00011"_qs;

class DeuxDuNumero : public Banc {
protected:
    static constexpr int Rosa = 1, Nouvelle = 2;

    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        horloge(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        Module1.DateJour = u"15/03/2024"_qs;
        ASSERT_EQ(entre(u"ROSA"_qs, u"09/09/2020"_qs), Rosa);  // growth record 1
        // Her weighings as the weighing sheet writes them, carrying her number: records 2 and 3.
        std::vector<FicheViande> pesees{pesee(u"09/09/2021"_qs, u"150"_qs, QString()), pesee(u"01/02/2024"_qs, u"210"_qs, u"Muscle"_qs)};
        ASSERT_TRUE(Viandes::ajoute(pesees).ok());
        EnregistrementSortie::Sortie sortie;
        sortie.type = u"5 Réformes"_qs;
        sortie.date = u"10/02/2024"_qs;
        sortie.fiche.TypeSortie = sortie.type;
        sortie.fiche.DateSortie = sortie.date;
        ASSERT_EQ(EnregistrementSortie::enregistreReproducteur(Rosa, sortie).etat, EnregistrementSortie::Resultat::Ok);
        ASSERT_EQ(entre(QString(), u"01/01/2024"_qs), Nouvelle);  // record 4
    }

    // A sow entered as the breeding-animal card writes her: her lot entry and her birth record.
    static int entre(const QString& nom, const QString& naissance) {
        EnregistrementAnimal::NouvelAnimal a;
        a.identite.NumIdentification = Numero;
        a.identite.Nom = nom;
        a.identite.DateNaissance = naissance;
        a.identite.PoidsNaissance = u"1.4"_qs;
        a.identite.Sexe = u"F"_qs;
        a.identite.Categorie = u"Truies"_qs;
        a.identite.Lot = u"0001 Maternité"_qs;
        a.entreeLot.CleAnimal = Numero;
        a.entreeLot.Lot = a.identite.Lot.texte();
        a.entreeLot.Mouvement = u"E"_qs;
        a.viande.NumIdentification = Numero;
        a.viande.Nom = nom;
        a.viande.DatePesee = naissance;
        a.viande.AgeJours = 1;
        a.viande.NbAnimaux = 1;
        a.viande.PoidsNaissance = a.viande.PoidsTotal = a.viande.Poids = u"1.4"_qs;
        const ResultatAjout r = EnregistrementAnimal::cree(a);
        EXPECT_TRUE(r.ok());
        return r.premier;
    }
    static FicheViande pesee(const QString& date, const QString& poids, const QString& aptitude) {
        FicheViande f{};
        f.NumIdentification = Numero;
        f.Nom = u"ROSA"_qs;
        f.DatePesee = date;
        f.PoidsNaissance = u"1.4"_qs;
        f.Poids = f.PoidsTotal = poids;
        f.NbAnimaux = 1;
        f.Gmq = u"650"_qs;
        f.Aptitude = aptitude;
        f.NiveauAptitude = aptitude.isEmpty() ? 0 : 2;
        f.Reserve1 = Rosa;
        return f;
    }

    // The lines of animal n's career that name a weighing or an aptitude, their first 21 characters.
    static QStringList croissance(int n) {
        Module1.NumFicheAnimal = int16_t(n);
        Carrieres& c = ouvre<Carrieres>();
        QStringList r;
        for (const QString& l : colonne(c.Grid1(), 0))
            if (l.startsWith(u"  Pesée le"_qs) || l.startsWith(u"  Aptitudes"_qs)) r << l.left(21);
        c.decharger();
        return r;
    }

    // The growth register, the "Sortis" box ticked so that the picker lists ROSA too.
    static Viande& registre() {
        auto& v = *static_cast<Viande*>(ouvre(u"Viande"_qs));
        if (!v.controle<QCheckBox>(u"Check1"_qs)->isChecked()) clique(v.controle<QCheckBox>(u"Check1"_qs));
        return v;
    }
    // The picker's row of animal n sent to the strip with the right button: the weighing sheet opens.
    static Viande_Pesee& feuilleDuTroupeau(Viande& v, int n) {
        clique(v.controle<QPushButton>(u"Command0(0)"_qs));
        auto& t = Fenetres::get<Viande_ListeTroupeau>();
        const int l = int(colonne(t.Grid1(), 0).indexOf(QString::number(n))) + 1;
        EXPECT_GT(l, 0);
        choisitLigne(t.Grid1(), l);
        QTest::mousePress(t.Grid1()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
        laisseFiler();
        auto& f = Fenetres::get<Viande_Pesee>();
        EXPECT_TRUE(f.isVisible());
        return f;
    }
};
}  // namespace

TEST_F(DeuxDuNumero, SaCarriereNeMontreQueSesPesees) {
    EXPECT_EQ(croissance(Rosa), QStringList({u"  Aptitudes : Muscle "_qs, u"  Pesée le 09/09/2020"_qs, u"  Pesée le 09/09/2021"_qs,
                                             u"  Pesée le 01/02/2024"_qs}));
    // Her birth record alone: no aptitude, no gain, no growth section.
    EXPECT_EQ(croissance(Nouvelle), QStringList());
}

TEST_F(DeuxDuNumero, ChaqueLigneEtChaqueFeuilleLesSiennes) {
    Viande& v = registre();
    clique(v.controle<QPushButton>(u"Command0(0)"_qs));
    auto& t = Fenetres::get<Viande_ListeTroupeau>();
    ASSERT_TRUE(t.isVisible());
    // Each row with her own latest record: 3 for ROSA, her birth record 4 for the newcomer.
    const QStringList animaux = colonne(t.Grid1(), 0);
    ASSERT_TRUE(animaux.contains(u"1"_qs) && animaux.contains(u"2"_qs)) << animaux.join(u' ').toStdString();
    EXPECT_EQ(t.Grid1()->TextMatrix(int(animaux.indexOf(u"1"_qs)) + 1, 19), u"3"_qs);
    EXPECT_EQ(t.Grid1()->TextMatrix(int(animaux.indexOf(u"2"_qs)) + 1, 19), u"4"_qs);
    t.decharger();

    EXPECT_EQ(colonne(feuilleDuTroupeau(v, Rosa).Grid1(), 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_EQ(colonne(feuilleDuTroupeau(v, Nouvelle).Grid1(), 0), QStringList({u"4"_qs}));
    Fenetres::get<Viande_Pesee>().decharger();

    // The sheet opened from ROSA's weighing in the register: hers, not the newcomer's birth record.
    Grille* g = v.Grid1();
    const int l = int(colonne(g, 0).indexOf(u"3"_qs)) + 1;
    ASSERT_GT(l, 0) << colonne(g, 0).join(u' ').toStdString();
    g->setRow(l);
    g->setCol(1);
    v.Grid1_DblClick();
    ASSERT_TRUE(v.MenuFlot()->isVisible());
    v.MenuFlot()->findChild<QAction*>(u"MenuFlotFiche"_qs)->trigger();
    auto& f = Fenetres::get<Viande_Pesee>();
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

// A weighing typed for ROSA once the newcomer took her number is written for her, carrying her
// number: it is hers, in her sheet and her career, and not the newcomer's. The newcomer's own
// weighing is hers.
TEST_F(DeuxDuNumero, UnePeseePourRosaEstLaSienne) {
    Viande& v = registre();
    Viande_Pesee& f = feuilleDuTroupeau(v, Rosa);
    ASSERT_EQ(colonne(f.Grid1(), 0), QStringList({u"3"_qs, u"2"_qs, u"1"_qs}));
    f.TextNb(0)->clear();
    tape(f.TextNb(0), u"220"_qs);
    quitteChamp(f.TextNb(0));
    appuie(f.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs).trimmed(), "5");
    const QByteArray fichier = lit(u"\\Production\\Viande.fic"_qs);
    ASSERT_EQ(fichier.size(), 5 * 824);
    EXPECT_EQ(fichier.mid(4 * 824 + 720, 2), entier16(Rosa));
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({u"5"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));

    Viande_Pesee& g = feuilleDuTroupeau(v, Nouvelle);
    EXPECT_EQ(colonne(g.Grid1(), 0), QStringList({u"4"_qs}));
    g.TextNb(0)->clear();
    tape(g.TextNb(0), u"200"_qs);
    quitteChamp(g.TextNb(0));
    appuie(g.Command1(0));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(u"\\Production\\CourViande.fic"_qs).trimmed(), "6");
    EXPECT_EQ(lit(u"\\Production\\Viande.fic"_qs).mid(5 * 824 + 720, 2), entier16(Nouvelle));
    EXPECT_EQ(colonne(g.Grid1(), 0), QStringList({u"6"_qs, u"4"_qs}));
    EXPECT_EQ(croissance(Rosa).size(), 5);
    EXPECT_EQ(croissance(Nouvelle).size(), 2);
}
