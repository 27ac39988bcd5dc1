// The rules of the entry cards: what the identification, dates, times and numbers accept, the
// checks and failures of the saves, the plan switches, the quick add of list items, and the
// corrections of the edit card.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheAgenda.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/FicheReproducteur.h"
#include "store/FicheViande.h"
#include "test_entrees_banc.h"
#include "ui/ChampMasque.h"
#include "ui/Grille.h"

namespace {
// The messages and mask of the cards, as the user reads them.
const QString IdentificationIncorrecte = QStringLiteral("N° d'Identification incorrect\rEnregistrement impossible");
const QString MasqueLibre = QStringLiteral("&&&&&&&_####_&&&&&");
const QString DejaEnregistre = QStringLiteral("N° d'Identification déjà enregistré\rConfirmer l'enregistrement ?");
const QString SansNaissance = QStringLiteral(
    "Attention ! Sans Date de naissance certaines opérations seront impossibles\r"
    "Confirmer l'enregistrement sans Date de naissance ?");
const QString TypeVide = QStringLiteral("Type - Veuillez choisir le Type");
const QString CategorieVide = QStringLiteral("Catégorie - Veuillez choisir la catégorie");
const QString TitreNaissance = QStringLiteral("Date de Naissance");
const QString DateEntreeVide = QStringLiteral("Date Entrée - Veuillez saisir la date d'entrée");
const QString NumeroInvalide = QStringLiteral(
    "NUMERO NATIONAL D'IDENTIFICATION\rNuméro invalide\rLe numéro doit comporter au moins 7 caractères\rdu type FR32ABC");
const QString OrdreTropGrand = QStringLiteral("Numéro d'ordre supérieur à 999");
const QString Truie = QStringLiteral("FR12ABC_1234_12345");

class ReglesEntrees : public BancEntrees {
protected:
    // A breeding card filled with what the save requires: identification, birth date, type and
    // category.
    Ident_Entrees& carteRemplie(const QString& identification = QStringLiteral("fr12abc123412345")) {
        Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
        c.afficher();
        tape(c.MaskEdBoxIdent(), identification);
        tape(c.MaskEdBoxDate(3), QStringLiteral("01012026"));
        choisit(c.Combo1(2), 3);
        choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Truies")));
        return c;
    }
    Ident_Entrees_Engr& groupeRempli() {
        Ident_Entrees_Engr& c = Fenetres::get<Ident_Entrees_Engr>();
        c.afficher();
        tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
        quitteChamp(c.MaskEdBoxIdent());
        tape(c.MaskEdBoxDate(3), QStringLiteral("10012026"));
        choisit(c.Combo1(2), 2);
        choisit(c.Combo1(6), 0);
        return c;
    }
    int compteur(const QString& relatif) const { return lit(relatif).trimmed().toInt(); }
    int animaux() const { return compteur(QStringLiteral("\\Identite\\CourIdentites.fic")); }
    int rappels() const { return compteur(QStringLiteral("\\Agendas\\CourAgenda.fic")); }
    // The main window stands beneath the cards, as in the program, and takes the activations
    // that closing a list window hands back.
    void sousLesCartes() {
        Fenetres::get<Agenda>().charger();
        Fenetres::get<Agenda>().afficher();
    }
};
}  // namespace

TEST_F(ReglesEntrees, IdentificationDAuMoinsCinqCaracteres) {
    ferme();
    struct Cas {
        QString tape;
        bool accepte;
    };
    const Cas cas[] = {
        {QStringLiteral("fr1"), false},    // three characters
        {QStringLiteral("fr12"), false},   // four
        {QStringLiteral("fr12a"), true},   // five: stored with its prompts
        {QString(), false},                // nothing typed
    };
    int attendus = 0;
    for (const Cas& k : cas) {
        Ident_Entrees& c = carteRemplie(k.tape);
        if (!k.accepte) repondOK();
        clique(c.Command1(1));
        if (k.accepte) {
            ++attendus;
            EXPECT_FALSE(c.estChargee()) << k.tape.toStdString();
        } else {
            ASSERT_FALSE(repondeur.boites.isEmpty());
            EXPECT_EQ(repondeur.boites.last().texte, IdentificationIncorrecte);
            EXPECT_EQ(repondeur.boites.last().style, Messages::BoutonOK | Messages::IconeCritique);
            EXPECT_TRUE(c.estChargee());
            c.decharger();
        }
        EXPECT_EQ(animaux(), attendus) << k.tape.toStdString();
    }
    // The stored form keeps the prompts.
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.NumIdentification.texte(), QStringLiteral("FR12A_____________  "));
}

TEST_F(ReglesEntrees, ToucheDeLIdentification) {
    ferme();
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    ChampMasque* ident = c.MaskEdBoxIdent();
    tape(ident, QStringLiteral("f@\"r"));
    EXPECT_EQ(ident->text(), QStringLiteral("FR__________________").left(18));
    // Backspace erases the whole number and loosens the mask: any character then, but "@" and '"'.
    touche(ident, Qt::Key_Backspace);
    EXPECT_EQ(repondeur.bips, 1);
    EXPECT_EQ(ident->masque(), MasqueLibre);
    EXPECT_EQ(ident->text(), QString(18, u'_'));
    tape(ident, QStringLiteral("a-1@\"b"));
    EXPECT_EQ(ident->text(), QStringLiteral("A-1B______________"));
}

