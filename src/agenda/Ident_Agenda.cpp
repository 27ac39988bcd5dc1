// The reminder entry window of the identification domain.
#include "agenda/SaisieRappel.h"

namespace {
// The identification table: its object file Ident.fic is the one PropAgendaIdent edits, and its
// frame colour is the same as the health window's, so only the caption and kind tell them apart.
const ModeleRappel Modele{
    .nom = QStringLiteral("Ident_Agenda"),
    .titre = QStringLiteral("Tramivo - KESTRANE - Agenda Identification"),
    .domaine = QStringLiteral("Identification"),
    .listeObjets = QStringLiteral("\\Propos\\Agendas\\Ident.fic"),
    .fenetreListe = QStringLiteral("PropAgendaIdent"),
    .fond = QColor(0, 100, 150),
    .largeur = 5535,
    .hauteur = 3735,
};

class Ident_Agenda : public SaisieRappel {
public:
    static QString nom() { return Modele.nom; }
    // The base class holds a reference to Modele rather than a copy, so Modele must outlive every
    // window built from it.
    Ident_Agenda() : SaisieRappel(Modele) {}
};
}  // namespace

DECLARE_FENETRE(Ident_Agenda)
