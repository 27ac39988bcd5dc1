// The preset objects of the milk reminders. No window opens it; the main window's menu
// closes it like the others.
#include "agenda/ListePropAgenda.h"

namespace {
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaLait"), QStringLiteral("Tramivo - KESTRANE - Lait - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Lait.fic")),
    .cadre = QColor(255, 255, 220),
    .bandeau = QColor(213, 180, 159),
};

class PropAgendaLait : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaLait() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaLait)
