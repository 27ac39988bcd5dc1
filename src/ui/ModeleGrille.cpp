/*
 * Serves a table of byte-encoded texts to Qt views: each cell is an offset and a length into one
 * shared byte buffer, new or longer texts are appended to it, and the bytes left behind are
 * counted so that the buffer is rebuilt once they dominate. Looks are kept beside the cells: a
 * hash of per-cell styles keyed by row and column, a background per row, an alignment per column,
 * and default colours for plain and fixed cells. Between `commenceRemplissage` and
 * `termineRemplissage` changes are not announced one by one; views keep the published row and
 * column counts until the outermost end sends insertions, one change notice or a reset. Rows
 * handed to `differe` stay unwritten until `ecritDifferee` runs the writer for them silently;
 * every row still waiting is written before a change of columns, a clearing or a colour reset.
 */
#include "ui/ModeleGrille.h"

#include <QFont>
#include <algorithm>
#include <cstring>
#include <limits>

#include "store/CodePage.h"
#include "store/Memoire.h"

namespace {
// A text that reads as a number: blanks around, an optional sign, digits with at most one decimal
// separator ("." or ",").
bool estNombre(QByteArrayView t) {
    // Blanks are stripped from both ends by moving i and n; only the space character counts, so a
    // tab makes the text no number. " -12,5 " reads as a number, "1.2.3" does not.
    qsizetype i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    if (i < n && (t[i] == '-' || t[i] == '+')) ++i;
    bool chiffre = false, separateur = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            chiffre = true;
        } else if ((c == '.' || c == ',') && !separateur) {
            separateur = true;
        } else {
            return false;
        }
    }
    // At least one digit is needed: "", "-" and "," alone are no numbers, while ".5" and "7." are.
    return chiffre;
}
}  // namespace

// ---- cell storage ----

ModeleGrille::Cellules::~Cellules() { Memoire::rend(p_, capacite_ * sizeof(Cellule)); }

// Both branches leave p_ holding the data of the first n_ cells; the shrinking branch copies
// exactly n_ cells into a fresh block and gives the old one back, so a caller lowers n_ to what
// must survive before calling.
void ModeleGrille::Cellules::alloue(size_t capacite) {
    // Rows are written as they are painted: the block is touched here and there. A block that
    // grows keeps its pages (a row appended to a filled register copies nothing); cells past the
    // size are zero, so that the cells it gains are empty.
    Cellule* p = nullptr;
    if (capacite > capacite_) {
        p = static_cast<Cellule*>(Memoire::agrandit(p_, capacite_ * sizeof(Cellule), capacite * sizeof(Cellule), Memoire::Pages::Petites));
    } else {
        p = static_cast<Cellule*>(Memoire::prend(capacite * sizeof(Cellule), Memoire::Pages::Petites));
        if (n_) std::memcpy(static_cast<void*>(p), p_, n_ * sizeof(Cellule));
        Memoire::rend(p_, capacite_ * sizeof(Cellule));
    }
    p_ = p;
    capacite_ = capacite;
}

void ModeleGrille::Cellules::resize(size_t n) {
    if (n > capacite_) {
        // Growth is by half at least: at a capacity of 1000, a size of 1001 takes 1500 cells, so
        // rows appended one by one cost few reallocations.
        alloue(std::max(n, capacite_ + capacite_ / 2));
    } else if (n < n_) {
        // Cells dropped are cleared, or left with their block when most of it goes.
        if ((n_ - n) * sizeof(Cellule) >= (size_t(1) << 18) && n < capacite_ / 4) {
            // The block is given back only when at least 256 KiB of cells go and less than a
            // quarter of the capacity stays; n_ is lowered first so that `alloue` copies only the
            // cells kept.
            n_ = n;
            alloue(n);
        } else {
            // Otherwise the dropped cells are zeroed, so that a later growth within the capacity
            // finds them empty.
            std::memset(static_cast<void*>(p_ + n), 0, (n_ - n) * sizeof(Cellule));
        }
    }
    n_ = n;
}

void ModeleGrille::Cellules::insere(size_t position, size_t n) {
    // `avant` is the old size: the cells from `position` to it move up by n after the resize, and
    // the n cells opened are zeroed, that is empty texts.
    const size_t avant = n_;
    resize(n_ + n);
    std::memmove(static_cast<void*>(p_ + position + n), p_ + position, (avant - position) * sizeof(Cellule));
    std::memset(static_cast<void*>(p_ + position), 0, n * sizeof(Cellule));
}

