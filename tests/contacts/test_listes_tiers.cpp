// The address list window: additions, change and deletion with the bytes and the counter after
// each, the order of the grid, the refusals, the key filters and the quick add.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "BancContacts.h"
#include "support/Collages.h"
#include "identification/Ident_Entrees.h"

namespace {
const QString Fichier = QStringLiteral("\\Propos\\Admin\\PropDiv.fic");
const QString CompteurListe = QStringLiteral("\\Propos\\Admin\\PropTiersDiv.fic");
const QString Refus = QStringLiteral("Veuillez renseigner l'Intitulé");
const QString Enregistrement = QStringLiteral("Enregistrement");
constexpr int Stop = Messages::BoutonOK | Messages::IconeCritique;

class ListesTiers : public BancContacts {};

std::array<QString, 12> entree(const QString& libelle, const QString& nom = {}, const QString& cp = {}, const QString& ville = {}) {
    return {libelle, {}, nom, {}, cp, ville, {}, {}, {}, {}, {}, {}};
}
}  // namespace

TEST_F(ListesTiers, TroisAjoutsUneModificationUneSuppression) {
    ListeTiers& f = liste(QStringLiteral("PropTiersDiv"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Divers - Ferme du Bois"));
    Grille* g = f.Grid1();
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(colonne(g, 1), QStringList({QString()}));
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("Libellé"));
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral("C P"));

    // Values are stored as typed, blanks included; the grid shows them trimmed.
    remplit(f, 0, QStringLiteral("zèbre SARL "));
    remplit(f, 2, QStringLiteral("Martin"));
    remplit(f, 4, QStringLiteral("29000"));
    remplit(f, 5, QStringLiteral("Quimper"));
    remplit(f, 10, QStringLiteral("contact@zebre.fr"));
    f.RichText()->setPlainText(QStringLiteral("Livre le lundi\nPas le samedi"));
    clique(f.Command1());
    std::array<QString, 12> un = entree(QStringLiteral("zèbre SARL "), QStringLiteral("Martin"), QStringLiteral("29000"), QStringLiteral("Quimper"));
    un[10] = QStringLiteral("contact@zebre.fr");
    un[11] = QStringLiteral("Livre le lundi\r\nPas le samedi");
    EXPECT_EQ(lit(CompteurListe), QByteArray("1\r\n"));
    EXPECT_EQ(lit(Fichier), tiers(1, un));
    EXPECT_TRUE(f.Text(0)->text().isEmpty());
    EXPECT_TRUE(f.Text(10)->text().isEmpty());
    EXPECT_TRUE(f.RichText()->toPlainText().isEmpty());

    remplit(f, 0, QStringLiteral("Abeille"));
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurListe), QByteArray("2\r\n"));
    remplit(f, 0, QStringLiteral("abricot"));
    remplit(f, 5, QStringLiteral("Brest"));
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurListe), QByteArray("3\r\n"));
    EXPECT_EQ(lit(Fichier), tiers(1, un) + tiers(2, entree(QStringLiteral("Abeille"))) +
                                tiers(3, entree(QStringLiteral("abricot"), {}, {}, QStringLiteral("Brest"))));
    // Sorted by label without regard to case; the hidden column holds the record numbers.
    EXPECT_EQ(colonne(g, 1), QStringList({QStringLiteral("Abeille"), QStringLiteral("abricot"), QStringLiteral("zèbre SARL")}));
    EXPECT_EQ(colonne(g, 0), QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
    EXPECT_EQ(colonne(g, 4), QStringList({QString(), QStringLiteral("Brest"), QStringLiteral("Quimper")}));
    EXPECT_EQ(g->CellBackColor(1, 1), QColor(255, 255, 225));
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // The third row is record 1: opened whole, then changed in place.
    doubleClique(g, 3);
    EXPECT_TRUE(f.ModeModification);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("zèbre SARL"));
    EXPECT_EQ(f.Text(10)->text(), QStringLiteral("contact@zebre.fr"));
    EXPECT_EQ(f.RichText()->toPlainText(), QStringLiteral("Livre le lundi\nPas le samedi"));
    EXPECT_EQ(g->CellBackColor(3, 2), QColor(0, 0, 100));
    EXPECT_EQ(g->CellForeColor(3, 2), QColor(255, 255, 255));
    remplit(f, 2, QStringLiteral("Durand"));
    clique(f.Command1());
    un[0] = QStringLiteral("zèbre SARL");
    un[2] = QStringLiteral("Durand");
    EXPECT_EQ(lit(CompteurListe), QByteArray("3\r\n"));
    EXPECT_EQ(lit(Fichier).left(568), tiers(1, un));
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("Durand"));
    EXPECT_FALSE(f.ModeModification);
    EXPECT_NE(g->CellBackColor(3, 2), QColor(0, 0, 100));

    // A delete key after a single click does nothing; after a double-click it asks, and No keeps
    // the entry open.
    choisitLigne(g, 1);
    touche(g, Qt::Key_Delete);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    doubleClique(g, 1);
    repondNon();
    touche(g, Qt::Key_Delete);
    derniereBoite(QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"),
                  Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme,
                  QStringLiteral("Suppression d'un élément de la liste"));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("Abeille"));
    repondOui();
    touche(g, Qt::Key_Backspace);
    EXPECT_EQ(lit(CompteurListe), QByteArray("3\r\n"));
    EXPECT_EQ(lit(Fichier).mid(568, 568), tiers(2, entree(QStringLiteral("@@@"))));
    EXPECT_EQ(colonne(g, 1), QStringList({QStringLiteral("abricot"), QStringLiteral("zèbre SARL")}));
    EXPECT_TRUE(f.Text(0)->text().isEmpty());
    EXPECT_FALSE(f.ModeModification);
    for (int l = 1; l < g->Rows(); ++l) EXPECT_EQ(g->CellForeColor(l, 1), QColor(0, 0, 0));

    // The next addition takes the next number, never the deleted one.
    remplit(f, 0, QStringLiteral("Castor"));
    clique(f.Command1());
    EXPECT_EQ(lit(CompteurListe), QByteArray("4\r\n"));
    EXPECT_EQ(lit(Fichier).mid(3 * 568), tiers(4, entree(QStringLiteral("Castor"))));
    EXPECT_TRUE(f.estChargee());
}

