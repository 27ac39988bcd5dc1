/*
 * Drives the event frames of the litter window. Option1_Click opens the frames for a choice in the
 * new-entry colour with today's date, or leads to the weighing, the genealogy, an exit card or the
 * movement frame. Grid1_DblClick reads the event of the clicked log row and fills its frame in the
 * recorded colour. It also sets numEvenement_, evenementLu_, EvenementChoisi and the old counts,
 * which the correction and deletion buttons rely on. videCadresEvenement drops a loaded event
 * before any new entry, and TotauxPortee keeps the counts in step with the birth counts.
 */
#include "reproduction/Repro_Entrees_Cons.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "reproduction/Repro_Entrees_ConsInterne.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/ChampDateMasque.h"
#include "ui/Grille.h"
#include "ui/ListesChoix.h"
#include "ui/Navigation.h"

// The litter record's event frames: the option that opens a new event's frame, the log's
// double-click that loads a recorded event for correction, and the litter totals they keep.

namespace {
using Controles::indexe;
using namespace ListesChoix;
using namespace Repro_Entrees_ConsInterne;

// Gris is the colour of a closed frame and Enregistre that of an event loaded from the log. A new
// entry uses Fond from the shared helpers.
const QColor Gris(224, 224, 224);
const QColor Enregistre(150, 180, 220);
enum Vue { Fermee, Nouvelle, Chargee };

// An exit card shown through its opener, for the current litter (and event): a card left open for
// another one loads afresh, one open for these keeps what was typed (`CarteSortie::ouvre`).
void ouvreSortie(const QString& nom) {
    // Looks the window up by name and calls its "ouvre" method through Qt's meta-object system.
    // Nothing happens when no window has that name.
    if (Fenetre* carte = Fenetres::parNom(nom)) QMetaObject::invokeMethod(carte, "ouvre");
}
}  // namespace

// A closed frame is also disabled, so its fields cannot be edited.
void Repro_Entrees_Cons::vueCadre(QWidget* cadre, int vue) {
    cadre->setEnabled(vue != Fermee);
    Controles::fond(cadre, vue == Fermee ? Gris : vue == Nouvelle ? Fond : Enregistre);
}

// Called before any frame opens, so that only the frames of one choice are ever open. It hides the
// genealogy frame and Frame(6), and closes Frame(0) to Frame(5) and the movement frame.
void Repro_Entrees_Cons::FermeCadres() {
    controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->hide();
    for (int i = 0; i <= 5; ++i) vueCadre(Frame(i), Fermee);
    Frame(6)->hide();
    vueCadre(controle<QGroupBox>(QStringLiteral("MvtFrame")), Fermee);
}

// An event loaded by a double-click is not recorded again: a new event, or an exit opened from the
// log, starts from empty frames. Without a loaded event the frames keep what was typed.
void Repro_Entrees_Cons::videCadresEvenement() {
    if (numEvenement_ == 0) return;
    for (int i : {2, 3, 4}) MaskEdBoxDate(i)->vide();
    for (int i : {8, 9, 10, 11, 12, 13}) TextNb(i)->clear();
    for (int i : {2, 3, 4}) RichTextBox(i)->clear();
    for (int i : {6, 12, 14, 15}) {
        Combo1(i)->setCurrentIndex(-1);
        Combo1(i)->setEditText(QString());
    }
    for (int i : {3, 11, 12}) Text(i)->clear();
    // Resetting the number makes the correction and deletion buttons return at once, since they do
    // nothing when it is 0.
    numEvenement_ = 0;
}

void Repro_Entrees_Cons::listeLotsEvenements() {
    // The flag is set on the first call and never cleared here, so the two lot lists are filled
    // once.
    if (lotsEvenements_) return;
    lotsEvenements_ = true;
    for (int i : {15, 6}) {
        // The current text is saved and written back because refilling the list would replace it.
        const QString texte = Combo1(i)->currentText();
        remplitLots(Combo1(i));
        Combo1(i)->setEditText(texte);
    }
}

