#include "lists/PropAnim.h"

#include <QAction>
#include <QMenuBar>

#include "store/Module1.h"
#include "ui/ChangeModule.h"
#include "ui/Navigation.h"

namespace {
const QString Especes = QStringLiteral("PropAnimEspèces");
const QString Types = QStringLiteral("PropAnimTypes");
const QString Races = QStringLiteral("PropAnimRaces");
const QString Categ = QStringLiteral("PropAnimCateg");
const QString ReproMales = QStringLiteral("PropAnimReproMâles");
const QString ReproFem = QStringLiteral("PropAnimReproFem");
const QString Lots = QStringLiteral("PropAnimLots");
const QString Viande = QStringLiteral("PropAnimViande");
const QString Plan = QStringLiteral("PropAnimPlan");

// Shows a window that the program has.
void montre(const QString& nom) {
    if (Fenetre* f = Fenetres::parNom(nom)) f->afficher();
}
}  // namespace

PropAnim::PropAnim() : Fenetre(nom()) {}

const QStringList& PropAnim::listes() {
    static const QStringList l{Especes, ReproMales, ReproFem, Types, Races, Categ, Lots, Viande, Plan};
    return l;
}

void PropAnim::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Propositions -  Animaux"));
    bordureFixe();
    setWindowState(Qt::WindowMaximized);
    QWidget* s = surface();
    s->setAutoFillBackground(true);
    QPalette fond = s->palette();
    fond.setColor(QPalette::Window, QColor(255, 192, 128));
    s->setPalette(fond);

    QMenuBar* barre = barreMenus();
    ChangeModule::installe(this, barre);
    auto action = [&](const QString& nomAction, const QString& texte, auto faire) {
        QAction* a = barre->addAction(texte);
        a->setObjectName(nomAction);
        connect(a, &QAction::triggered, this, faire);
    };
    action(QStringLiteral("MenuToutAffich"), QStringLiteral("[Tout afficher]"), [this] { ToutAfficher(); });
    action(QStringLiteral("MenuEspèces"), QStringLiteral("Espèces"), [this] { AfficheListe(Especes); });
    action(QStringLiteral("MenuTypes"), QStringLiteral("Types"), [this] { AfficheListe(Types); });
    action(QStringLiteral("MenuRaces"), QStringLiteral("Races"), [this] { AfficheListe(Races); });
    action(QStringLiteral("MenuCateg"), QStringLiteral("Catégories"), [this] { AfficheListe(Categ); });
    action(QStringLiteral("MenuReproMâles"), QStringLiteral("Repro Mâles"), [this] { AfficheListe(ReproMales, true); });
    action(QStringLiteral("MenuReproFem"), QStringLiteral("Repro Femelles"), [this] { AfficheListe(ReproFem); });
    action(QStringLiteral("MenuLots"), QStringLiteral("Lots"), [this] { AfficheListe(Lots); });
    action(QStringLiteral("MenuPropViande"), QStringLiteral("Croissance - Engraissement"), [this] { AfficheListe(Viande); });
    action(QStringLiteral("MenuPlan"), QStringLiteral("Plan"), [this] { AfficheListe(Plan); });
    action(QStringLiteral("MenuAide"), QStringLiteral("Aide"), [] { OuvreAide(); });
}

void PropAnim::Form_Load() {
    setCaption(Caption() + Module1.SuffixeTitre);
    Module1.ListeAppelee = nom();
    for (const QString& n : listes()) montre(n);
}

void PropAnim::AfficheListe(const QString& fenetre, bool gardePlan) {
    for (const QString& n : listes()) {
        if (gardePlan && n == Plan) continue;
        if (Fenetre* f = Fenetres::trouve(n)) f->masquer();
    }
    montre(fenetre);
}

void PropAnim::ToutAfficher() {
    for (const QString& n : {Especes, Types, Races, Categ, ReproMales, ReproFem, Lots, Viande, Plan}) montre(n);
}

// The tag is emptied first, so that the list windows closed here do not show one another again.
// The entry and exit reasons, which other list windows show, close with the shell: no list window
// outlives it with edits not yet written.
void PropAnim::Form_Unload(bool& /*annule*/) {
    Module1.ListeAppelee.clear();
    const QStringList fermees{Categ, Especes, Lots, Types, Races, ReproMales, ReproFem, Viande, Plan,
                              QStringLiteral("PropAnimEntrées"), QStringLiteral("PropAnimSorties")};
    for (const QString& n : fermees)
        if (Fenetre* f = Fenetres::trouve(n)) f->decharger();
}

DECLARE_FENETRE(PropAnim)
