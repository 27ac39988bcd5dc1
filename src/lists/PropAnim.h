#pragma once
// The shell of the animal reference lists: the nine list windows float above it. Unlike the other
// shells, a list item hides the other list windows, and while it is open `ListeAppelee` holds
// "PropAnim".
#include <QStringList>

#include "ui/CoquilleListes.h"

class PropAnim : public CoquilleListes {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("PropAnim"); }
    PropAnim();

    // The nine list windows, in the order the shell shows them at its opening.
    static const QStringList& listes();
    // Hides the nine list windows (but the production plan when `gardePlan`), then shows one.
    void AfficheListe(const QString& fenetre, bool gardePlan = false);
    // "[Tout afficher]".
    void ToutAfficher();

protected:
    void Form_Load() override;
    void Form_Unload(bool& annule) override;
    void choisit(const Element& e) override;
};