TEST_F(ReglesEntrees, IdentificationDejaPresente) {
    ferme();
    clique(carteRemplie().Command1(1));
    ASSERT_EQ(animaux(), 1);

    // The same identification and rank again: asked, No writes nothing.
    Ident_Entrees& c = carteRemplie();
    repondNon();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, DejaEnregistre);
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    EXPECT_TRUE(c.estChargee());
    EXPECT_EQ(animaux(), 1);
    repondOui();
    clique(c.Command1(1));
    EXPECT_EQ(animaux(), 2);

    // An animal that has left no longer holds its number.
    FicheIdentite id{};
    for (int n : {1, 2}) {
        ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, n, id));
        id.CodeSortie = QStringLiteral("B");
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, n, id));
    }
    clique(carteRemplie().Command1(1));
    EXPECT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(animaux(), 3);
}

TEST_F(ReglesEntrees, ControlesDeLEnregistrementDansLOrdre) {
    ferme();
    // Without birth date, type or category: the question first, then the type, then the category;
    // each refusal writes nothing and puts the focus on the list to fill.
    Ident_Entrees& c = carteRemplie();
    c.MaskEdBoxDate(3)->vide();
    c.Combo1(2)->setEditText(QStringLiteral("  "));
    c.Combo1(6)->setCurrentIndex(-1);
    repondOui();
    repondOK();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[0].texte, SansNaissance);
    EXPECT_EQ(repondeur.boites[1].texte, TypeVide);
    EXPECT_EQ(repondeur.boites[1].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_EQ(repondeur.boites[1].titre, QString());
    EXPECT_EQ(QApplication::focusWidget(), c.Combo1(2));

    choisit(c.Combo1(2), 3);
    repondOui();
    repondOK();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 4);
    EXPECT_EQ(repondeur.boites[3].texte, CategorieVide);
    EXPECT_EQ(QApplication::focusWidget(), c.Combo1(6));

    // Answering No to the question stops before the other checks.
    repondNon();
    clique(c.Command1(1));
    EXPECT_EQ(repondeur.boites.size(), 5);
    EXPECT_TRUE(c.estChargee());
    EXPECT_EQ(animaux(), 0);
    EXPECT_FALSE(existe(Identites));
}

TEST_F(ReglesEntrees, SuiteGenealogieGardeLaFicheOuverte) {
    ferme();
    clique(carteRemplie().Command1(1));
    ASSERT_EQ(animaux(), 1);
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    cons.TextNb(2)->setText(QStringLiteral("Rosa"));
    // "Suite (Généalogie)": the records written, the card still open on the same animal.
    clique(cons.Command1(0));
    EXPECT_TRUE(cons.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 1);
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"1\",\"FR12ABC_1234_12345\",\"0\",\"Rosa\",\r\n"));
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.Nom.trimmed(), QStringLiteral("Rosa"));
    // Saving again runs every step once more, then "Enregistrement" closes the card.
    clique(cons.Command1(1));
    EXPECT_FALSE(cons.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);
    EXPECT_EQ(animaux(), 1);
}

TEST_F(ReglesEntrees, EchecDEnregistrementLaisseLaCarteOuverte) {
    ferme();
    // The state file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(dossier() + QStringLiteral("/Identite/Etat.fic")));
    Ident_Entrees& c = carteRemplie();
    repondOK();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Erreur d'enregistrement : \\Identite\\Etat.fic"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_TRUE(c.estChargee());
    EXPECT_EQ(c.MaskEdBoxIdent()->text(), Truie);
    // Nothing was written, not even the hand-over file.
    EXPECT_EQ(animaux(), 0);
    EXPECT_FALSE(existe(Identites));
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n"));
    EXPECT_EQ(rappels(), 0);

    // The edit card alike.
    ASSERT_TRUE(QDir().rmdir(dossier() + QStringLiteral("/Identite/Etat.fic")));
    clique(c.Command1(1));
    ASSERT_EQ(animaux(), 1);
    ASSERT_TRUE(QFile::remove(dossier() + QStringLiteral("/Identite/AnimLots.fic")));
    ASSERT_TRUE(QDir().mkpath(dossier() + QStringLiteral("/Identite/AnimLots.fic")));
    const QByteArray avant = lit(Identites);
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    cons.Text(3)->setText(QStringLiteral("X"));
    repondOK();
    clique(cons.Command1(1));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Erreur d'enregistrement : \\Identite\\AnimLots.fic"));
    EXPECT_TRUE(cons.estChargee());
    EXPECT_EQ(lit(Identites), avant);
}

TEST_F(ReglesEntrees, CompteurIllisibleNEcritRien) {
    // The animal counter emptied beside an identity file that holds an animal: the save is refused
    // (as 0 it would write the new animal over animal 1) and nothing is written.
    ferme();
    clique(carteRemplie().Command1(1));
    ASSERT_EQ(animaux(), 1);
    const QString compteur = QStringLiteral("\\Identite\\CourIdentites.fic");
    ecrit(compteur, "");
    const QByteArray identites = lit(Identites), etat = lit(Etat), lots = lit(AnimLots), viande = lit(Viande);
    const QByteArray courant = lit(CourAnimal);
    Ident_Entrees& c = carteRemplie(QStringLiteral("fr12abc123499999"));
    repondOK();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Compteur illisible : \\Identite\\CourIdentites.fic"));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeCritique);
    EXPECT_TRUE(c.estChargee());
    EXPECT_EQ(lit(compteur), QByteArray());
    EXPECT_EQ(lit(Identites), identites);
    EXPECT_EQ(lit(Etat), etat);
    EXPECT_EQ(lit(AnimLots), lots);
    EXPECT_EQ(lit(Viande), viande);
    EXPECT_EQ(lit(CourAnimal), courant);
}

