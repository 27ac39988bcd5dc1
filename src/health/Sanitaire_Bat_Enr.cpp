/*
 * Records one health intervention on a building. A building and an intervention are picked by
 * double-click from two lists, and a date, a cost and an observation are typed. "Enregistrer"
 * appends them as a `FicheBatimentSanitaire` and closes the window. The buildings come from the
 * building parties and the interventions from their list file. The "+" buttons open the windows
 * that edit those sources, and each activation refills both lists so that changes show on return.
 * The date starts at the working state's day.
 */
#include "health/Sanitaire_Bat_Enr.h"

#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheBatimentSanitaire.h"
#include "store/FicheProposition.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/Navigation.h"
#include "ui/Tris.h"

namespace {
using Controles::indexe;
using Controles::police;
}  // namespace

Sanitaire_Bat_Enr::Sanitaire_Bat_Enr() : Fenetre(nom()) {}

// Each accessor finds its control by the object name that `construire` gives it.
QListWidget* Sanitaire_Bat_Enr::List1() { return controle<QListWidget>(QStringLiteral("List1")); }
QListWidget* Sanitaire_Bat_Enr::List2() { return controle<QListWidget>(QStringLiteral("List2")); }
QLineEdit* Sanitaire_Bat_Enr::TextGris(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextGris"), i)); }
ChampDateMasque* Sanitaire_Bat_Enr::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QLineEdit* Sanitaire_Bat_Enr::TextNb(int i) { return controle<QLineEdit>(indexe(QStringLiteral("TextNb"), i)); }
QTextEdit* Sanitaire_Bat_Enr::RichTextBox() { return controle<QTextEdit>(QStringLiteral("RichTextBox")); }
QPushButton* Sanitaire_Bat_Enr::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
QPushButton* Sanitaire_Bat_Enr::Command2() { return controle<QPushButton>(QStringLiteral("Command2")); }
QPushButton* Sanitaire_Bat_Enr::Command3() { return controle<QPushButton>(QStringLiteral("Command3")); }
CadreCalendrier* Sanitaire_Bat_Enr::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void Sanitaire_Bat_Enr::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Interventions sanitaires sur les bâtiments"));
    bordureFixe();
    QWidget* s = surface();
    const Controles::Apparence cadre{police(9.75, true, true)};
    const Controles::Apparence legende{police(8.25, true)};

    QGroupBox* batiments = Controles::cadre(s, QStringLiteral("Frame1"), QStringLiteral("Bâtiments"), {120, 120, 3960, 2415}, cadre);
    QListWidget* list1 = Controles::listeLibelles(batiments, QStringLiteral("List1"), {120, 300, 3240, 1995});
    QPushButton* command1 = Controles::plus(batiments, QStringLiteral("Command1"), {3480, 1920, 375, 375});
    // The "+" opens the window that edits the building sources; the list picks up its changes when
    // this window is activated again.
    connect(command1, &QPushButton::clicked, this, [] { OuvreFenetre(QStringLiteral("PropExplBat")); });
    QGroupBox* interventions =
        Controles::cadre(s, QStringLiteral("Frame2"), QStringLiteral("Interventions"), {4200, 120, 3960, 2415}, cadre);
    QListWidget* list2 = Controles::listeLibelles(interventions, QStringLiteral("List2"), {120, 300, 3240, 1995});
    QPushButton* command2 = Controles::plus(interventions, QStringLiteral("Command2"), {3480, 1920, 375, 375});
    connect(command2, &QPushButton::clicked, this, [] { OuvreFenetre(QStringLiteral("PropSanitBatiments")); });

    Controles::etiquette(s, QString(), QStringLiteral("Bâtiment"), {120, 2640, 1335, 255}, legende);
    // The two grey fields hold the building and the intervention that are saved; in this window,
    // only the list double-clicks below set their text.
    QLineEdit* gris0 = Controles::grise(Controles::place(new QLineEdit(s), indexe(QStringLiteral("TextGris"), 0), {120, 2880, 3960, 285}));
    Controles::etiquette(s, QString(), QStringLiteral("Intervention"), {4200, 2640, 1335, 255}, legende);
    QLineEdit* gris1 = Controles::grise(Controles::place(new QLineEdit(s), indexe(QStringLiteral("TextGris"), 1), {4200, 2880, 3960, 285}));
    connect(list1, &QListWidget::itemDoubleClicked, this, [gris0](QListWidgetItem* it) { gris0->setText(it->text()); });
    connect(list2, &QListWidget::itemDoubleClicked, this, [gris1](QListWidgetItem* it) { gris1->setText(it->text()); });

    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(120, 120);
    Controles::etiquette(s, QString(), QStringLiteral("Date"), {120, 3330, 615, 255}, legende);
    // The date field and its button share the calendar frame, which is raised last so that it
    // draws over the other controls.
    const Controles::ChampDate date = Controles::champDate(s, 0, {840, 3300, 1095, 285}, {2040, 3270, 375, 345}, calendrier);
    Controles::etiquette(s, QString(), QStringLiteral("Coût"), {120, 3780, 615, 255}, legende);
    // The cost's length is bounded by the width of the record's `Cout` field, just as the
    // observation's is bounded by `Observation`.
    QLineEdit* cout =
        Controles::nombre(s, indexe(QStringLiteral("TextNb"), 0), {840, 3750, 1095, 285}, Controles::largeur(&FicheBatimentSanitaire::Cout));
    QPushButton* command3 = Controles::bouton(s, QStringLiteral("Command3"), QStringLiteral("Enregistrer"), {2520, 3705, 1335, 375});
    connect(command3, &QPushButton::clicked, this, &Sanitaire_Bat_Enr::Command3_Click);
    Controles::etiquette(s, QString(), QStringLiteral("Observation"), {4200, 3060, 1335, 255}, legende);
    QTextEdit* observation = Controles::boiteTexte(s, QStringLiteral("RichTextBox"), {4200, 3300, 3960, 1335},
                                                   Controles::largeur(&FicheBatimentSanitaire::Observation));
    calendrier->raise();

    using namespace ConventionsSaisie;
    // Typing in the cost is limited to decimal characters, and Enter moves to the next field
    // instead of saving.
    installe(cout, {.couleurs = Couleurs::ChampActif, .toucheBas = ToucheBas::EntreePasseChamp, .filtre = Filtre::Decimal});
    Controles::ordreTab({list1, command1, list2, command2, date.champ, date.bouton, cout, command3, observation});
    tailleClient(8280, 4755);
    setFixedSize(size());
}

