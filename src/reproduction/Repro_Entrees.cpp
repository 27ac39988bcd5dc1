/*
 * Enters a sow's farrowing and records the litter as a new animal record. The farrowing (`MiseBas`
 * in `m_`) comes from one of two places. When `ouvre` supplies it, `donne_` is set. Otherwise
 * `Form_Load` gathers it from the register's selected sow and from the event entry window.
 * `construire` lays out the litter, birth and lot frames, plus hidden frames whose boxes are still
 * read at save: head counts, pedigree and litter events. `Command1_Click` checks the sheet, checks
 * the sow's identity again, and builds the identity, pedigree, lot entry and weight records. It
 * hands them to `EnregistrementAnimal::cree` with a callback that prepares the farrowing event,
 * then closes the windows in the order the next health act needs.
 */
#include "reproduction/Repro_Entrees.h"

#include "reproduction/Repro.h"
#include "reproduction/Repro_Saisie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/EnregistrementAnimal.h"
#include "store/EnregistrementPortee.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FichePortee.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/ListeDeroulante.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"

namespace {
using Controles::indexe;
using Controles::largeur;
using namespace ListesChoix;
const QColor Fond(5, 40, 80);

// Every box's text goes through this numeric conversion before it is compared or formatted.
double val(const QString& t) { return Conversions::Val(t); }
// Gives the "000" layout used for litter ranks, the stored counts and the head counts.
QString f000(double v) { return Conversions::Format(v, QStringLiteral("000")); }
}  // namespace

Repro_Entrees::Repro_Entrees() : FenetrePortee(nom()) {}

// The window has a single instance. Unloading a loaded one makes `Form_Load` run again on the new
// farrowing rather than keep the old sheet.
Repro_Entrees& Repro_Entrees::ouvre(const MiseBas& m) {
    Repro_Entrees& f = Fenetres::get<Repro_Entrees>();
    // Another farrowing is shown afresh.
    if (f.estChargee()) f.decharger();
    f.m_ = m;
    // Tells `Form_Load` to keep `m_` as given instead of rebuilding it from the register;
    // `Form_Unload` clears it.
    f.donne_ = true;
    f.afficher();
    return f;
}

// A window closed meanwhile leaves what was read from it.
void Repro_Entrees::depuisRegistre(MiseBas& m) {
    // The sow is replaced only when the entry window names one with a positive number. The breed
    // is always taken from column 16 of the register's selected female row.
    if (auto* registre = static_cast<Repro*>(Fenetres::trouve(Repro::nom())); registre && registre->estChargee()) {
        if (const EnregistrementRepro::Femelle f = Repro_Saisie::femelle(); f.numero > 0) m.femelle = f;
        Grille* g = registre->Grid2();
        m.race = g->TextMatrix(g->RowSel(), 16);
    }
}

void Repro_Entrees::depuisSaisie(MiseBas& m) {
    if (Fenetre* saisie = Fenetres::trouve(Repro_Saisie::nom()); saisie && saisie->estChargee()) {
        m.evenement = static_cast<Repro_Saisie*>(saisie)->evenement();
        // A health act follows the farrowing only when `Module1.SuiteIntervention` is -1;
        // `Command1_Click` reads this flag.
        m.avecIntervention = Module1.SuiteIntervention == -1;
    }
}

// --- Design ------------------------------------------------------------------------------------------

