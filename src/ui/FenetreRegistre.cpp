/*
 * Builds, loads and reloads every register from the `ConfigRegistre` it is given. `construire`
 * runs on each load and lays out the filter strip, `Label0` with "Détails", one `Grille` and
 * `GrilleTroupeau` per configured grid plus a hidden copy of the first for the print, the calendar
 * and date range, the search frames, the clock timer and the menus. `Form_Load` then copies the
 * working state (herd option, "Sortis", working date) into those controls and marks the next
 * activation as the first. `Form_Activate` calls `Recharge`, which applies the date range, rereads
 * every grid through one shared read and notes the read. A double-click stores its grid and
 * column, sets the working state from the row and opens that grid's pop-up menu, whose shared
 * items act on what was stored.
 */
#include "ui/FenetreRegistre.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "platform/Horloge.h"
#include "platform/Messages.h"
#include "store/Conversions.h"
#include "store/FichierCompte.h"
#include "store/Module1.h"
#include "ui/CadreCalendrier.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"
#include "ui/ChangeModule.h"
#include "ui/ChoisitAnimalGrille.h"
#include "ui/Couleurs.h"
#include "ui/Echecs.h"
#include "ui/Grille.h"
#include "ui/JourSemaine.h"
#include "ui/Navigation.h"
#include "ui/Twips.h"

namespace {
// Whether a counted record file can be read: it opens and holds records, or it holds nothing (it
// is missing or empty) while its counter counts none, as on a new working folder.
bool lisible(const FichierCompte& f) {
    // A one-byte read at offset 0 succeeds only for a file that opens and holds data. Otherwise
    // the file counts as readable only when it is missing or empty and its counter is zero or
    // less: a missing file whose counter reads 3 is unreadable.
    char octet;
    if (Fichiers::litOctets(f.fichier, 0, &octet, 1)) return true;
    return Compteur::litOuZero(f.compteur) <= 0 && (!Fichiers::existe(f.fichier) || Fichiers::taille(f.fichier) == 0);
}

// The key of a date box: year, month and day digits ("________" for an empty box, after every date).
QString cleDate(const QString& texte) {
    // The last four characters, then characters 4 and 5, then the first two: a "dd/mm/yyyy" text
    // becomes "yyyymmdd", so a plain string comparison orders two dates the way `Consulter` and
    // `ControleSortiePeriode` need.
    const QString t = texte.trimmed();
    return t.right(4) + t.mid(3, 2) + t.left(2);
}
}  // namespace

std::vector<ElementMenuRegistre> menusRegistre(std::initializer_list<ElementMenuRegistre> propres) {
    // The register's own items come first, so the three shared items always end the menu bar.
    std::vector<ElementMenuRegistre> r(propres);
    r.push_back({u"MenuImpression", u"Impression", [](FenetreRegistre& f) { f.Impression(); }});
    r.push_back({u"MenuCalcul", u"Calculatrice", [](FenetreRegistre&) { OuvreFenetre(QStringLiteral("Calcul")); }});
    r.push_back({u"MenuAide", u"Aide", [](FenetreRegistre&) { OuvreAide(); }});
    return r;
}

// `config_` is a reference, so the configuration must outlive the window; registers hand in
// configurations that live for the whole run.
FenetreRegistre::FenetreRegistre(const QString& nom, const ConfigRegistre& config) : Fenetre(nom), config_(config) {}

FenetreRegistre::~FenetreRegistre() = default;

Grille* FenetreRegistre::grille(int i) {
    GrilleTroupeau* t = troupeau(i);
    return t ? t->grille() : nullptr;
}
GrilleTroupeau* FenetreRegistre::troupeau(int i) {
    // Asking for a grid loads the window. An index outside the configured grids gives null, and
    // `grille` passes that null on.
    charger();
    return i >= 0 && i < int(troupeaux_.size()) ? troupeaux_[size_t(i)].get() : nullptr;
}
QMenu* FenetreRegistre::menuFlot(int i) {
    charger();
    return i >= 0 && i < int(menus_.size()) ? menus_[size_t(i)] : nullptr;
}
// The hidden print table is named after the first grid, for instance "Grid1" gives "Grid1bis"; the
// configuration must hold at least one grid.
Grille* FenetreRegistre::Grid1bis() { return controle<Grille>(config_.grilles.front().nom + QStringLiteral("bis")); }
QLabel* FenetreRegistre::Label0() { return controle<QLabel>(QStringLiteral("Label0")); }

