/*
 * Builds the software-settings window. It holds a default-destination choice, three plan check
 * boxes, a default-breed list with a "+" button, and "Enregistrer". Loading reads the display
 * settings first, then the breeds, then the plans. The breed label depends on the default breed
 * just read. Returning from the breed list rereads settings and breeds. "Enregistrer" writes both
 * settings files together and updates the cached settings only if the write succeeds.
 */
#include "lists/Parametres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "store/Conversions.h"
#include "store/FicheProposition.h"
#include "store/FichiersListes.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/EditeurListe.h"

using Controles::police;

Parametres::Parametres() : Fenetre(nom()) {}

void Parametres::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Paramètres de configuration du logiciel"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, QColor(213, 180, 159));

    // Frames in bold on their light background; the controls in them in the plain font.
    const Controles::Apparence cadres{police(8.25, true), QColor(254, 250, 224)};
    const Controles::Apparence simple{police(8.25, false)};

    QGroupBox* frame4 = Controles::cadre(s, QStringLiteral("Frame4"), QStringLiteral("Destination par défaut"), {120, 120, 2535, 1095}, cadres);
    // Named "Option1(0)" and "Option1(1)" through indexe; litAffichage and Command1_Click find
    // them by those names.
    Controles::option<QRadioButton>(frame4, Controles::indexe(QStringLiteral("Option1"), 0), QStringLiteral("Reproduction"),
                                    {360, 240, 1935, 255}, simple);
    Controles::option<QRadioButton>(frame4, Controles::indexe(QStringLiteral("Option1"), 1), QStringLiteral("Engraissement"),
                                    {360, 600, 1935, 255}, simple);

    QGroupBox* frame1 = Controles::cadre(s, QStringLiteral("Frame1"), QStringLiteral("Plans"), {120, 1320, 2535, 1335}, cadres);
    const QString plans[3] = {QStringLiteral("Sanitaire Gestation"), QStringLiteral("Sanitaire Général"), QStringLiteral("Production")};
    // Boxes "CheckPlan(0..2)" stacked 360 apart: tops 240, 600 and 960.
    for (int i = 0; i < 3; ++i)
        Controles::option<QCheckBox>(frame1, Controles::indexe(QStringLiteral("CheckPlan"), i), plans[i], {360, 240 + 360 * i, 1935, 255},
                                     simple);

    QGroupBox* frame3 = Controles::cadre(s, QStringLiteral("Frame3"), QStringLiteral("Race par défaut"), {2760, 120, 3255, 1815}, cadres);
    // Red label for the default breed; litRaces clears its placeholder text.
    QLabel* label2 = Controles::etiquette(frame3, QStringLiteral("Label2"), QStringLiteral("Label2"), {0, 240, 2655, 255},
                                          {police(8.25, false), {}, QColor(255, 0, 0)});
    label2->setAlignment(Qt::AlignCenter);
    auto* list1 = Controles::place(new QListWidget(frame3), QStringLiteral("List1"), {120, 480, 2640, 1230});
    list1->setFont(simple.police);
    list1->setTextElideMode(Qt::ElideNone);
    // The "+" button opens the breed list window.
    QPushButton* command2 = Controles::plus(frame3, QStringLiteral("Command2"), {2880, 840, 255, 255});

    QPushButton* command1 = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {4560, 2040, 1455, 375});
    command1->setFont(simple.police);
    Controles::faceBouton(command1, QColor(224, 224, 224));

    // Choosing a breed (by the mouse or the arrow keys) shows its label as the list holds it.
    connect(list1, &QListWidget::itemSelectionChanged, this, [list1, label2] {
        const QList<QListWidgetItem*> choisi = list1->selectedItems();
        if (!choisi.isEmpty()) label2->setText(choisi.first()->text());
    });
    connect(command1, &QPushButton::clicked, this, &Parametres::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Parametres::Command2_Click);
    tailleClient(6075, 2760);
    // Freezes the window at the size just set.
    setFixedSize(size());
}

// litAffichage must come first: litRaces reads the default breed from affichage_.
void Parametres::Form_Load() {
    litAffichage();
    litRaces();
    litPlans();
}

// Back from the breed list opened by "+": the saved settings and the breeds are read again.
void Parametres::Form_Activate() {
    // Plan boxes are not reread, so ticks not yet saved survive the trip.
    if (!recharge_) return;
    litAffichage();
    litRaces();
    recharge_ = false;
}

void Parametres::litAffichage() {
    affichage_ = ParametresAffichage::lit();
    // Destination 0 selects Reproduction; any other value selects Engraissement.
    const bool reproduction = affichage_.DestinationDefaut() == 0;
    Fenetre::controle<QRadioButton>(reproduction ? QStringLiteral("Option1(0)") : QStringLiteral("Option1(1)"))->setChecked(true);
}

// The breeds in file order; the label shows the default breed, empty when no breed has its code.
void Parametres::litRaces() {
    QListWidget* liste = Fenetre::controle<QListWidget>(QStringLiteral("List1"));
    QLabel* label2 = Fenetre::controle<QLabel>(QStringLiteral("Label2"));
    liste->clear();
    label2->clear();
    const double defaut = affichage_.RaceDefaut();
    for (const ElementListe& e : Listes::lit(FichiersListes::Races)) {
        auto* it = new QListWidgetItem(e.libelle, liste);
        it->setData(Liste::RoleNumero, e.numero);
        // If several breeds have a code of the same numeric value, the last one in file order sets
        // the label.
        if (Conversions::Val(e.code) == defaut) label2->setText(e.libelle.trimmed());
    }
}

void Parametres::litPlans() {
    // Any value other than 0 is on.
    const ParametresPlans plans = ParametresPlans::lit();
    // Held as doubles in the file; for example 0.5 still counts as on.
    const double switches[3] = {plans.PlanGestationActif, plans.PlanSanitaireActif, plans.PlanProductionActif};
    for (int i = 0; i < 3; ++i) Fenetre::controle<QCheckBox>(QStringLiteral("CheckPlan(%1)").arg(i))->setChecked(switches[i] != 0);
}

// Writes the default breed and destination into the display settings, the other values as read,
// and the three plan switches: both files in one commit. With no breed chosen the stored breed stays.
void Parametres::Command1_Click() {
    ParametresAffichage affichage = affichage_;
    // The breed is the numeric value of the label's text. A value not above 0 leaves the stored
    // breed unchanged.
    const double race = Conversions::Val(Fenetre::controle<QLabel>(QStringLiteral("Label2"))->text());
    if (race > 0) affichage.fixe(ParametresAffichage::ItemRaceDefaut, race);
    // The reverse of litAffichage: Option1(0) writes 0, otherwise 1.
    affichage.fixe(ParametresAffichage::ItemDestinationDefaut,
                   Fenetre::controle<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked() ? 0 : 1);
    auto coche = [this](int i) { return Fenetre::controle<QCheckBox>(QStringLiteral("CheckPlan(%1)").arg(i))->isChecked() ? 1 : 0; };
    // A ticked box writes 1, an unticked box 0.
    const ParametresPlans plans{double(coche(0)), double(coche(1)), double(coche(2))};
    // On failure, SignaleAjout reports the file and affichage_ keeps the last written values.
    if (SignaleAjout(enregistreParametres(affichage, plans))) affichage_ = affichage;
}

void Parametres::Command2_Click() {
    // The flag is set even when the breed window is not found, so the next activation rereads
    // anyway.
    if (Fenetre* races = Fenetres::parNom(QStringLiteral("PropAnimRaces"))) races->afficher();
    recharge_ = true;
}

DECLARE_FENETRE(Parametres)