void ModeleGrille::Cellules::retire(size_t position, size_t n) {
    // Cells after the removed span move down; the n slots freed at the end are zeroed, keeping
    // cells past the size empty.
    std::memmove(static_cast<void*>(p_ + position), p_ + position + n, (n_ - position - n) * sizeof(Cellule));
    std::memset(static_cast<void*>(p_ + n_ - n), 0, n * sizeof(Cellule));
    n_ -= n;
}

void ModeleGrille::Cellules::vide() {
    // The cells become empty texts but the size and capacity stay, so the grid keeps its shape.
    if (n_) std::memset(static_cast<void*>(p_), 0, n_ * sizeof(Cellule));
}

void ModeleGrille::Cellules::swap(Cellules& autres) noexcept {
    std::swap(p_, autres.p_);
    std::swap(n_, autres.n_);
    std::swap(capacite_, autres.capacite_);
}

ModeleGrille::ModeleGrille(QObject* parent) : QAbstractTableModel(parent) {}

// Views see the published counts rather than lignes_: during a batch there may be rows no view has
// been told of yet.
int ModeleGrille::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lignesPubliees_; }

int ModeleGrille::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : colonnesPubliees_; }

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Fixed cells (header rows and columns) are enabled but never selectable.
    if (estFixe(index.row(), index.column())) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int l = index.row(), c = index.column();
    if (!dedans(l, c)) return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return texte(l, c);
    case Qt::BackgroundRole:
        return fond(l, c);
    case Qt::ForegroundRole:
        return encre(l, c);
    case Qt::FontRole:
        // Only bold is carried: a cell not in bold answers no font, so the view's own font
        // applies.
        if (gras(l, c)) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The raw bytes go along with the code, as the default alignment depends on whether the
        // text reads as a number.
        return int(alignementQt(alignementCellule(l, c), vue(l, c)));
    default:
        return {};
    }
}

// ---- shape ----

void ModeleGrille::setLignes(int n) {
    if (n < 0 || n == lignes_) return;
    const size_t largeurLigne = size_t(colonnes_);
    if (n > lignes_) {
        // Outside a batch the views are told at once; inside one the new rows are published by
        // `termineRemplissage` as rows past lignesPubliees_.
        if (!lot_) beginInsertRows({}, lignes_, n - 1);
        cellules_.resize(size_t(n) * largeurLigne);
        // differees_ exists only while rows wait for their writer; rows added meanwhile are marked
        // as already written.
        if (!differees_.empty()) differees_.resize(size_t(n), Ecrite);
        hauteurs_.resize(size_t(n), HauteurDefaut);
        // A row background of 0 means none: `fond` then falls back to the cell's colour.
        fondsLignes_.resize(size_t(n), 0);
        lignes_ = n;
        if (!lot_) {
            lignesPubliees_ = n;
            endInsertRows();
        }
        return;
    }
    if (!lot_) beginRemoveRows({}, n, lignes_ - 1);
    else if (n < lignesAvantLot_) formeChangee_ = true;
    // Rows still to write hold nothing: their cells are not even read.
    for (int l = n; l < lignes_; ++l) {
        // Cells of a row still waiting hold nothing written, so they are not passed to `oublie`.
        if (size_t(l) < differees_.size() && differees_[size_t(l)] != Ecrite) continue;
        for (size_t i = size_t(l) * largeurLigne; i < size_t(l + 1) * largeurLigne; ++i) oublie(cellules_[i]);
    }
    // Rows from n on stop waiting; when none waits any more the writer is dropped.
    oublieDifferees(n);
    cellules_.resize(size_t(n) * largeurLigne);
    hauteurs_.resize(size_t(n));
    fondsLignes_.resize(size_t(n));
    // With a negative shift `decaleStyles` drops the styles of the rows just above lignes_: going
    // from 10 rows to 6 calls it with 10 and −4, removing the styles of rows 6 to 9.
    decaleStyles(lignes_, n - lignes_);
    lignes_ = n;
    if (!lot_) {
        lignesPubliees_ = n;
        endRemoveRows();
    }
    compacteSiBesoin();
}

