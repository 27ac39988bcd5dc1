#pragma once
// The printer: one object with the old desktop printer's model, reached through Printer().
//
// Everything is in twips (1/1440 inch), measured from the top left corner of the printable area.
// The members carry the old printer's property and method names (CurrentX, FontSize, Print, Line,
// NewPage, EndDoc, ...), a property being a pair of overloads: `FontSize()` reads, `FontSize(8)`
// sets. The types and helpers around it have French names.
//
// A document is spooled in memory as it is printed and handed to the output in one piece by
// EndDoc, so that KillDoc (or a failure) leaves nothing half printed. The output is the system's
// printer chosen in the print dialog, a PDF file, or, in tests, a recorder that keeps the pages.
//
//   Printer().FontSize(8);
//   Printer().Orientation(Imprimante::Paysage);
//   Printer().CurrentY(200);
//   Printer().Print({titre, Imprimante::Tab(100), "Page ", page});
//   Printer().Line(200, y, 15400, y);
//   if (!Printer().EndDoc()) ...  // the document could not be printed; it is discarded
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <concepts>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>

class QPrinter;

// One item of a Print statement.
class ElementImpression {
public:
    ElementImpression(const QString& texte) : genre_(Texte), texte_(texte) {}
    ElementImpression(const char* texte) : genre_(Texte), texte_(QString::fromUtf8(texte)) {}
    // A whole number is printed with one leading blank, the place of its sign, or its minus sign.
    template <std::integral N>
        requires(!std::same_as<N, bool> && !std::same_as<N, char>)
    ElementImpression(N n) : genre_(Texte), texte_(nombre(n)) {}
    ElementImpression(double) = delete;  // format decimals before printing them

private:
    friend class Imprimante;
    template <std::integral N>
    static QString nombre(N n) {
        if constexpr (std::is_signed_v<N>)
            if (n < 0) return QString::number(static_cast<long long>(n));
        return QStringLiteral(" ") + QString::number(static_cast<unsigned long long>(n));
    }
    enum Genre { Texte, Tabulation, Espaces, Virgule, PointVirgule };
    ElementImpression(Genre genre, int n) : genre_(genre), n_(n) {}
    Genre genre_;
    QString texte_;
    int n_ = 0;
};

// What was printed: one text run at its top left corner, in one font.
struct TexteImprime {
    double x = 0;
    double y = 0;
    QString texte;
    QString police;
    double taille = 0;  // points
    bool gras = false;
    bool italique = false;
    bool souligne = false;
};

// A straight line, its width in device pixels.
struct TraitImprime {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int largeur = 1;
};

struct PageImprimee {
    int orientation = 1;  // Imprimante::Portrait or Imprimante::Paysage
    QSizeF papier;        // twips
    QRectF zone;          // the printable area inside the paper, twips
    QList<TexteImprime> textes;  // in the order printed
    QList<TraitImprime> traits;

    // The texts of the page, in the order printed.
    QStringList contenu() const;
};

struct DocumentImprime {
    QList<PageImprimee> pages;
};

class Imprimante {
public:
    enum SensPage { Portrait = 1, Paysage = 2 };
    // The print dialog's outcome: a cancel is not a failure, so that callers can stay silent on it.
    enum class Choix { Choisie, Annulee, Echec };

    // Where documents go: the dialog that chooses the printer, the paper, and the printing itself.
    class Sortie {
    public:
        virtual ~Sortie() = default;
        virtual Choix dialogue() = 0;
        // The paper and its printable area (inside the paper), in twips, for that orientation.
        virtual QSizeF papier(SensPage sens) const = 0;
        virtual QRectF zone(SensPage sens) const = 0;
        // EndDoc: prints the whole document; false when it could not be printed.
        virtual bool imprime(const DocumentImprime& document) = 0;
        // The document is dropped: KillDoc, or a document that could not be printed.
        virtual void abandonne(const DocumentImprime&) {}
    };

    // Print items.
    static ElementImpression Tab(int colonne) { return {ElementImpression::Tabulation, colonne}; }
    static ElementImpression Spc(int n) { return {ElementImpression::Espaces, n}; }
    inline static const ElementImpression Virgule{ElementImpression::Virgule, 0};
    inline static const ElementImpression PointVirgule{ElementImpression::PointVirgule, 0};

    Imprimante();
    ~Imprimante();
    Imprimante(const Imprimante&) = delete;
    Imprimante& operator=(const Imprimante&) = delete;

    // ---- Choosing the printer ----

    // Shows the print dialog; the printer chosen receives the next documents. With a recorder
    // installed, the recorder answers instead.
    Choix ShowPrinter();
    // From now on the system's printer is this PDF file (A4, no margins), until the dialog chooses
    // another printer. An installed recorder still takes the documents.
    void versPdf(const QString& chemin);

    // ---- Settings (they last from one document to the next) ----

