#include "Zdroje.h"

#include <dirent.h>
#include <malloc.h>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace {
// Calls Pre(name) for every entry of Adresar; gives their number.
template <class F>
int PrejdiPolozky(const char* Adresar, F Pre) {
    int n = 0;
    if (DIR* d = opendir(Adresar)) {
        const int vlastny = dirfd(d);
        while (const dirent* z = readdir(d)) {
            if (z->d_name[0] == '.') continue;
            // The directory's own descriptor is the reader's, not the process's.
            if (std::string_view(Adresar) == "/proc/self/fd" && std::stoi(z->d_name) == vlastny) continue;
            Pre(z->d_name);
            ++n;
        }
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
    return PrejdiPolozky("/proc/self/fd", [](const char*) {});
}

int PocetVlakien() {
    return PrejdiPolozky("/proc/self/task", [](const char*) {});
}

TZdroje ZdrojeProcesu() {
    TZdroje z;
    PrejdiPolozky("/proc/self/fd", [&](const char* Meno) {
        char ciel[256];
        const ssize_t n = readlink((std::string("/proc/self/fd/") + Meno).c_str(), ciel, sizeof ciel - 1);
        const std::string_view druh(ciel, n > 0 ? static_cast<std::size_t>(n) : 0);
        if (druh.starts_with("socket:"))
            ++z.Sokety;
        else if (druh.starts_with("pipe:"))
            ++z.Rury;
        else if (druh == "anon_inode:[eventfd]")
            ++z.Udalosti;
        else if (druh == "anon_inode:[timerfd]")
            ++z.Casovace;
        else
            ++z.Ine;
    });
    z.Vlakna = PocetVlakien();
    return z;
}

std::ostream& operator<<(std::ostream& Out, const TZdroje& Z) {
    return Out << Z.Sokety << " sockets, " << Z.Rury << " pipes, " << Z.Udalosti << " eventfds, " << Z.Casovace
               << " timerfds, " << Z.Ine << " other descriptors, " << Z.Vlakna << " threads";
}
