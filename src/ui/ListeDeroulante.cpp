#include "ui/ListeDeroulante.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

ListeDeroulante::ListeDeroulante(QWidget* parent) : QComboBox(parent) {
    // Tab and click give the focus, the wheel does not: it must not make the list its own.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (finDeSaisie_) return;
        // The farmer picked the item the toolkit had matched: it is his now.
        courantDeLaBoite_ = false;
        emit choisi(index);
    });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { courantDeLaBoite_ = finDeSaisie_; });
}

bool ListeDeroulante::montreElement(const QComboBox* c, int i) {
    if (i < 0 || i >= c->count()) return false;
    if (!c->isEditable()) return true;
    return c->currentText() == c->itemText(i).left(c->lineEdit()->maxLength());
}

int ListeDeroulante::choix() const {
    const int i = currentIndex();
    if (i < 0 || courantDeLaBoite_ || !montreElement(this, i)) return -1;
    return i;
}

int ListeDeroulante::choixDe(QComboBox* c) {
    if (ListeDeroulante* l = de(c)) return l->choix();
    const int i = c->currentIndex();
    return montreElement(c, i) ? i : -1;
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

// The wheel over a list the farmer is not in goes on to what lies beneath it.
void ListeDeroulante::wheelEvent(QWheelEvent* e) {
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}