void Repro_Entrees::construire() {
    bordureFixe();
    setCaption(Legende);
    QWidget* s = surface();
    Controles::fond(s, Fond);
    construitCalendrier(s, 4920, 1800);

    QGroupBox* f0 = cadre(s, QStringLiteral("XFrame(0)"), QStringLiteral("Portée"), {120, 60, 9420, 1155});
    etiquette(f0, QStringLiteral("Label3(0)"), QStringLiteral(" Truie"), {120, 300, 855, 255});
    Controles::grise(Controles::place(new QLineEdit(f0), QStringLiteral("Text(0)"), {960, 300, 2400, 285}));
    etiquette(f0, QStringLiteral("Label3(1)"), QStringLiteral(" N° Portée"), {3480, 300, 1095, 255});
    Controles::grise(nombre(f0, 0, {4560, 300, 495, 285}, 3));
    etiquette(f0, QStringLiteral("Label3(2)"), QStringLiteral(" Race"), {5280, 300, 735, 255});
    liste(f0, 1, {6000, 300, 2895, 315}, {8940, 300, 255, 285}, largeur(&FicheIdentite::Race));
    // Each count gets a label at x = 120 + k·1860 and its box 1200 further right. For example, k =
    // 4 puts the label at 7560 and the box at 8760. The boxes are `TextNb(1)` to `TextNb(5)`.
    const char16_t* const comptes[] = {u" Nés vivants", u" Mâles", u" Femelles", u" Momifiés", u" Morts-nés"};
    for (int k = 0; k < 5; ++k) {
        const int x = 120 + k * 1860;
        etiquette(f0, indexe(QStringLiteral("Label4"), k), QString::fromUtf16(comptes[k]), {x, 720, 1215, 255});
        nombre(f0, k + 1, {x + 1200, 720, 495, 285}, 3);
    }
    // Born alive is greyed and starts at "0" because `TotauxPortee` computes it from males and
    // females.
    Controles::grise(TextNb(1))->setText(QStringLiteral("0"));

    QGroupBox* f1 = cadre(s, QStringLiteral("XFrame(1)"), QStringLiteral("Naissance"), {120, 1320, 4575, 4035});
    etiquette(f1, QStringLiteral("Label5(0)"), QStringLiteral(" Date"), {120, 360, 735, 255});
    date(f1, 0, {960, 360, 1215, 285}, {2220, 360, 375, 285});
    // The birth date is the event's date, loaded in `Form_Load`, so it and its calendar button
    // cannot be changed.
    MaskEdBoxDate(0)->setEnabled(false);
    controle<QPushButton>(QStringLiteral("CommandDate(0)"))->hide();
    etiquette(f1, QStringLiteral("Label5(1)"), QStringLiteral(" Heure"), {2760, 360, 735, 255});
    Controles::place(new ChampHeureMasque(f1), QStringLiteral("MaskEdBoxHeure"), {3480, 360, 615, 285});
    etiquette(f1, QStringLiteral("Label5(2)"), QStringLiteral(" Intervenant"), {120, 840, 1215, 255});
    liste(f1, 3, {1320, 840, 2775, 315}, {4140, 840, 255, 285}, largeur(&FicheIdentite::InterventionNaissance));
    etiquette(f1, QStringLiteral("Label5(3)"), QStringLiteral(" Obs"), {120, 1320, 735, 255});
    remarques(f1, 0, {960, 1320, 3435, 1695}, largeur(&FicheIdentite::ObservationNaissance));
    etiquette(f1, QStringLiteral("Label5(4)"), QStringLiteral(" Poids tot."), {120, 3240, 1095, 255});
    nombre(f1, 6, {1200, 3240, 855, 285}, 7);
    etiquette(f1, QStringLiteral("Label5(5)"), QStringLiteral(" Poids unit."), {2280, 3240, 1215, 255});
    // The unit weight is computed by `PoidsUnitaire` from the counts and the total weight, never
    // typed.
    Controles::grise(nombre(f1, 7, {3480, 3240, 735, 285}, 5));

    QGroupBox* f2 = cadre(s, QStringLiteral("XFrame(2)"), QString(), {4800, 1320, 4740, 4035});
    etiquette(f2, QStringLiteral("Label6(0)"), QStringLiteral(" Type"), {120, 240, 1215, 255});
    liste(f2, 2, {1320, 240, 2895, 315}, {4320, 240, 255, 285}, largeur(&FicheIdentite::TypeEntree));
    etiquette(f2, QStringLiteral("Label6(1)"), QStringLiteral(" Catégorie"), {120, 720, 1215, 255});
    liste(f2, 4, {1320, 720, 2895, 315}, {4320, 720, 255, 285}, largeur(&FicheIdentite::Categorie));
    etiquette(f2, QStringLiteral("Label6(2)"), QStringLiteral(" Lot d'appartenance"), {120, 1200, 2055, 255});
    liste(f2, 5, {120, 1500, 4095, 315}, {4320, 1500, 255, 285}, largeur(&FicheIdentite::Lot));
    etiquette(f2, QStringLiteral("Label6(3)"), QStringLiteral(" Site - Bâtiment - Place"), {120, 1920, 2415, 255});
    Controles::grise(texte(f2, 2, {120, 2220, 4455, 285}, largeur(&FicheIdentite::SiteBatiment)));
    // `Text(1)` sits under `Text(2)` and stays hidden, yet it is filled by `afficheLot` and saved
    // as the location.
    Controles::grise(texte(f2, 1, {120, 2220, 4455, 285}, largeur(&FicheIdentite::Localisation)))->hide();
    etiquette(f2, QStringLiteral("Label6(4)"), QStringLiteral(" Du"), {120, 2640, 735, 255});
    date(f2, 1, {960, 2640, 1215, 285}, {2220, 2640, 375, 285});
    etiquette(f2, QStringLiteral("Label6(5)"), QStringLiteral(" Obs"), {120, 3060, 735, 255});
    remarques(f2, 1, {960, 3060, 3615, 855}, largeur(&FicheIdentite::ObservationLot));
    // Choosing a lot fills its location, site, start date and observation from the lot's record.
    surChoix(Combo1(5), this, [this] { afficheLot(5, Text(1), Text(2), MaskEdBoxDate(1), RichTextBox(1)); });

    auto* enregistrer = Controles::bouton(s, QStringLiteral("Command1"), QStringLiteral("Enregistrement"), {7440, 5460, 2100, 495});
    connect(enregistrer, &QPushButton::clicked, this, &Repro_Entrees::Command1_Click);

    // Out of sight, below the client area: the event frames of the litter record's design.
    QGroupBox* evenement = cadre(s, QStringLiteral("Frame4"), QStringLiteral("Evénement"), {120, 7080, 9420, 615});
    // These frames lie below the client area set by `tailleClient`, so they are never seen. They
    // are disabled as well.
    const char16_t* const options[] = {u"Naissance", u"Mort", u"Adoption", u"Retrait", u"Sevrage", u"Déplacement"};
    for (int k = 0; k < 6; ++k)
        Controles::option<QRadioButton>(evenement, indexe(QStringLiteral("Option1"), k), QString::fromUtf16(options[k]),
                                        {120 + k * 1500, 240, 1400, 255});
    etiquette(s, QStringLiteral("Label1"), QStringLiteral("Evénements Portée"), {120, 7800, 2415, 255});
    Controles::place(new Grille(s), QStringLiteral("Grid1"), {120, 8100, 9420, 1000});
    QGroupBox* mort = cadre(s, QStringLiteral("XFrame(3)"), QStringLiteral("Mort"), {120, 9200, 3000, 1500});
    date(mort, 2, {120, 240, 1215, 285}, {1380, 240, 375, 285});
    nombre(mort, 8, {120, 600, 495, 285}, 2);
    nombre(mort, 9, {720, 600, 495, 285}, 2);
    remarques(mort, 2, {120, 960, 2700, 400}, largeur(&FichePortee::Observation));
    QGroupBox* adoption = cadre(s, QStringLiteral("XFrame(4)"), QStringLiteral("Adoption - Retrait"), {3240, 9200, 3000, 1500});
    date(adoption, 3, {120, 240, 1215, 285}, {1380, 240, 375, 285});
    nombre(adoption, 10, {120, 600, 495, 285}, 2);
    nombre(adoption, 11, {720, 600, 495, 285}, 2);
    liste(adoption, 6, {1320, 600, 1200, 315}, {2580, 600, 255, 285}, largeur(&FichePortee::Lot));
    remarques(adoption, 3, {120, 960, 2700, 400}, largeur(&FichePortee::Observation));
    QGroupBox* sevrage = cadre(s, QStringLiteral("XFrame(5)"), QStringLiteral("Sevrage"), {6360, 9200, 3000, 1500});
    date(sevrage, 4, {120, 240, 1215, 285}, {1380, 240, 375, 285});
    nombre(sevrage, 12, {120, 600, 495, 285}, 2);
    remarques(sevrage, 4, {120, 960, 2700, 400}, largeur(&FichePortee::Observation));
    for (QGroupBox* g : {mort, adoption, sevrage}) g->setEnabled(false);

    // Hidden: the head counts and the pedigree of the litter.
    QGroupBox* genealogie = cadre(s, QStringLiteral("GénéalogieFrame1"), QString(), {120, 120, 9420, 5800});
    genealogie->hide();
    // The twelve counters are `TextNbGr(0)` to `TextNbGr(11)`. `TotauxPortee` and the save fill
    // them, and the save joins them into the identity's `Effectifs`.
    QGroupBox* etat = cadre(genealogie, QStringLiteral("XFrame3"), QStringLiteral("Etat au"), {120, 5000, 9000, 700});
    etat->setEnabled(false);
    for (int k = 0; k < 12; ++k) compteur(etat, k, {120 + k * 700, 300, 495, 285});
    construitArbre(genealogie, QStringLiteral("Frame"), QStringLiteral("Text(3)"), false);
    remarques(genealogie, 5, {120, 5000, 3000, 400}, largeur(&FicheGenea::Observation));

    // The focus follows the designed tab order.
    QWidget* ordre[] = {Combo1(1), TextNb(2),   TextNb(3),   TextNb(4), TextNb(5), MaskEdBoxHeure(), Combo1(3),
                        RichTextBox(0), TextNb(6), Combo1(2), Combo1(4), MaskEdBoxDate(1), RichTextBox(1), enregistrer};
    // Links each widget to the next, so 14 widgets give 13 tab links.
    for (size_t k = 1; k < std::size(ordre); ++k) QWidget::setTabOrder(ordre[k - 1], ordre[k]);

    tailleClient(9660, 6045);
    // The size is fixed after the client size is set, so the hidden frames below stay out of
    // reach.
    setFixedSize(size());
}

