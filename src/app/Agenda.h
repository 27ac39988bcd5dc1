#pragma once
// The main window: the year planner of reminders and day notes.
#include <QByteArray>
#include <QHash>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

#include "store/LectureEnAvance.h"
#include "ui/Fenetre.h"
#include "ui/Grille.h"

class Image;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

class Agenda : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Agenda"); }
    Agenda();

    // Writes the days of a year into the twelve month grids (columns 0 and 1).
    void Affichage(int annee);
    // Paints the reminders and the starts of the day notes over the days the grids hold.
    void Recharge();

    // The start-up could not go on (missing first-run flag, a refused reinitialisation): the
    // program ends without showing the window.
    bool demarrageEchoue() const { return demarrageEchoue_; }
    int anneeAffichee() const { return annee_; }

    // Month i's grids, built when first asked for.
    Grille* Grid1(int i) {
        charger();
        construitMois(i);
        return grid1_.value(i);
    }
    Grille* Grid2(int i) {
        charger();
        construitMois(i);
        return grid2_.value(i);
    }

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    // Closing the main window ends the program, once every other window has closed.
    void Form_QueryUnload(bool& annule) override;
    void Form_Unload(bool& annule) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // What the planner shows of one day: the kind of the last reminder in each of its columns 2 to
    // 13 (-1: none), the columns whose text is black, the letter of the health-plan column and the
    // beginning of the day's note.
    struct Jour {
        std::array<int8_t, 12> genres;
        uint16_t noirs = 0;
        char16_t lettre = 0;
        bool noteLue = false;
        QString note;
        Jour() { genres.fill(-1); }
    };
    // The days asked for, each present, keyed by the date "dd/mm/yyyy" (its Windows-1252 bytes).
    using Jours = QHash<QByteArray, Jour>;
    // Their reminders in one pass over the file, and the notes of those of `notes` (all when null).
    static Jours litJours(const QList<QByteArray>& dates, const QList<QByteArray>* notes = nullptr);
    static void litNotes(Jours& jours, const QList<QByteArray>& dates);
    // The days of these dates: those read while the window was built when they cover them (their
    // notes read now where they were not), else read now.
    Jours joursDe(const QList<QByteArray>& dates);
    // The reminders of every month the load builds, now or once the planner has shown, and the notes
    // of those it shows, read on another thread while the window builds.
    void prevoitLectureDesJours();
    // What was read for the load serves the months built after it while the planner keeps the
    // user: another window, a reload or a new year reads again.
    void oublieJoursLus();
    // Width the months are laid out on, twips.
    int largeurVue() const;

    bool premierDemarrageSiBesoin();
    void litFicheExploitation();
    void disposePlanning();
    // Month i's day and note grids built, placed and given their days; once the planner is
    // filled, also their reminders and notes, or later with `remplitEnAttente` when not `remplir`.
    // Nothing when they exist.
    void construitMois(int i, bool remplir = true);
    bool moisConstruit(int i) const;
    // Whether month grid i shows: a month of the year, or the strip of the month beside it while
    // the start-up's place shows it.
    bool moisVisible(int i) const;
    // The next month of the year not yet built, after the first paint of the filled planner.
    void prevoitMoisRestants();
    void construitMoisSuivant();
    void remplitEnAttente();
    void ecritMois(int i, int annee);
    void rechargeMois(const QVector<int>& lesMois);
    void placeMois(int decalage);
    void masqueMoisSupplementaires();
    void ecritJour(Grille* g, int ligne, int annee, int mois, int jour);
    void HScroll1_Change();
    void changeAnnee(int annee);
    void ecritMoisSupplementaire();
    void montreJanvier();
    void placeRendezVous();
    void Image2_Click();
    void Image3_Click();
    void Annee_Valide();
    void Timer1_Timer();
    void construitMenus();
    void Grid1_MouseDown(int index, Qt::MouseButton bouton);
    void Grid2_Click(int index);
    void ElementModule(const QString& fenetre);
    // "QUITTER ": the other windows close through their own closing, then the program ends.
    void Quitter();
    bool fermeAutresFenetres();

    // Controls (owned by the surface; valid while the window is loaded).
    QVector<Grille*> grid1_, grid2_, gridTitre_;
    QVector<QLabel*> label1_, labelTitre_;
    QVector<QPushButton*> rendezVous_;
    QFrame* frame1_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QLineEdit* annee_box_ = nullptr;
    Image* image2_ = nullptr;
    Image* image3_ = nullptr;
    QLabel* label2_ = nullptr;
    QTimer* timer1_ = nullptr;

    // State of the window.
    int annee_ = 0;
    QVector<int> gaucheLabel1_;  // home lefts, twips
    int decalage_ = 0;           // scroll offset, twips
    int position_ = 0;           // the offset the months are placed at, twips
    bool rempli_ = false;        // the reminders and notes have been painted once
    bool peint_ = false;           // the planner has painted since it was built
    bool restantsPrevus_ = false;
    bool rempliAuChargement_ = false;  // the load filled the planner: its first activation reads nothing
    QVector<int> aRemplir_;      // months built whose reminders and notes are still to paint
    enum class Marque { Aucune, DebutJanvier, DebutDecembre } marque_ = Marque::Aucune;
    QString nomJour_;
    bool demarrageEchoue_ = false;
    bool dejaOuvert_ = false;  // another running program holds the working folder
    LectureEnAvance<Jours> joursLus_;  // the days read during the load
    std::optional<Jours> joursGardes_;  // the same once the load's fill has taken them
};
