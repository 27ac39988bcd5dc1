#include <QComboBox>
#include <QCompleter>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QWidget>

#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FichierLigne.h"
#include "store/Fichiers.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "ui/AjoutRapide.h"
#include "ui/CadreCalendrier.h"
#include "ui/ChampDateMasque.h"
#include "ui/Controles.h"
#include "ui/ListeDeroulante.h"
#include "ui/ListesChoix.h"

namespace {
using namespace ListesChoix;

class Kit : public Banc {};

// Items "A", "B" keyed by their labels; `plus` adds "C" before them.
void remplis(QComboBox* c, bool plus) {
    c->clear();
    QStringList l = {QStringLiteral("A"), QStringLiteral("B")};
    if (plus) l.prepend(QStringLiteral("C"));
    for (const QString& t : l) {
        c->addItem(t);
        c->setItemData(c->count() - 1, t, RoleCle);
    }
}

TEST_F(Kit, RechargeChoisitLeNouveauSinonGardeLeChoix) {
    QComboBox c;
    remplis(&c, false);
    c.setCurrentIndex(1);
    rechargeEnGardant(&c, [&] { remplis(&c, false); });
    EXPECT_EQ(c.currentText(), QStringLiteral("B"));
    rechargeEnGardant(&c, [&] { remplis(&c, true); });
    EXPECT_EQ(c.currentText(), QStringLiteral("C"));  // the item just added

    // An editable list keeps a text the user typed that is no item.
    QComboBox e;
    e.setEditable(true);
    remplis(&e, false);
    e.setCurrentIndex(-1);
    e.setEditText(QStringLiteral("saisi"));
    rechargeEnGardant(&e, [&] { remplis(&e, false); });
    EXPECT_EQ(e.currentIndex(), -1);
    EXPECT_EQ(e.currentText(), QStringLiteral("saisi"));
}

TEST_F(Kit, TexteDeComboEtPaireCrLf) {
    QComboBox c;
    c.addItem(QStringLiteral("Large White                             "));
    fixeTexte(&c, QStringLiteral("Large White"));
    EXPECT_EQ(c.currentIndex(), 0);
    fixeTexte(&c, QStringLiteral("Piétrain"));
    EXPECT_EQ(c.currentIndex(), -1);

    EXPECT_EQ(texteEnregistre(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));
    QTextEdit t;
    Controles::fixeTexteEnregistre(&t, QStringLiteral("ligne 1\r\nligne 2"));
    EXPECT_EQ(t.toPlainText(), QStringLiteral("ligne 1\nligne 2"));
    EXPECT_EQ(Controles::texteEnregistre(&t), QStringLiteral("ligne 1\r\nligne 2"));
}

TEST_F(Kit, ListeDeReferenceAvecCodesEtNumeros) {
    premierDemarrage();
    QComboBox c;
    remplitReference(&c, QStringLiteral("\\Propos\\Animaux\\Entrées.fic"), false, true);
    ASSERT_GT(c.count(), 0);
    EXPECT_EQ(c.currentIndex(), -1);
    const QList<ElementListe> l = Listes::lit(QStringLiteral("\\Propos\\Animaux\\Entrées.fic"));
    EXPECT_EQ(c.itemText(0), l[0].libelle.trimmed());
    EXPECT_EQ(c.itemData(0, RoleNumero).toInt(), l[0].numero);
    EXPECT_EQ(c.itemData(0, RoleCode).toString(), l[0].code);
}

TEST_F(Kit, ListeDesLotsSaisissable) {
    premierDemarrage();
    auto lot = [](int n, const QString& nom) {
        FicheLot f{};
        f.NumFiche = f.NumLot = int16_t(n);
        f.NomLot = nom;
        ASSERT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, n, f));
        ASSERT_TRUE(Compteur::ecrit(Lots::Fichier.compteur, std::max(n, Compteur::litOuZero(Lots::Fichier.compteur))));
    };
    lot(1, QStringLiteral("Maternité"));
    lot(2, QStringLiteral("@@@"));
    lot(3, QStringLiteral("Engraissement"));

    QComboBox c;
    c.setEditable(true);
    c.setEditText(QStringLiteral("saisi"));
    remplitLots(&c);
    ASSERT_EQ(c.count(), 2);
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.currentText(), QString());
    EXPECT_EQ(c.itemText(1), QStringLiteral("0003 Engraissement"));
    EXPECT_EQ(c.itemData(1, RoleNumero), QVariant(3));
    EXPECT_EQ(c.itemData(1, RoleCle).toString(), QStringLiteral("#3"));
    EXPECT_EQ(c.findText(QStringLiteral("0001 Maternité")), 0);
    // Typing completes from the lots.
    c.completer()->setCompletionPrefix(QStringLiteral("0003"));
    EXPECT_EQ(c.completer()->currentCompletion(), QStringLiteral("0003 Engraissement"));

    // A lot added is chosen by the reload; a chosen lot deleted meanwhile leaves no choice.
    c.setCurrentIndex(0);
    lot(4, QStringLiteral("Quarantaine"));
    rechargeEnGardant(&c, [&] { remplitLots(&c); });
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(c.currentText(), QStringLiteral("0004 Quarantaine"));
    lot(4, QStringLiteral("@@@"));
    rechargeEnGardant(&c, [&] { remplitLots(&c); });
    EXPECT_EQ(c.count(), 2);
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.currentText(), QString());
    c.clear();
    EXPECT_EQ(c.count(), 0);
}

