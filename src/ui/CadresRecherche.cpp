/*
 * Builds and runs the search frames of a register. A static table gives each kind of search its
 * frame number, caption, place and the members that build, open, check and test it, which are
 * called through member pointers. The constructor builds only the frames whose kind some grid
 * column names, and stores each frame and its table row by frame number in `cadres_` and
 * `genres_`. `OuvreRecherche` records the grid and column in `ouvertures_[k]`, shows the frame and
 * runs the kind's opening. `Chercher(k)` later reads that record, runs the entry check and the
 * test builder, and passes the resulting `CritereRecherche` to the grid's `cherche`.
 */
#include "ui/CadresRecherche.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>
#include <cstring>
#include <functional>

#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FicheTiers.h"
#include "store/Fichiers.h"
#include "store/FichierLigne.h"
#include "store/Module1.h"
#include "store/ReglesAnimaux.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ConventionsSaisie.h"
#include "ui/Grille.h"
#include "ui/GrilleTroupeau.h"
#include "ui/ListesChoix.h"
#include "ui/Pictogrammes.h"

namespace {
// `cadre` paints each frame with FondCadre and Blanc; option buttons and labels use FondOption and
// Blanc.
const QColor FondCadre(213, 180, 159);
const QColor FondOption(255, 192, 128);
const QColor Blanc(255, 255, 255);

// The key of a date as a frame's date box holds it: year, month and day digits (an empty box gives
// eight "_", which come after every digit).
QString cleBoite(const QString& texte) {
    const QString t = texte.trimmed();
    // Example: "07/03/2021" gives "2021" + "03" + "07" = "20210307", so comparing two keys as
    // strings orders their dates.
    return t.right(4) + t.mid(3, 2) + t.left(2);
}

// The national number box: the underscore, the point and digits pass, a comma becomes a point,
// small letters become capitals; any other key (Backspace included) empties the box. Enter moves on.
class FiltreNumeroNational : public QObject {
public:
    // The filter takes the box as its QObject parent, so it is deleted along with the box.
    explicit FiltreNumeroNational(QLineEdit* champ) : QObject(champ), champ_(champ) {}

    bool eventFilter(QObject* objet, QEvent* e) override {
        // The filter is installed on one box only; events of any other object pass untouched.
        if (objet != champ_) return false;
        switch (e->type()) {
        // Returning false lets the box still receive its focus event after being coloured.
        case QEvent::FocusIn: ColoreTexteFocus(champ_, true); return false;
        case QEvent::FocusOut: {
            const auto raison = static_cast<QFocusEvent*>(e)->reason();
            // When focus goes to another window or to a pop-up, the box keeps its focus colouring.
            if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason) ColoreTexteFocus(champ_, false);
            return false;
        }
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // Enter is swallowed and replaced by a Tab, so the box itself never receives Enter.
            if (ConventionsSaisie::codeTouche(k) == ConventionsSaisie::ToucheEntree) {
                ConventionsSaisie::EnvoieTabulation();
                return true;
            }
            const int c = ConventionsSaisie::codeCaractere(k);
            // Keys for which `codeCaractere` reports no character reach the box unchanged.
            if (c < 0) return false;
            if (c == '_' || c == '.' || (c >= '0' && c <= '9')) return false;
            if (c == ',') {
                champ_->insert(QStringLiteral("."));
            } else if (c >= 'a' && c <= 'z') {
                // ASCII lower to upper case: 'a' (97) minus 32 gives 'A' (65).
                champ_->insert(QString(QChar(c - 32)));
            } else {
                champ_->clear();
            }
            // The key is consumed, so only the inserted replacement (or the clearing) reaches the
            // box, never the typed character.
            return true;
        }
        default: return false;
        }
    }

private:
    QLineEdit* champ_;
};

// A push button of a frame keeps black text on its own face: the frame's white text is for its
// caption and its option buttons.
void boutonLisible(QPushButton* b) {
    // The button's own palette is copied and changed, so only its text colour differs from the one
    // it inherited.
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(p);
}

// The option buttons and labels of a frame: white on orange, in the frame's font.
Controles::Apparence apparenceOption(const QWidget* cadre) {
    // Font, background and text colour, in that order.
    return {cadre->font(), FondOption, Blanc};
}

QRadioButton* option(QWidget* parent, const QString& nom, const QString& texte, const Controles::Rect& r) {
    return Controles::option<QRadioButton>(parent, nom, texte, r, apparenceOption(parent));
}

