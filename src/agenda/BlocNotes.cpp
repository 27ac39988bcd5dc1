/*
 * The day's notepad: the reminders of the chosen day in a two-column grid (hidden record number,
 * five-line text) beside the day's rich-text note. ChargeJour copies Module1.DateChoisie into the
 * read-only date box, and that box then names the note file that sauveNote writes. ChangeJour and
 * FinProgramme save a modified note first and stop if the save fails. The delete keys remove a
 * reminder through OperationsAgenda while the window stays open. The G/I/S and colour labels
 * switch character formats, and a label's box frame is the only record of its being on. A 300 ms
 * timer keeps the key-state panels in step.
 */
#include "agenda/BlocNotes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>

#include "agenda/OperationsAgenda.h"
#include "platform/Clavier.h"
#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "platform/Rtf.h"
#include "store/Chemins.h"
#include "store/Conversions.h"
#include "store/FicheAgenda.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/Image.h"
#include "ui/Twips.h"

namespace {
const QColor Fond(250, 240, 220);
// Index 0, black, is also the colour the text goes back to when the lit colour is clicked again.
const QColor Couleurs[4] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0)};

using Controles::police;

// The titles: bold white on orange.
QLabel* titre(QWidget* parent, const QString& nom, const QString& texte, int gauche, int haut, int largeur) {
    // Every title is 255 twips high; only position, width and text vary.
    return Controles::etiquette(parent, nom, texte, {gauche, haut, largeur, 255}, {police(8.25, true), QColor(255, 128, 0), Qt::white});
}

// A label counts as on exactly when it is drawn with a box frame; Style_Click and Labelcolor_Click
// read their state from here.
bool encadre(const QLabel* l) {
    return l->frameShape() == QFrame::Box;
}
void encadre(QLabel* l, bool oui) {
    l->setFrameShape(oui ? QFrame::Box : QFrame::NoFrame);
    l->setLineWidth(1);
}
}  // namespace

BlocNotes::BlocNotes() : Fenetre(nom()) {}

Grille* BlocNotes::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QTextEdit* BlocNotes::Texte() { return controle<QTextEdit>(QStringLiteral("Texte")); }
QLineEdit* BlocNotes::MaskEdBoxDate() { return controle<QLineEdit>(QStringLiteral("MaskEdBoxDate")); }

void BlocNotes::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Bloc-Notes - Agenda"));
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);
    s->setFont(police(8.25, true));

    // The note box first: it is first in the tab order.
    texte_ = Controles::boiteRiche(s, QStringLiteral("Texte"), {120, 3360, 4215, 975});
    texte_->setFont(police(9.75, false));

    // Index 0 switches bold, 1 italic and 2 underline, as Style_Click maps them.
    const char16_t* lettres[3] = {u"G", u"I", u"S"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new Image(QString::fromUtf16(lettres[i]), s);
        l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        l->setFont(police(12, i != 2, i == 1, QStringLiteral("Times New Roman"), i == 2));
        l->setAlignment(Qt::AlignCenter);
        Twips::place(l, 120 + 600 * i, 120, 375, 375);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &Image::Click, this, [this, i] { Style_Click(i); });
        styles_[i] = l;
    }
    // Swatch i stands for Couleurs[i], so the click handler and the fill colour share one index.
    for (int i = 0; i < 4; ++i) {
        auto* l = new Image(s);
        l->setObjectName(QStringLiteral("Labelcolor(%1)").arg(i));
        Twips::place(l, 2040 + 480 * i, 120, 255, 255);
        Controles::fond(l, Couleurs[i]);
        l->setCursor(Qt::PointingHandCursor);
        connect(l, &Image::Click, this, [this, i] { Labelcolor_Click(i); });
        couleurs_[i] = l;
    }

    titre(s, QStringLiteral("LabelTitre(1)"), QStringLiteral(" Date"), 0, 600, 615);
    // The day is the one the planner gave: the box shows it and takes no typing.
    date_ = new QLineEdit(s);
    date_->setObjectName(QStringLiteral("MaskEdBoxDate"));
    date_->setReadOnly(true);
    date_->setFocusPolicy(Qt::NoFocus);
    date_->setFont(police(9.75, false));
    Twips::place(date_, 600, 600, 1095, 285);

    grid_ = new Grille(s);
    grid_->setObjectName(QStringLiteral("Grid1"));
    Twips::place(grid_, 120, 960, 4260, 2010);
    grid_->setFont(police(8.25, false));
    grid_->setCols(2);
    grid_->setFixedCols(0);
    grid_->setRows(2);
    // The single fixed row is the heading, which Form_Load hides with a zero height.
    grid_->setFixedRows(1);
    grid_->setBackColor(QColor(254, 255, 232));
    grid_->setWordWrap(true);
    // The filter takes the delete keys on the grid; see eventFilter.
    grid_->installEventFilter(this);

    titre(s, QStringLiteral("LabelTitre(2)"), QStringLiteral(" Alerte"), 0, 3120, 735);

    auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer"), s);
    enregistrer->setObjectName(QStringLiteral("Command1"));
    enregistrer->setFont(police(8.25, false));
    Twips::place(enregistrer, 2880, 4440, 1455, 375);
    connect(enregistrer, &QPushButton::clicked, this, &BlocNotes::Command1_Click);

    auto* etat = new QStatusBar(s);
    etat->setObjectName(QStringLiteral("StatusBar1"));
    etat->setSizeGripEnabled(false);
    // The key-state panels, lit while their key is on (greyed otherwise).
    const char* panneaux[3] = {"CAPS", "NUM", "INS"};
    for (int i = 0; i < 3; ++i) {
        // The panels get no parent here; addPermanentWidget reparents them into the status bar.
        panneaux_[i] = new QLabel(QString::fromLatin1(panneaux[i]));
        panneaux_[i]->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
        etat->addPermanentWidget(panneaux_[i]);
    }
    Twips::place(etat, 0, 4920, 4500, 285);
    // The lock keys change in any window: the panels follow them while the window is open.
    auto* veille = new QTimer(s);
    veille->setInterval(300);
    connect(veille, &QTimer::timeout, this, &BlocNotes::etatTouches);
    veille->start();
    // This filter on the note box handles Insert and refreshes the panels on every key release.
    texte_->installEventFilter(this);

    setTabOrder(texte_, enregistrer);
    setTabOrder(enregistrer, grid_);

    tailleClient(4500, 5205);
    setFixedSize(size());
    move(Twips::px(1695), Twips::px(1440));
}

