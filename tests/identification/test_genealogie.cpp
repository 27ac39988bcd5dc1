// The pedigree windows: the ancestors picked among the breeding cards, typed, cleared and refilled
// after a quick add, the pedigree record saved byte for byte, and the two twins for the animal
// created last.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include "identification/Genealogie.h"
#include "identification/Identification.h"
#include "store/FicheCourAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheProposition.h"
#include "store/FicheRepro.h"
#include "store/FicheReproducteur.h"
#include "store/FichiersListes.h"
#include "store/Module1.h"
#include "support/Banc.h"
#include "test_entrees_banc.h"
#include "ui/ArbreGenealogique.h"
#include "ui/FenetreRegistre.h"
#include "ui/Grille.h"

namespace {
// The pedigree file, read and written through lit and ecrit; each animal's record sits at 1804
// times its number minus one, so record 1 starts at 0 and record 2 at 1804.
const QString Genea = QStringLiteral("\\Identite\\Généa.fic");

// Fields not set here stay value-initialized; the registration flag is narrowed to a 16-bit value
// as the card stores it.
Ancetre ancetre(const QString& race, int inscr, const QString& num, const QString& nom) {
    Ancetre a{};
    a.Race = race;
    a.Inscription = int16_t(inscr);
    a.NumIdentification = num;
    a.Nom = nom;
    return a;
}

// One ancestor entry at its offset: breed (40), registration, number (20), name (40).
void entree(Octets& o, int pos, const QString& race, int inscr, const QString& num, const QString& nom) {
    // Each entry is 102 bytes wide: from 66, the breed fills 66 to 105, the flag 106 and 107, the
    // number 108 to 127 and the name 128 to 167.
    o.texte(pos, race, 40).entier(pos + 40, inscr).texte(pos + 42, num, 20).texte(pos + 62, nom, 40);
}
// Slot 0 (mother) starts at 66, and slot 1 (father) at 170, after the 2-byte litter rank at 168.
// Slots 2 to 13 follow at 102 bytes each from 272, so slot 13 starts at 272 + 11 * 102 = 1394 and
// ends at 1496, where the observation begins.
int position(int j) { return j == 0 ? 66 : j == 1 ? 170 : 272 + (j - 2) * 102; }

// Working date 14/03/2026. Animals 1 Bella (with a recorded pedigree) and 2 her litter; sow cards
// 1 TRUIE001 (full pedigree, rank 3) and 2 deleted; boar card 1 VERRAT01 (full pedigree).
class Genealogie : public Banc {
protected:
    // The base bench and the first start come before any file write, so the race list, animals and
    // cards below land in the fresh data folder.
    void SetUp() override {
        Banc::SetUp();
        premierDemarrage();
        Module1.DateJour = QStringLiteral("14/03/2026");
        // Two breeds, so every breed list in the pedigree windows counts 2 items.
        Listes::ecrit(FichiersListes::Races, {Listes::fiche(QStringLiteral("Large White"), QStringLiteral("14"), 1),
                                              Listes::fiche(QStringLiteral("Piétrain"), QStringLiteral("20"), 2)});
        FicheIdentite bella{};
        bella.NumIdentification = QStringLiteral("FR12345_2009_00012");
        bella.Nom = QStringLiteral("Bella");
        bella.Race = QStringLiteral("Large White");
        bella.Sexe = QStringLiteral("F");
        bella.CodeSortie = QStringLiteral(" ");
        FicheGenea g{};
        // The mother's registration flag of 1 is what ticks inscription box 0 when the record
        // loads.
        g.Mere = ancetre(QStringLiteral("Duroc"), 1, QStringLiteral("FR 900"), QStringLiteral("Rosa"));
        g.Pere = ancetre(QStringLiteral("Landrace"), 0, QStringLiteral("FR 901"), QStringLiteral("Hercule"));
        // Ancestor 0 of a recorded pedigree shows in slot 2, as the first test reads "Mamie"
        // there.
        g.Ancetres[0] = ancetre(QStringLiteral("Duroc"), 0, QStringLiteral("FR 902"), QStringLiteral("Mamie"));
        // The litter rank shows as "2" in the rank field; Inscription ticks Check1.
        g.RangPortee = 2;
        g.Observation = QStringLiteral("Lignée maternelle");
        g.Inscription = 1;
        // Created first, Bella is animal record 1, which ouvreCons opens.
        creeAnimal(bella, g);
        FicheIdentite portee{};
        // The same identification as Bella, told apart by band 2, which the current-animal file
        // gives as "002".
        portee.NumIdentification = QStringLiteral("FR12345_2009_00012");
        portee.Bande = 2;
        // The name the current-animal file gives it, as the edit card writes it there.
        portee.Nom = QStringLiteral("Portée");
        portee.CodeSortie = QStringLiteral(" ");
        portee.NbAnimaux = QStringLiteral("12");
        // An empty pedigree, which the load-without-breed test expects back as blanks.
        creeAnimal(portee, {});

        FicheReproducteur truie = carte(QStringLiteral("TRUIE001"), QStringLiteral("123"), QStringLiteral("Large White"), 1);
        truie.RangPortee = 3;
        truie.Mere = ancetre(QStringLiteral("Landrace"), 1, QStringLiteral("FR 777"), QStringLiteral("MamieRose"));
        truie.Pere = ancetre(QStringLiteral("Duroc"), 0, QStringLiteral("FR 888"), QStringLiteral("PapiJo"));
        // The sow's four ancestors fill slots 6 to 9 once she is picked, with flags alternating 0,
        // 1, 0, 1.
        for (int k = 0; k < 4; ++k)
            truie.Ancetres[k] = ancetre(QStringLiteral("RaceF%1").arg(k), k % 2, QStringLiteral("AF%1").arg(k), QStringLiteral("NomF%1").arg(k));
        ajoute(Reproducteurs::Femelles, truie);
        // Its "@@@" identification keeps this second card out of the sow lists, which therefore
        // count one item.
        FicheReproducteur supprimee = carte(QStringLiteral("@@@"), QStringLiteral("124"), QString(), 0);
        ajoute(Reproducteurs::Femelles, supprimee);
        FicheReproducteur verrat = carte(QStringLiteral("VERRAT01"), QStringLiteral("456"), QStringLiteral("Piétrain"), 0);
        verrat.Mere = ancetre(QStringLiteral("Piétrain"), 1, QStringLiteral("FR 555"), QStringLiteral("Gertrude"));
        verrat.Pere = ancetre(QStringLiteral("Piétrain"), 1, QStringLiteral("FR 556"), QStringLiteral("Hector"));
        // The boar's ancestors fill slots 10 to 13, with flags 1, 0, 1, 0.
        for (int k = 0; k < 4; ++k)
            verrat.Ancetres[k] = ancetre(QStringLiteral("RaceM%1").arg(k), (k + 1) % 2, QStringLiteral("AM%1").arg(k), QStringLiteral("NomM%1").arg(k));
        ajoute(Reproducteurs::Verrats, verrat);
    }

