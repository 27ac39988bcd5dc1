/*
 * Builds the list shell from its table (caption, fixed border, full screen, optional backdrop
 * colour, then the module menu, one item per list entry and "Aide"). On load it appends the farm
 * suffix to the caption and shows the listed windows; on unload it unloads those found.
 */
#include "ui/CoquilleListes.h"

#include <QAction>
#include <QMenuBar>

#include "store/Module1.h"
#include "ui/ChangeModule.h"
#include "ui/Navigation.h"

CoquilleListes::CoquilleListes(const QString& nom, Modele modele) : Fenetre(nom), modele_(std::move(modele)) {}

void CoquilleListes::construire() {
    setCaption(modele_.titre);
    bordureFixe();
    pleinEcran();
    // An invalid colour keeps the system backdrop; autofill lets the palette's Window colour paint
    // the surface.
    if (modele_.fond.isValid()) {
        QWidget* s = surface();
        s->setAutoFillBackground(true);
        QPalette fond = s->palette();
        fond.setColor(QPalette::Window, modele_.fond);
        s->setPalette(fond);
    }

    ChangeModule::installe(this, barreMenus());
    // Each handler captures the index and calls the virtual `choisit`, so a derived shell can
    // handle an item itself.
    for (std::size_t i = 0; i < modele_.menu.size(); ++i)
        connect(elementMenu(modele_.menu[i].nom, modele_.menu[i].texte), &QAction::triggered, this,
                [this, i] { choisit(modele_.menu[i]); });
    connect(elementMenu(QStringLiteral("MenuAide"), QStringLiteral("Aide")), &QAction::triggered, this, [] { OuvreAide(); });
}

void CoquilleListes::OuvreListesCoquille() {
    setCaption(Caption() + Module1.SuffixeTitre);
    for (const QString& n : modele_.ouvertes) OuvreFenetre(n);
}

void CoquilleListes::choisit(const Element& e) { OuvreFenetre(e.fenetre); }

void CoquilleListes::Form_Unload(bool& /*annule*/) {
    // A window not found is skipped.
    for (const QString& n : modele_.fermees)
        if (Fenetre* f = Fenetres::trouve(n)) f->decharger();
}
