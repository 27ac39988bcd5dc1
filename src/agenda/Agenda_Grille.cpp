/*
 * The agenda's day list. construire builds a hidden copy grid for printing, the visible
 * seven-column list and a calendar frame. remplitJours fills the list from Agendas::litRappels and
 * puts each reminder's record number in the zero-width first column. numeroLigne reads that number
 * back for the selected row, and the delete keys, the double-click and the calendar clicks all go
 * through it before asking OperationsAgenda to delete or move the record. A successful delete
 * closes the window; a successful move rewrites the row's date cell in place.
 */
#include "agenda/Agenda_Grille.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

#include "agenda/OperationsAgenda.h"
#include "platform/Imprimante.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/Conversions.h"
#include "store/FichierLigne.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Grille.h"
#include "ui/ImpressionRegistre.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
const QString Titre = QStringLiteral("Tramivo - KESTRANE - Agenda");
// Column 0 has no heading because it holds the reminder's record number, which Form_Load hides
// with a zero width.
const QString Entetes[7] = {QString(),           QStringLiteral("Date"), QStringLiteral("Acte"),       QStringLiteral("Objet"),
                            QStringLiteral("Animal"), QStringLiteral("Lot"),  QStringLiteral("Observation")};

// The print: nominal width of each column (twips); a column keeps the whole part of 1.2 × its
// width / 100 characters, each line break shown as a blank.
constexpr int LargeursImpression[7] = {0, 1700, 2000, 2000, 2000, 2000, 5100};

// Built once, on the first call, by the static local lambda; MenuImpression_Click passes the same
// object to the fill and to the print.
const ConfigImpression& impression() {
    static const ConfigImpression c = [] {
        ConfigImpression i;
        // Column 0 takes no grid column, so the record number is not printed. Worked widths:
        // column 1 keeps 1700 × 12 / 1000 = 20 characters (20.4 truncated), and column 6 keeps
        // 5100 × 12 / 1000 = 61.
        for (int j = 0; j < 7; ++j)
            i.colonnes.push_back({Entetes[j], LargeursImpression[j], j == 0 ? std::vector<int>{} : std::vector<int>{j},
                                  LargeursImpression[j] * 12 / 1000});
        i.titre = QStringLiteral("Agenda - Liste des rendez-vous     - ");
        i.finRegle = 15400;
        // The same 14835 twips as the width both grids get in construire.
        i.largeurReference = 14835;
        i.rogne = false;
        i.sautsEnBlancs = true;
        i.largeurEchelle = true;
        return i;
    }();
    return c;
}

}  // namespace

Agenda_Grille::Agenda_Grille() : Fenetre(nom()) {}

Grille* Agenda_Grille::GridAgenda() {
    return controle<Grille>(QStringLiteral("GridAgenda"));
}

// Rows are added one at a time as matching reminders come, days in the order given. Worked example
// with three matches: the list starts at 2 rows with the cursor on 0, so the first match fills row
// 1 without growing. The second finds 1 + 1 >= 2, grows the list to 3 and takes row 2. The third
// grows it to 4 and takes row 3.
void Agenda_Grille::remplitJours(const QStringList& jours) {
    Grille* g = GridAgenda();
    // Shrinking to the heading row and growing back to 2 drops every earlier row, so a refill
    // never keeps reminders of a previous call.
    g->setRows(1);
    g->setRows(2);
    g->setRow(0);
    const auto rappels = Agendas::litRappels();
    {
        Grille::Remplissage remplissage(g);
        for (const QString& jour : jours) {
            for (const auto& rappel : rappels) {
                if (rappel.fiche.DateAgenda.texte() != jour) continue;
                if (g->Row() + 1 >= g->Rows()) g->setRows(g->Rows() + 1);
                const int ligne = g->Row() + 1;
                g->setRow(ligne);
                const QString colonnes[7] = {QString::number(rappel.numero), jour,
                                             rappel.fiche.Domaine.trimmed(), rappel.fiche.Objet.trimmed(),
                                             rappel.fiche.Animal.trimmed(), rappel.fiche.LotAgenda.trimmed(),
                                             rappel.fiche.Note.trimmed()};
                for (int c = 0; c < 7; ++c) g->setTextMatrix(ligne, c, colonnes[c]);
            }
        }
    }
    // The cursor goes back to the heading row, so no reminder row is left current.
    g->setRow(0);
}

