#include "movements/Mouvements_Lots_Cons.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

#include "movements/LignesLots.h"
#include "movements/Mouvements.h"
#include "movements/Mouvements_Histo.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/ListesChoix.h"

using Controles::indexe;

Mouvements_Lots_Cons::Mouvements_Lots_Cons() : Fenetre(nom()) {}

QGroupBox* Mouvements_Lots_Cons::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }
ChampDateMasque* Mouvements_Lots_Cons::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(indexe(QStringLiteral("MaskEdBoxDate"), i)); }
QTextEdit* Mouvements_Lots_Cons::RichTextBox(int i) { return controle<QTextEdit>(indexe(QStringLiteral("RichTextBox"), i)); }
QComboBox* Mouvements_Lots_Cons::Combo1(int i) { return controle<QComboBox>(indexe(QStringLiteral("Combo1"), i)); }
QPushButton* Mouvements_Lots_Cons::CommandPlus(int i) { return controle<QPushButton>(indexe(QStringLiteral("CommandPlus"), i)); }
QPushButton* Mouvements_Lots_Cons::Command1() { return controle<QPushButton>(QStringLiteral("Command1")); }
CadreCalendrier* Mouvements_Lots_Cons::FrameCalendrier() { return controle<CadreCalendrier>(QStringLiteral("FrameCalendrier")); }

void Mouvements_Lots_Cons::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Déplacement de Lot (Modification)"));
    bordureFixe();
    QWidget* s = surface();
    auto* calendrier = new CadreCalendrier(s);
    calendrier->setObjectName(QStringLiteral("FrameCalendrier"));
    calendrier->place(120, 120);
    QGroupBox* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {120, 120, 4455, 3615}, {Controles::police(9.75, true, true)});
    sejour_ = CadreSejour::construit(cadre, calendrier);
    connect(sejour_.enregistrer, &QPushButton::clicked, this, &Mouvements_Lots_Cons::Command1_Click);
    calendrier->raise();
    tailleClient(4695, 3855);
    setFixedSize(size());
}

void Mouvements_Lots_Cons::Form_Load() {
    MetPremierPlan(this);
    setCaption(Caption() + Module1.SuffixeTitre);
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    if (jour.isValid()) FrameCalendrier()->MonthView()->setSelectedDate(jour);
    sejour_.remplitListes();
    mouvement_ = Module1.NumFicheLot;
    if (const std::optional<FicheLot> m = mouvement_ > 0 ? Lots::litMouvement(mouvement_) : std::nullopt) {
        Frame1()->setTitle(Lots::LibelleLot(m->NumLot, m->NomLot.trimmed()));
        if (!m->Localisation.trimmed().isEmpty()) Lieux::ChoisitLieu(Combo1(0), m->Localisation.trimmed());
        Lieux::ChoisitLieu(Combo1(1), m->SiteBatiment.trimmed());
        MaskEdBoxDate(2)->setText(m->DateDebut.texte());
        MaskEdBoxDate(3)->setText(m->DateFin.texte());
        ListesChoix::fixeTexteEnregistre(RichTextBox(1), m->Observation.trimmed());
    }
}

void Mouvements_Lots_Cons::Form_Activate() {
    Lieux::RechargeApresAjout(Combo1(1));
}

void Mouvements_Lots_Cons::Command1_Click() {
    if (!ChampDateMasque::dateComplete(MaskEdBoxDate(2)->text())) {
        Messages::boite(QStringLiteral("Veuillez renseigner la date"), Messages::BoutonOK | Messages::IconeCritique, Echecs::Titre);
        MaskEdBoxDate(2)->setFocus();
        return;
    }
    const Lots::ResultatLot r = Lots::corrigeMouvement(mouvement_, sejour_.sejour());
    if (!SignaleAjout(r.ecriture)) return;
    Fenetres::get<Mouvements_Lots_Histo>().reecritMouvement(mouvement_);
    Fenetres::get<Mouvements_Troupeau_Histo>().reecritMouvement(mouvement_);
    Fenetres::get<Mouvements>().reecritLot(r.lot);
    QMetaObject::invokeMethod(this, [this] { decharger(); }, Qt::QueuedConnection);
}

DECLARE_FENETRE(Mouvements_Lots_Cons)
