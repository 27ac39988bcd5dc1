// The plain health lists, the four administration lists and the two health plans.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "BancSanitaire.h"
#include "health/PropSanitAdministration.h"
#include "health/PropSanitAffections.h"
#include "health/PropSanitBatiments.h"
#include "health/PropSanitPlanGestation.h"
#include "health/PropSanitPlanSanitaire.h"
#include "health/PropSanitProphylaxie.h"

namespace {
const QString Affections = QStringLiteral("\\Propos\\Sanitaire\\Affections.fic");
const QString Prophylaxie = QStringLiteral("\\Propos\\Sanitaire\\Prophylaxie.fic");
const QString Batiments = QStringLiteral("\\Propos\\Sanitaire\\Batiments.fic");
const QString Modes = QStringLiteral("\\Propos\\Sanitaire\\ModeAdministration.fic");
const QString Conditionnement = QStringLiteral("\\Propos\\Sanitaire\\Conditionnement.fic");
const QString Unites = QStringLiteral("\\Propos\\Sanitaire\\Unités.fic");
const QString PlanGestation = QStringLiteral("\\Propos\\Sanitaire\\PlanGestation.fic");
const QString PlanSanitaire = QStringLiteral("\\Propos\\Sanitaire\\PlanSanitaire.fic");
const QString TitreSuppression = QStringLiteral("Suppression d'un élément de la liste");

class ListesSanitaires : public BancSanitaire {
protected:
    static void ajoute(FenetreListe& f, const QString& libelle) {
        f.Text1()->clear();
        tape(f.Text1(), libelle);
        clique(f.Command1());
    }
};
}  // namespace

TEST_F(ListesSanitaires, AffectionsOfficiellesGardeesEtNumerosConserves) {
    PropSanitAffections& f = ouvre<PropSanitAffections>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Affections, Interventions"));
    ASSERT_EQ(f.List1()->count(), 34);
    ASSERT_EQ(f.List1()->item(33)->text().trimmed(), QStringLiteral("Tuberculose"));

    // An official item: refused, without a beep; it stays.
    presseElement(f.List1(), 33);
    repondOK();
    touche(f.List1(), Qt::Key_Delete);
    derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Suppression impossible"), Refus, TitreSuppression);
    EXPECT_EQ(repondeur.bips, 0);
    EXPECT_EQ(f.List1()->count(), 34);

    // "Plaie" is there already, blanks around it or not; "plaie" is another label, inserted before
    // the item still pressed.
    repondOK();
    ajoute(f, QStringLiteral("  Plaie "));
    derniereBoite(QStringLiteral("Ce Libellé existe déjà, enregistrement impossible"), Refus, QStringLiteral("Enregistrement"));
    ajoute(f, QStringLiteral("plaie"));
    ajoute(f, QStringLiteral("Gale"));
    ASSERT_EQ(f.List1()->count(), 36);
    EXPECT_EQ(f.List1()->item(33)->text(), QStringLiteral("plaie"));
    EXPECT_EQ(f.List1()->item(35)->text(), QStringLiteral("Gale"));

    // An item added here is not official: it goes after a confirmation.
    presseElement(f.List1(), 35);
    repondOui();
    touche(f.List1(), Qt::Key_Delete);
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"), Question, TitreSuppression);
    ASSERT_EQ(f.List1()->count(), 35);

    // Written by item data: the official items keep 1, the new one 0.
    ASSERT_TRUE(f.decharger());
    const QByteArray fichier = lit(Affections);
    ASSERT_EQ(fichier.size(), 35 * 88);
    EXPECT_EQ(fichier.left(88), propositionSansCode("Actinobacillose", 1));
    EXPECT_EQ(fichier.mid(33 * 88, 88), propositionSansCode("plaie", 0));
    EXPECT_EQ(fichier.mid(34 * 88), propositionSansCode("Tuberculose", 1));

    // Reopened, "plaie" still goes.
    ouvre<PropSanitAffections>();
    presseElement(f.List1(), 33);
    repondOui();
    touche(f.List1(), Qt::Key_Delete);
    EXPECT_EQ(f.List1()->count(), 34);
}

