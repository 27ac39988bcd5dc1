#pragma once
// Every window has the life cycle of a designed form, kept by a registry: one object per window
// for the whole run. Load builds the controls and runs the load handler; show loads if needed,
// shows and activates; hide keeps the window loaded; unload runs the closing handlers (which may
// refuse), discards the controls and what they show, and keeps the object's own members.
// Touching a control of a window that is not loaded loads it without showing it.
#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <optional>

class QAction;
class QMenuBar;

class Fenetre : public QMainWindow {
    Q_OBJECT

public:
    explicit Fenetre(const QString& nom, QWidget* parent = nullptr);
    ~Fenetre() override;

    bool estChargee() const { return charge_; }
    // Load: builds the controls and runs Form_Load, once until the next unload.
    void charger();
    // Show: loads if needed, shows and activates. A window not yet shown opens with its whole frame
    // on the screen: at its designed place where its build gave one, or where the farmer left it
    // (moved in as far as the screen needs, its title bar never above or left of the screen), else
    // where the system puts a new window. A window that fits stays where it stood.
    void afficher();
    // The window that `afficher` is loading, null outside such a load: a window loaded to be shown
    // may start then what its first activation reads.
    static const Fenetre* enAffichage();
    // Hide: the window stays loaded.
    void masquer();
    // Unload: false when a closing handler refused. Unloading a window not loaded does nothing.
    bool decharger();
    // Activates the window as the user would by clicking it.
    void activer();
    // Every window that saves (or deletes) ends its save through one of these three, never by hand.
    // A double-click is one gesture, and its second click belongs to the widget that took its first
    // press: delivered to any other widget, the double-click and its release are dropped, and on
    // that widget too when its first click saved or opened or closed a window. The same key pressed
    // again within the double-click interval after a key saved is dropped likewise (and its repeats
    // while it is held); keys typed meanwhile reach the form in order. The rule reads the events
    // themselves (Qt's double-click, the keys' timestamps); events the program sends itself are
    // never the farmer's.
    // `fermeApresEnregistrement`: the window takes no more input and closes once the events already
    // queued have run. `enregistrementFait`: the same, left to the window it opened next to close
    // it. `resteApresEnregistrement`: the window stays open, its form ready for the next record.
    // `resteApresEnregistrement` also notes that what the form shows was read now: a window's saves
    // are refused while what it read predates a waiting save completed since (`Journal::noteLecture`).
    // Message boxes, dialogs and menus always take their own input.
    void enregistrementFait();
    // `aussitot`: it closes now, from a button's click, so that what the save opens or reloads next
    // finds it closed (a button outlives its window's unload during its own click).
    void fermeApresEnregistrement(bool aussitot = false);
    void resteApresEnregistrement();
    // Closes the window once the events already queued have run, as a handler of its own controls
    // must (a window that could not load what it was opened for). A closing handler that refuses
    // leaves it open, taking input.
    void fermeAuRetour();
    // Loads the window again from the files, as when it opened (its own members keep its subject),
    // once the action under way has ended; it takes no input meanwhile. A window whose save was
    // refused for what it read is loaded so: nothing it showed before survives.
    void rechargeDesFichiers();
    // Whether the window is being loaded so: its load handler keeps the subject it holds in its own
    // members (animal, litter, act, lot, day), never the one the working state or another window
    // names now.
    bool rechargement() const { return rechargement_; }
    // The property of the main window, which stays loaded for the whole run: refused, it reads
    // again in place (its activation handler) rather than being loaded again.
    static constexpr const char* Principale = "fenetrePrincipale";
    // What the window shows was read now: a window that reads again in place (a register on its
    // activation, another day, another lot, another animal) saves from that read.
    void relu();

    // Whether the window made its save and is closing, or has not shown its result yet.
    bool enregistree() const { return enregistree_; }
    // Whether the window made its save and takes no more input until it closes.
    bool refuseSaisie() const { return enregistree_; }

    // A control of the window by its design name, loading the window if needed.
    template <class T>
    T* controle(const QString& nom) {
        charger();
        return findChild<T*>(nom);
    }