QLabel* etiquette(QWidget* parent, const QString& nom, const QString& texte, int g, int h) {
    // Every label gets the same 360 × 285 twip size; only its left and top vary.
    return Controles::etiquette(parent, nom, texte, {g, h, 360, 285}, apparenceOption(parent));
}

// These rules are shared by the rank box TextNb(2) and the two age boxes TextNb(9) and TextNb(10).
const ConventionsSaisie::Regles ReglesNombre{ConventionsSaisie::Couleurs::TexteFocus, ConventionsSaisie::ToucheBas::EntreePasseChamp,
                                             ConventionsSaisie::Filtre::Decimal};

// A test that takes the first value equal to the one searched.
// Any of the values (a record with several, such as an animal's acts, passes on one of them).
std::function<bool(const QStringList&)> egal(const QString& cherche) {
    // `cherche` is captured by value and compared untrimmed, so callers pass it already trimmed;
    // an empty list never matches.
    return [cherche](const QStringList& v) {
        for (const QString& valeur : v)
            if (valeur.trimmed() == cherche) return true;
        return false;
    };
}
}  // namespace

// The table of frames: one row per kind of search.
struct CadresRecherche::Genre {
    GenreRecherche genre;
    // k indexes `cadres_`, `genres_` and `ouvertures_` directly, from 1 to 10; slot 0 is never
    // filled.
    int k;  // FrameRecherche(k), CommandChercher(k)
    const char16_t* legende;
    int gauche, haut, largeur, hauteur;
    int gaucheChercher, hautChercher;
    // This differs from k in two rows: Age uses CommandFermer(0) and Lot uses CommandFermer(9).
    int indexFermer;  // CommandFermer(i)
    // Every row has a builder; the constructor calls it without checking it.
    void (CadresRecherche::*construit)(QGroupBox*);
    void (CadresRecherche::*ouvre)(QGroupBox*, const QString&, const Ouverture&);  // null: nothing more than shown
    bool (CadresRecherche::*controle)();  // null: no entry check
    // Every row has a test; `Chercher` calls it without a null check.
    bool (CadresRecherche::*critere)(CritereRecherche&);
};

const std::vector<CadresRecherche::Genre>& CadresRecherche::genres() {
    using C = CadresRecherche;
    using G = GenreRecherche;
    // The table is built once, on the first call. `genres_` keeps pointers to its rows, which stay
    // valid because the vector never changes afterwards.
    static const std::vector<Genre> table = {
        {G::Identification, 1, u"FrameRecherche 1", 2280, 720, 3855, 975, 2520, 360, 1, &C::construitIdentification, &C::ouvreIdentification,
         &C::controleIdentification, &C::critereIdentification},
        {G::Bande, 2, u"FrameRecherche 2", 2160, 1200, 3855, 975, 2280, 360, 2, &C::construitBande, &C::ouvreBande, &C::controleBande,
         &C::critereBande},
        {G::Texte, 3, u"FrameRecherche 3", 3000, 1440, 4815, 975, 3360, 360, 3, &C::construitTexte, &C::ouvreTexte, nullptr,
         &C::critereTexte},
        {G::Sexe, 4, u"Sexe", 3120, 2280, 1575, 2655, 120, 2160, 4, &C::construitSexe, nullptr, nullptr, &C::critereSexe},
        {G::Liste, 5, u"FrameRecherche 5", 5760, 2280, 2895, 4215, 840, 3720, 5, &C::construitListe, &C::ouvreListe, nullptr,
         &C::critereListe},
        {G::Destination, 6, u"Destination", 6600, 1320, 3735, 1455, 1320, 960, 6, &C::construitDestination, nullptr, nullptr,
         &C::critereDestination},
        {G::DestinationBis, 7, u"Destination", 7080, 2640, 3735, 1455, 1320, 960, 7, &C::construitDestinationBis, nullptr, nullptr,
         &C::critereDestinationBis},
        {G::Date, 8, u"FrameRecherche 8", 5760, 3960, 4575, 1455, 1680, 960, 8, &C::construitDate, &C::ouvreDate, &C::controleDate,
         &C::critereDate},
        {G::Age, 9, u"Age", 9480, 1560, 3975, 2055, 1440, 1440, 0, &C::construitAge, &C::ouvreAge, nullptr, &C::critereAge},
        {G::Lot, 10, u"Lots d'animaux et Situations", 960, 4560, 11295, 3975, 5040, 3360, 9, &C::construitLot, &C::ouvreLot, nullptr,
         &C::critereLot},
    };
    return table;
}