// A label the file holds at its full forty characters shows whole when double-clicked, and a
// modification that changed nothing writes it back whole.
TEST_F(ListesSanitaires, LibelleDeQuaranteCaracteresRenduEntier) {
    PropSanitAffections& f = ouvre<PropSanitAffections>();
    const QString sdrp = QStringLiteral("SDRP (Syndrome Dysgénésique et Respirato");
    ASSERT_EQ(f.List1()->item(32)->text(), sdrp);
    doubleCliqueElement(f.List1(), 32);
    EXPECT_EQ(f.Text1()->text(), sdrp);
    repondOui();
    clique(f.Command1());
    derniereBoite(QStringLiteral("Confirmation de la modification"), Question, QStringLiteral("Enregistrement - Modification"));
    EXPECT_EQ(f.List1()->item(32)->text(), sdrp);
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Affections).mid(32 * 88, 88), propositionSansCode("SDRP (Syndrome Dysg\xE9n\xE9sique et Respirato", 1));
    repondeur.bips = 0;
}

TEST_F(ListesSanitaires, AjoutRapideFermeLaListeEtNumeroteParPosition) {
    Module1.ListeAppelee = QStringLiteral("PropSanitProphylaxie");
    PropSanitProphylaxie& f = ouvre<PropSanitProphylaxie>();
    EXPECT_EQ(libelles(f.List1()), QStringList({QStringLiteral("Prise de sang"), QStringLiteral("Vaccination")}));
    // A label that would end the list at its next reading is refused.
    repondOK();
    ajoute(f, QStringLiteral("(rappel)"));
    derniereBoite(QStringLiteral("Veuillez renseigner l'Intitulé"), Refus, QStringLiteral("Enregistrement"));
    ajoute(f, QStringLiteral("Vermifugation"));
    EXPECT_TRUE(attends([&] { return !f.estChargee(); }));
    EXPECT_EQ(lit(Prophylaxie), propositionSansCode("Prise de sang", 1) + propositionSansCode("Vaccination", 2) +
                                    propositionSansCode("Vermifugation", 3));

    // The building interventions start without a file: the window's load creates it empty; an
    // empty list closes into an empty file.
    Module1.ListeAppelee.clear();
    EXPECT_FALSE(existe(Batiments));
    PropSanitBatiments& b = ouvre<PropSanitBatiments>();
    EXPECT_EQ(b.List1()->count(), 0);
    EXPECT_TRUE(existe(Batiments));
    EXPECT_EQ(lit(Batiments), QByteArray());
    ASSERT_TRUE(b.decharger());
    EXPECT_TRUE(existe(Batiments));
    EXPECT_EQ(lit(Batiments), QByteArray());
}

// Opened by a "+", the list closes after an addition; its file cannot be written (a folder in its
// place): the box that says so while the window is closing is answered by a real click, Enter or
// Escape, and the window stays open with what was typed.
TEST_F(ListesSanitaires, AjoutRapideSansFichierLaBoiteRepond) {
    int n = 0;
    for (const Geste& g : gestesDeReponse()) {
        SCOPED_TRACE(g.nom);
        const QString libelle = QStringLiteral("Boiterie %1").arg(++n);
        Module1.ListeAppelee = QStringLiteral("PropSanitAffections");
        PropSanitAffections& f = ouvre<PropSanitAffections>();
        ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/Propos/Sanitaire/Affections.fic")));
        ASSERT_TRUE(QDir(dossier()).mkpath(QStringLiteral("Propos/Sanitaire/Affections.fic")));
        const BoiteReelle boite = repondALaBoite(g.repond, [&] {
            ajoute(f, libelle);
            laisseFiler();
        });
        EXPECT_TRUE(boite.vue);
        EXPECT_EQ(boite.texte, QStringLiteral("Enregistrement impossible : \\Propos\\Sanitaire\\Affections.fic"));
        EXPECT_FALSE(boite.sansReponse);
        EXPECT_TRUE(f.estChargee());
        EXPECT_FALSE(f.enregistree());
        EXPECT_TRUE(libelles(f.List1()).contains(libelle));
        ASSERT_TRUE(QDir(dossier() + QStringLiteral("/Propos/Sanitaire/Affections.fic")).removeRecursively());
        ASSERT_TRUE(f.decharger());
    }
    Module1.ListeAppelee.clear();
}

