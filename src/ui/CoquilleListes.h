#pragma once
// The reference-list shell: a maximised backdrop whose menu bar carries the module menu
// ("MENU GENERAL"), one item per list window and "Aide". Its load shows its list windows, which
// float above it as windows of their own; its unload closes them. Each shell is configured by a
// table: its caption, its colour, its menu items and the windows it opens and closes.
#include <QColor>
#include <QStringList>
#include <vector>

#include "ui/Fenetre.h"

class CoquilleListes : public Fenetre {
    Q_OBJECT

public:
    // One item of the menu bar: its name, its caption and the window it shows (empty for an item
    // that the shell handles itself, see `choisit`).
    struct Element {
        QString nom;
        QString texte;
        QString fenetre;
    };
    struct Modele {
        QString titre;             // designed caption
        QColor fond;               // backdrop colour; invalid: the system's
        std::vector<Element> menu; // list items, left to right, between "MENU GENERAL" and "Aide"
        QStringList ouvertes;      // shown when the shell loads, in this order
        QStringList fermees;       // unloaded when the shell unloads, in this order
    };

    const Modele& modele() const { return modele_; }

protected:
    CoquilleListes(const QString& nom, Modele modele);

    void construire() override;
    // `OuvreListesCoquille`: the caption followed directly by the farm identity, then each list
    // window shown, modeless, in the table's order (the last one ends in front).
    void Form_Load() override { OuvreListesCoquille(); }
    // Unloads the list windows in the table's order; a window that refuses stops neither the
    // others nor the shell.
    void Form_Unload(bool& annule) override;
    void OuvreListesCoquille();

    // A list item was chosen: by default its window is shown (loaded when it is not).
    virtual void choisit(const Element& e);

private:
    Modele modele_;
};