// --- Loading -----------------------------------------------------------------------------------------

void Repro_Entrees::Form_Load() {
    if (rechargement()) {
        // Loaded again after a refused save, the sheet keeps its farrowing, the sow named as her
        // identity record now names her.
        if (const auto id = Animaux::vivant(m_.femelle.numero)) m_.femelle = EnregistrementRepro::Femelle::depuis(m_.femelle.numero, *id);
    } else if (!donne_) {
        // The register is read before the entry window, so the entry window's event is added to
        // the sow and breed taken from the register.
        m_ = MiseBas{};
        depuisRegistre(m_);
        depuisSaisie(m_);
    }
    // Worked out once per load and passed to `EnregistrementMiseBas::prepare` at save.
    charges_ = EnregistrementRepro::femelleChargee(m_.femelle.numero);
    MetPremierPlan(this);
    setCaption(Legende + Module1.SuffixeTitre);

    remplitRaces(false);
    remplitReference(Combo1(2), FichiersListes::Types, false);
    // The type and category lists open on default texts, which the user may change.
    Combo1(2)->setEditText(QStringLiteral("1 Porcelets 8 kg"));
    remplitTiers(Combo1(3), Tiers::Sanitaires);
    remplitReference(Combo1(4), FichiersListes::Categories, false);
    Combo1(4)->setEditText(QStringLiteral("Truies + Portée"));
    remplitLots(Combo1(5));
    const QString lot = m_.femelle.lot.trimmed();
    // An empty lot selects nothing. If several items equal the lot, each match is selected in turn
    // and the last one is shown.
    for (int i = 0; i < Combo1(5)->count(); ++i)
        if (!lot.isEmpty() && Combo1(5)->itemText(i) == lot) {
            Combo1(5)->setCurrentIndex(i);
            afficheLot(5, Text(1), Text(2), MaskEdBoxDate(1), RichTextBox(1));
        }
    // The head counts are dated with the working date, the same one used for the caption suffix.
    controle<QGroupBox>(QStringLiteral("XFrame3"))->setTitle(QStringLiteral("Etat au ") + Module1.DateJour.texte());

    Text(0)->setText(m_.femelle.identification);
    // The litter number shown is the event's rank in three digits; the save parses it back as the
    // litter number.
    TextNb(0)->setText(f000(m_.evenement.rang));
    chargeMasque(MaskEdBoxDate(0), m_.evenement.date);
    chargeGenealogie();
    Combo1(1)->setFocus();
}

