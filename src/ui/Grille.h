#pragma once
// The grid control: a QTableView over a flat model of the designed grid. Fixed rows and
// columns are rows and columns of the model (row 0 is the heading row where there is one), cells
// are addressed (row, column) from 0, texts and colours are served through the display, background
// and foreground roles. Cell texts are kept compactly as Windows-1252 bytes in one buffer, so that
// 32,767 rows of 35 columns fill without one object per cell.
#include <QColor>
#include <QTableView>
#include <memory>

class ModeleGrille;
class QHeaderView;
class QScrollBar;

class Grille : public QTableView {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE setText)

public:
    // Alignment codes: 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top, 4 centre-centre,
    // 5 centre-bottom, 6 right-top, 7 right-centre, 8 right-bottom, 9 general (texts left, numbers
    // right, centred vertically).
    enum Alignement { GaucheHaut = 0, GaucheCentre, GaucheBas, CentreHaut, CentreCentre, CentreBas, DroiteHaut, DroiteCentre, DroiteBas, General };

    explicit Grille(QWidget* parent = nullptr);
    ~Grille() override;

    // Dimensions; a new grid is 2 × 2 with one fixed row and one fixed column. Growing keeps the
    // cells in place and adds empty ones; shrinking drops the cells beyond the new size.
    // FixedRows/FixedCols are the leading rows/columns painted as headings (grey, not selectable,
    // kept in place while the other cells scroll).
    int Rows() const;
    void setRows(int n);
    int Cols() const;
    void setCols(int n);
    int FixedRows() const;
    void setFixedRows(int n);
    int FixedCols() const;
    void setFixedCols(int n);

    // Cell texts; out-of-range addresses read empty and write nothing.
    QString TextMatrix(int ligne, int colonne) const;
    void setTextMatrix(int ligne, int colonne, const QString& texte);
    // The same cell as stored, Windows-1252 bytes (sorts and searches compare these without decoding).
    QByteArray Octets(int ligne, int colonne) const;
    void setOctets(int ligne, int colonne, const QByteArray& octets);

    // Current cell and selection end (RowSel may lie above Row). Setting Row or Col brings RowSel
    // or ColSel to it, so a range is set current cell first, then its end; an address out of the
    // grid is ignored. A change emits SelChange.
    int Row() const;
    void setRow(int ligne);
    int Col() const;
    void setCol(int colonne);
    int RowSel() const;
    void setRowSel(int ligne);
    int ColSel() const;
    void setColSel(int colonne);
    // Text of the current cell.
    QString Text() const;
    void setText(const QString& texte);
    // The cell under the mouse at the last mouse press or move (-1 outside the cells).
    int MouseRow() const;
    int MouseCol() const;
    // First non-fixed row visible at the top.
    int TopRow() const;
    void setTopRow(int ligne);

    // Colours: an invalid QColor gives the cell back the grid's default; reading gives the colour
    // the cell is painted with.
    QColor CellBackColor(int ligne, int colonne) const;
    void setCellBackColor(int ligne, int colonne, const QColor& c);
    // The background of a whole row, under its cells' own colours.
    void setRowBackColor(int ligne, const QColor& c);
    QColor CellForeColor(int ligne, int colonne) const;
    void setCellForeColor(int ligne, int colonne, const QColor& c);
    void setCellFontBold(int ligne, int colonne, bool gras);
    bool CellFontBold(int ligne, int colonne) const;
    // Defaults of the non-fixed cells, the fixed cells and the grid lines.
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);
    void setBackColorFixed(const QColor& c);
    void setForeColorFixed(const QColor& c);
    void setGridColor(const QColor& c);

    // Geometry in twips; a width or height of 0 hides the column or row, a negative one gives back
    // the default (960 and 255 twips). setRowHeight takes twips and hides QTableView's, which takes
    // pixels (columnWidth/rowHeight still read pixels).
    int ColWidth(int colonne) const;
    void setColWidth(int colonne, int twips);
    int RowHeight(int ligne) const;
    void setRowHeight(int ligne, int twips);
    void setColAlignment(int colonne, int code);
    int ColAlignment(int colonne) const;
    void setCellAlignment(int ligne, int colonne, int code);

    // Adds a row whose cells are the tab-separated parts of the text, at the end or before `index`
    // (parts beyond the last column are dropped; an index past Rows adds nothing).
    void AddItem(const QString& texte, int index = -1);
    // Removes a row; a fixed row or one out of the grid is not removed.
    void RemoveItem(int ligne);
    // Empties every cell text (rows, columns and sizes stay).
    void Clear();

    // Between these two calls a fill (AddItem, setRows, cell texts and colours) is published to
    // the view as one change at the end.
    void commenceRemplissage();
    void termineRemplissage();
    // The same pair over a scope.
    class Remplissage {
    public:
        explicit Remplissage(Grille* g) : g_(g) { g_->commenceRemplissage(); }
        ~Remplissage() { g_->termineRemplissage(); }
        Remplissage(const Remplissage&) = delete;
        Remplissage& operator=(const Remplissage&) = delete;

    private:
        Grille* g_;
    };
    // The hourglass over a scope (a fill or reload the user waits for).
    class Sablier {
    public:
        Sablier();
        ~Sablier();
        Sablier(const Sablier&) = delete;
        Sablier& operator=(const Sablier&) = delete;
        // Loads the hourglass ahead, while the program waits for the user: the first one then
        // shows at once, without reading its images from the cursor theme and asking the display.
        static void prepare();
    };

    ModeleGrille* modele() const;

signals:
    // Left or right button pressed on the grid, x and y in twips from the control's top left; a
    // right press does not move the selection (MouseRow/MouseCol tell the cell).
    void MouseDown(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y);
    void Click();
    void DblClick();
    // A key that the grid does not use to move (Enter, the erasing keys, typed characters), with its
    // key-down code (ConventionsSaisie::codeTouche).
    void KeyDown(int codeTouche);
    // Current cell or selection end changed.
    void SelChange();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Fixed rows and columns stay in place while the cells scroll: painted over the scrolled cells,
    // and found there by indexAt and visualRect.
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* e) override;

public:
    QModelIndex indexAt(const QPoint& p) const override;
    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    struct Etat;
    std::unique_ptr<Etat> d;

    int hauteurFixe() const;  // pixels of the fixed rows
    int largeurFixe() const;  // pixels of the fixed columns
    bool lignesFigees() const;
    bool colonnesFigees() const;
    void appliqueLargeur(int colonne);
    void appliqueHauteur(int ligne);
    void appliqueGeometrie(int premiereLigne, int derniereLigne, int premiereColonne, int derniereColonne);
    void borne();
    void appliqueSelection();
    bool changeSelection(int ligne, int colonne, int ligneSel, int colonneSel);
    int ligneVoisine(int depart, int pas) const;
    int colonneVoisine(int depart, int pas) const;
    void amene(QHeaderView* entete, QScrollBar* barre, int section, int bande);
};