    // A failed ASSERT here returns from this helper only, so a test calling it goes on after
    // reporting the failure.
    static void creeAnimal(FicheIdentite i, FicheGenea g) {
        FicheEtat e{};
        FicheSortie s{};
        ASSERT_TRUE(Animaux::cree(i, e, g, s).ok());
    }
    // The lists show country and national number together, so "FR" with "123" is listed as "FR
    // 123".
    static FicheReproducteur carte(const QString& ident, const QString& national, const QString& race, int inscr) {
        FicheReproducteur c{};
        c.NumIdentification = ident;
        c.CodePays = QStringLiteral("FR");
        c.NumeroNational = national;
        c.Race = race;
        c.Inscription = int16_t(inscr);
        return c;
    }
    static void ajoute(const FichierCompte& f, FicheReproducteur c) { ASSERT_TRUE(FichierCompteOps::ajoute(f, c).ok()); }
    // The window caption and the save check both read this file: record number, identification,
    // band and name, with an empty last field.
    static void courant(const QString& n, const QString& ident, const QString& bande, const QString& nom) {
        ASSERT_TRUE((FicheCourAnimal{n, ident, bande, nom, QString()}.ecrit()));
    }
    // A frame caption is "Mère" or "Père" followed by the slot's breed, so its spacing shows where
    // the breed came from.
    static QString titre(FenetreGenealogie& f, int j) { return f.arbre()->cadreCase(j)->title(); }

