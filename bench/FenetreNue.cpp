// A bare Qt window that draws text, the floor of the start-up benchmark: shown maximised with one
// label, as a window with text must be, it ends once shown, active and painted, as the program does
// under the same measurement.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/Programme.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
    auto* etiquette = new QLabel(QStringLiteral("Planning annuel"), &fenetre);
    etiquette->move(20, 20);
    fenetre.showMaximized();
    fenetre.activateWindow();
    Programme::mesureDemarrage(&fenetre);
    return app.exec();
}
