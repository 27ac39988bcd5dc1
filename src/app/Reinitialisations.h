#pragma once
// The two resets of the tools menu: the record files, and the reference lists.
namespace Reinitialisations {
void MenuInitFic();
void MenuInitProp();
}  // namespace Reinitialisations