void FenetreRegistre::construire() {
    LectureAnticipee anticipee;
    // The first grid's read starts early only while `afficher` is loading this very window, for a
    // register of one grid without a date range. Otherwise an empty `LectureAnticipee` is handed
    // on.
    if (config_.lectureAnticipee && Fenetre::enAffichage() == this && config_.grilles.size() == 1 && !config_.periode.presente)
        anticipee = LectureAnticipee(config_.grilles.front().troupeau.lit, Lecture{});
    // The caption is reset on each load, so the suffix `Form_Load` appends never piles up over
    // several loads.
    setCaption(config_.legende);
    bordureFixe();
    QWidget* s = surface();
    Colore(s, config_.fond, Qt::white);
    // Without the strip, `options_` and `sortis_` are never built; `Form_Load` tests the same
    // condition before touching them.
    if (config_.filtre != FiltreRegistre::Aucun) construitFiltre(s);

    QLabel* label0 = nullptr;
    // `label0` stays null without "Détails", and only the first grid receives it.
    if (config_.details) {
        label0 = new QLabel(s);
        label0->setObjectName(QStringLiteral("Label0"));
        Twips::place(label0, config_.gaucheDetails, config_.hautDetails, 210, 330);
        auto* details = new QPushButton(QStringLiteral("Détails"), s);
        details->setObjectName(QStringLiteral("CommandDétails"));
        Twips::place(details, config_.gaucheDetails + 240, config_.hautDetails, 975, 375);
        // An ordinary button on the dark strip.
        QPalette pd = details->palette();
        pd.setColor(QPalette::ButtonText, Qt::black);
        details->setPalette(pd);
        connect(details, &QPushButton::clicked, this, &FenetreRegistre::Details);
    }

    // Each load builds new controls, so the previous load's grid objects are dropped before the
    // new ones are made.
    troupeaux_.clear();
    std::vector<GrilleTroupeau*> grilles;
    bool dates = config_.periode.presente;
    for (size_t i = 0; i < config_.grilles.size(); ++i) {
        const ConfigGrille& c = config_.grilles[i];
        auto* g = new Grille(s);
        g->setObjectName(c.nom);
        Twips::place(g, c.gauche, c.haut, c.largeur, c.hauteur);
        connect(g, &Grille::DblClick, this, [this, i] { DblClick(int(i)); });
        troupeaux_.push_back(std::make_unique<GrilleTroupeau>(g, i == 0 ? label0 : nullptr, c.troupeau));
        grilles.push_back(troupeaux_.back().get());
        // A calendar frame is needed when there is a date range or when any column of any grid
        // searches by date.
        for (const ColonneTroupeau& col : c.troupeau.colonnes) dates = dates || col.recherche == GenreRecherche::Date;
    }
    // Uses the first grid unconditionally, which requires at least one configured grid.
    troupeaux_.front()->anticipe(std::move(anticipee));
    auto* table = new Grille(s);
    table->setObjectName(config_.grilles.front().nom + QStringLiteral("bis"));
    table->hide();

    // One calendar frame serves the date range and the date search.
    calendrier_ = nullptr;
    if (dates) {
        calendrier_ = new CadreCalendrier(s);
        calendrier_->place(config_.gaucheCalendrier, config_.hautCalendrier);
    }
    if (config_.periode.presente) construitPeriode(s);
    cadres_ = new CadresRecherche(s, grilles, calendrier_, config_.cadres);

    // Parented to the surface, the timer goes with the controls on unload; `Form_Load` starts it
    // and each second it rewrites the caption.
    timer1_ = new QTimer(s);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &FenetreRegistre::HorlogeTitre);

    // Menus come after the grids because one pop-up menu is built per grid, in grid order.
    construitMenus();
    tailleClient(config_.largeurClient, config_.hauteurClient);
}

