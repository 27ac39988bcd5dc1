#pragma once
// The screen-resolution window: one button per screen size over a blue gradient.
#include <QColor>

#include "platform/ModesAffichage.h"
#include "ui/Fenetre.h"

class ResolutionEcran : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("ResolutionEcran"); }
    ResolutionEcran() : Fenetre(nom()) {}

    // The colour of band i of the gradient for selector 1 (red), 2 (green) or 3 (blue): the
    // component is 256 - i, at most 255; black for any other selector.
    static QColor couleurBande(int i, int selecteur);

protected:
    void construire() override;
    void Form_Load() override;

private:
    void Command1_Click(int index);
    void ChangeResolution(int largeur, int hauteur);
    void DegradeFond(int selecteur);

    // The display mode last read and asked for; it keeps its content between clicks.
    ModesAffichage::Mode mode_;
};