void Repro_Entrees_Cons::Grid1_DblClick() {
    Grille* g = Grid1();
    const int ligne = g->Row(), colonne = g->Col();
    g->setRow(ligne);
    g->setCol(0);
    // Column 0 holds the event's record number. Module1.NumFichePortee takes it even when it is 0,
    // and a 0 stops here.
    const int numero = Conversions::Sature<int16_t>(Conversions::Arrondi(val(g->TextMatrix(ligne, 0))));
    Module1.NumFichePortee = static_cast<int16_t>(numero);
    if (numero == 0) return;
    // Every data row gets its stripe colour again before the clicked cell alone is highlighted.
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            g->setCellBackColor(r, c, r % 2 == 1 ? QColor(255, 255, 225) : QColor(255, 255, 255));
            g->setCellForeColor(r, c, QColor(0, 0, 0));
        }
    g->setCellBackColor(ligne, colonne, QColor(0, 0, 100));
    g->setCellForeColor(ligne, colonne, QColor(255, 255, 255));

    const auto lu = Portees::lit(numero);
    if (!lu) return;
    const FichePortee& e = *lu;
    const QString nomEvenement = e.Evenement.trimmed();
    // The trimmed event name gives codes 2 to 6. An unknown name stops after the highlight and
    // leaves the frames as they were.
    const int genre = nomEvenement == QStringLiteral("Adoption") ? 2
                      : nomEvenement == QStringLiteral("Retrait") ? 3
                      : nomEvenement == QStringLiteral("Mort")    ? 4
                      : nomEvenement == QStringLiteral("Sevrage") ? 5
                      : nomEvenement == Portees::Sortie           ? 6
                                                                  : 0;
    if (genre == 0) return;
    EvenementChoisi = genre;
    FermeCadres();
    // An exit (6) shows only the new-entry button. The other kinds show the correction and
    // deletion buttons instead.
    const bool modifiable = genre != 6;
    Command1()->setVisible(!modifiable);
    Command2()->setVisible(modifiable);
    Command3()->setVisible(modifiable);
    if (!modifiable) {
        // An exit is corrected in its own window; an event loaded earlier leaves the frames, so
        // that "Enregistrement" cannot record it again.
        videCadresEvenement();
        Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
        ouvreSortie(QStringLiteral("Ident_Sorties_Engr_Cons"));
        return;
    }
    // The number, the record and, just below, the rounded counts are kept so that a later
    // correction or deletion knows the event as stored.
    numEvenement_ = numero;
    evenementLu_ = e;
    listeLotsEvenements();
    MalesEvenement = Conversions::Sature<int>(Conversions::Arrondi(e.NbMales));
    FemellesEvenement = Conversions::Sature<int>(Conversions::Arrondi(e.NbFemelles));
    const QString males = f000(e.NbMales), femelles = f000(e.NbFemelles);
    if (genre == 2 || genre == 3) {
        vueCadre(Frame(4), Chargee);
        Frame(4)->setTitle(genre == 2 ? QStringLiteral("Adoption") : QStringLiteral("Retrait"));
        controle<QLabel>(QStringLiteral("MvtLabel1(5)"))->setText(genre == 2 ? QStringLiteral("Origine") : QStringLiteral("Destination"));
        chargeMasque(MaskEdBoxDate(3), e.DateEvenement.texte());
        DateEvenementChoisi = e.DateEvenement.texte();
        TextNb(10)->setText(males);
        TextNb(11)->setText(femelles);
        Combo1(6)->setEditText(e.Lot.trimmed());
        Text(3)->setText(e.SiteBatiment.trimmed());
        Controles::fixeTexteEnregistre(RichTextBox(3), e.Observation.texte());
    } else if (genre == 4) {
        vueCadre(Frame(3), Chargee);
        chargeMasque(MaskEdBoxDate(2), e.DateEvenement.texte());
        DateEvenementChoisi = e.DateEvenement.texte();
        TextNb(8)->setText(males);
        TextNb(9)->setText(femelles);
        Controles::fixeTexteEnregistre(RichTextBox(2), e.Observation.texte());
    } else {
        vueCadre(Frame(5), Chargee);
        Frame(5)->raise();
        Controles::fond(Frame(6), Enregistre);
        Frame(6)->show();
        chargeMasque(MaskEdBoxDate(4), e.DateEvenement.texte());
        TextNb(12)->setText(males);
        TextNb(13)->setText(femelles);
        Combo1(15)->setEditText(e.Lot.trimmed());
        Text(12)->setText(e.SiteBatiment.trimmed());
        Combo1(12)->setEditText(e.Type.trimmed());
        Combo1(14)->setEditText(e.Categorie.trimmed());
        Controles::fixeTexteEnregistre(RichTextBox(4), e.Observation.texte());
    }
}

