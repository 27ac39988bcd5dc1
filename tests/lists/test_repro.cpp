// The breeding-female and boar lists: cards with their pedigree tree, saved byte for byte.
#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include "Enregistrements.h"
#include "lists/PropAnimRaces.h"
#include "lists/PropAnimRepro.h"
#include "store/Journal.h"
#include "store/Module1.h"
#include "support/Coupures.h"
#include "ui/ArbreGenealogique.h"
#include "ui/ChampMasque.h"

namespace {
const QString FemFic = QStringLiteral("\\Propos\\Animaux\\PropReproFem.fic");
const QString FemCour = QStringLiteral("\\Propos\\Animaux\\PropAnimReproFem.fic");
const QString MalFic = QStringLiteral("\\Propos\\Animaux\\PropReproMâles.fic");
const QString MalCour = QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic");

// One ancestor entry at its offset: breed (40), registration, number (20), name (40).
void ancetre(Octets& o, int pos, const QString& race, int inscr, const QString& num, const QString& nom) {
    o.texte(pos, race, 40).entier(pos + 40, inscr).texte(pos + 42, num, 20).texte(pos + 62, nom, 40);
}

// A card as the windows write it: zeros but the members, texts blank-padded.
Octets carte(int n, const QString& ident, const QString& race, int inscr, const QString& origine) {
    Octets o(1959, '\0');
    o.entier(0, n).texte(2, ident, 40).texte(42, QStringLiteral("FR"), 2).texte(44, QString(), 15).texte(59, race, 40);
    o.entier(99, inscr).texte(101, origine, 40).texte(145, QString(), 80);
    for (int k = 0; k < 14; ++k) ancetre(o, k == 0 ? 225 : 329 + (k - 1) * 102, QString(), 0, QString(), QString());
    o.texte(1655, QString(), 200).texte(1859, QString(), 100);
    return o;
}

class Repro : public ListesAnimaux {
protected:
    void SetUp() override {
        ListesAnimaux::SetUp();
        ecrit(QStringLiteral("\\Propos\\Animaux\\Races.fic"),
              enregistrement("Large White", "14", 1) + enregistrement("Pi\xE9train", "20", 2));
        // The sow with a full pedigree, record 1 of the female file.
        Octets mere = carte(1, QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("Large White"), 1, QString());
        mere.entier(327, 3);
        ancetre(mere, 225, QStringLiteral(" Pi\u00e9train"), 1, QStringLiteral("GM1"), QStringLiteral("Grand-mère"));
        ancetre(mere, 329, QStringLiteral(" Large White"), 0, QStringLiteral("GP1"), QStringLiteral("Grand-père"));
        for (int k = 0; k < 4; ++k)
            ancetre(mere, 431 + 102 * k, QStringLiteral(" Race%1").arg(k), k % 2, QStringLiteral("AR%1").arg(k), QStringLiteral("Nom%1").arg(k));
        ecrit(FemFic, mere);
        ecrit(FemCour, "1\r\n");
        // A boar whose own pedigree is empty.
        ecrit(MalFic, carte(1, QStringLiteral("VERRAT1_1111_BBBBB"), QStringLiteral("Pi\u00e9train"), 1, QString()));
        ecrit(MalCour, "1\r\n");
    }

    // The female list opened with `c` as the second card of its file.
    PropAnimReproFem& ouvreAvecCarte2(const Octets& c) {
        ecrit(FemFic, lit(FemFic).leftJustified(2067, '\0') + QByteArray(c).leftJustified(2067, '\0'));
        ecrit(FemCour, "2\r\n");
        return ouvre<PropAnimReproFem>();
    }
    static QString titre(ArbreGenealogique* a, int j) { return a->cadreCase(j)->title(); }
};
}  // namespace

