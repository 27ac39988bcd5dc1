// A register of its own on the shared register window: two grids whose rows are records of a small
// test file (not animals), a date range over the first grid, searches in each grid, a sort, the
// column settings and a print.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <cstring>

#include "store/FichierCompte.h"
#include "store/Flux.h"
#include "store/Module1.h"
#include "store/Texte.h"
#include "support/Banc.h"
#include "ui/CadresRecherche.h"
#include "ui/ChampDateMasque.h"
#include "ui/FenetreRegistre.h"
#include "ui/Grille.h"
#include "ui/ReglageColonnes.h"

namespace {
#pragma pack(push, 1)
// Packed to one byte so the record has no padding: 2 + 20 + 10 + 8 bytes make the 40 that Longueur
// gives the stream and that SetUp appends per record.
struct FicheEssai {
    static constexpr int Longueur = 40;
    int16_t NumFiche;
    Texte<20> Libelle;  // "@@@" when deleted
    Texte<10> Date;
    Texte<8> Code;
};
#pragma pack(pop)
// Guards the memcpy in FichesEssai: if a Texte<N> ever stopped being N bytes, records would be
// read out of step and the build fails here instead.
static_assert(sizeof(FicheEssai) == 40);

// The record file and its counter; the reader, the register's file list and SetUp all go through
// this one pair, so a path change reaches them together.
const FichierCompte Essais{QStringLiteral("\\Essai\\Essai.fic"), QStringLiteral("\\Essai\\CourEssai.fic")};
// Shared by the first grid's settings and ReglageEssai, so what the settings window saves is what
// the grid reloads; the test reads it back as "1,0,1\r\n".
const QString Reglages = QStringLiteral("\\Propos\\Paramètres\\Essai.fic");

// The test file streamed once; the first grid leaves out the records outside the date range.
class FichesEssai : public FichesLues {
public:
    // Every record read is pushed, kept or not, so record i stays at index i - 1 and 1-based
    // numbers map straight to rows; the loop stops early if the stream runs short of the counted
    // n.
    FichesEssai(const Lecture& lecture, bool parPeriode) {
        const int n = Compteur::litOuZero(Essais.compteur);
        FluxEnregistrements flux(Essais.fichier, FicheEssai::Longueur);
        // Dates become year-month-day keys so plain string comparison orders them, e.g.
        // "15/03/2025" gives "20250315".
        const QString debut = cle(lecture.debut), fin = cle(lecture.fin);
        for (int i = 1; i <= n; ++i) {
            const char* o = flux.suivant();
            if (!o) break;
            FicheEssai f;
            std::memcpy(&f, o, sizeof f);
            const QString date = f.Date.trimmed();
            // A record is dropped for a deleted label or, with parPeriode, a date outside the
            // inclusive range; Vaccin's "20250115" falls before the load range's "20250315", so
            // only a widened range shows it.
            const bool garde = !f.Libelle.supprime() && (!parPeriode || (debut <= cle(date) && cle(date) <= fin));
            fiches_.push_back({garde, f.Libelle.trimmed(), date, f.Code.trimmed()});
        }
    }
    int nombre() const override { return int(fiches_.size()); }
    // n is 1-based, like every record number handed in by the grid.
    bool supprime(int n) const override { return !fiches_[size_t(n - 1)].garde; }
    // Columns come from textes, so CodesEssai reorders them without its own ecritLigne.
    void ecritLigne(Grille& g, int ligne, int n, ModeLigne) const override {
        const QStringList v = textes(n);
        for (int c = 0; c < 4; ++c) g.setTextMatrix(ligne, c, v[c]);
    }
    // value(c) yields an empty text for a column past the list instead of failing.
    QStringList valeurs(int n, int c) const override { return {textes(n).value(c)}; }
    QString cle(int n, int c) const override { return textes(n).value(c); }

protected:
    // The texts of the columns: the number, then the grid's own columns.
    virtual QStringList textes(int n) const {
        const Fiche& f = fiches_[size_t(n - 1)];
        return {QString::number(n), f.libelle, f.date, f.code};
    }
    struct Fiche {
        bool garde;
        QString libelle, date, code;
    };
    std::vector<Fiche> fiches_;

private:
    // Assumes dd/mm/yyyy: year from the last four characters, month from positions 3-4, day from
    // the first two.
    static QString cle(const QString& d) { return d.right(4) + d.mid(3, 2) + d.left(2); }
};

// The second grid: the code first, then the label.
class CodesEssai : public FichesEssai {
public:
    // No period filter, so the second grid keeps every live record whatever the range.
    explicit CodesEssai(const Lecture& l) : FichesEssai(l, false) {}

protected:
    // The fourth text is empty to match the untitled, zero-width fourth column of the second grid.
    QStringList textes(int n) const override {
        const Fiche& f = fiches_[size_t(n - 1)];
        return {QString::number(n), f.code, f.libelle, QString()};
    }
};

// "Affichage": the column settings of the first grid.
void ouvreReglage();

// One title and one width fill all three title and width slots, so the heading and width stay the
// same whatever state the grid is in.
ColonneTroupeau colonne(const QString& titre, int largeur, GenreRecherche r, GenreCle c) {
    return {titre, titre, titre, largeur, largeur, largeur, r, {}, c};
}

class RegistreEssai : public FenetreRegistre {
public:
    static QString nom() { return QStringLiteral("RegistreEssai"); }
    RegistreEssai() : FenetreRegistre(nom(), config()) {}

