// Every box holds what its field holds, window by window: each one-line box, editable list and
// multi-line box that feeds a record field stops at that field's width, typed or pasted (the widths
// written from the record tables, a multi-line box's line break counting two bytes); a paste goes through the box's key rule or is refused whole; a save stores what the
// box shows, and refuses a negative duration, withdrawal, count or weight that reached a box.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <cctype>
#include <functional>
#include <string>

#include "app/Fermes.h"
#include "contacts/ListeTiers.h"
#include "growth/Viande_Pesee.h"
#include "health/PropSanitMedicaments.h"
#include "health/Sanitaire_Bat_Enr.h"
#include "health/Sanitaire_Interventions.h"
#include "health/Sanitaire_Prescriptions.h"
#include "identification/Genealogie.h"
#include "identification/Ident_Entrees.h"
#include "identification/Ident_Entrees_Cons.h"
#include "identification/Ident_Entrees_Engr.h"
#include "identification/Ident_Sorties.h"
#include "identification/Ident_Sorties_Engr.h"
#include "lists/PropAnimRepro.h"
#include "lists/PropAnimViande.h"
#include "movements/Mouvements_Lots.h"
#include "reproduction/Repro_Entrees.h"
#include "reproduction/Repro_Entrees_Cons.h"
#include "reproduction/Repro_Saisie.h"
#include "store/Module1.h"
#include "support/Collages.h"
#include "ui/ArbreGenealogique.h"

