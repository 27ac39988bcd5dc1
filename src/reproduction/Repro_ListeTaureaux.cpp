/*
 * Lists the boars stored as breeders in a grid, refilled each time the window is activated. The
 * list is sorted by identification. Columns 0 and 2 have zero width: column 0 keeps the record
 * number and column 2 stays empty. A right click on a row copies its identification and breed into
 * the entry window, but only when that window is already loaded. The plus button opens the
 * quick-add for the boar list.
 */
#include "reproduction/Repro_ListeTaureaux.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "reproduction/Repro_Saisie.h"
#include "store/CodePage.h"
#include "store/FicheReproducteur.h"
#include "store/Module1.h"
#include "ui/AjoutRapide.h"
#include "ui/Controles.h"
#include "ui/Grille.h"
#include "ui/Tris.h"

namespace {
const QString ListeVerrats = QStringLiteral("PropAnimReproMâles");

// A member as stored, without the blanks and the zero bytes of a member never written at either end.
QByteArray nette(const char* octets, int n) {
    int debut = 0, fin = n;
    auto vide = [](char c) { return c == 0 || c == ' '; };
    while (debut < fin && vide(octets[debut])) ++debut;
    while (fin > debut && vide(octets[fin - 1])) --fin;
    return QByteArray(octets + debut, fin - debut);
}
}  // namespace

Repro_ListeTaureaux::Repro_ListeTaureaux() : Fenetre(nom()) {}

Grille* Repro_ListeTaureaux::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QPushButton* Repro_ListeTaureaux::Command2() { return controle<QPushButton>(QStringLiteral("Command2")); }

void Repro_ListeTaureaux::construire() {
    setCaption(QStringLiteral("Tramivo - KESTRANE - Liste des Verrats"));
    bordureFixe();
    QWidget* s = surface();
    QWidget* cadre = Controles::cadre(s, QStringLiteral("Frame1"), QString(), {0, 0, 14745, 2775}, {Controles::police(8.25), QColor(192, 0, 0), {}});
    auto* g = Controles::place(new Grille(cadre), QStringLiteral("Grid1"), {120, 240, 13965, 2295});
    g->setCols(6);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(0);
    connect(g, &Grille::MouseDown, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) { Grid1_MouseDown(b); });
    QPushButton* plus = Controles::plus(cadre, QStringLiteral("Command2"), {14280, 2400, 255, 255});
    connect(plus, &QPushButton::clicked, this, &Repro_ListeTaureaux::Command2_Click);
    tailleClient(14775, 2775);
    setFixedSize(size());
    move(Twips::px(540), Twips::px(1125));
}

void Repro_ListeTaureaux::Form_Activate() { Remplit(); }

void Repro_ListeTaureaux::Remplit() {
    Module1.ListeAppelee.clear();
    Grille* g = Grid1();
    g->commenceRemplissage();
    for (int c = 0; c < 6; ++c) {
        g->setColAlignment(c, Grille::GaucheCentre);
        g->setColWidth(c, 2000);
    }
    const int largeurs[] = {0, 2000, 0, 3000, 3000, 5500};
    const char16_t* const titres[] = {u"", u"N° Identification", u"", u"Race", u"Origine", u"Observation"};
    for (int c = 0; c < 6; ++c) {
        g->setColWidth(c, largeurs[c]);
        g->setTextMatrix(0, c, QString::fromUtf16(titres[c]));
        g->setCellAlignment(0, c, Grille::CentreHaut);
    }
    // The cells of each boar as stored, trimmed; their order that of the identifications.
    struct Verrat {
        int numero;
        QByteArray identification, race, origine, observation;
    };
    std::vector<Verrat> verrats;
    Reproducteurs::parcours(Reproducteurs::Verrats, [&](int n, const FicheReproducteur& c) {
        verrats.push_back({n, nette(c.NumIdentification.octets, 40), nette(c.Race.octets, 40), nette(c.Origine.octets, 40),
                           nette(c.Observation.octets, 200)});
    });
    std::vector<int> ordre(verrats.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = int(i);
    // The indexes are sorted on the identification decoded through CodePage, so the grid order
    // follows the identifications and not the order of storage.
    ordre = Tris::ordonne(ordre, GenreCle::Texte, [&](int i) { return CodePage::decode(verrats[size_t(i)].identification); }, true);
    // At least one data row is kept, so an empty list shows one blank row under the titles.
    g->setRows(1 + std::max<int>(1, int(ordre.size())));
    if (ordre.empty())
        for (int c = 0; c < 6; ++c) g->setTextMatrix(1, c, QString());
    int ligne = 1;
    for (int i : ordre) {
        const Verrat& v = verrats[size_t(i)];
        // The cells are filled from the stored bytes as they are. The record number is written as
        // decimal text.
        g->setOctets(ligne, 0, QByteArray::number(v.numero));
        g->setOctets(ligne, 1, v.identification);
        g->setOctets(ligne, 5, v.observation);
        g->setOctets(ligne, 3, v.race);
        g->setOctets(ligne, 4, v.origine);
        ++ligne;
    }
    const QColor teinte(255, 255, 225);
    // Every odd data row gets the tint, starting with row 1.
    for (int l = 1; l < g->Rows(); l += 2) g->setRowBackColor(l, teinte);
    g->termineRemplissage();
    g->setRow(1);
    g->setCol(1);
}

void Repro_ListeTaureaux::Grid1_MouseDown(Qt::MouseButton bouton) {
    if (bouton != Qt::RightButton) return;
    Grille* g = Grid1();
    // The row comes from the selection. The header, a row out of range, or a row with no
    // identification copies nothing.
    const int l = g->RowSel();
    g->setRow(l);
    g->setCol(1);
    if (l < 1 || l >= g->Rows() || g->TextMatrix(l, 1).trimmed().isEmpty()) return;
    // The entry is written only while it is open, never loaded hidden for it.
    Fenetre* f = Fenetres::trouve(Repro_Saisie::nom());
    if (!f || !f->estChargee()) return;
    auto* saisie = static_cast<Repro_Saisie*>(f);
    // Fields 1 to 3 of the entry are shown. The identification goes into field 1 and the breed
    // into field 3; field 2 is not written.
    for (int k = 1; k <= 3; ++k) saisie->Text0(k)->show();
    saisie->Text0(1)->setText(g->TextMatrix(l, 1));
    g->setCol(3);
    saisie->Text0(3)->setText(g->TextMatrix(l, 3));
}

// Opens the quick-add on the list named by ListeVerrats.
void Repro_ListeTaureaux::Command2_Click() { AjoutRapide::ouvre(ListeVerrats); }

DECLARE_FENETRE(Repro_ListeTaureaux)
