#include "platform/Polices.h"

#include <QFont>
#include <fontconfig/fontconfig.h>

void Polices::installeSubstitutions() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

Polices::Prechargement::Prechargement() : fil_([] { FcInit(); }) {}

Polices::Prechargement::~Prechargement() { attends(); }

void Polices::Prechargement::attends() {
    if (fil_.joinable()) fil_.join();
}