namespace {
using F = FenetresOuvertes;

class LargeursChamps;

// A box of a window: how the farm and the window are made ready, the box, the width of its field,
// whether it holds a number (a paste that does not fit it is refused whole).
struct Boite {
    std::string nom;
    std::function<QWidget*(LargeursChamps&)> ouvre;
    int largeur;
    bool nombre = false;
};

class LargeursChamps : public FenetresOuvertes {
protected:
    void SetUp() override {
        FenetresOuvertes::SetUp();
        fermeDuJour();
    }
};
class LargeursBoites : public LargeursChamps, public ::testing::WithParamInterface<Boite> {};

// The box named `nom` of the window `fenetre` (by design name).
QWidget* boite(const QString& fenetre, const QString& nom) {
    Fenetre* f = F::ouvre(fenetre);
    return f ? f->controle<QWidget>(nom) : nullptr;
}
template <class T>
std::function<QWidget*(LargeursChamps&)> dans(const QString& nom) {
    return [nom](LargeursChamps&) { return F::ouvreFenetre<T>().template controle<QWidget>(nom); };
}
template <class T>
std::function<QWidget*(LargeursChamps&)> surAnimal(bool portee, const QString& nom) {
    return [portee, nom](LargeursChamps&) {
        Fermes::animal(portee);
        Module1.NumFicheAnimal = 1;
        return F::ouvreFenetre<T>().template controle<QWidget>(nom);
    };
}
// A box of the window `ouvre` opens once `prepare` has set the farm up.
template <class P, class O>
std::function<QWidget*(LargeursChamps&)> apres(P prepare, O ouvre, const QString& nom) {
    return [=](LargeursChamps& t) -> QWidget* {
        prepare(t);
        return ouvre(t).template controle<QWidget>(nom);
    };
}
// A box of the litter record, its frame opened by the event option the farmer clicks: 0 "Naiss",
// 2 "Adopt", 4 "Sevrage", 8 "Entrée".
std::function<QWidget*(LargeursChamps&)> fichePortee(int option, const QString& nom) {
    return [option, nom](LargeursChamps& t) {
        Fermes::portee(t);
        Repro_Entrees_Cons& f = Fermes::fichePortee(t);
        F::clique(f.Option1(option));
        return f.controle<QWidget>(nom);
    };
}
std::function<QWidget*(LargeursChamps&)> feuilleNaissance(const QString& nom) {
    return [nom](LargeursChamps& t) {
        Fermes::truie(t);
        return Fermes::feuilleNaissance(t).controle<QWidget>(nom);
    };
}

std::vector<Boite> boites() {
    std::vector<Boite> b{
        // The litter record (identity record: weights 10, location and site 40, vehicle and invoice 15).
        {"portee poids unitaire", fichePortee(0, QStringLiteral("TextNb(7)")), 10, true},
        {"portee localisation", fichePortee(0, QStringLiteral("Text(1)")), 40},
        {"portee site", fichePortee(0, QStringLiteral("Text(2)")), 40},
        {"portee vehicule", fichePortee(8, QStringLiteral("Text(6)")), 15},
        {"portee facture", fichePortee(8, QStringLiteral("Text(5)")), 15},
        {"portee poids achat", fichePortee(8, QStringLiteral("TextNb(14)")), 10, true},
        {"portee poids unitaire achat", fichePortee(8, QStringLiteral("TextNb(16)")), 10, true},
        {"portee prix", fichePortee(8, QStringLiteral("TextNb(17)")), 10, true},
        {"portee prix unitaire", fichePortee(8, QStringLiteral("TextNb(18)")), 10, true},
        {"portee race", fichePortee(0, QStringLiteral("Combo1(1)")), 40},
        {"portee type", fichePortee(0, QStringLiteral("Combo1(2)")), 40},
        {"portee intervenant", fichePortee(0, QStringLiteral("Combo1(3)")), 40},
        {"portee lot", fichePortee(0, QStringLiteral("Combo1(5)")), 40},
        // Its events (litter event record: lot, site, type and category 25).
        {"portee lot adoption", fichePortee(2, QStringLiteral("Combo1(6)")), 25},
        {"portee site adoption", fichePortee(2, QStringLiteral("Text(3)")), 25},
        {"portee type sevrage", fichePortee(4, QStringLiteral("Combo1(12)")), 25},
        // The birth sheet.
        {"naissance race", feuilleNaissance(QStringLiteral("Combo1(1)")), 40},
        {"naissance type", feuilleNaissance(QStringLiteral("Combo1(2)")), 40},
        {"naissance intervenant", feuilleNaissance(QStringLiteral("Combo1(3)")), 40},
        {"naissance categorie", feuilleNaissance(QStringLiteral("Combo1(4)")), 40},
        // The health act (act record: contributor and object 40, prescription 20, cost 10).
        {"acte cout", dans<Sanitaire_Interventions>(QStringLiteral("TextNb(1)")), 10, true},
        {"acte ordonnance", dans<Sanitaire_Interventions>(QStringLiteral("Text(0)")), 20},
        {"acte intervenant", dans<Sanitaire_Interventions>(QStringLiteral("Combo1(0)")), 40},
        {"acte objet", dans<Sanitaire_Interventions>(QStringLiteral("Combo1(1)")), 40},
        // The prescription line (line record: doses, days, withdrawals 10; lists 40).
        {"ligne quantite", dans<Sanitaire_Prescriptions>(QStringLiteral("TextNb(0)")), 10, true},
        {"ligne frequence", dans<Sanitaire_Prescriptions>(QStringLiteral("TextNb(1)")), 10, true},
        {"ligne jours", dans<Sanitaire_Prescriptions>(QStringLiteral("TextNb(2)")), 10, true},
        {"ligne remanence viande", dans<Sanitaire_Prescriptions>(QStringLiteral("TextNb(4)")), 10, true},
        {"ligne administration", dans<Sanitaire_Prescriptions>(QStringLiteral("Combo1(0)")), 40},
        {"ligne indication", dans<Sanitaire_Prescriptions>(QStringLiteral("Combo1(4)")), 40},
        // The medicine catalogue (medicine record: quantities and withdrawals 10).
        {"medicament quantite", dans<PropSanitMedicaments>(QStringLiteral("TextQte(0)")), 10, true},
        {"medicament frequence", dans<PropSanitMedicaments>(QStringLiteral("TextQte(1)")), 10, true},
        {"medicament jours", dans<PropSanitMedicaments>(QStringLiteral("TextQte(2)")), 10, true},
        {"medicament remanence viande", dans<PropSanitMedicaments>(QStringLiteral("TextQte(4)")), 10, true},
        // The building intervention (cost 10).
        {"batiment cout", dans<Sanitaire_Bat_Enr>(QStringLiteral("TextNb(0)")), 10, true},
        // The weighing sheet (weighing record: total, daily gain and weight goals 10).
        {"pesee total",
         [](LargeursChamps& t) {
             Fermes::porteePesee(t);
             return Fermes::feuilleDuRegistre(t).controle<QWidget>(QStringLiteral("TextNb(0)"));
         },
         10, true},
        {"pesee gmq objectif",
         [](LargeursChamps& t) {
             Fermes::porteePesee(t);
             return Fermes::feuilleDuRegistre(t).controle<QWidget>(QStringLiteral("TextNb(1)"));
         },
         10, true},
        {"pesee poids objectif",
         [](LargeursChamps& t) {
             Fermes::porteePesee(t);
             return Fermes::feuilleDuRegistre(t).controle<QWidget>(QStringLiteral("TextNb(2)"));
         },
         10, true},
        // The entry cards (identity record: breed, type, suppliers, category, lot 40).
        {"entree type", dans<Ident_Entrees>(QStringLiteral("Combo1(2)")), 40},
        {"entree origine", dans<Ident_Entrees>(QStringLiteral("Combo1(4)")), 40},
        {"entree transporteur", dans<Ident_Entrees>(QStringLiteral("Combo1(5)")), 40},
        {"groupe type", dans<Ident_Entrees_Engr>(QStringLiteral("Combo1(2)")), 40},
        {"groupe origine", dans<Ident_Entrees_Engr>(QStringLiteral("Combo1(4)")), 40},
        {"groupe transporteur", dans<Ident_Entrees_Engr>(QStringLiteral("Combo1(5)")), 40},
        {"carte race", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("Combo1(1)")), 40},
        {"carte categorie", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("Combo1(6)")), 40},
        {"carte lot", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("Combo1(7)")), 40},
        // The exit cards (exit record: type, destination, carrier 40; a litter's lot 25).
        {"sortie type", surAnimal<Ident_Sorties>(false, QStringLiteral("Combo1(0)")), 40},
        {"sortie destination", surAnimal<Ident_Sorties>(false, QStringLiteral("Combo1(1)")), 40},
        {"sortie transporteur", surAnimal<Ident_Sorties>(false, QStringLiteral("Combo1(2)")), 40},
        {"sortie portee lot", surAnimal<Ident_Sorties_Engr>(true, QStringLiteral("Combo1(3)")), 25},
        {"sortie lot", surAnimal<Ident_Sorties>(false, QStringLiteral("Combo1(3)")), 40},
        // The event entry (reproduction record: contributor 40).
        {"evenement intervenant",
         [](LargeursChamps& t) {
             Fermes::truie(t);
             return Fermes::saisieEvenement(t).controle<QWidget>(QStringLiteral("Combo1(0)"));
         },
         40},
        // The pedigree (ancestor: identification 20, name 40).
        {"genealogie mere", surAnimal<IdentGenealogieCons>(false, QStringLiteral("Combo(0)")), 20},
        {"genealogie nom mere", surAnimal<IdentGenealogieCons>(false, QStringLiteral("Combo(1)")), 40},
        {"genealogie arriere grand pere", surAnimal<IdentGenealogieCons>(false, QStringLiteral("Combo(27)")), 40},
        // The breeding-female card (card: breed and origin 40; its ancestors 20 and 40).
        {"truie race", dans<PropAnimReproFem>(QStringLiteral("Combo1")), 40},
        {"truie origine", dans<PropAnimReproFem>(QStringLiteral("Combo2")), 40},
        {"truie mere", dans<PropAnimReproFem>(QStringLiteral("Combo(0)")), 20},
    };
    // The reference lists (list record: label 40; where the item begins with its code, what the
    // longest code and its separator leave), the lot card (lot name 40), the invoices of the
    // catalogue and of the prescription line (20).
    const std::pair<const char*, const char*> listes[] = {
        {"PropSanitAffections", "Text1"}, {"PropSanitProphylaxie", "Text1"}, {"PropSanitBatiments", "Text1"},
        {"PropAgendaDivers", "Text1"},    {"PropAnimLots", "Text1"},         {"PropExplAdmin", "Text1"},
        {"PropAnimViande", "Text1"},      {"PropSanitAdministration", "Text(0)"}, {"PropSanitAdministration", "Text(1)"}};
    for (const auto& [fenetre, nom] : listes)
        b.push_back({std::string(fenetre) + " " + nom,
                     [fenetre, nom](LargeursChamps&) { return boite(QString::fromUtf8(fenetre), QString::fromLatin1(nom)); }, 40});
    // The ear-tag stock holds digits: a number.
    b.push_back({"boucles numero", [](LargeursChamps&) { return boite(QStringLiteral("PropAnimBoucles"), QStringLiteral("Text1")); }, 40, true});
    b.push_back({"types intitule", [](LargeursChamps&) { return boite(QStringLiteral("PropAnimTypes"), QStringLiteral("Text1")); }, 37});
    b.push_back({"entrees intitule", [](LargeursChamps&) { return boite(QStringLiteral("PropAnimEntrées"), QStringLiteral("Text1")); }, 37});
    b.push_back({"plan intitule", [](LargeursChamps&) { return boite(QStringLiteral("PropAnimPlan"), QStringLiteral("Text1")); }, 35});
    b.push_back({"plan gestation intitule",
                 [](LargeursChamps&) { return boite(QStringLiteral("PropSanitPlanGestation"), QStringLiteral("Text1")); }, 37});
    b.push_back({"medicament facture", dans<PropSanitMedicaments>(QStringLiteral("Text(2)")), 20});
    b.push_back({"ligne facture", dans<Sanitaire_Prescriptions>(QStringLiteral("Text(2)")), 20});
    // The reminder entries of the five domains (reminder: object, animal, lot 40).
    for (const char* d : {"Ident_Agenda", "Mvts_Agenda", "Sanitaire_Agenda", "Viande_Agenda", "Divers_Agenda"})
        for (int i = 0; i < 3; ++i)
            b.push_back({std::string(d) + " " + std::to_string(i),
                         [d, i](LargeursChamps&) { return boite(QString::fromLatin1(d), QStringLiteral("Combo1(%1)").arg(i)); }, 40});
    // The address lists (address: label 40, phones 15).
    for (const char* l : {"PropTiersAdmin", "PropTiersCliAnim", "PropTiersDiv", "PropTiersFournAlim", "PropTiersFournAnim",
                          "PropTiersFournDiv", "PropTiersSanit"}) {
        b.push_back({std::string(l) + " libelle", [l](LargeursChamps&) { return boite(QString::fromLatin1(l), QStringLiteral("Text(0)")); }, 40});
        b.push_back({std::string(l) + " fax", [l](LargeursChamps&) { return boite(QString::fromLatin1(l), QStringLiteral("Text(9)")); }, 15, true});
    }
    return b;
}

