#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Polices.h"
#include "ui/Couleurs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Polices::installeSubstitutions();
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstalleTextesGrises();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