// The labels follow the French order, capitals and accents aside, whatever the system's locale.
TEST_F(ListesTiers, OrdreFrancaisQuelleQueSoitLaLangueDuSysteme) {
    const QLocale avant;
    QLocale::setDefault(QLocale::c());
    const QStringList libelles = {QStringLiteral("Dr Martin"), QStringLiteral("Zoé Bernard"), QStringLiteral("anima Conseil"),
                                  QStringLiteral("Élevage Durand"), QStringLiteral("zèbre SARL"), QStringLiteral("eleveurs Unis")};
    QByteArray contenu;
    for (int i = 0; i < libelles.size(); ++i) contenu += tiers(i + 1, entree(libelles[i]));
    ecrit(Fichier, contenu);
    ecrit(CompteurListe, "6\r\n");
    ListeTiers& f = liste(QStringLiteral("PropTiersDiv"));
    QLocale::setDefault(avant);
    EXPECT_EQ(colonne(f.Grid1(), 1), QStringList({QStringLiteral("anima Conseil"), QStringLiteral("Dr Martin"), QStringLiteral("Élevage Durand"),
                                                  QStringLiteral("eleveurs Unis"), QStringLiteral("zèbre SARL"), QStringLiteral("Zoé Bernard")}));
    EXPECT_EQ(colonne(f.Grid1(), 0), QStringList({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6"),
                                                  QStringLiteral("5"), QStringLiteral("2")}));
}

