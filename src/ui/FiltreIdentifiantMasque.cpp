/*
 * Gives a masked identifier box its key handling. installe makes a filter owned by the box and
 * sets caractere as the box's per-character rule. eventFilter acts on Backspace only.
 */
#include "ui/FiltreIdentifiantMasque.h"

#include <QKeyEvent>

#include "platform/Messages.h"
#include "ui/ChampMasque.h"

FiltreIdentifiantMasque::FiltreIdentifiantMasque(ChampMasque* champ, const QString& masqueLibre)
    : QObject(champ), champ_(champ), masqueLibre_(masqueLibre) {}

void FiltreIdentifiantMasque::installe(ChampMasque* champ, const QString& masqueLibre) {
    // The filter's QObject parent is the box, so it is deleted with the box.
    champ->installEventFilter(new FiltreIdentifiantMasque(champ, masqueLibre));
    // Keys and pastes alike go through the box's rule.
    champ->setRegleCaractere(&FiltreIdentifiantMasque::caractere);
}

QChar FiltreIdentifiantMasque::caractere(QChar c) {
    // A null QChar is how a refused character is reported.
    if (c == u'@' || c == u'"') return {};
    // Only ASCII a to z are raised to capitals; accented letters pass through unchanged.
    if (c >= u'a' && c <= u'z') return c.toUpper();
    return c;
}

bool FiltreIdentifiantMasque::eventFilter(QObject* objet, QEvent* e) {
    // Events of other objects, and events other than key presses, go on as usual.
    if (objet != champ_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Backspace) {
        Messages::bip();
        champ_->setMasque(masqueLibre_);
        champ_->setFocus();
        // Returning true swallows the Backspace, so the box never performs its own deletion.
        return true;
    }
    return false;
}
