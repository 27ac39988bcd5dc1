// The six lists of preset reminder objects, label-only list editors on "\Propos\Agendas".
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "BancAgenda.h"
#include "agenda/ListePropAgenda.h"
#include "agenda/SaisieRappel.h"
#include "store/Module1.h"

namespace {
// Fixture for the preset-object list windows, with helpers that fetch a list window by name, open
// an entry window from a planner button, add a label through the text box and its button, and read
// combo labels and background colours.
class ListesObjets : public BancAgenda {
protected:
    // The window must already exist under that name; EXPECT_NE reports a wrong name, but the
    // dereference still follows, so the test cannot go on past it.
    ListePropAgenda& liste(const QString& nom) {
        auto* l = qobject_cast<ListePropAgenda*>(Fenetres::parNom(nom));
        EXPECT_NE(l, nullptr) << nom.toStdString();
        return *l;
    }
    // Presses the planner's Command1 button with that index and returns the entry window found
    // under the given name; below, index 0 gives the Ident window and 1 the Mvts one.
    SaisieRappel& rendezVous(Agenda& a, int bouton, const QString& fenetre) {
        clique(a.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(bouton)));
        return *qobject_cast<SaisieRappel*>(Fenetres::trouve(fenetre));
    }
    // Hides the fixture's reminder-adding ajoute inside this fixture: a label is added by filling
    // Text1 and pressing Command1, as a user would.
    static void ajoute(ListePropAgenda& l, const QString& texte) {
        l.Text1()->setText(texte);
        clique(l.Command1());
    }
    // Items are trimmed because the combo keeps padded labels, so comparisons can use the bare
    // words.
    static QStringList objets(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i).trimmed();
        return r;
    }
    // The Window role of the palette is the background compared with the cadre and bandeau
    // colours.
    static QColor fond(QWidget* w) { return w->palette().color(QPalette::Window); }
};

// One row per list window: its window name, expected title, file base name under \Propos\Agendas,
// frame and banner colours, and its first preset label.
struct Instance {
    const char* nom;
    const char* titre;
    const char* fichier;
    QColor cadre, bandeau;
    const char* premier;
};
}  // namespace

TEST_F(ListesObjets, LesSixListes) {
    const Instance instances[] = {
        {"PropAgendaIdent", "Tramivo - KESTRANE - Ident - Agenda", "Ident", QColor(0, 0, 128), QColor(0, 0, 255), "Entrée"},
        {"PropAgendaMvts", "Tramivo - KESTRANE - Mouvements - Agenda", "Mvts", QColor(192, 255, 192), QColor(0, 192, 0), "Bâtiment"},
        {"PropAgendaSanitaire", "Tramivo - KESTRANE - Sanitaire - Agenda", "Sanitaire", QColor(0, 0, 128), QColor(0, 0, 255), "Prophylaxie"},
        {"PropAgendaViande", "Tramivo - KESTRANE - Viande - Agenda", "Viande", QColor(192, 0, 0), QColor(128, 0, 0), "Pesée"},
        {"PropAgendaDivers", "Tramivo - KESTRANE - Divers - Agenda", "Divers", QColor(64, 64, 64), QColor(0, 0, 0), "Rendez-vous"},
        {"PropAgendaLait", "Tramivo - KESTRANE - Lait - Agenda", "Lait", QColor(255, 255, 220), QColor(213, 180, 159), "Contrôle"},
    };
    // Each window is shown, checked, then unloaded; decharger must succeed so the next instance is
    // checked alone.
    for (const Instance& i : instances) {
        SCOPED_TRACE(i.nom);
        ListePropAgenda& l = liste(QString::fromUtf8(i.nom));
        l.afficher();
        EXPECT_EQ(l.windowTitle(), QString::fromUtf8(i.titre));
        EXPECT_EQ(l.editeur().modele().fichier, QStringLiteral("\\Propos\\Agendas\\%1.fic").arg(QString::fromUtf8(i.fichier)));
        EXPECT_EQ(fond(l.findChild<QFrame*>(QStringLiteral("Frame1"))), i.cadre);
        EXPECT_EQ(fond(l.findChild<QLabel*>(QStringLiteral("Label1"))), i.bandeau);
        EXPECT_EQ(l.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral(" Intitulé"));
        ASSERT_GT(l.List1()->count(), 0);
        // List items are padded to 40 characters, so the expected label is padded the same way.
        EXPECT_EQ(l.List1()->item(0)->text(), QString::fromUtf8(i.premier).leftJustified(40));
        EXPECT_TRUE(l.decharger());
    }
}

