// The reminder entry window of the health domain.
#include "agenda/SaisieRappel.h"

namespace {
// The health table: its window is slightly smaller (5550 by 3690 twips) than the others, and its
// frame colour is the same as the identification window's.
const ModeleRappel Modele{
    .nom = QStringLiteral("Sanitaire_Agenda"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Agenda Sanitaire"),
    .domaine = QStringLiteral("Sanitaire"),
    .listeObjets = QStringLiteral("\\Propos\\Agendas\\Sanitaire.fic"),
    .fenetreListe = QStringLiteral("PropAgendaSanitaire"),
    .fond = QColor(0, 100, 150),
    .largeur = 5550,
    .hauteur = 3690,
};

class Sanitaire_Agenda : public SaisieRappel {
public:
    static QString nom() { return Modele.nom; }
    // SaisieRappel stores a reference to Modele, which is safe only because Modele is a static
    // constant.
    Sanitaire_Agenda() : SaisieRappel(Modele) {}
};
}  // namespace

DECLARE_FENETRE(Sanitaire_Agenda)
