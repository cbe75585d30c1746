#include "PeerProces.h"

#include "SietFixture.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

TPeerProces::TPeerProces(const std::string& Port, int Mss) {
    int vstup[2], vystup[2];
    if (pipe2(vstup, O_CLOEXEC) != 0 || pipe2(vystup, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes for the peer";
        return;
    }
    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, vstup[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&akcie, vystup[1], STDOUT_FILENO);
    std::string program = SUROVY_PEER, rezim = Port.empty() ? "pocuvaj" : "pripoj";
    std::string port = Port.empty() ? std::to_string(Mss) : Port;
    char* argumenty[] = {program.data(), rezim.data(), Port.empty() && Mss == 0 ? nullptr : port.data(), nullptr};
    if (posix_spawn(&FPid, program.c_str(), &akcie, nullptr, argumenty, environ) != 0) {
        FPid = -1;
        ADD_FAILURE() << "cannot start " << program;
    }
    posix_spawn_file_actions_destroy(&akcie);
    close(vstup[0]);
    close(vystup[1]);
    FVstup = vstup[1];
    FVystup = vystup[0];
    fcntl(FVystup, F_SETFL, fcntl(FVystup, F_GETFL) | O_NONBLOCK);
    if (!Port.empty()) {
        FPort = Port;
        return;
    }
    // The first line of its output is the port it listens on.
    Cakaj([&] { return !Vyber() || FPrijate.find('\n') != std::string::npos; });
    const size_t koniec = FPrijate.find('\n');
    if (koniec == std::string::npos) {
        ADD_FAILURE() << "the peer named no port";
        return;
    }
    FPort = FPrijate.substr(0, koniec);
    FPrijate.erase(0, koniec + 1);
}

TPeerProces::~TPeerProces() {
    Zabi();
    if (FVstup >= 0) close(FVstup);
    if (FVystup >= 0) close(FVystup);
}

void TPeerProces::Posli(const std::string& Bajty) {
    size_t hotovo = 0;
    while (hotovo < Bajty.size() && FVstup >= 0) {
        const ssize_t n = write(FVstup, Bajty.data() + hotovo, Bajty.size() - hotovo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        hotovo += static_cast<size_t>(n);
    }
}

bool TPeerProces::Vyber() {
    char buf[65536];
    for (;;) {
        const ssize_t n = read(FVystup, buf, sizeof buf);
        if (n > 0) {
            FPrijate.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) FKoniecVystupu = true;
        return !FKoniecVystupu;
    }
}

std::string TPeerProces::Citaj(size_t Pocet, int Milisekundy) {
    Cakaj([&] { return !Vyber() || FPrijate.size() >= Pocet; }, Milisekundy);
    const std::string vysledok = FPrijate.substr(0, std::min(Pocet, FPrijate.size()));
    FPrijate.erase(0, vysledok.size());
    return vysledok;
}

bool TPeerProces::Skoncil(int Milisekundy) {
    return Cakaj([&] { return !Vyber(); }, Milisekundy);
}

void TPeerProces::Zatvor() {
    if (FVstup >= 0) close(FVstup);
    FVstup = -1;
}

void TPeerProces::Zabi() {
    if (FPid <= 0) return;
    kill(FPid, SIGKILL);
    Pockaj();
}

void TPeerProces::Pockaj() {
    int stav = 0;
    while (waitpid(FPid, &stav, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
}