// Tree slots: 0 the sow, 1 the sire, 2 and 3 her dam and sire, 4 and 5 his, 6 to 9 her
// grandparents, 10 to 13 his. The save reads every slot back into the litter's pedigree.
void Repro_Entrees::chargeGenealogie() {
    ArbreGenealogique& a = *arbre();
    // Slot 0: the sow, with her breed.
    Ancetre truie{};
    truie.Race = m_.race;
    truie.Inscription = 0;
    truie.NumIdentification = m_.femelle.identification;
    truie.Nom = m_.femelle.nom;
    a.affiche(0, truie);
    // Her line: her dam and sire, her four grandparents.
    FicheGenea g{};
    // A missing or deleted pedigree record leaves her line and litter rank empty.
    if (Enregistrements::lit(Animaux::Genea, m_.femelle.numero, g) && !g.NumIdentification.supprime()) {
        a.affiche(2, g.Mere);
        a.affiche(3, g.Pere);
        for (int k = 0; k < 4; ++k) a.affiche(6 + k, g.Ancetres[k]);
        a.rang()->setText(QString::number(g.RangPortee));
    }
    // The sire: her last insemination, service or embryo transfer.
    const EvenementsLus evenements = EvenementsLus::lit();
    const int service = evenements.dernierService(m_.femelle.numero);
    // `dernierService` gives 0 when the sow has no service, and then both sire slots and his line
    // stay empty.
    if (service == 0) return;
    const FicheRepro r = evenements.fiche(service);
    Ancetre pere{};
    pere.Race = r.RaceMale.trimmed();
    pere.Inscription = 0;
    pere.NumIdentification = r.Male.trimmed();
    pere.Nom = r.ComplementMale.trimmed();
    a.affiche(1, pere);
    // His line, from his boar card.
    const QString verrat = r.Male.trimmed();
    if (verrat.isEmpty()) return;
    // Only the first live boar card whose trimmed identification matches is used. With no match,
    // his line stays empty.
    for (const auto& [numero, c] : FichierCompteOps::litVivants(Reproducteurs::Verrats, &FicheReproducteur::NumIdentification)) {
        if (c.NumIdentification.trimmed() != verrat) continue;
        a.affiche(4, c.Mere);
        a.affiche(5, c.Pere);
        for (int k = 0; k < 4; ++k) a.affiche(10 + k, c.Ancetres[k]);
        break;
    }
}

