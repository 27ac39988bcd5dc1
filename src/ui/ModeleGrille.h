#pragma once
// The flat model behind Grille. Every cell, fixed or not, is a model cell addressed (row, column)
// from 0. Texts live in one buffer of Windows-1252 bytes with an offset and a length per cell and
// are decoded only when asked for; colours, bold and per-cell alignment are kept only for the cells
// that have them. Row heights and column widths (twips) are stored here too, so that they follow
// rows inserted and removed; the view applies them. A fill of many rows may leave them to be written
// when first needed (painted, read, sorted): see differe().
#include <QAbstractTableModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QString>
#include <functional>
#include <limits>
#include <vector>

class ModeleGrille : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int HauteurDefaut = 255;  // twips, 17 pixels
    static constexpr int LargeurDefaut = 960;  // twips, 64 pixels
    static constexpr int AlignementDefaut = 9;  // general

    explicit ModeleGrille(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Dimensions as stored (during a fill they may run ahead of what the views were told).
    int lignes() const { return lignes_; }
    int colonnes() const { return colonnes_; }
    int lignesFixes() const { return lignesFixes_; }
    int colonnesFixes() const { return colonnesFixes_; }
    void setLignes(int n);
    void setColonnes(int n);
    void setLignesFixes(int n);
    void setColonnesFixes(int n);
    bool estFixe(int ligne, int colonne) const { return ligne < lignesFixes_ || colonne < colonnesFixes_; }

    // Cell texts; out-of-range addresses read empty and write nothing.
    QString texte(int ligne, int colonne) const;
    void setTexte(int ligne, int colonne, const QString& texte);
    QByteArray octets(int ligne, int colonne) const;
    void setOctets(int ligne, int colonne, QByteArrayView octets);
    // Cells 0 to n − 1 of a row at once (a fill's rows): the same as n setOctets, in one step.
    void setOctetsLigne(int ligne, const QByteArrayView* cellules, int n);
    // The stored bytes without a copy; valid until the next change of the model.
    QByteArrayView vue(int ligne, int colonne) const;

    // A row from tab-separated parts (Windows-1252 bytes or text), at the end or before `index`.
    // Parts beyond the last column are dropped. False when the index is out of range.
    bool ajouteLigne(QByteArrayView octets, int index = -1);
    bool ajouteLigne(const QString& texte, int index = -1);
    // Removes a row that is not a fixed one; false when there is none to remove.
    bool retireLigne(int ligne);
    // Empties every text; dimensions, colours and sizes stay.
    void efface();

    // Cell looks; an invalid colour, bold off or alignment -1 gives the cell back the default.
    QColor fond(int ligne, int colonne) const;
    void setFond(int ligne, int colonne, const QColor& c);
    // The background of a whole row, under the colours of its cells (an invalid colour removes it).
    void setFondLigne(int ligne, const QColor& c);
    // Every colour of the rows from `depuis` on goes, cells' and rows' alike: they take the
    // defaults again (bold and alignments stay).
    void effaceCouleurs(int depuis);
    QColor encre(int ligne, int colonne) const;
    void setEncre(int ligne, int colonne, const QColor& c);
    bool gras(int ligne, int colonne) const;
    void setGras(int ligne, int colonne, bool g);
    int alignementCellule(int ligne, int colonne) const;  // effective code
    void setAlignementCellule(int ligne, int colonne, int code);
    int alignementColonne(int colonne) const;
    void setAlignementColonne(int colonne, int code);

    void setFondDefaut(const QColor& c);
    void setEncreDefaut(const QColor& c);
    void setFondFixe(const QColor& c);
    void setEncreFixe(const QColor& c);
    QColor fondDefaut() const { return fond_; }

    // Sizes in twips (0 hides); a negative value gives back the default.
    int largeur(int colonne) const;
    void setLargeur(int colonne, int twips);
    int hauteur(int ligne) const;
    void setHauteur(int ligne, int twips);

    // Qt flags of an alignment code; code 9 (general) puts numbers right and other texts left.
    static Qt::Alignment alignementQt(int code, QByteArrayView texte);

    // A fill: inside, nothing is announced; at the end, one insert of the rows appended (and one
    // change of the rows that were there) or, after any other change of shape, one reset.
    void commenceRemplissage();
    void termineRemplissage();
    bool enRemplissage() const { return lot_ > 0; }

    // Rows written when first needed: row premiere + k, empty now, is written by ecrit(row, cles[k])
    // the first time one of its cells is read or changed, or before a change of every row (new
    // columns, Clear, the colours of all rows cleared). A register's 32,767 rows are then made only
    // as far as they are painted, sorted or read. `ecrit` writes the row's texts and may set its
    // cells' looks (not the row's background); it runs silently, as the row was there all along.
    // Rows removed or dropped before they are needed are never written.
    using EcritureDifferee = std::function<void(int ligne, int cle)>;
    void differe(int premiere, const std::vector<int>& cles, EcritureDifferee ecrit);
    // Writes every row still to write.
    void ecritDifferees();
    // The key of a row still to write, without writing it; false when the row is written.
    bool cleDifferee(int ligne, int& cle) const {
        if (restantes_ <= 0 || ligne < 0 || size_t(ligne) >= differees_.size() || differees_[size_t(ligne)] == Ecrite) return false;
        cle = differees_[size_t(ligne)];
        return true;
    }

private:
    struct Cellule {
        quint32 debut = 0;
        quint32 longueur = 0;
    };
    // The cells, lignes_ × colonnes_ row by row, in zeroed memory (Memoire): cells never written
    // (rows still to write) never touch their pages. New cells are empty.
    class Cellules {
    public:
        Cellules() = default;
        ~Cellules();
        Cellules(const Cellules&) = delete;
        Cellules& operator=(const Cellules&) = delete;
        size_t size() const { return n_; }
        Cellule* data() { return p_; }
        const Cellule* data() const { return p_; }
        Cellule& operator[](size_t i) { return p_[i]; }
        const Cellule& operator[](size_t i) const { return p_[i]; }
        void resize(size_t n);
        void insere(size_t position, size_t n);
        void retire(size_t position, size_t n);
        void vide();  // every cell empty, the size kept
        void swap(Cellules& autres) noexcept;

    private:
        void alloue(size_t capacite);
        Cellule* p_ = nullptr;
        size_t n_ = 0, capacite_ = 0;
    };
    struct Style {
        QColor fond;
        QColor encre;
        bool gras = false;
        qint8 alignement = -1;
        bool vide() const { return !fond.isValid() && !encre.isValid() && !gras && alignement < 0; }
    };
    static quint64 cle(int ligne, int colonne) { return (quint64(quint32(ligne)) << 32) | quint32(colonne); }
    bool dedans(int ligne, int colonne) const { return ligne >= 0 && ligne < lignes_ && colonne >= 0 && colonne < colonnes_; }
    static constexpr int Ecrite = std::numeric_limits<int>::min();
    // Writes the row first if it is still to write.
    void assure(int ligne) const {
        if (restantes_ > 0 && ligne >= 0 && size_t(ligne) < differees_.size() && differees_[size_t(ligne)] != Ecrite)
            const_cast<ModeleGrille*>(this)->ecritDifferee(ligne);
    }
    void ecritDifferee(int ligne);
    void oublieDifferees(int depuis);
    const Style* style(int ligne, int colonne) const;
    template <class F>
    void changeStyle(int ligne, int colonne, F&& f);
    void celluleChangee(int ligne, int colonne);
    void toutChange();
    // Moves the styles of the rows from `ligne` on by `decalage` rows (rows removed are dropped).
    void decaleStyles(int ligne, int decalage);
    void ecrit(Cellule& c, QByteArrayView octets);
    void oublie(const Cellule& c) { perdu_ += c.longueur; }
    void compacteSiBesoin();
    void compacte();

    int lignes_ = 0, colonnes_ = 0;
    int lignesFixes_ = 0, colonnesFixes_ = 0;
    // What the views were told (rowCount/columnCount); differs from the stored shape during a fill.
    int lignesPubliees_ = 0, colonnesPubliees_ = 0;

    QByteArray tampon_;
    qsizetype perdu_ = 0;  // bytes of the buffer no cell points to any more
    Cellules cellules_;
    QHash<quint64, Style> styles_;
    std::vector<int> hauteurs_;
    std::vector<QRgb> fondsLignes_;  // per row; 0 when the row has no background of its own
    std::vector<int> largeurs_;
    std::vector<qint8> alignements_;

    QColor fond_ = Qt::white, encre_ = Qt::black;
    QColor fondFixe_ = QColor(192, 192, 192), encreFixe_ = Qt::black;

    int lot_ = 0;
    int lignesAvantLot_ = 0, colonnesAvantLot_ = 0;
    bool formeChangee_ = false;      // a change other than rows appended
    bool anciennesChangees_ = false;  // a change inside the rows already published

    // Per row, the key of a row still to write, or Ecrite; empty when no row waits.
    std::vector<int> differees_;
    int restantes_ = 0;
    int muet_ = 0;  // inside a deferred write: no change is announced
    EcritureDifferee ecriture_;
};
