/*
 * Runs the lot card: construire builds its controls once, Form_Load fills the lot list and resets
 * the card, a click in the list shows a lot through montreLot, and Command1_Click saves.
 * lotChoisi_ and charges_ are set together by montreLot from one load. The save passes them to
 * Lots::modifieLot when lotChoisi_ is positive and calls Lots::creeLot otherwise, and both are
 * cleared after a successful save and at each load.
 */
#include "movements/PropAnimLots.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <utility>

#include "movements/CadreSejour.h"
#include "movements/LignesLots.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/EditeurListe.h"
#include "ui/Echecs.h"
#include "ui/ListesChoix.h"
#include "ui/MarqueSuppression.h"
#include "ui/Twips.h"

namespace {
using Controles::indexe;

// The shell's other list windows, shown again when the card closes while the shell is open.
const QStringList Reaffichees = {QStringLiteral("PropAnimCateg"),   QStringLiteral("PropAnimEntrées"),    QStringLiteral("PropAnimEspèces"),
                                 QStringLiteral("PropAnimRaces"),   QStringLiteral("PropAnimReproMâles"), QStringLiteral("PropAnimReproFem"),
                                 QStringLiteral("PropAnimSorties"), QStringLiteral("PropAnimViande")};

// The lot number in the "0000" format, the same text the lot register's first column is compared
// with.
QString numero(int n) { return Conversions::Format(n, QStringLiteral("0000")); }
}  // namespace

PropAnimLots::PropAnimLots() : Fenetre(nom()) {}

// Each accessor finds its control by the object name construire gives it; the indexed ones add
// their index through indexe, so a control renamed in one place must be renamed in the other.
QListWidget* PropAnimLots::List0() { return controle<QListWidget>(QStringLiteral("List0")); }
QLineEdit* PropAnimLots::Text1() { return controle<QLineEdit>(QStringLiteral("Text1")); }
QLineEdit* PropAnimLots::Text2() { return controle<QLineEdit>(QStringLiteral("Text2")); }
QComboBox* PropAnimLots::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* PropAnimLots::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
ChampDateMasque* PropAnimLots::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QTextEdit* PropAnimLots::RichTextBox() { return controle<QTextEdit>(QStringLiteral("RichTextBox")); }
QPushButton* PropAnimLots::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* PropAnimLots::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void PropAnimLots::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Lots d'animaux"));
    bordureFixe();
    QWidget* s = surface();
    const Controles::Apparence legende{Controles::police(8.25, true)};

    auto* list0 = Controles::place(new QListWidget(s), QStringLiteral("List0"), {120, 120, 3495, 3360});
    list0->setTextElideMode(Qt::ElideNone);
    connect(list0, &QListWidget::itemClicked, this, &PropAnimLots::List0_Click);

    Controles::etiquette(s, QString(), QStringLiteral(" Intitulé"), {3840, 120, 1215, 255}, legende);
    // The name's length is bounded by the NomLot field of the lot record.
    QLineEdit* text1 = Controles::saisie(s, QStringLiteral("Text1"), {3840, 360, 3495, 285}, Controles::largeur(&FicheLot::NomLot, 30));
    Controles::etiquette(s, QString(), QStringLiteral(" Numéro"), {7560, 120, 855, 255}, legende);
    // The number is shown, never typed: the next free number for a new lot, the picked lot's own
    // number otherwise.
    auto* text2 = Controles::grise(Controles::place(new QLineEdit(s), QStringLiteral("Text2"), {7560, 360, 855, 285}));
    text2->setEnabled(false);

    // Localisation 1 (its label, Combo1(0) and its "+") is built hidden at the very place of Site
    // - Bâtiment. montreLot still fills Combo1(0) and the save still reads it, so a modification
    // writes the lot's stored localisation back unchanged.
    Controles::etiquette(s, indexe(QStringLiteral("LabelLieu"), 0), QStringLiteral(" Localisation   1"), {3840, 720, 1935, 255}, legende)->hide();
    QComboBox* combo0 = Controles::liste(s, indexe(QStringLiteral("Combo1"), 0), {3840, 960, 3495, 315}, false);
    combo0->hide();
    QPushButton* plus0 = Controles::plus(s, indexe(QStringLiteral("CommandPlus"), 0), {7440, 930, 375, 375});
    plus0->hide();
    Controles::etiquette(s, QString(), QStringLiteral(" Site - Bâtiment"), {3840, 720, 1935, 255}, legende);
    QComboBox* combo1 = Controles::liste(s, indexe(QStringLiteral("Combo1"), 1), {3840, 960, 3495, 315}, false);
    Lieux::RefuseFrappe(combo1);
    QPushButton* plus1 = Controles::plus(s, indexe(QStringLiteral("CommandPlus"), 1), {7440, 930, 375, 375});
    connect(plus0, &QPushButton::clicked, this, [] { Lieux::OuvreListeLieux(0); });
    connect(plus1, &QPushButton::clicked, this, [] { Lieux::OuvreListeLieux(1); });

    // The calendar is created before the fields it lies over and raised at the end of construire:
    // later siblings stack above earlier ones, so without raise() they would cover it.
    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(3840, 120);
    Controles::etiquette(s, QString(), QStringLiteral(" Du"), {3840, 1440, 615, 255}, legende);
    const Controles::ChampDate date = Controles::champDate(s, 0, {3840, 1680, 1095, 285}, {5040, 1650, 375, 345}, calendrier);

    Controles::etiquette(s, QString(), QStringLiteral(" Observation"), {5640, 1440, 1335, 255}, legende);
    QTextEdit* observation =
        Controles::boiteTexte(s, QStringLiteral("RichTextBox"), {5640, 1680, 3735, 1335}, Controles::largeur(&FicheLot::Observation));
    QPushButton* command1 = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {3840, 2640, 1575, 375});
    connect(command1, &QPushButton::clicked, this, &PropAnimLots::Command1_Click);
    calendrier->raise();

    using namespace ConventionsSaisie;
    installe(text1, {.couleurs = Couleurs::TexteFocus, .toucheBas = ToucheBas::EntreePasseChamp});
    // The tab chain links this array pairwise, so a new control takes its place here; the hidden
    // Combo1(0) and its "+" are left out.
    QWidget* ordre[] = {list0, text1, combo1, plus1, date.champ, date.bouton, observation, command1};
    for (size_t k = 1; k < std::size(ordre); ++k) setTabOrder(ordre[k - 1], ordre[k]);
    tailleClient(9495, 3600);
    setFixedSize(size());
    // Its designed place, below the windows it is opened from.
    move(Twips::px(2145), Twips::px(5925));
}

