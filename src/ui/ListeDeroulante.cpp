#include "ui/ListeDeroulante.h"

#include <QFocusEvent>
#include <QKeyEvent>

ListeDeroulante::ListeDeroulante(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!finDeSaisie_) emit choisi(index);
    });
}

// Leaving an editable box (for another field, another window or its own drop-down) finishes its
// text: Qt then chooses the item of that text and says so through `activated`.
void ListeDeroulante::focusOutEvent(QFocusEvent* e) {
    const bool avant = finDeSaisie_;
    finDeSaisie_ = true;
    QComboBox::focusOutEvent(e);
    finDeSaisie_ = avant;
}

// Enter in an editable box finishes its text the same way; the keys that move through the items
// are picks.
void ListeDeroulante::keyPressEvent(QKeyEvent* e) {
    const bool fin = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool avant = finDeSaisie_;
    finDeSaisie_ = avant || fin;
    QComboBox::keyPressEvent(e);
    finDeSaisie_ = avant;
}
