#pragma once
// The reminder entry window, one per domain: a day, an object (from the domain's preset objects or
// typed), an animal, a lot and a note; "Enregistrer" appends the reminder to the agenda and closes
// the window. The five windows differ only by their table, `ModeleRappel`.
#include <QColor>
#include <QHash>
#include <QString>
#include <optional>

#include "store/Charges.h"

#include "ui/Fenetre.h"

class CadreCalendrier;
class ChampDateMasque;
class QComboBox;
class QTextEdit;

struct ModeleRappel {
    QString nom;           // window name
    QString titre;         // caption
    QString domaine;       // FicheAgenda.Domaine written
    QString listeObjets;   // preset object list file
    QString fenetreListe;  // the list window that "+" shows
    QColor fond;           // Frame1
    int largeur = 0;       // designed window size, twips
    int hauteur = 0;
};

class SaisieRappel : public Fenetre {
    Q_OBJECT

public:
    explicit SaisieRappel(const ModeleRappel& modele);

    const ModeleRappel& modele() const { return m_; }
    ChampDateMasque* MaskEdBoxDate();
    QComboBox* Combo1(int i);
    QTextEdit* RichTextBox1();

    // "Enregistrer": appends the reminder and closes the window.
    void EnregistreRappel();

protected:
    void construire() override;
    // ChargeRappel: topmost, the working date in the calendar and the date box.
    void Form_Load() override;
    // ChargeListesRappel, then what the user had picked or typed back in the three boxes.
    void Form_Activate() override;

private:
    void ChargeListesRappel();
    // The animal the farmer picked, as the animal box showed her, while the box still shows her
    // text; none when its text was typed.
    std::optional<AnimalMontre> animalChoisi() const;

    const ModeleRappel& m_;
    ChampDateMasque* date_ = nullptr;
    QComboBox* combos_[3] = {};
    QTextEdit* note_ = nullptr;
    CadreCalendrier* cadre_ = nullptr;
    bool listesRemplies_ = false;  // since the window loaded
    // The animals the animal box lists, by number (their item's data), as it lists them: a reminder
    // for one of them is a save for that animal.
    QHash<int, AnimalMontre> animaux_;
    // The animal picked, as the box showed her when the lists were last filled again or the save was
    // last made: the refills keep her, and so does a reload after a refused save, which shows her
    // as she then stands.
    std::optional<AnimalMontre> choisie_;
};
