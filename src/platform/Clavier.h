#pragma once
// The lock keys of the keyboard: Caps Lock and Num Lock, as the desktop holds them.

namespace Clavier {
struct Verrous {
    bool majuscules = false;
    bool numerique = false;
};
// Their state now; both off where the desktop does not tell.
Verrous verrous();

// Tests replace the keyboard (nullptr puts the real one back).
struct Services {
    virtual ~Services() = default;
    virtual Verrous verrous() = 0;
};
void installe(Services* services);
}  // namespace Clavier
