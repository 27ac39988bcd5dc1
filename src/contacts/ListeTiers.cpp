/*
 * Builds and drives one address list window from its ModeleTiers table. construire lays out the
 * grid, the fields, the observation box and the buttons from the table. Form_Load writes the
 * headers and fills the grid from the address file. SelectionneTiers, OuvreTiers, EnregistreTiers
 * and SupprimeTiers share three values: NumFicheChoisie, ModeModification and the painted row
 * ligneChoisie_. Each save or delete rebuilds the whole grid through RechargeListeTiers, which
 * also clears the painted choice.
 */
#include "contacts/ListeTiers.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/PremierPlan.h"
#include "store/CodePage.h"
#include "store/Conversions.h"
#include "store/FicheTiers.h"
#include "store/Module1.h"
#include "ui/Controles.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/MarqueSuppression.h"
#include "ui/ModeleGrille.h"
#include "ui/Tris.h"
#include "ui/Twips.h"

namespace {
const QColor Fond(255, 192, 128);
const QColor Orange(255, 128, 0);
const QColor Blanc(255, 255, 255);
const QColor Noir(0, 0, 0);
// Background of the odd data rows, both when the grid is filled and when a row loses its chosen
// colour.
const QColor Rayure(255, 255, 225);
// Background of the chosen row, whose text peintLigne turns white.
const QColor Choisie(0, 0, 100);
const QColor RougeCadre(192, 0, 0);

using Controles::indexe;
using Controles::police;
using ConventionsSaisie::Filtre;

// Object name of entry field i, looked up by Text(i), so construire and the accessors must build
// it the same way.
QString nomChamp(int i) { return indexe(QStringLiteral("Text"), i); }

}  // namespace

// Only a reference to the table is kept (m_ is a const reference), so the ModeleTiers passed in
// must outlive the window.
ListeTiers::ListeTiers(const ModeleTiers& modele) : Fenetre(modele.nom), m_(modele) {}

ModeleTiers ListeTiers::adresses(const QString& nom, const QString& titre, const QString& cadre, const FichierCompte& fichier,
                                 int gauche, int haut, bool referenceRequise) {
    ModeleTiers m;
    m.nom = nom;
    m.titre = titre;
    m.cadre = cadre;
    m.fichier = fichier;
    // Window place and client size in twips, which construire converts with Twips::px.
    m.fenetre = {gauche, haut, 13350, 5310};
    // Each box stops at its member of the address record; the postal code takes its five digits.
    using Controles::largeur;
    m.champs = {
        {0, QStringLiteral(" *** Libellé"), {120, 3240, 1215, 255}, {1335, 3240, 3000, 285}, largeur(&FicheTiers::Libelle)},
        {1, QStringLiteral(" Référence"), {4440, 3240, 1095, 255}, {5535, 3240, 1200, 285}, largeur(&FicheTiers::Reference)},
        {2, QStringLiteral(" Nom"), {6840, 3240, 735, 255}, {7575, 3240, 4200, 285}, largeur(&FicheTiers::Nom)},
        {3, QStringLiteral(" Adresse"), {120, 3600, 1215, 255}, {1335, 3600, 3000, 285}, largeur(&FicheTiers::Adresse)},
        {4, QStringLiteral(" Code postal"), {4440, 3600, 1095, 255}, {5535, 3600, 735, 285}, 5, Filtre::Telephone, true},
        {5, QStringLiteral(" Ville"), {6840, 3600, 735, 255}, {7575, 3600, 4200, 285}, largeur(&FicheTiers::Ville)},
        {6, QStringLiteral(" Tél 1"), {120, 3960, 615, 255}, {735, 3960, 1335, 285}, largeur(&FicheTiers::Telephone1), Filtre::Telephone},
        {7, QStringLiteral(" Tél 2"), {2160, 3960, 615, 255}, {2775, 3960, 1335, 285}, largeur(&FicheTiers::Telephone2), Filtre::Telephone},
        {8, QStringLiteral(" Mobile"), {4200, 3960, 735, 255}, {4935, 3960, 1335, 285}, largeur(&FicheTiers::Mobile), Filtre::Telephone},
        {9, QStringLiteral(" Fax"), {6360, 3960, 495, 255}, {6855, 3960, 1335, 285}, largeur(&FicheTiers::Fax), Filtre::Telephone},
        {10, QStringLiteral(" Courriel"), {8280, 3960, 855, 255}, {9135, 3960, 2655, 285}, largeur(&FicheTiers::Courriel)},
    };
    // The first column shows the record number at width 0, so it stays hidden; numeroLigne reads
    // the chosen record back from it.
    m.colonnes = {{-1, QString(), 0},
                  {0, QStringLiteral("Libellé"), 4000},
                  {2, QStringLiteral("Nom"), 4000},
                  {4, QStringLiteral("C P"), 800},
                  {5, QStringLiteral("Ville"), 4000}};
    // The observation label takes index 11, the next one after the last field's index 10.
    m.indexEtiquetteObs = 11;
    m.etiquetteObs = {120, 4380, 735, 255};
    m.champObs = {855, 4380, 12360, 735};
    m.bouton = {12000, 3900, 975, 375};
    // With this flag EnregistreTiers also refuses an empty Text(1), and shows this longer message.
    if (referenceRequise) {
        m.referenceRequise = true;
        m.refus = QStringLiteral("Veuillez renseigner l'Intitulé et la référence (N° exploitation)");
    }
    return m;
}

