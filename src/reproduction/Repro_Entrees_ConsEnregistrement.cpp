/*
 * Builds and saves litter events from the window's event frames. Command1_Click turns each filled
 * frame into a new event and applies the events one after another to the head counts.
 * Command2_Click rewrites the event loaded from the log, and Command3_Click deletes it after a
 * confirmation; both recompute the counts through EnregistrementPortee::modifie. All three end in
 * enregistre. It checks the counts, fills a Sauvegarde with the litter's keys, with posteFiche as
 * the callback that writes the identity sheet, and with charges_. If the save fails, it shows the
 * previous counts again.
 */
#include "reproduction/Repro_Entrees_Cons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextEdit>
#include <cstring>

#include "platform/Messages.h"
#include "reproduction/Repro_Entrees_ConsInterne.h"
#include "store/ReglesAnimaux.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Echecs.h"
#include "ui/ListesChoix.h"

// The litter record's saves: a new event, a corrected or deleted logged event, each written with
// the litter's sheet and its head counts.

namespace {
using EnregistrementPortee::Genre;
using namespace ListesChoix;
using namespace Repro_Entrees_ConsInterne;
}  // namespace

// Reads the twelve count fields TextNbGr(0) to TextNbGr(11) into an Effectifs in that order. Each
// text goes through entier, which applies val, then Arrondi, then Sature<int>.
Effectifs Repro_Entrees_Cons::effectifs() {
    Effectifs e;
    for (int k = 0; k < 12; ++k) e[k] = entier(TextNbGr(k)->text());
    return e;
}

// Does the reverse of effectifs(): it writes each count into its field in the "000" format.
// enregistre uses it both to show the counts after the events and to put the old counts back after
// a failed save.
void Repro_Entrees_Cons::afficheEffectifs(const Effectifs& e) {
    for (int k = 0; k < 12; ++k) TextNbGr(k)->setText(f000(e[k]));
}

// Starts from a blank record from Portees::vierge(). It adds the litter's identification and band,
// the counts after the event through apres.poste, the age from TextNbGr(12), and the males and
// females of this event. The optional text fields are blanked before the switch, so a death
// carries no lot, site, type or category. The event name is taken from the title of the frame of
// that kind.
FichePortee Repro_Entrees_Cons::evenement(Genre g, const Effectifs& apres, int m, int f) {
    FichePortee p = Portees::vierge();
    p.NumIdentification = Text(0)->text().trimmed();
    p.Bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNb(0)->text())));
    apres.poste(p);
    p.AgeJours = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNbGr(12)->text())));
    p.NbMales = float(m);
    p.NbFemelles = float(f);
    p.PrixKgVif = p.PrixKgCarcasse = p.Gras = 0.0f;
    p.Lot = QString();
    p.SiteBatiment = QString();
    p.Type = QString();
    p.Categorie = QString();
    p.Localisation = QString();
    switch (g) {
        case Genre::Mort:
            p.Evenement = Frame(3)->title();
            p.DateEvenement = MaskEdBoxDate(2)->text();
            p.Observation = Controles::texteEnregistre(RichTextBox(2));
            break;
        case Genre::Adoption:
        case Genre::Retrait:
            // Adoption and removal share Frame(4). Its title, set by Option1_Click or
            // Grid1_DblClick, is the event name written here.
            p.Evenement = Frame(4)->title();
            p.DateEvenement = MaskEdBoxDate(3)->text();
            p.Lot = Combo1(6)->currentText();
            p.SiteBatiment = Text(3)->text();
            p.Observation = Controles::texteEnregistre(RichTextBox(3));
            break;
        case Genre::Sevrage:
            p.Evenement = Frame(5)->title();
            p.DateEvenement = MaskEdBoxDate(4)->text();
            p.Lot = Combo1(15)->currentText();
            p.SiteBatiment = Text(12)->text();
            p.Type = Combo1(12)->currentText();
            p.Categorie = Combo1(14)->currentText();
            p.Observation = Controles::texteEnregistre(RichTextBox(4));
            break;
        case Genre::Sortie: break;  // an exit is recorded by its own card
    }
    return p;
}