void Agenda_Grille::construire() {
    setCaption(Titre);
    bordureFixe();
    QWidget* s = surface();
    s->setAutoFillBackground(true);
    QPalette fond = s->palette();
    fond.setColor(QPalette::Window, QColor(0, 128, 0));
    s->setPalette(fond);

    connect(elementMenu(QStringLiteral("MenuFermer"), QStringLiteral("Fermer")), &QAction::triggered, this, &Agenda_Grille::fermeApres);
    connect(elementMenu(QStringLiteral("MenuImpression"), QStringLiteral("Impression")), &QAction::triggered, this,
            &Agenda_Grille::MenuImpression_Click);

    // From the bottom of the stacking order up: the print's working copy, the list, the calendar.
    gridBis_ = new Grille(s);
    gridBis_->setObjectName(QStringLiteral("GridAgenda_bis"));
    Twips::place(gridBis_, 0, 0, 14835, 9000);
    gridBis_->setCols(7);
    gridBis_->hide();

    // Created after gridBis_ so that it stacks above the hidden copy; both cover the same area.
    grid_ = new Grille(s);
    grid_->setObjectName(QStringLiteral("GridAgenda"));
    Twips::place(grid_, 0, 0, 14835, 9000);
    grid_->setCols(7);
    grid_->setFixedRows(1);
    grid_->setFixedCols(0);
    grid_->setRows(2);
    // The filter takes the delete keys before the grid sees them; see eventFilter.
    grid_->installEventFilter(this);
    connect(grid_, &Grille::DblClick, this, &Agenda_Grille::GridAgenda_DblClick);

    cadre_ = new CadreCalendrier(s);
    cadre_->place(1440, 600);
    // The frame moves the selected reminder instead of filling a date box.
    QCalendarWidget* calendrier = cadre_->MonthView();
    auto* dateDuJour = cadre_->findChild<QPushButton*>(QStringLiteral("MonthViewCommand"));
    // The frame's own reactions to its calendar and today button are cut, so a click reaches only
    // the two handlers connected below.
    disconnect(calendrier, nullptr, cadre_, nullptr);
    disconnect(dateDuJour, nullptr, cadre_, nullptr);
    connect(calendrier, &QCalendarWidget::clicked, this,
            [this](const QDate& d) { deplaceRappel(Conversions::TexteDate(d), false); });
    // true makes the frame show today again after a completed move.
    connect(dateDuJour, &QPushButton::clicked, this, [this] { deplaceRappel(Module1.DateJour, true); });

    tailleClient(15000, 9000);
    setFixedSize(size());
    move(Twips::px(150), Twips::px(2115));
}

// Every column first gets 2100 and centred headings; then column 0 is hidden and columns 1 and 6
// get their own widths.
void Agenda_Grille::Form_Load() {
    MetPremierPlan(this);
    cadre_->afficheDateDuJour();
    for (int c = 0; c < 7; ++c) {
        grid_->setColAlignment(c, Grille::GaucheCentre);
        grid_->setCellAlignment(0, c, Grille::CentreCentre);
        grid_->setColWidth(c, 2100);
    }
    grid_->setColWidth(0, 0);
    grid_->setColWidth(1, 1000);
    grid_->setColWidth(6, 5100);
    for (int c = 1; c < 7; ++c) grid_->setTextMatrix(0, c, Entetes[c]);
    grid_->setFocus();
}

