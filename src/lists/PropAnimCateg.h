#pragma once
// The animal categories with their coefficients: "\Propos\Animaux\Catégories.fic". A category can
// neither be added nor renamed here: its coefficient is changed, or the category removed.
#include "ui/EditeurListe.h"

class PropAnimCateg : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnimCateg"); }
    PropAnimCateg();

protected:
    void construire() override;
    void Command1_Click() override;
};
