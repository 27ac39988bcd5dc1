#include "reproduction/Repro_Entrees_Cons.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "reproduction/Repro_Entrees_ConsInterne.h"
#include "ui/Grille.h"
#include "ui/ImpressionRegistre.h"
#include "ui/Navigation.h"

// The windows the litter record leads to: the litter weighing, also at weaning, and the print of
// the plan of interventions.

namespace {
using Controles::indexe;
using Repro_Entrees_ConsInterne::entier;
}  // namespace

Fenetre* Repro_Entrees_Cons::peseePortee() {
    Fenetre* pesee = Fenetres::parNom(QStringLiteral("Ident_Pesée"));
    bool chargee = false;
    if (pesee) QMetaObject::invokeMethod(pesee, "chargePourPortee", Qt::DirectConnection, Q_RETURN_ARG(bool, chargee));
    return chargee ? pesee : nullptr;
}

// "Pesée": the litter weighing window of this litter.
void Repro_Entrees_Cons::ouvrePesee() {
    if (Fenetre* pesee = peseePortee()) pesee->afficher();
}

// The weighing at weaning: the litter weighing window of this litter with the weaned piglets.
void Repro_Entrees_Cons::Command4_Click() {
    Fenetre* pesee = peseePortee();
    if (!pesee) return;
    for (int k = 0; k < 4; ++k)
        if (auto* l = pesee->findChild<QLabel*>(indexe(QStringLiteral("LabelTitre"), k))) l->clear();
    auto ecrit = [pesee](int k, const QString& t) {
        if (auto* l = pesee->findChild<QLineEdit*>(indexe(QStringLiteral("TextGris0"), k))) l->setText(t);
    };
    ecrit(1, QString::number(entier(TextNb(12)->text()) + entier(TextNb(13)->text())));
    ecrit(0, TextNbGr(12)->text());
    ecrit(7, TextNb(7)->text());
    const QString titres[] = {Combo1(15)->currentText(), Text(0)->text(), TextNb(0)->text()};
    for (int k = 0; k < 3; ++k)
        if (auto* l = pesee->findChild<QLabel*>(indexe(QStringLiteral("LabelTitre"), k))) l->setText(titres[k]);
    pesee->afficher();
}

void Repro_Entrees_Cons::Image1_Click() {
    ConfigImpression c;
    c.colonnes = {{QString(), 0, {}, 0},
                  {QStringLiteral("Date"), 1000, {1}, 12},
                  {QStringLiteral("Acte"), 2000, {2}, 24},
                  {QStringLiteral("Objet"), 2000, {3}, 24},
                  {QStringLiteral("Lot"), 2500, {5}, 30},
                  {QStringLiteral("Observation"), 6400, {6}, 76}};
    c.titre = QStringLiteral("Plan d'interventions     - ");
    c.suiteTitre = QStringLiteral("       ") + Text(0)->text() + TextNb(0)->text();
    c.finRegle = 15400;
    c.largeurReference = 14475;
    c.rogne = false;
    ImpressionRegistre(*Grid2(), *Grid2bis(), c);
}
