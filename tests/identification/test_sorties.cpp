// The exit cards driven as the farmer does: a sow leaving from her edit card, the refusals of the
// save, piglets leaving a litter (a count refused, then weights and prices), the last piglets
// leaving, a litter without earlier events, the correction of a litter's exit and the edit card of a
// breeding animal's exit; records checked byte for byte.
#include <QCheckBox>
#include <QGroupBox>
#include <QStyleOptionGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QCalendarWidget>

#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Cons.h"
#include "identification/Ident_Sorties_Engr.h"
#include "identification/Ident_Sorties_Engr_Cons.h"
#include "identification/Identification.h"
#include "store/EnregistrementAnimal.h"
#include "store/FichePortee.h"
#include "support/Collages.h"
#include "support/Lisibilite.h"
#include "test_entrees_banc.h"
#include "ui/CadreCalendrier.h"
#include "ui/Grille.h"

namespace {
const QString Truie = QStringLiteral("FR12ABC_1234_12345");
const QString Portee = QStringLiteral("FR12ABC_2026______");
const QString Lot = QStringLiteral("0001 Verraterie");
const QString Batiment = QStringLiteral("Bât. 2 - Case 4");
const QString Portees_ = QStringLiteral("\\Identite\\Portées.fic");
const QString CourPortees = QStringLiteral("\\Identite\\CourPortees.fic");

class SortiesAnimaux : public BancEntrees {
protected:
    void SetUp() override {
        BancEntrees::SetUp();
        ferme();
        ecrit(QStringLiteral("\\Propos\\Admin\\PropCliAnim.fic"), tiers(1, QStringLiteral("Abattoir Martin"), QStringLiteral("C1")));
        ecrit(QStringLiteral("\\Propos\\Admin\\PropTiersCliAnim.fic"), "1\r\n");
    }

    // An animal created as its entry card would: identification, rank, type, dates, lot, counts.
    int animal(const QString& ident, int bande, const QString& effectifs, const QString& naissance = QStringLiteral("__/__/____")) {
        return animalEntre(ident, bande, effectifs, [&](EnregistrementAnimal::NouvelAnimal& a) { a.identite.DateNaissance = naissance; });
    }
    // An event of the log of litter n, carrying her number as the litter windows write it.
    void evenement(int n, const QString& genre, const QString& type, const QString& categorie, int age) {
        FichePortee e = Portees::vierge();
        e.NumIdentification = Portee;
        e.Bande = 3;
        e.Reserve1 = int16_t(n);
        e.Evenement = genre;
        e.Type = type;
        e.Categorie = categorie;
        e.AgeJours = int16_t(age);
        ASSERT_TRUE(Portees::ajoute(e).ok());
    }
    QByteArray identite(int n) const { return fiche(Identites, n, 1288, 1278); }
    QByteArray evenementLu(int n) const { return fiche(Portees_, n, 529, 529); }

    // The herd grid's animal numbers, with or without "Sortis".
    QStringList registre(bool sortis) {
        Module1.OptionSortis = int16_t(sortis ? 1 : 0);
        auto& f = ouvre<Identification>();
        QStringList r;
        for (int l = 1; l < f.Grid1()->Rows(); ++l)
            if (!f.Grid1()->TextMatrix(l, 0).isEmpty()) r << f.Grid1()->TextMatrix(l, 0);
        f.decharger();
        return r;
    }

    // An exit record as every card writes it: the key members, the typed ones, empty masks for the
    // hidden dates, the reserved members blank.
    static Octets ficheSortie(int n, const QString& ident, int bande) {
        Octets s(657);
        s.entier(0, n).texte(2, ident, 20).entier(22, bande);
        s.entier(329, 0).texte(331, QStringLiteral("__/__/____"), 10).entier(341, 0).texte(343, QStringLiteral("__/__/____"), 10);
        s.entier(553, 0).entier(555, 0);
        return s;
    }
};
}  // namespace

