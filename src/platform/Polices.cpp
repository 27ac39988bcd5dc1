#include "platform/Polices.h"

#include <QApplication>
#include <QFont>
#include <fontconfig/fontconfig.h>
#include <system_error>

void Polices::installeSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The forms' font is narrower than Arial: the narrow cut keeps within the designed widths the
    // values and headings that boxes and grid columns were sized for, their margins here included.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    // Every font of the windows inherits it, unless set otherwise.
    QFont application = QApplication::font();
    application.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(application);
}

namespace {
Polices::Prechargement* enCours = nullptr;
}

void Polices::pretes() {
    if (enCours) enCours->attends();
}

Polices::Prechargement::Prechargement() {
    enCours = this;
    try {
        fil_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first text loads the configuration itself.
    }
}

Polices::Prechargement::~Prechargement() {
    attends();
    if (enCours == this) enCours = nullptr;
}

void Polices::Prechargement::attends() {
    if (fil_.joinable()) fil_.join();
}
