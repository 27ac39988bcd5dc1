/*
 * Builds a single frame holding the stay widgets, whose title names the movement's lot.
 * `Form_Load` fills the place lists before `montreMouvement`, so the movement's places are chosen
 * among entries already listed. `montreMouvement` reads the movement, and the lot record it links
 * to, into `charges_`. The save hands `charges_` to `Lots::corrigeMouvement`.
 */
#include "movements/Mouvements_Lots_Cons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>

#include "movements/LignesLots.h"
#include "movements/Mouvements.h"
#include "movements/Mouvements_Histo.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"

using Controles::indexe;

Mouvements_Lots_Cons::Mouvements_Lots_Cons() : FenetreSejour(nom()) {}

QGroupBox* Mouvements_Lots_Cons::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }

void Mouvements_Lots_Cons::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Déplacement de Lot (Modification)"));
    bordureFixe();
    CadreCalendrier* calendrier = construitCalendrier();
    QGroupBox* cadre =
        Controles::cadre(surface(), QStringLiteral("Frame1"), QString(), {120, 120, 4455, 3615}, {Controles::police(9.75, true, true)});
    construitSejour(cadre, calendrier, 4695);
}

void Mouvements_Lots_Cons::Form_Load() {
    chargeSejour();
    sejour_.remplitListes();
    // Loaded again after a refused save, the window keeps its movement.
    if (!rechargement()) mouvement_ = Module1.NumFicheLot;
    montreMouvement();
}

void Mouvements_Lots_Cons::montreMouvement() {
    charges_.oublie();
    if (const std::optional<FicheLot> m = Lots::chargeMouvement(charges_, mouvement_)) {
        Frame1()->setTitle(Lots::LibelleLot(m->NumLot, m->NomLot.trimmed()));
        // An empty first place leaves combo 0 as the lists left it. The site and building is
        // always chosen.
        if (!m->Localisation.trimmed().isEmpty()) Lieux::ChoisitLieu(Combo1(0), m->Localisation.trimmed());
        Lieux::ChoisitLieu(Combo1(1), m->SiteBatiment.trimmed());
        MaskEdBoxDate(2)->setText(m->DateDebut.texte());
        MaskEdBoxDate(3)->setText(m->DateFin.texte());
        Controles::fixeTexteEnregistre(RichTextBox(1), m->Observation.texte());
    }
}

void Mouvements_Lots_Cons::Command1_Click() {
    if (Controles::refuseTropLong(this)) return;
    // Only the stay's first date is required; the end date may stay empty.
    if (!dateDonnee(MaskEdBoxDate(2), true)) return;
    const Lots::ResultatLot r = Lots::corrigeMouvement(mouvement_, sejour_.sejour(), charges_);
    const bool fait = SignaleAjout(r.ecriture);
    if (!fait && r.ecriture.etat != ResultatAjout::Modifie) return;
    // The rows listing the movement and its lot, as they now stand.
    Fenetres::get<Mouvements_Lots_Histo>().reecritMouvement(mouvement_);
    Fenetres::get<Mouvements_Troupeau_Histo>().reecritMouvement(mouvement_);
    Fenetres::get<Mouvements>().reecritLot(r.lot);
    // Changed by another window since it was loaded: nothing written.
    if (!fait) return;
    // Cleared before closing, as in the lot move.
    charges_.oublie();
    fermeApresEnregistrement();
}

DECLARE_FENETRE(Mouvements_Lots_Cons)