TEST_F(SortiesAnimaux, TruieSortieDepuisSaFiche) {
    const int n = animal(Truie, 0, QString());
    const QByteArray avant = identite(n);
    // The entry type and the lot are stored padded with blanks.
    ASSERT_EQ(avant.mid(110, 40), QByteArray("4 Reproducteurs").leftJustified(40));
    ASSERT_EQ(avant.mid(914, 40), QByteArray("0001 Verraterie").leftJustified(40));
    Module1.NumFicheAnimal = int16_t(n);
    auto& carteEntree = ouvre<Ident_Entrees_Cons>();
    Module1.NumFicheAnimal = 0;  // another window cleared it: the edit card still opens on its own animal
    clique(carteEntree.controle<QPushButton>(QStringLiteral("Command2")));
    auto& carte = Fenetres::get<Ident_Sorties>();
    ASSERT_TRUE(carte.isVisible());
    EXPECT_EQ(carte.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Sortie de Reproducteur") + Module1.SuffixeTitre);
    EXPECT_EQ(carte.TextGris(0)->text(), Truie);
    EXPECT_EQ(carte.TextGris(4)->text(), QStringLiteral("10/01/2026"));
    // Both shown, and the types listed, without their blanks.
    EXPECT_EQ(carte.Combo1(0)->currentText(), QStringLiteral("4 Reproducteurs"));
    EXPECT_EQ(carte.Combo1(3)->currentText(), Lot);
    EXPECT_EQ(carte.TextGris(6)->text().trimmed(), Batiment);
    EXPECT_EQ(carte.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("000"));
    EXPECT_TRUE(carte.TextNb(10)->isHidden());
    EXPECT_TRUE(carte.TextGris(1)->isHidden());
    ASSERT_EQ(carte.Combo1(1)->count(), 1);
    EXPECT_EQ(carte.Combo1(1)->itemText(0), QStringLiteral("Abattoir Martin"));
    EXPECT_EQ(carte.Combo1(0)->itemText(0), QStringLiteral("1 Porcelets 8 kg"));

    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("5 Réformes")));
    EXPECT_EQ(carte.Combo1(0)->currentText(), QStringLiteral("5 Réformes"));
    choisit(carte.Combo1(1), 0);
    choisit(carte.Combo1(2), 0);
    tape(carte.MaskEdBoxHeure(0), QStringLiteral("0915"));
    tape(carte.TextNb(9), QStringLiteral("12"));
    tape(carte.Text(0), QStringLiteral("AB-123-CD"));
    tape(carte.TextNb(1), QStringLiteral("180,5"));
    EXPECT_EQ(carte.TextNb(1)->text(), QStringLiteral("180.5"));
    tape(carte.TextNb(1), QStringLiteral("."));  // a second point is refused
    quitteChamp(carte.TextNb(1));
    tape(carte.TextNb(5), QStringLiteral("250"));
    quitteChamp(carte.TextNb(5));
    tape(carte.Text(2), QStringLiteral("E-3"));
    carte.RichTextBox()->setPlainText(QStringLiteral("Boiteuse\nréformée"));
    clique(carte.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(carte.estChargee());
    EXPECT_TRUE(carteEntree.isVisible());

    Octets s = ficheSortie(n, Truie, 0);
    s.texte(24, QString(), 40).texte(64, QStringLiteral("14 Large White/Piétrain"), 40);
    s.texte(104, QStringLiteral("5 Réformes"), 40).texte(144, QStringLiteral("Abattoir Martin"), 40);
    s.texte(184, QStringLiteral("14/03/2026"), 10).texte(194, QStringLiteral("09:15"), 5);
    s.texte(199, QStringLiteral("Transports Roux"), 40).texte(239, QStringLiteral("AB-123-CD"), 15);
    s.texte(254, QStringLiteral("000"), 10).texte(264, QStringLiteral("180.5"), 10).texte(284, QStringLiteral("250"), 10);
    s.texte(309, QStringLiteral("E-3"), 10).texte(353, QStringLiteral("Boiteuse\r\nréformée"), 200);
    s.texte(557, QStringLiteral("12"), 10);
    EXPECT_EQ(fiche(Sorties, n, 657, 657), s.b);
    QByteArray attendu = avant;
    attendu[150] = '5';
    EXPECT_EQ(identite(n), attendu);
    EXPECT_FALSE(existe(Portees_));
    EXPECT_EQ(lit(CourPortees), QByteArray("0\r\n"));

    EXPECT_EQ(registre(false), QStringList());
    EXPECT_EQ(registre(true), QStringList({QStringLiteral("1")}));
}

// A remark longer than the observation's 200 bytes pasted with Ctrl+V: the box keeps what fits, each
// line break counting the CR LF the file stores, and the save stores exactly what the box shows.
TEST_F(SortiesAnimaux, UneRemarqueColleeTropLongueEstCoupeeCommeEnregistree) {
    const struct {
        const char* ident;
        QString colle, montre;
        QByteArray stocke;
    } cas[] = {
        {"FR12ABC_1234_12345", QString(250, u'r'), QString(200, u'r'), QByteArray(200, 'r')},
        {"FR12ABC_1234_12346", QStringList(60, QStringLiteral("ab")).join(QStringLiteral("\r\n")), QStringLiteral("ab\n").repeated(50),
         QByteArray("ab\r\n").repeated(50)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ident);
        const int n = animal(QString::fromLatin1(c.ident), 0, QString());
        Module1.NumFicheAnimal = int16_t(n);
        auto& carte = ouvre<Ident_Sorties>();
        ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("5 Réformes")));
        Collages::cle(carte.RichTextBox(), c.colle, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(carte.RichTextBox()->toPlainText(), c.montre);
        clique(carte.Command1());
        EXPECT_TRUE(repondeur.boites.isEmpty());
        EXPECT_FALSE(carte.estChargee());
        EXPECT_EQ(fiche(Sorties, n, 657, 657).mid(353, 200), c.stocke);
    }
}

