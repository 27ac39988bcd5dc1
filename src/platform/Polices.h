#pragma once
// The designed fonts (Arial, MS Sans Serif, Times New Roman, Courier New) mapped onto the fonts
// installed here.
#include <thread>

namespace Polices {
// Arial → Liberation Sans, MS Sans Serif → Liberation Sans Narrow, Times New Roman → Liberation
// Serif, Courier New → Liberation Mono. These fonts and the application's own hold every character
// of the code page the texts are kept in, so no text draws from another font: none is looked for
// (a list made from every installed font). Called once, before any window is built.
void installeSubstitutions();

// Loads the system's font configuration on another thread from its construction to `attends`
// (the destructor waits too): made before the application object, whose construction draws no
// text, the first text of the first window does not wait for it. One at a time.
class Prechargement {
public:
    Prechargement();
    ~Prechargement();
    Prechargement(const Prechargement&) = delete;
    Prechargement& operator=(const Prechargement&) = delete;
    void attends();

private:
    std::thread fil_;
};
// Waits for the configuration a `Prechargement` is loading, if one is: called where text is first
// measured, so that what comes before runs meanwhile (a text measured earlier still works: the
// configuration is then loaded twice, one load kept).
void pretes();
}  // namespace Polices
