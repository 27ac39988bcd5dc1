// The reminder entry window of the lot movements domain.
#include "agenda/SaisieRappel.h"

namespace {
// The window size differs from the other domains' (5580 by 3780 twips). SaisieRappel uses it both
// for Frame1 and for the window's inside area, which must still hold the button reaching 3615
// twips.
const ModeleRappel Modele{
    .nom = QStringLiteral("Mvts_Agenda"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Agenda Mouvements de Lots"),
    .domaine = QStringLiteral("Mouvements"),
    .listeObjets = QStringLiteral("\\Propos\\Agendas\\Mvts.fic"),
    .fenetreListe = QStringLiteral("PropAgendaMvts"),
    .fond = QColor(220, 255, 220),
    .largeur = 5580,
    .hauteur = 3780,
};

class Mvts_Agenda : public SaisieRappel {
public:
    static QString nom() { return Modele.nom; }
    // The reference to Modele outlives the window because Modele is a static constant.
    Mvts_Agenda() : SaisieRappel(Modele) {}
};
}  // namespace

DECLARE_FENETRE(Mvts_Agenda)
