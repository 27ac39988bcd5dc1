// The preset objects of the identification reminders.
#include "agenda/ListePropAgenda.h"

namespace {
// These colours are the same as the health list's, so only the name, caption and file, Ident.fic,
// which the identification reminder window also reads, tell the two windows apart.
const ModeleListeAgenda Modele{
    .liste = ListePropAgenda::modeleListe(QStringLiteral("PropAgendaIdent"), QStringLiteral("Tramivo - KESTRANE - Ident - Agenda"),
                                          QStringLiteral("\\Propos\\Agendas\\Ident.fic")),
    .cadre = QColor(0, 0, 128),
    .bandeau = QColor(0, 0, 255),
};

class PropAgendaIdent : public ListePropAgenda {
public:
    static QString nom() { return Modele.liste.nom; }
    PropAgendaIdent() : ListePropAgenda(Modele) {}
};
}  // namespace

DECLARE_FENETRE(PropAgendaIdent)