const CadresRecherche::Genre* CadresRecherche::genreDe(GenreRecherche g) {
    // Linear search; it returns the first row of that kind, or null when no row carries it.
    for (const Genre& r : genres())
        if (r.genre == g) return &r;
    return nullptr;
}

CadresRecherche::CadresRecherche(QWidget* surface, const std::vector<GrilleTroupeau*>& grilles, CadreCalendrier* calendrier,
                                 const VarianteCadres& variante)
    : QObject(surface), grilles_(grilles), surface_(surface), variante_(variante), calendrier_(calendrier) {
    // A frame is built only when at least one column of any grid names its kind. Otherwise its
    // slot in `cadres_` stays null and `FrameRecherche(k)` returns null.
    for (const Genre& g : genres()) {
        bool nomme = false;
        for (const GrilleTroupeau* t : grilles_)
            for (const ColonneTroupeau& c : t->config().colonnes) nomme = nomme || c.recherche == g.genre;
        if (!nomme) continue;
        QGroupBox* f = cadre(surface, g);
        (this->*g.construit)(f);
    }
    // The tab order is set after every frame exists, because it looks controls up by name across
    // all frames.
    if (variante_.ordreTabListes) ordonneTab();
}

// The order of each frame's controls in the herd lists.
void CadresRecherche::ordonneTab() {
    // Each inner list is one tab chain. Every name is looked up in every built frame; the names of
    // unbuilt frames are skipped, so the chain joins the controls that remain. CommandFermer(0)
    // belongs to the Age frame.
    const std::vector<std::vector<const char*>> ordres = {
        {"Text(1)", "TextNb(1)", "CommandChercher(1)", "CommandFermer(1)"},
        {"TextNb(2)", "CommandChercher(2)", "CommandFermer(2)"},
        {"CommandFermer(3)", "Text(3)", "CommandChercher(3)"},
        {"CommandChercher(8)", "CommandFermer(8)", "MaskEdBoxDate(0)", "CommandDate8(0)", "MaskEdBoxDate(1)", "CommandDate8(1)"},
        {"Option9(0)", "CommandFermer(0)", "CommandChercher(9)", "Option9(1)", "Option9(2)", "TextNb(9)", "TextNb(10)"},
    };
    for (const auto& noms : ordres) {
        std::vector<QWidget*> ordre;
        for (const char* nom : noms)
            for (QGroupBox* f : cadres_)
                if (QWidget* w = f ? f->findChild<QWidget*>(QString::fromLatin1(nom)) : nullptr) ordre.push_back(w);
        // Consecutive pairs are linked; a chain with fewer than two found controls changes
        // nothing.
        for (size_t k = 1; k < ordre.size(); ++k) QWidget::setTabOrder(ordre[k - 1], ordre[k]);
    }
}

QGroupBox* CadresRecherche::cadre(QWidget* surface, const Genre& g) {
    const int k = g.k;
    // The place starts as the table row's. A `Place` of the variant with the same k replaces it
    // whole, including the position of "Chercher"; when several match, the last one wins.
    VarianteCadres::Place p{k, g.gauche, g.haut, g.largeur, g.hauteur, g.gaucheChercher, g.hautChercher};
    for (const VarianteCadres::Place& autre : variante_.places)
        if (autre.k == k) p = autre;
    QGroupBox* f = Controles::cadre(surface, Controles::indexe(QStringLiteral("FrameRecherche"), k),
                                    k == 7 ? variante_.legendeDestinationBis : QString::fromUtf16(g.legende),
                                    {p.gauche, p.haut, p.largeur, p.hauteur}, {surface->font(), FondCadre, Blanc});
    // Frames stay hidden until `OuvreRecherche` shows them.
    f->hide();
    cadres_[size_t(k)] = f;
    genres_[size_t(k)] = &g;

    QPushButton* chercher = Controles::bouton(f, Controles::indexe(QStringLiteral("CommandChercher"), k), QStringLiteral("Chercher"),
                                              {p.gaucheChercher, p.hautChercher, 1215, 375});
    boutonLisible(chercher);
    // k is captured by value; `Chercher` uses it to find the grid and column recorded at the last
    // opening.
    connect(chercher, &QPushButton::clicked, this, [this, k] { Chercher(k); });

    QPushButton* fermer = Controles::bouton(f, Controles::indexe(QStringLiteral("CommandFermer"), g.indexFermer), QStringLiteral("X"),
                                            {p.largeur - 315, 120, 255, 255});
    boutonLisible(fermer);
    // Every frame's "X" hides all frames, not only its own.
    connect(fermer, &QPushButton::clicked, this, &CadresRecherche::FermeRecherches);
    return f;
}

