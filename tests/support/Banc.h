#pragma once
// The shared fixture: a fresh temporary working folder, scripted message boxes, a fixed clock, and
// helpers named after what a farmer does.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <vector>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Messages.h"
#include "support/ImprimanteEnregistreuse.h"
#include "support/Octets.h"
#include "ui/Fenetre.h"

class Agenda;
class QComboBox;
class QListWidget;
class QMessageBox;
class QWidget;
class Grille;

// Answers message boxes from a queue and records every box and beep. A box with no queued answer
// fails the test; so do answers left unused at the end.
class RepondeurScripte : public Messages::Repondeur {
public:
    int repond(const Messages::Boite& boite) override;
    void bip() override { ++bips; }

    std::deque<int> reponses;
    QList<Messages::Boite> boites;
    int bips = 0;
};

class Banc : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The working folder as a fresh installation leaves it: "\Init.fic" holding 0.
    void installation();
    // The working folder after a first start (the data tree and every default list).
    void premierDemarrage();

    // Files of the working folder, by their relative paths with backslashes.
    QByteArray lit(const QString& relatif) const;
    void ecrit(const QString& relatif, const QByteArray& contenu) const;
    bool existe(const QString& relatif) const;
    QString dossier() const { return dossier_.path(); }

    // The clock stands at this moment (and runs on from it).
    void horloge(const QDateTime& moment);

    // Answers of the next message boxes.
    void repondOui() { repondeur.reponses.push_back(Messages::Oui); }
    void repondNon() { repondeur.reponses.push_back(Messages::Non); }
    void repondOK() { repondeur.reponses.push_back(Messages::OK); }

    // What a user does with the controls.
    static void tape(QWidget* champ, const QString& texte);
    static void touche(QWidget* champ, int touche, Qt::KeyboardModifiers m = Qt::NoModifier);
    static void clique(QWidget* w);
    // The same with the mouse, through the program's input filter: the focus leaves the field it
    // was in, and the window clicked is the one the farmer acts in.
    static void appuie(QWidget* w);
    static void quitteChamp(QWidget* champ);
    // One notch of the mouse wheel, towards the farmer, with the pointer over the middle of a control:
    // delivered as the mouse delivers it, to the control under the pointer and on to its parents
    // while none takes it.
    static void molette(QWidget* w);
    // A mouse press and release on a row of a list box, and a double-click on it (press, release,
    // double-click, release, as the mouse gives them).
    static void presseElement(QListWidget* liste, int ligne);
    static void doubleCliqueElement(QListWidget* liste, int ligne);
    // A double-click across the lower edge of a row, as a hand gives it: the first click on the
    // row's last pixel line, the double-click and its release 2 px lower, on the row below.
    static void doubleCliquePartage(QListWidget* liste, int ligne);
    // A double-click as the mouse delivers it to a button: press, release, double-click, release,
    // with no event run in between. What follows a click that closed the window goes nowhere.
    static void doubleCliqueBouton(QWidget* bouton);
    // A double-click at a farmer's pace: the first click, then the event loop turning for `ecart`
    // ms (shorter than the double-click interval) before the double-click and its release come,
    // where the pointer is: on the button while it is shown, else on `dessous`, the window that
    // stood beneath. `ecart` 0: they come while the first click's save runs, and are read once it
    // has returned and the event loop turns, as the mouse's events are.
    static void doubleCliqueAuRythme(QWidget* bouton, QWidget* dessous, int ecart);
    // The ways the focus leaves an editable list: Tab, a click on another field, by program, and
    // Enter in the list (which moves on).
    struct Sortie {
        const char* nom;
        std::function<void()> quitte;
    };
    static std::vector<Sortie> sortiesDeListe(QComboBox* liste, QWidget* autre);
    // The Cancel key (key code 3), which types no character.
    static void toucheAnnulation(QWidget* champ);
    // Lets the events already queued run (a Tab queued by Enter, a window that closes itself).
    static void laisseFiler();
    // The program idle: its event loop waits for the farmer a moment (what an action refused leaves
    // behind ends there).
    static void auRepos();
    // Waits, letting events run, until the condition holds; false when it still fails after the
    // time given. Never a fixed sleep.
    static bool attends(const std::function<bool()>& condition, int millisecondes = 5000);

    // The program's main window started on the working folder: loaded, and shown unless the start
    // was refused.
    static Agenda& demarre();
    // A window opened as a menu would open it: loaded (when needed) and shown.
    template <class T>
    static T& ouvre() {
        T& f = Fenetres::get<T>();
        f.afficher();
        return f;
    }
    // The same by design name; fails the test and gives nullptr when the program has no such window.
    static Fenetre* ouvre(const QString& nom);
    // A menu item (a QAction of that design name) of a window triggered as the user chooses it.
    // Fails the test, without crashing, when the item is missing or disabled; returns whether it ran.
    static bool declenche(QWidget* fenetre, const QString& nomAction);
    // A choice picked in a combo as the user's click does it: by index, or by its text (trimmed
    // texts compared). Fails the test when no item has that text.
    static void choisit(QComboBox* c, int i);
    static bool choisit(QComboBox* c, const QString& texte);
    // The same with the mouse: the drop-down list opened, the item pressed and released.
    static void choisitALaSouris(QComboBox* c, int i);
    // A click on a cell of a grid row (column 1 by default, the first after a fixed column).
    static void choisitLigne(Grille* g, int ligne, int colonne = 1);
    // A double-click on that cell as the mouse gives it: the click, then the double-click.
    static void doubleClique(Grille* g, int ligne, int colonne = 1);

    // What a window shows: the texts of a grid column (data rows, from row 1) and of a grid row, the
    // trimmed items of a list box.
    static QStringList colonne(Grille* g, int c);
    static QStringList ligne(Grille* g, int l);
    static QStringList libelles(QListWidget* l);
    // A real message box (the scripted answerer set aside) raised by `action`, answered by `geste`
    // with real mouse or key events: whether a box was shown, its text, and whether it took nothing
    // (it is then closed by program after half a second, so that the test goes on).
    struct BoiteReelle {
        bool vue = false;
        QString texte;
        bool sansReponse = false;
    };
    BoiteReelle repondALaBoite(const std::function<void(QMessageBox*)>& geste, const std::function<void()>& action);
    // The ways a farmer answers a box: a click on its button, Enter, Escape.
    struct Geste {
        const char* nom;
        std::function<void(QMessageBox*)> repond;
    };
    static std::vector<Geste> gestesDeReponse();
    // The last message box shown: its text, style and title.
    void derniereBoite(const QString& texte, int style, const QString& titre);
    // Record n (from 1) of a file of records of `longueur` bytes: its first `taille` bytes, or the
    // whole record.
    QByteArray fiche(const QString& fichier, int n, int longueur, int taille = -1) const;

    RepondeurScripte repondeur;
    // Every print goes to the recording printer: queue the dialog's answer with
    // imprimante.choisit() / annule() before printing, read imprimante.document() after.
    ImprimanteEnregistreuse imprimante;

private:
    QTemporaryDir dossier_;
};
