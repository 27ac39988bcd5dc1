/*
 * Lays out the column settings window of the growth register on top of ReglageColonnes, which
 * builds its frame, its boxes and its OK button and reads and writes the settings file named in
 * config. construire lets the base build first, then moves every box to its place in the frame,
 * hides two, disables two, moves OK into the frame and ties four figures to the figure that
 * depends on each. config gives the window's caption, the file, eighteen box labels and the number
 * of settings.
 */
#include "growth/Viande_Parametres.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

#include "growth/LigneCroissance.h"
#include "ui/Couleurs.h"
#include "ui/Twips.h"

namespace {
const QColor Fond(179, 200, 227);

// Where each box stands in the frame (left, top, twips); boxes 2 and 3 are not shown, box 6 stands
// beyond the window's edge.
struct Place {
    int i, gauche, haut;
};
// Two columns of boxes, at 120 and 1920 twips from the frame's left, a row every 480 twips from
// 240.
const Place Places[] = {{1, 120, 240},   {4, 120, 720},    {5, 120, 1200},   {7, 120, 1680},   {8, 120, 2160},  {9, 120, 2640},
                        {10, 1920, 240}, {11, 1920, 720},  {12, 1920, 1200}, {13, 1920, 1680}, {14, 1920, 2160}, {15, 1920, 2640},
                        {16, 1920, 3120}, {17, 1920, 3600}, {18, 1920, 4080}, {6, 4200, 240}};
}  // namespace

const ConfigReglageColonnes& Viande_Parametres::config() {
    static const ConfigReglageColonnes c{
        QStringLiteral("Paramètres d'affichage - Croissance"),
        Croissance::ParametresViande,
        {QStringLiteral("N° national"), QStringLiteral("N° travail"), QStringLiteral("Nom"), QStringLiteral("Catégorie"),
         QStringLiteral("Date"), QStringLiteral("Grp"), QStringLiteral("Lot"), QStringLiteral("Poids naissance"), QStringLiteral("Age"),
         QStringLiteral("Poids"), QStringLiteral("Ecart"), QStringLiteral("GMQ"), QStringLiteral("Ecart"), QStringLiteral("Aptitude"),
         QStringLiteral("Niveau"), QStringLiteral("Observation"), QStringLiteral("Date Prév."), QStringLiteral("Poids Prév.")},
        Croissance::NombreParametres,
        QStringLiteral("Viande")};
    return c;
}

Viande_Parametres::Viande_Parametres() : ReglageColonnes(nom(), config()) {}

void Viande_Parametres::construire() {
    // The base must run first: the frame, the boxes and "Command1" found below are its controls.
    ReglageColonnes::construire();
    tailleClient(3615, 4590);
    Colore(surface(), Fond, Qt::black);
    auto* cadre = findChild<QFrame*>(QStringLiteral("FrameIdent"));
    Twips::place(cadre, 240, 0, 3375, 4575);
    Colore(cadre, Fond, Qt::black);
    QFont police = cadre->font();
    police.setBold(true);
    cadre->setFont(police);
    for (const Place& p : Places) Twips::place(Check(p.i), p.gauche, p.haut, 1695, 255);
    for (int i : {2, 3}) Check(i)->hide();
    // Shown but greyed, so their state can be seen and not changed.
    for (int i : {1, 5}) Check(i)->setEnabled(false);
    auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
    // Placed in frame coordinates; show is needed because a widget given a new parent is hidden.
    ok->setParent(cadre);
    Twips::place(ok, 360, 3840, 615, 375);
    ok->show();
    // Unticking a figure unticks the one that depends on it; ticking it again changes nothing else.
    for (int i : {10, 12, 14, 17}) {
        QCheckBox* maitre = Check(i);
        QCheckBox* suivant = Check(i + 1);
        connect(maitre, &QCheckBox::clicked, this, [maitre, suivant] {
            if (!maitre->isChecked()) suivant->setChecked(false);
        });
    }
}

DECLARE_FENETRE(Viande_Parametres)