void FenetreRegistre::construitFiltre(QWidget* s) {
    auto* frame1 = new QFrame(s);
    frame1->setObjectName(QStringLiteral("Frame1"));
    // A strip 375 twips high. The three options stand at fixed offsets, and "Sortis" (855 twips
    // wide) is set against its right end.
    Twips::place(frame1, config_.gaucheFiltre, config_.hautFiltre, config_.largeurFiltre, 375);
    const QColor fondFiltre = config_.fondFiltre.isValid() ? config_.fondFiltre : config_.fond;
    Colore(frame1, fondFiltre, config_.texteFiltre);
    const int gauches[3] = {0, 1320, 3120}, largeurs[3] = {1215, 1455, 1455};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(config_.optionsFiltre.value(i), frame1);
        // Under `SortisSeul` the options are still built, only hidden, so `options_` is never null
        // when a strip exists.
        o->setVisible(config_.filtre != FiltreRegistre::SortisSeul);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Twips::place(o, gauches[i], 0, largeurs[i], 375);
        Colore(o, fondFiltre, config_.texteFiltre);
        connect(o, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        options_[i] = o;
    }
    // Option 0 is the default; `Form_Load` then checks the option the working state names.
    options_[0]->setChecked(true);
    sortis_ = new QCheckBox(QStringLiteral("Sortis"), frame1);
    sortis_->setObjectName(QStringLiteral("Check1"));
    Twips::place(sortis_, config_.largeurFiltre - 855, 0, 855, 375);
    Colore(sortis_, fondFiltre, config_.texteFiltre);
    connect(sortis_, &QCheckBox::clicked, this, &FenetreRegistre::Check1_Click);
}

void FenetreRegistre::construitPeriode(QWidget* s) {
    const int g = config_.periode.gauche, h = config_.periode.haut;
    auto* bande = new QFrame(s);
    bande->setObjectName(QStringLiteral("FramePériode"));
    Twips::place(bande, g, h, 5655, 375);
    Colore(bande, config_.fond, Qt::white);
    const char16_t* legendes[2] = {u" Du", u" au"};
    for (int i = 0; i < 2; ++i) {
        // Each half is 2400 twips wide: label at x, date box at x+360, calendar button at x+1455.
        // The second half thus puts them at 2400, 2760 and 3855, and "Consulter" follows at 4800.
        const int x = i * 2400;
        auto* l = new QLabel(QString::fromUtf16(legendes[i]), bande);
        l->setObjectName(config_.periode.nomsLegendes[size_t(i)]);
        Twips::place(l, x, 45, 360, 285);
        Colore(l, config_.periode.fondLegende.isValid() ? config_.periode.fondLegende : config_.fond, Qt::white);
        QFont gras = l->font();
        gras.setBold(true);
        l->setFont(gras);
        auto* d = new ChampDateMasque(bande);
        const int index = config_.periode.premierIndex + i;
        d->setObjectName(QStringLiteral("MaskEdBoxDate(%1)").arg(index));
        Twips::place(d, x + 360, 45, 1095, 285);
        auto* b = new QPushButton(bande);
        b->setObjectName(QStringLiteral("CommandDate(%1)").arg(index));
        Twips::place(b, x + 1455, 0, 495, 375);
        // The calendar frame ties this index to its box and button, so the button opens the
        // calendar for this box.
        calendrier_->associe(index, d, b);
        (i == 0 ? debut_ : fin_) = d;
        // Only where the range checks its order when a box is left.
        if (config_.periode.controleSortie) connect(d, &ChampMasque::quitte, this, [this, d] { ControleSortiePeriode(d); });
    }
    // Without "Consulter" the range is read only at the next `Recharge`.
    if (!config_.periode.consulter) return;
    auto* consulter = new QPushButton(QStringLiteral("Consulter"), bande);
    consulter->setObjectName(config_.periode.nomConsulter);
    Twips::place(consulter, 4800, 0, 855, 375);
    QPalette pc = consulter->palette();
    pc.setColor(QPalette::ButtonText, Qt::black);
    consulter->setPalette(pc);
    connect(consulter, &QPushButton::clicked, this, &FenetreRegistre::Consulter);
}