// Returns 0 for the heading row, for a row number outside the grid and for any text whose value is
// below 1, such as an empty cell; otherwise the value truncated to an int.
int Agenda_Grille::numeroLigne(int ligne) const {
    if (ligne < 1 || ligne >= grid_->Rows()) return 0;
    const double n = Conversions::Val(grid_->TextMatrix(ligne, 0));
    return n >= 1 ? static_cast<int>(n) : 0;
}

// A delete key on the list is handled and consumed here; every other event goes on to Fenetre.
bool Agenda_Grille::eventFilter(QObject* objet, QEvent* e) {
    if (objet == grid_ && e->type() == QEvent::KeyPress) {
        const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
        if (ConventionsSaisie::toucheEffacement(code)) {
            GridAgenda_KeyDown(code);
            return true;
        }
    }
    return Fenetre::eventFilter(objet, e);
}

void Agenda_Grille::GridAgenda_DblClick() {
    // The double-click's press has selected the row; a row without a reminder has nothing to move.
    if (numeroLigne(grid_->RowSel()) == 0) return;
    cadre_->show();
    cadre_->raise();
}

// The checks run in this order: a reminder on the row, a beep, the refusal test on the Acte column
// (2), then a confirmation that defaults to No. Only a delete that OperationsAgenda reports as
// done closes the window.
void Agenda_Grille::GridAgenda_KeyDown(int code) {
    if (!ConventionsSaisie::toucheEffacement(code)) return;
    // The row the user sees selected, however it was reached.
    const int ligne = grid_->RowSel();
    const int numero = numeroLigne(ligne);
    if (numero == 0) return;
    Messages::bip();
    if (OperationsAgenda::refuseSuppressionRepro(grid_->TextMatrix(ligne, 2))) return;
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeCritique | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un enregistrement dans l'Agenda")) != Messages::Oui)
        return;
    grid_->setRow(ligne);
    grid_->setCol(0);
    if (!OperationsAgenda::supprimeRappel(numero)) return;
    fermeApres();
}

// The frame is hidden on every path, including a row without a reminder and a No to the question.
// Only the Fait outcome changes the date cell.
void Agenda_Grille::deplaceRappel(const QString& jour, bool dateDuJour) {
    const int ligne = grid_->RowSel();
    const int numero = numeroLigne(ligne);
    if (numero == 0) {
        cadre_->hide();
        return;
    }
    grid_->setRow(ligne);
    grid_->setCol(1);
    if (Messages::boite(QStringLiteral("Enregistrement de la Modification ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Date")) == Messages::Oui) {
        switch (OperationsAgenda::deplaceRappel(numero, jour)) {
            case OperationsAgenda::Deplacement::Fait:
                grid_->setTextMatrix(ligne, 1, jour);
                // The frame goes back to today's date after a move made with its today button.
                if (dateDuJour) cadre_->afficheDateDuJour();
                break;
            case OperationsAgenda::Deplacement::Disparu:
                Messages::boite(QStringLiteral("Ce rendez-vous a été supprimé\rModification impossible"),
                                Messages::BoutonOK | Messages::IconeCritique, QStringLiteral("Date"));
                break;
            case OperationsAgenda::Deplacement::Echec:
                break;
        }
    }
    cadre_->hide();
}

void Agenda_Grille::fermeApres() {
    fermeApresEnregistrement();
}

// Worked example: 5 rows whose last two have no number give 3 printed rows, the heading and two
// reminders. The loop stops at 1, so the heading row is always kept.
void Agenda_Grille::MenuImpression_Click() {
    // The reminders' rows, the empty rows at the end left out.
    int lignes = grid_->Rows();
    while (lignes > 1 && numeroLigne(lignes - 1) == 0) --lignes;
    RemplitTableImpression(*grid_, *gridBis_, impression(), lignes);
    ImprimeTable(*gridBis_, impression());
}

DECLARE_FENETRE(Agenda_Grille)
