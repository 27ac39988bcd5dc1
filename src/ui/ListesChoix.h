#pragma once
// The choice lists of the entry cards and list windows: one set of item roles, the fillers of a
// reference list, an address list and the lots, setting a combo's text, the reload that keeps the
// user's choice, the lot chosen in a lot list, and a text as records keep it, CR LF between lines
// (a plain multi-line box loads and gives its own: Controles).
#include <QString>
#include <functional>
#include <optional>

#include "store/FicheLot.h"
#include "store/FicheProposition.h"
#include "store/FichierCompte.h"

class QComboBox;

namespace ListesChoix {
// Item data of every choice list and list box.
enum Role : int {
    RoleNumero = Qt::UserRole,       // record number: NumAnimal of a reference item, NumFiche of an address, lot number
    RoleCode = Qt::UserRole + 1,     // the code of a reference item, as stored
    RoleLibelle = Qt::UserRole + 2,  // an address's trimmed label
    RoleCle = Qt::UserRole + 3,      // the key by which a reload finds the item again
};

// A reference list in record order: labels as stored (40 characters) or trimmed, the item's code,
// its number when asked; no item chosen.
void remplitReference(QComboBox* c, const QString& fichier, bool commeStockes, bool avecNumero = false);
// The same from items already read (a list with another end rule).
void remplitElements(QComboBox* c, const QList<ElementListe>& elements, bool commeStockes, bool avecNumero = false);
// The live addresses of an address list: trimmed labels, preceded by the reference and a blank when
// asked; the record number as item data; no item chosen.
void remplitTiers(QComboBox* c, const FichierCompte& liste, bool avecReference = false);
// The live lots: their label, their number as item data; no item chosen.
void remplitLots(QComboBox* c);

// A stored text becomes a combo's text: typed into an editable combo, chosen in a fixed list (the
// item of that text, trimmed texts compared when none is equal; none chosen when none matches).
void fixeTexte(QComboBox* c, const QString& texte);

// The last item equal to a stored member (both trimmed, the item cut to the member's width)
// becomes the chosen one; none is chosen when no item is equal.
void choisitEgal(QComboBox* c, const QString& membre, int largeur);

// Refills a choice list with `remplis`, then chooses the item just added when there is one (an item
// whose key was not there before), otherwise what the user had chosen, or the text typed into an
// editable list.
void rechargeEnGardant(QComboBox* c, const std::function<void()>& remplis);

// The lot chosen in a lot list, as the list shows it; none when no lot is chosen or its record
// cannot be read. A lot's text shown or typed is no choice, even once the toolkit has matched it to
// the lot's item.
std::optional<FicheLot> lotChoisi(QComboBox* c);

// Text as records keep it: every line break (LF, CR LF, paragraph or line separators) as CR LF.
QString texteEnregistre(const QString& texte);
}  // namespace ListesChoix