void FenetreRegistre::construitMenus() {
    QMenuBar* barre = barreMenus();
    // Installed before the register's own items, which are then added after it.
    ChangeModule::installe(this, barre);
    auto relie = [this](QAction* a, const ElementMenuRegistre& e) {
        a->setObjectName(QString::fromUtf16(e.nom));
        const auto action = e.action;
        // The action is a plain function pointer, captured by value. Every pop-up menu is hidden
        // before it runs, so no menu stays open over a window or box the action opens; an item
        // without an action only hides them.
        connect(a, &QAction::triggered, this, [this, action] {
            for (QMenu* m : menus_) m->hide();
            if (action) action(*this);
        });
    };
    for (const ElementMenuRegistre& e : config_.menus) relie(barre->addAction(QString::fromUtf16(e.texte)), e);

    // Rebuilt on each load with one menu per grid, so index i of `menus_` matches grid i.
    menus_.clear();
    for (const ConfigGrille& g : config_.grilles) {
        auto* m = new QMenu(QStringLiteral("Menu Flottant"), surface());
        m->setObjectName(g.nomMenu);
        for (const ElementMenuRegistre& e : g.menuFlot) {
            // A "-" caption becomes a separator that still carries the item's name.
            if (QString::fromUtf16(e.texte) == u"-") m->addSeparator()->setObjectName(QString::fromUtf16(e.nom));
            else relie(m->addAction(QString::fromUtf16(e.texte)), e);
        }
        menus_.push_back(m);
    }
}

void FenetreRegistre::Form_Load() {
    // `construire` has just reset the caption, so the farm identity is appended once per load.
    setCaption(Caption() + Module1.SuffixeTitre);
    // A register opens with no current animal.
    Module1.BandeAnimal = 0;
    Module1.NumFicheAnimal = 0;
    const QDate jour = Conversions::LitDate(Module1.DateJour);
    // An unreadable working date leaves day number 0.
    numJour_ = jour.isValid() ? Conversions::JourDeSemaine(jour) : 0;
    nomJour_ = NomJourComplet(JourSemaine());
    if (config_.filtre != FiltreRegistre::Aucun) {
        // Only an option whose index equals the stored value is checked; a value outside 0 to 2
        // leaves option 0 checked from `construire`.
        for (int i = 0; i < 3; ++i)
            if (Module1.OptionTroupeau == i) options_[i]->setChecked(true);
        sortis_->setChecked(Module1.OptionSortis != 0);
    }
    if (config_.periode.presente && jour.isValid()) {
        // The range at load runs from the working date less `joursAvant` to the working date: the
        // default 364 covers 365 days, both ends included.
        debut_->setText(Conversions::TexteDate(jour.addDays(-config_.periode.joursAvant)));
        fin_->setText(Conversions::TexteDate(jour));
    }
    timer1_->start();
    premiereActivation_ = true;
    // One entry per grid, {-1, -1} meaning no cell painted yet.
    marques_.assign(config_.grilles.size(), {-1, -1});
    setWindowState(Qt::WindowMaximized);
}

void FenetreRegistre::Form_Activate() {
    // The activation that follows the opening reports an empty period; a return to the window does not.
    const bool premiere = premiereActivation_;
    premiereActivation_ = false;
    // An `Ouverture` register reads its grids only on the first activation after a load; later
    // returns leave them as they are.
    if (!premiere && config_.recharge == RechargeRegistre::Ouverture) return;
    Recharge(premiere);
}