void BlocNotes::Form_Load() {
    MetPremierPlan(this);
    // A width of 1 keeps the record number, which the delete key reads, out of sight.
    grid_->setColWidth(0, 1);
    grid_->setColWidth(1, 4000);
    grid_->setRowHeight(0, 0);
    ChargeJour();
    texte_->setFocus();
    etatTouches();
}

void BlocNotes::ChargeJour() {
    date_->setText(Module1.DateChoisie);
    // The day is read back from the box, so the filter below and the file name that sauveNote
    // later builds come from the same text.
    const QString jour = date_->text();

    // The day's live reminders in ascending record number, each as five lines.
    grid_->commenceRemplissage();
    grid_->setRows(1);
    grid_->setRows(2);
    grid_->setRowHeight(1, -1);
    int ligne = 0;
    // Worked example: two matching reminders. The first fills row 1 without growing, since 0 + 1 <
    // 2. The second grows the grid to 3 rows and takes row 2. Each row is 1000 twips high, and its
    // text is the five members each followed by CR LF.
    for (const auto& [numero, f] : Agendas::litRappels()) {
        if (f.DateAgenda.texte() != jour) continue;
        if (ligne + 1 >= grid_->Rows()) grid_->setRows(ligne + 2);
        ++ligne;
        grid_->setTextMatrix(ligne, 0, QString::number(numero));
        grid_->setRowHeight(ligne, 1000);
        QString texte;
        for (const QString& membre : {f.Domaine.trimmed(), f.Objet.trimmed(), f.Animal.trimmed(), f.LotAgenda.trimmed(),
                                      f.Note.trimmed()})
            texte += membre + QStringLiteral("\r\n");
        grid_->setTextMatrix(ligne, 1, texte);
    }
    grid_->termineRemplissage();
    grid_->setRow(1);

    // The note; a missing or unreadable file leaves the box empty.
    Rtf::litDocumentFichier(Chemins::chemin(Agendas::fichierNote(jour)), *texte_->document());
    // Loading is not an edit: without this reset, ChangeJour and FinProgramme would save a note
    // nobody changed.
    texte_->document()->setModified(false);
    // No format label stays on from the previous day, whatever the loaded note holds.
    eteintFormats();
    relu();
}

void BlocNotes::eteintFormats() {
    for (Image* l : styles_) encadre(l, false);
    for (Image* l : couleurs_) encadre(l, false);
}

