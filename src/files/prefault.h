#pragma once
// Memory about to be filled, made ready in one go. The first write to each
// page of fresh memory costs a trap into the kernel; on virtual machines that
// trap is dear (about 11 µs a page here, against about 1.3 µs a page when the
// kernel is asked to ready a whole block at once). A long read fills many
// fresh pages (a long list of phrases about 1,250), so the memory it will
// fill is readied up front. Nothing here changes what memory holds: at worst
// it readies pages that are then not used.

#include <cstddef>

// Readies the whole pages inside [data, data + size) for writing. Their
// contents are left as they are. Does nothing where the system cannot.
void prefaultForWriting(void *data, std::size_t size);

// Readies about `bytes` of the heap that the calling thread's next small
// allocations (thousands of short texts) are carved from: the allocator is
// asked for that much in blocks, which are given back at once, and the span
// they took is readied. Where the allocator lays blocks out otherwise, the
// span is left alone.
void prefaultHeap(std::size_t bytes);
