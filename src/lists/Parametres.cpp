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
#include "ui/Twips.h"

namespace {
using Controles::police;

}  // namespace

Parametres::Parametres() : Fenetre(nom()) {}

void Parametres::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Paramètres de configuration du logiciel"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, QColor(213, 180, 159));

    auto cadre = [&](const QString& nom, const QString& titre, const Controles::Rect& r) {
        return Controles::cadre(s, nom, titre, r, {police(8.25, true), QColor(254, 250, 224)});
    };
    auto controle = [](QWidget* w, const QString& nom, const Controles::Rect& r) {
        Controles::place(w, nom, r)->setFont(police(8.25, false));
    };

    QGroupBox* frame4 = cadre(QStringLiteral("Frame4"), QStringLiteral("Destination par défaut"), {120, 120, 2535, 1095});
    controle(new QRadioButton(QStringLiteral("Reproduction"), frame4), QStringLiteral("Option1(0)"), {360, 240, 1935, 255});
    controle(new QRadioButton(QStringLiteral("Engraissement"), frame4), QStringLiteral("Option1(1)"), {360, 600, 1935, 255});

    QGroupBox* frame1 = cadre(QStringLiteral("Frame1"), QStringLiteral("Plans"), {120, 1320, 2535, 1335});
    const QString plans[3] = {QStringLiteral("Sanitaire Gestation"), QStringLiteral("Sanitaire Général"), QStringLiteral("Production")};
    for (int i = 0; i < 3; ++i)
        controle(new QCheckBox(plans[i], frame1), QStringLiteral("CheckPlan(%1)").arg(i), {360, 240 + 360 * i, 1935, 255});

    QGroupBox* frame3 = cadre(QStringLiteral("Frame3"), QStringLiteral("Race par défaut"), {2760, 120, 3255, 1815});
    auto* label2 = new QLabel(QStringLiteral("Label2"), frame3);
    controle(label2, QStringLiteral("Label2"), {0, 240, 2655, 255});
    label2->setAlignment(Qt::AlignCenter);
    Controles::applique(label2, {police(8.25, false), {}, QColor(255, 0, 0)});
    auto* list1 = new QListWidget(frame3);
    controle(list1, QStringLiteral("List1"), {120, 480, 2640, 1230});
    list1->setTextElideMode(Qt::ElideNone);
    auto* command2 = new QPushButton(QStringLiteral("+"), frame3);
    controle(command2, QStringLiteral("Command2"), {2880, 840, 255, 255});
    command2->setFont(police(12, true));

    auto* command1 = new QPushButton(QStringLiteral("Enregistrer"), s);
    controle(command1, QStringLiteral("Command1"), {4560, 2040, 1455, 375});
    Controles::faceBouton(command1, QColor(224, 224, 224));

    // Choosing a breed (by the mouse or the arrow keys) shows its label as the list holds it.
    connect(list1, &QListWidget::itemSelectionChanged, this, [list1, label2] {
        const QList<QListWidgetItem*> choisi = list1->selectedItems();
        if (!choisi.isEmpty()) label2->setText(choisi.first()->text());
    });
    connect(command1, &QPushButton::clicked, this, &Parametres::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &Parametres::Command2_Click);
    tailleClient(6075, 2760);
    setFixedSize(size());
}

void Parametres::Form_Load() {
    litAffichage();
    litRaces();
    litPlans();
}

// Back from the breed list opened by "+": the saved settings and the breeds are read again.
void Parametres::Form_Activate() {
    if (!recharge_) return;
    litAffichage();
    litRaces();
    recharge_ = false;
}

void Parametres::litAffichage() {
    affichage_ = ParametresAffichage::lit();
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
        if (Conversions::Val(e.code) == defaut) label2->setText(e.libelle.trimmed());
    }
}

void Parametres::litPlans() {
    // Any value other than 0 is on.
    const ParametresPlans plans = ParametresPlans::lit();
    const double switches[3] = {plans.PlanGestationActif, plans.PlanSanitaireActif, plans.PlanProductionActif};
    for (int i = 0; i < 3; ++i) Fenetre::controle<QCheckBox>(QStringLiteral("CheckPlan(%1)").arg(i))->setChecked(switches[i] != 0);
}

// Writes the default breed and destination into the display settings, the other values as read,
// and the three plan switches. With no breed chosen the stored breed stays.
void Parametres::Command1_Click() {
    ParametresAffichage affichage = affichage_;
    const double race = Conversions::Val(Fenetre::controle<QLabel>(QStringLiteral("Label2"))->text());
    if (race > 0) affichage.fixe(ParametresAffichage::ItemRaceDefaut, race);
    affichage.fixe(ParametresAffichage::ItemDestinationDefaut,
                   Fenetre::controle<QRadioButton>(QStringLiteral("Option1(0)"))->isChecked() ? 0 : 1);
    if (affichage.ecrit()) affichage_ = affichage;
    else SignaleEchec(ParametresAffichage::Fichier);

    auto coche = [this](int i) { return Fenetre::controle<QCheckBox>(QStringLiteral("CheckPlan(%1)").arg(i))->isChecked() ? 1 : 0; };
    const ParametresPlans plans{double(coche(0)), double(coche(1)), double(coche(2))};
    if (!plans.ecrit()) SignaleEchec(ParametresPlans::Fichier);
}

void Parametres::Command2_Click() {
    if (Fenetre* races = Fenetres::parNom(QStringLiteral("PropAnimRaces"))) races->afficher();
    recharge_ = true;
}

DECLARE_FENETRE(Parametres)