// 1: country code and national number.
void CadresRecherche::construitIdentification(QGroupBox* f) {
    using namespace ConventionsSaisie;
    pays_ = Controles::saisie(f, QStringLiteral("Text(1)"), {240, 360, 360, 285}, 2);
    // The box starts with "FR" as its country code.
    pays_->setText(QStringLiteral("FR"));
    Regles r{Couleurs::Aucune, ToucheBas::EntreePasseChamp};
    // The lambdas capture a copy of the pointer, not `this`.
    QLineEdit* pays = pays_;
    r.entree = [pays] { ColoreChampActif(pays); };
    // When the box does not hold exactly two characters, only the message shows and its colouring
    // is left unchanged.
    r.sortie = [pays] {
        // The country code only warns: the search runs with whatever the box holds.
        if (pays->text().size() != 2)
            Messages::boite(QStringLiteral("NUMERO NATIONAL D'IDENTIFICATION - Code pays incorrect"), Messages::IconeCritique);
        else
            ColoreTexteFocus(pays, false);
    };
    installe(pays_, r);
    numero_ = Controles::saisie(f, QStringLiteral("TextNb(1)"), {720, 360, 1665, 285}, 16);
    // The key filter replaces the usual input rules for the national number box.
    numero_->installEventFilter(new FiltreNumeroNational(numero_));
}

// 2: rank.
void CadresRecherche::construitBande(QGroupBox* f) {
    bande_ = Controles::saisie(f, QStringLiteral("TextNb(2)"), {960, 360, 705, 285}, 4);
    ConventionsSaisie::installe(bande_, ReglesNombre);
}

// 3: a name.
void CadresRecherche::construitTexte(QGroupBox* f) {
    using namespace ConventionsSaisie;
    // `longueurNom` comes from the variant; the header states that 0 sets no limit.
    nom_ = Controles::saisie(f, QStringLiteral("Text(3)"), {240, 360, 2880, 285}, variante_.longueurNom);
    installe(nom_, Regles{Couleurs::TexteFocus, ToucheBas::EntreePasseChamp});
}

// 4: sex. In the registers the four buttons on the right lie beyond the frame's width, out of sight.
void CadresRecherche::construitSexe(QGroupBox* f) {
    sexes_.clear();
    // Buttons 0 to 3 use the first left of `gaucheSexes`, buttons 4 to 7 the second. The top steps
    // by 600 twips within each column, so button 5 sits at 360 + 600 = 960 in the second column.
    for (int i = 0; i < 8; ++i)
        sexes_ << option(f, Controles::indexe(QStringLiteral("Option4"), i), QString::fromUtf16(variante_.sexes[size_t(i)]),
                         {variante_.gaucheSexes[i < 4 ? 0 : 1], 360 + 600 * (i % 4), 735, 375});
    // One button is always checked, so `critereSexe` always finds a caption.
    sexes_[0]->setChecked(true);
}

// 5: choice list.
void CadresRecherche::construitListe(QGroupBox* f) {
    liste_ = Controles::place(new QListWidget(f), QStringLiteral("ListeRecherches"), {120, 360, 2640, 3210});
    // Each click toggles an item, so several values can be chosen at once; `critereListe` collects
    // every selected one.
    liste_->setSelectionMode(QAbstractItemView::MultiSelection);
}

// 6 and 7: destination.
void CadresRecherche::construitDestination(QGroupBox* f) {
    destinations_[0] = option(f, QStringLiteral("Option6(0)"), QStringLiteral("Reproduction"), {120, 360, 1695, 375});
    destinations_[1] = option(f, QStringLiteral("Option6(1)"), QStringLiteral("Engraissement"), {2040, 360, 1575, 375});
    // Reproduction is the default, and `critereDestinations` reads only whether button 0 is
    // checked.
    destinations_[0]->setChecked(true);
}

void CadresRecherche::construitDestinationBis(QGroupBox* f) {
    destinationsBis_[0] = option(f, QStringLiteral("Option7(0)"), variante_.destinationsBis[0], {120, 360, 1695, 375});
    destinationsBis_[1] = option(f, QStringLiteral("Option7(1)"), variante_.destinationsBis[1], {2040, 360, 1575, 375});
    destinationsBis_[0]->setChecked(true);
}