void Sanitaire_Bat_Enr::Form_Load() {
    MetPremierPlan(this);
    // The window keeps its horizontal place and is moved 5000 twips down.
    move(x(), Twips::px(5000));
    FrameCalendrier()->afficheDateDuJour();
    MaskEdBoxDate(0)->setText(Module1.DateJour.texte());
    // Only the interventions are filled here; `Form_Activate` refills both lists.
    remplitInterventions();
}

void Sanitaire_Bat_Enr::Form_Activate() {
    remplitInterventions();
    remplitBatiments();
}

void Sanitaire_Bat_Enr::remplitInterventions() {
    QListWidget* l = List2();
    l->clear();
    for (const ElementListe& e : Listes::lit(FichiersListes::InterventionsBatiments)) l->addItem(e.libelle);
}

// Site and building joined without a separator, in alphabetical order, letter case aside.
void Sanitaire_Bat_Enr::remplitBatiments() {
    QListWidget* l = List1();
    l->clear();
    std::vector<QString> textes;
    // Libelle and Nom are trimmed and then concatenated, so " Site " and "Stable" give
    // "SiteStable".
    Tiers::parcours(Tiers::Batiments, [&](const FicheTiers& t) { textes.push_back(t.Libelle.trimmed() + t.Nom.trimmed()); });
    // The indices are sorted rather than the texts, and the list takes the texts in the returned
    // order.
    std::vector<int> ordre(textes.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = int(i);
    for (int i : Tris::ordonne(ordre, GenreCle::Texte, [&](int i) { return textes[size_t(i)]; }, true)) l->addItem(textes[size_t(i)]);
}

void Sanitaire_Bat_Enr::Command3_Click() {
    // When `refuseTropLong` refuses, nothing is built or written.
    if (Controles::refuseTropLong(this)) return;
    FicheBatimentSanitaire f{};
    f.Batiment = TextGris(0)->text();
    f.InterventionBatiment = TextGris(1)->text();
    f.DateIntervention = MaskEdBoxDate(0)->text();
    f.Cout = TextNb(0)->text();
    f.Observation = Controles::texteEnregistre(RichTextBox());
    // The reserve fields are written as zero and empty.
    f.Reserve1 = 0;
    f.ReserveDate1 = QString();
    f.ReserveTexte1 = QString();
    // A failed append is reported and the window stays open with what was typed; only a successful
    // append closes it.
    if (!SignaleErreurAjout(BatimentsSanitaires::ajoute(f))) return;
    fermeApresEnregistrement();
}

DECLARE_FENETRE(Sanitaire_Bat_Enr)