    // The client area, where controls stand at their designed positions.
    QWidget* surface() const { return surface_; }
    QMenuBar* barreMenus();
    // An item added at the end of the menu bar, with the design's name.
    QAction* elementMenu(const QString& nom, const QString& texte);
    // "Fermer" (`MenuFermer`) added at the end of the menu bar: it unloads the window.
    QAction* menuFermer();
    // Client size in twips.
    void tailleClient(int largeur, int hauteur);
    // A fixed single border with a title and a close box, without minimise and maximise buttons.
    // Kept on top when `dessus`, or when it already is. Flags set anew hide a window shown: a window
    // loaded again while shown keeps its flags as they are.
    void bordureFixe(bool dessus = false) {
        // The system menu is what Qt adds for a close box.
        const Qt::WindowFlags bordure = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowCloseButtonHint | (windowFlags() & Qt::WindowStaysOnTopHint) |
                                        (dessus ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
        if (windowFlags() != bordure) setWindowFlags(bordure);
    }
    // Maximised: the whole available screen, also where no window manager maximises it.
    void pleinEcran();
    // The caption as designed; windows append the farm identity to it when they load.
    void setCaption(const QString& texte) { setWindowTitle(texte); }
    QString Caption() const { return windowTitle(); }

protected:
    // Builds the controls of the window (its design), on the surface and in the menu bar.
    virtual void construire() = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(bool& /*annule*/) {}
    virtual void Form_Unload(bool& /*annule*/) {}

    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

private:
    friend class Fenetres;
    void discardControles();
    // The place kept so that the whole frame is on the screen.
    void gardeALEcran();
    // The frame wanted at `voulue` moved in as far as the screen needs, for a frame of these margins.
    void placeALEcran(const QPoint& voulue, const QMargins& marges);
    // The margins of the frame around the window's inside, its title bar above: its own as the system
    // last drew them, else those of another window of the program, none before the first.
    QMargins margesCadre() const;
    // Notes the margins the system draws now around the window shown in its normal state; a showing
    // placed with other margins is placed again with these.
    void noteCadre();

    bool charge_ = false;
    bool enDechargement_ = false;
    bool enregistree_ = false;
    bool rechargement_ = false;
    int chargements_ = 0;  // loads so far: a close asked for one showing does not close the next
    QWidget* surface_ = nullptr;
    // The window's own frame margins, kept while it is hidden: the system forgets them then.
    QMargins cadre_;
    // The place wanted for a showing and the margins it was placed with, until the system draws its frame.
    struct PlaceSupposee {
        QMargins marges;
        QPoint voulue;
    };
    std::optional<PlaceSupposee> placeSupposee_;
};

// The registry of windows, keyed by name.
class Fenetres {
public:
    // The one object of a window class (T has a static `nom()`), created on first use.
    template <class T>
    static T& get() {
        const QString nom = T::nom();
        if (Fenetre* f = trouve(nom)) return static_cast<T&>(*f);
        T* f = new T();
        enregistre(nom, f);
        return *f;
    }
    static Fenetre* trouve(const QString& nom);
    // The window of that name, created on first use when its class declared itself (see
    // DECLARE_FENETRE); nullptr when no such window exists in the program.
    static Fenetre* parNom(const QString& nom);
    static void declare(const QString& nom, Fenetre* (*fabrique)());
    static QList<Fenetre*> toutes();
    // The window last activated, whose activation handler ran.
    static Fenetre* active();
    // Destroys every window (the end of a run; tests start each case afresh).
    static void detruireTout();
    // Whether a window refused for what it read waits to be loaded again.
    static bool rechargementEnAttente();

private:
    friend class Fenetre;
    static void enregistre(const QString& nom, Fenetre* f);
    // A window became active: its activation handler runs when it comes from another window of
    // the program (or is first shown), not when one of our own boxes or menus closes over it.
    static void activation(Fenetre* f);
    // A window closed or hid: the window under it, else the main window, becomes active.
    static void fermeture(Fenetre* f);
    static void oublie(Fenetre* f);
};

// Declares a window class by its name, so that menus and other windows can reach it by name
// without including it. The libraries of windows are linked whole so that the declaration runs.
#define DECLARE_FENETRE(Classe)                                                                     \
    namespace {                                                                                     \
    const bool declaration_##Classe = (Fenetres::declare(Classe::nom(), [] { return static_cast<Fenetre*>(&Fenetres::get<Classe>()); }), true); \
    }