// 8: date range, with the calendar frame.
void CadresRecherche::construitDate(QGroupBox* f) {
    etiquette(f, QStringLiteral("LotLabel1(6)"), QStringLiteral(" Du"), 120, 360);
    etiquette(f, QStringLiteral("LotLabel1(7)"), QStringLiteral(" au"), 2520, 360);
    // The frame creates its own calendar only when none was given and the variant wants one. When
    // `calendrierDates` is false, the date buttons get no calendar, even if one was given.
    if (!calendrier_ && variante_.calendrierDates) {
        calendrier_ = new CadreCalendrier(surface_);
        calendrier_->place(variante_.gaucheCalendrier, variante_.hautCalendrier);
    }
    for (int i = 0; i < 2; ++i) {
        // Box i (0 or 1) takes index i of the calendar frame; the picture button sits to its
        // right.
        const Controles::ChampDate d = Controles::champDate(f, i, {i == 0 ? 480 : 2880, 360, 1095, 285}, {i == 0 ? 1560 : 3960, 360, 495, 375},
                                                            variante_.calendrierDates ? calendrier_ : nullptr, ImageCalendrier(),
                                                            QStringLiteral("CommandDate8"));
        // These boxes keep their rest colours while focused.
        d.champ->setCouleursFocus(false);
        dates_[size_t(i)] = d.champ;
    }
}

// 9: age range.
void CadresRecherche::construitAge(QGroupBox* f) {
    const char16_t* unites[3] = {u"Années", u"Mois", u"Jours"};
    for (int i = 0; i < 3; ++i)
        unites_[size_t(i)] = option(f, Controles::indexe(QStringLiteral("Option9"), i), QString::fromUtf16(unites[i]), {120 + 1320 * i, 360, 1095, 375});
    // Days is the default unit.
    unites_[2]->setChecked(true);
    etiquette(f, QStringLiteral("Label9(0)"), QStringLiteral(" De"), 840, 960);
    etiquette(f, QStringLiteral("Label9(1)"), QStringLiteral(" à"), 2160, 960);
    ageDe_ = Controles::saisie(f, QStringLiteral("TextNb(9)"), {1200, 960, 585, 285}, 4);
    ageA_ = Controles::saisie(f, QStringLiteral("TextNb(10)"), {2520, 960, 585, 285}, 4);
    ConventionsSaisie::installe(ageDe_, ReglesNombre);
    ConventionsSaisie::installe(ageA_, ReglesNombre);
}

// 10: lots.
void CadresRecherche::construitLot(QGroupBox* f) {
    // Eight columns, with one fixed header row and one data row until `remplitLots` resizes the
    // grid.
    lots_ = Controles::place(new Grille(f), QStringLiteral("Grid10"), {120, 240, 10800, 3000});
    lots_->setCols(8);
    lots_->setRows(2);
    lots_->setFixedRows(1);
    lots_->setFixedCols(0);
}

void CadresRecherche::OuvreRecherche(int colonne) {
    // With no grids, nothing happens.
    if (!grilles_.empty()) OuvreRecherche(*grilles_.front(), colonne);
}

void CadresRecherche::OuvreRecherche(GrilleTroupeau& grille, int colonne) {
    // The choice list is emptied on every opening, before any checks; `ouvreListe` refills it.
    if (liste_) liste_->clear();
    Grille* g = grille.grille();
    // The grid's current cell moves to the column's header before the column is validated.
    g->setRow(0);
    g->setCol(colonne);
    const auto& colonnes = grille.config().colonnes;
    // An out-of-range column shows no frame.
    if (colonne < 0 || colonne >= int(colonnes.size())) return;
    const Genre* genre = genreDe(colonnes[size_t(colonne)].recherche);
    if (!genre || !cadres_[size_t(genre->k)]) return;
    QGroupBox* f = cadres_[size_t(genre->k)];
    Ouverture& o = ouvertures_[size_t(genre->k)];
    // Each opening overwrites only this frame's record; other open frames keep searching their own
    // grid and column.
    o = {&grille, colonne};
    f->show();
    f->raise();
    // The column's header text becomes the caption in the openings that set one.
    if (genre->ouvre) (this->*genre->ouvre)(f, g->TextMatrix(0, colonne), o);
}

void CadresRecherche::ouvreIdentification(QGroupBox* f, const QString& entete, const Ouverture&) {
    f->setTitle(entete);
    pays_->setFocus();
}

