// The reminder entry windows of the five domains, opened from the planner's "Rendez-vous" buttons.
#include <QCalendarWidget>
#include <QComboBox>
#include <QTest>
#include <QTextEdit>

#include "BancAgenda.h"
#include "agenda/SaisieRappel.h"
#include "store/DossierAnimal.h"
#include "store/EnregistrementAnimal.h"
#include "store/FicheIdentite.h"
#include "store/FicheLot.h"
#include "store/Module1.h"
#include "support/Collages.h"
#include "ui/ChampDateMasque.h"

namespace {
class SaisieRappels : public BancAgenda {
protected:
    SaisieRappel& rendezVous(Agenda& a, int bouton, const QString& fenetre) {
        clique(a.controle<QPushButton>(QStringLiteral("Command1(%1)").arg(bouton)));
        auto* w = qobject_cast<SaisieRappel*>(Fenetres::trouve(fenetre));
        EXPECT_NE(w, nullptr) << fenetre.toStdString();
        return *w;
    }
    static void choisitJour(SaisieRappel& w, const QDate& jour) {
        clique(w.controle<QPushButton>(QStringLiteral("CommandDate(0)")));
        auto* calendrier = w.controle<QCalendarWidget>(QStringLiteral("MonthView"));
        ASSERT_TRUE(calendrier->isVisible());
        calendrier->setSelectedDate(jour);
        emit calendrier->clicked(jour);
    }
    static QStringList items(QComboBox* c) {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    void animal(int n, const QString& identification, int bande) {
        FicheIdentite f{};
        f.NumFiche = static_cast<int16_t>(n);
        f.NumIdentification = identification;
        f.Bande = static_cast<int16_t>(bande);
        ASSERT_TRUE(Enregistrements::ecrit(Animaux::Identites.fichier, n, f));
        ASSERT_TRUE(Compteur::ecrit(Animaux::Identites.compteur, n));
    }
    void lot(int n, int numero, const QString& nom) {
        FicheLot f{};
        f.NumFiche = static_cast<int16_t>(n);
        f.NumLot = static_cast<int16_t>(numero);
        f.NomLot = nom;
        ASSERT_TRUE(Enregistrements::ecrit(Lots::Fichier.fichier, n, f));
        ASSERT_TRUE(Compteur::ecrit(Lots::Fichier.compteur, n));
    }
};

struct Domaine {
    int bouton;
    const char* fenetre;
    const char* titre;
    QByteArray domaine;
    QByteArray objet;  // the first preset object, Windows-1252
    int jour;          // of March 2026
    int colonne;       // of the planner
    QColor couleur;
};
}  // namespace

TEST_F(SaisieRappels, UnRappelParDomainePeintSurLePlanning) {
    const Domaine domaines[] = {
        {0, "Ident_Agenda", "Tramivo - KESTRANE - Agenda Identification", "Identification", "Entr\xE9" "e", 16, 2, QColor(0, 255, 255)},
        {1, "Mvts_Agenda", "Tramivo - KESTRANE - Agenda Mouvements de Lots", "Mouvements", "B\xE2" "timent", 17, 3, QColor(0, 0, 255)},
        {2, "Sanitaire_Agenda", "Tramivo - KESTRANE - Agenda Sanitaire", "Sanitaire", "Prophylaxie", 18, 8, QColor(0, 160, 160)},
        {4, "Viande_Agenda", "Tramivo - KESTRANE - Agenda Croissance - Engraissement", "Viande", "Pes\xE9" "e", 19, 12, QColor(255, 0, 0)},
        {5, "Divers_Agenda", "Tramivo - KESTRANE - Agenda Divers", "Divers", "Rendez-vous", 20, 13, QColor(0, 180, 0)},
    };
    Agenda& a = demarre();
    int n = 0;
    for (const Domaine& d : domaines) {
        SCOPED_TRACE(d.fenetre);
        SaisieRappel& w = rendezVous(a, d.bouton, QString::fromLatin1(d.fenetre));
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(d.titre));
        // The working date is preset; the first preset object is shown, nothing else chosen.
        EXPECT_EQ(w.MaskEdBoxDate()->text(), QStringLiteral("14/03/2026"));
        EXPECT_EQ(w.Combo1(0)->currentIndex(), 0);
        EXPECT_EQ(w.Combo1(0)->currentText().size(), 40);
        EXPECT_EQ(w.Combo1(1)->currentText(), QString());
        choisitJour(w, QDate(2026, 3, d.jour));
        EXPECT_EQ(w.MaskEdBoxDate()->text(), QStringLiteral("%1/03/2026").arg(d.jour));
        tape(w.RichTextBox1(), QStringLiteral("Prevoir le camion"));
        clique(w.controle<QPushButton>(QStringLiteral("Command1")));
        laisseFiler();
        EXPECT_FALSE(w.estChargee());
        ++n;
        EXPECT_EQ(enregistrementAgenda(n), rappel(n, QByteArray::number(d.jour) + "/03/2026", d.domaine, 0, d.objet, "", "",
                                                  "Prevoir le camion"));
        EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray::number(n) + "\r\n");
        // Back on the planner, which paints the new reminder.
        EXPECT_EQ(Fenetres::active(), &a);
        EXPECT_EQ(a.Grid1(2)->CellBackColor(d.jour - 1, d.colonne), d.couleur);
    }
    EXPECT_TRUE(repondeur.boites.isEmpty());
}