// Digits, which every box takes: the first `n` of "1234567890123…".
QString chiffres(int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += QChar(u'0' + (i + 1) % 10);
    return t;
}
}  // namespace

TEST_P(LargeursBoites, SArreteALaLargeurDeSonChamp) {
    const Boite& b = GetParam();
    QWidget* w = b.ouvre(*this);
    ASSERT_NE(w, nullptr);
    QLineEdit* t = Collages::ligne(w);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->maxLength(), b.largeur);
    // Typed and pasted, one more than the field: the field's width is kept, or, for a number, the
    // paste is refused whole.
    t->clear();
    repondeur.bips = 0;
    tape(w, chiffres(b.largeur + 1));
    EXPECT_EQ(t->text(), chiffres(b.largeur));
    // The key past the width: refused with a beep.
    EXPECT_EQ(repondeur.bips, 1);
    t->clear();
    repondeur.bips = 0;
    Collages::tous().front().colle(t, chiffres(b.largeur + 1));
    EXPECT_EQ(t->text(), b.nombre ? QString() : chiffres(b.largeur));
    EXPECT_EQ(repondeur.bips, b.nombre ? 1 : 0);
    repondeur.bips = 0;
}

INSTANTIATE_TEST_SUITE_P(Fenetres, LargeursBoites, ::testing::ValuesIn(boites()), [](const ::testing::TestParamInfo<Boite>& i) {
    std::string n;
    for (const char c : i.param.nom) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

namespace {
// Every multi-line box that feeds a record field, with the field's width in bytes (records' tables:
// observations 200, a lot's observation copied into an identity record 80, a reminder's note 120).
std::vector<Boite> boitesMultilignes() {
    std::vector<Boite> b{
        {"sortie", surAnimal<Ident_Sorties>(false, QStringLiteral("RichTextBox")), 200},
        {"sortie portee", surAnimal<Ident_Sorties_Engr>(true, QStringLiteral("RichTextBox")), 200},
        {"carte naissance", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("RichTextBox(0)")), 200},
        {"carte entree", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("RichTextBox(1)")), 200},
        {"carte lot", surAnimal<Ident_Entrees_Cons>(false, QStringLiteral("RichTextBox(2)")), 80},
        {"entree naissance", dans<Ident_Entrees>(QStringLiteral("RichTextBox(0)")), 200},
        {"entree entree", dans<Ident_Entrees>(QStringLiteral("RichTextBox(1)")), 200},
        {"entree lot", dans<Ident_Entrees>(QStringLiteral("RichTextBox(2)")), 80},
        {"groupe entree", dans<Ident_Entrees_Engr>(QStringLiteral("RichTextBox(1)")), 200},
        {"groupe lot", dans<Ident_Entrees_Engr>(QStringLiteral("RichTextBox(2)")), 80},
        {"genealogie", surAnimal<IdentGenealogieCons>(false, QStringLiteral("RichTextBox")), 200},
        {"truie", dans<PropAnimReproFem>(QStringLiteral("RichTextBox")), 200},
        {"evenement", apres(Fermes::truie, Fermes::saisieEvenement, QStringLiteral("RichTextBox(0)")), 200},
        {"naissance", feuilleNaissance(QStringLiteral("RichTextBox(0)")), 200},
        {"naissance lot", feuilleNaissance(QStringLiteral("RichTextBox(1)")), 80},
        {"naissance genealogie", feuilleNaissance(QStringLiteral("RichTextBox(5)")), 200},
        {"portee naissance", fichePortee(0, QStringLiteral("RichTextBox(0)")), 200},
        {"portee lot", fichePortee(0, QStringLiteral("RichTextBox(1)")), 80},
        {"portee mort", fichePortee(1, QStringLiteral("RichTextBox(2)")), 200},
        {"portee adoption", fichePortee(2, QStringLiteral("RichTextBox(3)")), 200},
        {"portee sevrage", fichePortee(4, QStringLiteral("RichTextBox(4)")), 200},
        {"portee entree", fichePortee(8, QStringLiteral("RichTextBox(6)")), 200},
        {"acte analyses", dans<Sanitaire_Interventions>(QStringLiteral("RichTextBox(0)")), 200},
        {"acte observation", dans<Sanitaire_Interventions>(QStringLiteral("RichTextBox(1)")), 200},
        {"ligne", dans<Sanitaire_Prescriptions>(QStringLiteral("RichTextBox1")), 200},
        {"medicament", dans<PropSanitMedicaments>(QStringLiteral("RichTextBox1")), 200},
        {"batiment", dans<Sanitaire_Bat_Enr>(QStringLiteral("RichTextBox")), 200},
        {"pesee", apres(Fermes::porteePesee, Fermes::feuilleDuRegistre, QStringLiteral("RichTextBox(0)")), 200},
        {"lot", [](LargeursChamps&) { return boite(QStringLiteral("PropAnimLots"), QStringLiteral("RichTextBox")); }, 200},
        {"deplacement sejour clos", apres(Fermes::ferme, Fermes::deplacementLot1, QStringLiteral("RichTextBox(0)")), 200},
        {"deplacement nouveau sejour", apres(Fermes::ferme, Fermes::deplacementLot1, QStringLiteral("RichTextBox(1)")), 200},
        {"batiments d elevage", [](LargeursChamps&) { return boite(QStringLiteral("PropExplBat"), QStringLiteral("RichText")); }, 200},
    };
    for (const char* d : {"Ident_Agenda", "Mvts_Agenda", "Sanitaire_Agenda", "Viande_Agenda", "Divers_Agenda"})
        b.push_back({std::string(d), [d](LargeursChamps&) { return boite(QString::fromLatin1(d), QStringLiteral("RichTextBox1")); }, 120});
    for (const char* l : {"PropTiersAdmin", "PropTiersCliAnim", "PropTiersDiv", "PropTiersFournAlim", "PropTiersFournAnim",
                          "PropTiersFournDiv", "PropTiersSanit"})
        b.push_back({std::string(l), [l](LargeursChamps&) { return boite(QString::fromLatin1(l), QStringLiteral("RichText")); }, 200});
    return b;
}
class LargeursBoitesMultilignes : public LargeursChamps, public ::testing::WithParamInterface<Boite> {};
}  // namespace

