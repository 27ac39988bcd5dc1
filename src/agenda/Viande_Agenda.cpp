// The reminder entry window of the growth and fattening domain.
#include "agenda/SaisieRappel.h"

namespace {
// Everything specific to this reminder window sits in this model; the entry behaviour itself comes
// from SaisieRappel.
const ModeleRappel Modele{
    .nom = QStringLiteral("Viande_Agenda"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Agenda Croissance - Engraissement"),
    .domaine = QStringLiteral("Viande"),
    .listeObjets = QStringLiteral("\\Propos\\Agendas\\Viande.fic"),
    .fenetreListe = QStringLiteral("PropAgendaViande"),
    .fond = QColor(128, 0, 0),
    .largeur = 5520,
    .hauteur = 3735,
};

class Viande_Agenda : public SaisieRappel {
public:
    // Read from the model, so this name and the one the model carries cannot drift apart.
    static QString nom() { return Modele.nom; }
    Viande_Agenda() : SaisieRappel(Modele) {}
};
}  // namespace

DECLARE_FENETRE(Viande_Agenda)