void FenetreRegistre::Form_Unload(bool& /*annule*/) {
    Module1.NumFicheAnimal = 0;
    // Never sets `annule`, so the register itself never refuses to close.
    FermetureFenetresLiees(config_.fermeture);
}

void FenetreRegistre::Recharge(bool signaleVide) {
    // Loads the window if needed, so a reload asked for from elsewhere works on a register not yet
    // loaded.
    charger();
    if (config_.recharge == RechargeRegistre::ActivationRecherches) cadres_->FermeRecherches();
    // The range goes to every grid before any read, so the grids read over the texts now in the
    // boxes.
    appliquePeriode();
    {
        // The grids' reads may share what they both read.
        PartageLectures partage;
        // The sharing object dies at the end of this block, before `relu` notes that the form was
        // just read.
        for (const auto& t : troupeaux_) t->Recharge(&partage);
    }
    relu();
    // A file that cannot be read is said once, in place of the message of an empty period.
    bool illisible = false;
    // Only a reporting reload checks the files, and each unreadable file gets its own message.
    if (signaleVide)
        for (const FichierCompte& f : config_.fichiers)
            if (!lisible(f)) {
                SignaleIllisible(f.fichier);
                illisible = true;
            }
    // The first grid is taken as empty when cell (1, 1) holds only blanks. Once the message is
    // shown, the range goes back to its load-time default, which needs both a range and a readable
    // working date.
    if (!illisible && !config_.rienEnPeriode.isEmpty() && signaleVide && Grid1()->TextMatrix(1, 1).trimmed().isEmpty()) {
        Messages::boite(QStringLiteral("\r") + config_.rienEnPeriode, Messages::IconeCritique);
        const QDate jour = Conversions::LitDate(Module1.DateJour);
        if (debut_ && jour.isValid()) {
            fin_->setText(Conversions::TexteDate(jour));
            debut_->setText(Conversions::TexteDate(jour.addDays(-config_.periode.joursAvant)));
        }
    }
    // Under `ActivationFenetres`, every reload, including one from "Consulter" or the filter,
    // unloads the listed windows.
    if (config_.recharge == RechargeRegistre::ActivationFenetres) FermetureFenetresLiees(config_.fermeture);
}

void FenetreRegistre::appliquePeriode() {
    const QString debut = debutPeriode(), fin = finPeriode();
    for (const auto& t : troupeaux_) t->periode(debut, fin);
}

QString FenetreRegistre::debutPeriode() {
    charger();
    // An empty string stands for a register without a range, and `appliquePeriode` hands it to
    // each grid as it is.
    return debut_ ? debut_->text() : QString();
}

QString FenetreRegistre::finPeriode() {
    charger();
    return fin_ ? fin_->text() : QString();
}

void FenetreRegistre::Consulter() {
    if (!debut_) return;
    const ConfigPeriode& p = config_.periode;
    // With `finVideBip`, an end box whose text reads as the value 0 only beeps and nothing is
    // reloaded.
    if (p.finVideBip && Conversions::Val(fin_->text()) == 0) {
        Messages::bip();
        return;
    }
    // An out-of-order range is refused before any read; with `refusVideDebut` the start box is
    // also emptied.
    if (cleDate(debut_->text()) > cleDate(fin_->text())) {
        Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, p.titreDates);
        if (p.refusVideDebut) debut_->vide();
        return;
    }
    // A range in order reloads with the empty-period message enabled.
    Recharge();
}

void FenetreRegistre::ControleSortiePeriode(ChampDateMasque* quitte) {
    // Nothing happens when the box left is empty or the range is in order; otherwise only the box
    // just left is emptied, whichever of the two it is.
    if (quitte->estVide() || cleDate(debut_->text()) <= cleDate(fin_->text())) return;
    Messages::boite(QStringLiteral("Dates non concordantes"), Messages::IconeCritique, config_.periode.titreDates);
    quitte->vide();
}

void FenetreRegistre::ecritLigne(int n, bool nouvelle) {
    // An unloaded register is left unloaded rather than loaded only to write one row.
    if (!estChargee()) return;
    troupeau()->ecritLigne(n, nouvelle);
}

