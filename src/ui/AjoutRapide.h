#pragma once
// The caller side of the quick add: a "+" beside a choice list opens the list window of that tag
// and leaves the tag in `Module1.ListeAppelee`; the list window closes itself after an addition;
// when the caller is activated again it reloads the combos of that tag, keeping the user's choice
// or choosing the item just added. Each window gives its table.
#include <QString>
#include <functional>
#include <vector>

class QComboBox;

namespace AjoutRapide {
struct Entree {
    QString tag;                          // the list window opened, and the tag it leaves
    std::function<QComboBox*()> combo;    // a combo that the tag reloads
    std::function<void()> remplis;        // its filler; none: the combo is only cleared
    std::function<void()> apres = {};     // run after the reload
};

// Opens the list window `tag`; when it opened, ListeAppelee := tag. Returns whether it opened.
bool ouvre(const QString& tag);
// Opens the list window `fenetre` for a tag of its own (a window that edits several lists): the
// tag is in ListeAppelee before the window shows, so that its activation reads it. Nothing changes
// when the program has no such window.
bool ouvre(const QString& fenetre, const QString& tag);

// On activation: when ListeAppelee holds a tag of the table, each entry of that tag reloads
// its combo (rechargeEnGardant) in table order, then ListeAppelee is emptied; any other value, the
// empty text included, leaves everything unchanged. Returns whether a tag of the table was found.
bool rechargeApresAjout(const std::vector<Entree>& table);
}  // namespace AjoutRapide