TEST_F(SortiesAnimaux, ValeursEntieresDansLaPoliceDeLaCarte) {
    using namespace Lisibilite;
    const int n = animal(QStringLiteral("FR12345_2020_00011"), 0, QString());
    Module1.NumFicheAnimal = int16_t(n);
    auto& carte = ouvre<Ident_Sorties>();
    QGroupBox* identite = carte.controle<QGroupBox>(QStringLiteral("IdentFrame1"));
    // The frame's caption alone is 9.75 bold italic; the controls inside keep the card's font.
    EXPECT_EQ(identite->font().pointSizeF(), 9.75);
    EXPECT_TRUE(identite->font().bold() && identite->font().italic());
    for (const char* nom : {"TextGris(0)", "TextGris(4)", "TextGris(6)", "Combo1(0)", "Combo1(3)", "MaskEdBoxDate(0)", "CommandDate(0)",
                            "MaskEdBoxHeure(0)", "Combo1(1)", "Combo1(2)", "TextNb(9)", "Text(0)", "Text(1)", "TextNb(1)", "Command1",
                            "RichTextBox"})
        EXPECT_TRUE(policeParDefaut(carte.controle<QWidget>(QString::fromLatin1(nom))));
    // The month calendar, built when first asked for, too.
    EXPECT_TRUE(policeParDefaut(carte.FrameCalendrier()->MonthView()));
    EXPECT_EQ(carte.controle<QLabel>(QStringLiteral("IdentLabel1(0)"))->font().pointSizeF(), 8.25);
    EXPECT_TRUE(carte.controle<QLabel>(QStringLiteral("IdentLabel1(0)"))->font().bold());

    // The stored values shown from their first character.
    EXPECT_EQ(carte.TextGris(0)->text().trimmed(), QStringLiteral("FR12345_2020_00011"));
    EXPECT_EQ(carte.Combo1(0)->currentText(), QStringLiteral("4 Reproducteurs"));
    for (QLineEdit* t : {carte.TextGris(0), carte.TextGris(4), carte.TextGris(6)}) EXPECT_TRUE(montreEnEntier(t));
    for (int i : {0, 3}) EXPECT_TRUE(montreEnEntier(carte.Combo1(i)));
    tape(carte.Text(1), QStringLiteral("F2021-003"));
    quitteChamp(carte.Text(1));
    EXPECT_TRUE(montreEnEntier(carte.Text(1)));

    // The caption "Identité" is not covered by the frame's controls.
    QStyleOptionGroupBox o;
    o.initFrom(identite);
    o.text = identite->title();
    o.textAlignment = identite->alignment();
    o.subControls = QStyle::SC_GroupBoxLabel;
    const QRect legende = identite->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, identite);
    EXPECT_GE(legende.width(), identite->fontMetrics().horizontalAdvance(identite->title()));
    for (QWidget* w : identite->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) {
            EXPECT_FALSE(w->geometry().intersects(legende)) << w->objectName().toStdString();
        }

    // The calendar frame's caption: white italic 8.25.
    CadreCalendrier* calendrier = carte.FrameCalendrier();
    EXPECT_EQ(calendrier->font().pointSizeF(), 8.25);
    EXPECT_TRUE(calendrier->font().italic());
    EXPECT_FALSE(calendrier->font().bold());
    EXPECT_EQ(calendrier->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(SortiesAnimaux, FicheDEntreeDansSaPoliceEtSesBoutonsALeurTaille) {
    using namespace Lisibilite;
    Module1.NumFicheAnimal = int16_t(animal(Truie, 0, QString()));
    auto& fiche = ouvre<Ident_Entrees_Cons>();
    // Every control inside the card's frames, the calendar's too, in the card's font unless it has
    // one of its own (labels, option buttons, "+").
    int vus = 0;
    for (QGroupBox* cadre : fiche.findChildren<QGroupBox*>())
        for (QWidget* w : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QTextEdit*>(w) ||
                 (qobject_cast<QPushButton*>(w) && static_cast<QPushButton*>(w)->text() != QStringLiteral("+"))) &&
                w->objectName() != QStringLiteral("CommandCalend") && w->objectName() != QStringLiteral("MaskEdBoxIdent")) {
                EXPECT_TRUE(policeParDefaut(w));
                ++vus;
            }
    EXPECT_GT(vus, 10);
    EXPECT_TRUE(policeParDefaut(fiche.FrameCalendrier()->MonthView()));
    for (const char* nom : {"Command1(0)", "Command1(1)", "Command2"}) {
        auto* b = fiche.controle<QPushButton>(QString::fromLatin1(nom));
        const int marges = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + marges, b->width()) << nom;
    }
    EXPECT_EQ(fiche.controle<QPushButton>(QStringLiteral("Command1(0)"))->text(), QStringLiteral("Suite (Généalogie)"));
}

