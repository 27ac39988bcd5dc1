// The reminder entry window of the miscellaneous domain.
#include "agenda/SaisieRappel.h"

namespace {
// The table handed to SaisieRappel: each saved reminder gets "Divers" as its kind, the object box
// reads Divers.fic, and "+" opens the list window editing that same file.
const ModeleRappel Modele{
    .nom = QStringLiteral("Divers_Agenda"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Agenda Divers"),
    .domaine = QStringLiteral("Divers"),
    .listeObjets = QStringLiteral("\\Propos\\Agendas\\Divers.fic"),
    .fenetreListe = QStringLiteral("PropAgendaDivers"),
    .fond = QColor(64, 64, 64),
    .largeur = 5535,
    .hauteur = 3735,
};

class Divers_Agenda : public SaisieRappel {
public:
    static QString nom() { return Modele.nom; }
    // SaisieRappel keeps a reference to the table it is given, so the table has to be this
    // namespace-level constant, which lives as long as the program.
    Divers_Agenda() : SaisieRappel(Modele) {}
};
}  // namespace

DECLARE_FENETRE(Divers_Agenda)