TEST_F(Repro, NouvelleFemelleAvecPedigreeEnregistreeOctetPourOctet) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Liste des femelles reproductrices"));
    EXPECT_EQ(libelles(f.List0()), QStringList{QStringLiteral("MERE001_0000_AAAAA")});
    EXPECT_EQ(f.Combo1()->currentText().trimmed(), QStringLiteral("Large White"));
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("__________________"));
    ArbreGenealogique* a = f.arbre();
    for (int j = 0; j < 14; ++j) EXPECT_EQ(a->numero(j)->count(), 1) << j;
    EXPECT_EQ(a->numero(4)->itemText(0), QStringLiteral("MERE001_0000_AAAAA"));
    EXPECT_EQ(a->numero(5)->itemText(0), QStringLiteral("VERRAT1_1111_BBBBB"));

    f.MaskEdBoxIdent()->setFocus();
    tape(f.MaskEdBoxIdent(), QStringLiteral("nouveau0042xyzab"));
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("NOUVEAU_0042_XYZAB"));

    // The mother: her breed, registration, rank, parents and grandparents.
    choisit(a->numero(0), 0);
    EXPECT_EQ(titre(a, 0), QStringLiteral("Mère  Large White"));
    EXPECT_TRUE(a->inscription(0)->isChecked());
    EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("MERE001_0000_AAAAA"));
    EXPECT_EQ(f.Text()->text(), QStringLiteral("3"));
    EXPECT_EQ(titre(a, 2), QStringLiteral("Mère  Piétrain"));
    EXPECT_TRUE(a->inscription(2)->isChecked());
    EXPECT_EQ(a->numero(2)->currentText(), QStringLiteral("GM1"));
    EXPECT_EQ(a->nom(2)->currentText(), QStringLiteral("Grand-mère"));
    EXPECT_EQ(titre(a, 3), QStringLiteral("Père  Large White"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(titre(a, 6 + k), ArbreGenealogique::prefixe(2 * (6 + k)) + QStringLiteral("Race%1").arg(k));
        EXPECT_EQ(a->inscription(6 + k)->isChecked(), k % 2 == 1);
        EXPECT_EQ(a->numero(6 + k)->currentText(), QStringLiteral("AR%1").arg(k));
        EXPECT_EQ(a->nom(6 + k)->currentText(), QStringLiteral("Nom%1").arg(k));
    }

    // The father from the boar file: his empty pedigree empties the slots behind him.
    a->affiche(4, *[] { static Ancetre x{}; x.Race = QStringLiteral("X"); x.Inscription = 1; return &x; }());
    choisit(a->numero(1), 0);
    EXPECT_EQ(titre(a, 1), QStringLiteral("Père  Piétrain"));
    EXPECT_EQ(titre(a, 4), QStringLiteral("Mère  "));
    EXPECT_FALSE(a->inscription(4)->isChecked());
    EXPECT_EQ(a->numero(10)->currentText(), QString());

    f.RichTextBox()->setPlainText(QStringLiteral("Bonne mère"));
    clique(f.Command1());

    EXPECT_EQ(lit(FemCour), QByteArray("2\r\n"));
    EXPECT_EQ(lit(MalCour), QByteArray("1\r\n"));
    Octets attendu = carte(2, QStringLiteral("NOUVEAU_0042_XYZAB"), QStringLiteral("Large White"), 1, QString());
    ancetre(attendu, 225, QStringLiteral(" Large White"), 1, QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("MERE001_0000_AAAAA"));
    attendu.entier(327, 3);
    ancetre(attendu, 329, QStringLiteral(" Pi\u00e9train"), 1, QStringLiteral("VERRAT1_1111_BBBBB"), QStringLiteral("VERRAT1_1111_BBBBB"));
    ancetre(attendu, 431, QStringLiteral(" Pi\u00e9train"), 1, QStringLiteral("GM1"), QStringLiteral("Grand-mère"));
    ancetre(attendu, 533, QStringLiteral(" Large White"), 0, QStringLiteral("GP1"), QStringLiteral("Grand-père"));
    for (int k = 0; k < 4; ++k)
        ancetre(attendu, 839 + 102 * k, QStringLiteral(" Race%1").arg(k), k % 2, QStringLiteral("AR%1").arg(k), QStringLiteral("Nom%1").arg(k));
    attendu.texte(1655, QStringLiteral("Bonne m\u00e8re"), 200);
    EXPECT_EQ(lit(FemFic).mid(2067), QByteArray(attendu));

    // After the save: an empty new card, the list in alphabetical order.
    EXPECT_EQ(libelles(f.List0()), QStringList({QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("NOUVEAU_0042_XYZAB")}));
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("__________________"));
    EXPECT_EQ(titre(a, 0), QStringLiteral("Mère  "));
    EXPECT_EQ(a->numero(0)->count(), 2);
}

