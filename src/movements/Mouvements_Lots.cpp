/*
 * Lays out the lot move as two frames side by side: the present stay on the left and, through
 * `construitSejour`, the new place on the right, with one calendar shared by both. `Form_Load`
 * fills the stay widgets, picks the lot and calls `montreLot`, which reads the lot into `charges_`
 * and the left frame. `Command1_Click` later hands that same `charges_` to `Lots::deplaceLot`, so
 * the save is weighed against the state the window showed. A save refused as changed shows the
 * lot's row again in the register and leaves the window open.
 */
#include "movements/Mouvements_Lots.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "movements/LignesLots.h"
#include "movements/Mouvements.h"
#include "platform/Horloge.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"

using Controles::indexe;

Mouvements_Lots::Mouvements_Lots() : FenetreSejour(nom()) {}

QLineEdit* Mouvements_Lots::Text(int i) { return controle<QLineEdit>(indexe(QStringLiteral("Text"), i)); }

void Mouvements_Lots::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Déplacement de Lot"));
    bordureFixe();
    QWidget* s = surface();
    const Controles::Apparence cadre{Controles::police(9.75, true, true)};
    const Controles::Apparence legende{Controles::police(8.25, true)};
    CadreCalendrier* calendrier = construitCalendrier();

    QGroupBox* precedent = Controles::cadre(s, QStringLiteral("Frame0"), QStringLiteral("Localisation précédente"), {120, 120, 4455, 3615}, cadre);
    // A box and its title above it; a hidden box hides its title too.
    auto texte = [&](int i, const QString& titre, const Controles::Rect& r, bool visible = true) {
        // Each title sits 240 twips above its box at the same left edge, so the box at height 480
        // gets its title at 240.
        QLabel* l = Controles::etiquette(precedent, QString(), titre, {r.gauche, r.haut - 240, 1935, 255}, legende);
        auto* t = Controles::place(new QLineEdit(precedent), indexe(QStringLiteral("Text"), i), r);
        // The present lot and its places are shown only; nothing typed here reaches the save.
        t->setEnabled(false);
        l->setVisible(visible);
        t->setVisible(visible);
    };
    texte(0, QStringLiteral(" Lot"), {120, 480, 4215, 285});
    // Text(1) and Text(2) share one rectangle. Only Text(2) is seen, yet `montreLot` still fills
    // both.
    texte(1, QStringLiteral(" Localisation   1"), {120, 1080, 4215, 285}, false);
    texte(2, QStringLiteral(" Site - Bâtiment"), {120, 1080, 4215, 285});
    Controles::etiquette(precedent, QString(), QStringLiteral(" Du"), {120, 1440, 615, 255}, legende);
    const Controles::ChampDate du = Controles::champDate(precedent, 0, {120, 1680, 1095, 285}, {1320, 1650, 375, 345}, calendrier);
    // The start of the present stay cannot be picked from the calendar. The " au" date below keeps
    // its button.
    du.bouton->hide();
    du.bouton->setEnabled(false);
    Controles::etiquette(precedent, QString(), QStringLiteral(" au"), {2040, 1440, 615, 255}, legende);
    Controles::champDate(precedent, 1, {2040, 1680, 1095, 285}, {3240, 1650, 375, 345}, calendrier);
    Controles::etiquette(precedent, QString(), QStringLiteral(" Observation"), {120, 2160, 1335, 255}, legende);
    Controles::boiteTexte(precedent, indexe(QStringLiteral("RichTextBox"), 0), {120, 2400, 4215, 1095},
                          Controles::largeur(&FicheLot::Observation));

    QGroupBox* nouveau = Controles::cadre(s, QStringLiteral("Frame1"), QStringLiteral("Localisation nouvelle"), {4695, 120, 4455, 3615}, cadre);
    construitSejour(nouveau, calendrier, 9270);
}

void Mouvements_Lots::Form_Load() {
    chargeSejour();
    // The new stay starts by default on the working date, not the clock's date.
    MaskEdBoxDate(2)->setText(Module1.DateJour.texte());
    // Loaded again after a refused save, the window keeps its lot.
    if (!rechargement()) lot_ = Module1.NumFicheLot;
    montreLot();
    sejour_.remplitListes();
}

void Mouvements_Lots::montreLot() {
    // Emptied first so that `charges_` holds only this read. When `chargeLot` finds nothing, the
    // boxes keep whatever they held.
    charges_.oublie();
    if (const std::optional<FicheLot> lot = Lots::chargeLot(charges_, lot_)) {
        Text(0)->setText(Lots::LibelleLot(lot->NumLot, lot->NomLot.trimmed()));
        Text(1)->setText(lot->Localisation.trimmed());
        Text(2)->setText(lot->SiteBatiment.trimmed());
        MaskEdBoxDate(0)->setText(lot->DateDebut.texte());
        MaskEdBoxDate(1)->setText(lot->DateFin.texte());
        // The stay's remarks as the lot record holds them, for the movement record the move closes.
        Controles::fixeTexteCopie(RichTextBox(0), lot->Observation.texte());
    }
    // A stay still open closes by default the day before today.
    if (Conversions::Val(MaskEdBoxDate(1)->text()) == 0) MaskEdBoxDate(1)->setText(Conversions::TexteDate(Horloge::maintenant().date().addDays(-1)));
    relu();
}

void Mouvements_Lots::Command1_Click() {
    // Over-long texts are refused before the dates are checked. Both the end of the present stay
    // and the start of the new one must be given.
    if (Controles::refuseTropLong(this)) return;
    if (!dateDonnee(MaskEdBoxDate(1)) || !dateDonnee(MaskEdBoxDate(2))) return;
    const Lots::ResultatLot r =
        Lots::deplaceLot(lot_, MaskEdBoxDate(1)->text(), Controles::texteEnregistre(RichTextBox(0)), sejour_.sejour(), charges_);
    const bool fait = SignaleAjout(r.ecriture);
    // Only a refusal as changed goes on without a write. Every other failure stops here with the
    // window left as it is.
    if (!fait && r.ecriture.etat != ResultatAjout::Modifie) return;
    // Changed by another window since it was loaded: nothing written, the register's row shown as it
    // now stands.
    Fenetres::get<Mouvements>().reecritLot(lot_);
    if (!fait) return;
    // Cleared before closing, so nothing loaded outlives the window.
    charges_.oublie();
    fermeApresEnregistrement();
}

DECLARE_FENETRE(Mouvements_Lots)
