#pragma once
// The mail window: as it loads it opens the desktop's mail composer with a short message to the
// support address, for the user to send.
#include "ui/Fenetre.h"

class Mail : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Mail"); }
    Mail() : Fenetre(nom()) {}

    static inline const QString AdresseSupport = QStringLiteral("support@tramivo.fr");

protected:
    void construire() override;
    void Form_Load() override;
};