void CadresRecherche::ouvreBande(QGroupBox* f, const QString&, const Ouverture&) {
    // This caption is fixed and ignores the column's header.
    f->setTitle(QStringLiteral("Bande"));
    bande_->setFocus();
}

void CadresRecherche::ouvreTexte(QGroupBox* f, const QString& entete, const Ouverture&) {
    f->setTitle(entete);
    nom_->setFocus();
}

void CadresRecherche::ouvreListe(QGroupBox* f, const QString& entete, const Ouverture& o) {
    f->setTitle(entete);
    remplitListe(o);
}

void CadresRecherche::ouvreDate(QGroupBox* f, const QString& entete, const Ouverture&) {
    f->setTitle(entete);
    // Each opening resets the end date to the working date; the start date keeps its last value.
    dates_[1]->setText(Module1.DateJour);
    dates_[0]->setFocus();
}

void CadresRecherche::ouvreAge(QGroupBox*, const QString&, const Ouverture&) {
    ageDe_->setFocus();
}

void CadresRecherche::ouvreLot(QGroupBox*, const QString&, const Ouverture& o) {
    // The grid of lots is rebuilt on every opening, so lots created or renamed since the last
    // opening appear.
    remplitLots(o);
}

void CadresRecherche::FermeRecherches() {
    for (QGroupBox* f : cadres_)
        if (f) f->hide();
}

void CadresRecherche::remplitListe(const Ouverture& o) {
    const SourceListe& source = o.grille->config().colonnes[size_t(o.colonne)].liste;
    // Without a counter, the items come from the plain list file; with one, from the third-party
    // list of that file and counter. In both cases the item's number is stored under `RoleNumero`.
    if (source.compteur.isEmpty()) {
        for (const ElementListe& e : Listes::lit(source.fichier)) {
            auto* item = new QListWidgetItem(e.libelle, liste_);
            item->setData(ListesChoix::RoleNumero, e.numero);
        }
        return;
    }
    for (const Tiers::Adresse& t : Tiers::liste({source.fichier, source.compteur})) {
        auto* item = new QListWidgetItem(t.libelle, liste_);
        item->setData(ListesChoix::RoleNumero, t.numero);
    }
}

void CadresRecherche::remplitLots(const Ouverture& o) {
    Grille* g = lots_;
    g->commenceRemplissage();
    const char16_t* titres[8] = {u"", u"N°Lot", u"Nom Lot", u"Localisation 1", u"Site - Bâtiment", u"Du", u"Au", u"Observation"};
    for (int c = 0; c < 8; ++c) {
        g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setColWidth(c, variante_.largeursLots[size_t(c)]);
        g->setTextMatrix(0, c, QString::fromUtf16(titres[c]));
    }
    auto lots = FichierCompteOps::litVivants(Lots::Fichier, &FicheLot::NomLot);
    // Without a grid, the order for `Registre` is used. The three modes below reverse the order in
    // which `litVivants` returned the lots.
    const CadresTroupeau cadres = o.grille ? o.grille->config().cadres : CadresTroupeau::Registre;
    if (cadres == CadresTroupeau::LotsRecentsEnHaut || cadres == CadresTroupeau::LotsRecentsDatesLibres ||
        cadres == CadresTroupeau::FermesLotsRecentsEnHaut)
        std::reverse(lots.begin(), lots.end());
    // Exactly the lots listed now (and one empty row when there is none).
    for (int l = 1; l < g->Rows(); ++l)
        for (int c = 0; c < g->Cols(); ++c) g->setTextMatrix(l, c, QString());
    // One header row plus one row per lot, and never fewer than 2: 3 lots give 4 rows, no lot
    // gives 2 rows with row 1 empty.
    g->setRows(std::max(2, int(lots.size()) + 1));
    int ligne = 0;
    for (const auto& [numero, lot] : lots) {
        ++ligne;
        // Column 0 holds the record number; with the default widths, columns 0 and 3 are 0 twips
        // wide and so out of sight.
        g->setTextMatrix(ligne, 0, QString::number(numero));
        // A lot number of 7 shows as "0007".
        g->setTextMatrix(ligne, 1, Conversions::Format(lot.NumLot, QStringLiteral("0000")));
        g->setTextMatrix(ligne, 2, lot.NomLot.trimmed());
        g->setTextMatrix(ligne, 3, lot.Localisation.trimmed());
        g->setTextMatrix(ligne, 4, lot.SiteBatiment.trimmed());
        g->setTextMatrix(ligne, 5, lot.DateDebut.texte());
        g->setTextMatrix(ligne, 6, lot.DateFin.texte());
        g->setTextMatrix(ligne, 7, lot.Observation.trimmed());
    }
    // Rows 1, 3, 5 and so on are tinted.
    for (int l = 1; l < g->Rows(); l += 2)
        for (int c = 0; c < g->Cols(); ++c) g->setCellBackColor(l, c, GrilleTroupeau::Teinte());
    g->termineRemplissage();
    // The first lot row becomes current, and that is the row `critereLot` reads unless the user
    // picks another.
    g->setRow(1);
    g->setCol(1);
}