void Repro_Entrees::Form_Activate() {
    // Each entry pairs a list's quick-add button with its list and with the call that refills it.
    // This lets an item added elsewhere appear once the sheet is active again.
    std::vector<AjoutRapide::Entree> table{
        {listePlus(1), [this] { return Combo1(1); }, [this] { remplitRaces(false); }},
        {listePlus(2), [this] { return Combo1(2); }, [this] { remplitReference(Combo1(2), FichiersListes::Types, false); }},
        {listePlus(3), [this] { return Combo1(3); }, [this] { remplitTiers(Combo1(3), Tiers::Sanitaires); }},
        {listePlus(4), [this] { return Combo1(4); }, [this] { remplitReference(Combo1(4), FichiersListes::Categories, false); }},
        {listePlus(5), [this] { return Combo1(5); }, [this] { remplitLots(Combo1(5)); }},
        {listePlus(6), [this] { return Combo1(6); }, [this] { remplitLots(Combo1(6)); }},
    };
    AjoutRapide::rechargeApresAjout(table);
}

void Repro_Entrees::Form_Unload(bool&) {
    // `donne_` is cleared so that the next opening without `ouvre` reads the register and the
    // entry window again.
    Module1.ListeAppelee.clear();
    donne_ = false;
}

// The litter totals: born alive follows the males and females, the unit weight follows the counts
// and the total weight, and the hidden head counts follow the birth counts.
void Repro_Entrees::TotauxPortee(int i) {
    // `i` is the index of the box that changed. Males (2) or females (3) recompute born alive.
    // These two, and the total weight (6), recompute the unit weight, and the flag tells
    // `PoidsUnitaire` that the weight changed. Born alive is copied into counters 0 and 7, males
    // into 1 and females into 2.
    if (i == 2 || i == 3) NesVivants();
    if (i == 2 || i == 3 || i == 6) PoidsUnitaire(i == 6);
    TextNbGr(0)->setText(TextNb(1)->text());
    TextNbGr(1)->setText(TextNb(2)->text());
    TextNbGr(2)->setText(TextNb(3)->text());
    TextNbGr(7)->setText(TextNb(1)->text());
}