    // Built once by the lambda into a function-local static, so the reference given to
    // FenetreRegistre stays valid for every window made.
    static const ConfigRegistre& config() {
        static const ConfigRegistre c = [] {
            ConfigRegistre r;
            r.legende = QStringLiteral("Registre d'essai");
            r.legendeHorloge = QStringLiteral("Registre d'essai - ");
            r.filtre = FiltreRegistre::Aucun;
            r.periode.presente = true;
            r.periode.gauche = 120;
            // The pop-up items that the test's menu helper finds by object name; the second grid
            // gets the same list through the copy below.
            const std::vector<ElementMenuRegistre> flot = {
                {u"MenuTitresTriPlus", u"Tri croissant", [](FenetreRegistre& f) { f.TrieCroissant(); }},
                {u"MenuTitresTriMoins", u"Tri décroissant", [](FenetreRegistre& f) { f.TrieDecroissant(); }},
                {u"MenuTitresRecherche", u"Recherche", [](FenetreRegistre& f) { f.OuvreRecherche(); }},
                {u"MenuTitresEnsemble", u"Ensemble du Troupeau", [](FenetreRegistre& f) { f.EnsembleTroupeau(); }},
            };
            ConfigGrille actes;
            actes.nom = QStringLiteral("Grid1");
            actes.haut = 360;
            actes.largeur = 15400;
            actes.hauteur = 5000;
            // Column 0 is zero-width and unsearchable yet carries the record number; only Libellé
            // and Date are searchable, and the test expects frames 3 and 8 and no others.
            actes.troupeau.colonnes = {colonne(QString(), 0, GenreRecherche::Aucune, GenreCle::Aucune),
                                       colonne(QStringLiteral("Libellé"), 2000, GenreRecherche::Texte, GenreCle::Texte),
                                       colonne(QStringLiteral("Date"), 1000, GenreRecherche::Date, GenreCle::Date),
                                       colonne(QStringLiteral("Code"), 800, GenreRecherche::Aucune, GenreCle::Texte)};
            actes.troupeau.fichierReglages = Reglages;
            // Three flags in the settings file, one per titled column; the test's save writes
            // exactly three values.
            actes.troupeau.nombreReglages = 3;
            actes.troupeau.colonnesReglees = 3;
            actes.troupeau.lit = [](const Lecture& l) { return std::make_unique<FichesEssai>(l, true); };
            actes.menuFlot = flot;
            actes.colonneIdentification = -1;
            actes.colonneBande = -1;
            // The copy carries the size, pop-up items and -1 columns over; only the name,
            // position, menu name, columns, settings file and reader differ.
            ConfigGrille codes = actes;
            codes.nom = QStringLiteral("Grid2");
            codes.haut = 5500;
            codes.nomMenu = QStringLiteral("MenuFlot2");
            codes.troupeau.colonnes = {colonne(QString(), 0, GenreRecherche::Aucune, GenreCle::Aucune),
                                       colonne(QStringLiteral("Code"), 800, GenreRecherche::Texte, GenreCle::Texte),
                                       colonne(QStringLiteral("Libellé"), 2000, GenreRecherche::Aucune, GenreCle::Texte),
                                       colonne(QString(), 0, GenreRecherche::Aucune, GenreCle::Aucune)};
            // An empty settings file name leaves the second grid out of the column settings.
            codes.troupeau.fichierReglages.clear();
            codes.troupeau.lit = [](const Lecture& l) { return std::make_unique<CodesEssai>(l); };
            r.grilles = {actes, codes};
            r.fichiers = {Essais};
            r.impression.titre = QStringLiteral("Registre d'essai     - ");
            // The second print column joins grid columns 2 and 3, which is why the print shows "
            // 10/03/2026FE" with no separator.
            r.impression.colonnes = {{QStringLiteral("Libellé"), 2000, {1}}, {QStringLiteral("Date et code"), 1800, {2, 3}}};
            r.menus = {
                {u"MenuImpression", u"Impression", [](FenetreRegistre& f) { f.Impression(); }},
                {u"MenuAffichage", u"Affichage", [](FenetreRegistre&) { ouvreReglage(); }},
            };
            return r;
        }();
        return c;
    }
};

// Its configuration reuses Reglages and the three column titles, and names the register window
// through RegistreEssai::nom().
class ReglageEssai : public ReglageColonnes {
public:
    static QString nom() { return QStringLiteral("ReglageEssai"); }
    ReglageEssai() : ReglageColonnes(nom(), config()) {}
    static const ConfigReglageColonnes& config() {
        static const ConfigReglageColonnes c{QStringLiteral("Paramètres d'essai"),
                                             Reglages,
                                             {QStringLiteral("Libellé"), QStringLiteral("Date"), QStringLiteral("Code")},
                                             3,
                                             RegistreEssai::nom()};
        return c;
    }
};

// Declared before RegistreEssai because the "Affichage" menu lambda calls it before ReglageEssai
// is defined.
void ouvreReglage() {
    Fenetres::get<ReglageEssai>().afficher();
}

class RegistreDEssai : public Banc {
protected:
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        // A fixed working date makes the load range exactly 15/03/2025 to 14/03/2026 for the
        // assertions.
        Module1.DateJour = QStringLiteral("14/03/2026");
        const struct {
            const char16_t *libelle, *date, *code;
        } fiches[] = {{u"Vermifuge", u"01/03/2026", u"V1"},
                      {u"Vaccin", u"15/01/2025", u"VA"},
                      {u"@@@", u"01/03/2026", u"XX"},
                      {u"Fer", u"10/03/2026", u"FE"}};
        QByteArray contenu;
        for (int i = 0; i < 4; ++i) {
            // Zero-initialised so any bytes the assignments leave unwritten go to the file as
            // zeros.
            FicheEssai f{};
            f.NumFiche = int16_t(i + 1);
            f.Libelle = QString::fromUtf16(fiches[i].libelle);
            f.Date = QString::fromUtf16(fiches[i].date);
            f.Code = QString::fromUtf16(fiches[i].code);
            contenu.append(reinterpret_cast<const char*>(&f), sizeof f);
        }
        ecrit(Essais.fichier, contenu);
        // The counter says 4, matching the four 40-byte records; the third, labelled "@@@", counts
        // but is deleted.
        ecrit(Essais.compteur, "4\r\n");
    }