TEST_F(Kit, AjoutRapideRechargeSeulementSonEtiquette) {
    QComboBox c;
    remplis(&c, false);
    int recharges = 0;
    const std::vector<AjoutRapide::Entree> table = {
        {QStringLiteral("PropAnimRaces"), [&] { return &c; }, [&] { ++recharges; remplis(&c, true); }}};

    Module1.ListeAppelee = QStringLiteral("PropAnimTypes");
    EXPECT_FALSE(AjoutRapide::rechargeApresAjout(table));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimTypes"));  // another tag is left alone
    Module1.ListeAppelee.clear();
    EXPECT_FALSE(AjoutRapide::rechargeApresAjout(table));
    EXPECT_EQ(recharges, 0);

    Module1.ListeAppelee = QStringLiteral("PropAnimRaces");
    EXPECT_TRUE(AjoutRapide::rechargeApresAjout(table));
    EXPECT_EQ(recharges, 1);
    EXPECT_EQ(c.currentText(), QStringLiteral("C"));
    EXPECT_TRUE(Module1.ListeAppelee.isEmpty());
}

TEST_F(Kit, ChampDateEtSonBoutonOuvrentLeCalendrier) {
    QWidget w;
    auto* calendrier = new CadreCalendrier(&w);
    const Controles::ChampDate d = Controles::champDate(&w, 3, {1320, 840, 1095, 285}, {2400, 840, 495, 375}, calendrier);
    EXPECT_EQ(d.champ->objectName(), QStringLiteral("MaskEdBoxDate(3)"));
    EXPECT_EQ(d.bouton->objectName(), QStringLiteral("CommandDate(3)"));
    // The calendar picture, no caption.
    EXPECT_TRUE(d.bouton->text().isEmpty());
    EXPECT_FALSE(d.bouton->icon().isNull());
    EXPECT_EQ(d.bouton->toolTip(), QStringLiteral("Calendrier"));
    EXPECT_EQ(d.champ->geometry(), QRect(88, 56, 73, 19));  // twips / 15
    EXPECT_EQ(calendrier->champ(3), d.champ);
    w.show();
    clique(d.bouton);
    EXPECT_TRUE(calendrier->isVisible());
    EXPECT_EQ(Module1.IndexDateCalendrier, 3);
    EXPECT_EQ(Controles::indexe(QStringLiteral("Combo1"), 2), QStringLiteral("Combo1(2)"));
}

