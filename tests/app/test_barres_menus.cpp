// The menu bars of the windows: each item's design name and caption, in the order they stand.
#include <QAction>
#include <QMenuBar>

#include "support/Banc.h"

namespace {
class BarresMenus : public Banc {};

// Lists the top-level actions of the window's menu bar in their order, each as its design name and
// caption joined by a bar, for example "MenuGen|MENU GENERAL"; submenu items are not included.
QStringList elements(Fenetre& f) {
    QStringList r;
    for (QAction* a : f.barreMenus()->actions()) r << a->objectName() + u'|' + a->text();
    return r;
}
}  // namespace

// Each case opens one window by its design name and compares its menu bar item by item, so both a
// missing item and a misplaced one fail the comparison.
TEST_F(BarresMenus, ElementsDansLOrdre) {
    premierDemarrage();
    const QString gen = QStringLiteral("MenuGen|MENU GENERAL");
    // The three items that end the bars of the main registers, kept in their order: printing,
    // calculator, help.
    const QString fin[] = {QStringLiteral("MenuImpression|Impression"), QStringLiteral("MenuCalcul|Calculatrice"),
                           QStringLiteral("MenuAide|Aide")};
    const QString affichage = QStringLiteral("MenuAffichage|Affichage"), fermer = QStringLiteral("MenuFermer|Fermer");
    const struct {
        QString fenetre;
        QStringList elements;
        // Only the reproduction register is marked: opening it with an empty register puts up a
        // message that needs an answer.
        bool rienEnFichier = false;  // the empty register says so as it opens
    } cas[] = {
        {QStringLiteral("Identification"),
         {gen, QStringLiteral("MenuEntrée|Entrée Reproducteur"), QStringLiteral("MenuEntréeEngr|Entrée Engraissement"),
          QStringLiteral("MenuEtatTroupeau|Etat de l'élevage"), QStringLiteral("MenuAgenda|Agenda"), affichage, fin[0], fin[1], fin[2]}},
        {QStringLiteral("Repro"), {gen, affichage, fin[0], fin[1], fin[2]}, true},
        {QStringLiteral("Sanitaire"),
         {gen, QStringLiteral("MenuCarnetSanitaire|Carnet sanitaire"), QStringLiteral("MenuBâtiments|Bâtiments"), affichage, fin[0],
          fin[1], fin[2]}},
        {QStringLiteral("Viande"), {gen, affichage, fin[0], fin[1], fin[2]}},
        {QStringLiteral("Viande_Consultation"),
         {fermer, QStringLiteral("MenuPesée|Enregistrer Pesée"), QStringLiteral("MenuAptitude|Enregistrer Aptitude"), fin[2]}},
        {QStringLiteral("Carrières"),
         {fermer, QStringLiteral("MenuImprIndiv|Impression Dossier individuel"), QStringLiteral("MenuImprTout|Impression Tous Dossiers")}},
        {QStringLiteral("Ident_Notification"), {fermer, QStringLiteral("MenuImprimer|Imprimer")}},
        {QStringLiteral("Sanitaire_Carnet"), {fermer, QStringLiteral("MenuImpr|Impression")}},
        {QStringLiteral("Sanitaire_Batiments"), {QStringLiteral("MenuEnr|Enregistrement"), QStringLiteral("MenuImpr|Imprimer")}},
        {QStringLiteral("Agenda_Grille"), {fermer, fin[0]}},
        {QStringLiteral("Mvts_Lots_Histo"), {QStringLiteral("MenuImpr|Impression")}},
        {QStringLiteral("PropSanit"),
         {gen, QStringLiteral("MenuPlanGestation|Plan de Gestation"), QStringLiteral("MenuPlanSanitaire|Plan sanitaire général"),
          QStringLiteral("MenuProphylaxie|Prophylaxies"), QStringLiteral("MenuIntervention|Affections, interventions"),
          QStringLiteral("MenuAdministration|Modes d'administration"), QStringLiteral("MenuMédicaments|Médicaments"),
          QStringLiteral("MenuBatiments|Bâtiments"), QStringLiteral("MenuTiers|Carnet d'adresses"), fin[2]}},
    };
    for (const auto& c : cas) {
        // The answer is queued before the window opens, because the message comes up while the
        // window is loading.
        if (c.rienEnFichier) repondOK();
        Fenetre* f = ouvre(c.fenetre);
        ASSERT_NE(f, nullptr) << c.fenetre.toStdString();
        EXPECT_EQ(elements(*f), c.elements) << c.fenetre.toStdString();
        // Every loaded window is unloaded, not only this one, so that no window from one case is
        // still loaded when the next case opens its window.
        for (Fenetre* g : Fenetres::toutes()) g->decharger();
    }
}