void PropAnimLots::Form_Load() {
    MetPremierPlan(this);
    // The date starts at Module1's working day, while the calendar opens on today's date.
    MaskEdBoxDate(0)->setText(Module1.DateJour.texte());
    FrameCalendrier()->afficheDateDuJour();
    Lieux::RemplitBatiments(Combo1(1));
    remplitLots();
    // Loaded again after a refused save, the card shows the lot it had picked, as it now stands.
    const int lot = rechargement() ? lotChoisi_ : 0;
    lotChoisi_ = 0;
    charges_.oublie();
    if (lot <= 0) return;
    for (int i = 0; i < List0()->count(); ++i)
        if (List0()->item(i)->data(ListesChoix::RoleNumero).toInt() == lot) List0()->setCurrentRow(i);
    // If the lot cannot be read, the card stays a new-lot card with the next number, though its
    // row stays selected.
    if (!montreLot(lot)) lotChoisi_ = 0;
}

void PropAnimLots::Form_Activate() {
    // At each activation, for instance on coming back from the place list a "+" opened, Lieux
    // refreshes the site choices.
    Lieux::RechargeApresAjout(Combo1(1));
}

void PropAnimLots::Form_Unload(bool& /*annule*/) {
    Liste::reafficheSiCoquille(Reaffichees);
}

// The lots in record order; the number shown is the one a new lot takes.
void PropAnimLots::remplitLots() {
    QListWidget* l = List0();
    l->clear();
    // Each row keeps its lot number under RoleNumero; the click and the reload find the lot
    // through it, not through the label.
    for (const Lots::ElementLot& e : Lots::liste()) {
        auto* item = new QListWidgetItem(e.libelle, l);
        item->setData(ListesChoix::RoleNumero, e.numLot);
    }
    // No row selected and the next free number shown. lotChoisi_ is left to the callers to reset.
    l->setCurrentRow(-1);
    Text2()->setText(numero(Lots::ProchainNumeroLot()));
}

void PropAnimLots::List0_Click() {
    QListWidgetItem* item = List0()->currentItem();
    if (!item) return;
    montreLot(item->data(ListesChoix::RoleNumero).toInt());
}

bool PropAnimLots::montreLot(int n) {
    Charges charges;
    // Loaded into a local Charges first, so a failed read leaves the earlier pick (fields,
    // lotChoisi_, charges_) untouched.
    const std::optional<FicheLot> lot = Lots::chargeLot(charges, n);
    if (!lot) return false;
    charges_ = std::move(charges);
    lotChoisi_ = n;
    Text2()->setText(numero(lot->NumLot));
    Text1()->setText(lot->NomLot.trimmed());
    Lieux::ChoisitLieu(Combo1(0), lot->Localisation.trimmed());
    Lieux::ChoisitLieu(Combo1(1), lot->SiteBatiment.trimmed());
    MaskEdBoxDate(0)->setText(lot->DateDebut.texte());
    Controles::fixeTexteEnregistre(RichTextBox(), lot->Observation.texte());
    return true;
}

void PropAnimLots::Command1_Click() {
    // Each check stops the save, in this order: a field too long, an empty name, a deletion mark
    // in the name, then the date, judged knowing whether a lot is being modified.
    if (Controles::refuseTropLong(this)) return;
    if (Text1()->text().trimmed().isEmpty()) {
        Messages::bip();
        Messages::boite(QStringLiteral("Veuillez renseigner l'Intitulé"), Messages::BoutonOK | Messages::IconeCritique, Echecs::Titre);
        Text1()->setFocus();
        return;
    }
    if (MarqueSuppression::refuse(Text1()->text(), Text1())) return;
    if (!dateDonnee(MaskEdBoxDate(0), lotChoisi_ > 0)) return;
    // The stay is localisation, site, first day, an empty end and the remarks.
    const Lots::Sejour sejour{Combo1(0)->currentText(), Combo1(1)->currentText(), MaskEdBoxDate(0)->text(), QString(),
                              Controles::texteEnregistre(RichTextBox())};
    const Lots::ResultatLot r =
        lotChoisi_ > 0 ? Lots::modifieLot(lotChoisi_, Text1()->text(), sejour, charges_) : Lots::creeLot(Text1()->text(), sejour);
    // A refused write returns with the card as it stands, its lot still picked.
    if (!SignaleAjout(r.ecriture)) return;
    remplitLots();
    // Only the name is cleared: site, date and remarks stay for the next lot, and remplitLots has
    // already put the next number in Text2.
    Text1()->clear();
    lotChoisi_ = 0;
    charges_.oublie();
    Text1()->setFocus();
    resteApresEnregistrement();
}

DECLARE_FENETRE(PropAnimLots)