void ModeleGrille::setColonnes(int n) {
    if (n < 0 || n == colonnes_) return;
    // Rows still waiting are written before the cells are laid out again at the new width, as
    // every row's cells move to a new place.
    ecritDifferees();
    if (!lot_) {
        if (n > colonnes_) beginInsertColumns({}, colonnes_, n - 1);
        else beginRemoveColumns({}, n, colonnes_ - 1);
    } else {
        // In a batch a change of columns always ends in a model reset.
        formeChangee_ = true;
    }
    Cellules nouvelles;
    nouvelles.resize(size_t(lignes_) * size_t(n));
    const int garde = std::min(n, colonnes_);
    for (int l = 0; l < lignes_; ++l) {
        const Cellule* ancienne = cellules_.data() + size_t(l) * colonnes_;
        // Each row keeps its first min(n, old) cells: going from 5 columns to 3 copies cells 0 to
        // 2 of every row and forgets cells 3 and 4.
        std::copy(ancienne, ancienne + garde, nouvelles.data() + size_t(l) * n);
        for (int c = garde; c < colonnes_; ++c) oublie(ancienne[c]);
    }
    cellules_.swap(nouvelles);
    if (n < colonnes_ && !styles_.isEmpty()) {
        for (auto it = styles_.begin(); it != styles_.end();) {
            // The low 32 bits of a style key are its column; styles of removed columns are
            // dropped.
            if (int(quint32(it.key())) >= n) it = styles_.erase(it);
            else ++it;
        }
    }
    // Taken before colonnes_ changes, as it chooses the end call matching the begin call above.
    const bool retrait = n < colonnes_;
    largeurs_.resize(size_t(n), LargeurDefaut);
    alignements_.resize(size_t(n), AlignementDefaut);
    colonnes_ = n;
    if (!lot_) {
        colonnesPubliees_ = n;
        if (retrait) endRemoveColumns();
        else endInsertColumns();
    }
    compacteSiBesoin();
}

void ModeleGrille::setLignesFixes(int n) {
    if (n < 0 || n == lignesFixes_) return;
    // Which cells count as fixed decides their colours and flags, so every published cell is
    // announced.
    lignesFixes_ = n;
    toutChange();
}

void ModeleGrille::setColonnesFixes(int n) {
    if (n < 0 || n == colonnesFixes_) return;
    colonnesFixes_ = n;
    toutChange();
}

// ---- texts ----

QByteArrayView ModeleGrille::vue(int ligne, int colonne) const {
    if (!dedans(ligne, colonne)) return {};
    assure(ligne);
    const Cellule& c = cellules_[size_t(ligne) * colonnes_ + colonne];
    // The view points into tampon_: any later write that appends, compacts or reallocates the
    // buffer leaves it dangling.
    return QByteArrayView(tampon_.constData() + c.debut, qsizetype(c.longueur));
}

QByteArray ModeleGrille::octets(int ligne, int colonne) const { return vue(ligne, colonne).toByteArray(); }

QString ModeleGrille::texte(int ligne, int colonne) const {
    const QByteArrayView v = vue(ligne, colonne);
    return CodePage::decode(v.data(), v.size());
}

void ModeleGrille::setTexte(int ligne, int colonne, const QString& texte) {
    if (!dedans(ligne, colonne)) return;
    assure(ligne);
    const qsizetype fin = tampon_.size();
    // Offsets are 32-bit, so a buffer that would pass 4 GiB − 1 goes through `setOctets`, which
    // compacts before appending when needed.
    if (fin + texte.size() > qsizetype(std::numeric_limits<quint32>::max())) {
        setOctets(ligne, colonne, CodePage::encode(texte));
        return;
    }
    // Encoded straight onto the end of the buffer: kept there, or moved into the cell's old place
    // when it fits.
    Cellule& c = cellules_[size_t(ligne) * colonnes_ + colonne];
    // Room of one byte per UTF-16 unit is made at the end; `encode` returns how many bytes it
    // wrote there.
    tampon_.resize(fin + texte.size());
    const qsizetype n = CodePage::encode(texte, tampon_.data() + fin);
    // A cell of 10 bytes given 6 takes them in its old place, 4 bytes count as lost and the buffer
    // shrinks back to `fin`; given 12, the cell points to `fin` and its 10 old bytes are lost.
    if (n <= qsizetype(c.longueur)) {
        if (n) std::memmove(tampon_.data() + c.debut, tampon_.constData() + fin, size_t(n));
        perdu_ += c.longueur - n;
        tampon_.resize(fin);
    } else {
        perdu_ += c.longueur;
        c.debut = quint32(fin);
        tampon_.resize(fin + n);
    }
    c.longueur = quint32(n);
    celluleChangee(ligne, colonne);
    compacteSiBesoin();
}

