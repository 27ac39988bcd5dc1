// The windows of lots double-clicked on their save: the lot move and the correction of a movement.
#include <QPushButton>
#include <QTextEdit>
#include <vector>

#include "Fermes.h"
#include "movements/Mouvements_Lots.h"
#include "movements/Mouvements_Lots_Cons.h"
#include "support/DoubleClic.h"

namespace {
using D = FenetresDoubleClic;
using CompteursDoubleClic::Mouvements;

// Member `position` of width `largeur` of movement n (398 bytes a record).
QByteArray mouvement(D& d, int n, int position, int largeur) {
    return d.lit(QStringLiteral("\\Identite\\MvtLots.fic")).mid((n - 1) * 398 + position, largeur);
}

QWidget* enregistrer(Fenetre* f) {
    return static_cast<FenetreSejour*>(f)->Command1();
}

const std::vector<CasDoubleClic> Cas = {
    // Lot 1's stay in Site A closed on 09/06/2024, its new stay 3 from 10/06/2024 left open.
    {.nom = "DeplacementDeLot",
     .prepare = Fermes::ferme,
     .ouvre = [](D& d) -> Fenetre* { return &Fermes::deplacementLot1(d); },
     .bouton = enregistrer,
     .ajouts = {{Mouvements, 1}},
     .ecrit =
         [](D& d) {
             EXPECT_EQ(mouvement(d, 1, 136, 10), "09/06/2024");
             EXPECT_EQ(mouvement(d, 3, 86, 13), "Site B Loge 2");
             EXPECT_EQ(mouvement(d, 3, 126, 10), "10/06/2024");
             EXPECT_EQ(mouvement(d, 3, 136, 10), "__/__/____");
         }},
    {.nom = "CorrectionDeMouvement",
     .prepare = Fermes::ferme,
     .ouvre =
         [](D& d) -> Fenetre* {
             Mouvements_Lots_Cons& c = Fermes::correctionMouvement1(d);
             c.RichTextBox(1)->setPlainText(QStringLiteral("Recompté"));
             return &c;
         },
     .bouton = enregistrer,
     .ajouts = {{Mouvements, 0}}},
};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Lots, FenetresDoubleClic, ::testing::ValuesIn(Cas), nomDuDoubleClic);