QString FenetreRegistre::JourSemaine() const {
    // Uses the day number fixed at load; a later change to the working date shows only after the
    // next load.
    return ::JourSemaine(numJour_);
}

void FenetreRegistre::HorlogeTitre() {
    const QDateTime maintenant = Horloge::maintenant();
    // The whole caption is rewritten: clock caption, day name, two spaces, the clock's date, one
    // space, its long time, then the farm identity.
    setCaption(config_.legendeHorloge + nomJour_ + QStringLiteral("  ") + Conversions::TexteDate(maintenant.date()) + u' ' +
               Horloge::heureLongue(maintenant.time()) + Module1.SuffixeTitre);
}

void FenetreRegistre::Option1_Click(int index) {
    // The choice is always stored in the working state for the windows that read it; only a
    // `Recharge` strip also reloads the grids.
    Module1.OptionTroupeau = int16_t(index);
    if (config_.filtre == FiltreRegistre::Recharge) Recharge();
}

void FenetreRegistre::Check1_Click() {
    Module1.OptionSortis = sortis_->isChecked() ? 1 : 0;
    if (config_.filtre == FiltreRegistre::Recharge) Recharge();
}

void FenetreRegistre::DblClick(int i) {
    const ConfigGrille& c = config_.grilles[size_t(i)];
    Grille* g = grille(i);
    grilleChoisie_ = i;
    if (c.celluleChoisie) {
        // Rows that are not animals: the shared routine handles the cell, and the menu opens only
        // when it returns non-zero.
        if (ChoisitAnimalGrille(*g, colonneChoisie_) != 0) menus_[size_t(i)]->popup(QCursor::pos());
        return;
    }
    const bool animal = c.colonneIdentification >= 0;
    if (animal) Module1.BandeAnimal = 0;
    // The grid and column are stored before the column test, so even a column without a menu
    // becomes the one the shared items would use.
    colonneChoisie_ = g->ColSel();
    if (std::find(c.colonnesSansMenu.begin(), c.colonnesSansMenu.end(), colonneChoisie_) != c.colonnesSansMenu.end()) return;
    const int ligne = g->RowSel();
    // The current cell moves to column 0 of the clicked row; the menu column is chosen just before
    // the menu opens.
    g->setRow(ligne);
    g->setCol(0);
    // The number cell's text is read as a value, rounded and clamped to `int`; before it enters
    // the 16-bit working-state field it is clamped again.
    const int numero = c.colonneNumero >= 0 ? Conversions::Sature<int>(Conversions::Arrondi(Conversions::Val(g->TextMatrix(ligne, c.colonneNumero)))) : 0;
    if (animal) Module1.NumFicheAnimal = int16_t(numero);
    if (c.numeroChoisi) Module1.*c.numeroChoisi = Conversions::Sature<int16_t>(numero);
    // Runs even for a row numbered 0, so the hook sees rows without a record.
    if (c.avantMenu) c.avantMenu(*this, numero);
    if (numero == 0) {
        if (c.menuSansFiche) menus_[size_t(i)]->popup(QCursor::pos());
        return;
    }
    if (animal) Module1.NumIdentCourant = g->TextMatrix(ligne, c.colonneIdentification).trimmed();
    if (c.colonneBande >= 0) Module1.BandeAnimal = Conversions::Sature<int16_t>(Conversions::Arrondi(Conversions::Val(g->TextMatrix(ligne, c.colonneBande))));
    if (c.marque != MarqueDblClick::Aucune) marqueCellule(i, ligne, colonneChoisie_);
    // The windows listed are unloaded only for a row that holds a record, and before its menu
    // opens.
    FermetureFenetresLiees(c.fermetureDblClick);
    g->setCol(c.colonneMenu >= 0 ? c.colonneMenu : colonneChoisie_);
    menus_[size_t(i)]->popup(QCursor::pos());
}

