#include "mozog/Proces.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

std::string TKoniecProcesu::Popis() const {
    if (Signal == 0) return "exit status " + std::to_string(KodKonca);
    const char* meno = strsignal(Signal);
    return "signal " + std::to_string(Signal) + (meno ? std::string(" (") + meno + ")" : std::string());
}

namespace {

// A pipe's end moved above the standard descriptors: were the game's own 0 or 1 closed, a new pipe
// could land there, and the child's redirections would overwrite one end with the other.
int NadStandardnymi(int Fd) {
    if (Fd > STDERR_FILENO) return Fd;
    const int nove = fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(Fd);
    return nove;
}

bool Rura(int (&Konce)[2]) {
    if (pipe2(Konce, O_CLOEXEC) != 0) return false;
    Konce[0] = NadStandardnymi(Konce[0]);
    Konce[1] = NadStandardnymi(Konce[1]);
    if (Konce[0] >= 0 && Konce[1] >= 0) return true;
    for (int k : Konce)
        if (k >= 0) close(k);
    return false;
}

void Zatvor(int& Fd) {
    if (Fd >= 0) close(Fd);
    Fd = -1;
}

// --- the warden ------------------------------------------------------------------------------------
//
// The warden is a child of the game, forked from it and never exec'd, that starts the program and
// outlives whatever the program starts: it is their subreaper, so a process that left the program's
// group or session, or whose parent died, becomes the warden's child and not init's. Whatever has
// the warden as an ancestor is the program's doing, and is ended with it. The warden ends it all when
// the game closes the control pipe, whether the game asked or died.
//
// It runs in a copy of a process with other threads, so it calls only system calls: no allocation,
// no lock, no stdio.

using THlasenie = THlasenieStrazcu;
constexpr int32_t HLASENIE_START = 1, HLASENIE_KONIEC = 2;

// After SIGKILL to all of it, how long the warden goes on reaping before it leaves the rest to init.
constexpr std::chrono::milliseconds KONCENIE{1000};
// How long the game waits for the warden to report a start (fork and exec, even on a slow disk).
constexpr std::chrono::seconds CAS_NA_SPUSTENIE{10};
// The most processes the warden looks at in /proc.
constexpr std::size_t MAX_PROCESOV = std::size_t{1} << 16;

int64_t Milisekundy() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

void Zapis(int Fd, const void* Data, std::size_t Dlzka) {
    const char* p = static_cast<const char*>(Data);
    while (Dlzka > 0) {
        const ssize_t n = write(Fd, p, Dlzka);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        p += n;
        Dlzka -= static_cast<std::size_t>(n);
    }
}

void Hlas(int Fd, int32_t Druh, int32_t A, int32_t B) {
    const THlasenie h{Druh, A, B};
    Zapis(Fd, &h, sizeof h);
}

// Closes every descriptor from Od on except those in Nechaj (sorted, all >= Od).
void ZatvorOkrem(unsigned Od, const int* Nechaj, int Pocet) {
    for (int i = 0; i < Pocet; ++i) {
        const auto n = static_cast<unsigned>(Nechaj[i]);
        if (n > Od) syscall(SYS_close_range, Od, n - 1, 0);
        Od = n + 1;
    }
    syscall(SYS_close_range, Od, ~0U, 0);
}

// Reads a whole number from S up to a byte that is no digit.
long Cislo(const char*& S) {
    long n = 0;
    while (*S >= '0' && *S <= '9') n = n * 10 + (*S++ - '0');
    return n;
}

// The processes descended from the warden, from /proc: their pids into Potomkovia (room for
// MAX_PROCESOV), their number returned. Procesy and Rodicia are scratch of the same size.
std::size_t Potomkovia(pid_t Ja, pid_t* Procesy, pid_t* Rodicia, pid_t* Potomkovia) {
    const int proc = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc < 0) return 0;
    std::size_t n = 0;
    alignas(8) char zaznamy[8192];
    for (;;) {
        const long dlzka = syscall(SYS_getdents64, proc, zaznamy, sizeof zaznamy);
        if (dlzka <= 0) break;
        for (long k = 0; k < dlzka;) {
            const auto* z = reinterpret_cast<const dirent64*>(zaznamy + k);
            k += z->d_reclen;
            const char* meno = z->d_name;
            const long pid = Cislo(meno);
            if (pid <= 0 || *meno != '\0' || n >= MAX_PROCESOV) continue;
            // "<pid>/stat", relative to /proc.
            char cesta[32];
            int c = 0;
            for (const char* m = z->d_name; *m; ++m) cesta[c++] = *m;
            for (const char* m = "/stat"; *m; ++m) cesta[c++] = *m;
            cesta[c] = '\0';
            const int subor = openat(proc, cesta, O_RDONLY | O_CLOEXEC);
            if (subor < 0) continue;
            char stat[512];
            const ssize_t r = read(subor, stat, sizeof stat - 1);
            close(subor);
            if (r <= 0) continue;
            stat[r] = '\0';
            // "pid (name) state ppid ...": the name may hold anything, so from its last ')'.
            const char* p = nullptr;
            for (const char* q = stat; *q; ++q)
                if (*q == ')') p = q;
            if (!p || p[1] != ' ' || p[2] == '\0' || p[3] != ' ') continue;
            p += 4;
            Procesy[n] = static_cast<pid_t>(pid);
            Rodicia[n] = static_cast<pid_t>(Cislo(p));
            ++n;
        }
    }
    close(proc);
    // The warden's children, then theirs, until a pass finds no one new.
    std::size_t pocet = 0;
    for (bool nieco = true; nieco;) {
        nieco = false;
        for (std::size_t i = 0; i < n; ++i) {
            if (Procesy[i] <= 0) continue;
            bool potomok = Rodicia[i] == Ja;
            for (std::size_t j = 0; j < pocet && !potomok; ++j) potomok = Rodicia[i] == Potomkovia[j];
            if (!potomok) continue;
            Potomkovia[pocet++] = Procesy[i];
            Procesy[i] = 0;
            nieco = true;
        }
    }
    return pocet;
}

