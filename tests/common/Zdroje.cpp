#include "Zdroje.h"

#include <dirent.h>
#include <malloc.h>

extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {
int PocetPoloziek(const char* Adresar) {
    int n = 0;
    if (DIR* d = opendir(Adresar)) {
        while (const dirent* z = readdir(d))
            if (z->d_name[0] != '.') ++n;
        closedir(d);
    }
    return n;
}
} // namespace

std::size_t PamatVPouziti() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

int PocetDeskriptorov() {
    return PocetPoloziek("/proc/self/fd");
}

int PocetVlakien() {
    return PocetPoloziek("/proc/self/task");
}
