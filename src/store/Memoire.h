#pragma once
// Large buffers taken straight from the system, zeroed, and backed by 2 MB pages where the system
// allows. The first touch of each fresh 4 KB page costs microseconds on these machines: a listing
// of 32,767 animals would pay it thousands of times, a 2 MB page once for 512 of them. Pages never
// touched cost nothing. Small blocks come from the heap, zeroed too.
#include <cstddef>
#include <vector>

namespace Memoire {
// Zeroed memory of `octets` bytes; throws std::bad_alloc when there is none. A buffer written
// sparsely (a few of its pages ever touched) takes small pages: a large one is cleared whole at its
// first touch.
enum class Pages { Grandes, Petites };
void* prend(size_t octets, Pages pages = Pages::Grandes);
void rend(void* p, size_t octets);
// A block from prend() of `octets` bytes made `voulus` bytes long (voulus >= octets), perhaps moved:
// its first `octets` bytes kept, the rest zeroed. A large block keeps its pages where they lie,
// untouched pages untouched, so that growing a buffer written sparsely never copies it.
void* agrandit(void* p, size_t octets, size_t voulus, Pages pages = Pages::Grandes);
// The pages of a block of `octets` bytes from prend() that lie wholly past its first `gardes`
// bytes, given back to the system: a buffer reserved at its largest, once filled, keeps only
// what it holds (a large page partly used included). They read as zeros when touched again.
void rendFin(void* p, size_t gardes, size_t octets);

// The allocator of the large buffers of a read or a grid.
template <class T>
struct Grande {
    using value_type = T;
    Grande() = default;
    template <class U>
    Grande(const Grande<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(prend(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { rend(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const Grande<U>&) const noexcept { return true; }
};

template <class T>
using Vecteur = std::vector<T, Grande<T>>;

// The room of a filled buffer past its elements given back (see rendFin).
template <class T>
void rendFin(Vecteur<T>& v) {
    rendFin(v.data(), v.size() * sizeof(T), v.capacity() * sizeof(T));
}
}  // namespace Memoire