TEST_F(Repro, CarteChangeeSurPlaceEtSupprimee) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    presseElement(f.List0(), 0);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("MERE001_0000_AAAAA"));
    EXPECT_EQ(f.Text()->text(), QStringLiteral("3"));
    EXPECT_EQ(titre(f.arbre(), 0), QStringLiteral("Mère  Piétrain"));
    EXPECT_EQ(f.arbre()->numero(2)->currentText(), QStringLiteral("AR0"));
    EXPECT_EQ(f.Text1(1)->text(), QStringLiteral("FR"));

    // Changed and saved at its own number; the counter stays.
    f.Text()->setText(QStringLiteral("2.5"));
    clique(f.Command1());
    EXPECT_EQ(lit(FemCour), QByteArray("1\r\n"));
    const QByteArray fichier = lit(FemFic);
    ASSERT_GE(fichier.size(), 1959);
    EXPECT_EQ(fichier.mid(327, 2), entier16(2));
    EXPECT_EQ(fichier.mid(2, 40), membre("MERE001_0000_AAAAA", 40));

    // Deleted: No leaves it, Yes marks it "@@@".
    presseElement(f.List0(), 0);
    repondNon();
    touche(f.List0(), Qt::Key_Delete);
    EXPECT_EQ(f.List0()->count(), 1);
    EXPECT_EQ(lit(FemFic).mid(2, 3), QByteArray("MER"));
    repondOui();
    touche(f.List0(), Qt::Key_Delete);
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(repondeur.boites[1].titre, QStringLiteral("Suppression d'un élément de la liste"));
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    EXPECT_EQ(f.List0()->count(), 0);
    EXPECT_EQ(lit(FemFic).mid(0, 44), entier16(1) + membre("@@@", 40) + QByteArray("FR"));
    EXPECT_EQ(lit(FemCour), QByteArray("1\r\n"));
    EXPECT_EQ(f.arbre()->numero(0)->count(), 0);
    // No card picked: the delete key does nothing.
    touche(f.List0(), Qt::Key_Delete);
}

// A damaged counter (no number, negative, past the cards the file holds) hides no card: the list and
// the pedigree tree show it, and it is changed in place; only a new card, which needs the counter,
// is refused, and leaves every file as it was.
TEST_F(Repro, CompteurEndommageCartesMontreesAjoutRefuse) {
    for (const char* compteur : {"xyz\r\n", "-1\r\n", "4\r\n"}) {
        SCOPED_TRACE(compteur);
        ecrit(FemCour, compteur);
        PropAnimReproFem& f = ouvre<PropAnimReproFem>();
        EXPECT_EQ(libelles(f.List0()), QStringList{QStringLiteral("MERE001_0000_AAAAA")});
        ASSERT_EQ(f.arbre()->numero(0)->count(), 1);
        EXPECT_EQ(f.arbre()->numero(0)->itemText(0), QStringLiteral("MERE001_0000_AAAAA"));

        const Coupures::Etat avant = Coupures::etat();
        f.MaskEdBoxIdent()->setFocus();
        tape(f.MaskEdBoxIdent(), QStringLiteral("NOUVEAU"));
        repondOK();
        clique(f.Command1());
        ASSERT_EQ(repondeur.boites.size(), 1);
        EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Compteur illisible : \\Propos\\Animaux\\PropAnimReproFem.fic"));
        EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
        EXPECT_TRUE(Coupures::etat() == avant);
        EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("NOUVEAU___________"));
        repondeur.boites.clear();

        presseElement(f.List0(), 0);
        f.Text()->setText(QStringLiteral("4"));
        clique(f.Command1());
        EXPECT_TRUE(repondeur.boites.isEmpty());
        EXPECT_EQ(lit(FemFic).mid(327, 2), entier16(4));
        EXPECT_EQ(lit(FemCour), QByteArray(compteur));
        ASSERT_TRUE(f.decharger());
    }
}