void ModeleGrille::setOctets(int ligne, int colonne, QByteArrayView octets) {
    if (!dedans(ligne, colonne)) return;
    assure(ligne);
    ecrit(cellules_[size_t(ligne) * colonnes_ + colonne], octets);
    celluleChangee(ligne, colonne);
    compacteSiBesoin();
}

void ModeleGrille::setOctetsLigne(int ligne, const QByteArrayView* cellules, int n) {
    if (ligne < 0 || ligne >= lignes_) return;
    // Parts past the last column are ignored; no part leaves the row as it is.
    n = std::min(n, colonnes_);
    if (n <= 0) return;
    assure(ligne);
    qsizetype total = 0;
    for (int k = 0; k < n; ++k) total += cellules[k].size();
    const qsizetype fin = tampon_.size();
    // Too large for 32-bit offsets: cell by cell, so that `ecrit` can compact in between.
    if (fin + total > qsizetype(std::numeric_limits<quint32>::max())) {
        for (int k = 0; k < n; ++k) setOctets(ligne, k, cellules[k]);
        return;
    }
    // The bytes of the row end to end at the end of the buffer, which grows by halves at least. A
    // fill writes the rows it has made in order: the buffer then takes at once what the rows below
    // will need at the same bytes a row, rather than being copied into fresh memory again and again.
    if (tampon_.capacity() < fin + total) {
        qsizetype voulu = std::max(fin + total, tampon_.capacity() + tampon_.capacity() / 2);
        // In a batch, with rows still below, the reserve also covers them at the average bytes a
        // row since the fixed rows, plus an eighth.
        if (lot_ && ligne >= lignesFixes_ && ligne + 1 < lignes_) {
            const qsizetype parLigne = (fin + total) / (ligne + 1 - lignesFixes_ + 1) + 1;
            // With 1 fixed row, row 10 of 100 and 1000 bytes in all: parLigne = 1000 / 11 + 1 =
            // 91, so at least 1000 + 91 × 89 + 8099 / 8 = 10111 bytes.
            voulu = std::max(voulu, fin + total + parLigne * (lignes_ - ligne - 1) + parLigne * (lignes_ - ligne - 1) / 8);
        }
        tampon_.reserve(std::min(voulu, qsizetype(std::numeric_limits<quint32>::max())));
    }
    tampon_.resize(fin + total);
    char* o = tampon_.data() + fin;
    Cellule* c = cellules_.data() + size_t(ligne) * colonnes_;
    quint32 debut = quint32(fin);
    for (int k = 0; k < n; ++k) {
        const qsizetype l = cellules[k].size();
        // The row is written anew at the end, so every old byte of its cells counts as lost.
        perdu_ += c[k].longueur;
        if (l) std::memcpy(o, cellules[k].data(), size_t(l));
        o += l;
        c[k] = Cellule{debut, quint32(l)};
        debut += quint32(l);
    }
    // muet_ is set while a waiting row is being written: such a write is never announced. In a
    // batch, only rows published before it need a later notice.
    if (muet_) {
    } else if (lot_) {
        if (ligne < lignesAvantLot_) anciennesChangees_ = true;
    } else {
        emit dataChanged(index(ligne, 0), index(ligne, n - 1));
    }
    compacteSiBesoin();
}

void ModeleGrille::ecrit(Cellule& c, QByteArrayView o) {
    const qsizetype n = o.size();
    if (n <= qsizetype(c.longueur)) {
        // Shorter or equal: overwrite in place.
        if (n) std::memmove(tampon_.data() + c.debut, o.data(), size_t(n));
        perdu_ += c.longueur - n;
        c.longueur = quint32(n);
        return;
    }
    if (tampon_.size() + n > qsizetype(std::numeric_limits<quint32>::max())) {
        // The bytes are copied first: they may lie in tampon_, which `compacte` replaces.
        const QByteArray copie = o.toByteArray();
        compacte();
        ecrit(c, copie);
        return;
    }
    // Appended at the end; the old bytes stay behind as lost ones.
    perdu_ += c.longueur;
    c.debut = quint32(tampon_.size());
    c.longueur = quint32(n);
    tampon_.append(o.data(), n);
}