TEST_F(SaisieRappels, ListesDuDomaineDesAnimauxEtDesLots) {
    // A preset list whose third label begins with a blank offers the first two.
    ecrit(QStringLiteral("\\Propos\\Agendas\\Ident.fic"), membre("Vaccination", 40) + QByteArray(48, ' ') +
                                                           membre("Pes\xE9" "e", 40) + QByteArray(48, ' ') +
                                                           membre(" Divers", 40) + QByteArray(48, ' ') +
                                                           membre("Apr\xE8s", 40) + QByteArray(48, ' '));
    animal(1, QStringLiteral("FR123"), 7);
    animal(2, QStringLiteral("FR124"), 0);
    animal(3, QStringLiteral("@@@ancien"), 0);
    animal(4, QStringLiteral("ab9"), 1250);
    lot(1, 12, QStringLiteral("Truies"));
    lot(2, 3, QStringLiteral("@@@ferme"));
    lot(3, 7, QStringLiteral("Engraissement"));
    ecrit(QStringLiteral("\\Agendas\\CourAgenda.fic"), "41\r\n");
    ecrit(QStringLiteral("\\Agendas\\Agenda.fic"), QByteArray(41 * 274, '\0'));

    Agenda& a = demarre();
    SaisieRappel& w = rendezVous(a, 0, QStringLiteral("Ident_Agenda"));
    EXPECT_EQ(items(w.Combo1(0)), (QStringList{QStringLiteral("Vaccination").leftJustified(40),
                                                QStringLiteral("Pesée").leftJustified(40)}));
    EXPECT_EQ(items(w.Combo1(1)), (QStringList{"ab9 1250", "FR123 007", "FR124"}));
    EXPECT_EQ(items(w.Combo1(2)), (QStringList{"0007 Engraissement", "0012 Truies"}));
    EXPECT_EQ(w.Combo1(1)->currentIndex(), -1);
    EXPECT_EQ(w.Combo1(2)->currentText(), QString());

    // The user picks and types; coming back from the planner refills the lists (a lot added
    // meanwhile shows) and puts back what was picked or typed.
    w.Combo1(0)->setCurrentIndex(1);
    w.Combo1(1)->setCurrentIndex(1);
    tape(w.Combo1(2), QStringLiteral("Lot ") + QString(45, u'L'));
    Collages::tous().front().colle(w.RichTextBox1(), QStringLiteral("Premiere ligne\n") + QString(130, u'x'));
    a.activer();
    lot(4, 40, QStringLiteral("Nouveau"));
    w.activer();
    EXPECT_EQ(items(w.Combo1(2)), (QStringList{"0007 Engraissement", "0012 Truies", "0040 Nouveau"}));
    EXPECT_EQ(w.Combo1(0)->currentIndex(), 1);
    EXPECT_EQ(w.Combo1(1)->currentText(), QStringLiteral("FR123 007"));
    // The lot list took no more than the reminder's lot holds.
    EXPECT_EQ(w.Combo1(2)->currentText(), QStringLiteral("Lot ") + QString(36, u'L'));
    EXPECT_EQ(w.MaskEdBoxDate()->text(), QStringLiteral("14/03/2026"));

    // The 42nd reminder: the lot as the list shows it, the note pasted cut to its width, its lines
    // joined by CR LF.
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("42\r\n"));
    EXPECT_EQ(enregistrementAgenda(42), rappel(42, "14/03/2026", "Identification", 0, "Pes\xE9" "e", "FR123 007",
                                               "Lot " + QByteArray(36, 'L'), "Premiere ligne\r\n" + QByteArray(104, 'x')));
}