TEST_F(ListesSanitaires, AdministrationEcritChaqueListeModifiee) {
    PropSanitAdministration& f = ouvre<PropSanitAdministration>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Modes d'administration"));
    ASSERT_EQ(f.List(1)->count(), 5);
    ASSERT_EQ(f.List(2)->count(), 7);
    const QByteArray modes = lit(Modes);

    // "Tube" deleted: nothing written until the window closes.
    presseElement(f.List(1), 4);
    repondOui();
    touche(f.List(1), Qt::Key_Delete);
    EXPECT_EQ(f.List(1)->count(), 4);
    // Enter records a unit without writing and moves on to the list's "OK", which with an empty
    // box writes nothing either.
    const QByteArray unites = lit(Unites);
    tape(f.Text(2), QStringLiteral("dose"));
    touche(f.Text(2), Qt::Key_Return);
    laisseFiler();
    EXPECT_EQ(f.List(2)->count(), 8);
    EXPECT_TRUE(f.Text(2)->text().isEmpty());
    EXPECT_TRUE(attends([&] { return QApplication::focusWidget() == f.Command(2); }));
    repondOK();
    clique(f.Command(2));
    derniereBoite(QStringLiteral("Veuillez renseigner l'Intitulé"), Refus, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(Unites), unites);
    // A double-click in one list arms the modification of that list only.
    doubleCliqueElement(f.List(0), 0);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("IMU  Intra-musculaire"));
    tape(f.Text(3), QStringLiteral("Truie"));
    clique(f.Command(3));
    EXPECT_EQ(f.List(3)->count(), 5);
    EXPECT_EQ(f.List(0)->item(0)->text().trimmed(), QStringLiteral("IMU  Intra-musculaire"));

    // "OK" of the "par" units wrote that list, numbered by position.
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Sanitaire\\UnitésPar.fic")),
              propositionSansCode("kg", 1) + propositionSansCode("100 kg", 2) + propositionSansCode("Bovin adulte", 3) +
                  propositionSansCode("Veau", 4) + propositionSansCode("Truie", 5));

    // Closing writes the lists changed since their last "OK", and those only.
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Conditionnement), propositionSansCode("Sachets", 1) + propositionSansCode("Ampoules", 2) +
                                        propositionSansCode("Comprim\xE9s", 3) + propositionSansCode("Flacon", 4));
    EXPECT_EQ(lit(Unites), propositionSansCode("cc", 1) + propositionSansCode("ml", 2) + propositionSansCode("sachet", 3) +
                               propositionSansCode("ampoule", 4) + propositionSansCode("comprim\xE9", 5) +
                               propositionSansCode("flacon", 6) + propositionSansCode("goutte", 7) + propositionSansCode("dose", 8));
    EXPECT_EQ(lit(Modes), modes);
}

TEST_F(ListesSanitaires, AdministrationFinsDeListe) {
    // A packaging beginning with a blank is an ordinary item; in the modes it ends the list.
    ecrit(Conditionnement, proposition("Sachets", "", 1) + proposition(" vrac", "", 2) + QByteArray(88, '\0') + proposition("Tube", "", 4));
    ecrit(Modes, proposition("IMU  Intra-musculaire", "", 1) + proposition(" vrac", "", 2) + proposition("VOR  Voie orale", "", 3));
    PropSanitAdministration& f = ouvre<PropSanitAdministration>();
    EXPECT_EQ(libelles(f.List(1)), QStringList({QStringLiteral("Sachets"), QStringLiteral("vrac")}));
    EXPECT_EQ(libelles(f.List(0)), QStringList({QStringLiteral("IMU  Intra-musculaire")}));
}

