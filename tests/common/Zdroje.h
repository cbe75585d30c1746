#pragma once
// What this process holds right now, for tests that show nothing grows or leaks: heap in use, open
// descriptors and threads.

#include <cstddef>
#include <iosfwd>

// Bytes the allocator has handed out and not got back. Under a sanitizer its own allocator counts
// them (freed memory waits in its quarantine, so the process size would say nothing).
std::size_t PamatVPouziti();
// Entries of /proc/self/fd and of /proc/self/task.
int PocetDeskriptorov();
int PocetVlakien();

// The descriptors of this process by kind, and its threads: two of them differ exactly where one
// socket, pipe, wake-up, timer or thread more or less is held, and a failing comparison says which.
struct TZdroje {
    int Sokety = 0;
    int Rury = 0;
    int Udalosti = 0; // eventfd: our connections' wake-ups and the event loops of Qt's threads
    int Casovace = 0; // timerfd
    int Ine = 0;      // files, the terminal, epoll and whatever else
    int Vlakna = 0;
    bool operator==(const TZdroje&) const = default;
};
TZdroje ZdrojeProcesu();
std::ostream& operator<<(std::ostream& Out, const TZdroje& Zdroje);