Grille* ListeTiers::Grid1() { return controle<Grille>(QStringLiteral("Grid1")); }
QLineEdit* ListeTiers::Text(int i) { return controle<QLineEdit>(nomChamp(i)); }
QTextEdit* ListeTiers::RichText() { return controle<QTextEdit>(QStringLiteral("RichText")); }
QPushButton* ListeTiers::Command1() { return controle<QPushButton>(indexe(QStringLiteral("Command1"), 0)); }

void ListeTiers::construire() {
    setCaption(m_.titre);
    bordureFixe();
    QWidget* s = surface();
    Controles::fond(s, Fond);
    const Controles::Apparence etiquettes{police(8.25, true), Orange, Blanc};

    // The frame is 15 smaller than the client area in each direction.
    auto* cadre = Controles::cadre(s, QStringLiteral("Frame1"), m_.cadre, {0, 0, m_.fenetre.largeur - 15, m_.fenetre.hauteur - 15},
                                   {police(9.75, true, true), Fond, RougeCadre});

    auto* grille = Controles::place(new Grille(cadre), QStringLiteral("Grid1"), {120, 240, 13095, 2895});
    grille->setFont(police(8.25));
    // One column per table entry and a fixed header row; the two rows are the header and one empty
    // row.
    grille->setCols(int(m_.colonnes.size()));
    grille->setFixedRows(1);
    grille->setFixedCols(0);
    grille->setRows(2);
    grille->setBackColorFixed(Orange);
    grille->setForeColorFixed(Blanc);

    std::vector<QWidget*> ordre;
    for (const ChampTiers& c : m_.champs) {
        QLabel* l = Controles::etiquette(cadre, indexe(QStringLiteral("PropTiersLabel1"), c.index), c.legende, c.etiquette, etiquettes);
        auto* t = Controles::place(new QLineEdit(cadre), nomChamp(c.index), c.champ);
        t->setFont(police(8.25));
        // Caps the input at the field's width in the record, so no typed text can exceed its
        // member.
        Controles::borne(t, c.longueur);
        if (c.droite) t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ConventionsSaisie::installe(t, {.couleurs = ConventionsSaisie::Couleurs::ChampActif,
                                        .toucheBas = ConventionsSaisie::ToucheBas::EntreePasseChamp,
                                        .filtre = c.filtre});
        // Hidden fields are kept out of the tab order as well as out of sight.
        if (!c.visible) {
            l->hide();
            t->hide();
        } else {
            ordre.push_back(t);
        }
    }
    Controles::etiquette(cadre, indexe(QStringLiteral("PropTiersLabel1"), m_.indexEtiquetteObs), QStringLiteral(" Obs"), m_.etiquetteObs,
                         etiquettes);
    QTextEdit* obs = Controles::boiteTexte(cadre, QStringLiteral("RichText"), m_.champObs, Controles::largeur(&FicheTiers::Observation));
    obs->setFont(police(8.25));
    // Enter starts a new line in the observation; Tab moves on.
    ordre.push_back(obs);
    QPushButton* enregistrer = Controles::bouton(cadre, indexe(QStringLiteral("Command1"), 0), QStringLiteral("Enregistrer"), m_.bouton);
    enregistrer->setFont(police(8.25));
    ordre.push_back(enregistrer);
    // The Plan button and its marker are placed and added to the tab order but have no handler.
    if (m_.plan) {
        QPushButton* plan = Controles::bouton(cadre, QStringLiteral("Command2"), QStringLiteral("Plan"), {12000, 4200, 735, 255});
        plan->setFont(police(8.25));
        ordre.push_back(plan);
        QLabel* marque = Controles::etiquette(cadre, QStringLiteral("LabelPlan"), QString(), {12720, 4200, 150, 255}, {police(8.25), QColor(255, 0, 0), Noir});
        marque->setFrameShape(QFrame::Box);
    }
    ordre.push_back(grille);
    Controles::ordreTab(ordre);

    connect(grille, &Grille::Click, this, &ListeTiers::SelectionneTiers);
    connect(grille, &Grille::DblClick, this, &ListeTiers::OuvreTiers);
    connect(enregistrer, &QPushButton::clicked, this, &ListeTiers::EnregistreTiers);
    // Delete keys on the grid are caught in eventFilter.
    grille->installEventFilter(this);

    tailleClient(m_.fenetre.largeur, m_.fenetre.hauteur);
    // The size is fixed only after tailleClient has set the client size, so the window cannot be
    // resized.
    setFixedSize(size());
    move(Twips::px(m_.fenetre.gauche), Twips::px(m_.fenetre.haut));
}