// The members the window shows over the stored record; the others keep their bytes.
void Repro_Entrees_Cons::posteFiche(FicheIdentite& id) {
    // Nom gets TextNb(1) to TextNb(5), each in "000" and followed by '/', then TextNb(6) in the
    // "000000.00" format.
    QString resume;
    for (int k = 1; k <= 5; ++k) resume += f000(val(TextNb(k)->text())) + u'/';
    resume += Conversions::Format(val(TextNb(6)->text()), QStringLiteral("000000.00"));
    id.NumIdentification = Text(0)->text().trimmed();
    id.Bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNb(0)->text())));
    id.Nom = resume;
    id.Race = Combo1(1)->currentText();
    id.TypeEntree = Combo1(2)->currentText();
    id.DateEntree = MaskEdBoxDate(5)->text();
    // The entry time and the birth time are both read from the single MaskEdBoxHeure() field.
    id.HeureEntree = MaskEdBoxHeure()->text();
    id.PoidsTotal = TextNb(14)->text();
    id.DateNaissance = MaskEdBoxDate(0)->text();
    id.HeureNaissance = MaskEdBoxHeure()->text();
    id.PoidsNaissance = TextNb(7)->text();
    id.InterventionNaissance = Combo1(3)->currentText();
    id.ObservationNaissance = Controles::texteEnregistre(RichTextBox(0));
    id.OrigineAchat = Combo1(0)->currentText();
    id.Transporteur = Combo1(7)->currentText();
    id.Vehicule = Text(6)->text();
    id.Facture = Text(5)->text();
    id.NbAnimaux = TextNbGr(0)->text();
    id.Poids = TextNb(14)->text();
    id.PoidsUnitaire = TextNb(16)->text();
    id.Prix = TextNb(17)->text();
    id.PrixUnitaire = TextNb(18)->text();
    id.ObservationEntree = Controles::texteEnregistre(RichTextBox(6));
    id.Categorie = Combo1(4)->currentText();
    id.Lot = Combo1(5)->currentText();
    id.Localisation = Text(1)->text();
    id.SiteBatiment = Text(2)->text();
    id.DateDebutLot = MaskEdBoxDate(1)->text();
    id.ObservationLot = Controles::texteEnregistre(RichTextBox(1));
    // The twelve counts are written one after another, three digits each, into one string. This
    // matches the order of TextNbGr(0) to TextNbGr(11).
    QString effectifs;
    for (int k = 0; k < 12; ++k) effectifs += f000(val(TextNbGr(k)->text()));
    id.Effectifs = effectifs;
}

// The limit check comes before anything is changed, so a refused save leaves the fields as they
// were. The new counts are shown before EnregistrementPortee::enregistre runs because the sheet
// callback s.carte reads them back from the fields through posteFiche. Returns true only when the
// save succeeded, and the window is then closed.
bool Repro_Entrees_Cons::enregistre(EnregistrementPortee::Sauvegarde& s, const Effectifs& apres) {
    if (!EnregistrementPortee::dansLimites(apres)) {
        Messages::boite(EnregistrementPortee::EffectifsIncorrects, Messages::BoutonOK | Messages::IconeCritique);
        return false;
    }
    const Effectifs avant = effectifs();
    afficheEffectifs(apres);
    s.numFicheAnimal = numFiche_;
    s.bande = TextNb(0)->text().trimmed();
    s.lot = Combo1(5)->currentText();
    s.carte = [this](FicheIdentite& id) { posteFiche(id); };
    s.charges = charges_;
    // Only a rewrite or a deletion passes along the event as it was read at the double-click,
    // under its number in the litter file.
    if (s.numReecrit > 0 || s.numSupprime > 0) s.charges.retient(Portees::Fichier.fichier, numEvenement_, evenementLu_);
    const ResultatAjout r = EnregistrementPortee::enregistre(s);
    if (!r.ok()) {
        afficheEffectifs(avant);
        // A failure on the identity file is reported as a missing sheet. Any other failure goes to
        // SignaleErreurAjout.
        if (r.etat == ResultatAjout::Erreur && r.fichier == Animaux::Identites.fichier)
            Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        else SignaleErreurAjout(r, QString());
        // Nothing can be recorded any more for a litter deleted since.
        if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
        return false;
    }
    fermeApresEnregistrement(true);
    return true;
}

// Each entry is one frame's date field, males field and females field: {2,8,9} death, {3,10,11}
// adoption or removal, {4,12,13} weaning. A frame with no animals passes whatever its date. A
// frame with animals whose date gives a value of 0 or less is refused, and that date field gets
// the focus.
bool Repro_Entrees_Cons::datesRenseignees() {
    const struct {
        int date, males, femelles;
    } cadres[] = {{2, 8, 9}, {3, 10, 11}, {4, 12, 13}};
    for (const auto& c : cadres) {
        if (val(MaskEdBoxDate(c.date)->text()) > 0) continue;
        if (entier(TextNb(c.males)->text()) <= 0 && entier(TextNb(c.femelles)->text()) <= 0) continue;
        Messages::boite(EnregistrementPortee::DateVide, Messages::BoutonOK | Messages::IconeCritique);
        MaskEdBoxDate(c.date)->setFocus();
        return false;
    }
    return true;
}