TEST_F(ListesSanitaires, PlansFermesPuisRouverts) {
    PropSanitPlanSanitaire& g = ouvre<PropSanitPlanSanitaire>();
    EXPECT_EQ(g.windowTitle(), QStringLiteral("Plan sanitaire général"));
    ASSERT_EQ(g.List1()->count(), 5);
    // 15 weeks typed give 105 days; 30 days show 4 weeks.
    tape(g.Text2(), QStringLiteral("30"));
    EXPECT_EQ(g.Text3()->text(), QStringLiteral("4"));
    g.Text2()->clear();
    EXPECT_EQ(g.Text3()->text(), QStringLiteral("0"));
    tape(g.Text1(), QStringLiteral("Vaccin PRRS"));
    g.Text3()->clear();
    tape(g.Text3(), QStringLiteral("15"));
    EXPECT_EQ(g.Text2()->text(), QStringLiteral("105"));
    clique(g.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(libelles(g.List1()),
              QStringList({QStringLiteral("01 Cordon ombilical"), QStringLiteral("03 Fer Dextran"), QStringLiteral("105 Vaccin PRRS"),
                           QStringLiteral("15 Castration"), QStringLiteral("17 Vaccin"), QStringLiteral("30 Rappel")}));
    // A first-run item cannot be modified.
    doubleCliqueElement(g.List1(), 0);
    EXPECT_EQ(g.Text1()->text(), QStringLiteral("Cordon ombilical"));
    EXPECT_EQ(g.Text2()->text(), QStringLiteral("01"));
    repondOK();
    clique(g.Command1());
    derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible"), Refus,
                  QStringLiteral("Modification d'un élément de la liste"));
    ASSERT_TRUE(g.decharger());
    EXPECT_EQ(lit(PlanSanitaire), proposition("01 Cordon ombilical", "01", 1) + proposition("03 Fer Dextran", "03", 2) +
                                      proposition("105 Vaccin PRRS", "105", 3) + proposition("15 Castration", "15", 4) +
                                      proposition("17 Vaccin", "17", 5) + proposition("30 Rappel", "30", 6));
    ouvre<PropSanitPlanSanitaire>();
    EXPECT_EQ(g.List1()->count(), 6);
    EXPECT_EQ(numero(g.List1(), 2), 3);

    // The gestation plan: two-digit weeks only.
    PropSanitPlanGestation& p = ouvre<PropSanitPlanGestation>();
    ASSERT_EQ(libelles(p.List1()), QStringList({QStringLiteral("12 Vermifuge - Vitamines A, D et E")}));
    for (const char* code : {"5", "00"}) {
        repondOK();
        p.Text1()->clear();
        p.Text2()->clear();
        tape(p.Text1(), QStringLiteral("Vaccin parvovirose"));
        tape(p.Text2(), QString::fromLatin1(code));
        clique(p.Command1());
        derniereBoite(QStringLiteral("Veuillez renseigner le Code (2 chiffres)"), Refus, QStringLiteral("Enregistrement"));
    }
    p.Text2()->clear();
    tape(p.Text2(), QStringLiteral("08"));
    clique(p.Command1());
    ASSERT_TRUE(p.decharger());
    EXPECT_EQ(lit(PlanGestation),
              proposition("08 Vaccin parvovirose", "08", 1) + proposition("12 Vermifuge - Vitamines A, D et E", "12", 2));
    ouvre<PropSanitPlanGestation>();
    EXPECT_EQ(libelles(p.List1()),
              QStringList({QStringLiteral("08 Vaccin parvovirose"), QStringLiteral("12 Vermifuge - Vitamines A, D et E")}));
}