// A card rewritten by another save while it is shown: its save writes nothing, says so and shows
// the card as it now stands.
TEST_F(Repro, CarteChangeeAilleursDepuisSonAffichage) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    presseElement(f.List0(), 0);
    EXPECT_EQ(f.Text()->text(), QStringLiteral("3"));
    f.Text()->setText(QStringLiteral("2"));
    QByteArray autre = lit(FemFic);
    autre.replace(327, 2, entier16(5));
    ecrit(FemFic, autre);

    repondOK();
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Cette fiche a été modifiée dans une autre fenêtre depuis son affichage : rien n'a été enregistré.\r"
                             "Elle est affichée telle qu'elle est maintenant."));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeExclamation);
    EXPECT_EQ(lit(FemFic), autre);

    // The window is loaded again from the files, as when it opened: the card picked again shows
    // what it now holds, and saved again from that, it is written at its own number.
    const QPointer<QLineEdit> ancien = f.Text();
    ASSERT_TRUE(attends([&] { return !ancien; }));
    presseElement(f.List0(), 0);
    EXPECT_EQ(f.Text()->text(), QStringLiteral("5"));
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("MERE001_0000_AAAAA"));
    f.Text()->setText(QStringLiteral("2"));
    clique(f.Command1());
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(FemFic).mid(327, 2), entier16(2));
}

TEST_F(Repro, IdentificationRefusee) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    for (const QString& saisie : {QString(), QStringLiteral("AB")}) {
        f.MaskEdBoxIdent()->vide();
        f.MaskEdBoxIdent()->setFocus();
        if (!saisie.isEmpty()) tape(f.MaskEdBoxIdent(), saisie);
        repondOK();
        clique(f.Command1());
        ASSERT_FALSE(repondeur.boites.isEmpty());
        EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("N° d'Identification incorrect\rEnregistrement impossible"));
        EXPECT_EQ(repondeur.boites.last().titre, QString());
        EXPECT_EQ(lit(FemCour), QByteArray("1\r\n"));
    }
}

TEST_F(Repro, VerratEnregistreDansLesFichiersDesVerratsSeulement) {
    PropAnimReproMales& m = ouvre<PropAnimReproMales>();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Tramivo - KESTRANE - Liste des Verrats"));
    EXPECT_EQ(libelles(m.List0()), QStringList{QStringLiteral("VERRAT1_1111_BBBBB")});
    // Dam slots offer the females, sire slots the boars.
    QAbstractItemModelTester verif(m.arbre()->numero(1)->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.arbre()->numero(0)->itemText(0), QStringLiteral("MERE001_0000_AAAAA"));
    m.MaskEdBoxIdent()->setFocus();
    tape(m.MaskEdBoxIdent(), QStringLiteral("VERRAT2"));
    clique(m.Command1());
    EXPECT_EQ(lit(MalCour), QByteArray("2\r\n"));
    EXPECT_EQ(lit(FemCour), QByteArray("1\r\n"));
    EXPECT_EQ(lit(MalFic).mid(2067, 42), entier16(2) + membre("VERRAT2___________", 40));
    EXPECT_EQ(m.arbre()->numero(1)->count(), 2);
}

TEST_F(Repro, EffacementEtChoixDeRace) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    ArbreGenealogique* a = f.arbre();
    choisit(a->numero(0), 0);
    touche(a->numero(0), Qt::Key_Backspace);
    EXPECT_EQ(a->numero(0)->currentText(), QString());
    EXPECT_EQ(a->nom(0)->currentText(), QString());
    EXPECT_EQ(titre(a, 0), QStringLiteral("Mère  "));
    EXPECT_TRUE(a->inscription(0)->isChecked());
    EXPECT_EQ(a->numero(2)->currentText(), QStringLiteral("GM1"));

    EXPECT_FALSE(a->choixRace()->isVisible());
    clique(a->cadreCase(13));
    EXPECT_TRUE(a->choixRace()->isVisible());
    doubleCliqueElement(a->races(), 1);
    EXPECT_EQ(titre(a, 13), QStringLiteral("Père  ") + QStringLiteral("Piétrain").leftJustified(40));
    EXPECT_FALSE(a->choixRace()->isVisible());
    clique(a->cadreCase(12));
    doubleCliqueElement(a->races(), 0);
    EXPECT_EQ(titre(a, 12), QStringLiteral("Mère  ") + QStringLiteral("Large White").leftJustified(40));
}

