// The preset objects of the growth reminders.
#include "agenda/ListePropAgenda.h"

namespace {
// No reminder window shown here names PropAgendaViande or Viande.fic, so this list is opened by
// name from elsewhere; its red colours are its own.
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaViande"), QStringLiteral("Tramivo - KESTRANE - Viande - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Viande.fic")),
    .cadre = QColor(192, 0, 0),
    .bandeau = QColor(128, 0, 0),
};

class PropAgendaViande : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaViande() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaViande)
