/*
 * Reads each box's text as a number through Conversions::Val and refuses a save at the first box
 * below zero.
 */
#include "ui/NombreNegatif.h"

#include <QLineEdit>

#include "platform/Messages.h"
#include "store/Conversions.h"

bool NombreNegatif::porte(const QString& texte) {
    return Conversions::Val(texte) < 0;
}

bool NombreNegatif::refuse(std::initializer_list<QLineEdit*> boites) {
    for (QLineEdit* t : boites) {
        if (!t || !porte(t->text())) continue;
        Messages::bip();
        Messages::boite(Refus, Messages::BoutonOK | Messages::IconeCritique);
        // The focus goes only to a box that can take it; the refusal stands either way.
        if (t->isVisible() && t->isEnabled()) t->setFocus();
        return true;
    }
    return false;
}