// A multi-line box stops at its field's width, a line break counting the two bytes (CR LF) the file
// stores: a paste longer than the field keeps what fits; with one byte left, Enter is refused.
TEST_P(LargeursBoitesMultilignes, SArreteALaLargeurDeSonChamp) {
    const Boite& b = GetParam();
    auto* t = qobject_cast<QTextEdit*>(b.ouvre(*this));
    ASSERT_NE(t, nullptr);
    t->clear();
    Collages::tous().front().colle(t, QString(b.largeur + 10, u'x'));
    EXPECT_EQ(t->toPlainText(), QString(b.largeur, u'x'));
    t->setPlainText(QString(b.largeur - 1, u'x'));
    t->moveCursor(QTextCursor::End);
    repondeur.bips = 0;
    touche(t, Qt::Key_Return);
    EXPECT_EQ(t->toPlainText(), QString(b.largeur - 1, u'x'));
    EXPECT_EQ(repondeur.bips, 1);
    repondeur.bips = 0;
}

// Every window's save checks its multi-line boxes: a text given by program one byte past its field
// shows whole, and "Enregistrer" (or "Enregistrement"), clicked, says so and writes nothing.
TEST_P(LargeursBoitesMultilignes, UnTexteQuiNeTientPasEstRefuseALEnregistrement) {
    const Boite& b = GetParam();
    auto* t = qobject_cast<QTextEdit*>(b.ouvre(*this));
    ASSERT_NE(t, nullptr);
    t->setPlainText(QString(b.largeur + 1, u'x'));
    EXPECT_EQ(t->toPlainText(), QString(b.largeur + 1, u'x'));
    QPushButton* enregistrer = nullptr;
    for (QPushButton* p : t->window()->findChildren<QPushButton*>())
        if (p->isVisible() && (p->text() == u"Enregistrer"_qs || p->text() == u"Enregistrement"_qs)) enregistrer = p;
    ASSERT_NE(enregistrer, nullptr);
    const auto avant = fichiers();
    const qsizetype boites = repondeur.boites.size();
    repondOK();
    appuie(enregistrer);
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), boites + 1);
    EXPECT_EQ(repondeur.boites.back().texte, u"Ce texte est trop long pour sa fiche : %1 caractères pour %2 au plus, un retour à la "
                                             u"ligne comptant pour deux.\rRaccourcissez-le : rien n'a été enregistré."_qs
                                                 .arg(b.largeur + 1)
                                                 .arg(b.largeur));
    EXPECT_EQ(fichiers(), avant);
    EXPECT_TRUE(t->window()->isVisible());
    repondeur.bips = 0;
}

