#include "files/prefault.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// Below this, the memory is mostly in pages already touched, and the call
// costs more than it saves.
constexpr std::size_t WorthIt = 64 * 1024;

} // namespace

void prefaultForWriting(void *data, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    if (size < WorthIt)
        return;
    static const std::uintptr_t pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(pageSize - 1);
    // Before Linux 5.14 this fails (EINVAL) and the pages fault in one by one
    // as before; a span that is not writable memory throughout fails too.
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

void prefaultHeap(std::size_t bytes)
{
    if (bytes < 4 * WorthIt)
        return;
    // Smaller than the size from which glibc maps each block on its own, so
    // the blocks are carved one after another from the top of the heap, and
    // given back they are where the texts will be carved next. The span stays
    // mapped: glibc gives back a thread's heap with MADV_DONTNEED.
    constexpr std::size_t Block = 64 * 1024;
    std::vector<char *> blocks;
    blocks.reserve(bytes / Block + 1);
    for (std::size_t taken = 0; taken < bytes; taken += Block) {
        char *block = static_cast<char *>(std::malloc(Block));
        if (!block)
            break;
        blocks.push_back(block);
    }
    if (blocks.empty())
        return;
    const auto [first, last] = std::minmax_element(blocks.cbegin(), blocks.cend());
    char *const start = *first;
    const std::size_t span = std::size_t(*last + Block - start);
    for (char *block : blocks)
        std::free(block);
    // Blocks strewn about (another allocator) are not one span of the heap.
    if (span <= bytes + bytes / 2)
        prefaultForWriting(start, span);
}
