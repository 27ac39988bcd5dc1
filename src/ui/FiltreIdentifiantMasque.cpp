#include "ui/FiltreIdentifiantMasque.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/Messages.h"
#include "ui/ChampMasque.h"

FiltreIdentifiantMasque::FiltreIdentifiantMasque(ChampMasque* champ, const QString& masqueLibre)
    : QObject(champ), champ_(champ), masqueLibre_(masqueLibre) {}

void FiltreIdentifiantMasque::installe(ChampMasque* champ, const QString& masqueLibre) {
    champ->installEventFilter(new FiltreIdentifiantMasque(champ, masqueLibre));
}

bool FiltreIdentifiantMasque::eventFilter(QObject* objet, QEvent* e) {
    if (objet != champ_ || e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Backspace) {
        Messages::bip();
        champ_->setMasque(masqueLibre_);
        champ_->setFocus();
        return true;
    }
    const QString t = k->text();
    const QChar c = t.size() == 1 ? t[0] : QChar();
    if (c == u'@' || c == u'"') return true;
    if (c >= u'a' && c <= u'z') {
        // The box receives the capital in place of the small letter.
        QKeyEvent capitale(QEvent::KeyPress, k->key(), k->modifiers(), QString(c.toUpper()));
        QCoreApplication::sendEvent(champ_, &capitale);
        return true;
    }
    return false;
}