INSTANTIATE_TEST_SUITE_P(Fenetres, LargeursBoitesMultilignes, ::testing::ValuesIn(boitesMultilignes()),
                         [](const ::testing::TestParamInfo<Boite>& i) {
                             std::string n;
                             for (const char c : i.param.nom) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

// A total weight pasted with a comma is the point the keys give: the birth sheet formats it on
// leaving and works the unit weight out from it, 18.50 kg over 11 born alive; both are stored so.
TEST_F(LargeursChamps, FeuilleDeNaissanceVirguleCollee) {
    Fermes::truie(*this);
    Repro_Entrees& f = Fermes::feuilleNaissance(*this);
    f.TextNb(6)->clear();
    Collages::tous()[1].colle(f.TextNb(6), QStringLiteral("18,5"));
    EXPECT_EQ(f.TextNb(6)->text(), QStringLiteral("18.5"));
    quitteChamp(f.TextNb(6));
    EXPECT_EQ(f.TextNb(6)->text(), QStringLiteral("18.50"));
    EXPECT_EQ(f.TextNb(7)->text(), QStringLiteral("1.68"));
    clique(f.Command1());
    ASSERT_FALSE(f.estChargee());
    const QByteArray portee = fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288);
    EXPECT_EQ(portee.mid(166, 10), QByteArray("18.50     "));
    EXPECT_EQ(portee.mid(215, 10), QByteArray("1.68      "));
}

// The litter record: a location typed longer than its member keeps forty characters, a total weight
// pasted with a comma is the point the keys give; the record stores what the boxes show.
TEST_F(LargeursChamps, FichePorteeStockeCeQueMontrentSesBoites) {
    Fermes::portee(*this);
    Repro_Entrees_Cons& f = Fermes::fichePortee(*this);
    clique(f.Option1(0));
    f.Text(1)->clear();
    tape(f.Text(1), QString(43, u'L'));
    EXPECT_EQ(f.Text(1)->text(), QString(40, u'L'));
    f.TextNb(6)->clear();
    Collages::tous()[1].colle(f.TextNb(6), QStringLiteral("18,5"));
    EXPECT_EQ(f.TextNb(6)->text(), QStringLiteral("18.5"));
    quitteChamp(f.TextNb(6));
    EXPECT_EQ(f.TextNb(7)->text(), QStringLiteral("1.68"));
    clique(f.Command1());
    const QByteArray portee = fiche(QStringLiteral("\\Identite\\Identites.fic"), 2, 1288);
    EXPECT_EQ(portee.mid(954, 40), QByteArray(40, 'L'));
    EXPECT_EQ(portee.mid(46, 9), QByteArray("000018.50"));
    EXPECT_EQ(portee.mid(215, 10), QByteArray("1.68      "));
}