TEST_F(SortiesAnimaux, RefusDeLEnregistrement) {
    const int n = animal(Truie, 0, QString());
    const QByteArray sorties = lit(Sorties);
    Module1.NumFicheAnimal = int16_t(n);
    auto& carte = ouvre<Ident_Sorties>();
    carte.Combo1(0)->setEditText(QString());
    repondOK();
    clique(carte.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Type - Veuillez choisir le Type"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);

    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("5 Réformes")));
    carte.MaskEdBoxDate(0)->vide();
    repondOK();
    clique(carte.Command1());
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Date Sortie - Veuillez renseigner la date"));
    EXPECT_TRUE(carte.estChargee());
    EXPECT_EQ(lit(Sorties), sorties);
    EXPECT_EQ(identite(n).at(150), ' ');

    // The animal is deleted meanwhile: the card says so and closes, writing nothing.
    ASSERT_TRUE(Animaux::ecritSupprime(n));
    tape(carte.MaskEdBoxDate(0), QStringLiteral("20032026"));
    repondOK();
    clique(carte.Command1());
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte,
              QStringLiteral("Cet animal a été supprimé depuis l'affichage de la fiche : rien n'a été enregistré."));
    laisseFiler();
    EXPECT_FALSE(carte.estChargee());

    // Cards opened on no animal, past the last one, or on a deleted one.
    for (int numero : {0, 2, n}) {
        Module1.NumFicheAnimal = int16_t(numero);
        repondOK();
        ouvre<Ident_Sorties>();
        laisseFiler();
        EXPECT_FALSE(Fenetres::get<Ident_Sorties>().estChargee()) << numero;
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Fiche introuvable"));
    }
}

