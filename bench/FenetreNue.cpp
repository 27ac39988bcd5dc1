// A bare Qt window, the floor of the start-up benchmark: shown maximised, it ends once shown,
// active and painted, as the program does under the same measurement.
#include <QApplication>
#include <QWidget>

#include "platform/Programme.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
    fenetre.showMaximized();
    fenetre.activateWindow();
    Programme::mesureDemarrage(&fenetre);
    return app.exec();
}
