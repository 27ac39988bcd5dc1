// The preset objects of the lot movements reminders.
#include "agenda/ListePropAgenda.h"

namespace {
// The file Mvts.fic is the one the lot movements reminder window lists its objects from; its "+"
// button opens this window by the name PropAgendaMvts.
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaMvts"), QStringLiteral("Tramivo - KESTRANE - Mouvements - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Mvts.fic")),
    .cadre = QColor(192, 255, 192),
    .bandeau = QColor(0, 192, 0),
};

class PropAgendaMvts : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaMvts() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaMvts)
