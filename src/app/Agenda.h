#pragma once
// The main window: the year planner of reminders and day notes.
#include <QHash>
#include <QVector>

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

    Grille* Grid1(int i) { return controle<Grille>(QStringLiteral("Grid1(%1)").arg(i)); }
    Grille* Grid2(int i) { return controle<Grille>(QStringLiteral("Grid2(%1)").arg(i)); }

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    // Closing the main window ends the program, once every other window has closed.
    void Form_QueryUnload(bool& annule) override;
    void Form_Unload(bool& annule) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool premierDemarrageSiBesoin();
    void litFicheExploitation();
    void disposePlanning();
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
    QVector<int> gaucheGrid1_, gaucheGrid2_, gaucheLabel1_;  // home lefts, twips
    int decalage_ = 0;                                         // scroll offset, twips
    enum class Marque { Aucune, DebutJanvier, DebutDecembre } marque_ = Marque::Aucune;
    QString nomJour_;
    bool demarrageEchoue_ = false;
};