TEST_F(ListesTiers, Refus) {
    // A blank label, a label that would read as deleted, and for the animal suppliers a missing
    // reference: refused with the window's message, nothing written, the fields kept.
    struct Cas {
        const char16_t* fenetre;
        const char16_t* libelle;
        const char16_t* reference;
        const char16_t* message;
    };
    const Cas cas[] = {
        {u"PropTiersAdmin", u"   ", u"", u"Veuillez renseigner l'Intitulé"},
        {u"PropTiersAdmin", u"@@@ Mairie", u"", u"Veuillez renseigner l'Intitulé"},
        {u"PropTiersFournAnim", u"SCEA Dubois", u" ", u"Veuillez renseigner l'Intitulé et la référence (N° exploitation)"},
        {u"PropTiersFournAnim", u"", u"F002", u"Veuillez renseigner l'Intitulé et la référence (N° exploitation)"},
        {u"PropExplBat", u"  ", u"", u"Veuillez compléter la fiche"},
        {u"PropExplBat", u"@@@", u"", u"Veuillez compléter la fiche"},
    };
    int bips = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.libelle).toStdString());
        ListeTiers& f = liste(QString::fromUtf16(c.fenetre));
        remplit(f, 0, QString::fromUtf16(c.libelle));
        if (f.Text(1)->isVisible()) remplit(f, 1, QString::fromUtf16(c.reference));
        repondOK();
        clique(f.Command1());
        derniereBoite(QString::fromUtf16(c.message), Stop, Enregistrement);
        EXPECT_EQ(repondeur.bips, ++bips);
        EXPECT_EQ(f.Text(0)->text(), QString::fromUtf16(c.libelle));
        EXPECT_FALSE(existe(f.modele().fichier.fichier));
        EXPECT_EQ(lit(f.modele().fichier.compteur), QByteArray("0\r\n"));
        f.decharger();
    }
    // A full file: the addition is refused and what was typed stays.
    ecrit(CompteurListe, "32767\r\n");
    ListeTiers& f = liste(QStringLiteral("PropTiersDiv"));
    remplit(f, 0, QStringLiteral("Loutre"));
    repondOK();
    clique(f.Command1());
    derniereBoite(QStringLiteral("Fichier complet : enregistrement impossible"), Stop, Enregistrement);
    EXPECT_EQ(f.Text(0)->text(), QStringLiteral("Loutre"));
    EXPECT_EQ(lit(CompteurListe), QByteArray("32767\r\n"));
    EXPECT_FALSE(existe(Fichier));
}

