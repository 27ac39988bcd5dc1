#pragma once
// Message boxes and beeps. Every window goes through here: a box is parented to the active window,
// so that it never opens behind a window kept on top; a line break inside a message is a carriage
// return. Tests install a scripted answerer that records every box and beep.
#include <QString>

class QWidget;

namespace Messages {
// Buttons, icons and the default button of a message box, combined into one style value.
enum Style {
    BoutonOK = 0,
    BoutonsOKAnnuler = 1,
    BoutonsOuiNonAnnuler = 3,
    BoutonsOuiNon = 4,
    IconeCritique = 16,
    IconeQuestion = 32,
    IconeExclamation = 48,
    IconeInformation = 64,
    DefautDeuxieme = 256,
};
// Answers.
enum Reponse { OK = 1, Annuler = 2, Oui = 6, Non = 7 };

// The application's title, carried by a box that has no title of its own.
inline const QString TitreApplication = QStringLiteral("Kestrane");

struct Boite {
    QString texte;
    int style = 0;
    QString titre;  // as asked: empty for the application's title
};

class Repondeur {
public:
    virtual ~Repondeur() = default;
    virtual int repond(const Boite& boite) = 0;
    virtual void bip() = 0;
};

// Shows a box and returns the button pressed.
int boite(const QString& texte, int style = BoutonOK, const QString& titre = {});
void bip();

// Replaces the real boxes (nullptr puts them back).
void installeRepondeur(Repondeur* repondeur);
// The window that asks a box, set by the windows' registry: the box stands over it (unless a dialog
// asks), also while the system has not yet reported it active, as when a window's opening shows a box.
inline QWidget* (*proprietaire)() = nullptr;
// Runs once a box has closed, set by the windows' registry: the window that asked comes to the front.
inline void (*apresBoite)() = nullptr;
}  // namespace Messages