TEST_F(SaisieRappels, DateVideRefuseeEtEcritureImpossible) {
    Agenda& a = demarre();
    SaisieRappel& w = rendezVous(a, 5, QStringLiteral("Divers_Agenda"));
    // Backspace empties the date box: such a reminder would show on no day.
    touche(w.MaskEdBoxDate(), Qt::Key_Backspace);
    EXPECT_EQ(w.MaskEdBoxDate()->text(), ChampDateMasque::Vide);
    tape(w.RichTextBox1(), QStringLiteral("Garder"));
    repondOK();
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(repondeur.boites[0].texte, QStringLiteral("Veuillez renseigner la date"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));

    // "Date du Jour" of the calendar puts the working date back.
    clique(w.controle<QPushButton>(QStringLiteral("CommandDate(0)")));
    clique(w.controle<QPushButton>(QStringLiteral("MonthViewCommand")));
    EXPECT_EQ(w.MaskEdBoxDate()->text(), QStringLiteral("14/03/2026"));

    // A reminder file that cannot be written: said, and the window keeps what was typed.
    bloque(QStringLiteral("\\Agendas\\Agenda.fic"));
    repondOK();
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), 2);
    EXPECT_EQ(repondeur.boites[1].texte, QStringLiteral("Enregistrement impossible : \\Agendas\\Agenda.fic"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.RichTextBox1()->toPlainText(), QStringLiteral("Garder"));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));

    // A reminder file that holds its 32,767 records takes no more.
    ecrit(QStringLiteral("\\Agendas\\CourAgenda.fic"), "32767\r\n");
    repondOK();
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    ASSERT_EQ(repondeur.boites.size(), 3);
    EXPECT_EQ(repondeur.boites[2].texte, QStringLiteral("Fichier complet : enregistrement impossible"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("32767\r\n"));

    // The close box writes nothing.
    w.close();
    EXPECT_FALSE(w.estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("32767\r\n"));
}

// The disk does not confirm the counter's change (its folder cannot be synced) once the reminder is
// in the file and counted: the reminder is there, so the farmer is told it is saved but that a
// power cut could undo it, and the window closes as after any save.
TEST_F(SaisieRappels, DossierNonConfirmeRappelGardeEtSignale) {
    ajoute(QStringLiteral("01/03/2026"), QStringLiteral("Divers"), QStringLiteral("Livraison"));
    Agenda& a = demarre();
    // The file operations of the save made with these settings.
    auto enregistre = [&](const QString& note, const Fichiers::Essai& essai) {
        SaisieRappel& w = rendezVous(a, 5, QStringLiteral("Divers_Agenda"));
        tape(w.RichTextBox1(), note);
        Fichiers::essai = essai;
        clique(w.controle<QPushButton>(QStringLiteral("Command1")));
        Fichiers::essai = {};
        laisseFiler();
        EXPECT_FALSE(w.estChargee());
    };
    // Where a reminder's save syncs the counter's folder: its last folder sync.
    std::vector<Fichiers::Trace> trace;
    enregistre(QStringLiteral("Premier"), {.trace = &trace});
    ASSERT_TRUE(repondeur.boites.isEmpty());
    int synchronisation = -1;
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i].operation == Fichiers::Operation::SynchronisationDossier) synchronisation = int(i);
    ASSERT_GE(synchronisation, 0);
    ASSERT_EQ(trace[size_t(synchronisation)].fichier, QStringLiteral("\\Agendas"));

    repondOK();
    enregistre(QStringLiteral("Second"), {.echec = synchronisation});
    derniereBoite(QStringLiteral("Enregistrement effectué, mais le disque n'a pas confirmé l'écriture de : \\Agendas\\CourAgenda.fic\r"
                                 "Une coupure de courant pourrait l'annuler."),
                  Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(repondeur.boites.size(), 1);
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("3\r\n"));
    EXPECT_EQ(enregistrementAgenda(3), rappel(3, "14/03/2026", "Divers", 0, "Rendez-vous", "", "", "Second"));
}

