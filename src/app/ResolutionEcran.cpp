#include "app/ResolutionEcran.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
struct Taille {
    int largeur;
    int hauteur;
};
const Taille Tailles[6] = {{800, 600}, {1024, 768}, {1152, 864}, {1280, 720}, {1280, 800}, {1280, 1024}};

// 256 bands from the top down on a scale of 241 units to the height: band i lies between the
// heights i - 1 and i, so the bands past about 241 fall below the window.
constexpr int Bandes = 256;
constexpr int Echelle = 241;

// The window's background, kept across repaints.
class Degrade : public QWidget {
public:
    Degrade(int selecteur, QWidget* parent) : QWidget(parent), selecteur_(selecteur) {
        setObjectName(QStringLiteral("Fond"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }

    // It covers the whole window, whatever its size.
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet == parentWidget() && e->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(objet, e);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        const double h = height();
        for (int i = 0; i < Bandes; ++i) {
            const int haut = int(std::floor((i - 1) * h / Echelle));
            const int bas = int(std::ceil(i * h / Echelle));
            if (bas <= 0) continue;
            if (haut >= height()) break;
            p.fillRect(QRect(0, std::max(haut, 0), width(), bas - std::max(haut, 0)),
                       ResolutionEcran::couleurBande(i, selecteur_));
        }
    }

private:
    int selecteur_;
};
}  // namespace

QColor ResolutionEcran::couleurBande(int i, int selecteur) {
    const int c = std::min(256 - i, 255);
    switch (selecteur) {
        case 1: return QColor(c, 0, 0);
        case 2: return QColor(0, c, 0);
        case 3: return QColor(0, 0, c);
        default: return QColor(0, 0, 0);
    }
}

void ResolutionEcran::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Résolution de l'écran"));
    QWidget* s = surface();
    s->setAutoFillBackground(true);
    QPalette fond = s->palette();
    fond.setColor(QPalette::Window, Qt::black);
    s->setPalette(fond);

    for (int i = 0; i < 6; ++i) {
        const Taille t = Tailles[i];
        auto* b = new QPushButton(QStringLiteral("Ecran %1 x %2").arg(t.largeur).arg(t.hauteur), s);
        b->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        Twips::place(b, 600, 600 + 600 * i, 2400, 495);
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    auto* quitter = new QPushButton(QStringLiteral("Quitter"), s);
    quitter->setObjectName(QStringLiteral("Command3"));
    Twips::place(quitter, 600, 600 + 600 * 6 + 300, 2400, 495);
    connect(quitter, &QPushButton::clicked, this, [this] { FermeFenetre(this); });
}

void ResolutionEcran::Form_Load() {
    // Centred, then maximised; the whole screen also where no window manager maximises it.
    pleinEcran();
    DegradeFond(3);
}

void ResolutionEcran::DegradeFond(int selecteur) {
    auto* degrade = new Degrade(selecteur, surface());
    degrade->lower();
    degrade->show();
}

void ResolutionEcran::Command1_Click(int index) {
    ChangeResolution(Tailles[index].largeur, Tailles[index].hauteur);
}

void ResolutionEcran::ChangeResolution(int largeur, int hauteur) {
    // The modes are read again at each change; the record keeps the last one, which holds valid
    // values for the screen in use.
    const QList<ModesAffichage::Mode> modes = ModesAffichage::liste();
    if (!modes.isEmpty()) mode_ = modes.last();
    mode_.champs = ModesAffichage::ChampLargeur | ModesAffichage::ChampHauteur;
    mode_.largeur = largeur;
    mode_.hauteur = hauteur;
    ModesAffichage::change(mode_);
}

DECLARE_FENETRE(ResolutionEcran)