void ListeTiers::Form_Load() {
    MetPremierPlan(this);
    ModeModification = false;
    NumFicheChoisie = 0;
    ligneChoisie_ = 0;
    setCaption(Caption() + Module1.SuffixeTitre);
    Grille* g = Grid1();
    // Every column gets its width, but only columns that show a member get a header; the hidden
    // number column keeps an empty one.
    for (int c = 0; c < int(m_.colonnes.size()); ++c) {
        const ColonneTiers& col = m_.colonnes[size_t(c)];
        g->setColWidth(c, col.largeur);
        if (col.membre < 0) continue;
        if (col.centre) g->setCellAlignment(0, c, Grille::CentreHaut);
        g->setTextMatrix(0, c, col.titre);
    }
    // The records the counter lets the readers take (none with a missing counter beside no file).
    CompteurTiers = FichierCompteOps::lisibles<FicheTiers>(m_.fichier);
    // With no readable record, the grid keeps the header and the empty row set in construire.
    if (CompteurTiers > 0) RechargeListeTiers();
    if (!m_.prerempli.isEmpty()) Text(0)->setText(m_.prerempli);
}

// Each record adds one cell per column to one buffer, and bornes records where each cell ends.
// With 5 columns, the cells of the third record read are bornes[10..15].
void ListeTiers::RechargeListeTiers() {
    // The index: the live records with their labels as stored, sorted without regard to case by
    // the registers' French collation, whatever the system's locale; equal labels keep their
    // record order.
    // The cells of every listed entry, one after another in one buffer, as the grid keeps them.
    const int colonnes = int(m_.colonnes.size());
    QByteArray cellules;
    std::vector<qsizetype> bornes{0};
    std::vector<QString> libelles;
    Tiers::parcours(m_.fichier, [&](const FicheTiers& t) {
        for (const ColonneTiers& c : m_.colonnes) {
            // The number column holds the record number as decimal text; other columns hold the
            // member's stored bytes.
            cellules += c.membre < 0 ? QByteArray::number(t.NumFiche) : Tiers::octets(t, c.membre);
            bornes.push_back(cellules.size());
        }
        libelles.push_back(t.Libelle.texte());
    });
    const int n = int(libelles.size());
    std::vector<int> entrees(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) entrees[size_t(i)] = i;
    const std::vector<int> ordre = Tris::ordonne(entrees, GenreCle::Texte, [&](int i) { return libelles[size_t(i)]; }, true);

    Grille* g = Grid1();
    g->commenceRemplissage();
    // Cut back to the header and one empty row, then one row per entry (at least one).
    g->setRows(1);
    // For example, an empty file gives 2 rows (header plus the empty row) and 3 entries give 4
    // rows.
    g->setRows(std::max(2, n + 1));
    std::vector<QByteArrayView> ligne(static_cast<size_t>(colonnes));
    for (int k = 0; k < n; ++k) {
        // For example, with 5 columns and ordre[k] = 2, cell c spans bornes[10 + c] to bornes[11 +
        // c]; the entry goes to row k + 1, below the header.
        const size_t premiere = size_t(ordre[size_t(k)]) * size_t(colonnes);
        for (int c = 0; c < colonnes; ++c) {
            const qsizetype debut = bornes[premiere + size_t(c)];
            ligne[size_t(c)] = QByteArrayView(cellules.constData() + debut, bornes[premiere + size_t(c) + 1] - debut);
        }
        g->modele()->setOctetsLigne(k + 1, ligne.data(), colonnes);
    }
    // Stripes the odd rows, the same rule peintLigne uses when it restores a row.
    for (int r = 1; r < g->Rows(); r += 2) g->setRowBackColor(r, Rayure);
    g->termineRemplissage();
    // The rows were reordered, so no row counts as chosen any more.
    ligneChoisie_ = 0;
    g->setRow(1);
    g->setCol(1);
}