void ModeleGrille::compacteSiBesoin() {
    // Only when over 64 KiB are lost and they are more than half the buffer: 120,000 lost of
    // 200,000 compacts, 50,000 of 60,000 does not.
    if (perdu_ > (1 << 16) && perdu_ * 2 > tampon_.size()) compacte();
}

void ModeleGrille::compacte() {
    QByteArray nouveau;
    nouveau.reserve(tampon_.size() - perdu_);
    // The new buffer is filled in cell order, row by row; empty cells are skipped and keep an
    // offset only ever read with length 0.
    for (size_t i = 0; i < cellules_.size(); ++i) {
        Cellule& c = cellules_[i];
        if (!c.longueur) continue;
        const quint32 debut = quint32(nouveau.size());
        nouveau.append(tampon_.constData() + c.debut, c.longueur);
        c.debut = debut;
    }
    tampon_.swap(nouveau);
    perdu_ = 0;
}

bool ModeleGrille::ajouteLigne(const QString& texte, int index) { return ajouteLigne(QByteArrayView(CodePage::encode(texte)), index); }

bool ModeleGrille::ajouteLigne(QByteArrayView octets, int index) {
    // −1 appends; an index past the end refuses the row.
    if (index < 0) index = lignes_;
    if (index > lignes_) return false;
    // Bytes from our own buffer are copied first: writing the cells appends to tampon_, which may
    // move it.
    if (!octets.isEmpty() && octets.data() >= tampon_.constData() && octets.data() < tampon_.constData() + tampon_.size())
        return ajouteLigne(QByteArrayView(octets.toByteArray()), index);  // bytes of our own buffer, which may move
    if (!lot_) beginInsertRows({}, index, index);
    else if (index < lignesAvantLot_) formeChangee_ = true;

    const size_t debutLigne = size_t(index) * colonnes_;
    cellules_.insere(debutLigne, size_t(colonnes_));
    // Every per-row vector takes its entry at `index`, staying aligned with the rows of cells.
    if (!differees_.empty()) differees_.insert(differees_.begin() + index, Ecrite);
    hauteurs_.insert(hauteurs_.begin() + index, HauteurDefaut);
    fondsLignes_.insert(fondsLignes_.begin() + index, 0);
    // Styles from `index` down move one row lower.
    if (index < lignes_) decaleStyles(index, 1);
    ++lignes_;

    // One part a cell, in order; parts beyond the last column are dropped.
    const char* s = octets.data();
    const qsizetype n = octets.size();
    qsizetype debut = 0;
    // Tabs split the bytes: with 3 columns "a\tb\t\tc" gives a, b and an empty third cell, c being
    // dropped; empty parts are not written, new cells being empty already.
    for (int c = 0; c < colonnes_ && debut <= n; ++c) {
        const void* tab = n > debut ? std::memchr(s + debut, '\t', size_t(n - debut)) : nullptr;
        const qsizetype fin = tab ? static_cast<const char*>(tab) - s : n;
        if (fin > debut) ecrit(cellules_[debutLigne + c], QByteArrayView(s + debut, fin - debut));
        debut = fin + 1;
    }

    if (!lot_) {
        lignesPubliees_ = lignes_;
        endInsertRows();
    }
    return true;
}

bool ModeleGrille::retireLigne(int ligne) {
    // Fixed rows cannot be removed; false then, and past the end.
    if (ligne < lignesFixes_ || ligne >= lignes_) return false;
    if (!lot_) beginRemoveRows({}, ligne, ligne);
    else if (ligne < lignesAvantLot_) formeChangee_ = true;
    const size_t debut = size_t(ligne) * colonnes_;
    for (size_t i = debut; i < debut + size_t(colonnes_); ++i) oublie(cellules_[i]);
    cellules_.retire(debut, size_t(colonnes_));
    if (!differees_.empty()) {
        // A row removed while still waiting lowers the count of waiting rows; once none waits the
        // writer goes.
        if (differees_[size_t(ligne)] != Ecrite) --restantes_;
        differees_.erase(differees_.begin() + ligne);
        if (restantes_ == 0) oublieDifferees(0);
    }
    hauteurs_.erase(hauteurs_.begin() + ligne);
    fondsLignes_.erase(fondsLignes_.begin() + ligne);
    // Called with ligne + 1 and −1: the styles of this row are dropped and those below move up one
    // row.
    decaleStyles(ligne + 1, -1);
    --lignes_;
    if (!lot_) {
        lignesPubliees_ = lignes_;
        endRemoveRows();
    }
    compacteSiBesoin();
    return true;
}

