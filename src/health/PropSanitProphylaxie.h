/*
 * Declares a list window whose whole behaviour comes from the model in its source file.
 */
#pragma once
// Prophylaxis and vaccination acts, "\Propos\Sanitaire\Prophylaxie.fic".
#include "ui/EditeurListe.h"

class PropSanitProphylaxie : public FenetreListe {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropSanitProphylaxie"); }
    PropSanitProphylaxie();
};
