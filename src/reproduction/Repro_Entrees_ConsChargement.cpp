/*
 * Fills the litter record from the stored files each time it loads. Form_Load fixes the litter
 * number, fills the choice lists, reads the litter's identity record through `charges_` and shows
 * its fields. It then shows the event log, reads the pedigree record and shows the plan of
 * reminders; the log and the plan share one `DossierAnimal::Siens` built from the litter's number,
 * key and band. The pedigree tree itself waits for `afficheGenealogie`. `ouvre` decides whether a
 * loaded record must unload before showing another animal, and Form_Activate only refills lists
 * after a quick add, so activation never changes the litter.
 */
#include "reproduction/Repro_Entrees_Cons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "reproduction/Repro_Entrees_ConsInterne.h"
#include "store/DossierAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheTiers.h"
#include "store/FichiersListes.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/AjoutRapide.h"
#include "ui/ArbreGenealogique.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChampHeureMasque.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"

// The litter record's loading: the litter's sheet, its log of events, its pedigree and its plan of
// interventions; the reload of its lists after a quick add.

namespace {
using namespace ListesChoix;
using namespace Repro_Entrees_ConsInterne;
}  // namespace

void Repro_Entrees_Cons::Form_Load() {
    // Loaded again after a refused save, the record keeps its litter.
    if (!rechargement()) numFiche_ = Module1.NumFicheAnimal;
    // Before any read, nothing survives from a previous load: the event loaded into a frame, what
    // `charges_` holds, and the double-click's choice and counts.
    numEvenement_ = 0;
    charges_.oublie();
    EvenementChoisi = MalesEvenement = FemellesEvenement = 0;
    DateEvenementChoisi.clear();
    MetPremierPlan(this);
    setCaption(Legende + Module1.SuffixeTitre);

    remplitReference(Combo1(1), FichiersListes::Races, false);
    for (int i : {2, 12}) remplitReference(Combo1(i), FichiersListes::Types, true);
    remplitTiers(Combo1(3), Tiers::Sanitaires);
    for (int i : {4, 14}) remplitReference(Combo1(i), FichiersListes::Categories, true);
    // The lots of the adoption and weaning frames are listed when those frames first open: a
    // farm can hold 32,767 lots.
    remplitLots(Combo1(5));
    // Cleared on each load so the event frames list their lots afresh when first opened; until
    // then Form_Activate leaves Combo1(6) and Combo1(15) alone.
    lotsEvenements_ = false;
    controle<QGroupBox>(QStringLiteral("Frame3"))->setTitle(QStringLiteral("Etat au ") + Module1.DateJour.texte());

    FicheIdentite id{};
    // The number must lie between 1 and the identity file's readable count, the read through
    // `charges_` must succeed, and the key must not be marked deleted. Any failure shows the
    // message and hands the window to `fermeAuRetour` before a single field is filled.
    if (numFiche_ < 1 || numFiche_ > FichierCompteOps::lisibles<FicheIdentite>(Animaux::Identites) ||
        !charges_.lit(Animaux::Identites.fichier, numFiche_, id) || id.NumIdentification.supprime()) {
        Messages::boite(QStringLiteral("Fiche introuvable"), Messages::BoutonOK | Messages::IconeCritique);
        fermeAuRetour();
        return;
    }
    // Registering the litter and its record in `charges_` is what the saves later check against.
    charges_.animal(numFiche_, id);
    chargeIdentite(id);
    // Texts as stored are shown from their start.
    for (QLineEdit* t : surface()->findChildren<QLineEdit*>()) t->setCursorPosition(0);
    FermeCadres();
    // The purchase frame, laid over the birth frame, shows only when the purchase origin has
    // non-blank text.
    controle<QGroupBox>(QStringLiteral("MvtFrame"))->setVisible(!id.OrigineAchat.trimmed().isEmpty());
    DossierAnimal::Siens siens(numFiche_, id.NumIdentification.trimmed(), id.Bande);
    chargeEvenements(siens);

    genea_ = FicheGenea{};
    // `geneaLue_` records whether the read succeeded. After a failed read, `genea_` stays
    // default-built: the tree then shows no ancestors but still the rank of that empty record.
    geneaLue_ = Enregistrements::lit(Animaux::Genea, numFiche_, genea_);
    Controles::fixeTexteEnregistre(RichTextBox(5), genea_.Observation.texte());
    chargePlan(siens);
}

void Repro_Entrees_Cons::afficheGenealogie() {
    if (arbreConstruit_) return;
    arbreConstruit_ = true;
    construitArbre(controle<QGroupBox>(QStringLiteral("GénéalogieFrame1")), QStringLiteral("GFrame"), QStringLiteral("Text(4)"), true);
    // The remarks and the close button stay over the tree.
    controle<QLabel>(QStringLiteral("GénéalogieLabel1"))->raise();
    RichTextBox(5)->raise();
    controle<QPushButton>(QStringLiteral("CommandGénéa"))->raise();
    if (geneaLue_)
        for (int j = 0; j < ArbreGenealogique::NbCases; ++j) arbre()->affiche(j, *Animaux::ancetre(static_cast<const FicheGenea&>(genea_), j));
    arbre()->rang()->setText(QString::number(genea_.RangPortee));
}

