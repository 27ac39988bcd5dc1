// The edit card driven as the farmer does: an identification mistyped at the entry, typed again and
// saved; her weighings, her act and her daughter's pedigree follow her, and her career shows them
// under her new number.
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "identification/Carrieres.h"
#include "identification/Identification.h"
#include "store/DossierAnimal.h"
#include "store/EnregistrementSanitaire.h"
#include "store/FicheLot.h"
#include "store/FicheMedic.h"
#include "store/FicheViande.h"
#include "store/OperationsLots.h"
#include "test_entrees_banc.h"
#include "ui/ChampMasque.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {

class CorrectionDossier : public BancEntrees {
protected:
    static inline const QString Ancien = QStringLiteral("FR12345_2020_00011");
    static inline const QString Nouveau = QStringLiteral("FR12345_2020_00099");

    // An animal entered as the breeding-animal card writes it: its lot entry and birth record.
    int entre(const QString& ident, const QString& nom, const std::function<void(EnregistrementAnimal::NouvelAnimal&)>& suite = {},
              const QString& naissance = QStringLiteral("01/01/2022")) {
        return animalEntre(ident, 0, QString(), [&](EnregistrementAnimal::NouvelAnimal& a) {
            a.identite.Nom = nom;
            a.identite.DateNaissance = naissance;
            a.identite.PoidsNaissance = QStringLiteral("1.4");
            a.identite.Sexe = QStringLiteral("F");
            a.entreeLot.CleAnimal = ident;
            a.entreeLot.Lot = a.identite.Lot.texte();
            a.entreeLot.Mouvement = QStringLiteral("E");
            a.viande.NumIdentification = ident;
            a.viande.Nom = nom;
            a.viande.DatePesee = naissance;
            a.viande.AgeJours = 1;
            a.viande.NbAnimaux = 1;
            a.viande.PoidsNaissance = a.viande.PoidsTotal = a.viande.Poids = QStringLiteral("1.4");
            if (suite) suite(a);
        });
    }

    // ROSA (animal 1, growth records 1 and 2: her birth and her weighing of 01/02/2024, act 1);
    // then, when asked, NOUVELLE, born 01/01/2024, entered under her number without a name
    // (animal 2, growth record 3).
    int rosa() {
        const int n = entre(Ancien, QStringLiteral("ROSA"));
        FicheViande pesee{};
        pesee.NumIdentification = Ancien;
        pesee.Nom = QStringLiteral("ROSA");
        pesee.DatePesee = QStringLiteral("01/02/2024");
        pesee.NbAnimaux = 1;
        pesee.Poids = pesee.PoidsTotal = QStringLiteral("210");
        pesee.Gmq = QStringLiteral("650");
        pesee.Reserve1 = int16_t(n);  // hers, as the weighing sheet writes it
        std::vector<FicheViande> pesees{pesee};
        EXPECT_TRUE(Viandes::ajoute(pesees).ok());
        EnregistrementSanitaire::Acte acte;
        acte.date = QStringLiteral("10/02/2024");
        acte.objet = QStringLiteral("Vaccination");
        EXPECT_TRUE(
            EnregistrementSanitaire::enregistre(acte, {{n, Ancien, 0, QStringLiteral("ROSA"), QStringLiteral("0001 Verraterie")}}, {})
                .ajout.ok());
        return n;
    }
    int nouvelle() { return entre(Ancien, QString(), {}, QStringLiteral("01/01/2024")); }

    // The identification of animal n typed again on her edit card and saved with the mouse.
    void corrige(int n, const QString& tape_, const QString& montre) {
        Module1.NumFicheAnimal = int16_t(n);
        Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
        cons.afficher();
        ASSERT_EQ(cons.MaskEdBoxIdent()->text(), Ancien);
        cons.MaskEdBoxIdent()->vide();
        tape(cons.MaskEdBoxIdent(), tape_);
        ASSERT_EQ(cons.MaskEdBoxIdent()->text(), montre);
        appuie(cons.Command1(1));
        EXPECT_TRUE(repondeur.boites.isEmpty());
        EXPECT_TRUE(attends([&cons] { return !cons.estChargee(); }));
    }

    // The lines of animal n's career.
    QStringList carriere(int n) {
        Module1.NumFicheAnimal = int16_t(n);
        Carrieres& c = ouvre<Carrieres>();
        QStringList lignes;
        for (int r = 0; r < c.Grid1()->Rows(); ++r) lignes << c.Grid1()->TextMatrix(r, 0);
        c.decharger();
        return lignes;
    }
    static bool pesee(const QStringList& lignes, const QString& date) {
        return std::any_of(lignes.begin(), lignes.end(), [&](const QString& l) { return l.startsWith(QStringLiteral("  Pesée le ") + date); });
    }
};