void CadresRecherche::Chercher(int k) {
    // k must name a built frame: 1 to 10, with a table row recorded.
    if (k < 1 || k > 10 || !genres_[size_t(k)]) return;
    const Ouverture o = ouvertures_[size_t(k)];
    // A frame never opened has no grid, so nothing is searched.
    if (!o.grille) return;
    const Genre& g = *genres_[size_t(k)];
    // In the `LotsRecentsDatesLibres` mode the date frame skips its start-before-end check; every
    // other kind runs its check whenever it has one.
    const bool controle = g.genre != GenreRecherche::Date || o.grille->config().cadres != CadresTroupeau::LotsRecentsDatesLibres;
    // A failing check has already shown its message and reset its boxes; no search runs.
    if (controle && g.controle && !(this->*g.controle)()) return;
    CritereRecherche c;
    if (!(this->*g.critere)(c)) return;
    // The grid's `cherche` receives the column the frame was opened for, together with the test.
    o.grille->cherche(o.colonne, c);
    // Only these two modes close every frame after a search; otherwise the frame stays open for
    // another search.
    if (const CadresTroupeau c = o.grille->config().cadres;
        c == CadresTroupeau::FermesApresRecherche || c == CadresTroupeau::FermesLotsRecentsEnHaut)
        FermeRecherches();
}

// Entry checks of the frames.
bool CadresRecherche::controleIdentification() {
    QString t = numero_->text();
    while (t.size() < 16) t += u'_';
    numero_->setText(t);
    return true;
}

bool CadresRecherche::controleBande() {
    // One to four digits after trimming: "2021" passes; "20a1", "12345" and an empty box fail.
    static const QRegularExpression chiffres(QStringLiteral("^[0-9]{1,4}$"));
    if (chiffres.match(bande_->text().trimmed()).hasMatch()) return true;
    Messages::boite(variante_.messageBande, Messages::IconeCritique);
    bande_->clear();
    bande_->setFocus();
    return false;
}

bool CadresRecherche::controleDate() {
    // Example: "01/02/2020" and "15/03/2021" give "20200201" <= "20210315", so the check passes.
    if (cleBoite(dates_[0]->text()) <= cleBoite(dates_[1]->text())) return true;
    Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, QStringLiteral("Consultations - Dates Début et Fin"));
    // On failure, the start date is emptied, the end date is reset to the working date and focus
    // returns to the start date.
    dates_[0]->vide();
    dates_[1]->setText(Module1.DateJour);
    dates_[0]->setFocus();
    return false;
}

// The tests of each kind.
bool CadresRecherche::critereIdentification(CritereRecherche& c) {
    // Country code followed by the padded number, for example "FR" + "1234567890______", trimmed
    // as a whole.
    c.valeur = (pays_->text() + numero_->text().trimmed()).trimmed();
    c.accepte = egal(c.valeur);
    return true;
}

bool CadresRecherche::critereBande(CritereRecherche& c) {
    c.valeur = bande_->text().trimmed();
    // Values are compared as numbers, so "0012" and "12" match; only the record's first value is
    // tested.
    const double rang = Conversions::Val(c.valeur);
    c.accepte = [rang](const QStringList& v) { return !v.isEmpty() && Conversions::Val(v.first()) == rang; };
    return true;
}

bool CadresRecherche::critereTexte(CritereRecherche& c) {
    c.valeur = nom_->text().trimmed();
    c.accepte = egal(c.valeur);
    return true;
}

bool CadresRecherche::critereSexe(CritereRecherche& c) {
    for (QRadioButton* b : sexes_)
        if (b->isChecked()) c.valeur = b->text();
    const QString sexe = c.valeur;
    c.accepte = [sexe](const QStringList& v) { return !v.isEmpty() && v.first().trimmed().left(sexe.size()) == sexe; };
    return true;
}

