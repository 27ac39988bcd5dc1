#include "store/Memoire.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// From this size a block is mapped from the system, in whole 2 MB pages (the system places a
// mapping of whole large pages on their boundaries, where they can back it).
constexpr size_t Seuil = size_t(1) << 20;
constexpr size_t GrandePage = size_t(2) << 20;
size_t projetes(size_t octets) { return (octets + GrandePage - 1) / GrandePage * GrandePage; }
}  // namespace

void* Memoire::prend(size_t octets, Pages pages) {
    if (octets == 0) octets = 1;
    if (octets >= Seuil) {
        octets = projetes(octets);
        void* p = mmap(nullptr, octets, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        if (pages == Pages::Grandes) madvise(p, octets, MADV_HUGEPAGE);
#endif
        return p;
    }
    void* p = std::calloc(1, octets);
    if (!p) throw std::bad_alloc();
    return p;
}

void* Memoire::agrandit(void* p, size_t octets, size_t voulus, Pages pages) {
    if (!p) return prend(voulus, pages);
    if (octets >= Seuil) {
        // Mapped whole: the mapping grows, its pages moved by the system without being copied.
        if (projetes(voulus) == projetes(octets)) return p;
        void* q = mremap(p, projetes(octets), projetes(voulus), MREMAP_MAYMOVE);
        if (q == MAP_FAILED) throw std::bad_alloc();
        return q;
    }
    void* q = prend(voulus, pages);
    std::memcpy(q, p, octets);
    rend(p, octets);
    return q;
}

void Memoire::rendFin(void* p, size_t gardes, size_t octets) {
    // A block from the heap stays whole.
    if (!p || octets < Seuil) return;
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t debut = (reinterpret_cast<uintptr_t>(p) + gardes + page - 1) / page * page;
    const uintptr_t fin = reinterpret_cast<uintptr_t>(p) + projetes(octets);
    if (debut < fin) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_DONTNEED);
}

void Memoire::rend(void* p, size_t octets) {
    if (!p) return;
    if (octets == 0) octets = 1;
    if (octets >= Seuil) munmap(p, projetes(octets));
    else std::free(p);
}