void Repro_Entrees_Cons::chargeIdentite(const FicheIdentite& id) {
    const QString nom = id.Nom.texte();
    Text(0)->setText(id.NumIdentification.texte());
    TextNb(0)->setText(f000(id.Bande));
    // The birth counts are packed in the name field, three characters wide at steps of four: born
    // alive at 0–2, males at 4–6, and so on up to the stillborn at 16–18. The total weight takes
    // nine characters from 20. For example, a name starting "012 006 006" shows 12, 6 and 6.
    for (int k = 0; k < 5; ++k) TextNb(k + 1)->setText(nom.mid(4 * k, 3));
    TextNb(6)->setText(nom.mid(20, 9));
    for (int k = 1; k <= 3; ++k) naissance_[size_t(k)] = entier(TextNb(k)->text());
    fixeTexte(Combo1(1), id.Race.texte());
    fixeTexte(Combo1(2), id.TypeEntree.texte());
    chargeMasque(MaskEdBoxDate(0), id.DateNaissance.texte());
    chargeMasque(MaskEdBoxHeure(), id.HeureEntree.texte());
    fixeTexte(Combo1(3), id.InterventionNaissance.texte());
    Controles::fixeTexteEnregistre(RichTextBox(0), id.ObservationNaissance.texte());
    fixeTexte(Combo1(4), id.Categorie.texte());
    fixeTexte(Combo1(5), id.Lot.texte());
    Text(1)->setText(id.Localisation.texte());
    Text(2)->setText(id.SiteBatiment.texte());
    chargeMasque(MaskEdBoxDate(1), id.DateDebutLot.texte());
    Controles::fixeTexteEnregistre(RichTextBox(1), id.ObservationLot.texte());
    chargeMasque(MaskEdBoxDate(5), id.DateEntree.texte());
    Combo1(0)->setEditText(id.OrigineAchat.texte());
    Combo1(7)->setEditText(id.Transporteur.texte());
    Text(6)->setText(id.Vehicule.texte());
    Text(5)->setText(id.Facture.texte());
    TextNb(15)->setText(TextNb(1)->text());
    TextNb(14)->setText(id.Poids.texte());
    TextNb(16)->setText(id.PoidsUnitaire.texte());
    TextNb(17)->setText(id.Prix.texte());
    TextNb(18)->setText(id.PrixUnitaire.texte());
    Controles::fixeTexteEnregistre(RichTextBox(6), id.ObservationEntree.texte());

    // The age on the working date; 0 without both dates, or for a litter born after it.
    TextNbGr(12)->setText(QString::number(JoursDAge(id.DateNaissance.texte(), Module1.DateJour.texte()).value_or(0)));
    // The unit weight is derived, not stored: a total of 15.6 over 12 born alive gives 1.3. It
    // stays empty unless both values are above zero.
    const double total = val(TextNb(6)->text()), vivants = val(TextNb(1)->text());
    TextNb(7)->setText(total > 0 && vivants > 0 ? Conversions::Nombre(total / vivants) : QString());
    const QString effectifs = id.Effectifs.texte();
    // The twelve head counts of the working date are three-character slices of the stored
    // Effectifs text, TextNbGr(k) taking characters 3k to 3k+2.
    for (int k = 0; k < 12; ++k) TextNbGr(k)->setText(effectifs.mid(3 * k, 3));
}

void Repro_Entrees_Cons::chargeEvenements(DossierAnimal::Siens& siens) {
    Grille* g = Grid1();
    g->commenceRemplissage();
    g->Clear();
    g->setCols(7);
    g->setFixedRows(1);
    g->setFixedCols(0);
    // Column 0 has zero width: it carries each event's record number without showing it. Column 5
    // shows the lot under an empty heading.
    const int largeurs[] = {0, 1000, 2500, 600, 600, 2500, 7000};
    const char* const titres[] = {"", "Date", "Evénement", "Mâles", "Fem.", "", "Observation"};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, largeurs[c]);
        if (c > 0) {
            g->setColAlignment(c, Grille::GaucheCentre);
            g->setCellAlignment(0, c, Grille::CentreHaut);
        }
        g->setTextMatrix(0, c, QString::fromUtf8(titres[c]));
    }
    const auto evenements = siens.portees();
    // At least two rows, so an empty log still shows one blank row under the header; events fill
    // rows from 1 in the order `portees()` yields them.
    g->setRows(std::max<int>(2, int(evenements.size()) + 1));
    int r = 0;
    for (const auto& [numero, e] : evenements) {
        ++r;
        g->setTextMatrix(r, 0, QString::number(numero));
        g->setTextMatrix(r, 1, e.DateEvenement.texte());
        g->setTextMatrix(r, 2, e.Evenement.texte());
        g->setTextMatrix(r, 3, Conversions::Nombre(e.NbMales));
        g->setTextMatrix(r, 4, Conversions::Nombre(e.NbFemelles));
        g->setTextMatrix(r, 5, e.Lot.texte());
        g->setTextMatrix(r, 6, e.Observation.texte());
    }
    g->setRow(0);
    g->termineRemplissage();
}

