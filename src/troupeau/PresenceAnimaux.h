#pragma once
// The herd options' rules for a reader whose records are the animals it keeps: deleted, listed for
// the "Sortis" switch and destination, written once for every picker's reader. R::animal(n) gives
// the animal of record n (null outside the file) with its `supprime`, `present` and `destination`.
#include "ui/GrilleTroupeau.h"

template <class R>
class PresenceAnimaux : public FichesLues {
public:
    bool supprime(int n) const override {
        const auto* a = lecteur().animal(n);
        return !a || a->supprime;
    }
    bool present(int n, int optionSortis) const override {
        const auto* a = lecteur().animal(n);
        return a && (optionSortis != 0 ? !a->supprime : a->present);
    }
    int destination(int n) const override {
        const auto* a = lecteur().animal(n);
        return a ? a->destination : 0;
    }

private:
    const R& lecteur() const { return static_cast<const R&>(*this); }
};
