#pragma once
// The notification document of births, entries and exits.
#include "ui/Fenetre.h"

class Ident_Notification : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Ident_Notification"); }
    Ident_Notification() : Fenetre(nom()) {}

protected:
    void construire() override;
    void Form_Load() override;
};