void Repro_Entrees_Cons::chargePlan(DossierAnimal::Siens& siens) {
    // The litter's own live reminders, by their date key.
    struct Rappel {
        QByteArray date;
        FicheAgenda fiche;
    };
    std::vector<Rappel> rappels;
    for (const auto& [numero, f] : siens.rappels()) {
        const char* d = f.DateAgenda.octets;
        // The key reorders a dd/mm/yyyy date into yyyymmdd, so comparing the bytes sorts the dates
        // by time.
        rappels.push_back({QByteArray(d + 6, 4) + QByteArray(d + 3, 2) + QByteArray(d, 2), f});
    }
    // `stable_sort` keeps reminders of the same day in the order `rappels()` yields them.
    std::stable_sort(rappels.begin(), rappels.end(), [](const Rappel& a, const Rappel& b) { return a.date < b.date; });

    Grille* g = Grid2();
    g->commenceRemplissage();
    g->Clear();
    g->setCols(7);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const int largeurs[] = {0, 1000, 2600, 2600, 0, 0, 8000};
    const char* const titres[] = {"", "Date", "Acte", "Objet", "Animal", "Lot", "Observation"};
    for (int c = 0; c < 7; ++c) {
        g->setColWidth(c, largeurs[c]);
        g->setColAlignment(c, Grille::GaucheCentre);
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setTextMatrix(0, c, QString::fromUtf8(titres[c]));
    }
    g->setRows(std::max<int>(2, int(rappels.size()) + 1));
    for (size_t p = 0; p < rappels.size(); ++p) {
        const FicheAgenda& f = rappels[p].fiche;
        const int r = int(p) + 1;
        // Unlike the event log, column 0 gets the reminder's position in the sorted list, not a
        // record number.
        g->setTextMatrix(r, 0, QString::number(p));
        g->setTextMatrix(r, 1, f.DateAgenda.texte());
        g->setTextMatrix(r, 2, f.Domaine.trimmed());
        g->setTextMatrix(r, 3, f.Objet.trimmed());
        g->setTextMatrix(r, 4, f.Animal.trimmed());
        g->setTextMatrix(r, 5, f.LotAgenda.trimmed());
        g->setTextMatrix(r, 6, f.Note.trimmed());
    }
    g->setRow(0);
    g->termineRemplissage();
}

void Repro_Entrees_Cons::ouvre() {
    // A loaded record reloads only when the current animal differs from its litter. If `decharger`
    // returns false, nothing is shown; for the same litter, the window is just shown again,
    // keeping what was typed.
    if (estChargee() && Module1.NumFicheAnimal != numFiche_ && !decharger()) return;
    afficher();
}

// Activated, the record keeps its litter: it only reloads a list after a quick add.
void Repro_Entrees_Cons::Form_Activate() {
    // Each entry pairs a list's quick-add source with the combo to refill. Types, categories and
    // lots each serve two or three combos; the event frames' lot lists are refilled only once
    // `lotsEvenements_` shows they were listed.
    std::vector<AjoutRapide::Entree> table{
        {listePlus(1), [this] { return Combo1(1); }, [this] { remplitRaces(false); }},
        {listePlus(2), [this] { return Combo1(2); }, [this] { remplitReference(Combo1(2), FichiersListes::Types, true); }},
        {listePlus(2), [this] { return Combo1(12); }, [this] { remplitReference(Combo1(12), FichiersListes::Types, true); }},
        {listePlus(3), [this] { return Combo1(3); }, [this] { remplitTiers(Combo1(3), Tiers::Sanitaires); }},
        {listePlus(4), [this] { return Combo1(4); }, [this] { remplitReference(Combo1(4), FichiersListes::Categories, true); }},
        {listePlus(4), [this] { return Combo1(14); }, [this] { remplitReference(Combo1(14), FichiersListes::Categories, true); }},
        {listePlus(5), [this] { return Combo1(5); }, [this] { remplitLots(Combo1(5)); }},
        {listePlus(5), [this] { return Combo1(15); }, [this] { if (lotsEvenements_) remplitLots(Combo1(15)); }},
        {listePlus(5), [this] { return Combo1(6); }, [this] { if (lotsEvenements_) remplitLots(Combo1(6)); }},
    };
    AjoutRapide::rechargeApresAjout(table);
}

// Unloading clears Module1.ListeAppelee and leaves the cancel flag untouched.
void Repro_Entrees_Cons::Form_Unload(bool&) { Module1.ListeAppelee.clear(); }