TEST_F(CorrectionDossier, DeuxAnimauxDuNumeroCorrigesChacunAvecLesSiens) {
    ferme();
    ASSERT_EQ(rosa(), 1);
    ASSERT_EQ(nouvelle(), 2);
    const QByteArray pesees = lit(Viande).left(2 * 824), acte = lit(QStringLiteral("\\Sanitaire\\Medic.fic"));

    // NOUVELLE's number corrected: ROSA's weighing and act keep every byte.
    corrige(2, QStringLiteral("fr12345202000077"), QStringLiteral("FR12345_2020_00077"));
    EXPECT_EQ(lit(Viande).left(2 * 824), pesees);
    EXPECT_EQ(lit(QStringLiteral("\\Sanitaire\\Medic.fic")), acte);
    EXPECT_EQ(fiche(Viande, 3, 824).mid(2, 20), QByteArray("FR12345_2020_00077  "));
    EXPECT_EQ(fiche(Viande, 3, 824).mid(386, 10), QByteArray("01/01/2024"));
    EXPECT_TRUE(pesee(carriere(1), QStringLiteral("01/02/2024")));
    EXPECT_FALSE(pesee(carriere(2), QStringLiteral("01/02/2024")));
}

TEST_F(CorrectionDossier, RosaCorrigeeEmporteSaPeseeLaissantLaNouvelle) {
    ferme();
    ASSERT_EQ(rosa(), 1);
    ASSERT_EQ(nouvelle(), 2);
    const QByteArray saNaissance = fiche(Viande, 3, 824);
    corrige(1, QStringLiteral("fr12345202000099"), Nouveau);
    const QByteArray nouveau = Nouveau.toLatin1() + QByteArray(2, ' ');
    EXPECT_EQ(fiche(Viande, 1, 824).mid(2, 20), nouveau);
    EXPECT_EQ(fiche(Viande, 2, 824).mid(2, 20), nouveau);
    EXPECT_EQ(fiche(Viande, 3, 824), saNaissance);
    EXPECT_TRUE(pesee(carriere(1), QStringLiteral("01/02/2024")));
    EXPECT_FALSE(pesee(carriere(2), QStringLiteral("01/02/2024")));
}

// ROSA deleted from the register, both questions answered "Oui"; a sow entered then under her
// number finds none of her weighings, acts or reminders.
TEST_F(CorrectionDossier, SupprimeeRienNePasseALaSuivante) {
    ferme();
    ASSERT_EQ(rosa(), 1);
    supprime(1);
    ASSERT_EQ(repondeur.boites.size(), 2);
    // Her weighing marked deleted, its number and figures kept.
    EXPECT_EQ(fiche(Viande, 2, 824).left(24), QByteArray("\x02\x00", 2) + QByteArray("@@@").leftJustified(20, ' ') + QByteArray(2, '\0'));
    EXPECT_EQ(fiche(Viande, 2, 824).mid(420, 3), QByteArray("210"));
    EXPECT_EQ(fiche(QStringLiteral("\\Sanitaire\\Medic.fic"), 1, 788).mid(4, 20), QByteArray("@@@").leftJustified(20, ' '));

    ASSERT_EQ(nouvelle(), 2);
    const QStringList lignes = carriere(2);
    EXPECT_FALSE(pesee(lignes, QStringLiteral("01/02/2024"))) << lignes.join(u'\n').toStdString();
    EXPECT_FALSE(lignes.join(u'\n').contains(QStringLiteral("Vaccination"))) << lignes.join(u'\n').toStdString();
    EXPECT_EQ(DossierAnimal::pesees(2, Ancien, 0).size(), 1u);
}

