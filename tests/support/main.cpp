#include <QApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "ui/Couleurs.h"

int main(int argc, char** argv) {
    const QByteArray plateforme = qgetenv("QT_QPA_PLATFORM");
    // Off screen, a screen as large as the farm's, where every window fits with its frame (drawn
    // around the inside as a window manager draws it), so that its place can be checked.
    QTemporaryFile ecran;
    if (plateforme.isEmpty() || plateforme == "offscreen") {
        if (ecran.open()) {
            ecran.write(R"({"windowFrameMargins": true,
                           "screens": [{"name": "Ecran", "x": 0, "y": 0, "width": 1280, "height": 1024,
                                        "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            ecran.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ecran.fileName().toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    QApplication app(argc, argv);
    Polices::installeSubstitutions();
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstalleTextesGrises();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
