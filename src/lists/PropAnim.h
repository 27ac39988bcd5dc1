#pragma once
// The shell of the animal reference lists (`CoquilleListes`): a maximised backdrop whose menu bar
// shows, hides and closes the nine list windows that float above it, and carries the module menu.
// While it is open `ListeAppelee` holds "PropAnim".
#include <QStringList>

#include "ui/Fenetre.h"

class PropAnim : public Fenetre {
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
    void construire() override;
    void Form_Load() override;
    void Form_Unload(bool& annule) override;
};
