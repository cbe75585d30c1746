#include "mozog/Proces.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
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

} // namespace

int TProces::Spusti(const std::string& Cesta, const std::vector<std::string>& Argumenty) {
    Ukonci(false);
    int vstup[2], vystup[2];
    if (!Rura(vstup)) return errno;
    if (!Rura(vystup)) {
        const int chyba = errno;
        close(vstup[0]);
        close(vstup[1]);
        return chyba;
    }

    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, vstup[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&akcie, vystup[1], STDOUT_FILENO);
    // Nothing else of the game's reaches it: not a socket, not a file the game has open.
    posix_spawn_file_actions_addclosefrom_np(&akcie, STDERR_FILENO + 1);

    posix_spawnattr_t atributy;
    posix_spawnattr_init(&atributy);
    // A group of its own (its id is the child's), signals as a fresh program has them: the game may
    // block or ignore some (SIGPIPE), and a program that inherited that would misbehave.
    sigset_t ziadne, vsetky;
    sigemptyset(&ziadne);
    sigfillset(&vsetky);
    posix_spawnattr_setpgroup(&atributy, 0);
    posix_spawnattr_setsigmask(&atributy, &ziadne);
    posix_spawnattr_setsigdefault(&atributy, &vsetky);
    posix_spawnattr_setflags(&atributy,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(Cesta.c_str()));
    for (const std::string& a : Argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int chyba = posix_spawn(&pid, Cesta.c_str(), &akcie, &atributy, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcie);
    posix_spawnattr_destroy(&atributy);
    close(vstup[0]);
    close(vystup[1]);
    if (chyba != 0) {
        close(vstup[1]);
        close(vystup[0]);
        return chyba;
    }
    FPid = pid;
    FVstup = vstup[1];
    FVystup = vystup[0];
    FKoniec.reset();
    // Writes wait in poll with a deadline, never in write: a child that stops reading cannot hold us.
    fcntl(FVstup, F_SETFL, fcntl(FVstup, F_GETFL) | O_NONBLOCK);
    FCitac.emplace(FVystup);
    return 0;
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
    for (;;) {
        siginfo_t info{};
        // WNOWAIT leaves it a zombie: reaped only in Ukonci, after its group has been signalled.
        const int r = waitid(P_PID, static_cast<id_t>(FPid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (r == 0 && info.si_pid == FPid) {
            TKoniecProcesu k;
            if (info.si_code == CLD_EXITED)
                k.KodKonca = info.si_status;
            else
                k.Signal = info.si_status;
            FKoniec = k;
            return FKoniec;
        }
        if (r != 0 && errno != EINTR) return std::nullopt;
        if (THodiny::now() >= koniec) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TProces::Signal(int Cislo) const {
    if (FPid > 0) kill(-FPid, Cislo);
}

void TProces::ZatvorVstup() {
    Zatvor(FVstup);
}

void TProces::Ukonci(bool Zdvorilo) {
    if (FPid <= 0) return;
    Zatvor(FVstup);
    if (!Skoncil(Zdvorilo ? ZHOVIEVAVOST : std::chrono::milliseconds(0))) {
        Signal(SIGTERM);
        Skoncil(ZHOVIEVAVOST);
    }
    // Also when it has left by itself: what it started may still run in its group.
    Signal(SIGKILL);
    int stav = 0;
    pid_t r;
    do r = waitpid(FPid, &stav, 0);
    while (r < 0 && errno == EINTR);
    if (!FKoniec && r == FPid) {
        TKoniecProcesu k;
        if (WIFEXITED(stav))
            k.KodKonca = WEXITSTATUS(stav);
        else if (WIFSIGNALED(stav))
            k.Signal = WTERMSIG(stav);
        FKoniec = k;
    }
    FCitac.reset();
    Zatvor(FVystup);
    FPid = -1;
}