void Repro_Entrees_Cons::Command1_Click() {
    if (Controles::refuseTropLong(this)) return;
    // Animals typed in a frame whose date was emptied are never dropped without a word.
    if (!datesRenseignees()) return;
    if (!ControlesFiche()) return;
    // e starts from the displayed counts. Each filled frame is applied to it in the order death,
    // adoption or removal, weaning, so each record carries the counts after itself and the events
    // before it.
    Effectifs e = effectifs();
    EnregistrementPortee::Sauvegarde s;
    const QString naissance = MaskEdBoxDate(0)->text();
    const struct {
        int date, males, femelles;
    } cadres[] = {{2, 8, 9}, {3, 10, 11}, {4, 12, 13}};
    for (const auto& c : cadres) {
        const int m = entier(TextNb(c.males)->text()), f = entier(TextNb(c.femelles)->text());
        // A frame with no date, or with no males and no females, adds no event.
        if (val(MaskEdBoxDate(c.date)->text()) <= 0 || (m <= 0 && f <= 0)) continue;
        // Date field 2 means a death and field 4 a weaning. Field 3 means an adoption when
        // Frame(4)'s title is "Adoption", otherwise a removal.
        const Genre g = c.date == 2   ? Genre::Mort
                        : c.date == 4 ? Genre::Sevrage
                        : Frame(4)->title() == QStringLiteral("Adoption") ? Genre::Adoption
                                                                          : Genre::Retrait;
        // The last argument marks a death as early when mortPrecoce judges it so from the birth
        // date and the death date.
        EnregistrementPortee::applique(e, g, m, f, g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, MaskEdBoxDate(2)->text()));
        // When an event takes the counts out of limits, the loop stops without adding that event.
        // enregistre then refuses e at once, so none of the events are saved.
        if (!EnregistrementPortee::dansLimites(e)) break;
        s.ajouts.push_back(evenement(g, e, m, f));
    }
    // With no filled frame, s.ajouts stays empty and enregistre still runs with the current
    // counts.
    enregistre(s, e);
}

void Repro_Entrees_Cons::Command2_Click() {
    if (Controles::refuseTropLong(this)) return;
    // Works only on an event loaded from the log (numEvenement_ not 0), and only when
    // refuseNegatifs does not refuse.
    if (numEvenement_ == 0 || refuseNegatifs()) return;
    const QString naissance = MaskEdBoxDate(0)->text();
    Effectifs e = effectifs();
    Genre g = Genre::Sevrage;
    int m = 0, f = 0;
    QString date;
    // EvenementChoisi is the code set by Grid1_DblClick: 2 adoption, 3 removal, 4 death, 5
    // weaning. Any other value, such as 6 for an exit, saves nothing.
    switch (EvenementChoisi) {
        case 2:
        case 3:
            g = EvenementChoisi == 2 ? Genre::Adoption : Genre::Retrait;
            m = entier(TextNb(10)->text());
            f = entier(TextNb(11)->text());
            break;
        case 4:
            g = Genre::Mort;
            m = entier(TextNb(8)->text());
            f = entier(TextNb(9)->text());
            // Only a death reads its new date, for the early-death test. For the other kinds the
            // date stays empty.
            date = MaskEdBoxDate(2)->text();
            break;
        case 5:
            m = entier(TextNb(12)->text());
            f = entier(TextNb(13)->text());
            break;
        default: return;
    }
    // The old event is rebuilt from the counts and date kept at the double-click. This lets
    // modifie take that event out of the counts and put the new one in.
    const EnregistrementPortee::Evenement ancien{g, MalesEvenement, FemellesEvenement,
                                                g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, DateEvenementChoisi)};
    const EnregistrementPortee::Evenement nouveau{g, m, f, g == Genre::Mort && EnregistrementPortee::mortPrecoce(naissance, date)};
    e = EnregistrementPortee::modifie(e, numFiche_, evenementLu_.NumIdentification.texte(), evenementLu_.Bande, numEvenement_, ancien, nouveau);
    EnregistrementPortee::Sauvegarde s;
    s.numReecrit = numEvenement_;
    s.reecrit = evenement(g, e, m, f);
    enregistre(s, e);
}

void Repro_Entrees_Cons::Command3_Click() {
    if (Controles::refuseTropLong(this)) return;
    if (numEvenement_ == 0) return;
    Messages::bip();
    // The question defaults to its second button, so pressing Enter does not delete.
    if (Messages::boite(Confirmation, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme, TitreSuppression) !=
        Messages::Oui)
        return;
    Effectifs e = effectifs();
    // Any code other than 2, 3 or 4 is treated as a weaning.
    const Genre g = EvenementChoisi == 2   ? Genre::Adoption
                    : EvenementChoisi == 3 ? Genre::Retrait
                    : EvenementChoisi == 4 ? Genre::Mort
                                           : Genre::Sevrage;
    const EnregistrementPortee::Evenement ancien{
        g, MalesEvenement, FemellesEvenement, g == Genre::Mort && EnregistrementPortee::mortPrecoce(MaskEdBoxDate(0)->text(), DateEvenementChoisi)};
    // With no new event (std::nullopt), modifie only takes the old event out of the counts.
    e = EnregistrementPortee::modifie(e, numFiche_, evenementLu_.NumIdentification.texte(), evenementLu_.Bande, numEvenement_, ancien, std::nullopt);
    EnregistrementPortee::Sauvegarde s;
    s.numSupprime = numEvenement_;
    enregistre(s, e);
}
