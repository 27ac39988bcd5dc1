#pragma once
// The litter record "Repro_Entrées_Cons": one litter (a group animal) with its birth and purchase
// data, its lot, its head counts on the working date, the log of its events, its pedigree and its
// plan of interventions. An option opens the frame of a new death, adoption, removal or weaning,
// which "Enregistrement" records with the litter's sheet; a double-click on a logged event loads it
// for correction ("Enregistrement des modifications") or deletion; "Sortie" and "Pesée" open their
// windows; the printer prints the plan. Every save ends by closing the window.
//
// The record keeps the litter it loaded, whatever animal becomes current meanwhile: activating it
// never switches its litter. Only its opener ("Fiche" of the identification register), showing it
// again for another litter, makes it load afresh. Its saves check that the litter's identity record
// and the event they rewrite still hold what it loaded; when another window's save changed them,
// nothing is written, the farmer is told and the record loads the litter as it now stands. When the
// litter was deleted since, nothing is written, the farmer is told and the record closes.
#include <array>

#include "reproduction/FenetrePortee.h"
#include "store/Charges.h"
#include "store/EnregistrementPortee.h"
#include "store/FicheIdentite.h"

class Grille;
class QRadioButton;
namespace DossierAnimal {
class Siens;
}

class Repro_Entrees_Cons : public FenetrePortee {
    Q_OBJECT
    Q_PROPERTY(int numeroFiche READ numeroFiche)

public:
    static QString nom() { return QStringLiteral("Repro_Entrées_Cons"); }
    Repro_Entrees_Cons();
    // The litter it shows (0 while not loaded); asked by name by the litter's exit cards (also
    // readable as the property "numeroFiche").
    Q_INVOKABLE int numeroFiche() const { return estChargee() ? numFiche_ : 0; }

    static inline const QString Legende = QStringLiteral("Tramivo - KESTRANE ");
    static inline const QString Confirmation = QStringLiteral("CONFIRMATION DE LA SUPPRESSION ?");
    static inline const QString TitreSuppression = QStringLiteral("Suppression d'un enregistrement");

    Grille* Grid1();
    Grille* Grid2();
    Grille* Grid2bis();
    QRadioButton* Option1(int i);
    QGroupBox* Frame(int i);
    QPushButton* Command2();
    QPushButton* Command3();

    // Shown by its opener for the current animal (`NumFicheAnimal`): a record loaded for another
    // litter loads afresh; one loaded for this litter comes to the front with what was typed.
    // Invokable by name from the identification module.
    Q_INVOKABLE void ouvre();
    // The state that the log's double-click leaves for the buttons.
    int EvenementChoisi = 0;  // 2 "Adoption", 3 "Retrait", 4 "Mort", 5 "Sevrage", 6 "Sortie"
    int MalesEvenement = 0, FemellesEvenement = 0;
    QString DateEvenementChoisi;

    // Handlers.
    void Grid1_DblClick();
    void Option1_Click(int i);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void CommandGenea_Click();
    void Image1_Click();

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& annule) override;
    void TotauxPortee(int i) override;

private:
    void construitEvenements(QWidget* s);
    void chargeIdentite(const FicheIdentite& id);
    // The litter's own events and reminders, its records shared out once for both.
    void chargeEvenements(DossierAnimal::Siens& siens);
    void chargePlan(DossierAnimal::Siens& siens);
    // The pedigree tree, built when "Généa" first shows it, with what the load read.
    void afficheGenealogie();
    void FermeCadres();
    void vueCadre(QWidget* cadre, int vue);
    void videCadresEvenement();
    // The lot lists of the adoption and weaning frames, filled once they are needed.
    void listeLotsEvenements();
    Effectifs effectifs();
    void afficheEffectifs(const Effectifs& e);
    FichePortee evenement(EnregistrementPortee::Genre g, const Effectifs& apres, int m, int f);
    // Writes the save with the litter's sheet, then closes the window. False when refused.
    bool enregistre(EnregistrementPortee::Sauvegarde& s, const Effectifs& apres);
    // A frame holding animals whose date is empty refuses the save: the message, the focus on the
    // date. False then.
    bool datesRenseignees();
    void posteFiche(FicheIdentite& id);
    // The litter weighing window loaded for this litter: loaded afresh when it was loaded for
    // another one, kept with what was typed for this one. nullptr when it cannot be.
    Fenetre* peseePortee();
    void ouvrePesee();

    int numFiche_ = 0;           // the litter it loaded
    int numEvenement_ = 0;       // the logged event loaded into its frame (0: none)
    FichePortee evenementLu_{};  // that event as read
    Charges charges_;            // the litter and its identity record as loaded
    std::array<int, 4> naissance_{};  // birth counts as last shown, by TextNb index 0 unused
    bool lotsEvenements_ = false;
    FicheGenea genea_{};  // the litter's pedigree record as read by the load
    bool geneaLue_ = false;
    bool arbreConstruit_ = false;
};