TEST_F(ListesTiers, FiltresLongueursEtDerniereSuppression) {
    ListeTiers& f = liste(QStringLiteral("PropTiersSanit"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Tiers Sanitaire - Ferme du Bois"));
    // Postcode and telephones: digits and blanks only, up to their lengths; other fields take all.
    tape(f.Text(4), QStringLiteral("29a-0,00"));
    EXPECT_EQ(f.Text(4)->text(), QStringLiteral("29000"));
    tape(f.Text(6), QStringLiteral("02 98+(1)."));
    EXPECT_EQ(f.Text(6)->text(), QStringLiteral("02 981"));
    tape(f.Text(3), QStringLiteral("3, rue-des (Lilas)"));
    EXPECT_EQ(f.Text(3)->text(), QStringLiteral("3, rue-des (Lilas)"));
    remplit(f, 0, QStringLiteral("Cabinet Vétérinaire"));
    Collages::tous().front().colle(f.RichText(), QString(250, u'x'));
    clique(f.Command1());
    std::array<QString, 12> v = entree(QStringLiteral("Cabinet Vétérinaire"), {}, QStringLiteral("29000"));
    v[3] = QStringLiteral("3, rue-des (Lilas)");
    v[6] = QStringLiteral("02 981");
    v[11] = QString(200, u'x');
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Admin\\PropSanit.fic")), tiers(1, v));

    // Deleting the only entry closes the window; opened again it is empty, and the next entry
    // takes number 2.
    doubleClique(f.Grid1(), 1);
    EXPECT_EQ(f.RichText()->toPlainText(), QString(200, u'x'));
    repondOui();
    touche(f.Grid1(), Qt::Key_Delete);
    EXPECT_TRUE(attends([&] { return !f.estChargee(); }));
    ListeTiers& g = liste(QStringLiteral("PropTiersSanit"));
    EXPECT_EQ(colonne(g.Grid1(), 0), QStringList({QString()}));
    // The empty row holds no record: a double-click and a delete key touch nothing.
    doubleClique(g.Grid1(), 1);
    EXPECT_FALSE(g.ModeModification);
    touche(g.Grid1(), Qt::Key_Delete);
    remplit(g, 0, QStringLiteral("Labo"));
    clique(g.Command1());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Admin\\PropTiersSanit.fic")), QByteArray("2\r\n"));
    EXPECT_EQ(colonne(g.Grid1(), 0), QStringList({QStringLiteral("2")}));
}

TEST_F(ListesTiers, AjoutRapideDepuisLaCarteDEntree) {
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    clique(c.CommandPlus(4));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropTiersFournAnim"));
    auto* f = dynamic_cast<ListeTiers*>(Fenetres::trouve(QStringLiteral("PropTiersFournAnim")));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Tramivo - KESTRANE - Fournisseurs d'animaux - Ferme du Bois"));
    remplit(*f, 0, QStringLiteral("SCEA Dubois"));
    remplit(*f, 1, QStringLiteral("12345"));
    clique(f->Command1());
    // Written, then closed; the tag is left for the card, which takes the new supplier up.
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic")),
              tiers(1, {QStringLiteral("SCEA Dubois"), QStringLiteral("12345"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}));
    EXPECT_TRUE(attends([&] { return !f->estChargee(); }));
    c.activer();
    EXPECT_TRUE(attends([&] { return Module1.ListeAppelee.isEmpty(); }));
    EXPECT_EQ(c.Combo1(4)->currentText(), QStringLiteral("SCEA Dubois"));
}

// A paste into a postal code or a telephone goes through its key rule, character by character, or
// is refused whole; the entry stores what the boxes show. Every address list.
TEST_F(ListesTiers, CollagesDesCodesEtTelephones) {
    const struct {
        const char* liste;
        const char* fichier;
    } listes[] = {{"PropTiersAdmin", "PropTiers"},     {"PropTiersCliAnim", "PropCliAnim"},     {"PropTiersDiv", "PropDiv"},
                  {"PropTiersFournAlim", "PropFournAlim"}, {"PropTiersFournAnim", "PropFournAnim"}, {"PropTiersFournDiv", "PropFournDiv"},
                  {"PropTiersSanit", "PropSanit"}};
    for (const auto& l : listes) {
        SCOPED_TRACE(l.liste);
        ListeTiers& f = liste(QString::fromLatin1(l.liste));
        for (const Collages::Collage& c : Collages::tous()) {
            SCOPED_TRACE(c.nom);
            c.colle(f.Text(4), QStringLiteral("AB-12"));
            c.colle(f.Text(6), QStringLiteral("+33 6.12-ab"));
            c.colle(f.Text(9), QStringLiteral("02,98"));
            for (int i : {4, 6, 9}) EXPECT_EQ(f.Text(i)->text(), QString()) << i;
        }
        // A number longer than its box is refused whole; a spreadsheet cell comes with its line end.
        repondeur.bips = 0;
        Collages::tous().front().colle(f.Text(4), QStringLiteral("290001"));
        Collages::tous().front().colle(f.Text(9), QStringLiteral("02 98 00 00 00 99"));
        EXPECT_EQ(f.Text(4)->text(), QString());
        EXPECT_EQ(f.Text(9)->text(), QString());
        EXPECT_EQ(repondeur.bips, 2);
        Collages::tous().front().colle(f.Text(4), QStringLiteral("29000\r\n"));
        Collages::tous()[1].colle(f.Text(9), QStringLiteral(" 02 98 00 00 00\n"));
        EXPECT_EQ(f.Text(4)->text(), QStringLiteral("29000"));
        EXPECT_EQ(f.Text(9)->text(), QStringLiteral("02 98 00 00 00"));
        remplit(f, 0, QStringLiteral("Coop"));
        remplit(f, 1, QStringLiteral("FR29"));
        clique(f.Command1());
        std::array<QString, 12> e = entree(QStringLiteral("Coop"), {}, QStringLiteral("29000"));
        e[1] = QStringLiteral("FR29");
        e[9] = QStringLiteral("02 98 00 00 00");
        EXPECT_EQ(lit(QStringLiteral("\\Propos\\Admin\\%1.fic").arg(QString::fromLatin1(l.fichier))), tiers(1, e));
        f.decharger();
    }
    repondeur.bips = 0;
}

// A town pasted with line breaks (a spreadsheet cell, an address copied on two lines) is stored on
// one line, a blank for each break; a character the files cannot hold is refused, pasted or typed,
// with a beep, and never stored as "?".
TEST_F(ListesTiers, SautsDeLigneEtCaracteresHorsDesFichiers) {
    ListeTiers& f = liste(QStringLiteral("PropTiersDiv"));
    remplit(f, 0, QStringLiteral("Coop"));
    for (const Collages::Collage& c : Collages::tous()) {
        SCOPED_TRACE(c.nom);
        f.Text(5)->clear();
        c.colle(f.Text(5), QStringLiteral("Quimper\nCedex 9\r\n"));
        EXPECT_EQ(f.Text(5)->text(), QStringLiteral("Quimper Cedex 9"));
        f.Text(2)->setText(QStringLiteral("Fournisseur"));
        f.Text(2)->setCursorPosition(11);
        repondeur.bips = 0;
        c.colle(f.Text(2), QStringLiteral(" Łódź"));
        EXPECT_EQ(f.Text(2)->text(), QStringLiteral("Fournisseur"));
        EXPECT_EQ(repondeur.bips, 1);
    }
    repondeur.bips = 0;
    tape(f.Text(2), QStringLiteral(" → Pologne"));
    EXPECT_EQ(f.Text(2)->text(), QStringLiteral("Fournisseur  Pologne"));
    EXPECT_EQ(repondeur.bips, 1);
    repondeur.bips = 0;
    clique(f.Command1());
    EXPECT_EQ(lit(Fichier), tiers(1, entree(QStringLiteral("Coop"), QStringLiteral("Fournisseur  Pologne"), {}, QStringLiteral("Quimper Cedex 9"))));
}

// An address of the "Divers" list whose observation holds lines ended by a line feed alone, as files
// written elsewhere hold them: at its field's width once each break counts two bytes (33 lines "abcd"
// and "ab", 167 bytes), and past it (40 lines "abcd", 200 bytes). Opened, it shows whole; saved
// unchanged, its record keeps every byte. Changed while it no longer fits with its breaks as CR LF,
// the save is refused with a word and writes nothing.
TEST_F(ListesTiers, ObservationAuxSautsDeLigneSeulsGardeeEntiere) {
    const QString aSaLargeur = u"abcd\n"_qs.repeated(33) + u"ab"_qs;
    const QString auDela = u"abcd\n"_qs.repeated(40);
    std::array<QString, 12> a = entree(u"Garage"_qs), b = entree(u"Voisin"_qs);
    a[11] = aSaLargeur;
    b[11] = auDela;
    const QByteArray fichier = tiers(1, a) + tiers(2, b);
    ecrit(Fichier, fichier);
    ecrit(CompteurListe, "2\r\n");
    ListeTiers& f = liste(u"PropTiersDiv"_qs);
    ASSERT_EQ(colonne(f.Grid1(), 1), QStringList({u"Garage"_qs, u"Voisin"_qs}));
    for (const auto& [ligne, observation] : {std::pair{1, aSaLargeur}, std::pair{2, auDela}}) {
        SCOPED_TRACE(ligne);
        doubleClique(f.Grid1(), ligne);
        ASSERT_TRUE(f.ModeModification);
        EXPECT_EQ(f.RichText()->toPlainText(), observation);
        appuie(f.Command1());
        EXPECT_FALSE(f.ModeModification);
        EXPECT_EQ(lit(Fichier), fichier);
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // The last line break erased: 39 breaks and 160 letters, 238 bytes once written.
    doubleClique(f.Grid1(), 2);
    f.RichText()->setFocus();
    touche(f.RichText(), Qt::Key_End, Qt::ControlModifier);
    touche(f.RichText(), Qt::Key_Backspace);
    repondeur.bips = 0;
    repondOK();
    appuie(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, u"Ce texte est trop long pour sa fiche : 238 caractères pour 200 au plus, un retour à la ligne "
                                         u"comptant pour deux.\rRaccourcissez-le : rien n'a été enregistré."_qs);
    EXPECT_EQ(repondeur.boites[0].style, Stop);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(lit(Fichier), fichier);
    EXPECT_EQ(lit(CompteurListe), "2\r\n");
    // Still open on the address, the caret where the field ends (33 lines and "ab").
    EXPECT_TRUE(f.ModeModification);
    EXPECT_EQ(f.RichText()->toPlainText(), auDela.chopped(1));
    EXPECT_EQ(f.RichText()->textCursor().position(), 167);
}