TEST_F(ListesObjets, AjoutsDepuisLaFenetreDeSaisie) {
    Agenda& a = demarre();
    SaisieRappel& w = rendezVous(a, 0, QStringLiteral("Ident_Agenda"));
    // CommandPlus(0) on the entry window opens the matching Ident list.
    clique(w.controle<QPushButton>(QStringLiteral("CommandPlus(0)")));
    ListePropAgenda& l = liste(QStringLiteral("PropAgendaIdent"));
    ASSERT_TRUE(l.isVisible());
    EXPECT_EQ(libelles(l.List1()), (QStringList{"Entrée", "Sortie", "Divers"}));

    // Added at the end; the window stays open for more.
    ajoute(l, QStringLiteral("Vaccin"));
    laisseFiler();
    EXPECT_TRUE(l.isVisible());
    // After a press on the second item, the next one goes before it.
    presseElement(l.List1(), 1);
    ajoute(l, QStringLiteral("  Pesée  "));
    EXPECT_EQ(libelles(l.List1()), (QStringList{"Entrée", "Pesée", "Sortie", "Divers", "Vaccin"}));
    // The same label, blanks aside, is refused; another case is another label.
    repondOK();
    ajoute(l, QStringLiteral(" Divers "));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Ce Libellé existe déjà, enregistrement impossible"));
    // After a refusal the text box is emptied.
    EXPECT_TRUE(l.Text1()->text().isEmpty());
    ajoute(l, QStringLiteral("divers"));
    // A label the list file could not hold is refused.
    repondOK();
    ajoute(l, QStringLiteral("(rappel)"));
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Veuillez renseigner l'Intitulé"));
    // Deleted after a press and Yes.
    presseElement(l.List1(), 2);
    repondOui();
    touche(l.List1(), Qt::Key_Delete);
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?"));
    EXPECT_EQ(libelles(l.List1()), (QStringList{"Entrée", "Pesée", "Divers", "Vaccin", "divers"}));

    // The entry window offers the new objects only once the list has closed.
    w.activer();
    EXPECT_EQ(objets(w.Combo1(0)), (QStringList{"Entrée", "Sortie", "Divers"}));
    ASSERT_TRUE(l.decharger());
    // Unloading writes every label in its current order, each with its position counted from 1.
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Agendas\\Ident.fic")),
              objet("Entr\xE9" "e", 1) + objet("Pes\xE9" "e", 2) + objet("Divers", 3) + objet("Vaccin", 4) + objet("divers", 5));
    // Activating the planner and then the entry window again makes the combo pick up the written
    // file.
    a.activer();
    w.activer();
    EXPECT_EQ(objets(w.Combo1(0)), (QStringList{"Entrée", "Pesée", "Divers", "Vaccin", "divers"}));
}

TEST_F(ListesObjets, FermeturesQuiEcriventLaListe) {
    Agenda& a = demarre();
    // A module item of the planner closes the open lists, which write their files.
    SaisieRappel& w = rendezVous(a, 1, QStringLiteral("Mvts_Agenda"));
    clique(w.controle<QPushButton>(QStringLiteral("CommandPlus(0)")));
    ListePropAgenda& mvts = liste(QStringLiteral("PropAgendaMvts"));
    ajoute(mvts, QStringLiteral("Transfert"));
    a.activer();
    // Triggering this menu item unloads the open Mvts list, whose file is then read back.
    a.findChild<QAction*>(QStringLiteral("MenuParamètres"))->trigger();
    EXPECT_FALSE(mvts.estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Agendas\\Mvts.fic")),
              objet("B\xE2" "timent", 1) + objet("Divers", 2) + objet("Transfert", 3));

    // Named by the quick-add tag, a list closes itself after an addition.
    Module1.ListeAppelee = QStringLiteral("PropAgendaDivers");
    ListePropAgenda& divers = liste(QStringLiteral("PropAgendaDivers"));
    divers.afficher();
    ajoute(divers, QStringLiteral("Veto"));
    laisseFiler();
    EXPECT_FALSE(divers.estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Propos\\Agendas\\Divers.fic")),
              objet("Rendez-vous", 1) + objet("Livraison", 2) + objet("Divers", 3) + objet("Veto", 4));

    // A list file that cannot be written: said, and the window stays open with its list.
    ListePropAgenda& viande = liste(QStringLiteral("PropAgendaViande"));
    viande.afficher();
    ajoute(viande, QStringLiteral("Tri"));
    // The file is blocked after the addition, so only the write at unload fails.
    bloque(QStringLiteral("\\Propos\\Agendas\\Viande.fic"));
    repondOK();
    EXPECT_FALSE(viande.decharger());
    EXPECT_EQ(repondeur.boites.last().texte, QStringLiteral("Enregistrement impossible : \\Propos\\Agendas\\Viande.fic"));
    EXPECT_TRUE(viande.isVisible());
    // Three items remain after the failed write: the two presets and the added "Tri".
    EXPECT_EQ(viande.List1()->count(), 3);
}