    // Both the record number and the current-animal file are set before the window loads, so it
    // opens on Bella's record with her caption.
    IdentGenealogieCons& ouvreCons() {
        Module1.NumFicheAnimal = 1;
        courant(QStringLiteral("1"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("000"), QStringLiteral("Bella"));
        return ouvre<IdentGenealogieCons>();
    }
};

TEST_F(Genealogie, TruieEtVerratChoisisPuisEnregistres) {
    IdentGenealogieCons& f = ouvreCons();
    ArbreGenealogique* a = f.arbre();
    EXPECT_EQ(f.Caption(), QStringLiteral("Tramivo - KESTRANE - Généalogie  FR12345_2009_00012  000  Bella"));
    // The recorded pedigree as loaded.
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère Duroc"));
    EXPECT_EQ(titre(f, 1), QStringLiteral("Père Landrace"));
    // Ancestor 1 has no breed, so slot 3 keeps the bare prefix "Père ".
    EXPECT_EQ(titre(f, 3), QStringLiteral("Père "));
    EXPECT_EQ(a->numero(0)->currentText(), QStringLiteral("FR 900"));
    EXPECT_EQ(a->nom(2)->currentText(), QStringLiteral("Mamie"));
    EXPECT_TRUE(a->inscription(0)->isChecked());
    EXPECT_EQ(f.Text()->text(), QStringLiteral("2"));
    EXPECT_EQ(f.RichTextBox()->toPlainText(), QStringLiteral("Lignée maternelle"));
    EXPECT_TRUE(f.Check1()->isChecked());
    // The live cards only, the number and name lists item for item, in every slot of the line.
    for (int j : {0, 2, 12}) {
        ASSERT_EQ(a->numero(j)->count(), 1);
        EXPECT_EQ(a->numero(j)->itemText(0), QStringLiteral("FR 123"));
        EXPECT_EQ(a->nom(j)->itemText(0), QStringLiteral("TRUIE001"));
    }
    // Slot 13, a male slot, is offered the boar instead.
    EXPECT_EQ(a->numero(13)->itemText(0), QStringLiteral("FR 456"));
    ASSERT_EQ(f.arbre()->races()->count(), 2);

    // The sow picked by her name: her number, breed, box, rank and her parents and grandparents.
    choisit(a->nom(0), 0);
    EXPECT_EQ(a->numero(0)->currentText(), QStringLiteral("FR 123"));
    EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("TRUIE001"));
    // A breed taken from a card is stored with a leading space, so the caption shows two spaces
    // where the loaded "Mère Duroc" had one.
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère  Large White"));
    EXPECT_TRUE(a->inscription(0)->isChecked());
    EXPECT_EQ(f.Text()->text(), QStringLiteral("3"));
    EXPECT_EQ(titre(f, 2), QStringLiteral("Mère  Landrace"));
    // The sow's ancestor 3 lands in slot 9.
    EXPECT_EQ(a->nom(9)->currentText(), QStringLiteral("NomF3"));
    // The father's side is untouched until the boar is picked.
    EXPECT_EQ(titre(f, 1), QStringLiteral("Père Landrace"));
    // Picking the boar by number fills his name as well, and his line down to slot 13.
    choisit(a->numero(1), 0);
    EXPECT_EQ(a->nom(1)->currentText(), QStringLiteral("VERRAT01"));
    EXPECT_EQ(titre(f, 13), QStringLiteral("Père  RaceM3"));

    // "4.5" is typed as the rank; the record expects 4 in its rank field.
    f.Text()->setText(QStringLiteral("4.5"));
    f.RichTextBox()->setPlainText(QStringLiteral("Très bonne lignée"));
    // Command1 saves and unloads the window.
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());

