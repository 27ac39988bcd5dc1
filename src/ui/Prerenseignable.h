#pragma once
// A card window that another window fills before the user goes on: the boar list, given a boar's
// identification, breed and origin by the entry card that saved it.
#include <QString>

class Prerenseignable {
public:
    // A new card showing these values; an identification that does not fit the card's mask is
    // shown as it stands.
    virtual void prerenseigne(const QString& identification, const QString& race, const QString& origine) = 0;

protected:
    ~Prerenseignable() = default;
};