void Repro_Entrees_Cons::Option1_Click(int i) {
    Command2()->hide();
    Command3()->hide();
    Command1()->show();
    videCadresEvenement();
    FermeCadres();
    QGroupBox* mvt = controle<QGroupBox>(QStringLiteral("MvtFrame"));
    if (i >= 2 && i <= 4) listeLotsEvenements();
    switch (i) {
        case 0:
            for (int k = 0; k <= 2; ++k) vueCadre(Frame(k), Nouvelle);
            mvt->hide();
            break;
        case 1:
            vueCadre(Frame(3), Nouvelle);
            MaskEdBoxDate(2)->fixeTexte(Module1.DateJour.texte());
            break;
        case 2:
        case 3:
            vueCadre(Frame(4), Nouvelle);
            MaskEdBoxDate(3)->fixeTexte(Module1.DateJour.texte());
            // Command1_Click reads this title to tell an adoption from a removal.
            Frame(4)->setTitle(i == 2 ? QStringLiteral("Adoption") : QStringLiteral("Retrait"));
            controle<QLabel>(QStringLiteral("MvtLabel1(5)"))->setText(i == 2 ? QStringLiteral("Origine") : QStringLiteral("Destination"));
            break;
        case 4:
            vueCadre(Frame(5), Nouvelle);
            Frame(5)->raise();
            MaskEdBoxDate(4)->fixeTexte(Module1.DateJour.texte());
            Frame(6)->show();
            break;
        case 5: ouvrePesee(); break;
        case 6:
            afficheGenealogie();
            controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->show();
            controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->raise();
            break;
        case 7:
            // The litter's sheet number is set before the exit card opens, so the card loads this
            // litter.
            Module1.NumFicheAnimal = static_cast<int16_t>(numFiche_);
            ouvreSortie(QStringLiteral("Ident_Sorties_Engr"));
            break;
        case 8:
            vueCadre(mvt, Nouvelle);
            mvt->show();
            mvt->raise();
            vueCadre(Frame(0), Nouvelle);
            break;
        default: break;
    }
}

// The radio buttons are made non-exclusive for a moment because Qt does not uncheck a checked
// auto-exclusive button through setChecked(false).
void Repro_Entrees_Cons::CommandGenea_Click() {
    controle<QGroupBox>(QStringLiteral("GénéalogieFrame1"))->hide();
    for (int i = 0; i <= 6; ++i) {
        QRadioButton* o = Option1(i);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// The litter totals: a changed birth count moves the living, the piglets to wean and that sex's
// counts by the difference; the unit weight follows the counts and the total weight.
void Repro_Entrees_Cons::TotauxPortee(int i) {
    if (i == 2 || i == 3) {
        const int nouveau = entier(TextNb(i)->text());
        // The difference comes from the value stored in naissance_ on the last change. For
        // example, going from 10 to 12 gives d = 2, and 2 is added to the living, to the piglets
        // to wean and to both counts of that sex.
        const int d = nouveau - naissance_[size_t(i)];
        naissance_[size_t(i)] = nouveau;
        NesVivants();
        if (d != 0) {
            Effectifs e = effectifs();
            e[Effectifs::Vivants] += d;
            e[Effectifs::ASevrer] += d;
            e[i == 2 ? Effectifs::Males : Effectifs::Femelles] += d;
            e[i == 2 ? Effectifs::ResteMales : Effectifs::ResteFemelles] += d;
            afficheEffectifs(e);
        }
    }
    // The unit weight is recomputed after a birth count or the weight in field 6 changes. Its
    // argument is true only for field 6.
    if (i == 2 || i == 3 || i == 6) PoidsUnitaire(i == 6);
}
