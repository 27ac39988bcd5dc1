#pragma once
// A button of the graphical style: its caption wraps onto as many lines as its width needs.
#include <QPushButton>

class BoutonGraphique : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};