// The program, in the warden's child: a group of its own, signals as a fresh program has them, the
// two pipes as its standard input and output, nothing else of the game's.
[[noreturn]] void SpustiProgram(const char* Cesta, char* const* Argv, int Vstup, int Vystup, int Chyba) {
    sigset_t ziadne;
    sigemptyset(&ziadne);
    struct sigaction predvolene {};
    predvolene.sa_handler = SIG_DFL;
    for (int s = 1; s < NSIG; ++s) sigaction(s, &predvolene, nullptr);
    sigprocmask(SIG_SETMASK, &ziadne, nullptr);
    setpgid(0, 0);
    if (dup2(Vstup, STDIN_FILENO) < 0 || dup2(Vystup, STDOUT_FILENO) < 0) {
        const int e = errno;
        Zapis(Chyba, &e, sizeof e);
        _exit(127);
    }
    // Everything above standard error goes at exec, the report of a failed exec last of all.
    syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    execve(Cesta, Argv, environ);
    const int e = errno;
    Zapis(Chyba, &e, sizeof e);
    _exit(127);
}

[[noreturn]] void Strazca(const char* Cesta, char* const* Argv, int Vstup, int Vystup, int Riadenie,
                          int Hlasenia) {
    // The game's handlers and mask are not the warden's. The signals that end a terminal's job or a
    // session do not end it: it ends only what it watches over, when the game has gone.
    struct sigaction akcia {};
    for (int s = 1; s < NSIG; ++s) {
        akcia.sa_handler =
            s == SIGINT || s == SIGTERM || s == SIGHUP || s == SIGQUIT || s == SIGPIPE ? SIG_IGN : SIG_DFL;
        sigaction(s, &akcia, nullptr);
    }
    sigset_t deti;
    sigemptyset(&deti);
    sigaddset(&deti, SIGCHLD);
    sigprocmask(SIG_SETMASK, &deti, nullptr);
    {
        int nechaj[] = {Vstup, Vystup, Riadenie, Hlasenia};
        std::sort(std::begin(nechaj), std::end(nechaj));
        ZatvorOkrem(STDERR_FILENO + 1, nechaj, 4);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    const int signaly = signalfd(-1, &deti, SFD_CLOEXEC | SFD_NONBLOCK);
    int chybaSpustenia[2];
    if (signaly < 0 || pipe2(chybaSpustenia, O_CLOEXEC) != 0) {
        Hlas(Hlasenia, HLASENIE_START, -1, errno);
        _exit(0);
    }
    const pid_t program = fork();
    if (program == 0) {
        close(chybaSpustenia[0]);
        SpustiProgram(Cesta, Argv, Vstup, Vystup, chybaSpustenia[1]);
    }
    const int chybaForku = errno;
    close(chybaSpustenia[1]);
    close(Vstup);
    close(Vystup);
    if (program < 0) {
        Hlas(Hlasenia, HLASENIE_START, -1, chybaForku);
        _exit(0);
    }
    int chyba = 0;
    ssize_t r;
    do r = read(chybaSpustenia[0], &chyba, sizeof chyba);
    while (r < 0 && errno == EINTR);
    close(chybaSpustenia[0]);
    if (r == sizeof chyba) {
        while (waitpid(program, nullptr, 0) < 0 && errno == EINTR) {
        }
        Hlas(Hlasenia, HLASENIE_START, -1, chyba);
        _exit(0);
    }
    Hlas(Hlasenia, HLASENIE_START, program, 0);

    bool skoncil = false; // its end has been reported
    bool pochovany = false;
    const auto pozri = [&] {
        signalfd_siginfo info;
        while (read(signaly, &info, sizeof info) > 0) {
        }
        if (skoncil) return;
        siginfo_t i{};
        // WNOWAIT: it stays a zombie, so its pid and its group's id are no other's while signalled.
        if (waitid(P_PID, static_cast<id_t>(program), &i, WEXITED | WNOHANG | WNOWAIT) == 0 &&
            i.si_pid == program) {
            skoncil = true;
            Hlas(Hlasenia, HLASENIE_KONIEC, i.si_code == CLD_EXITED ? i.si_status : -1,
                 i.si_code == CLD_EXITED ? 0 : i.si_status);
        }
    };
    // Until the game closes the control pipe, or goes.
    for (;;) {
        pollfd p[2] = {{Riadenie, POLLIN, 0}, {signaly, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR) break;
        if (p[1].revents) pozri();
        if (p[0].revents) break;
    }

    // Room for what /proc shows, outside the game's heap.
    const std::size_t bajtov = 3 * MAX_PROCESOV * sizeof(pid_t);
    void* pamat = mmap(nullptr, bajtov, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    pid_t* procesy = pamat == MAP_FAILED ? nullptr : static_cast<pid_t*>(pamat);
    const auto vsetkym = [&](int Signal) {
        if (!pochovany) {
            kill(-program, Signal);
            kill(program, Signal);
        }
        if (!procesy) return;
        pid_t* potomkovia = procesy + 2 * MAX_PROCESOV;
        const std::size_t n = Potomkovia(getpid(), procesy, procesy + MAX_PROCESOV, potomkovia);
        for (std::size_t i = 0; i < n; ++i) kill(potomkovia[i], Signal);
    };
    const auto cakaj = [&](int64_t Ms) {
        pollfd p{signaly, POLLIN, 0};
        poll(&p, 1, static_cast<int>(Ms));
        pozri();
    };

    // A program still running gets SIGTERM and a moment, with all it started.
    pozri();
    if (!skoncil) {
        vsetkym(SIGTERM);
        const int64_t koniec = Milisekundy() + ZHOVIEVAVOST.count();
        for (int64_t t = Milisekundy(); !skoncil && t < koniec; t = Milisekundy()) cakaj(koniec - t);
    }
    // Then SIGKILL to all of it, again for whatever became the warden's meanwhile, and each reaped.
    const int64_t koniec = Milisekundy() + KONCENIE.count();
    for (;;) {
        vsetkym(SIGKILL);
        int stav = 0;
        pid_t kto;
        while ((kto = waitpid(-1, &stav, WNOHANG)) > 0) {
            if (kto != program) continue;
            pochovany = true;
            if (!skoncil) {
                skoncil = true;
                Hlas(Hlasenia, HLASENIE_KONIEC, WIFEXITED(stav) ? WEXITSTATUS(stav) : -1,
                     WIFSIGNALED(stav) ? WTERMSIG(stav) : 0);
            }
        }
        if (kto < 0 && errno == ECHILD) break;
        if (Milisekundy() >= koniec) break;
        cakaj(10);
    }
    _exit(0);
}

} // namespace

int TProces::Spusti(const std::string& Cesta, const std::vector<std::string>& Argumenty) {
    Ukonci(false);
    // The program's input and output, the warden's control (closed: end it all) and its reports.
    int rury[4][2];
    int vytvorenych = 0;
    while (vytvorenych < 4 && Rura(rury[vytvorenych])) ++vytvorenych;
    if (vytvorenych < 4) {
        const int chyba = errno;
        for (int i = 0; i < vytvorenych; ++i) {
            close(rury[i][0]);
            close(rury[i][1]);
        }
        return chyba;
    }
    int(&vstup)[2] = rury[0];
    int(&vystup)[2] = rury[1];
    int(&riadenie)[2] = rury[2];
    int(&hlasenia)[2] = rury[3];

    // Everything the warden needs is made before the fork: after it, it may not allocate.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(Cesta.c_str()));
    for (const std::string& a : Argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t strazca = fork();
    if (strazca == 0) Strazca(Cesta.c_str(), argv.data(), vstup[0], vystup[1], riadenie[0], hlasenia[1]);
    const int chybaForku = errno;
    close(vstup[0]);
    close(vystup[1]);
    close(riadenie[0]);
    close(hlasenia[1]);
    if (strazca < 0) {
        close(vstup[1]);
        close(vystup[0]);
        close(riadenie[1]);
        close(hlasenia[0]);
        return chybaForku;
    }
    FStrazca = strazca;
    FVstup = vstup[1];
    FVystup = vystup[0];
    FRiadenie = riadenie[1];
    FHlasenia = hlasenia[0];
    FKoniec.reset();
    FPid = -1;

    THlasenie h{};
    if (!CitajHlasenie(h, THodiny::now() + CAS_NA_SPUSTENIE) || h.Druh != HLASENIE_START || h.A <= 0) {
        const int chyba = h.Druh == HLASENIE_START && h.B != 0 ? h.B : EAGAIN;
        Ukonci(false);
        return chyba;
    }
    FPid = h.A;
    // Writes wait in poll with a deadline, never in write: a child that stops reading cannot hold us.
    fcntl(FVstup, F_SETFL, fcntl(FVstup, F_GETFL) | O_NONBLOCK);
    FCitac.emplace(FVystup);
    return 0;
}

bool TProces::CitajHlasenie(THlasenie& H, THodiny::time_point Koniec) {
    if (FHlasenia < 0) return false;
    std::size_t precitane = 0;
    auto* p = reinterpret_cast<char*>(&H);
    while (precitane < sizeof H) {
        // A report already there is read even with no time left (Skoncil(0) looks once).
        pollfd hned{FHlasenia, POLLIN, 0};
        if (poll(&hned, 1, 0) <= 0 && CakajNa(FHlasenia, POLLIN, {Koniec, nullptr}) != TStav::Hotovo)
            return false;
        const ssize_t n = read(FHlasenia, p + precitane, sizeof H - precitane);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The warden has gone: nothing more comes.
            Zatvor(FHlasenia);
            return false;
        }
        precitane += static_cast<std::size_t>(n);
    }
    if (H.Druh == HLASENIE_KONIEC && !FKoniec) {
        TKoniecProcesu k;
        k.KodKonca = H.A;
        k.Signal = H.B;
        FKoniec = k;
    }
    return true;
}

TStav TProces::Zapis(std::string_view Text, const TCakanie& Cakanie) {
    if (FVstup < 0) return TStav::Koniec;
    return ZapisVsetko(FVstup, Text, Cakanie);
}

TStav TProces::CitajRiadok(std::string& Riadok, const TCakanie& Cakanie) {
    if (!FCitac) return TStav::Koniec;
    return FCitac->Citaj(Riadok, Cakanie);
}

std::optional<TKoniecProcesu> TProces::Skoncil(std::chrono::milliseconds Cakaj) {
    if (FKoniec || FPid <= 0) return FKoniec;
    const auto koniec = THodiny::now() + Cakaj;
    THlasenie h{};
    while (!FKoniec && CitajHlasenie(h, koniec)) {
    }
    return FKoniec;
}

void TProces::Signal(int Cislo) const {
    // The program itself as well as its group: it may have left the group. Its pid and the group's
    // id are no other's while the warden keeps it unreaped, which it does until Ukonci.
    if (FPid <= 0) return;
    kill(-FPid, Cislo);
    kill(FPid, Cislo);
}

void TProces::ZatvorVstup() {
    Zatvor(FVstup);
}

void TProces::Ukonci(bool Zdvorilo) {
    if (FStrazca <= 0) return;
    Zatvor(FVstup);
    if (Zdvorilo) Skoncil(ZHOVIEVAVOST);
    // The warden ends the rest: SIGTERM, a moment, SIGKILL to all of it, and reaps it. Its reports
    // end when it does.
    Zatvor(FRiadenie);
    const auto koniec = THodiny::now() + ZHOVIEVAVOST + KONCENIE + ZHOVIEVAVOST;
    THlasenie h{};
    while (CitajHlasenie(h, koniec)) {
    }
    // The warden itself is ours to reap; one that does not end by the deadline is killed.
    const auto pochovaj = [this](THodiny::time_point Do) {
        for (;;) {
            const pid_t r = waitpid(FStrazca, nullptr, WNOHANG);
            if (r == FStrazca || (r < 0 && errno != EINTR)) return true;
            if (THodiny::now() >= Do) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    if (!pochovaj(THodiny::now() + ZHOVIEVAVOST)) {
        kill(FStrazca, SIGKILL);
        pochovaj(THodiny::now() + KONCENIE);
    }
    FCitac.reset();
    Zatvor(FVystup);
    Zatvor(FHlasenia);
    FStrazca = -1;
    FPid = -1;
}