// Row 0 and rows past the end are ignored, so a ligneChoisie_ of 0 paints nothing. An unchosen row
// gets its stripe back: Rayure when odd, Blanc when even.
void ListeTiers::peintLigne(int ligne, bool choisie) {
    Grille* g = Grid1();
    if (ligne < 1 || ligne >= g->Rows()) return;
    g->setRowBackColor(ligne, choisie ? Choisie : (ligne % 2 ? Rayure : Blanc));
    for (int c = 0; c < g->Cols(); ++c) g->setCellForeColor(ligne, c, choisie ? Blanc : Noir);
}

// Reads the hidden number column. Any value outside 1..MaxEnregistrements, and a missing grid,
// give 0, which callers take as no record. findChild is used here because the method is const.
int ListeTiers::numeroLigne(int ligne) const {
    Grille* g = findChild<Grille*>(QStringLiteral("Grid1"));
    if (!g || ligne < 1 || ligne >= g->Rows()) return 0;
    const double n = Conversions::Val(g->TextMatrix(ligne, 0));
    return n >= 1 && n <= MaxEnregistrements ? int(n) : 0;
}

void ListeTiers::videChamps() {
    for (const ChampTiers& c : m_.champs) Text(c.index)->clear();
    RichText()->clear();
}

// A click leaves modification mode, so the next save appends a new entry. Deleting needs
// ModeModification, so a click alone never lets a delete key act.
void ListeTiers::SelectionneTiers() {
    ModeModification = false;
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    g->setRow(ligne);
    g->setCol(0);
    NumFicheChoisie = numeroLigne(ligne);
    peintLigne(ligneChoisie_, false);
    // The header row (0) leaves nothing chosen.
    ligneChoisie_ = ligne >= 1 ? ligne : 0;
    peintLigne(ligneChoisie_, true);
    videChamps();
}

