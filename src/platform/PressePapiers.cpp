/*
 * Reads and writes plain text through the application's clipboard and the middle-button selection;
 * each call does nothing or returns an empty string when there is no clipboard object.
 */
#include "platform/PressePapiers.h"

#include <QClipboard>
#include <QGuiApplication>

void PressePapiers::ecritTexte(const QString& texte) {
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(texte);
}

QString PressePapiers::texte() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

bool PressePapiers::selectionPossible() {
    const QClipboard* c = QGuiApplication::clipboard();
    return c && c->supportsSelection();
}

QString PressePapiers::texteSelection() {
    return selectionPossible() ? QGuiApplication::clipboard()->text(QClipboard::Selection) : QString();
}