TEST_F(Repro, AjoutDeRaceGardeLaCarte) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    f.MaskEdBoxIdent()->setFocus();
    tape(f.MaskEdBoxIdent(), QStringLiteral("DEMI"));
    choisit(f.arbre()->numero(0), 0);
    clique(f.findChild<QPushButton*>(QStringLiteral("Command2")));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimRaces"));
    PropAnimRaces& races = Fenetres::get<PropAnimRaces>();
    ajoute(races, QStringLiteral("Duroc"), QStringLiteral("30"));
    ASSERT_TRUE(attends([&] { return !races.estChargee(); }));
    f.activer();
    laisseFiler();
    EXPECT_EQ(f.Combo1()->count(), 3);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("DEMI___________"
                                                         "___"));
    EXPECT_EQ(f.arbre()->numero(0)->currentText(), QStringLiteral("MERE001_0000_AAAAA"));
    EXPECT_EQ(f.arbre()->numero(2)->currentText(), QStringLiteral("GM1"));
    EXPECT_EQ(f.Text()->text(), QStringLiteral("3"));
}

TEST_F(Repro, PrerenseignementDuVerratGardeParUneActivation) {
    // As the entry card of a "Verrats" does it: the window shown, then its fields written.
    Fenetre* w = Banc::ouvre(QStringLiteral("PropAnimReproMâles"));
    ASSERT_NE(w, nullptr);
    auto& m = static_cast<PropAnimReproMales&>(*w);
    m.prerenseigne(QStringLiteral("FR12345_6789_ABCDE"), QStringLiteral("Piétrain"), QStringLiteral("Élevage du Moulin"));
    Fenetres::get<PropAnimReproFem>().afficher();
    m.activer();
    laisseFiler();
    EXPECT_EQ(m.MaskEdBoxIdent()->text(), QStringLiteral("FR12345_6789_ABCDE"));
    EXPECT_EQ(m.Combo1()->currentText().trimmed(), QStringLiteral("Piétrain"));
    EXPECT_EQ(m.Combo2()->currentText(), QStringLiteral("Élevage du Moulin"));
    EXPECT_EQ(lit(MalCour), QByteArray("1\r\n"));
    clique(m.Command1());
    EXPECT_EQ(lit(MalCour), QByteArray("2\r\n"));
    EXPECT_EQ(lit(MalFic).mid(2067 + 101, 40), membre("\xC9levage du Moulin", 40));
}

TEST_F(Repro, FichierCompletRefuse) {
    ecrit(FemCour, "32767\r\n");
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    f.MaskEdBoxIdent()->setFocus();
    tape(f.MaskEdBoxIdent(), QStringLiteral("PLEINE1"));
    repondOK();
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_TRUE(repondeur.boites[0].texte.startsWith(QStringLiteral("Fichier complet"))) << repondeur.boites[0].texte.toStdString();
    EXPECT_EQ(lit(FemCour), QByteArray("32767\r\n"));
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("PLEINE1___________"));
}

TEST_F(Repro, IdentificationHorsMasqueMontreeEtRendueTelleQuelle) {
    // A sow's card added by a farrowing holds her name.
    Octets rosalie = carte(2, QStringLiteral("Rosalie"), QStringLiteral("Inconnue"), 0, QString());
    PropAnimReproFem& f = ouvreAvecCarte2(rosalie);
    presseElement(f.List0(), 1);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("Rosalie"));
    // A breed found in no item is shown as its text.
    EXPECT_EQ(f.Combo1()->currentText(), QStringLiteral("Inconnue"));
    clique(f.Command1());
    EXPECT_EQ(lit(FemFic).mid(2067 + 2, 40), membre("Rosalie", 40));
    EXPECT_EQ(lit(FemFic).mid(2067 + 59, 40), membre("Inconnue", 40));
    EXPECT_EQ(lit(FemCour), QByteArray("2\r\n"));
    // The next card has the mask back.
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("__________________"));
}