// Piglets leave a litter: too many males refused, then two males and a female with weights and
// prices; the litter's counts, its exit record and the event's real numbers byte for byte.
TEST_F(SortiesAnimaux, SortieDAnimauxDUnePortee) {
    const int n = animal(Portee, 3, QStringLiteral("010005005000000000000010000000004003"), QStringLiteral("04/02/2026"));
    evenement(n, QStringLiteral("Sevrage"), QStringLiteral("2 Porcelets 25 kg"), QStringLiteral("Porcelets sevrés"), 28);
    // The type of the latest event, stored padded, shown without its blanks.
    ASSERT_EQ(evenementLu(1).mid(150, 25), QByteArray("2 Porcelets 25 kg").leftJustified(25));
    Module1.NumFicheAnimal = int16_t(n);
    auto& carte = ouvre<Ident_Sorties_Engr>();
    EXPECT_EQ(carte.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Sortie d'animaux") + Module1.SuffixeTitre);
    EXPECT_EQ(carte.TextGris(1)->text(), QStringLiteral("003"));
    EXPECT_FALSE(carte.TextNb(10)->isHidden());
    EXPECT_EQ(carte.TextNb(10)->text(), QStringLiteral("004"));
    EXPECT_EQ(carte.TextNb(11)->text(), QStringLiteral("003"));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("007"));
    EXPECT_EQ(carte.Combo1(0)->currentText(), QStringLiteral("2 Porcelets 25 kg"));
    EXPECT_EQ(carte.Combo1(3)->currentText(), Lot);
    EXPECT_EQ(carte.ResteMalesAvant, 4);
    EXPECT_EQ(carte.ResteFemellesAvant, 3);

    touche(carte.TextNb(10), Qt::Key_Backspace);
    tape(carte.TextNb(10), QStringLiteral("5."));  // digits only: the point empties the box
    EXPECT_EQ(carte.TextNb(10)->text(), QString());
    tape(carte.TextNb(10), QStringLiteral("5"));
    repondOK();
    quitteChamp(carte.TextNb(10));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Le nombre de Sorties est supérieur aux animaux restant"));
    EXPECT_EQ(repondeur.boites[0].titre, QStringLiteral("Sorties"));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(carte.TextNb(10)->text(), QString());
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("003"));

    tape(carte.TextNb(10), QStringLiteral("2"));
    quitteChamp(carte.TextNb(10));
    EXPECT_EQ(carte.TextNb(10)->text(), QStringLiteral("002"));
    touche(carte.TextNb(11), Qt::Key_Backspace);
    tape(carte.TextNb(11), QStringLiteral("1"));
    quitteChamp(carte.TextNb(11));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("003"));
    tape(carte.TextNb(1), QStringLiteral("300"));
    quitteChamp(carte.TextNb(1));
    EXPECT_EQ(carte.TextNb(1)->text(), QStringLiteral("300.00"));
    EXPECT_EQ(carte.TextNb(2)->text(), QStringLiteral("100.00"));
    tape(carte.TextNb(5), QStringLiteral("450"));
    quitteChamp(carte.TextNb(5));
    EXPECT_EQ(carte.TextNb(6)->text(), QStringLiteral("150.00"));
    tape(carte.TextNb(7), QStringLiteral("1.35"));
    tape(carte.TextNb(8), QStringLiteral("1.8"));
    tape(carte.TextNb(4), QStringLiteral("12.5"));
    // A lot chosen shows its place; a lot typed by hand has none.
    tape(carte.Combo1(3)->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(carte.TextGris(6)->text(), QString());
    choisit(carte.Combo1(3), 0);
    EXPECT_EQ(carte.TextGris(5)->text(), QStringLiteral("Site A"));
    EXPECT_EQ(carte.TextGris(6)->text(), Batiment);
    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("1 Porcelets 8 kg")));
    carte.RichTextBox()->setPlainText(QStringLiteral("Vendus"));
    clique(carte.Command1());
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_FALSE(carte.estChargee());

    // The 3 sold are no longer to wean.
    const QString effectifs = QStringLiteral("010005005000000000000007000003002002");
    EXPECT_EQ(identite(n).mid(1198, 40), (effectifs + QStringLiteral("    ")).toLatin1());
    EXPECT_EQ(identite(n).at(150), '1');
    Octets s = ficheSortie(n, Portee, 3);
    s.texte(24, QString(), 40).texte(64, QStringLiteral("14 Large White/Piétrain"), 40);
    s.texte(104, QStringLiteral("1 Porcelets 8 kg"), 40).texte(184, QStringLiteral("14/03/2026"), 10);
    s.texte(194, QStringLiteral("__:__"), 5).texte(254, QStringLiteral("003"), 10).texte(264, QStringLiteral("300.00"), 10);
    s.texte(284, QStringLiteral("450.00"), 10).texte(353, QStringLiteral("Vendus"), 200);
    EXPECT_EQ(fiche(Sorties, n, 657, 657), s.b);

    EXPECT_EQ(lit(CourPortees), QByteArray("2\r\n"));
    Octets e(529);
    e.entier(0, 2).texte(2, Portee, 20).entier(22, 3);
    const int comptes[13] = {10, 5, 5, 0, 0, 0, 0, 7, 0, 3, 2, 2, 28};
    for (int k = 0; k < 13; ++k) e.entier(24 + 2 * k, comptes[k]);
    e.texte(50, QStringLiteral("Sortie"), 20).texte(70, QStringLiteral("14/03/2026"), 10);
    e.reel(80, 2).reel(84, 1).reel(88, 1.35f).reel(92, 1.8f).reel(96, 12.5f);
    e.texte(100, Lot, 25).texte(125, Batiment, 25).texte(150, QStringLiteral("1 Porcelets 8 kg"), 25);
    e.texte(175, QStringLiteral("Porcelets sevrés"), 25).texte(200, QStringLiteral("Site A"), 25);
    e.texte(225, QStringLiteral("Vendus"), 200).entier(425, 1).entier(427, 0);  // the litter's own
    EXPECT_EQ(evenementLu(2), e.b);
}

// The last piglets leave: the litter is then listed only with "Sortis"; a group with blank counts
// keeps the number-of-animals rule. The litter had no earlier event: its age on the working date.
TEST_F(SortiesAnimaux, DerniersAnimauxDUnePorteeSansEvenement) {
    const int n = animal(Portee, 3, QStringLiteral("010005005000000000000002000008001001"), QStringLiteral("04/02/2026"));
    const int groupe = animal(QStringLiteral("FR99XYZ_2026______"), 1, QString());
    Module1.NumFicheAnimal = int16_t(groupe);
    auto& sortieGroupe = ouvre<Ident_Sorties_Engr>();
    ASSERT_TRUE(choisit(sortieGroupe.Combo1(0), QStringLiteral("3 Porcs charcutiers")));
    repondOK();  // blank counts: no animal can leave
    clique(sortieGroupe.Command1());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Nb animaux - Veuillez renseigner le nombre d'animaux"));
    sortieGroupe.decharger();
    // The breeding-animal card on the group: its exit code alone, its counts stay blank.
    Module1.NumFicheAnimal = int16_t(groupe);
    auto& reproducteur = ouvre<Ident_Sorties>();
    ASSERT_TRUE(choisit(reproducteur.Combo1(0), QStringLiteral("3 Porcs charcutiers")));
    clique(reproducteur.Command1());
    EXPECT_FALSE(reproducteur.estChargee());

    Module1.NumFicheAnimal = int16_t(n);
    auto& carte = ouvre<Ident_Sorties_Engr>();
    EXPECT_EQ(carte.Combo1(0)->currentText().trimmed(), QStringLiteral("1 Porcelets 8 kg"));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("002"));
    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("3 Porcs charcutiers")));
    clique(carte.Command1());
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(identite(n).mid(1198, 36), QByteArray("010005005000000000000000000010000000"));
    Octets e(529);
    e.entier(0, 1).texte(2, Portee, 20).entier(22, 3);
    const int comptes[13] = {10, 5, 5, 0, 0, 0, 0, 0, 0, 10, 0, 0, 38};
    for (int k = 0; k < 13; ++k) e.entier(24 + 2 * k, comptes[k]);
    e.texte(50, QStringLiteral("Sortie"), 20).texte(70, QStringLiteral("14/03/2026"), 10);
    e.reel(80, 1).reel(84, 1).reel(88, 0).reel(92, 0).reel(96, 0);
    e.texte(100, Lot, 25).texte(125, Batiment, 25).texte(150, QStringLiteral("3 Porcs charcutiers"), 25);
    e.entier(425, 1).entier(427, 0);  // the litter's own
    EXPECT_EQ(evenementLu(1), e.b);

    EXPECT_EQ(registre(false), QStringList({QString::number(groupe)}));
    EXPECT_EQ(registre(true), QStringList({QString::number(groupe), QString::number(n)}));
}