void ModeleGrille::efface() {
    // Rows still to write may bring looks, which stay: they are written first.
    ecritDifferees();
    // Only texts go: row and column counts, sizes and row backgrounds stay.
    cellules_.vide();
    // The buffer keeps its memory for the next fill.
    tampon_.truncate(0);
    perdu_ = 0;
    toutChange();
}

// ---- looks ----

const ModeleGrille::Style* ModeleGrille::style(int ligne, int colonne) const {
    assure(ligne);
    // The pointer returned points into styles_ and holds only until the hash changes.
    if (styles_.isEmpty()) return nullptr;
    const auto it = styles_.constFind(cle(ligne, colonne));
    return it == styles_.constEnd() ? nullptr : &it.value();
}

// A style is kept only while it sets something: one that f leaves empty is not inserted, and one f
// empties is erased, so the hash holds only cells with a look of their own.
template <class F>
void ModeleGrille::changeStyle(int ligne, int colonne, F&& f) {
    if (!dedans(ligne, colonne)) return;
    assure(ligne);
    const quint64 k = cle(ligne, colonne);
    auto it = styles_.find(k);
    if (it == styles_.end()) {
        Style s;
        f(s);
        if (s.vide()) return;
        styles_.insert(k, s);
    } else {
        f(it.value());
        if (it.value().vide()) styles_.erase(it);
    }
    celluleChangee(ligne, colonne);
}

void ModeleGrille::decaleStyles(int depuis, int decalage) {
    if (styles_.isEmpty() || decalage == 0) return;
    QHash<quint64, Style> nouveaux;
    nouveaux.reserve(styles_.size());
    for (auto it = styles_.cbegin(); it != styles_.cend(); ++it) {
        // A key holds the row in its high 32 bits and the column in its low 32 bits.
        const int l = int(it.key() >> 32), c = int(quint32(it.key()));
        if (l < depuis) {
            // Rows removed are those just above `depuis`.
            if (decalage < 0 && l >= depuis + decalage) continue;
            nouveaux.insert(it.key(), it.value());
        } else {
            nouveaux.insert(cle(l + decalage, c), it.value());
        }
    }
    styles_.swap(nouveaux);
}

QColor ModeleGrille::fond(int ligne, int colonne) const {
    // Precedence: the cell's own background, then its row's, then the colour for fixed or plain
    // cells.
    if (const Style* s = style(ligne, colonne); s && s->fond.isValid()) return s->fond;
    if (ligne >= 0 && size_t(ligne) < fondsLignes_.size() && fondsLignes_[size_t(ligne)] != 0)
        return QColor::fromRgba(fondsLignes_[size_t(ligne)]);
    return estFixe(ligne, colonne) ? fondFixe_ : fond_;
}

QColor ModeleGrille::encre(int ligne, int colonne) const {
    if (const Style* s = style(ligne, colonne); s && s->encre.isValid()) return s->encre;
    return estFixe(ligne, colonne) ? encreFixe_ : encre_;
}

bool ModeleGrille::gras(int ligne, int colonne) const {
    const Style* s = style(ligne, colonne);
    return s && s->gras;
}

int ModeleGrille::alignementCellule(int ligne, int colonne) const {
    // −1 in a style lets the column's alignment apply.
    if (const Style* s = style(ligne, colonne); s && s->alignement >= 0) return s->alignement;
    return alignementColonne(colonne);
}

void ModeleGrille::setFond(int ligne, int colonne, const QColor& c) {
    changeStyle(ligne, colonne, [&](Style& s) { s.fond = c; });
}

void ModeleGrille::setFondLigne(int ligne, const QColor& c) {
    if (ligne < 0 || ligne >= lignes_) return;
    fondsLignes_[size_t(ligne)] = c.isValid() ? c.rgba() : 0;
    // Only the background role of the row changes.
    if (!lot_ && colonnes_ > 0) emit dataChanged(index(ligne, 0), index(ligne, colonnes_ - 1), {Qt::BackgroundRole});
    else if (lot_ && ligne < lignesAvantLot_) anciennesChangees_ = true;
}

