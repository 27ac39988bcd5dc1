#include <QApplication>
#include <QDir>

#include "store/Chemins.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The working folder is the current folder, captured once.
    Chemins::fixeDossierTravail(QDir::currentPath());
    return 0;
}