void FenetreRegistre::marqueCellule(int i, int ligne, int colonne) {
    Grille* g = grille(i);
    // Resized in case a double-click comes before `Form_Load` has sized it.
    if (marques_.size() < config_.grilles.size()) marques_.assign(config_.grilles.size(), {-1, -1});
    if (config_.grilles[size_t(i)].marque == MarqueDblClick::CelluleSeule) {
        // Only the last cell chosen stays marked: the rows white with black text, striped from row 1.
        g->commenceRemplissage();
        const auto [l0, c0] = marques_[size_t(i)];
        // The bounds test skips the initial {-1, -1} and a row that a reload has since removed. An
        // invalid `QColor` hands the cell back to its row colours.
        if (l0 >= 1 && l0 < g->Rows()) {
            g->setCellBackColor(l0, c0, QColor());
            g->setCellForeColor(l0, c0, QColor());
        }
        // Odd rows take the grid's tint and even rows white; the repaint sits between
        // `commenceRemplissage` and `termineRemplissage`.
        for (int l = 1; l < g->Rows(); ++l) g->setRowBackColor(l, l % 2 == 1 ? GrilleTroupeau::Teinte() : QColor(255, 255, 255));
        g->termineRemplissage();
    }
    g->setCellBackColor(ligne, colonne, QColor(0, 0, 100));
    g->setCellForeColor(ligne, colonne, QColor(255, 255, 255));
    marques_[size_t(i)] = {ligne, colonne};
}

void FenetreRegistre::TrieCroissant() {
    // Acts on the grid and column of the last double-click: grid 0 and column 0 before any.
    troupeau(grilleChoisie_)->trie(colonneChoisie_, true);
}

void FenetreRegistre::TrieDecroissant() {
    troupeau(grilleChoisie_)->trie(colonneChoisie_, false);
}

void FenetreRegistre::OuvreRecherche() {
    cadres()->OuvreRecherche(*troupeau(grilleChoisie_), colonneChoisie_);
}

void FenetreRegistre::EnsembleTroupeau() {
    // The current range is applied first, since `Ensemble` reads the grid again.
    appliquePeriode();
    troupeau(grilleChoisie_)->Ensemble();
}

void FenetreRegistre::Impression() {
    // Prints the first grid together with its hidden copy from `construire`, loading the window if
    // needed.
    ImpressionRegistre(*Grid1(), *Grid1bis(), config_.impression);
}

void FenetreRegistre::Details() {
    troupeau()->Details();
}

void FenetreRegistre::appliqueReglages(const QString& fichier, const std::vector<int>& valeurs) {
    if (!estChargee()) return;
    // Only the grids whose settings file is the one just saved lay themselves out again; an
    // unloaded register ignores the call.
    for (const auto& t : troupeaux_)
        if (t->config().fichierReglages == fichier) t->appliqueReglages(valeurs);
}

QPushButton* ConstruitBandeElevage(QWidget* surface, const ConfigBandeElevage& c) {
    auto* titre = new QLabel(c.titre, surface);
    titre->setObjectName(QStringLiteral("Label3"));
    const QRect& t = c.placeTitre;
    Twips::place(titre, t.x(), t.y(), t.width(), t.height());
    QFont police = titre->font();
    police.setBold(true);
    police.setItalic(true);
    // A size of 0 or less keeps the label's default point size.
    if (c.taille > 0) police.setPointSizeF(c.taille);
    titre->setFont(police);
    // An invalid `fondTitre` leaves the label in its usual colours.
    if (c.fondTitre.isValid()) Colore(titre, c.fondTitre, Qt::white);

    auto* elevage = new QPushButton(QStringLiteral("Elevage"), surface);
    elevage->setObjectName(c.nomElevage);
    const QRect& e = c.placeElevage;
    Twips::place(elevage, e.x(), e.y(), e.width(), e.height());
    QPalette p = elevage->palette();
    p.setColor(QPalette::ButtonText, Qt::black);
    // Black text so the button stays readable on the window's dark ground; the caller connects its
    // click.
    elevage->setPalette(p);
    return elevage;
}
