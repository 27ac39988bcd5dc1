#pragma once
// The two resets of the tools menu: the record files, and the reference lists. Each asks for
// confirmation, closes every window but the main window through its own closing, runs the
// installation of its half, shows the main window's planner afresh and says how it went.
namespace Reinitialisations {
void MenuInitFic();
void MenuInitProp();
}  // namespace Reinitialisations