    // The 1,804 bytes of record 1: the 1,800 of the record, then the slot's end as it was.
    Octets o(1804, '\0');
    // Header: record number 1, identification (20 bytes), band 0, name (40 bytes), and a 0 at 64
    // just before the mother's entry.
    o.entier(0, 1).texte(2, QStringLiteral("FR12345_2009_00012"), 20).entier(22, 0).texte(24, QStringLiteral("Bella"), 40).entier(64, 0);
    entree(o, position(0), QStringLiteral(" Large White"), 1, QStringLiteral("FR 123"), QStringLiteral("TRUIE001"));
    // The typed "4.5" saved as the whole number 4.
    o.entier(168, 4);
    entree(o, position(1), QStringLiteral(" Piétrain"), 0, QStringLiteral("FR 456"), QStringLiteral("VERRAT01"));
    // Slots 2 and 3 hold the sow's parents, and slots 4 and 5 the boar's parents, each breed with
    // its leading space.
    entree(o, position(2), QStringLiteral(" Landrace"), 1, QStringLiteral("FR 777"), QStringLiteral("MamieRose"));
    entree(o, position(3), QStringLiteral(" Duroc"), 0, QStringLiteral("FR 888"), QStringLiteral("PapiJo"));
    entree(o, position(4), QStringLiteral(" Piétrain"), 1, QStringLiteral("FR 555"), QStringLiteral("Gertrude"));
    entree(o, position(5), QStringLiteral(" Piétrain"), 1, QStringLiteral("FR 556"), QStringLiteral("Hector"));
    for (int k = 0; k < 4; ++k) {
        entree(o, position(6 + k), QStringLiteral(" RaceF%1").arg(k), k % 2, QStringLiteral("AF%1").arg(k), QStringLiteral("NomF%1").arg(k));
        entree(o, position(10 + k), QStringLiteral(" RaceM%1").arg(k), (k + 1) % 2, QStringLiteral("AM%1").arg(k), QStringLiteral("NomM%1").arg(k));
    }
    // Observation in 1496 to 1695, the ticked Check1 as 1 at 1696, 0 at 1698, an empty 100-byte
    // text from 1700 to 1799; bytes 1800 to 1803 stay zero.
    o.texte(1496, QStringLiteral("Très bonne lignée"), 200).entier(1696, 1).entier(1698, 0).texte(1700, QString(), 100);
    // Only this animal's slot is compared, so record 2 after it does not matter here.
    EXPECT_EQ(lit(Genea).mid(0, 1804), QByteArray(o));
}

// An observation of two lines, stored with CR LF between them as the birth sheet stores it: shown line
// under line; a line added at its end, it is saved with CR LF between each.
TEST_F(Genealogie, ObservationSurPlusieursLignes) {
    QByteArray genea = lit(Genea);
    // Field text is one byte per character, so é is written as the single byte 0xE9 in the raw
    // record.
    genea.replace(1496, 200, membre("Lign\xE9" "e\r\nmaternelle", 200));
    ecrit(Genea, genea);
    IdentGenealogieCons& f = ouvreCons();
    // The stored CR LF shows as a single line break.
    EXPECT_EQ(f.RichTextBox()->toPlainText(), QStringLiteral("Lignée\nmaternelle"));
    // The cursor is moved to the end first, so Return adds a new line after "maternelle" instead
    // of splitting the text.
    f.RichTextBox()->moveCursor(QTextCursor::End);
    touche(f.RichTextBox(), Qt::Key_Return);
    tape(f.RichTextBox(), QStringLiteral("Achetée"));
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    // Every line break goes back to disk as CR LF, the old one and the new one alike.
    EXPECT_EQ(lit(Genea).mid(1496, 200), membre("Lign\xE9" "e\r\nmaternelle\r\nAchet\xE9" "e", 200));
}

