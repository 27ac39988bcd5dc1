#pragma once
// The designed fonts (Arial, MS Sans Serif, Times New Roman, Courier New) mapped onto the fonts
// installed here.
namespace Polices {
// Arial and MS Sans Serif → Liberation Sans, Times New Roman → Liberation Serif,
// Courier New → Liberation Mono. Called once, before any window is built.
void installeSubstitutions();
}  // namespace Polices
