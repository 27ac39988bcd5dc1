// The preset objects of the health reminders.
#include "agenda/ListePropAgenda.h"

namespace {
// Reached from the health reminder window's "+" button by the name PropAgendaSanitaire; any label
// added or changed here appears in that window's object box when it is next activated.
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaSanitaire"), QStringLiteral("Tramivo - KESTRANE - Sanitaire - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Sanitaire.fic")),
    .cadre = QColor(0, 0, 128),
    .bandeau = QColor(0, 0, 255),
};

class PropAgendaSanitaire : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaSanitaire() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaSanitaire)