TEST_F(Genealogie, ChargementSansRaceEtEnregistrementSansChangement) {
    // Animal 2's pedigree record holds nothing: bare captions, and saved back blank.
    Module1.NumFicheAnimal = 2;
    courant(QStringLiteral("2"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("002"), QStringLiteral("Portée"));
    // Opened directly, without ouvreCons, so animal 2 and its "002" band are the ones loaded.
    IdentGenealogieCons& f = ouvre<IdentGenealogieCons>();
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère "));
    EXPECT_EQ(titre(f, 13), QStringLiteral("Père "));
    // An empty record shows its litter rank as "0".
    EXPECT_EQ(f.Text()->text(), QStringLiteral("0"));
    clique(f.Command1());
    // Record 2, the 1800 bytes from 1804.
    const QByteArray r = lit(Genea).mid(1804, 1800);
    // The band is written back as 2 even though nothing was edited.
    EXPECT_EQ(r.mid(22, 2), entier16(2));
    // An empty breed is saved as 40 spaces, not zeros.
    EXPECT_EQ(r.mid(66, 40), QByteArray(40, ' '));
    // Slot 13, at 1394, matches a fresh 102-byte value with a zero registration at 40.
    EXPECT_EQ(r.mid(1394, 102), QByteArray(Octets(102).entier(40, 0)));
}

TEST_F(Genealogie, EffacementsEtChoixDeRace) {
    IdentGenealogieCons& f = ouvreCons();
    ArbreGenealogique* a = f.arbre();
    // The boar is chosen in slot 1, so the slot holds a choice before the key is pressed.
    choisit(a->numero(1), 0);
    // A delete key in either list of a chosen slot clears the choice, the caption back to its prefix.
    touche(a->nom(1), Qt::Key_Backspace);
    EXPECT_EQ(a->numero(1)->currentText(), QString());
    EXPECT_EQ(a->nom(1)->currentText(), QString());
    EXPECT_EQ(titre(f, 1), QStringLiteral("Père  "));
    // Clearing the choice leaves the boar's parents in slots 4 and 5 as they were filled.
    EXPECT_EQ(titre(f, 4), QStringLiteral("Mère  Piétrain"));
    // In a list holding a typed text and no choice, it empties that text alone.
    touche(a->numero(0), Qt::Key_Delete);
    EXPECT_EQ(a->numero(0)->currentText(), QString());
    EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("Rosa"));
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère Duroc"));

    // A click on a frame, then a breed: the whole label after "Père  ".
    clique(a->cadreCase(3));
    EXPECT_TRUE(a->choixRace()->isVisible());
    doubleCliqueElement(a->races(), 1);
    // Breed 1 is Piétrain; it is set padded to 40 characters after the prefix and its two spaces.
    EXPECT_EQ(titre(f, 3), QStringLiteral("Père  ") + QStringLiteral("Piétrain").leftJustified(40));
    EXPECT_FALSE(a->choixRace()->isVisible());
}

TEST_F(Genealogie, AjoutRapideChoisitLaNouvelleCarte) {
    IdentGenealogieCons& f = ouvreCons();
    ArbreGenealogique* a = f.arbre();
    // A typed value in another slot, to check that the refill after the quick add keeps it.
    a->numero(4)->setEditText(QStringLiteral("saisi"));
    // The quick add for slot 0 opens the sow list. The window records slot 0 as the one waiting
    // for the new card.
    clique(f.CommandPlus(0));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimReproFem"));
    EXPECT_EQ(f.EmplacementEnAttente(), 0);
    Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAnimReproFem"));
    ASSERT_TRUE(liste && liste->isVisible());
    // A sow recorded in the list, which is closed.
    FicheReproducteur nouvelle = carte(QStringLiteral("TRUIE002"), QStringLiteral("321"), QStringLiteral("Piétrain"), 0);
    nouvelle.RangPortee = 1;
    ajoute(Reproducteurs::Femelles, nouvelle);
    liste->decharger();
    // Activating the pedigree window again triggers the refill; the wait ends once no slot is
    // pending (-1).
    f.activer();
    ASSERT_TRUE(attends([&] { return f.EmplacementEnAttente() == -1; }));
    // The new card chosen in the slot and filled as a choice; the other slots keep what they show.
    ASSERT_EQ(a->numero(0)->count(), 2);
    EXPECT_EQ(a->numero(0)->currentText(), QStringLiteral("FR 321"));
    EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("TRUIE002"));
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère  Piétrain"));
    // Rank 1 comes from the new card's RangPortee, filled as if it had been picked.
    EXPECT_EQ(f.Text()->text(), QStringLiteral("1"));
    EXPECT_EQ(a->numero(4)->currentText(), QStringLiteral("saisi"));
    EXPECT_EQ(a->numero(1)->currentText(), QStringLiteral("FR 901"));
}

