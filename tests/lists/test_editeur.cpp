// The list editor on its master window, the animal types, and what every list window shares: the
// file written whole at the closing, the quick add, the shell's windows shown again, a failed write.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Enregistrements.h"
#include "lists/PropAnimBoucles.h"
#include "lists/PropAnimCateg.h"
#include "lists/PropAnimEntrees.h"
#include "lists/PropAnimEspeces.h"
#include "lists/PropAnimPlan.h"
#include "lists/PropAnimRaces.h"
#include "lists/PropAnimSorties.h"
#include "lists/PropAnimTypes.h"
#include "lists/PropAnimViande.h"
#include "store/Chemins.h"
#include "store/Module1.h"
#include "support/Coupures.h"

namespace {
const QString Types = QStringLiteral("\\Propos\\Animaux\\Types.fic");
const QString Enregistrement = QStringLiteral("Enregistrement");
const QString Doublon = QStringLiteral("Ce Libellé existe déjà, enregistrement impossible");
const QString Suppression = QStringLiteral("Suppression d'un élément de la liste");

class Editeur : public ListesAnimaux {};
}  // namespace

TEST_F(Editeur, AjoutsDoublonEtFichierEcritALaFermeture) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Types d'animaux"));
    ASSERT_EQ(f.List1()->count(), 6);
    EXPECT_EQ(f.List1()->item(0)->text(), QStringLiteral("1 Porcelets 8 kg").leftJustified(40));
    EXPECT_EQ(numero(f.List1(), 5), 6);

    // Enter in the code field presses "Enregistrer"; the label is trimmed.
    tape(f.Text1(), QStringLiteral("  Verrats "));
    tape(f.Text2(), QStringLiteral("07"));
    touche(f.Text2(), Qt::Key_Return);
    ASSERT_EQ(f.List1()->count(), 7);
    EXPECT_EQ(f.List1()->item(6)->text(), QStringLiteral("07 Verrats"));
    EXPECT_EQ(numero(f.List1(), 6), 0);
    EXPECT_TRUE(f.Text1()->text().isEmpty());
    EXPECT_TRUE(f.Text2()->text().isEmpty());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    laisseFiler();

    // The same label and code again: refused, both fields emptied; another code passes.
    repondOK();
    ajoute(f, QStringLiteral("Verrats"), QStringLiteral("07"));
    derniereBoite(Doublon, Refus, Enregistrement);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_TRUE(f.Text1()->text().isEmpty());
    EXPECT_TRUE(f.Text2()->text().isEmpty());
    ajoute(f, QStringLiteral("Verrats"), QStringLiteral("08"));
    EXPECT_EQ(f.List1()->count(), 8);

    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Types), typesPremierDemarrage() + enregistrement("07 Verrats", "07", 7) + enregistrement("08 Verrats", "08", 8));

    // Opened again, the new item is official: its modification is refused.
    ouvre<PropAnimTypes>();
    EXPECT_EQ(numero(f.List1(), 6), 7);
    doubleCliqueElement(f.List1(), 6);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Verrats"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("07"));
    repondOK();
    clique(f.Command1());
    derniereBoite(QStringLiteral("NOMENCLATURE OFFICIELLE - Modification impossible"), Refus,
                  QStringLiteral("Modification d'un élément de la liste"));
    EXPECT_EQ(repondeur.bips, 1);  // no beep before this refusal
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Verrats"));  // the fields stay filled
    repondOK();
    clique(f.Command1());
    EXPECT_EQ(repondeur.boites.size(), 3);
    // A press on the list ends it.
    presseElement(f.List1(), 0);
    EXPECT_TRUE(f.Text1()->text().isEmpty());
}

TEST_F(Editeur, LibelleEtCodeRefuses) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    struct Cas {
        QString libelle, code, message;
        QLineEdit* focus;
    };
    const QString CodeDeuxChiffres = QStringLiteral("Veuillez renseigner le Code (2 chiffres)");
    const QString Intitule = QStringLiteral("Veuillez renseigner l'Intitulé");
    const Cas cas[] = {
        {QStringLiteral("Verrats"), QStringLiteral("7"), CodeDeuxChiffres, f.Text2()},
        {QStringLiteral("Verrats"), QStringLiteral("00"), CodeDeuxChiffres, f.Text2()},
        {QStringLiteral("Verrats"), QString(), CodeDeuxChiffres, f.Text2()},
        {QStringLiteral("   "), QStringLiteral("07"), Intitule, f.Text1()},
        // A label that would end the list at its next reading.
        {QStringLiteral("(essai)"), QStringLiteral("07"), Intitule, f.Text1()},
        {QStringLiteral("-x"), QStringLiteral("07"), Intitule, f.Text1()},
    };
    for (const Cas& c : cas) {
        repondeur.bips = 0;
        repondOK();
        ajoute(f, c.libelle, c.code);
        derniereBoite(c.message, Refus, Enregistrement);
        EXPECT_EQ(repondeur.bips, 1);
        EXPECT_EQ(f.Text1()->text(), c.libelle);  // the fields keep their text
        EXPECT_EQ(f.Text2()->text(), c.code);
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.libelle.toStdString() << c.code.toStdString();
    }
    EXPECT_EQ(f.List1()->count(), 6);
}

