// The preset objects of the miscellaneous reminders.
#include "agenda/ListePropAgenda.h"

namespace {
// The list's name serves as its window name (nom) and as its quick-add label. Its file,
// Divers.fic, is the one the miscellaneous reminder window fills its object box from.
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaDivers"), QStringLiteral("Tramivo - KESTRANE - Divers - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Divers.fic")),
    .cadre = QColor(64, 64, 64),
    .bandeau = QColor(0, 0, 0),
};

class PropAgendaDivers : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaDivers() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaDivers)