// --- Save --------------------------------------------------------------------------------------------

bool Repro_Entrees::controles() {
    if (!ControlesFiche()) return false;
    // A litter number the sow already holds, or none, would mix two litters' events.
    const QString ident = Text(0)->text().trimmed();
    // The litter number is rounded and saturated, so text that reads as no number gives 0 and is
    // refused below.
    const int bande = Conversions::Sature<int>(Conversions::Arrondi(val(TextNb(0)->text())));
    bool existe = false;
    // Every live identity record is scanned. One with the same trimmed identification and the same
    // litter number means this litter is already recorded.
    AnimauxLus::parcourt(false, false, [&](int, const FicheIdentite* id, const FicheGenea*, const FicheSortie*) {
        if (id && !id->NumIdentification.supprime() && id->Bande == bande && id->NumIdentification.trimmed() == ident) existe = true;
    });
    if (bande == 0 || existe) {
        Messages::boite(bande == 0 ? NumeroIncorrect : NumeroExistant, Messages::BoutonOK | Messages::IconeCritique);
        return false;
    }
    // Born alive (the males and the females: its box shows three digits), males, females, mummified
    // and stillborn: each is stored in a three-digit count.
    const double comptes[] = {val(TextNb(2)->text()) + val(TextNb(3)->text()), val(TextNb(2)->text()),
                              val(TextNb(3)->text()), val(TextNb(4)->text()), val(TextNb(5)->text())};
    for (int k = 0; k < 5; ++k) {
        if (Conversions::Arrondi(comptes[k]) <= EnregistrementPortee::EffectifMaximum) continue;
        Messages::boite(EnregistrementPortee::EffectifTropGrand, Messages::BoutonOK | Messages::IconeCritique);
        // Born alive (k = 0) and males (k = 1) both send focus to the males box, since born alive
        // cannot be typed. Otherwise count k is box k + 1.
        TextNb(k < 2 ? 2 : k + 1)->setFocus();
        return false;
    }
    return true;
}