TEST_F(Editeur, AjoutAvantLElementPresseEtModification) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    presseElement(f.List1(), 2);
    ajoute(f, QStringLiteral("Verrats"), QStringLiteral("07"));
    EXPECT_EQ(libelles(f.List1()).mid(1, 3),
              QStringList({QStringLiteral("2 Porcelets 25 kg"), QStringLiteral("07 Verrats"), QStringLiteral("3 Porcs charcutiers")}));
    // With no press since, the next one goes to the end.
    ajoute(f, QStringLiteral("Cochettes"), QStringLiteral("09"));
    EXPECT_EQ(libelles(f.List1()).last(), QStringLiteral("09 Cochettes"));

    // The item added since the opening can be modified; it keeps its place and its number 0.
    doubleCliqueElement(f.List1(), 2);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("Verrats"));
    EXPECT_EQ(QApplication::focusWidget(), f.Text1());
    f.Text1()->clear();
    repondOui();
    ajoute(f, QStringLiteral("Verrats lourds"), QStringLiteral("10"));
    derniereBoite(QStringLiteral("Confirmation de la modification"), Question, QStringLiteral("Enregistrement - Modification"));
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(f.List1()->item(2)->text(), QStringLiteral("10 Verrats lourds"));
    EXPECT_EQ(numero(f.List1(), 2), 0);
    EXPECT_TRUE(f.List1()->selectedItems().isEmpty());

    // Modified into another item's text: refused as a duplicate; into its own text: accepted.
    doubleCliqueElement(f.List1(), 2);
    repondOK();
    ajoute(f, QStringLiteral("Cochettes"), QStringLiteral("09"));
    derniereBoite(Doublon, Refus, Enregistrement);
    EXPECT_EQ(f.List1()->item(2)->text(), QStringLiteral("10 Verrats lourds"));
    doubleCliqueElement(f.List1(), 2);
    repondOui();
    clique(f.Command1());
    EXPECT_EQ(f.List1()->item(2)->text(), QStringLiteral("10 Verrats lourds"));

    // Answered No, nothing changes.
    doubleCliqueElement(f.List1(), 7);
    repondNon();
    ajoute(f, QStringLiteral("Cochettes grasses"), QStringLiteral("09"));
    EXPECT_EQ(f.List1()->item(7)->text(), QStringLiteral("09 Cochettes"));

    ASSERT_TRUE(f.decharger());
    QByteArray attendu = typesPremierDemarrage();
    attendu.insert(2 * 88, enregistrement("10 Verrats lourds", "10", 3));
    for (int n = 4; n <= 7; ++n) attendu[(n - 1) * 88 + 44] = char(n);
    attendu += enregistrement("09 Cochettes", "09", 8);
    EXPECT_EQ(lit(Types), attendu);
}

TEST_F(Editeur, SuppressionAvecAvertissement) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    const QString texte = QStringLiteral(
        "ATTENTION !!! La modification d'un élément peut perturber les automatismes\rCONFIRMATION DE LA SUPPRESSION ?");
    // No item selected: nothing.
    touche(f.List1(), Qt::Key_Delete);
    EXPECT_TRUE(repondeur.boites.isEmpty());
    // An item selected with the keyboard is enough here; No keeps it.
    f.List1()->setFocus();
    f.List1()->setCurrentRow(0);
    repondNon();
    touche(f.List1(), Qt::Key_Backspace);
    derniereBoite(texte, Avertissement, Suppression);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(f.List1()->count(), 6);
    EXPECT_TRUE(f.List1()->selectedItems().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), f.Text1());
    // Yes removes even a first-run item.
    f.List1()->setCurrentRow(4);
    repondOui();
    toucheAnnulation(f.List1());
    EXPECT_EQ(libelles(f.List1()).last(), QStringLiteral("6 Morts transport"));
    EXPECT_EQ(f.List1()->count(), 5);
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Types), typesPremierDemarrage().left(4 * 88) + enregistrement("6 Morts transport", "6", 5));
}