// An editable list showing the text of one of its items, as a card shows a stored lot. Qt's own
// `activated` fires when that box is merely left or takes Enter; the kit's choice fires only when
// the farmer picks an item, with the mouse in the drop-down list or with the keys.
TEST_F(Kit, UnChoixDeListeSeulementQuandLeFermierChoisit) {
    QWidget hote;
    auto* l = new QVBoxLayout(&hote);
    QComboBox* liste = Controles::liste(&hote, QStringLiteral("Combo1(3)"), {}, true);
    auto* fixe = Controles::liste(&hote, QStringLiteral("Combo1(0)"), {}, false);
    auto* autre = new QLineEdit;
    for (QWidget* w : std::initializer_list<QWidget*>{liste, fixe, autre}) l->addWidget(w);
    for (QComboBox* c : {liste, fixe}) c->addItems({QStringLiteral("0001 Maternité"), QStringLiteral("0002 Engrais")});
    QList<int> choix, actives;
    for (QComboBox* c : {liste, fixe}) surChoix(c, &hote, [&](int i) { choix << i; });
    QObject::connect(liste, &QComboBox::activated, &hote, [&](int i) { actives << i; });
    hote.resize(400, 200);
    hote.show();
    hote.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hote));
    auto charge = [&] {
        fixeTexte(liste, QStringLiteral("0001 Maternité"));
        liste->setFocus();
        ASSERT_TRUE(attends([&] { return liste->hasFocus(); }));
    };

    std::vector<Sortie> sorties = sortiesDeListe(liste, autre);
    sorties.push_back({"liste ouverte puis Echap", [&] {
                           liste->showPopup();
                           ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->view()->window()));
                           QTest::keyClick(liste->view(), Qt::Key_Escape);
                       }});
    int activesSansChoix = 0;
    for (const auto& s : sorties) {
        SCOPED_TRACE(s.nom);
        charge();
        const int avant = int(actives.size());
        s.quitte();
        laisseFiler();
        activesSansChoix += int(actives.size()) - avant;
        EXPECT_EQ(choix, QList<int>());
        EXPECT_EQ(liste->currentText(), QStringLiteral("0001 Maternité"));
        // Whatever item the toolkit now shows as current, the farmer has chosen none.
        EXPECT_EQ(ListeDeroulante::de(liste)->choix(), -1);
    }
    // The toolkit's signal does fire on these: the fault the kit's choice keeps from the cards.
    EXPECT_GT(activesSansChoix, 0);

    // The wheel over lists that have not the focus changes neither, nor takes the focus.
    charge();
    QTest::mouseClick(autre, Qt::LeftButton);
    ASSERT_TRUE(attends([&] { return autre->hasFocus(); }));
    molette(liste);
    molette(fixe);
    EXPECT_EQ(choix, QList<int>());
    EXPECT_EQ(liste->currentText(), QStringLiteral("0001 Maternité"));
    EXPECT_EQ(fixe->currentIndex(), 0);
    EXPECT_TRUE(autre->hasFocus());

    // Picks: with the mouse in the drop-down list (the item shown included), with the arrow keys.
    charge();
    choisitALaSouris(liste, 1);
    EXPECT_EQ(choix, QList<int>({1}));
    choisitALaSouris(liste, 1);
    EXPECT_EQ(choix, QList<int>({1, 1}));
    // The list keeps the pick while it shows it, not once a text is typed over it.
    EXPECT_EQ(ListeDeroulante::de(liste)->choix(), 1);
    touche(liste, Qt::Key_Backspace);
    EXPECT_EQ(liste->currentText(), QStringLiteral("0002 Engrai"));
    EXPECT_EQ(ListeDeroulante::de(liste)->choix(), -1);
    touche(liste, Qt::Key_Up);
    EXPECT_EQ(choix, QList<int>({1, 1, 0}));
    fixe->setFocus();
    touche(fixe, Qt::Key_Down);
    EXPECT_EQ(choix, QList<int>({1, 1, 0, 1}));
    // The wheel over the list in use picks.
    liste->setFocus();
    molette(liste);
    EXPECT_EQ(choix, QList<int>({1, 1, 0, 1, 1}));
}
}  // namespace
