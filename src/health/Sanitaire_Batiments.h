#pragma once
// The register of the health interventions on buildings: one row per live record in record order,
// reloaded each time the window becomes active. A double-click on a row opens its pop-up menu:
// deletion, and the sorts by the double-clicked column. "Enregistrement" opens the entry window.
#include <memory>

#include "ui/Fenetre.h"

class GrilleTroupeau;
class Grille;
class QMenu;

class Sanitaire_Batiments : public Fenetre {
    Q_OBJECT

public:
    static QString nom() { return QStringLiteral("Sanitaire_Batiments"); }
    Sanitaire_Batiments();
    ~Sanitaire_Batiments() override;

    Grille* Grid1();
    QMenu* MenuFlot();
    int ColonneTri() const { return colonneTri_; }
    GrilleTroupeau* registre() {
        charger();
        return registre_.get();
    }

    // Every record of 1 to the counter that is not deleted, in record order.
    void ChargeRegistreBatiments();
    // The double-clicked cell marked and the pop-up menu shown; a row without a record does nothing.
    void Grid1_DblClick();
    // "Effacer l'enregistrement", "Tri croissant", "Tri décroissant".
    void Efface();
    void Trie(bool croissant);

protected:
    void construire() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void demarque();

    std::unique_ptr<GrilleTroupeau> registre_;
    QMenu* menuFlot_ = nullptr;
    int colonneTri_ = 0;
    int ligneMarquee_ = -1;
};
