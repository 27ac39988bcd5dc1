/*
 * Implements the two lot animal lists, Mouvements_Lot and Mouvements_Lot0, as one class, ListeLot.
 * An Instance record gives each list its name, open flag, position and colours, and names the
 * other list and that list's flag. Each list shows the animals of the lot selected in the register
 * when it opens. That lot number is written to a file-scope variable, which the static Lecture
 * filter reads at every load. When the other list is open, SelectionTroupeau fills the
 * change-of-lot frame from the selected row. Saving moves the animal to the register's selected
 * lot, rewrites its row, and carries the row into the other list when that list shows the target
 * lot.
 */
#include "movements/Mouvements_Lot.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "movements/CadreSejour.h"
#include "movements/Mouvements.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/OperationsLots.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Navigation.h"

namespace {
// Each instance names the other list and that list's open flag, so either list can check and
// update its partner; the two windows sit at tops 3030 and 7425.
const ListeLot::Instance Premiere{QStringLiteral("Mouvements_Lot"), &EtatTravail::ListeLotOuverte, QStringLiteral("Mouvements_Lot0"),
                                  &EtatTravail::ListeLot0Ouverte, 45, 3030, false, QColor(0, 255, 0), QColor(0, 0, 0),
                                  QStringLiteral("Année - Nombre incorrect"), {0, 500, 2000, 0, 2600, 1000, 1000, 2000}};
const ListeLot::Instance Seconde{QStringLiteral("Mouvements_Lot0"), &EtatTravail::ListeLot0Ouverte, QStringLiteral("Mouvements_Lot"),
                                 &EtatTravail::ListeLotOuverte, 45, 7425, true, QColor(18, 114, 23), QColor(255, 255, 255),
                                 QStringLiteral("ANNEE - Nombre incorrect"), {0, 500, 2000, 2000, 2000, 1000, 1000, 2000}};

// Every data row white with black text, then the odd rows tinted.
void rayeDeNouveau(Grille& g) {
    g.commenceRemplissage();
    for (int l = 1; l < g.Rows(); ++l) {
        g.setRowBackColor(l, l % 2 == 1 ? GrilleTroupeau::Teinte() : QColor(255, 255, 255));
        for (int c = 0; c < g.Cols(); ++c) {
            g.setCellBackColor(l, c, QColor());
            g.setCellForeColor(l, c, QColor(0, 0, 0));
        }
    }
    g.termineRemplissage();
}

// The row whose column 0 holds animal n; -1 when none does.
int ligneAnimal(const Grille& g, int n) {
    const QByteArray numero = QByteArray::number(n);
    for (int l = 1; l < g.Rows(); ++l)
        if (g.Octets(l, 0).trimmed() == numero) return l;
    return -1;
}
// The lot shown by each list. Form_Load sets it through lot_, and the Lecture filters below read
// it at every load, so the configurations can stay const.
int lotPremiere = 0, lotSeconde = 0;
// Only animals whose lot text's number equals the list's lot are listed; the first list writes
// "Bande" with one digit, the second with three.
const ListeAnimaux::Lecture LecturePremiere{[](int n) { return n == lotPremiere; }, false};
const ListeAnimaux::Lecture LectureSeconde{[](int n) { return n == lotSeconde; }, true};

// The shared list configuration, then the instance's own position, band message and lot column
// widths.
ConfigFenetreTroupeau configurationDe(const ListeLot::Instance& instance, const ListeAnimaux::Lecture& lecture) {
    ConfigFenetreTroupeau c = ListeAnimaux::configuration(QStringLiteral("Tramivo - KESTRANE - Mouvements"), lecture);
    c.gauche = instance.gauche;
    c.haut = instance.haut;
    c.cadres.messageBande = instance.messageBande;
    c.cadres.largeursLots = instance.largeursLots;
    return c;
}
// Built once on the first call; the constructor passes this reference to the window.
const ConfigFenetreTroupeau& configPremiere() {
    static const ConfigFenetreTroupeau c = configurationDe(Premiere, LecturePremiere);
    return c;
}
const ConfigFenetreTroupeau& configSeconde() {
    static const ConfigFenetreTroupeau c = configurationDe(Seconde, LectureSeconde);
    return c;
}
}  // namespace