void Repro_Entrees::Command1_Click() {
    // Over-long texts are refused before any other check, then the litter checks run.
    if (Controles::refuseTropLong(this)) return;
    if (!controles()) return;
    // The event is read from the entry window now, so a change made there after loading is the one
    // saved.
    if (!donne_) depuisSaisie(m_);
    // The sow as her identity record now holds her: the litter's pedigree names her from there, and
    // nothing is written once she is deleted or no longer as the sheet showed her.
    FicheIdentite truie{};
    // `montre()` gives the sow as the sheet showed her. A failure stops the save and goes through
    // `refuse`, which closes the sheet when she was deleted.
    if (const ResultatAjout lue = Charges::identiteActuelle(m_.femelle.montre(), truie); !lue.ok()) return refuse(lue);
    const QString I = Text(0)->text().trimmed();
    const QString B = TextNb(0)->text().trimmed();
    const int16_t bande = Conversions::Sature<int16_t>(Conversions::Arrondi(val(B)));
    QString S;
    // The name field holds the five counts in the "000" layout, each followed by '/', then the
    // total weight in the "000000.00" layout. The pedigree and the weight record reuse it.
    for (int k = 1; k <= 5; ++k) S += f000(val(TextNb(k)->text())) + u'/';
    S += Conversions::Format(val(TextNb(6)->text()), QStringLiteral("000000.00"));
    // Counter 9 is set to "000", and counters 10 and 11 take the males and females, before the
    // twelve counters are joined in order.
    TextNbGr(9)->setText(QStringLiteral("000"));
    TextNbGr(10)->setText(TextNbGr(1)->text());
    TextNbGr(11)->setText(TextNbGr(2)->text());
    QString E;
    for (int k = 0; k < 12; ++k) E += f000(val(TextNbGr(k)->text()));
    const QString L = Combo1(5)->currentText();

    EnregistrementAnimal::NouvelAnimal a;
    FicheIdentite& id = a.identite;
    id.CodePays = QString();
    id.NumIdentification = I;
    id.Bande = bande;
    id.Nom = S;
    id.Race = Combo1(1)->currentText();
    id.Destination = 0;
    id.TypeEntree = Combo1(2)->currentText();
    id.CodeSortie = QStringLiteral(" ");
    id.DateEntree = MaskEdBoxDate(0)->text();
    id.DateNaissance = MaskEdBoxDate(0)->text();
    id.HeureEntree = MaskEdBoxHeure()->text();
    id.HeureNaissance = MaskEdBoxHeure()->text();
    id.PoidsTotal = TextNb(6)->text();
    id.Poids = TextNb(6)->text();
    id.PoidsNaissance = TextNb(7)->text();
    id.InterventionNaissance = Combo1(3)->currentText();
    id.ObservationNaissance = Controles::texteEnregistre(RichTextBox(0));
    id.NbAnimaux = TextNb(1)->text();
    id.Categorie = Combo1(4)->currentText();
    id.Lot = L;
    id.Localisation = Text(1)->text();
    id.SiteBatiment = Text(2)->text();
    id.DateDebutLot = MaskEdBoxDate(1)->text();
    id.ObservationLot = Controles::texteEnregistre(RichTextBox(1));
    id.Effectifs = E;
    // What the sheet does not hold stays as a new record has it.
    id.DateNotification.efface();
    id.DatePasseport.efface();
    id.Sexe.efface();
    id.OrigineAchat.efface();
    id.Transporteur.efface();
    id.Vehicule.efface();
    id.Facture.efface();
    id.PoidsUnitaire.efface();
    id.Prix.efface();
    id.PrixUnitaire.efface();
    id.ObservationEntree.efface();

    FicheGenea g = EnregistrementAnimal::geneaVierge();
    g.NumIdentification = I;
    g.Bande = bande;
    g.Nom = S;
    // All tree slots are copied first, so the dam set next replaces whatever the tree gave for
    // her.
    for (int j = 0; j < ArbreGenealogique::NbCases; ++j) *Animaux::ancetre(g, j) = arbre()->lit(j);
    g.Mere.NumIdentification = truie.NumIdentification.trimmed();
    g.Mere.Nom = truie.Nom.trimmed();
    // An empty or non-numeric rank box gives rank 0 after rounding and saturation.
    g.RangPortee = Conversions::Sature<int16_t>(Conversions::Arrondi(val(arbre()->rang()->text())));
    g.Observation = Controles::texteEnregistre(RichTextBox(5));
    a.genea = g;

    // The lot entry's key is the identification followed by the litter number text as typed, with
    // movement "N".
    a.entreeLot.CleAnimal = I + B;
    a.entreeLot.Lot = L;
    a.entreeLot.Mouvement = QStringLiteral("N");
    a.entreeLot.DateMouvement = MaskEdBoxDate(1)->text();
    a.entreeLot.Localisation = Text(1)->text();
    a.entreeLot.SiteBatiment = Text(2)->text();

    FicheViande& v = a.viande;
    v.NumIdentification = I;
    v.Bande = bande;
    v.Nom = S;
    v.Categorie = Combo1(4)->currentText();
    v.Lot = L;
    v.DatePesee = MaskEdBoxDate(0)->text();
    // The weight record is dated at birth, with an age of one day and the unit weight as both
    // birth weight and current weight.
    v.AgeJours = 1;
    v.PoidsNaissance = TextNb(7)->text();
    v.Poids = TextNb(7)->text();
    v.PoidsTotal = TextNb(6)->text();
    v.NbAnimaux = Conversions::Sature<int16_t>(Conversions::Arrondi(val(TextNb(1)->text())));

    a.ordre = B;
    a.complementCourant = L;
    a.planSanitaire = true;
    a.animalAgenda = I + u' ' + B;
    a.lotAgenda = L;
    a.noteAgenda = Controles::texteEnregistre(RichTextBox(0));
    // The callback runs inside `cree` and captures a local copy of the farrowing by reference. It
    // stores the returned event number in `miseBas`, which is read once `cree` has returned.
    const MiseBas m = m_;
    int miseBas = 0;
    a.suite = [this, &m, &miseBas](Ecritures& e, int n) {
        return miseBas = EnregistrementMiseBas::prepare(e, m.femelle, m.evenement, n, charges_);
    };

    // `r.premier` is stored as the current animal record number.
    const ResultatAjout r = EnregistrementAnimal::cree(a);
    if (!r.ok()) return refuse(r);
    Module1.NumFicheAnimal = static_cast<int16_t>(r.premier);
    // The health act entered next links itself to the farrowing.
    Module1.NumFicheRepro = static_cast<int16_t>(miseBas);
    // The act's window reads the event type from the event window and closes it once it is the
    // active window, so that the register (whose activation reloads and closes the entry windows)
    // does not come up in between. Without it, the event window closes first, so that the register
    // alone comes up, and not the event window for an instant before it.
    const bool intervention = m.avecIntervention && Fenetres::parNom(QStringLiteral("Repro_Interventions"));
    // The health act follows only when the flag from the entry window is set and the act's window
    // is found by name. Otherwise the entry window is unloaded here, before this sheet closes.
    if (Fenetre* saisie = Fenetres::trouve(Repro_Saisie::nom()); saisie && !intervention) saisie->decharger();
    fermeApresEnregistrement(true);
    if (intervention) OuvreFenetre(QStringLiteral("Repro_Interventions"));
}

void Repro_Entrees::refuse(const ResultatAjout& r) {
    // Every refused save is reported, whatever its state.
    SignaleErreurAjout(r, QString());
    // Nothing can be recorded any more for a sow deleted since: the sheet and her event entry close.
    if (r.etat == ResultatAjout::Supprime) {
        fermeApresEnregistrement();
        if (Fenetre* saisie = Fenetres::trouve(Repro_Saisie::nom())) saisie->decharger();
    }
}

DECLARE_FENETRE(Repro_Entrees)