TEST_F(Editeur, FinDeListeEtFichierVide) {
    // The third record's blank label ends the list; the closing writes the two items only.
    ecrit(Types, enregistrement("1 Porcelets", "1", 9) + enregistrement("2 Truies", "2", 0) + enregistrement("", "", 3) +
                     enregistrement("4 Autres", "4", 4));
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    EXPECT_EQ(libelles(f.List1()), QStringList({QStringLiteral("1 Porcelets"), QStringLiteral("2 Truies")}));
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Types), enregistrement("1 Porcelets", "1", 1) + enregistrement("2 Truies", "2", 2));

    // A missing file gives an empty list, and the closing an empty file.
    ASSERT_TRUE(QFile::remove(Chemins::chemin(Types)));
    ouvre<PropAnimTypes>();
    EXPECT_EQ(f.List1()->count(), 0);
    ASSERT_TRUE(f.decharger());
    EXPECT_TRUE(existe(Types));
    EXPECT_EQ(lit(Types), QByteArray());
}

// A list holds at most 32,767 items, as every record file (an item's number is 16-bit): at 32,766
// one more is saved with the number 32,767; at 32,767 it is refused as a full file, what was typed
// stays in the fields, and the closing leaves every file of the folder as it was. So in a list
// window and in a window that holds a list among other controls (the aptitudes).
TEST_F(Editeur, ListePleineRefuseUnElementDePlus) {
    struct Cas {
        QString fenetre, fichier;
        QByteArray code;  // every item's, as the window writes it; empty: a label-only list
    };
    const Cas cas[] = {{QStringLiteral("PropAnimTypes"), Types, "07"},
                       {QStringLiteral("PropAnimViande"), QStringLiteral("\\Propos\\Animaux\\PerfViande.fic"), ""}};
    for (const Cas& c : cas) {
        for (const int tenus : {32766, 32767}) {
            SCOPED_TRACE(c.fenetre.toStdString() + " " + std::to_string(tenus));
            QByteArray liste;
            liste.reserve(tenus * 88);
            for (int i = 1; i <= tenus; ++i) liste += enregistrement("Article " + QByteArray::number(i), c.code, i);
            ecrit(c.fichier, liste);
            const Coupures::Etat avant = Coupures::etat();
            repondeur.boites.clear();

            Fenetre* f = Banc::ouvre(c.fenetre);
            ASSERT_NE(f, nullptr);
            QListWidget* l = f->controle<QListWidget>(QStringLiteral("List1"));
            ASSERT_EQ(l->count(), tenus);
            tape(f->controle<QLineEdit>(QStringLiteral("Text1")), QStringLiteral("Verrats"));
            if (!c.code.isEmpty()) tape(f->controle<QLineEdit>(QStringLiteral("Text2")), QString::fromLatin1(c.code));
            if (tenus == 32767) repondOK();
            clique(f->controle<QPushButton>(QStringLiteral("Command1")));
            EXPECT_EQ(l->count(), 32767);
            if (tenus == 32766) {
                EXPECT_TRUE(repondeur.boites.isEmpty());
                ASSERT_TRUE(f->decharger());
                const QByteArray libelle = c.code.isEmpty() ? QByteArray("Verrats") : c.code + " Verrats";
                EXPECT_EQ(lit(c.fichier), liste + enregistrement(libelle, c.code, 32767));
                continue;
            }
            ASSERT_EQ(repondeur.boites.size(), 1);
            derniereBoite(QStringLiteral("Fichier complet : enregistrement impossible"), Refus, Enregistrement);
            EXPECT_EQ(f->controle<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("Verrats"));
            ASSERT_TRUE(f->decharger());
            EXPECT_TRUE(Coupures::etat() == avant);
        }
    }
}

