// A bare Qt window that draws text, the floor of the start-up benchmark: shown maximised with one
// label, as a window with text must be (over the whole available screen, also where no window
// manager maximises it, as the program's main window is), it ends once shown, active and painted,
// as the program does under the same measurement.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include "platform/Programme.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("Fenêtre"));
    auto* etiquette = new QLabel(QStringLiteral("Planning annuel"), &fenetre);
    etiquette->move(20, 20);
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) fenetre.setGeometry(ecran->availableGeometry());
    fenetre.showMaximized();
    fenetre.activateWindow();
    Programme::mesureDemarrage(&fenetre);
    return app.exec();
}
