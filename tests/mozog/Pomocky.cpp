#include "Pomocky.h"

#include <cerrno>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

TRozhovor::TRozhovor(const std::string& Cesta, const std::vector<std::string>& Argumenty) {
    if (FProces.Spusti(Cesta, Argumenty) != 0) throw std::runtime_error("cannot start " + Cesta);
}

void TRozhovor::Posli(const std::vector<std::string>& Riadky) {
    std::string text;
    for (const std::string& r : Riadky) text += r + "\r\n";
    PosliBajty(text);
}

void TRozhovor::PosliBajty(const std::string& Bajty) {
    if (FProces.Zapis(Bajty, {THodiny::now() + DLHO}) != TStav::Hotovo)
        throw std::runtime_error("cannot write");
}

std::string TRozhovor::Citaj() {
    std::string riadok;
    switch (FProces.CitajRiadok(riadok, {THodiny::now() + DLHO})) {
    case TStav::Hotovo:
        return riadok;
    case TStav::Koniec:
        return "<koniec>";
    default:
        return "<nic>";
    }
}

std::string TRozhovor::CitajOdpoved() {
    for (;;) {
        std::string r = Citaj();
        if (r.rfind("MESSAGE", 0) != 0 && r.rfind("DEBUG", 0) != 0) return r;
    }
}

namespace {

// The processes in /proc for which Plati(the file Subor of the process) holds.
template <typename F> std::vector<pid_t> Procesy(const char* Subor, F Plati) {
    std::vector<pid_t> vybrane;
    DIR* proc = opendir("/proc");
    if (!proc) return vybrane;
    while (const dirent* z = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atol(z->d_name));
        if (pid <= 0) continue;
        std::ifstream subor("/proc/" + std::string(z->d_name) + "/" + Subor);
        if (Plati(subor)) vybrane.push_back(pid);
    }
    closedir(proc);
    return vybrane;
}

} // namespace

std::vector<pid_t> ZiveVSkupine(pid_t Skupina) {
    return Procesy("stat", [&](std::ifstream& Subor) {
        std::string stat;
        if (!std::getline(Subor, stat)) return false;
        // The name in parentheses may hold spaces; the fields after it are state, parent, group.
        std::istringstream za(stat.substr(stat.rfind(')') + 1));
        char stav = 0;
        long rodic = 0, skupina = 0;
        return za >> stav >> rodic >> skupina && skupina == Skupina && stav != 'Z' && stav != 'X';
    });
}

std::vector<pid_t> ZiveSArgumentom(const std::string& Argument) {
    return Procesy("cmdline", [&](std::ifstream& Subor) {
        for (std::string a; std::getline(Subor, a, '\0');)
            if (a == Argument) return true;
        return false;
    });
}

bool SkupinaSkoncila(pid_t Skupina) {
    const auto koniec = THodiny::now() + DLHO;
    while (!ZiveVSkupine(Skupina).empty()) {
        if (THodiny::now() >= koniec) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

bool ZiadneDieta() {
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

bool MaPaticu(const TPozicia& P, TObsah Kto) {
    const int smery[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (int32_t x = 0; x < P.VelX; ++x)
        for (int32_t y = 0; y < P.VelY; ++y)
            for (const auto& s : smery) {
                int n = 0;
                while (n < 5 && P.NaPloche(x + n * s[0], y + n * s[1]) &&
                       P.Na(x + n * s[0], y + n * s[1]) == Kto)
                    ++n;
                if (n == 5) return true;
            }
    return false;
}