// A litter with no piglet left but no exit code (all stillborn, or every piglet dead) is listed
// only with "Sortis", as one emptied by its exits; one with piglets left is listed.
TEST_F(SortiesAnimaux, PorteeVideSansCodeDeSortie) {
    const int mortsNes = animal(Portee, 3, QStringLiteral("000000000000010000000000000000000000"));
    const int morts = animal(Portee, 4, QStringLiteral("000000000008000000000000000000000000"));
    const int vivante = animal(Portee, 5, QStringLiteral("009005004000000000000009000000005004"));
    EXPECT_EQ(registre(false), QStringList({QString::number(vivante)}));
    EXPECT_EQ(registre(true), QStringList({QString::number(vivante), QString::number(morts), QString::number(mortsNes)}));
}

// The correction of a litter's exit: the counts before it leave that exit out; the event is
// rewritten in place, its counts and those of the later events moved by the correction; an older
// exit keeps its own type and the exit record.
TEST_F(SortiesAnimaux, CorrectionDUneSortieDePortee) {
    const int n = animal(Portee, 3, QStringLiteral("010005005000000000000010000000005005"), QStringLiteral("04/02/2026"));
    Module1.NumFicheAnimal = int16_t(n);
    auto sortie = [&](const QString& type, const QString& m, const QString& f) {
        auto& c = ouvre<Ident_Sorties_Engr>();
        ASSERT_TRUE(choisit(c.Combo1(0), type));
        c.TextNb(10)->setText(m);
        c.TextNb(11)->setText(f);
        tape(c.TextNb(7), QStringLiteral("1.35"));
        clique(c.Command1());
        ASSERT_FALSE(c.estChargee());
    };
    sortie(QStringLiteral("1 Porcelets 8 kg"), QStringLiteral("2"), QStringLiteral("2"));     // event 1
    sortie(QStringLiteral("2 Porcelets 25 kg"), QStringLiteral("1"), QStringLiteral("1"));    // event 2
    const QByteArray sortiesAvant = fiche(Sorties, n, 657, 657);

    Module1.NumFichePortee = 1;
    auto& carte = ouvre<Ident_Sorties_Engr_Cons>();
    EXPECT_EQ(carte.TextGris(1)->text(), QStringLiteral("3"));
    EXPECT_EQ(carte.TextNb(10)->text(), QStringLiteral("002"));
    EXPECT_EQ(carte.TextNb(0)->text(), QStringLiteral("004"));
    EXPECT_EQ(carte.TextNb(7)->text(), QStringLiteral("1.35"));
    EXPECT_EQ(carte.TextNb(4)->text(), QStringLiteral("0.00"));
    EXPECT_EQ(carte.Combo1(0)->currentText().trimmed(), QStringLiteral("1 Porcelets 8 kg"));
    EXPECT_EQ(carte.ResteMalesAvant, 4);
    EXPECT_EQ(carte.ResteFemellesAvant, 4);
    EXPECT_EQ(carte.SortisAvant, 2);
    touche(carte.TextNb(10), Qt::Key_Backspace);
    tape(carte.TextNb(10), QStringLiteral("4"));
    quitteChamp(carte.TextNb(10));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    clique(carte.Command1());
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(identite(n).mid(1198, 36), QByteArray("010005005000000000000002000008000002"));
    EXPECT_EQ(identite(n).at(150), '2');
    EXPECT_EQ(fiche(Sorties, n, 657, 657), sortiesAvant);
    EXPECT_EQ(lit(CourPortees), QByteArray("2\r\n"));
    const QByteArray un = evenementLu(1);
    EXPECT_EQ(un.mid(0, 2), entier16(1));
    // Event 1 and the later event 2 each count the two more males out, sold before the weaning:
    // A sevrer, Sortis, Reste (M), Reste (F).
    EXPECT_EQ(un.mid(24, 24), entier16(10) + entier16(5) + entier16(5) + QByteArray(8, '\0') + entier16(4) + entier16(0) +
                                  entier16(6) + entier16(1) + entier16(3));
    EXPECT_EQ(evenementLu(2).mid(38, 10), entier16(2) + entier16(0) + entier16(8) + entier16(0) + entier16(2));
    EXPECT_EQ(un.mid(150, 25), membre("1 Porcelets 8 kg", 25));
    EXPECT_EQ(un.mid(80, 4), Octets(4).reel(0, 4).b);

    // A number that is no exit of this litter.
    Module1.NumFichePortee = 7;
    repondOK();
    ouvre<Ident_Sorties_Engr_Cons>();
    laisseFiler();
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Fiche introuvable"));
    EXPECT_FALSE(Fenetres::get<Ident_Sorties_Engr_Cons>().estChargee());
}