// The list in text order, its rows apart from the records' order and from a deleted card: a row
// shows and deletes its own card.
TEST_F(Repro, LigneDeLaListeSurSaPropreCarte) {
    const auto enregistrement = [](const Octets& o) { return QByteArray(o).leftJustified(2067, '\0'); };
    ecrit(FemFic, lit(FemFic).leftJustified(2067, '\0') + enregistrement(carte(2, QStringLiteral("@@@"), QString(), 0, QString())) +
                      enregistrement(carte(3, QStringLiteral("ZOE"), QStringLiteral("Large White"), 0, QString())) +
                      enregistrement(carte(4, QStringLiteral("ALICE"), QStringLiteral("Inconnue"), 0, QString())));
    ecrit(FemCour, "4\r\n");
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    ASSERT_EQ(libelles(f.List0()),
              QStringList({QStringLiteral("ALICE"), QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("ZOE")}));
    presseElement(f.List0(), 0);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("ALICE"));
    EXPECT_EQ(f.Combo1()->currentText(), QStringLiteral("Inconnue"));
    presseElement(f.List0(), 2);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("ZOE"));
    repondOui();
    touche(f.List0(), Qt::Key_Delete);
    EXPECT_EQ(lit(FemFic).mid(2 * 2067 + 2, 40), membre("@@@", 40));
    EXPECT_EQ(lit(FemFic).mid(3 * 2067 + 2, 40), membre("ALICE", 40));
    EXPECT_EQ(libelles(f.List0()), QStringList({QStringLiteral("ALICE"), QStringLiteral("MERE001_0000_AAAAA")}));
    // The dam lists in record order.
    ASSERT_EQ(f.arbre()->numero(0)->count(), 2);
    EXPECT_EQ(f.arbre()->numero(0)->itemText(1), QStringLiteral("ALICE"));
}

// A card's observation of two lines, stored with CR LF between them as every multi-line box stores
// it: shown line under line, and saved back as it was.
TEST_F(Repro, ObservationSurDeuxLignes) {
    Octets rosa = carte(2, QStringLiteral("ROSA"), QStringLiteral("Large White"), 1, QString());
    rosa.texte(1655, QStringLiteral("Achetée\r\npleine"), 200);
    PropAnimReproFem& f = ouvreAvecCarte2(rosa);
    presseElement(f.List0(), 1);
    EXPECT_EQ(f.RichTextBox()->toPlainText(), QStringLiteral("Achetée\npleine"));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_EQ(lit(FemFic).mid(2067 + 1655, 200), membre("Achet\xE9" "e\r\npleine", 200));
}

// A card that a farrowing added: her name (4 characters) as its identification and her whole
// identification as its national number (15). Shown, changed and saved back, it keeps both; typed,
// a national number takes 10 characters.
TEST_F(Repro, CarteDeMiseBasGardeSonIdentificationEtSonNumeroNational) {
    Octets rosa = carte(2, QStringLiteral("ROSA"), QStringLiteral("Large White"), 1, QString());
    rosa.texte(44, QStringLiteral("FR12ABC_1234_12"), 15);
    PropAnimReproFem& f = ouvreAvecCarte2(rosa);
    ASSERT_EQ(libelles(f.List0()), QStringList({QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("ROSA")}));
    presseElement(f.List0(), 1);
    EXPECT_EQ(f.MaskEdBoxIdent()->text(), QStringLiteral("ROSA"));
    EXPECT_EQ(f.Text1(2)->text(), QStringLiteral("FR12ABC_1234_12"));
    f.RichTextBox()->setPlainText(QStringLiteral("Achetée pleine"));
    clique(f.Command1());
    EXPECT_TRUE(repondeur.boites.isEmpty());
    QByteArray attendu = rosa.b;
    attendu.replace(1655, 200, membre("Achet\xE9" "e pleine", 200));
    EXPECT_EQ(lit(FemFic).mid(2067, 1959), attendu);
    EXPECT_EQ(lit(FemCour), QByteArray("2\r\n"));

    // Deleted, it keeps its national number behind the mark.
    presseElement(f.List0(), 1);
    repondOui();
    touche(f.List0(), Qt::Key_Delete);
    EXPECT_EQ(lit(FemFic).mid(2067 + 44, 15), membre("FR12ABC_1234_12", 15));

    // A new card: the national number takes 10 typed characters.
    f.Text1(2)->setFocus();
    tape(f.Text1(2), QStringLiteral("abcdefghijkl"));
    EXPECT_EQ(f.Text1(2)->text(), QStringLiteral("ABCDEFGHIJ"));
}