TEST_F(Editeur, EcritureImpossibleGardeLaFenetreOuverte) {
    // A folder in place of the list file: it cannot be replaced.
    const QString chemin = Chemins::chemin(Types);
    ASSERT_TRUE(QFile::remove(chemin));
    ASSERT_TRUE(QDir().mkpath(chemin + QStringLiteral("/bloque")));
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    ajoute(f, QStringLiteral("Verrats"), QStringLiteral("07"));
    repondOK();
    EXPECT_FALSE(f.decharger());
    derniereBoite(QStringLiteral("Enregistrement impossible : \\Propos\\Animaux\\Types.fic"), Refus, Enregistrement);
    EXPECT_TRUE(f.estChargee());
    EXPECT_EQ(libelles(f.List1()), QStringList({QStringLiteral("07 Verrats")}));

    ASSERT_TRUE(QDir(chemin).removeRecursively());
    ASSERT_TRUE(f.decharger());
    EXPECT_EQ(lit(Types), enregistrement("07 Verrats", "07", 1));
}

// After an addition the window closes itself when the quick-add tag is its own, which writes the file.
TEST_F(Editeur, AjoutRapideFermeApresUnAjout) {
    struct Cas {
        QString fenetre, libelle, code;
        QString fichier;
        QByteArray dernier;  // the record of the new item, last of the file
    };
    const Cas cas[] = {
        {QStringLiteral("PropAnimTypes"), QStringLiteral("Verrats"), QStringLiteral("07"), Types, enregistrement("07 Verrats", "07", 7)},
        {QStringLiteral("PropAnimEntrées"), QStringLiteral("Entrée Don"), QStringLiteral("d"),
         QStringLiteral("\\Propos\\Animaux\\Entrées.fic"), enregistrement("D  Entr\xE9" "e Don", "D", 8)},
        {QStringLiteral("PropAnimSorties"), QStringLiteral("Sortie Vol"), QStringLiteral("V"),
         QStringLiteral("\\Propos\\Animaux\\Sorties.fic"), enregistrement("V  Sortie Vol", "V", 11)},
        {QStringLiteral("PropAnimEspèces"), QStringLiteral("Lapin"), QStringLiteral("l"),
         QStringLiteral("\\Propos\\Animaux\\Esp\u00e8ces.fic"), enregistrement("L  Lapin", "L", 16)},
        {QStringLiteral("PropAnimRaces"), QStringLiteral("Meishan"), QStringLiteral("10"),
         QStringLiteral("\\Propos\\Animaux\\Races.fic"), enregistrement("10 Meishan", "10", 73)},
        {QStringLiteral("PropAnimPlan"), QStringLiteral("Vente"), QStringLiteral("90"),
         QStringLiteral("\\Propos\\Animaux\\Plan.fic"), enregistrement("90 Vente", "90", 4)},
    };
    for (const Cas& c : cas) {
        Module1.ListeAppelee = c.fenetre;
        auto* f = static_cast<FenetreListe*>(Fenetres::parNom(c.fenetre));
        ASSERT_NE(f, nullptr) << c.fenetre.toStdString();
        f->afficher();
        // A refused addition leaves the window open.
        repondOK();
        ajoute(*f, QString(), c.code);
        laisseFiler();
        EXPECT_TRUE(f->isVisible()) << c.fenetre.toStdString();
        ajoute(*f, c.libelle, c.code);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f->estChargee(); })) << c.fenetre.toStdString();
        EXPECT_EQ(lit(c.fichier).right(88), c.dernier) << c.fenetre.toStdString();
        EXPECT_EQ(Module1.ListeAppelee, c.fenetre);  // the list never changes the tag
    }
    // The label-only flavour: the ear-tag stock.
    Module1.ListeAppelee = QStringLiteral("PropAnimBoucles");
    PropAnimBoucles& b = ouvre<PropAnimBoucles>();
    ajoute(b, QStringLiteral("1234567890"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !b.estChargee(); }));
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Animaux\\Boucles.fic")), enregistrementSansCode("1234567890", 1));
}

TEST_F(Editeur, SansEtiquetteAjoutRapideLaFenetreResteOuverte) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    Module1.ListeAppelee = QStringLiteral("PropAnimRaces");
    ajoute(f, QStringLiteral("Verrats"), QStringLiteral("07"));
    // A modification never closes it, even under its own tag.
    Module1.ListeAppelee = PropAnimTypes::nom();
    doubleCliqueElement(f.List1(), 6);
    repondOui();
    clique(f.Command1());
    laisseFiler();
    EXPECT_TRUE(f.estChargee());
    EXPECT_TRUE(f.isVisible());
}