TEST_F(ReglesEntrees, RappelsSelonLesInterrupteursDesPlans) {
    ferme();
    // Production plan off: the breeding card writes no reminder; the group only its health plan.
    ecrit(QStringLiteral("\\Propos\\Sanitaire\\Plans.fic"), "1,1,0\r\n");
    clique(carteRemplie().Command1(1));
    EXPECT_EQ(animaux(), 1);
    EXPECT_EQ(rappels(), 0);
    clique(groupeRempli().Command1(1));
    EXPECT_EQ(animaux(), 2);
    EXPECT_EQ(rappels(), 5);
    for (const auto& r : Agendas::litRappels()) EXPECT_EQ(r.fiche.Domaine.trimmed(), QStringLiteral("PSP"));

    // Health plan off, production on: the group's reminders are the production plan's.
    ecrit(QStringLiteral("\\Propos\\Sanitaire\\Plans.fic"), "1,0,1\r\n");
    clique(groupeRempli().Command1(1));
    EXPECT_EQ(rappels(), 8);
    EXPECT_EQ(Agendas::litRappels().back().fiche.Domaine.trimmed(), QStringLiteral("Viande"));

    // Without a birth date, confirmed, no reminder at all.
    ecrit(QStringLiteral("\\Propos\\Sanitaire\\Plans.fic"), "1,1,1\r\n");
    Ident_Entrees& c = carteRemplie(QStringLiteral("fr12abc123499999"));
    c.MaskEdBoxDate(3)->vide();
    repondOui();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, SansNaissance);
    EXPECT_EQ(repondeur.boites[0].titre, TitreNaissance);
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonsOuiNon | Messages::IconeExclamation | Messages::DefautDeuxieme);
    EXPECT_EQ(animaux(), 4);
    EXPECT_EQ(rappels(), 8);
}

TEST_F(ReglesEntrees, DestinationDesCartes) {
    ferme();
    // A breeding card follows the settings; a group is always a fattening group.
    ecrit(QStringLiteral("\\Propos\\Paramètres\\Affichages.fic"), "1,10,1,1,14,,1,0,8\r\n");
    Ident_Entrees& c = carteRemplie();
    EXPECT_TRUE(c.Option1(1)->isChecked());
    clique(c.Command1(1));
    ecrit(QStringLiteral("\\Propos\\Paramètres\\Affichages.fic"), "1,10,1,1,14,,0,0,8\r\n");
    clique(groupeRempli().Command1(1));
    const AnimauxLus lus = AnimauxLus::lit(false, false);
    EXPECT_EQ(lus.identite(1).Destination, 1);
    EXPECT_EQ(lus.identite(2).Destination, 1);
    FicheEtat etat{};
    ASSERT_TRUE(Enregistrements::lit(Etats::Fichier, 2, etat));
    EXPECT_EQ(etat.Destination, 1);
}

TEST_F(ReglesEntrees, DatesEtHeuresIncompletes) {
    ferme();
    Ident_Entrees& c = carteRemplie();
    // A time or a date partly typed is refused when the box is left.
    tape(c.MaskEdBoxHeure(0), QStringLiteral("083"));
    quitteChamp(c.MaskEdBoxHeure(0));
    EXPECT_EQ(c.MaskEdBoxHeure(0)->text(), QStringLiteral("__:__"));
    EXPECT_EQ(repondeur.bips, 1);
    // One partly typed that reaches the save (the box not left) is refused there too.
    c.MaskEdBoxDate(4)->vide();
    tape(c.MaskEdBoxDate(4), QStringLiteral("1"));
    clique(c.Command1(1));
    EXPECT_EQ(c.MaskEdBoxDate(4)->text(), QStringLiteral("__/__/____"));
    EXPECT_GT(repondeur.bips, 1);
    EXPECT_TRUE(c.estChargee());
    EXPECT_EQ(animaux(), 0);
    // Wholly empty, it is stored with its prompts.
    clique(c.Command1(1));
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.DateDebutLot.texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(id.HeureEntree.texte(), QStringLiteral("__:__"));
}

