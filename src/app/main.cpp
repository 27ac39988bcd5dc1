/*
 * Starts the program: preloads the fonts before the application object exists, prepares the
 * application, fixes the working folder, then loads the diary window, returns 1 when its start
 * fails, and otherwise runs the event loop and destroys every window before exiting.
 */
#include <QApplication>
#include <QDir>

#include "app/Agenda.h"
#include "platform/Polices.h"
#include "platform/Programme.h"
#include "store/Chemins.h"
#include "ui/Couleurs.h"

int main(int argc, char** argv) {
    Polices::Prechargement polices;
    QApplication app(argc, argv);
    Programme::prepareApplication();
    InstalleTextesGrises();
    // The working folder is the current folder, captured once.
    Chemins::fixeDossierTravail(QDir::currentPath());

    Agenda& agenda = Fenetres::get<Agenda>();
    agenda.charger();
    if (agenda.demarrageEchoue()) return 1;
    agenda.afficher();
    Programme::mesureDemarrage(&agenda);
    const int code = app.exec();
    Fenetres::detruireTout();
    return code;
}
