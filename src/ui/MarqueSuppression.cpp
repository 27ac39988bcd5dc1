/*
 * Keeps a text that begins with the deletion mark out of the records: `porte` only tests it, while
 * `refuse` also beeps, shows `Refus` and puts the focus back.
 */
#include "ui/MarqueSuppression.h"

#include <QWidget>

#include "platform/Messages.h"
#include "store/Texte.h"

bool MarqueSuppression::porte(const QString& texte) {
    return RogneCle(texte).startsWith(QStringLiteral("@@@"));
}

bool MarqueSuppression::refuse(const QString& texte, QWidget* champ) {
    if (!porte(texte)) return false;
    Messages::bip();
    Messages::boite(Refus, Messages::BoutonOK | Messages::IconeCritique);
    if (champ) champ->setFocus();
    return true;
}