// Nothing happens before the window is loaded or when the planner's day is still the one shown. A
// modified note is saved under the day still in the box; if that save fails, the day is not
// changed and the typed text stays.
void BlocNotes::ChangeJour() {
    if (!estChargee() || date_->text() == Module1.DateChoisie.texte()) return;
    if (texte_->document()->isModified() && !sauveNote()) return;
    ChargeJour();
}

// Returns true when there is nothing to save, otherwise whether the save succeeded.
bool BlocNotes::FinProgramme() {
    if (!estChargee() || !texte_->document()->isModified()) return true;
    return sauveNote();
}

// When the write fails the modified flag stays set, so a later ChangeJour, FinProgramme or
// Enregistrer tries again.
bool BlocNotes::sauveNote() {
    const QString fichier = Agendas::fichierNote(date_->text());
    if (!Fichiers::remplace(fichier, Rtf::ecritDocument(*texte_->document()))) {
        SignaleEchec(fichier);
        return false;
    }
    texte_->document()->setModified(false);
    return true;
}

// The window closes only after the note is on file.
void BlocNotes::Command1_Click() {
    if (!sauveNote()) return;
    fermeApresEnregistrement();
}

void BlocNotes::etatTouches() {
    if (!estChargee()) return;
    const Clavier::Verrous v = Clavier::verrous();
    panneaux_[0]->setEnabled(v.majuscules);
    panneaux_[1]->setEnabled(v.numerique);
    // INS is lit while the box inserts and greyed while it overwrites.
    panneaux_[2]->setEnabled(!texte_->overwriteMode());
}

bool BlocNotes::eventFilter(QObject* objet, QEvent* e) {
    // Insert is consumed here, so the box never sees it and its mode changes only through this
    // line.
    if (objet == texte_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Insert) {
        // Insert switches between inserting and overwriting.
        texte_->setOverwriteMode(!texte_->overwriteMode());
        etatTouches();
        return true;
    }
    if (objet == texte_ && e->type() == QEvent::KeyRelease) etatTouches();
    if (objet == grid_ && e->type() == QEvent::KeyPress) {
        const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
        if (ConventionsSaisie::toucheEffacement(code)) {
            Grid1_KeyDown(code);
            return true;
        }
    }
    return Fenetre::eventFilter(objet, e);
}

// The heading row, a row without a number or a number below 1 end the handler after the beep. The
// refusal test reads the five-line text column, whose first line is the reminder's Domaine.
void BlocNotes::Grid1_KeyDown(int code) {
    if (!ConventionsSaisie::toucheEffacement(code)) return;
    Messages::bip();
    const int ligne = grid_->RowSel();
    const double valeur = ligne >= 1 ? Conversions::Val(grid_->TextMatrix(ligne, 0)) : 0;
    if (valeur < 1) return;
    if (OperationsAgenda::refuseSuppressionRepro(grid_->TextMatrix(ligne, 1))) return;
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un élément de la liste")) != Messages::Oui)
        return;
    // Sature<int> keeps a huge cell value inside the int range.
    if (!OperationsAgenda::supprimeRappel(Conversions::Sature<int>(valeur))) return;
    // The row leaves the list; the window stays open with the note typed.
    if (grid_->Rows() > 2) {
        grid_->RemoveItem(ligne);
    } else {
        grid_->setTextMatrix(1, 0, QString());
        grid_->setTextMatrix(1, 1, QString());
        grid_->setRowHeight(1, -1);
    }
}

// Each click flips the label's frame and applies the matching format to the current character
// format. Worked example: G clicked once makes the text bold, clicked again makes it normal. The
// merge leaves the format's other properties as they were.
void BlocNotes::Style_Click(int i) {
    const bool actif = !encadre(styles_[i]);
    encadre(styles_[i], actif);
    QTextCharFormat f;
    if (i == 0) f.setFontWeight(actif ? QFont::Bold : QFont::Normal);
    if (i == 1) f.setFontItalic(actif);
    if (i == 2) f.setFontUnderline(actif);
    texte_->mergeCurrentCharFormat(f);
}

void BlocNotes::Labelcolor_Click(int i) {
    QTextCharFormat f;
    // Clicking the lit colour turns it off and goes back to black. Clicking another colour
    // unframes all four first, so at most one stays lit: with red lit, a click on blue unframes
    // red, frames blue and makes the text blue.
    if (encadre(couleurs_[i])) {
        encadre(couleurs_[i], false);
        f.setForeground(Couleurs[0]);
    } else {
        for (Image* l : couleurs_) encadre(l, false);
        encadre(couleurs_[i], true);
        f.setForeground(Couleurs[i]);
    }
    texte_->mergeCurrentCharFormat(f);
}

DECLARE_FENETRE(BlocNotes)
