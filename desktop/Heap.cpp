#include "Heap.h"

#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kavrel::Heap {

void Prepare() {
    // Another allocator, such as a sanitizer's, refuses.
    if (mallopt(M_ARENA_MAX, 1) != 1) return;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // Only addresses, until they are used. Once freed, they are where the heap grows.
    constexpr std::size_t Reserve = std::size_t{1} << 30;
    void* reserve = std::aligned_alloc(static_cast<std::size_t>(getpagesize()), Reserve);
    if (reserve) madvise(reserve, Reserve, MADV_HUGEPAGE);
    std::free(reserve);
}

}  // namespace kavrel::Heap