TEST_F(Genealogie, CarteSupprimeeEtValeursRefusees) {
    IdentGenealogieCons& f = ouvreCons();
    ArbreGenealogique* a = f.arbre();
    // The sow's card deleted after the lists were filled: not taken.
    ASSERT_TRUE(FichierCompteOps::marqueSupprime(Reproducteurs::Femelles.fichier, 1, &FicheReproducteur::NumIdentification));
    choisit(a->numero(0), 0);
    EXPECT_EQ(a->numero(0)->currentText(), QString());
    // The refused pick leaves an empty breed after "Mère  ", and slot 2 keeps the loaded pedigree
    // instead of the sow's mother.
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère  "));
    EXPECT_EQ(titre(f, 2), QStringLiteral("Mère Duroc"));

    const QByteArray avant = lit(Genea);
    // The rank field is 2 bytes wide, and 40000 is more than a signed 2-byte value holds; the save
    // is refused with a message and the window stays open.
    f.Text()->setText(QStringLiteral("40000"));
    // The answer to the message box is set up before the click that shows it.
    repondOK();
    clique(f.Command1());
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Valeur incorrecte"));
    EXPECT_TRUE(f.estChargee());
    // The animal deleted meanwhile: nothing written either, the window closes.
    f.Text()->setText(QStringLiteral("1"));
    // Deleting animal 1 changes the pedigree file itself, which the comparison with the first
    // snapshot confirms.
    ASSERT_TRUE(Animaux::ecritSupprime(1));
    const QByteArray supprime = lit(Genea);
    repondOK();
    clique(f.Command1());
    EXPECT_EQ(repondeur.boites.last().texte,
              QStringLiteral("Cet animal a été supprimé depuis l'affichage de la fiche : rien n'a été enregistré."));
    // The save found the animal deleted and wrote nothing over the file as the deletion left it.
    EXPECT_EQ(lit(Genea), supprime);
    EXPECT_NE(avant, supprime);
    // The window unloads after the message, not during the click, hence the wait.
    EXPECT_TRUE(attends([&f] { return !f.estChargee(); }));
}