void ListeTiers::OuvreTiers() {
    Grille* g = Grid1();
    const int ligne = g->RowSel();
    const int numero = numeroLigne(ligne);
    // A row without a record (the empty row of an empty list) opens nothing.
    if (numero == 0) return;
    FicheTiers t;
    // If the record cannot be read, the mode, the fields and the painted row stay as they were.
    if (!Tiers::lit(m_.fichier, numero, t)) return;
    ModeModification = true;
    videChamps();
    NumFicheChoisie = numero;
    g->setRow(ligne);
    g->setCol(0);
    peintLigne(ligneChoisie_, false);
    ligneChoisie_ = ligne;
    peintLigne(ligne, true);
    // Hidden fields are filled too, so the save writes their loaded values back.
    for (const ChampTiers& c : m_.champs) Text(c.index)->setText(Tiers::membre(t, c.index));
    Controles::fixeTexteEnregistre(RichText(), t.Observation.texte());
}

void ListeTiers::EnregistreTiers() {
    // Stops before any check or write when a field holds too much text.
    if (Controles::refuseTropLong(this)) return;
    auto vide = [](const QString& s) { return s.trimmed().isEmpty(); };
    const QString libelle = Text(0)->text();
    // A label beginning with "@@@" would read as deleted: refused as a missing one.
    if (vide(libelle) || MarqueSuppression::porte(libelle) || (m_.referenceRequise && vide(Text(1)->text()))) {
        Messages::bip();
        Messages::boite(m_.refus, Messages::BoutonOK | Messages::IconeCritique, Echecs::Titre);
        Text(0)->setFocus();
        return;
    }
    Tiers::Valeurs v;
    for (const ChampTiers& c : m_.champs) v[size_t(c.index)] = Text(c.index)->text();
    // The observation goes into the last member of the values.
    v[Tiers::NombreMembres - 1] = Controles::texteEnregistre(RichText());

    if (!ModeModification) {
        const ResultatAjout r = Tiers::ajoute(m_.fichier, v);
        // Stops, with nothing else changed, when SignaleAjout reports the add as failed; otherwise
        // the new record becomes the counter and the choice.
        if (!SignaleAjout(r)) return;
        CompteurTiers = r.dernier;
        NumFicheChoisie = r.dernier;
    } else if (!Tiers::reecrit(m_.fichier, NumFicheChoisie, v)) {
        SignaleEchec(m_.fichier.fichier);
        return;
    }
    RechargeListeTiers();
    ModeModification = false;
    videChamps();
    // Closes only when the quick add that opened the list names this window.
    if (Module1.ListeAppelee == m_.nom) fermeApres();
    else resteApresEnregistrement();
}

bool ListeTiers::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::KeyPress && objet == findChild<Grille*>(QStringLiteral("Grid1"))) {
        const int code = ConventionsSaisie::codeTouche(static_cast<QKeyEvent*>(e));
        // The delete key is consumed even when SupprimeTiers does nothing, so the grid never sees
        // it.
        if (ConventionsSaisie::toucheEffacement(code)) {
            SupprimeTiers(code);
            return true;
        }
    }
    return Fenetre::eventFilter(objet, e);
}

void ListeTiers::SupprimeTiers(int code) {
    // Acts only on a record opened by a double-click; the key check repeats the filter's check.
    if (!ConventionsSaisie::toucheEffacement(code) || !ModeModification || NumFicheChoisie < 1) return;
    Messages::bip();
    // The second button, "Non", is the default, so Enter alone does not delete.
    if (Messages::boite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                        Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                        QStringLiteral("Suppression d'un élément de la liste")) != Messages::Oui)
        return;
    if (!Tiers::marqueSupprime(m_.fichier, NumFicheChoisie)) {
        SignaleEchec(m_.fichier.fichier);
        return;
    }
    videChamps();
    RechargeListeTiers();
    ModeModification = false;
    // Nothing left to list: the window closes.
    if (numeroLigne(1) == 0) fermeApres();
}

void ListeTiers::fermeApres() {
    fermeApresEnregistrement();
}