ListeLot::ListeLot(const Instance& instance, const ConfigFenetreTroupeau& config, int* lot)
    : ListeAnimaux(instance.nom, config), instance_(instance), lot_(lot) {}

// The base runs first, so Grid1 and the calendar frame exist.
void ListeLot::construire() {
    ListeAnimaux::construire();
    Grille* g = Grid1();
    g->setBackColorFixed(instance_.fondEntete);
    g->setForeColorFixed(instance_.texteEntete);

    // The frame of the change of lot, hidden until the right button.
    QWidget* s = surface();
    const Controles::Apparence etiquette{Controles::police(8.25, true), QColor(0, 128, 0), QColor(255, 255, 255)};
    QGroupBox* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QStringLiteral("Changement de lot d'un animal"), {1800, 840, 9615, 1695},
                                        {Controles::police(9.75, true), QColor(0, 213, 0), QColor(255, 255, 255)});
    cadre->hide();
    struct Champ {
        int index;
        const char16_t* libelle;
        int indexLibelle;
        Controles::Rect rLibelle, rChamp;
    };
    // Each field: the TextF1 index, the label text, the Label1 index, and the label and field
    // rectangles in twips. The fields are disabled because the code fills them, not the user; the
    // name field (index 2) is built but hidden.
    const Champ champs[] = {{0, u" N° national", 1, {240, 360, 1215, 255}, {1440, 360, 1700, 285}},
                            {1, u" Rang", 4, {3480, 360, 1095, 255}, {4560, 360, 500, 285}},
                            {2, u" Nom", 5, {5280, 360, 1215, 255}, {6480, 360, 3015, 285}},
                            {3, u" Vers le Lot", 2, {240, 720, 1215, 255}, {1440, 720, 3015, 285}}};
    for (const Champ& c : champs) {
        QLabel* l = Controles::etiquette(cadre, Controles::indexe(QStringLiteral("Label1"), c.indexLibelle), QString::fromUtf16(c.libelle),
                                         c.rLibelle, etiquette);
        auto* t = Controles::place(new QLineEdit(cadre), Controles::indexe(QStringLiteral("TextF1"), c.index), c.rChamp);
        t->setEnabled(false);
        if (c.index == 2) {
            l->hide();
            t->hide();
        }
    }
    Controles::etiquette(cadre, Controles::indexe(QStringLiteral("Label1"), 0), QStringLiteral(" Date"), {5280, 720, 1215, 255}, etiquette);
    // One calendar frame for the window: the date search's, which also serves the date of the move.
    CadreCalendrier* calendrier = cadres()->calendrier();
    calendrier->cibleLocale();
    auto* date = Controles::place(new ChampDateMasque(cadre), Controles::indexe(QStringLiteral("MaskEdBoxDate"), 2), {6480, 720, 1095, 285});
    auto* bouton = Controles::place(new QPushButton(QStringLiteral("..."), cadre), Controles::indexe(QStringLiteral("CommandDate"), 0),
                                    {7560, 720, 495, 375});
    // Index 2 ties the date field and its "..." button to the shared calendar.
    calendrier->associe(2, date, bouton);
    QPushButton* annuler = Controles::bouton(cadre, QStringLiteral("Command2"), QStringLiteral(" Annuler"), {6720, 1200, 1095, 375});
    connect(annuler, &QPushButton::clicked, cadre, &QWidget::hide);
    QPushButton* enregistrer = Controles::bouton(cadre, QStringLiteral("Command1"), QStringLiteral("Enregistrer"), {8400, 1200, 1095, 375});
    connect(enregistrer, &QPushButton::clicked, this, &ListeLot::EnregistreChangementLot);
    // Raised last, so the calendar stays above the frame it serves.
    calendrier->raise();
}

