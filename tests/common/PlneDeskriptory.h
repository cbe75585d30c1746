#pragma once
// Descriptors taken up to a number, for tests of code that must work above select's limit of 1024:
// the limit of open files is raised as far as needed, every free descriptor below Pocet is taken by
// /dev/null, and both are given back when the object goes.

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

class TPlneDeskriptory {
  public:
    explicit TPlneDeskriptory(int Pocet) {
        if (getrlimit(RLIMIT_NOFILE, &FPovodne) != 0) return;
        rlimit r = FPovodne;
        if (r.rlim_max != RLIM_INFINITY && r.rlim_max < static_cast<rlim_t>(Pocet) + 100) return;
        if (r.rlim_cur < static_cast<rlim_t>(Pocet) + 100) r.rlim_cur = static_cast<rlim_t>(Pocet) + 100;
        if (setrlimit(RLIMIT_NOFILE, &r) != 0) return;
        FZmenene = true;
        for (;;) {
            const int d = open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (d < 0) return;
            FPlne.push_back(d);
            if (d >= Pocet - 1) break;
        }
        FOk = true;
    }
    ~TPlneDeskriptory() {
        for (int d : FPlne) close(d);
        if (FZmenene) setrlimit(RLIMIT_NOFILE, &FPovodne);
    }
    TPlneDeskriptory(const TPlneDeskriptory&) = delete;
    TPlneDeskriptory& operator=(const TPlneDeskriptory&) = delete;

    // False: the machine does not allow so many.
    bool Ok() const { return FOk; }

  private:
    rlimit FPovodne{};
    bool FZmenene = false, FOk = false;
    std::vector<int> FPlne;
};