// " Rang Portée" stays grey and out of the Tab order, and takes a typed rank rounded half to even.
TEST_F(Repro, RangPorteeTape) {
    const struct {
        const char* tape;
        int rang;
    } cas[] = {{"2,5", 2}, {"3.5", 4}, {"7", 7}};
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    QLineEdit* rang = f.Text();
    EXPECT_TRUE(rang->isEnabled());
    EXPECT_FALSE(rang->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(rang->palette().color(QPalette::Base), QColor(224, 224, 224));
    int n = 1;
    for (const auto& c : cas) {
        f.MaskEdBoxIdent()->setFocus();
        tape(f.MaskEdBoxIdent(), QStringLiteral("GILT%1").arg(n));
        tape(rang, QString::fromLatin1(c.tape));
        clique(f.Command1());
        ++n;
        EXPECT_EQ(lit(FemFic).mid((n - 1) * 2067 + 327, 2), entier16(c.rang)) << c.tape;
    }
    EXPECT_EQ(lit(FemCour), QByteArray("4\r\n"));
}

// A new card's save killed at any of its file operations, then the program started again, leaves
// the list and the counter as they were or adds the card whole; let through, it adds the card.
TEST_F(Repro, NouvelleCarteInterrompueToutOuRien) {
    const QByteArray fichier = lit(FemFic), courant = lit(FemCour);
    for (int k = 0;; ++k) {
        ecrit(FemFic, fichier);
        ecrit(FemCour, courant);
        PropAnimReproFem& f = ouvre<PropAnimReproFem>();
        f.MaskEdBoxIdent()->setFocus();
        tape(f.MaskEdBoxIdent(), QStringLiteral("NOUVEAU"));
        repondOK();  // the failure said when the kill comes
        Journal::essai = {k, -1, 0};
        clique(f.Command1());
        const bool interrompue = Journal::essai.faites > k;
        Journal::essai = {};
        repondeur.reponses.clear();
        f.decharger();
        ASSERT_TRUE(Journal::reprend().isEmpty());
        PropAnimReproFem& g = ouvre<PropAnimReproFem>();
        const bool ajoutee = lit(FemCour) == QByteArray("2\r\n");
        if (!ajoutee) {
            EXPECT_EQ(lit(FemCour), courant) << k;
        }
        EXPECT_EQ(libelles(g.List0()), ajoutee ? QStringList({QStringLiteral("MERE001_0000_AAAAA"), QStringLiteral("NOUVEAU___________")})
                                               : QStringList({QStringLiteral("MERE001_0000_AAAAA")}))
            << k;
        if (!interrompue) {
            EXPECT_TRUE(ajoutee);
            break;
        }
        g.decharger();
        ASSERT_LT(k, 30);
    }
}

// A new card with 45 characters typed in its breed and origin lists and 25 in the mother's
// identification: each list keeps what its member holds, and the card stores what they show.
TEST_F(Repro, ListesALaLargeurDeLeursMembres) {
    PropAnimReproFem& f = ouvre<PropAnimReproFem>();
    f.MaskEdBoxIdent()->setFocus();
    tape(f.MaskEdBoxIdent(), QStringLiteral("nouveau0042xyzab"));
    ArbreGenealogique* a = f.arbre();
    const QString long45 = QStringLiteral("Race longue ") + QString(33, u'r');
    for (QComboBox* c : {f.Combo1(), f.Combo2()}) {
        c->setEditText(QString());
        tape(c, long45);
        EXPECT_EQ(c->currentText(), long45.left(40));
    }
    tape(a->numero(0), QStringLiteral("MERE0099999999999999ABCDE"));
    EXPECT_EQ(a->numero(0)->currentText(), QStringLiteral("MERE0099999999999999"));
    clique(f.Command1());
    ASSERT_EQ(lit(FemCour), QByteArray("2\r\n"));
    const QByteArray carte = lit(FemFic).mid(2067);
    EXPECT_EQ(carte.mid(59, 40), long45.left(40).toLatin1());
    EXPECT_EQ(carte.mid(101, 40), long45.left(40).toLatin1());
    EXPECT_EQ(carte.mid(267, 20), QByteArray("MERE0099999999999999"));
}