TEST_F(CorrectionDossier, SesRecordsSuiventLeNumeroCorrige) {
    ferme();
    const int rosa = this->rosa();
    ASSERT_EQ(rosa, 1);
    const int mimi = entre(QStringLiteral("FR12345_2024_00001"), QStringLiteral("MIMI"), [&](EnregistrementAnimal::NouvelAnimal& a) {
        FicheGenea g = EnregistrementAnimal::geneaVierge();
        g.Mere.NumIdentification = Ancien;
        g.Mere.Nom = QStringLiteral("ROSA");
        a.genea = g;
    });
    corrige(rosa, QStringLiteral("fr12345202000099"), Nouveau);

    const QByteArray nouveau = Nouveau.toLatin1() + QByteArray(2, ' ');
    EXPECT_EQ(fiche(Viande, 1, 824).mid(2, 20), nouveau);  // her birth record
    EXPECT_EQ(fiche(Viande, 2, 824).mid(2, 20), nouveau);  // her weighing
    EXPECT_EQ(fiche(QStringLiteral("\\Sanitaire\\Medic.fic"), 1, 788).mid(4, 20), nouveau);
    EXPECT_EQ(fiche(Etat, rosa, 246).mid(2, 20), nouveau);
    EXPECT_EQ(fiche(Genea, mimi, 1804).mid(66 + 42, 20), nouveau);  // MIMI's dam
    EXPECT_EQ(fiche(Genea, mimi, 1804).mid(66 + 62, 4), QByteArray("ROSA"));

    // Her career: her identity, her act and her weighing, all under her new number.
    const QStringList lignes = carriere(rosa);
    EXPECT_EQ(lignes.value(1).mid(2, 18), Nouveau);
    EXPECT_TRUE(lignes.contains(QStringLiteral("  Vaccination") + QString(29, u' ') + QStringLiteral("    le 10/02/2024"))) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.contains(QStringLiteral("  PRODUCTION VIANDE"))) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(pesee(lignes, QStringLiteral("01/02/2024"))) << lignes.join(u'\n').toStdString();
}

// ROSA moved from her entry lot to lot 2, her card opened and only her sex clicked, "Enregistrement"
// pressed: her lot history and her birth record keep every byte; so does everything but her
// identity record and the hand-over file.
TEST_F(CorrectionDossier, SaCarteEnregistreeNeReecritPasSonHistorique) {
    ferme();
    ASSERT_EQ(rosa(), 1);
    ASSERT_TRUE(Lots::changeLot(1, QStringLiteral("0002 Engraissement 1"), QStringLiteral("Case 3"), QStringLiteral("Bât 2"),
                                QStringLiteral("01/01/2026"))
                    .ok());
    const QByteArray entrees = lit(QStringLiteral("\\Identite\\AnimLots.fic")), pesees = lit(Viande);
    ASSERT_EQ(entrees.size(), 2 * 215);
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    clique(cons.Option2(0));
    appuie(cons.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_TRUE(attends([&cons] { return !cons.estChargee(); }));
    EXPECT_EQ(fiche(QStringLiteral("\\Identite\\Identites.fic"), 1, 1288).mid(507, 3), QByteArray("M  "));
    EXPECT_EQ(lit(QStringLiteral("\\Identite\\AnimLots.fic")), entrees);
    EXPECT_EQ(lit(Viande), pesees);
}

// ROSA entered into her first lot, moved to lot 2, then NOUVELLE entered under her number: ROSA's
// number corrected on her card takes both her lot entries, her entry into the first lot too;
// NOUVELLE deleted from the register then takes only her own, and ROSA's keep every byte.
TEST_F(CorrectionDossier, DeplaceeElleGardeSonEntreeDevantLaSuivante) {
    ferme();
    ASSERT_EQ(rosa(), 1);
    ASSERT_TRUE(Lots::changeLot(1, QStringLiteral("0002 Engraissement 1"), QStringLiteral("Case 3"), QStringLiteral("Bât 2"),
                                QStringLiteral("01/01/2024"))
                    .ok());
    ASSERT_EQ(nouvelle(), 2);
    const QString entrees = QStringLiteral("\\Identite\\AnimLots.fic");
    const QByteArray saEntree = fiche(entrees, 3, 215);
    ASSERT_EQ(saEntree.mid(2, 30).trimmed(), Ancien.toLatin1());

    corrige(1, QStringLiteral("fr12345202000099"), Nouveau);
    QByteArray rosa1 = fiche(entrees, 1, 215), rosa2 = fiche(entrees, 2, 215);
    EXPECT_EQ(rosa1.mid(2, 30), Nouveau.toLatin1().leftJustified(30, ' '));
    EXPECT_EQ(rosa2.mid(2, 30), Nouveau.toLatin1().leftJustified(30, ' '));
    EXPECT_EQ(rosa2.mid(32, 40).trimmed(), QByteArray("0002 Engraissement 1"));
    EXPECT_EQ(fiche(entrees, 3, 215), saEntree);

    supprime(2);
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(fiche(entrees, 1, 215), rosa1);
    EXPECT_EQ(fiche(entrees, 2, 215), rosa2);
    EXPECT_EQ(fiche(entrees, 3, 215).mid(2, 30), QByteArray("@@@").leftJustified(30, ' '));
}

}  // namespace
