#include "platform/ImageFenetre.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifdef __linux__
#include <sys/mman.h>
#endif

void ImageFenetre::prepare(QWidget* fenetre) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    QBackingStore* image = fenetre ? fenetre->backingStore() : nullptr;
    if (!image) return;
    // The size its first paint gives it (unchanged, it stays as it is).
    image->resize(fenetre->size());
    const auto* pixels = dynamic_cast<const QImage*>(image->paintDevice());
    if (!pixels || pixels->isNull()) return;
    // The whole pages of the image: the only ones the call may touch.
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto debut = (uintptr_t(pixels->constBits()) + page - 1) / page * page;
    const auto fin = (uintptr_t(pixels->constBits()) + uintptr_t(pixels->sizeInBytes())) / page * page;
    if (fin <= debut) return;
    // Taking pages writes nothing in them, so the window goes on meanwhile, its first paint
    // included. Should the image be gone by then, the call takes the pages of whatever lies there,
    // still without writing in them, or fails; where the system cannot, the paint takes its pages.
    const auto prend = [debut, fin] { madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE); };
    try {
        std::thread(prend).detach();
    } catch (const std::system_error&) {
        prend();
    }
#else
    (void)fenetre;
#endif
}