TEST_F(SaisieRappels, BoutonPlusEtFenetreDejaOuverte) {
    Agenda& a = demarre();
    SaisieRappel& w = rendezVous(a, 2, QStringLiteral("Sanitaire_Agenda"));
    choisitJour(w, QDate(2026, 4, 2));
    tape(w.RichTextBox1(), QStringLiteral("Vermifuge"));
    // The button shows the window again without loading it: the day and the note stay.
    a.activer();
    SaisieRappel& encore = rendezVous(a, 2, QStringLiteral("Sanitaire_Agenda"));
    EXPECT_EQ(&encore, &w);
    EXPECT_EQ(w.MaskEdBoxDate()->text(), QStringLiteral("02/04/2026"));
    EXPECT_EQ(w.RichTextBox1()->toPlainText(), QStringLiteral("Vermifuge"));

    // "+" shows the domain's preset objects and records no quick-add tag.
    clique(w.controle<QPushButton>(QStringLiteral("CommandPlus(0)")));
    Fenetre* liste = Fenetres::trouve(QStringLiteral("PropAgendaSanitaire"));
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(Module1.ListeAppelee, QString());

    // "Sauvegardes" leaves them open; a module item of the planner closes the entry windows and the
    // lists, writing nothing here, then shows its window.
    a.activer();
    a.findChild<QAction*>(QStringLiteral("MenuSauve"))->trigger();
    ASSERT_NE(Fenetres::trouve(QStringLiteral("Sauve")), nullptr);
    EXPECT_TRUE(Fenetres::trouve(QStringLiteral("Sauve"))->isVisible());
    EXPECT_TRUE(w.estChargee());
    EXPECT_TRUE(liste->estChargee());
    a.activer();
    a.findChild<QAction*>(QStringLiteral("MenuParamètres"))->trigger();
    EXPECT_TRUE(Fenetres::trouve(QStringLiteral("Paramètres"))->isVisible());
    EXPECT_FALSE(w.estChargee());
    EXPECT_FALSE(liste->estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));
}

namespace {
// ROSA entered, then NOUVELLE under her number: the animal list holds one item each, in the order
// entered. A reminder picked for ROSA would be read as NOUVELLE's, the latest of the number: refused,
// nothing written, the window left open. Picked for NOUVELLE, or the number typed, it is written,
// and hers.
TEST_F(SaisieRappels, UnRappelQuiSeraitAUneAutreEstRefuse) {
    const QString numero = QStringLiteral("FR12345_2020_00011");
    for (const char* nom : {"ROSA", "NOUVELLE"}) {
        EnregistrementAnimal::NouvelAnimal n;
        n.identite.NumIdentification = numero;
        n.identite.Nom = QString::fromLatin1(nom);
        n.entreeLot.CleAnimal = numero;
        n.viande.NumIdentification = numero;
        ASSERT_TRUE(EnregistrementAnimal::cree(n).ok());
    }
    Agenda& a = demarre();
    SaisieRappel& w = rendezVous(a, 0, QStringLiteral("Ident_Agenda"));
    ASSERT_EQ(items(w.Combo1(1)), (QStringList{numero, numero}));
    EXPECT_EQ(w.Combo1(1)->itemData(0, Qt::UserRole).toInt(), 1);
    EXPECT_EQ(w.Combo1(1)->itemData(1, Qt::UserRole).toInt(), 2);

    choisit(w.Combo1(1), 0);
    repondOK();
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    derniereBoite(QStringLiteral("Ce numéro appartient maintenant à un autre animal : rien n'a été enregistré."),
                  Messages::BoutonOK | Messages::IconeExclamation, QStringLiteral("Enregistrement"));
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("0\r\n"));
    EXPECT_TRUE(w.isVisible());

    choisit(w.Combo1(1), 1);
    clique(w.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    EXPECT_FALSE(w.estChargee());
    EXPECT_EQ(enregistrementAgenda(1), rappel(1, "14/03/2026", "Identification", 0, "Entr\xE9" "e", numero.toLatin1(), "", ""));

    SaisieRappel& t = rendezVous(a, 0, QStringLiteral("Ident_Agenda"));
    tape(t.Combo1(1), numero);
    clique(t.controle<QPushButton>(QStringLiteral("Command1")));
    laisseFiler();
    EXPECT_FALSE(t.estChargee());
    EXPECT_EQ(lit(QStringLiteral("\\Agendas\\CourAgenda.fic")), QByteArray("2\r\n"));
    FicheIdentite id{};
    ASSERT_TRUE(Enregistrements::lit(Animaux::Identites.fichier, 2, id));
    std::vector<int> siens;
    for (const auto& r : DossierAnimal::rappels(2, numero, 0)) siens.push_back(r.numero);
    EXPECT_EQ(siens, (std::vector<int>{1, 2}));
    EXPECT_TRUE(DossierAnimal::rappels(1, numero, 0).empty());
}
}  // namespace