// Closing a list window while the shell is open shows its set of list windows again.
TEST_F(Editeur, FermetureSousLaCoquilleReafficheLesListes) {
    struct Cas {
        QString fenetre;
        QStringList montrees, absentes;
    };
    const QString entrees = QStringLiteral("PropAnimEntrées"), sorties = QStringLiteral("PropAnimSorties"),
                  races = QStringLiteral("PropAnimRaces"), types = QStringLiteral("PropAnimTypes"),
                  plan = QStringLiteral("PropAnimPlan"), categ = QStringLiteral("PropAnimCateg"),
                  especes = QStringLiteral("PropAnimEspèces"), viande = QStringLiteral("PropAnimViande");
    const Cas cas[] = {
        {types, {entrees, sorties, categ, especes, viande}, {races, plan}},
        {entrees, {races, sorties, categ, especes, viande}, {types, plan}},
        {sorties, {entrees, races, categ, especes, viande}, {types, plan}},
        {especes, {entrees, sorties, races, categ, viande}, {types, plan}},
        {races, {entrees, sorties, categ, especes, viande}, {types, plan}},
        {categ, {entrees, sorties, races, especes, viande}, {types, plan}},
        {viande, {entrees, sorties, races, especes, categ}, {types, plan}},
        {plan, {}, {entrees, sorties, races, especes, categ, viande, types}},
        {QStringLiteral("PropAnimBoucles"), {entrees, sorties, races, especes, categ, viande}, {types, plan}},
    };
    for (const Cas& c : cas) {
        Module1.ListeAppelee = Liste::Coquille;
        Fenetre* f = Fenetres::parNom(c.fenetre);
        ASSERT_NE(f, nullptr);
        f->afficher();
        ASSERT_TRUE(f->decharger());
        for (const QString& n : c.montrees) {
            Fenetre* m = Fenetres::trouve(n);
            EXPECT_TRUE(m && m->isVisible()) << c.fenetre.toStdString() << " -> " << n.toStdString();
        }
        for (const QString& n : c.absentes) {
            Fenetre* m = Fenetres::trouve(n);
            EXPECT_FALSE(m && m->isVisible()) << c.fenetre.toStdString() << " -> " << n.toStdString();
        }
        Module1.ListeAppelee.clear();
        for (Fenetre* g : Fenetres::toutes()) ASSERT_TRUE(g->decharger());
    }
}

// At a farmer's pace, the event loop turning between keys: a label, Enter and a code typed while
// "Enregistrer" saves reach the emptied form in order; the space bar pressed twice on it saves once
// and types no blank in the label it moved to.
TEST_F(Editeur, SaisieAuRythmeDuFermier) {
    PropAnimTypes& f = ouvre<PropAnimTypes>();
    QApplication::setActiveWindow(&f);
    const auto auClavier = [](const std::vector<Qt::Key>& touches) {
        for (const Qt::Key t : touches) {
            QTest::keyClick(QApplication::focusWidget(), t);
            laisseFiler();
        }
    };
    tape(f.Text1(), QStringLiteral("Verrats"));
    tape(f.Text2(), QStringLiteral("07"));
    QTest::mouseClick(f.Command1(), Qt::LeftButton);
    auClavier({Qt::Key_A, Qt::Key_B, Qt::Key_Return, Qt::Key_1, Qt::Key_2});
    ASSERT_EQ(f.List1()->count(), 7);
    EXPECT_EQ(f.Text1()->text(), QStringLiteral("ab"));
    EXPECT_EQ(f.Text2()->text(), QStringLiteral("12"));

    f.Text1()->clear();
    f.Text2()->clear();
    tape(f.Text1(), QStringLiteral("Cochettes"));
    tape(f.Text2(), QStringLiteral("09"));
    f.Command1()->setFocus();
    auClavier({Qt::Key_Space});
    ASSERT_EQ(f.List1()->count(), 8);
    ASSERT_TRUE(f.Text1()->hasFocus());
    QTest::qWait(120);
    auClavier({Qt::Key_Space});
    EXPECT_EQ(f.List1()->count(), 8);
    EXPECT_EQ(f.Text1()->text(), QString());
    EXPECT_TRUE(repondeur.boites.isEmpty());

    // Enter in the code saves and moves on by a Tab the program sends itself: Enter again 150 ms
    // later is the rest of the same gesture, not a save of the empty form.
    QTest::qWait(450);
    tape(f.Text1(), QStringLiteral("Verrats"));
    tape(f.Text2(), QStringLiteral("10"));
    f.Text2()->setFocus();
    auClavier({Qt::Key_Return});
    ASSERT_EQ(f.List1()->count(), 9);
    QTest::qWait(150);
    auClavier({Qt::Key_Return});
    EXPECT_EQ(f.List1()->count(), 9);
    EXPECT_TRUE(repondeur.boites.isEmpty());
}