void ModeleGrille::effaceCouleurs(int depuis) {
    depuis = std::max(0, depuis);
    if (depuis >= lignes_) return;
    // Waiting rows are written first, so that colours their writer sets are cleared too.
    ecritDifferees();
    for (auto it = styles_.begin(); it != styles_.end();) {
        if (int(it.key() >> 32) < depuis) {
            ++it;
            continue;
        }
        // Only colours are cleared; bold and alignment stay, and a style goes only when nothing is
        // left in it.
        it.value().fond = QColor();
        it.value().encre = QColor();
        if (it.value().vide()) it = styles_.erase(it);
        else ++it;
    }
    std::fill(fondsLignes_.begin() + depuis, fondsLignes_.end(), QRgb(0));
    if (lot_) {
        if (depuis < lignesAvantLot_) anciennesChangees_ = true;
    } else if (colonnes_ > 0 && depuis < lignesPubliees_) {
        emit dataChanged(index(depuis, 0), index(lignesPubliees_ - 1, colonnes_ - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

void ModeleGrille::setEncre(int ligne, int colonne, const QColor& c) {
    changeStyle(ligne, colonne, [&](Style& s) { s.encre = c; });
}

void ModeleGrille::setGras(int ligne, int colonne, bool g) {
    changeStyle(ligne, colonne, [&](Style& s) { s.gras = g; });
}

void ModeleGrille::setAlignementCellule(int ligne, int colonne, int code) {
    // Codes outside 0 to 9 are stored as −1, bringing the column's alignment back.
    const qint8 a = qint8(code >= 0 && code <= 9 ? code : -1);
    changeStyle(ligne, colonne, [&](Style& s) { s.alignement = a; });
}

int ModeleGrille::alignementColonne(int colonne) const {
    return colonne >= 0 && colonne < colonnes_ ? alignements_[size_t(colonne)] : AlignementDefaut;
}

void ModeleGrille::setAlignementColonne(int colonne, int code) {
    if (colonne < 0 || colonne >= colonnes_ || code < 0 || code > 9) return;
    alignements_[size_t(colonne)] = qint8(code);
    if (lot_) {
        // In a batch every cell published before it is flagged, as a column's alignment reaches
        // all rows.
        anciennesChangees_ = true;
    } else if (lignesPubliees_ > 0 && colonne < colonnesPubliees_) {
        emit dataChanged(index(0, colonne), index(lignesPubliees_ - 1, colonne), {Qt::TextAlignmentRole});
    }
}

void ModeleGrille::setFondDefaut(const QColor& c) {
    // An invalid colour restores the default, white; the setters below do the same with black and
    // grey.
    fond_ = c.isValid() ? c : QColor(Qt::white);
    toutChange();
}

void ModeleGrille::setEncreDefaut(const QColor& c) {
    encre_ = c.isValid() ? c : QColor(Qt::black);
    toutChange();
}

void ModeleGrille::setFondFixe(const QColor& c) {
    fondFixe_ = c.isValid() ? c : QColor(192, 192, 192);
    toutChange();
}

void ModeleGrille::setEncreFixe(const QColor& c) {
    encreFixe_ = c.isValid() ? c : QColor(Qt::black);
    toutChange();
}

Qt::Alignment ModeleGrille::alignementQt(int code, QByteArrayView texte) {
    // Codes 0 to 8 go left, centre, right, each top, middle, bottom; 9 or any other code aligns by
    // content: right for a number, left otherwise, vertically centred.
    switch (code) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: return (estNombre(texte) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

// ---- sizes ----

int ModeleGrille::largeur(int colonne) const {
    return colonne >= 0 && colonne < colonnes_ ? largeurs_[size_t(colonne)] : 0;
}

void ModeleGrille::setLargeur(int colonne, int twips) {
    if (colonne < 0 || colonne >= colonnes_) return;
    // A negative width resets it to LargeurDefaut; `setHauteur` does the same for heights.
    largeurs_[size_t(colonne)] = twips < 0 ? LargeurDefaut : twips;
}

int ModeleGrille::hauteur(int ligne) const { return ligne >= 0 && ligne < lignes_ ? hauteurs_[size_t(ligne)] : 0; }

void ModeleGrille::setHauteur(int ligne, int twips) {
    if (ligne < 0 || ligne >= lignes_) return;
    hauteurs_[size_t(ligne)] = twips < 0 ? HauteurDefaut : twips;
}

// ---- announcements ----

void ModeleGrille::celluleChangee(int ligne, int colonne) {
    if (muet_) return;
    if (lot_) {
        // Rows added during the batch are announced at its end, so only rows published before it
        // are flagged.
        if (ligne < lignesAvantLot_) anciennesChangees_ = true;
        return;
    }
    const QModelIndex i = index(ligne, colonne);
    emit dataChanged(i, i);
}

void ModeleGrille::toutChange() {
    if (lot_) {
        anciennesChangees_ = true;
        return;
    }
    // Nothing is sent while the published table is empty.
    if (lignesPubliees_ > 0 && colonnesPubliees_ > 0)
        emit dataChanged(index(0, 0), index(lignesPubliees_ - 1, colonnesPubliees_ - 1));
}

void ModeleGrille::commenceRemplissage() {
    // Batches nest: only the outermost begin records the published shape and only the outermost
    // end publishes.
    if (lot_++ > 0) return;
    lignesAvantLot_ = lignes_;
    colonnesAvantLot_ = colonnes_;
    formeChangee_ = false;
    anciennesChangees_ = false;
}

void ModeleGrille::termineRemplissage() {
    // An end without a begin does nothing.
    if (lot_ == 0 || --lot_ > 0) return;
    // A reset is needed when published rows were removed or inserted among, columns changed, or
    // fewer rows remain than were published; rows only appended, from 10 to 50, end instead in one
    // insertion of rows 10 to 49.
    if (formeChangee_ || colonnes_ != colonnesPubliees_ || lignes_ < lignesPubliees_) {
        beginResetModel();
        lignesPubliees_ = lignes_;
        colonnesPubliees_ = colonnes_;
        endResetModel();
        return;
    }
    const int avant = lignesPubliees_;
    if (lignes_ > avant) {
        beginInsertRows({}, avant, lignes_ - 1);
        lignesPubliees_ = lignes_;
        endInsertRows();
    }
    // Then one notice covers every row published before, when any of them changed.
    if (anciennesChangees_ && avant > 0 && colonnes_ > 0) emit dataChanged(index(0, 0), index(avant - 1, colonnes_ - 1));
}

// ---- rows written when first needed ----

void ModeleGrille::differe(int premiere, const std::vector<int>& cles, EcritureDifferee ecrit) {
    // Keys go one per row from `premiere`; a negative first row or no key does nothing.
    if (premiere < 0 || cles.empty()) return;
    // Rows left by an earlier fill are written by their own writer first.
    ecritDifferees();
    // Rows past the grid take no key: 100 rows, `premiere` 1 and 150 keys leave 99 rows waiting.
    const int fin = std::min(lignes_, premiere + int(std::min(cles.size(), size_t(std::numeric_limits<int>::max()))));
    if (fin <= premiere) return;
    // Every other row is marked Ecrite; a key equal to Ecrite would read as a row already written.
    differees_.assign(size_t(lignes_), Ecrite);
    std::copy(cles.begin(), cles.begin() + (fin - premiere), differees_.begin() + premiere);
    restantes_ = fin - premiere;
    ecriture_ = std::move(ecrit);
}

void ModeleGrille::ecritDifferee(int ligne) {
    const int cle = differees_[size_t(ligne)];
    // The row is marked written before its writer runs, so it no longer counts as waiting while it
    // is being written.
    differees_[size_t(ligne)] = Ecrite;
    --restantes_;
    // muet_ silences the writer's cell changes: no notice is sent for them.
    ++muet_;
    ecriture_(ligne, cle);
    --muet_;
    // The writer goes once no row waits and no write runs: an outer write may still be inside it.
    if (restantes_ == 0 && muet_ == 0) {
        std::vector<int>().swap(differees_);
        ecriture_ = nullptr;
    }
}

void ModeleGrille::ecritDifferees() {
    // The scan stops as soon as no row waits.
    for (size_t l = 0; restantes_ > 0 && l < differees_.size(); ++l)
        if (differees_[l] != Ecrite) ecritDifferee(int(l));
}

void ModeleGrille::oublieDifferees(int depuis) {
    if (differees_.empty()) return;
    for (size_t l = size_t(std::max(0, depuis)); l < differees_.size(); ++l)
        if (differees_[l] != Ecrite) --restantes_;
    if (restantes_ > 0) {
        // Rows before `depuis` still wait: only the tail of the marks goes.
        differees_.resize(size_t(depuis));
        return;
    }
    // No row waits any more: the writer and what it holds go, unless it is writing now.
    restantes_ = 0;
    std::vector<int>().swap(differees_);
    // The writer stays while a write is running, as it may be the one calling.
    if (muet_ == 0) ecriture_ = nullptr;
}