bool CadresRecherche::critereListe(CritereRecherche& c) {
    // The items chosen; with none, the rows whose value is blank.
    QStringList choisis;
    for (int i = 0; i < liste_->count(); ++i)
        if (liste_->item(i)->isSelected()) choisis << liste_->item(i)->text().trimmed();
    // With nothing selected, the single empty string matches records whose value trims to blank.
    if (choisis.isEmpty()) choisis << QString();
    c.valeur = choisis.last();
    c.accepte = [choisis](const QStringList& v) {
        for (const QString& valeur : v)
            if (choisis.contains(valeur.trimmed())) return true;
        return false;
    };
    return true;
}

namespace {
void critereDestinations(const std::array<QRadioButton*, 2>& options, CritereRecherche& c) {
    // Only button 0 is read; its caption does not matter, which lets frame 7 use other captions. A
    // record whose first value is non-zero counts as "Engraissement", and zero as "Repro".
    c.valeur = options[0]->isChecked() ? QStringLiteral("Repro") : QStringLiteral("Engraissement");
    const QString voulu = c.valeur;
    c.accepte = [voulu](const QStringList& v) {
        if (v.isEmpty()) return false;
        return (Conversions::Val(v.first()) != 0 ? QStringLiteral("Engraissement") : QStringLiteral("Repro")) == voulu;
    };
}
}  // namespace

bool CadresRecherche::critereDestination(CritereRecherche& c) {
    critereDestinations(destinations_, c);
    return true;
}

bool CadresRecherche::critereDestinationBis(CritereRecherche& c) {
    // Frame 7 applies the same test as frame 6, reading its own buttons.
    critereDestinations(destinationsBis_, c);
    return true;
}

bool CadresRecherche::critereDate(CritereRecherche& c) {
    // An empty " Du" sets no lower bound, as an empty " au" (eight "_", after every date) no upper one.
    const QString du = dates_[0]->text();
    // When Val of the start box is not positive, the lower bound is the empty string, which every
    // key passes. The end key of an empty box, eight "_", sorts after every key made of digits.
    const QString debut = Conversions::Val(du) > 0 ? cleBoite(du) : QString(), fin = cleBoite(dates_[1]->text());
    c.accepte = [debut, fin](const QStringList& v) {
        for (const QString& valeur : v) {
            // The record matches as soon as any one of its values has a key inside the bounds;
            // values without a key never match.
            const QString cle = CleDate(valeur);
            if (!cle.isEmpty() && debut <= cle && cle <= fin) return true;
        }
        return false;
    };
    return true;
}

bool CadresRecherche::critereAge(CritereRecherche& c) {
    // The age the grid shows: whole units of 365 days, 30.5 days or days, the upper bound up to the
    // end of its unit; no upper bound when " à" is empty.
    const double unite = unites_[0]->isChecked() ? 365.0 : unites_[1]->isChecked() ? 30.5 : 1.0;
    const double de = Conversions::Val(ageDe_->text()) * unite;
    const bool borne = !ageA_->text().trimmed().isEmpty();
    // Example: Months, from 2 to 5 gives 2 × 30.5 = 61 days up to (5 + 1) × 30.5 = 183, excluded,
    // so 61 <= age in days < 183.
    const double jusqua = (Conversions::Val(ageA_->text()) + 1) * unite;
    // The working date is taken when the test is built, and every record is aged against it.
    const QString dateJour = Module1.DateJour.texte();
    c.accepte = [de, borne, jusqua, dateJour](const QStringList& v) {
        if (v.isEmpty()) return false;
        // A record whose age cannot be worked out never matches.
        const auto jours = JoursDAge(v.first(), dateJour);
        return jours && *jours >= de && (!borne || *jours < jusqua);
    };
    return true;
}

bool CadresRecherche::critereLot(CritereRecherche& c) {
    // The grid's current row, which `remplitLots` sets to 1 and a click can change.
    const int l = lots_->Row();
    c.valeur = (lots_->TextMatrix(l, 1) + u' ' + lots_->TextMatrix(l, 2)).trimmed();
    // The lot number decides, whatever name follows it: animals recorded before the lot was
    // renamed are found too.
    const int numero = Lots::NumeroLot(c.valeur);
    c.accepte = [numero](const QStringList& valeurs) {
        return std::any_of(valeurs.begin(), valeurs.end(), [numero](const QString& v) { return Lots::NumeroLot(v) == numero; });
    };
    return true;
}
