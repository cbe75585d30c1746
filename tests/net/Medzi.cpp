#include "Medzi.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pomocky {

namespace {
sockaddr_in Slucka(unsigned Port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(Port));
    return a;
}

bool PosliVsetko(int Fd, const std::string& Data) {
    std::size_t hotovo = 0;
    while (hotovo < Data.size()) {
        const ssize_t n = send(Fd, Data.data() + hotovo, Data.size() - hotovo, MSG_NOSIGNAL);
        if (n <= 0) return false;
        hotovo += static_cast<std::size_t>(n);
    }
    return true;
}
} // namespace

TMedzi::TMedzi(const std::string& CielovyPort, const std::string& CielovaAdresa) {
    FPocuva = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = Slucka(0);
    bind(FPocuva, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(FPocuva, 4);
    socklen_t d = sizeof a;
    getsockname(FPocuva, reinterpret_cast<sockaddr*>(&a), &d);
    FPort = std::to_string(ntohs(a.sin_port));
    FStop = eventfd(0, EFD_CLOEXEC);
    FVlakno = std::thread([this, CielovaAdresa, CielovyPort] { Bez(CielovaAdresa, CielovyPort); });
}

TMedzi::~TMedzi() {
    const uint64_t jeden = 1;
    [[maybe_unused]] const ssize_t n = write(FStop, &jeden, sizeof jeden);
    FVlakno.join();
    close(FStop);
    close(FPocuva);
}

std::string TMedzi::Zaznam(Smer S) {
    std::lock_guard z(FZamok);
    return FZaznam[S];
}

void TMedzi::PrevratDalsi(Smer S) {
    std::lock_guard z(FZamok);
    FPrevrat[S] = true;
}

void TMedzi::Nahrad(Smer S, std::string Povodne, std::string Nove) {
    std::lock_guard z(FZamok);
    FPovodne[S] = std::move(Povodne);
    FNove[S] = std::move(Nove);
}

void TMedzi::OdpovedzNa(Smer S, std::string Odpoved) {
    std::lock_guard z(FZamok);
    FOdpoved[S] = std::move(Odpoved);
    FHrajeKoniec[S] = true;
}

bool TMedzi::Zatvorene(Smer S) {
    std::lock_guard z(FZamok);
    return FZatvorene[S];
}

int TMedzi::Citani(Smer S) {
    std::lock_guard z(FZamok);
    return FCitani[S];
}

void TMedzi::Bez(std::string CielovaAdresa, std::string CielovyPort) {
    pollfd cakaj[2] = {{FPocuva, POLLIN, 0}, {FStop, POLLIN, 0}};
    if (poll(cakaj, 2, -1) <= 0 || cakaj[1].revents) return;
    const int klient = accept4(FPocuva, nullptr, nullptr, SOCK_CLOEXEC);
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = Slucka(static_cast<unsigned>(std::stoi(CielovyPort)));
    inet_pton(AF_INET, CielovaAdresa.c_str(), &a.sin_addr);
    const int ano = 1;
    if (klient < 0 || connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
        if (klient >= 0) close(klient);
        close(server);
        return;
    }
    setsockopt(klient, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
    setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
    const int z[2] = {klient, server}; // KuServeru reads from the client
    const int na[2] = {server, klient};
    bool otvorene[2] = {true, true};
    while (otvorene[0] || otvorene[1]) {
        pollfd p[3] = {{z[0], static_cast<short>(otvorene[0] ? POLLIN : 0), 0},
                       {z[1], static_cast<short>(otvorene[1] ? POLLIN : 0), 0},
                       {FStop, POLLIN, 0}};
        if (poll(p, 3, -1) < 0 || p[2].revents) break;
        for (int s = 0; s < 2; ++s) {
            if (!p[s].revents) continue;
            char buf[65536];
            const ssize_t n = recv(z[s], buf, sizeof buf, 0);
            if (n <= 0) {
                otvorene[s] = false;
                {
                    std::lock_guard zamok(FZamok);
                    FZatvorene[s] = true;
                }
                shutdown(na[s], SHUT_WR);
                continue;
            }
            std::string data(buf, static_cast<std::size_t>(n));
            std::string odpoved;
            bool hraKoniec = false;
            {
                std::lock_guard zamok(FZamok);
                ++FCitani[s];
                if (std::exchange(FPrevrat[s], false)) data[data.size() / 2] ^= 0x04;
                if (!FPovodne[s].empty()) {
                    const std::size_t k = data.find(FPovodne[s]);
                    if (k != std::string::npos) {
                        data.replace(k, FPovodne[s].size(), FNove[s]);
                        FPovodne[s].clear();
                    }
                }
                FZaznam[s] += data;
                hraKoniec = FHrajeKoniec[s];
                odpoved = std::exchange(FOdpoved[s], std::string());
            }
            if (hraKoniec) {
                if (!odpoved.empty()) PosliVsetko(z[s], odpoved);
                continue;
            }
            if (!PosliVsetko(na[s], data)) otvorene[s] = false;
        }
    }
    close(klient);
    close(server);
}

} // namespace pomocky