    // A double-click on a cell of grid i, then an item of its pop-up menu.
    static void menu(RegistreEssai& f, int i, int ligne, int c, const QString& element) {
        // The current cell is set before the double-click so the chosen item works on that grid's
        // column; the ASSERTs end the helper early if the menu or item is missing.
        Grille* g = f.grille(i);
        g->setRow(ligne);
        g->setCol(c);
        f.DblClick(i);
        QMenu* m = f.menuFlot(i);
        ASSERT_TRUE(m->isVisible());
        QAction* a = m->findChild<QAction*>(element);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
};
}  // namespace

TEST_F(RegistreDEssai, DeuxGrillesUnePeriodeRecherchesTriReglagesImpression) {
    RegistreEssai& f = ouvre<RegistreEssai>();
    Grille* actes = f.grille(0);
    Grille* codes = f.grille(1);
    // Only the frames its columns name; no herd strip.
    CadresRecherche* cadres = f.cadres();
    EXPECT_NE(cadres->FrameRecherche(3), nullptr);
    EXPECT_NE(cadres->FrameRecherche(8), nullptr);
    for (int k : {1, 2, 4, 5, 6, 7, 9, 10}) EXPECT_EQ(cadres->FrameRecherche(k), nullptr) << k;
    EXPECT_EQ(f.controle<QWidget>(QStringLiteral("Option1(0)")), nullptr);

    // The range at load: 364 days before the working date to it. The first grid lists the records of the
    // range, newest first; the second every live record.
    auto* du = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(2)"));
    auto* au = f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(3)"));
    ASSERT_NE(du, nullptr);
    EXPECT_EQ(du->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(au->text(), QStringLiteral("14/03/2026"));
    // Vaccin is out of range and record 3 deleted, so the first grid shows records 4 then 1, while
    // the second lists 4, 2, 1.
    EXPECT_EQ(colonne(actes, 1), QStringList({QStringLiteral("Fer"), QStringLiteral("Vermifuge")}));
    EXPECT_EQ(colonne(codes, 1), QStringList({QStringLiteral("FE"), QStringLiteral("VA"), QStringLiteral("V1")}));
    EXPECT_EQ(actes->CellBackColor(2, 1), QColor(255, 255, 225));

    // A wider range, through "Consulter"; a range out of order is refused.
    du->setText(QStringLiteral("01/01/2025"));
    clique(f.controle<QPushButton>(QStringLiteral("CommandConsulter")));
    // With the range from 01/01/2025, Vaccin enters, giving records 4, 2 and 1.
    EXPECT_EQ(colonne(actes, 0), QStringList({QStringLiteral("4"), QStringLiteral("2"), QStringLiteral("1")}));
    du->setText(QStringLiteral("01/01/2027"));
    // The OK answer is queued before the click because the refusal box opens during it.
    repondOK();
    clique(f.controle<QPushButton>(QStringLiteral("CommandConsulter")));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Dates non concordantes"));
    // The refused range leaves the previous listing: heading plus three rows.
    EXPECT_EQ(actes->Rows(), 4);
    du->setText(QStringLiteral("01/01/2025"));

    // A search in the second grid: its frame searches that grid only.
    menu(f, 1, 2, 1, QStringLiteral("MenuTitresRecherche"));
    QGroupBox* cadreTexte = cadres->FrameRecherche(3);
    EXPECT_TRUE(cadreTexte->isVisible());
    EXPECT_EQ(cadreTexte->title(), QStringLiteral("Code"));
    tape(f.controle<QLineEdit>(QStringLiteral("Text(3)")), QStringLiteral("VA"));
    clique(f.controle<QPushButton>(QStringLiteral("CommandChercher(3)")));
    // The search stays in the second grid; the first keeps its four rows.
    EXPECT_EQ(colonne(codes, 2), QStringList({QStringLiteral("Vaccin")}));
    EXPECT_EQ(actes->Rows(), 4);

    // A date search in the first grid.
    menu(f, 0, 1, 2, QStringLiteral("MenuTitresRecherche"));
    // The date frame opens with its end date at the working date.
    EXPECT_EQ(f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(1)"))->text(), QStringLiteral("14/03/2026"));
    f.controle<ChampDateMasque>(QStringLiteral("MaskEdBoxDate(0)"))->setText(QStringLiteral("01/03/2026"));
    clique(f.controle<QPushButton>(QStringLiteral("CommandChercher(8)")));
    // Search results come in record order, 1 then 4, not newest first.
    EXPECT_EQ(colonne(actes, 1), QStringList({QStringLiteral("Vermifuge"), QStringLiteral("Fer")}));
    // The text frame still searches the second grid, among what its last search found.
    f.controle<QLineEdit>(QStringLiteral("Text(3)"))->setText(QStringLiteral("FE"));
    repondOK();
    // FE exists in the file but not among the single VA row the last search kept, so nothing is
    // found and that row stays.
    clique(f.controle<QPushButton>(QStringLiteral("CommandChercher(3)")));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("FE\r Rien en fichier"));
    EXPECT_EQ(colonne(codes, 1), QStringList({QStringLiteral("VA")}));

    // A sort of the first grid on its label.
    menu(f, 0, 1, 1, QStringLiteral("MenuTitresTriPlus"));
    EXPECT_EQ(colonne(actes, 1), QStringList({QStringLiteral("Fer"), QStringLiteral("Vermifuge")}));

    // The column settings: "Date" hidden, the file written, the indicator red.
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuAffichage")));
    ReglageEssai& reglage = Fenetres::get<ReglageEssai>();
    clique(reglage.Check(2));
    // Unchecking the second box hides Date, so the saved flags read 1,0,1 and column 2 gets width
    // 0.
    clique(reglage.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    EXPECT_EQ(lit(Reglages), QByteArray("1,0,1\r\n"));
    EXPECT_EQ(actes->ColWidth(2), 0);
    EXPECT_EQ(f.Label0()->palette().color(QPalette::Window), QColor(255, 0, 0));

    // The print of the first grid as it shows (after the reload the settings' close brings).
    imprimante.choisit();
    ASSERT_TRUE(declenche(&f, QStringLiteral("MenuImpression")));
    const QStringList textes = imprimante.document().pages.value(0).contenu();
    EXPECT_TRUE(textes.contains(QStringLiteral("Registre d'essai     - 14/03/2026")));
    EXPECT_TRUE(textes.contains(QStringLiteral(" Date et code")));
    EXPECT_TRUE(textes.contains(QStringLiteral(" 10/03/2026FE")));
    EXPECT_TRUE(textes.contains(QStringLiteral(" 15/01/2025VA")));
}

// A record file that cannot be read is said when the register opens, and its grids list nothing;
// a file that holds nothing while its counter counts nothing is a new folder's, and says nothing.
TEST_F(RegistreDEssai, FichierIllisibleSignaleALOuverture) {
    const QString chemin = dossier() + QStringLiteral("/Essai/Essai.fic");
    const struct {
        const char* cas;
        std::function<void()> prepare;
        bool signale;
    } cas[] = {
        {"un dossier", [&] { ASSERT_TRUE(QFile::remove(chemin) && QDir().mkdir(chemin)); }, true},
        {"absent, compté", [&] { ASSERT_TRUE(QDir().rmdir(chemin)); }, true},
        {"vide, compté", [&] { ecrit(Essais.fichier, {}); }, true},
        {"vide, rien de compté", [&] { ecrit(Essais.compteur, "0\r\n"); }, false},
        {"absent, rien de compté", [&] { ASSERT_TRUE(QFile::remove(chemin)); }, false},
    };
    // The cases run in order on one folder, each starting from the state the previous one left:
    // directory, then gone, then empty with a count of 4, then a count of 0, then gone again.
    for (const auto& c : cas) {
        c.prepare();
        if (c.signale) repondOK();
        RegistreEssai& f = ouvre<RegistreEssai>();
        // The box is checked right after the open because the register shows it while loading.
        if (c.signale) derniereBoite(QStringLiteral("Fichier illisible : \\Essai\\Essai.fic"), Messages::BoutonOK | Messages::IconeCritique, QString());
        EXPECT_EQ(repondeur.boites.size(), c.signale ? 1 : 0) << c.cas;
        EXPECT_TRUE(colonne(f.grille(1), 1).join(QString()).isEmpty()) << c.cas;
        // A return to the window says it no more.
        f.Recharge(false);
        EXPECT_EQ(repondeur.boites.size(), c.signale ? 1 : 0) << c.cas;
        // Unloading and clearing the boxes lets the next case count its messages from zero.
        f.decharger();
        repondeur.boites.clear();
    }
}