QGroupBox* ListeLot::Frame1() { return controle<QGroupBox>(QStringLiteral("Frame1")); }
QLineEdit* ListeLot::TextF1(int i) { return controle<QLineEdit>(Controles::indexe(QStringLiteral("TextF1"), i)); }
ChampDateMasque* ListeLot::MaskEdBoxDate(int i) { return controle<ChampDateMasque>(Controles::indexe(QStringLiteral("MaskEdBoxDate"), i)); }

void ListeLot::SelectionTroupeau() {
    // The change moves animals between the two lists, so it acts only while the other list is
    // open.
    if (Module1.*instance_.drapeauAutre != 1) return;
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    // The heading row, or a row with no animal, opens nothing.
    if (ligne < 1 || g->TextMatrix(ligne, 0).trimmed().isEmpty()) return;
    // Sature clamps the value to the int16_t range before it becomes NumFicheAnimal.
    const int animal = Conversions::Sature<int16_t>(Conversions::Val(g->TextMatrix(ligne, 0)));
    Module1.NumFicheAnimal = int16_t(animal);
    // The previous target and texts are cleared before the new animal is taken.
    changement_ = {};
    changement_.animal = animal;
    // The lot of the register's selected row.
    if (Fenetre* f = Fenetres::trouve(Mouvements::nom()); f && f->estChargee()) {
        Grille* r = static_cast<Mouvements*>(f)->Grid1();
        // Column 0 of the register holds the lot number; if the register is not loaded, the target
        // stays 0.
        changement_.lot = r->TextMatrix(r->RowSel(), 0).trimmed().toInt();
    }
    Frame1()->show();
    Frame1()->raise();
    // Columns 1 to 3 of the animal's row go to fields 0 to 2.
    for (int i = 0; i < 3; ++i) TextF1(i)->setText(g->TextMatrix(ligne, i + 1));
    chargeChangement();
}

void ListeLot::chargeChangement() {
    // The pending data of a previous selection is dropped before Lots::chargeChangement fills it
    // for this animal and lot.
    charges_.oublie();
    const std::optional<FicheLot> lot = Lots::chargeChangement(charges_, changement_.animal, changement_.lot);
    // With no lot found the texts stay empty, and EnregistreChangementLot takes an empty lot text
    // as no target and saves nothing.
    changement_.texteLot = lot ? Lots::LibelleLot(lot->NumLot, lot->NomLot.trimmed()) : QString();
    changement_.localisation = lot ? lot->Localisation.trimmed() : QString();
    changement_.siteBatiment = lot ? lot->SiteBatiment.trimmed() : QString();
    TextF1(3)->setText(changement_.texteLot);
}

