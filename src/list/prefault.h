#pragma once
// Memory about to be filled, made ready in one go. The first write to each
// page of fresh memory costs a trap into the kernel; on virtual machines that
// trap is dear (about 10 µs a page here, against 1 µs a page when the kernel
// is asked to ready a whole block at once). Reading a long list fills a few
// hundred fresh pages, so the big blocks of a read are readied up front.

#include <cstddef>

// Readies the whole pages inside [data, data + size) for writing. Their
// contents are left as they are. Does nothing where the system cannot.
void prefaultForWriting(void *data, std::size_t size);