// The edit card of a breeding animal's exit loads the exit record and saves it back with the code.
TEST_F(SortiesAnimaux, ModificationDeLaSortieDUnReproducteur) {
    const int n = animal(Truie, 0, QString());
    Module1.NumFicheAnimal = int16_t(n);
    auto& carte = ouvre<Ident_Sorties>();
    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("5 Réformes")));
    tape(carte.TextNb(9), QStringLiteral("12"));
    tape(carte.Text(3), QStringLiteral("N1"));
    clique(carte.Command1());
    ASSERT_FALSE(carte.estChargee());

    auto& edition = ouvre<Ident_Sorties_Cons>();
    EXPECT_EQ(edition.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Sortie d'un animal") + Module1.SuffixeTitre);
    EXPECT_EQ(edition.Combo1(0)->currentText(), QStringLiteral("5 Réformes"));
    EXPECT_EQ(edition.Combo1(0)->itemText(0), QStringLiteral("B  Sortie Boucherie"));
    EXPECT_EQ(edition.TextNb(9)->text(), QStringLiteral("12        "));
    EXPECT_EQ(edition.MaskEdBoxHeure(0)->text(), QStringLiteral("__:__"));
    EXPECT_EQ(edition.Text(3)->text(), QStringLiteral("N1"));
    EXPECT_TRUE(edition.findChild<QLabel*>(QStringLiteral("MvtLabel2(7)"))->isHidden());
    clique(edition.CommandPlus(3));  // beside the hidden lot: nothing
    EXPECT_EQ(Module1.ListeAppelee, QString());
    EXPECT_EQ(Fenetres::active(), &edition);
    const QByteArray avant = fiche(Sorties, n, 657, 657);
    ASSERT_TRUE(choisit(edition.Combo1(0), QStringLiteral("B  Sortie Boucherie")));
    clique(edition.Command1());
    EXPECT_FALSE(edition.estChargee());
    QByteArray attendu = avant;
    attendu.replace(104, 40, membre("B  Sortie Boucherie", 40));
    EXPECT_EQ(fiche(Sorties, n, 657, 657), attendu);
    EXPECT_EQ(identite(n).at(150), 'B');
    EXPECT_FALSE(existe(Portees_));
}

// Shown again by the edit card of another animal, a card loads that animal; activated with no
// current animal, it stays as it is. The "+" buttons open their lists and the card reloads none.
TEST_F(SortiesAnimaux, RechargementEtAjoutRapide) {
    const int truie = animal(Truie, 0, QString());
    const int portee = animal(Portee, 3, QStringLiteral("010005005000000000000010000000004003"));
    Module1.NumFicheAnimal = int16_t(truie);
    auto& carte = ouvre<Ident_Sorties>();
    tape(carte.Text(3), QStringLiteral("N1"));
    Module1.NumFicheAnimal = int16_t(portee);
    auto& edition = ouvre<Ident_Entrees_Cons>();
    Module1.NumFicheAnimal = 0;
    carte.activer();
    laisseFiler();
    EXPECT_EQ(carte.TextGris(0)->text(), Truie);
    EXPECT_EQ(carte.Text(3)->text(), QStringLiteral("N1"));
    edition.activer();
    clique(edition.controle<QPushButton>(QStringLiteral("Command2")));
    laisseFiler();
    ASSERT_TRUE(carte.estChargee());
    EXPECT_EQ(carte.TextGris(0)->text(), Portee);
    EXPECT_EQ(carte.Text(3)->text(), QString());

    const int types = carte.Combo1(0)->count();
    clique(carte.CommandPlus(0));
    Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAnimTypes"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimTypes"));
    liste->decharger();
    carte.activer();
    EXPECT_EQ(carte.Combo1(0)->count(), types);
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimTypes"));
    clique(carte.CommandPlus(1));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropTiersCliAnim"));
    if (Fenetre* clients = Fenetres::trouve(QStringLiteral("PropTiersCliAnim"))) clients->decharger();

    // The calendar fills the exit date.
    clique(carte.controle<QPushButton>(QStringLiteral("CommandDate(0)")));
    EXPECT_TRUE(carte.FrameCalendrier()->isVisible());
    carte.MaskEdBoxDate(0)->vide();
    carte.FrameCalendrier()->PoseDateDuJour();
    EXPECT_EQ(carte.MaskEdBoxDate(0)->text(), QStringLiteral("14/03/2026"));
    EXPECT_FALSE(carte.FrameCalendrier()->isVisible());
}

