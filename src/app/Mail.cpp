/*
 * Builds the mail window and, as it loads, opens the desktop's mail composer with a short greeting
 * to the support address for the user to send.
 */
#include "app/Mail.h"

#include "platform/Courrier.h"
#include "platform/Messages.h"

void Mail::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Courrier"));
    tailleClient(4680, 3195);
}

void Mail::Form_Load() {
    const Courrier::Message message{AdresseSupport, QStringLiteral("Un petit bonjour"), QStringLiteral("Salut.")};
    // A false result means no composer could be opened, so the user is told with a critical box.
    if (!Courrier::compose(message))
        Messages::boite(QStringLiteral("Messagerie indisponible : le message à ") + AdresseSupport +
                            QStringLiteral(" n'a pas pu être préparé"),
                        Messages::IconeCritique);
}

DECLARE_FENETRE(Mail)