    QString FontName() const { return police_; }
    void FontName(const QString& nom);
    double FontSize() const { return taille_; }
    void FontSize(double points);
    bool FontBold() const { return gras_; }
    void FontBold(bool oui);
    bool FontItalic() const { return italique_; }
    void FontItalic(bool oui);
    bool FontUnderline() const { return souligne_; }
    void FontUnderline(bool oui);
    // Line width in device pixels.
    int DrawWidth() const { return epaisseur_; }
    void DrawWidth(int pixels) { epaisseur_ = pixels < 1 ? 1 : pixels; }
    // Takes effect on the page that starts next (the current one when nothing is on it yet).
    SensPage Orientation() const { return sens_; }
    void Orientation(SensPage sens) { sens_ = sens; }

    // ---- Page and position ----

    double CurrentX() const { return x_; }
    void CurrentX(double x) { x_ = x; }
    double CurrentY() const { return y_; }
    void CurrentY(double y) { y_ = y; }
    // The printable area and the paper, in the current orientation.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double Width() const;
    double Height() const;
    // Page number of the page being printed, from 1.
    int Page() const { return page_; }

    // ---- Measures in the current font ----

    // A line break inside the text (carriage return, line feed or both) makes it several lines:
    // the width is that of the widest, the height that of all of them.
    double TextWidth(const QString& texte) const;
    double TextHeight(const QString& texte = {}) const;
    // Width of one print column (Tab), that of an average character as Windows gives it for a
    // font: the weighted mean of the lower-case letters and the blank.
    double largeurColonne() const;

    // ---- Output ----

    // Prints the items from the current position, then goes to the start of the next line (x = 0,
    // y one text height lower), unless the last item is PointVirgule or Virgule. Texts follow one
    // another; Virgule moves to the next print zone of 14 columns; Tab(n) moves to column n
    // (columns from 1 at the left edge), on the next line when the position is already past it;
    // Spc(n) prints n blanks; a line break inside a text goes on at the start of the next line.
    // Print() alone ends the line (an empty line at the start of one).
    void Print(std::initializer_list<ElementImpression> elements = {});
    // A straight line in the current line width; the current position becomes its end.
    void Line(double x1, double y1, double x2, double y2);
    // Ends the page: the next output goes on a new page at (0, 0), and Page grows by one. A page
    // break with nothing printed after it prints no empty page.
    void NewPage();
    // Ends the document and hands it to the printer. False when it could not be printed (it is
    // then discarded). With nothing printed, nothing is sent and the result is true.
    bool EndDoc();
    // Drops the document being printed: nothing of it is printed.
    void KillDoc();

    // Whether a document is being printed (something was printed since the last EndDoc/KillDoc).
    bool enCours() const { return enCours_; }

    // Drops the document being printed and puts every setting back as at start-up: "Times New
    // Roman" 12, regular, line width 1, portrait, position (0, 0).
    void reinitialise();

    // ---- Outputs ----

    // Replaces the dialog and the printers (nullptr puts them back). Tests install a recorder.
    static void installeSortie(Sortie* sortie);
    // Replaces the print dialog of the system's printer: the function plays the dialog on the
    // printer and returns QDialog::Accepted or QDialog::Rejected (an empty function puts it back).
    static void installeDialogue(std::function<int(QPrinter&)> dialogue);
    // The last document that the installed recorder received; nullptr when there is none.
    static const DocumentImprime* documentEnregistre();

private:
    struct Metriques;
    Sortie& sortie() const;
    Metriques& metriques() const;
    void policeChangee();
    PageImprimee& pageCourante();
    void ajouteTexte(const QString& texte, double x);
    void termineDocument();

    QString police_;
    double taille_;
    bool gras_ = false;
    bool italique_ = false;
    bool souligne_ = false;
    int epaisseur_ = 1;
    SensPage sens_ = Portrait;
    double x_ = 0;
    double y_ = 0;
    int page_ = 1;
    bool enCours_ = false;
    int sautsEnAttente_ = 0;  // page breaks asked and not yet made
    DocumentImprime document_;
    mutable std::unique_ptr<Metriques> metriques_;
};

// The one printer object.
Imprimante& Printer();

// The recording output: answers the print dialog from a queue and keeps every document.
class EnregistreurImpression : public Imprimante::Sortie {
public:
    // Answers of the next print dialogs; an empty queue answers Choisie.
    std::deque<Imprimante::Choix> reponses;
    int dialogues = 0;                    // dialogs shown
    QList<DocumentImprime> documents;     // handed to the printer by EndDoc
    QList<DocumentImprime> abandonnes;    // dropped by KillDoc or by a failure
    bool panne = false;                   // the printer refuses every document
    QSizeF papierPortrait{11906, 16838};  // A4
    QMarginsF marges;                     // unprintable margins of the paper

    Imprimante::Choix dialogue() override;
    QSizeF papier(Imprimante::SensPage sens) const override;
    QRectF zone(Imprimante::SensPage sens) const override;
    bool imprime(const DocumentImprime& document) override;
    void abandonne(const DocumentImprime& document) override { abandonnes.append(document); }
};