// A sow's exit card keeps her while the farmer looks at another animal in the register: back on the
// card, nothing typed is lost and "Enregistrer" records her exit, not the other's. Her edit card's
// "Sortie" brings the same card back as it was.
TEST_F(SortiesAnimaux, LaCarteGardeSonAnimal) {
    const int truie = animal(Truie, 0, QString());
    const int autre = animal(QStringLiteral("FR12ABC_9999_00001"), 0, QString());
    auto& registre = ouvre<Identification>();
    Module1.NumFicheAnimal = int16_t(truie);
    auto& edition = ouvre<Ident_Entrees_Cons>();
    clique(edition.controle<QPushButton>(QStringLiteral("Command2")));
    auto& carte = Fenetres::get<Ident_Sorties>();
    ASSERT_TRUE(carte.isVisible());
    ASSERT_TRUE(choisit(carte.Combo1(0), QStringLiteral("5 Réformes")));
    tape(carte.Text(3), QStringLiteral("N1"));

    registre.activer();
    int ligne = 0;
    for (int l = 1; l < registre.Grid1()->Rows(); ++l)
        if (registre.Grid1()->TextMatrix(l, 0) == QString::number(autre)) ligne = l;
    ASSERT_GT(ligne, 0);
    doubleClique(registre.Grid1(), ligne, 1);
    registre.MenuFlot()->hide();
    ASSERT_EQ(Module1.NumFicheAnimal, autre);
    carte.activer();
    laisseFiler();
    ASSERT_TRUE(carte.estChargee());
    EXPECT_EQ(carte.TextGris(0)->text(), Truie);
    EXPECT_EQ(carte.Text(3)->text(), QStringLiteral("N1"));
    EXPECT_EQ(carte.Combo1(0)->currentText().trimmed(), QStringLiteral("5 Réformes"));

    edition.activer();
    clique(edition.controle<QPushButton>(QStringLiteral("Command2")));
    laisseFiler();
    EXPECT_EQ(carte.Text(3)->text(), QStringLiteral("N1"));

    const QByteArray autreAvant = identite(autre), sortieAutreAvant = fiche(Sorties, autre, 657, 657);
    Module1.NumFicheAnimal = int16_t(autre);
    clique(carte.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(carte.estChargee());
    EXPECT_EQ(identite(truie).at(150), '5');
    EXPECT_EQ(fiche(Sorties, truie, 657, 657).mid(2, 20), membre("FR12ABC_1234_12345", 20));
    EXPECT_EQ(identite(autre), autreAvant);
    EXPECT_EQ(fiche(Sorties, autre, 657, 657), sortieAutreAvant);
}

// The greyed boxes the farmer reads stay legible, as the windows draw them.
TEST_F(SortiesAnimaux, ValeursGriseesLisibles) {
    using Lisibilite::griseLisible;
    // The edit card's "Site - Bâtiment", then the exit card's identification, entry date and place.
    Module1.NumFicheAnimal = int16_t(animal(Truie, 0, QString()));
    auto& fiche = ouvre<Ident_Entrees_Cons>();
    ASSERT_EQ(fiche.Text(5)->text().trimmed(), Batiment);
    EXPECT_TRUE(griseLisible(fiche.Text(5)));
    clique(fiche.controle<QPushButton>(QStringLiteral("Command2")));
    auto& carte = Fenetres::get<Ident_Sorties>();
    ASSERT_TRUE(carte.isVisible());
    for (int i : {0, 4, 6}) EXPECT_TRUE(griseLisible(carte.TextGris(i)));

    // A litter's exit card: its rank and head count too.
    Module1.NumFicheAnimal = int16_t(animal(Portee, 3, QStringLiteral("011006005000000000000000000000006005")));
    auto& portee = ouvre<Ident_Sorties_Engr>();
    ASSERT_EQ(portee.TextNb(0)->text(), QStringLiteral("011"));
    for (QLineEdit* t : {portee.TextGris(0), portee.TextGris(1), portee.TextNb(0)}) EXPECT_TRUE(griseLisible(t));
}
