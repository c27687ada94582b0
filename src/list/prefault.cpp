#include "list/prefault.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

void prefaultForWriting(void *data, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    // Blocks smaller than this are mostly in pages already touched.
    constexpr std::size_t WorthIt = 64 * 1024;
    if (size < WorthIt)
        return;
    static const std::uintptr_t pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(pageSize - 1);
    // Before Linux 5.14 this fails (EINVAL) and the pages fault in one by one as before.
    if (end > start)
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}