void ListeLot::EnregistreChangementLot() {
    ChampDateMasque* date = MaskEdBoxDate(2);
    // Nothing is saved unless the date passes dateDonnee.
    if (!dateDonnee(date)) return;
    Grille* g = Grid1();
    const int ligne = ligneAnimal(*g, changement_.animal);
    // The animal may have left the list since the selection; in that case, or with no target lot,
    // the save does nothing.
    if (ligne < 0 || changement_.texteLot.trimmed().isEmpty()) return;
    // Column 16 holds the animal's lot text; a number equal to the target's means there is nothing
    // to change.
    if (Lots::NumeroLot(g->TextMatrix(ligne, 16)) == changement_.lot) {
        Messages::boite(QStringLiteral("L'animal est déjà dans ce lot"), Messages::BoutonOK | Messages::IconeCritique, Echecs::Titre);
        return;
    }
    const ResultatAjout r =
        Lots::changeLot(changement_.animal, changement_.texteLot, changement_.localisation, changement_.siteBatiment, date->text(), charges_);
    // A failure is reported through SignaleErreurAjout and leaves both grids as they were.
    if (!SignaleErreurAjout(r)) {
        // The animal deleted since the right button: the list, which still shows it, closes.
        if (r.etat == ResultatAjout::Supprime) fermeApresEnregistrement();
        return;
    }
    // The pending data is used up once the change is saved.
    charges_.oublie();

    // Columns 16 to 18 take the lot text, the place and the site-building before the row is copied
    // or removed.
    g->setTextMatrix(ligne, 16, changement_.texteLot);
    g->setTextMatrix(ligne, 17, changement_.localisation);
    g->setTextMatrix(ligne, 18, changement_.siteBatiment);
    // The row enters the other list when it shows the target lot.
    auto* autre = static_cast<ListeLot*>(Fenetres::trouve(instance_.autre));
    if (autre && autre->estChargee() && autre->lot() == changement_.lot) {
        Grille* a = autre->Grid1();
        int cible = a->Rows() - 1;
        // An other list holding only its empty row (2 rows, key 0) reuses row 1; otherwise a row
        // is appended, so 5 rows become 6 and row 5 is written.
        if (!(a->Rows() == 2 && Conversions::Val(a->TextMatrix(1, 0)) == 0)) {
            a->setRows(a->Rows() + 1);
            cible = a->Rows() - 1;
        }
        // The copy uses this list's column count.
        for (int c = 0; c < g->Cols(); ++c) a->setTextMatrix(cible, c, g->TextMatrix(ligne, c));
        a->setRow(cible);
    }
    // The last data row is blanked instead of removed, so the grid keeps its heading and one row.
    if (g->Rows() > 2) {
        g->RemoveItem(ligne);
    } else {
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(ligne, c, QString());
    }
    // Both grids are restriped, because adding or removing a row shifts which rows are odd.
    for (ListeLot* l : {this, autre})
        if (l && l->estChargee()) rayeDeNouveau(*l->Grid1());
    Frame1()->hide();
}

void ListeLot::Form_Load() {
    MetPremierPlan(this);
    // The date of the move starts at the working date.
    MaskEdBoxDate(2)->setText(Module1.DateJour.texte());
    findChild<CadreCalendrier*>(QStringLiteral("FrameCalendrier"))->afficheDateDuJour();
    // Marks this list open; MenuFlotAnimLot, and the other list's SelectionTroupeau, read this
    // flag.
    Module1.*instance_.drapeau = 1;
    Module1.NumFicheAnimal = 0;
    // The lot of the register's selected row; loaded again after a refused save, its own.
    if (!rechargement()) {
        QString numero, nom;
        *lot_ = 0;
        if (Fenetre* f = Fenetres::trouve(Mouvements::nom()); f && f->estChargee()) {
            Grille* r = static_cast<Mouvements*>(f)->Grid1();
            const int ligne = r->RowSel();
            *lot_ = r->TextMatrix(ligne, 0).trimmed().toInt();
            numero = r->TextMatrix(ligne, 1);
            nom = r->TextMatrix(ligne, 2);
        }
        // The caption is the lot's number and name; without the register, the lot is 0 and the
        // caption is a single space.
        legendeLot_ = numero + u' ' + nom;
    }
    setCaption(legendeLot_);
    RemplitListeTroupeau();
    // The clock starts after the fill; each tick rewrites the caption.
    demarreHorloge();
}

void ListeLot::Form_Unload(bool& annule) {
    setCaption(QString());
    // Cleared so MenuFlotAnimLot can open this list again.
    Module1.*instance_.drapeau = 0;
    ListeAnimaux::Form_Unload(annule);
}

// Each list is bound to its instance, its static configuration and its lot variable.
Mouvements_Lot::Mouvements_Lot() : ListeLot(Premiere, configPremiere(), &lotPremiere) {}
Mouvements_Lot0::Mouvements_Lot0() : ListeLot(Seconde, configSeconde(), &lotSeconde) {}

DECLARE_FENETRE(Mouvements_Lot)
DECLARE_FENETRE(Mouvements_Lot0)
