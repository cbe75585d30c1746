#pragma once
// What this process holds right now, for tests that show nothing grows or leaks: heap in use, open
// descriptors and threads.

#include <cstddef>

// Bytes the allocator has handed out and not got back. Under a sanitizer its own allocator counts
// them (freed memory waits in its quarantine, so the process size would say nothing).
std::size_t PamatVPouziti();
// Entries of /proc/self/fd and of /proc/self/task.
int PocetDeskriptorov();
int PocetVlakien();
