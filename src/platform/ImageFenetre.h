#pragma once
// The image a window paints itself into, made ready before its first paint.
class QWidget;

namespace ImageFenetre {
// The image of a window just shown, taken at the window's size now, and its memory asked of the
// system in one call, on a thread of its own. Painted without it, a full-screen image takes its
// memory page by page during the window's first paint (about 1,300 pages for 1280 × 1024 pixels,
// each one dearly bought on a virtual machine). Nothing happens where the platform paints otherwise.
void prepare(QWidget* fenetre);
}  // namespace ImageFenetre