TEST_F(Genealogie, NouvelAnimalEtLigneDuRegistre) {
    // The register is open first, so the save's effect on its grid can be checked.
    FenetreRegistre& r = ouvre<Identification>();
    Grille* g = r.Grid1();
    const int lignes = g->Rows();
    // The current-animal file names the litter, the last animal created.
    courant(QStringLiteral("2"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("002"), QStringLiteral("Portée"));
    Module1.NumFicheAnimal = 2;
    // The window for a newly created animal has its own caption, with two spaces before
    // "Généalogie", and bare "Mère" and "Père" captions.
    IdentGenealogie& f = ouvre<IdentGenealogie>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Tramivo - KESTRANE -  Généalogie  FR12345_2009_00012  002  Portée"));
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère"));
    EXPECT_EQ(f.arbre()->races()->count(), 2);
    choisit(f.arbre()->numero(0), 0);
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    // After the save the current animal number is reset to 0.
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
    const QByteArray rec = lit(Genea).mid(1804, 1800);
    EXPECT_EQ(rec.mid(0, 2), entier16(2));
    EXPECT_EQ(rec.mid(22, 2), entier16(2));
    EXPECT_EQ(rec.mid(24, 40), membre("Port\xE9""e", 40));
    // The picked sow's number is stored at 66 + 42 = 108, inside the mother's entry.
    EXPECT_EQ(rec.mid(66 + 42, 20), membre("FR 123", 20));
    // The register's row of the litter shows its mother's number; no second row.
    EXPECT_EQ(g->Rows(), lignes);
    int rangs = 0;
    for (int l = 1; l < g->Rows(); ++l)
        if (g->TextMatrix(l, 0) == u"2") {
            ++rangs;
            EXPECT_EQ(g->TextMatrix(l, 7), QStringLiteral("FR 123"));
        }
    EXPECT_EQ(rangs, 1);

    // The current-animal file naming another animal than the last one: nothing written.
    courant(QStringLiteral("1"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("000"), QStringLiteral("Bella"));
    IdentGenealogie& h = ouvre<IdentGenealogie>();
    const QByteArray avant = lit(Genea);
    repondOK();
    clique(h.Command1());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Animal introuvable"));
    EXPECT_EQ(lit(Genea), avant);
}

TEST_F(Genealogie, CoteReproductionPrerenseigne) {
    // Bella's services: the last live one gives the father.
    auto evenement = [](int type, const QString& male, bool supprime) {
        FicheRepro e{};
        e.NumFicheAnimal = 1;
        e.NumIdentification = supprime ? QStringLiteral("@@@") : QStringLiteral("FR12345_2009_00012");
        e.TypeEvenement = int16_t(type);
        e.Male = male;
        e.ComplementMale = QStringLiteral("Complément ") + male;
        e.RaceMale = QStringLiteral("Piétrain");
        ASSERT_TRUE(FichierCompteOps::ajoute(Repros::Fichier, e).ok());
    };
    // The last live type-3 event, VERRAT01, gives the father. The deleted type 2 and the later
    // type 9 are not taken.
    evenement(3, QStringLiteral("AUTRE"), false);
    evenement(3, QStringLiteral("VERRAT01"), false);
    evenement(2, QStringLiteral("EFFACE"), true);
    evenement(9, QStringLiteral("MISEBAS"), false);

    // The mother comes from the selected row of the Repro window's Grid2: record number in column
    // 0, identification in column 2, name in column 4.
    Fenetre* repro = Fenetres::parNom(QStringLiteral("Repro"));
    ASSERT_NE(repro, nullptr);
    Grille* g2 = repro->controle<Grille>(QStringLiteral("Grid2"));
    g2->setRows(2);
    g2->setTextMatrix(1, 0, QStringLiteral("1"));
    g2->setTextMatrix(1, 2, QStringLiteral("FR12345_2009_00012"));
    g2->setTextMatrix(1, 4, QStringLiteral("Bella"));
    g2->setRow(1);
    courant(QStringLiteral("2"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("002"), QStringLiteral("Portée"));

    ReproGenealogie& f = ouvre<ReproGenealogie>();
    ArbreGenealogique* a = f.arbre();
    // Bella herself fills the mother slot, her breed with no leading space; her own pedigree moves
    // up a generation: Rosa's line into slots 2 and 3, and Mamie into slot 6.
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère Large White"));
    EXPECT_EQ(a->numero(0)->currentText(), QStringLiteral("FR12345_2009_00012"));
    EXPECT_EQ(a->nom(0)->currentText(), QStringLiteral("Bella"));
    EXPECT_EQ(titre(f, 2), QStringLiteral("Mère Duroc"));
    EXPECT_EQ(titre(f, 3), QStringLiteral("Père Landrace"));
    EXPECT_EQ(a->nom(6)->currentText(), QStringLiteral("Mamie"));
    EXPECT_EQ(f.Text()->text(), QStringLiteral("2"));
    // The father's number is the event's Male and his name its ComplementMale. The boar card with
    // that identification fills his parents in slots 4 and 5 and ancestors up to slot 13.
    EXPECT_EQ(titre(f, 1), QStringLiteral("Père  Piétrain"));
    EXPECT_EQ(a->numero(1)->currentText(), QStringLiteral("VERRAT01"));
    EXPECT_EQ(a->nom(1)->currentText(), QStringLiteral("Complément VERRAT01"));
    EXPECT_EQ(titre(f, 4), QStringLiteral("Mère  Piétrain"));
    EXPECT_EQ(a->nom(5)->currentText(), QStringLiteral("Hector"));
    EXPECT_EQ(titre(f, 13), QStringLiteral("Père  RaceM3"));
    // The female slots are offered the sows too.
    EXPECT_EQ(a->numero(0)->count(), 1);

    // SuiteIntervention is not set here, so no intervention window follows the save.
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    EXPECT_FALSE(Fenetres::trouve(QStringLiteral("Repro_Interventions")) &&
                 Fenetres::trouve(QStringLiteral("Repro_Interventions"))->isVisible());
    const QByteArray rec = lit(Genea).mid(1804, 1800);
    // Each breed is saved as shown: Bella's without a leading space, the event's with one, and the
    // grandmother's as loaded.
    EXPECT_EQ(rec.mid(66, 40), membre("Large White", 40));
    EXPECT_EQ(rec.mid(170, 40), membre(" Pi\xE9train", 40));
    EXPECT_EQ(rec.mid(272, 40), membre("Duroc", 40));
    EXPECT_EQ(rec.mid(168, 2), entier16(2));
}
TEST_F(Genealogie, CoteReproductionSuiviDeLIntervention) {
    // A row without record number prefills nothing; an intervention to follow opens after the save.
    Fenetre* repro = Fenetres::parNom(QStringLiteral("Repro"));
    ASSERT_NE(repro, nullptr);
    Grille* g2 = repro->controle<Grille>(QStringLiteral("Grid2"));
    g2->setRows(2);
    // Every column of the selected row is blank, so there is no record number and no mother is
    // looked up.
    for (int c = 0; c < g2->Cols(); ++c) g2->setTextMatrix(1, c, QString());
    g2->setRow(1);
    courant(QStringLiteral("2"), QStringLiteral("FR12345_2009_00012"), QStringLiteral("002"), QStringLiteral("Portée"));
    ReproGenealogie& f = ouvre<ReproGenealogie>();
    EXPECT_EQ(titre(f, 0), QStringLiteral("Mère"));
    EXPECT_EQ(titre(f, 1), QStringLiteral("Père"));
    EXPECT_EQ(f.arbre()->numero(0)->currentText(), QString());
    // -1 asks for the intervention window to follow the save.
    Module1.SuiteIntervention = -1;
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    Fenetre* intervention = Fenetres::trouve(QStringLiteral("Repro_Interventions"));
    EXPECT_TRUE(intervention && intervention->isVisible());
    // Without a mother, the breed is saved as 40 spaces.
    EXPECT_EQ(lit(Genea).mid(1804 + 66, 40), QByteArray(40, ' '));
}

// The road from the edit card: "Suite (Généalogie)", in sight beside "Enregistrement" and next to it
// in the Tab order, opens the pedigree above it; "Enregistrer" writes the pedigree and closes both.
class GenealogieDepuisLaFiche : public BancEntrees {};

TEST_F(GenealogieDepuisLaFiche, SuiteGenealogiePuisEnregistrer) {
    // Whatever the bench opened is closed, so only the windows opened below are in play.
    ferme();
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    // The typed identification is saved upper case with underscores after the 7th and 11th
    // characters: "fr12abc123412345" becomes "FR12ABC_1234_12345".
    tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc123412345"));
    tape(c.MaskEdBoxDate(3), QStringLiteral("01012026"));
    choisit(c.Combo1(2), 3);
    choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Truies")));
    // Recording the entry card creates animal record 1, which the edit card then opens.
    clique(c.Command1(1));
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    // A name typed on the edit card and not yet saved; the pedigree caption and record take "Rosa"
    // from it.
    cons.TextNb(2)->setText(QStringLiteral("Rosa"));
    QPushButton* suite = cons.Command1(0);
    EXPECT_EQ(suite->text(), QStringLiteral("Suite (Généalogie)"));
    ASSERT_TRUE(suite->isVisible());
    // The button's whole rectangle lies inside the card's visible surface.
    EXPECT_TRUE(cons.surface()->rect().contains(QRect(suite->mapTo(cons.surface(), QPoint(0, 0)), suite->size())));
    EXPECT_TRUE(suite->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(cons.Command1(1)->nextInFocusChain(), suite);
    EXPECT_EQ(suite->parentWidget(), cons.Command1(1)->parentWidget());
    clique(suite);
    Fenetre* g = Fenetres::trouve(IdentGenealogieCons::nom());
    ASSERT_TRUE(g && g->isVisible());
    auto& f = static_cast<IdentGenealogieCons&>(*g);
    // Band "0" and the name come from the edit card.
    EXPECT_EQ(f.Caption(), QStringLiteral("Tramivo - KESTRANE - Généalogie  FR12ABC_1234_12345  0  Rosa"));
    // A number typed without a pick; it is saved as typed, and the breed stays blank.
    f.arbre()->numero(0)->setEditText(QStringLiteral("FR 4242"));
    clique(f.Command1());
    EXPECT_FALSE(f.estChargee());
    // The pedigree save closes the edit card as well.
    EXPECT_FALSE(cons.estChargee());
    const QByteArray rec = fiche(Genea, 1, 1804, 1800);
    EXPECT_EQ(rec.mid(2, 20), membre("FR12ABC_1234_12345", 20));
    EXPECT_EQ(rec.mid(24, 40), membre("Rosa", 40));
    EXPECT_EQ(rec.mid(66, 40), QByteArray(40, ' '));
    EXPECT_EQ(rec.mid(108, 20), membre("FR 4242", 20));
}
}  // namespace
