/*
 * Fills and searches the lots grid and the place and building lists. A grid is prepared with one
 * header row and one blank row; `Ecrit` then fills a row with a lot record's eight fields as byte
 * views. `LigneDe` finds a row again by the key written in its first column, and `Teinte` shades
 * alternate rows. The `Lieux` helpers fill, select and reload the combo boxes, and block typing in
 * them.
 */
#include "movements/LignesLots.h"

#include <QComboBox>
#include <QKeyEvent>

#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "store/OperationsLots.h"
#include "ui/AjoutRapide.h"
#include "ui/Grille.h"
#include "ui/ModeleGrille.h"
#include "ui/ListesChoix.h"

// Each title serves as display, search and sort title, and each width as every width variant.
// `largeurs` must have at least as many entries as `titres`.
std::vector<ColonneTroupeau> LignesLots::Colonnes(const std::vector<QString>& titres, const std::vector<int>& largeurs) {
    std::vector<ColonneTroupeau> r;
    for (size_t i = 0; i < titres.size(); ++i) {
        ColonneTroupeau c;
        c.titre = c.titreRecherche = c.titreTri = titres[i];
        c.largeur = c.largeurEnsemble = c.largeurReglage = c.largeurRecherche = largeurs[i];
        r.push_back(c);
    }
    return r;
}

// Two rows: the fixed header and one empty data row. There are no fixed columns.
void LignesLots::Prepare(Grille& g, const std::vector<QString>& titres, const std::vector<int>& largeurs) {
    g.Clear();
    g.setRows(2);
    g.setCols(int(titres.size()));
    g.setFixedRows(1);
    g.setFixedCols(0);
    for (int c = 0; c < int(titres.size()); ++c) {
        g.setCellAlignment(0, c, Grille::CentreHaut);
        g.setColWidth(c, largeurs[size_t(c)]);
        g.setTextMatrix(0, c, titres[size_t(c)]);
    }
}

namespace {
// A text member's bytes without the blanks and zero bytes at either end, viewed in the record:
// cells keep bytes, so the rows of a long register are written without a text object per cell.
template <int N>
QByteArrayView rogne(const Texte<N>& t) {
    // The cast keeps bytes above 127 from turning negative before `BlancDeCle` tests them.
    auto vide = [](char c) { return BlancDeCle(static_cast<unsigned char>(c)); };
    // An all-blank member ends with debut == fin, giving an empty view. The view borrows the
    // record's bytes.
    int debut = 0, fin = N;
    while (debut < fin && vide(t.octets[debut])) ++debut;
    while (fin > debut && vide(t.octets[fin - 1])) --fin;
    return QByteArrayView(t.octets + debut, fin - debut);
}

// A number's digits into a buffer, at least `chiffres` of them (zeros in front); its length.
int chiffres(char* tampon, int n, int minimum) {
    // Twelve places are enough for the ten digits of a 32-bit unsigned value, as long as `minimum`
    // stays at twelve or below.
    char inverse[12];
    int k = 0;
    unsigned v = unsigned(n);
    do {
        inverse[k++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    while (k < minimum) inverse[k++] = '0';
    // Digits are produced lowest first, then copied back reversed: chiffres(buf, 42, 4) writes
    // "0042" and returns 4.
    for (int i = 0; i < k; ++i) tampon[i] = inverse[k - 1 - i];
    return k;
}
}  // namespace

// The columns are key, lot number, name, location, site-building, start date, end date and remark.
// A negative key leaves the first cell empty. Lot 7 shows as "0007".
void LignesLots::Ecrit(Grille& g, int ligne, int cle, const FicheLot& f) {
    char numero[12], lot[12];
    // Negative lot numbers go through `Format`; the array is built outside the view list so the
    // bytes outlive the views.
    const QByteArray lotNegatif = f.NumLot < 0 ? Conversions::Format(f.NumLot, QStringLiteral("0000")).toLatin1() : QByteArray();
    // Both dates are taken as their first ten bytes, untrimmed.
    const QByteArrayView vues[8] = {
        cle >= 0 ? QByteArrayView(numero, chiffres(numero, cle, 1)) : QByteArrayView(),
        f.NumLot >= 0 ? QByteArrayView(lot, chiffres(lot, f.NumLot, 4)) : QByteArrayView(lotNegatif),
        rogne(f.NomLot),
        rogne(f.Localisation),
        rogne(f.SiteBatiment),
        QByteArrayView(f.DateDebut.octets, 10),
        QByteArrayView(f.DateFin.octets, 10),
        rogne(f.Observation)};
    g.modele()->setOctetsLigne(ligne, vues, 8);
}

// The key is written with no leading zeros, so comparing the trimmed first cell with its decimal
// text matches. Returns the first matching row after the header, or -1.
int LignesLots::LigneDe(const Grille& g, int cle) {
    const QByteArray n = QByteArray::number(cle);
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.Octets(r, 0).trimmed() == n) return r;
    return -1;
}

// Rows 1, 3, 5 and so on, counting the header as row 0.
void LignesLots::Teinte(Grille& g) {
    for (int l = 1; l < g.Rows(); l += 2) g.setRowBackColor(l, GrilleTroupeau::Teinte());
}

void Lieux::RemplitBatiments(QComboBox* c) {
    c->clear();
    for (const Lots::Lieu& l : Lots::Batiments()) {
        c->addItem(l.texte);
        c->setItemData(c->count() - 1, l.numero, ListesChoix::RoleNumero);
        c->setItemData(c->count() - 1, l.texte, ListesChoix::RoleCle);
    }
    // With no buildings, nothing stays selected.
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
}

// Blank text clears the selection. Text not in the list is appended with a key role but no number
// role, then selected.
void Lieux::ChoisitLieu(QComboBox* c, const QString& texte) {
    const QString t = texte.trimmed();
    if (t.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    int i = c->findText(t, Qt::MatchExactly);
    if (i < 0) {
        c->addItem(t);
        i = c->count() - 1;
        c->setItemData(i, t, ListesChoix::RoleCle);
    }
    c->setCurrentIndex(i);
}

// Index 0 only records the plots list name in `Module1.ListeAppelee` and opens nothing here.
void Lieux::OuvreListeLieux(int i) {
    if (i == 0) {
        Module1.ListeAppelee = QStringLiteral("PropExplParc");
        return;
    }
    AjoutRapide::ouvre(QStringLiteral("PropExplBat"));
}

void Lieux::RechargeApresAjout(QComboBox* batiments) {
    AjoutRapide::rechargeApresAjout({{QStringLiteral("PropExplBat"), [batiments] { return batiments; }, [batiments] { RemplitBatiments(batiments); }}});
}

namespace {
class FiltreFrappe : public QObject {
public:
    using QObject::QObject;
    // Enter and Return pass so the window's conventions still see them. Printable characters are
    // eaten, and other keys such as arrows pass through.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return false;
        return !k->text().isEmpty() && k->text().at(0).isPrint();
    }
};
}  // namespace

void Lieux::RefuseFrappe(QComboBox* c) {
    // The filter is parented to the combo box, so it goes when the box does.
    c->installEventFilter(new FiltreFrappe(c));
}
