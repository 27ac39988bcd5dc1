/*
 * Builds the notification document window for births, entries and exits. It has a fixed border, no
 * close box, a white surface and a Close menu. On load it appends the shared title suffix, centres
 * itself on the primary screen, then maximises.
 */
#include "identification/Ident_Notification.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "store/Module1.h"
#include "ui/Couleurs.h"
#include "ui/Navigation.h"

void Ident_Notification::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Document de Notification : Naissances, Entrées, Sorties"));
    bordureFixe();
    setWindowFlag(Qt::WindowCloseButtonHint, false);  // no control box
    Colore(surface(), Qt::white, Qt::black);
    menuFermer();
    // The print menu does nothing.
    elementMenu(QStringLiteral("MenuImprimer"), QStringLiteral("Imprimer"));
    tailleClient(15000, 10230);
}

void Ident_Notification::Form_Load() {
    // Appends Module1.SuffixeTitre to the caption that construire already set.
    setCaption(Caption() + Module1.SuffixeTitre);
    // Centred on the screen, maximised.
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        // With no primary screen, centring is skipped and the window is still maximised.
        QRect r = geometry();
        r.moveCenter(ecran->availableGeometry().center());
        setGeometry(r);
    }
    setWindowState(Qt::WindowMaximized);
}

DECLARE_FENETRE(Ident_Notification)