TEST_F(ReglesEntrees, GroupeSansDateDEntree) {
    ferme();
    Ident_Entrees_Engr& c = Fenetres::get<Ident_Entrees_Engr>();
    c.afficher();
    c.MaskEdBoxDate(0)->vide();
    // The identifier takes the year of the working date.
    tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
    quitteChamp(c.MaskEdBoxIdent());
    EXPECT_EQ(c.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_2026______"));
    // A year typed from 2000 stays; an older one gives way to the entry date's.
    tape(c.MaskEdBoxDate(0), QStringLiteral("15032006"));
    c.MaskEdBoxIdent()->fixeTexte(QStringLiteral("FR12ABC_1998_12345"));
    quitteChamp(c.MaskEdBoxIdent());
    EXPECT_EQ(c.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_2006______"));
    c.MaskEdBoxIdent()->fixeTexte(QStringLiteral("FR12ABC_2005_12345"));
    quitteChamp(c.MaskEdBoxIdent());
    EXPECT_EQ(c.MaskEdBoxIdent()->text(), QStringLiteral("FR12ABC_2005______"));

    // No save without an entry date.
    tape(c.MaskEdBoxDate(3), QStringLiteral("10012026"));
    choisit(c.Combo1(2), 2);
    choisit(c.Combo1(6), 0);
    c.MaskEdBoxDate(0)->vide();
    repondOK();
    clique(c.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, DateEntreeVide);
    EXPECT_EQ(animaux(), 0);

    // An identifier with an unfilled position among its first seven: the four-line message.
    tape(c.MaskEdBoxDate(0), QStringLiteral("14032026"));
    c.MaskEdBoxIdent()->fixeTexte(QStringLiteral("FR12AB__2026______"));
    repondOK();
    clique(c.Command1(1));
    EXPECT_EQ(repondeur.boites.last().texte, NumeroInvalide);
    EXPECT_EQ(animaux(), 0);
}

TEST_F(ReglesEntrees, NombresDesCartes) {
    ferme();
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    // A second decimal point is refused; a letter empties the box.
    tape(c.TextNb(5), QStringLiteral("12.5.3,1"));
    EXPECT_EQ(c.TextNb(5)->text(), QStringLiteral("12.531"));
    tape(c.TextNb(7), QStringLiteral("12a"));
    EXPECT_EQ(c.TextNb(7)->text(), QString());
    // The per-head value follows its total, and is emptied when the total is not above 0.
    c.TextNb(5)->setText(QStringLiteral("12.5"));
    quitteChamp(c.TextNb(5));
    EXPECT_EQ(c.TextNb(5)->text(), QStringLiteral("12.50"));
    EXPECT_EQ(c.TextNb(6)->text(), QStringLiteral("12.50"));
    c.TextNb(5)->setText(QStringLiteral("0"));
    quitteChamp(c.TextNb(5));
    EXPECT_EQ(c.TextNb(6)->text(), QString());

    Ident_Entrees_Engr& g = Fenetres::get<Ident_Entrees_Engr>();
    g.afficher();
    auto saisit = [&](int i, const QString& v) {
        g.TextNb(i)->setText(v);
        quitteChamp(g.TextNb(i));
    };
    saisit(2, QStringLiteral("5"));
    saisit(3, QStringLiteral("3"));
    EXPECT_EQ(g.TextNb(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(g.TextNbGr(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(g.TextNbGr(7)->text(), QStringLiteral("8"));
    saisit(6, QStringLiteral("250"));
    EXPECT_EQ(g.TextNb(7)->text(), QStringLiteral("31.25"));
    saisit(11, QStringLiteral("1.4"));
    EXPECT_EQ(g.TextNb(10)->text(), QStringLiteral("11.20"));
    // Males back to 0: the total follows, and the weight per head with it.
    saisit(2, QStringLiteral("0"));
    EXPECT_EQ(g.TextNb(1)->text(), QStringLiteral("3"));
    EXPECT_EQ(g.TextNb(14)->text(), QStringLiteral("3"));
    EXPECT_EQ(g.TextNb(7)->text(), QStringLiteral("83.33"));
    saisit(3, QString());
    EXPECT_EQ(g.TextNb(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(g.TextNb(7)->text(), QString());
    saisit(6, QString());
    EXPECT_EQ(g.TextNb(7)->text(), QString());
}

TEST_F(ReglesEntrees, NumerosDOrdreDesGroupes) {
    ferme();
    // Groups of the identifier with ranks 1, 3 and 2, and a deleted one with 9: the next is 4.
    for (int rang : {1, 3, 2, 9}) {
        Ident_Entrees_Engr& g = groupeRempli();
        g.TextNb(0)->setText(QString::number(rang));
        clique(g.Command1(1));
    }
    ASSERT_EQ(animaux(), 4);
    ASSERT_TRUE(Animaux::ecritSupprime(4));
    Ident_Entrees_Engr& g = Fenetres::get<Ident_Entrees_Engr>();
    g.afficher();
    tape(g.MaskEdBoxIdent(), QStringLiteral("fr12abc"));
    quitteChamp(g.MaskEdBoxIdent());
    EXPECT_EQ(g.TextNb(0)->text(), QStringLiteral("004"));

    // Past 999 there is no order number.
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    id.Bande = 999;
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));
    repondOK();
    quitteChamp(g.MaskEdBoxIdent());
    EXPECT_EQ(repondeur.boites.last().texte, OrdreTropGrand);
    EXPECT_EQ(g.TextNb(0)->text(), QString());
    tape(g.MaskEdBoxDate(3), QStringLiteral("10012026"));
    choisit(g.Combo1(2), 2);
    choisit(g.Combo1(6), 0);
    repondOK();
    clique(g.Command1(1));
    EXPECT_EQ(repondeur.boites.last().texte, OrdreTropGrand);
    EXPECT_EQ(animaux(), 4);
}

TEST_F(ReglesEntrees, AjoutRapideDUneRace) {
    ferme();
    sousLesCartes();
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    Fenetre* races = Fenetres::parNom(QStringLiteral("PropAnimRaces"));
    ASSERT_NE(races, nullptr);
    choisit(c.Combo1(2), 3);
    clique(c.CommandPlus(1));
    EXPECT_TRUE(races->isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimRaces"));
    tape(races->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("Meishan"));
    tape(races->findChild<QLineEdit*>(QStringLiteral("Text2")), QStringLiteral("77"));
    clique(races->findChild<QPushButton*>(QStringLiteral("Command1")));
    laisseFiler();
    // The list window closed itself; the card, active again, shows the new breed chosen.
    EXPECT_FALSE(races->estChargee());
    EXPECT_EQ(Module1.ListeAppelee, QString());
    EXPECT_TRUE(c.Combo1(1)->currentText().contains(QStringLiteral("Meishan")));
    EXPECT_EQ(c.Combo1(2)->currentIndex(), 3);  // the other lists keep their choice
}

TEST_F(ReglesEntrees, AjoutRapideGardeLeChoix) {
    ferme();
    sousLesCartes();
    Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
    c.afficher();
    choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Verrats")));
    choisit(c.Combo1(4), 0);
    choisit(c.Combo1(7), 0);
    c.Text(5)->clear();
    // Back on the card with a tag and nothing added: the choice stays and the tag is used up.
    auto retour = [&](const QString& tag) {
        Module1.ListeAppelee = tag;
        Fenetres::get<Agenda>().activer();
        c.activer();
    };
    retour(QStringLiteral("PropAnimCateg"));
    EXPECT_EQ(c.Combo1(6)->currentText().trimmed(), QStringLiteral("Verrats"));
    EXPECT_EQ(Module1.ListeAppelee, QString());
    // A tag the card does not know is left alone.
    retour(QStringLiteral("PropAnimEntrées"));
    EXPECT_EQ(Module1.ListeAppelee, QStringLiteral("PropAnimEntrées"));

    // A supplier added: chosen, and stored as its label whatever the item's text.
    ecrit(QStringLiteral("\\Propos\\Admin\\PropFournAnim.fic"),
          tiers(1, QStringLiteral("Elevage Martin"), QStringLiteral("F001")) +
              tiers(2, QStringLiteral("SCEA Dubois"), QStringLiteral("F002")));
    ecrit(QStringLiteral("\\Propos\\Admin\\PropTiersFournAnim.fic"), "2\r\n");
    retour(QStringLiteral("PropTiersFournAnim"));
    EXPECT_EQ(c.Combo1(4)->currentText(), QStringLiteral("SCEA Dubois"));

    // A lot added: chosen, and the lot boxes show it (never lot 1 by default).
    ecrit(QStringLiteral("\\Identite\\Lots.fic"),
          lot(1, QStringLiteral("Verraterie"), QStringLiteral("Site A"), QStringLiteral("Bât. 2 - Case 4"),
              QStringLiteral("01/02/2026"), QStringLiteral("Quarantaine")) +
              lot(2, QStringLiteral("Post-sevrage"), QStringLiteral("Site B"), QStringLiteral("Bât. 5"),
                  QStringLiteral("05/03/2026"), QStringLiteral("Neuf")));
    ecrit(QStringLiteral("\\Identite\\CourLots.fic"), "2\r\n");
    retour(QStringLiteral("PropAnimLots"));
    EXPECT_EQ(c.Combo1(7)->currentText(), QStringLiteral("0002 Post-sevrage"));
    EXPECT_EQ(c.Text(5)->text(), QStringLiteral("Bât. 5"));
    EXPECT_EQ(c.MaskEdBoxDate(4)->text(), QStringLiteral("05/03/2026"));

    tape(c.MaskEdBoxIdent(), QStringLiteral("fr12abc123412345"));
    tape(c.MaskEdBoxDate(3), QStringLiteral("01012026"));
    choisit(c.Combo1(2), 3);
    clique(c.Command1(1));
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.OrigineAchat.trimmed(), QStringLiteral("SCEA Dubois"));
    EXPECT_EQ(id.Lot.trimmed(), QStringLiteral("0002 Post-sevrage"));
    EXPECT_EQ(id.Categorie.trimmed(), QStringLiteral("Verrats"));

    // Closing a card with a tag pending clears it.
    Ident_Entrees& autre = Fenetres::get<Ident_Entrees>();
    autre.afficher();
    Module1.ListeAppelee = QStringLiteral("PropAnimEntrées");
    autre.decharger();
    EXPECT_EQ(Module1.ListeAppelee, QString());
}

TEST_F(ReglesEntrees, LigneDuRegistreOuvert) {
    ferme();
    Fenetre* registre = Fenetres::parNom(QStringLiteral("Identification"));
    ASSERT_NE(registre, nullptr);
    // Not open: nothing is written into it, and it is not loaded for that.
    clique(carteRemplie().Command1(1));
    EXPECT_FALSE(registre->estChargee());

    // Open (loaded, not active): the card adds the new animal's row.
    registre->charger();
    auto* grille = registre->findChild<Grille*>(QStringLiteral("Grid1"));
    ASSERT_NE(grille, nullptr);
    const int lignes = grille->Rows();
    Ident_Entrees& c = carteRemplie(QStringLiteral("fr12abc123499999"));
    clique(c.Command1(1));
    ASSERT_EQ(animaux(), 2);
    const int r = grille->Rows() - 1;
    EXPECT_GE(grille->Rows(), lignes);
    EXPECT_EQ(grille->TextMatrix(r, 0), QStringLiteral("2"));
    EXPECT_TRUE(grille->TextMatrix(r, 1).contains(QStringLiteral("FR12ABC_1234_99999")));

    // The edit card rewrites the row that shows its animal, and no other.
    const int lignesAvant = grille->Rows();
    Module1.NumFicheAnimal = 2;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    cons.Combo1(6)->setEditText(QStringLiteral("Truies + Portée"));
    clique(cons.Command1(1));
    EXPECT_EQ(grille->Rows(), lignesAvant);
    EXPECT_EQ(grille->TextMatrix(r, 0), QStringLiteral("2"));
    EXPECT_EQ(grille->TextMatrix(r, 6), QStringLiteral("Truies + Portée"));
}

TEST_F(ReglesEntrees, CorrectionDUnReproducteur) {
    ferme();
    Ident_Entrees& c = carteRemplie();
    choisit(c.Combo1(7), 0);
    c.TextNb(3)->setText(QStringLiteral("1.35"));
    clique(c.Command1(1));
    // A later weighing of the same animal, and members that the card does not show.
    FicheViande pesee{};
    ASSERT_TRUE(Enregistrements::lit(Viandes::Pesees.fichier, 1, pesee));
    pesee.DatePesee = QStringLiteral("01/03/2026");
    pesee.Poids = QStringLiteral("95");
    ASSERT_TRUE(FichierCompteOps::ajoute(Viandes::Pesees, pesee).ok());
    const QByteArray peseeAvant = fiche(Viande, 2, 824, 824);
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    id.Photo = QStringLiteral("truie.jpg");
    id.DateFinLot = QStringLiteral("10/03/2026");
    id.Effectifs = QStringLiteral("001");
    id.InterventionNaissance = QStringLiteral("Sans aide");
    id.DateEntree = QString();  // a blank stored date
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));

    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    EXPECT_EQ(cons.MaskEdBoxDate(0)->text(), QStringLiteral("__/__/____"));
    EXPECT_EQ(cons.Combo1(2)->currentText(), QStringLiteral("4 Reproducteurs"));  // the entry type, not the birth
    EXPECT_TRUE(cons.Option2(1)->isChecked() == false);
    EXPECT_EQ(cons.Combo1(0)->currentText(), QStringLiteral("A  Entrée Achat"));
    // The card keeps the animal it loaded, whatever the current animal becomes.
    Module1.NumFicheAnimal = 7;
    touche(cons.MaskEdBoxIdent(), Qt::Key_Backspace);
    tape(cons.MaskEdBoxIdent(), QStringLiteral("fr99xyz123412345"));
    cons.Combo1(6)->setEditText(QStringLiteral("Verrats"));
    cons.MaskEdBoxDate(3)->fixeTexte(QStringLiteral("02/01/2026"));
    clique(cons.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty());
    EXPECT_FALSE(cons.estChargee());
    EXPECT_EQ(Module1.NumFicheAnimal, 0);

    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.NumIdentification.texte(), QStringLiteral("FR99XYZ_1234_12345  "));
    EXPECT_EQ(id.Photo.trimmed(), QStringLiteral("truie.jpg"));
    EXPECT_EQ(id.DateFinLot.trimmed(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(id.Effectifs.trimmed(), QStringLiteral("001"));
    EXPECT_EQ(id.InterventionNaissance.trimmed(), QStringLiteral("Sans aide"));
    EXPECT_EQ(id.TypeEntree.trimmed(), QStringLiteral("4 Reproducteurs"));
    EXPECT_EQ(id.DateEntree.texte(), QStringLiteral("__/__/____"));
    EXPECT_EQ(id.Categorie.trimmed(), QStringLiteral("Verrats"));
    EXPECT_EQ(id.Sexe.texte(), QStringLiteral("   "));
    EXPECT_EQ(Animaux::Identites.fichier, Identites);
    EXPECT_EQ(lit(Identites).size(), 1278);  // written at its own number, nowhere else

    // The lot entry and the entry growth record follow the new identification with the card's
    // values; the later weighing takes the new identification, and keeps every other byte.
    FicheAnimLot entree{};
    ASSERT_TRUE(Enregistrements::lit(Lots::AnimLots.fichier, 1, entree));
    EXPECT_EQ(entree.CleAnimal.trimmed(), QStringLiteral("FR99XYZ_1234_12345"));
    EXPECT_EQ(entree.Lot.trimmed(), QStringLiteral("0001 Verraterie"));
    const Octets viande = Octets(824)
                              .entier(0, 1)
                              .texte(2, QStringLiteral("FR99XYZ_1234_12345"), 20)
                              .entier(22, 0)
                              .texte(44, QStringLiteral("Verrats"), 40)
                              .texte(84, QStringLiteral("0001 Verraterie"), 40)
                              .entier(164, 0)
                              .texte(386, QStringLiteral("02/01/2026"), 10)
                              .entier(396, 1)
                              .texte(398, QStringLiteral("1.35"), 10)
                              .texte(408, QStringLiteral("1.35"), 10)
                              .entier(418, 1)
                              .texte(420, QStringLiteral("1.35"), 10)
                              .entier(720, 1)  // hers, kept
                              .entier(722, 0);
    EXPECT_EQ(fiche(Viande, 1, 824, 824), viande.b);
    QByteArray peseeApres = peseeAvant;
    peseeApres.replace(2, 20, "FR99XYZ_1234_12345  ");
    EXPECT_EQ(fiche(Viande, 2, 824, 824), peseeApres);
    EXPECT_EQ(lit(CourAnimal), QByteArray("\"1\",\"FR99XYZ_1234_12345\",\"0\",,\r\n"));
}

TEST_F(ReglesEntrees, VerratDejaDansLaListeDesVerrats) {
    ferme();
    const QString verrats = QStringLiteral("\\Propos\\Animaux\\PropReproMâles.fic");
    const QString compteurVerrats = QStringLiteral("\\Propos\\Animaux\\PropAnimReproMâles.fic");
    EXPECT_FALSE(Reproducteurs::aFiche(Reproducteurs::Verrats, Truie));
    ecrit(verrats, Octets(2067, '\0').entier(0, 1).texte(2, QStringLiteral("@@@"), 40).b +
                       Octets(2067, '\0').entier(0, 2).texte(2, Truie, 40).b);
    ecrit(compteurVerrats, "1\r\n");
    EXPECT_FALSE(Reproducteurs::aFiche(Reproducteurs::Verrats, Truie));  // the counter bounds the list; record 1 is deleted
    ecrit(compteurVerrats, "2\r\n");
    EXPECT_TRUE(Reproducteurs::aFiche(Reproducteurs::Verrats, QStringLiteral(" FR12ABC_1234_12345 ")));
    EXPECT_FALSE(Reproducteurs::aFiche(Reproducteurs::Verrats, QStringLiteral("FR12ABC_1234_99999")));

    // A boar that already has its card: the save does not open the boars' list.
    Ident_Entrees& c = carteRemplie();
    choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Verrats")));
    clique(c.Command1(1));
    EXPECT_EQ(animaux(), 1);
    if (Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAnimReproMâles"))) {
        EXPECT_FALSE(liste->isVisible());
    }
}

TEST_F(ReglesEntrees, VerratSansFichePrerenseigneLaListeDesVerrats) {
    ferme();
    auto boites = [](Fenetre* f) {
        return std::tuple{f->findChild<ChampMasque*>(QStringLiteral("MaskEdBoxIdent")), f->findChild<QComboBox*>(QStringLiteral("Combo1")),
                          f->findChild<QComboBox*>(QStringLiteral("Combo2"))};
    };
    // Identifications as typed on the card, and as the boars' list must show them: the last one,
    // typed under the looser mask, ends with a blank and no longer fits the list's mask.
    const struct {
        QString tape, montre;
    } cas[] = {{QStringLiteral("fr12abc123412345"), QStringLiteral("FR12ABC_1234_12345")},
               {QStringLiteral("verrat11111bbbb "), QStringLiteral("VERRAT1_1111_BBBB")}};
    for (const auto& k : cas) {
        Ident_Entrees& c = Fenetres::get<Ident_Entrees>();
        c.afficher();
        if (k.tape.startsWith(u'v')) touche(c.MaskEdBoxIdent(), Qt::Key_Backspace);
        tape(c.MaskEdBoxIdent(), k.tape);
        tape(c.MaskEdBoxDate(3), QStringLiteral("01012026"));
        choisit(c.Combo1(2), 3);
        choisit(c.Combo1(6), indexDe(c.Combo1(6), QStringLiteral("Verrats")));
        choisit(c.Combo1(1), 0);
        const QString race = c.Combo1(1)->currentText().trimmed();
        clique(c.Command1(1));
        Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAnimReproMâles"));
        ASSERT_NE(liste, nullptr);
        ASSERT_TRUE(liste->isVisible());
        const auto [ident, races, origines] = boites(liste);
        EXPECT_EQ(ident->text(), k.montre);
        EXPECT_EQ(races->currentText().trimmed(), race);
        liste->decharger();
    }
}

TEST_F(ReglesEntrees, DeuxAnimauxSousUneIdentification) {
    ferme();
    // Two sows under one identification: the second is confirmed.
    Ident_Entrees& c = carteRemplie();
    clique(c.Command1(1));
    Ident_Entrees& d = carteRemplie();
    repondOui();
    clique(d.Command1(1));
    ASSERT_EQ(animaux(), 2);
    // The second one was born here: its lot entry is a birth.
    FicheAnimLot naissance{};
    ASSERT_TRUE(Enregistrements::lit(Lots::AnimLots.fichier, 2, naissance));
    naissance.Mouvement = QStringLiteral("N");
    ASSERT_TRUE(Enregistrements::ecrit(Lots::AnimLots.fichier, 2, naissance));
    const QByteArray entree1 = fiche(AnimLots, 1, 215, 215);
    const QByteArray viande1 = fiche(Viande, 1, 824, 824);

    // The edit card of the second one changes its own lot entry and birth growth record only.
    Module1.NumFicheAnimal = 2;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    cons.MaskEdBoxDate(3)->fixeTexte(QStringLiteral("02/01/2026"));
    cons.MaskEdBoxDate(4)->fixeTexte(QStringLiteral("05/03/2026"));
    repondOui();
    clique(cons.Command1(1));
    ASSERT_FALSE(cons.estChargee());
    EXPECT_EQ(fiche(AnimLots, 1, 215, 215), entree1);
    EXPECT_EQ(fiche(Viande, 1, 824, 824), viande1);
    FicheAnimLot e2{};
    ASSERT_TRUE(Enregistrements::lit(Lots::AnimLots.fichier, 2, e2));
    EXPECT_EQ(e2.DateMouvement.texte(), QStringLiteral("05/03/2026"));
    EXPECT_EQ(e2.Mouvement.texte(), QStringLiteral("N"));  // a birth stays a birth
    FicheViande v2{};
    ASSERT_TRUE(Enregistrements::lit(Viandes::Pesees.fichier, 2, v2));
    EXPECT_EQ(v2.DatePesee.texte(), QStringLiteral("02/01/2026"));

    // The first one's edit card leaves the second one's records alone too.
    const QByteArray entree2 = fiche(AnimLots, 2, 215, 215);
    const QByteArray viande2 = fiche(Viande, 2, 824, 824);
    Module1.NumFicheAnimal = 1;
    cons.afficher();
    cons.MaskEdBoxDate(4)->fixeTexte(QStringLiteral("06/03/2026"));
    repondOui();
    clique(cons.Command1(1));
    EXPECT_EQ(fiche(AnimLots, 2, 215, 215), entree2);
    EXPECT_EQ(fiche(Viande, 2, 824, 824), viande2);
    FicheAnimLot e1{};
    ASSERT_TRUE(Enregistrements::lit(Lots::AnimLots.fichier, 1, e1));
    EXPECT_EQ(e1.DateMouvement.texte(), QStringLiteral("06/03/2026"));
    EXPECT_EQ(e1.Mouvement.texte(), QStringLiteral("E"));

    // Deleting the first one marks its own lot entry, not the second one's.
    ASSERT_FALSE(DossierAnimal::supprime(1).cle.isEmpty());
    EXPECT_TRUE(fiche(AnimLots, 1, 215, 215).mid(2).startsWith("@@@"));
    EXPECT_EQ(fiche(AnimLots, 2, 215, 215), entree2);
}

TEST_F(ReglesEntrees, DatesHorsDeVueRendues) {
    ferme();
    Ident_Entrees& c = carteRemplie();
    clique(c.Command1(1));
    // Out of sight on the edit card: the notification and passport dates and the birth hour, here
    // impossible ones that the user could not mend.
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    id.DateNotification = QStringLiteral("31/02/2026");
    id.DatePasseport = QStringLiteral("99/99/2026");
    id.HeureNaissance = QStringLiteral("25:99");
    ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, 1, id));

    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    cons.TextNb(2)->setText(QStringLiteral("Rosa"));
    clique(cons.Command1(1));
    EXPECT_TRUE(repondeur.boites.isEmpty()) << repondeur.boites.value(0).texte.toStdString();
    EXPECT_FALSE(cons.estChargee());
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, id));
    EXPECT_EQ(id.DateNotification.texte(), QStringLiteral("31/02/2026"));
    EXPECT_EQ(id.DatePasseport.texte(), QStringLiteral("99/99/2026"));
    EXPECT_EQ(id.HeureNaissance.texte(), QStringLiteral("25:99"));
    EXPECT_EQ(id.Nom.trimmed(), QStringLiteral("Rosa"));

    // A visible date typed is checked: refused with a beep, the card stays open.
    Module1.NumFicheAnimal = 1;
    cons.afficher();
    cons.MaskEdBoxDate(0)->vide();
    tape(cons.MaskEdBoxDate(0), QStringLiteral("31022026"));
    const int bips = repondeur.bips;
    clique(cons.Command1(1));
    EXPECT_TRUE(cons.estChargee());
    EXPECT_GT(repondeur.bips, bips);
}

TEST_F(ReglesEntrees, CarteDUnAnimalSupprime) {
    ferme();
    Ident_Entrees& c = carteRemplie();
    clique(c.Command1(1));
    Module1.NumFicheAnimal = 1;
    Ident_Entrees_Cons& cons = Fenetres::get<Ident_Entrees_Cons>();
    cons.afficher();
    FicheIdentite charge{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 1, charge));
    // Deleted meanwhile (elsewhere than from the register): the save is refused before any question,
    // nothing written, and the card closes.
    ASSERT_FALSE(DossierAnimal::supprime(1).cle.isEmpty());
    const QByteArray avant = lit(Identites) + lit(AnimLots) + lit(Viande) + lit(CourAnimal);
    cons.TextNb(2)->setText(QStringLiteral("Rosa"));
    cons.MaskEdBoxDate(3)->vide();
    repondOK();
    clique(cons.Command1(1));
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte,
              QStringLiteral("Cet animal a été supprimé depuis l'affichage de la fiche : rien n'a été enregistré."));
    EXPECT_EQ(repondeur.boites[0].style, Messages::BoutonOK | Messages::IconeExclamation);
    EXPECT_EQ(lit(Identites) + lit(AnimLots) + lit(Viande) + lit(CourAnimal), avant);
    EXPECT_TRUE(attends([&cons] { return !cons.estChargee(); }));
    // Deleted after the card's checks: the correction itself refuses, nothing written.
    FicheIdentite voulu = charge;
    voulu.Nom = QStringLiteral("Rosa");
    const ResultatAjout r = EnregistrementAnimal::corrige(1, charge, charge, voulu);
    EXPECT_EQ(r.etat, ResultatAjout::Supprime);
    EXPECT_EQ(r.premier, 1);
    EXPECT_EQ(lit(Identites) + lit(AnimLots) + lit(Viande) + lit(CourAnimal), avant);
}
