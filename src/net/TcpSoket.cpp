#include "net/TcpSoket.h"

#include "net/Adresa.h"

#include <algorithm>
#include <cstddef>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::size_t NAJVIAC_NARAZ = 65536;

std::optional<unsigned> Cislo(std::string_view s, unsigned Najviac) {
    if (s.empty()) return std::nullopt;
    unsigned long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<unsigned>(c - '0');
        if (v > Najviac) return std::nullopt;
    }
    return static_cast<unsigned>(v);
}

// poll() on one descriptor, starting again after a signal.
int Cakaj(int Soket, short Udalosti, int Milisekundy) {
    pollfd p{Soket, Udalosti, 0};
    int r;
    do r = poll(&p, 1, Milisekundy);
    while (r < 0 && errno == EINTR);
    if (r > 0 && (p.revents & POLLNVAL)) {
        errno = EBADF;
        return -1;
    }
    return r;
}

void NastavBlokovanie(int Soket, bool Blokovat) {
    const int f = fcntl(Soket, F_GETFL);
    if (f >= 0) fcntl(Soket, F_SETFL, Blokovat ? (f & ~O_NONBLOCK) : (f | O_NONBLOCK));
}

// A peer that vanishes without closing (a laptop put to sleep, a router restarted) sends nothing more,
// and a game that waits for its move would wait for ever. Keep-alive probes an idle link after
// KEEPALIVE_NECINNOST and every KEEPALIVE_INTERVAL; the user time-out ends the link once nothing has
// answered for USER_TIMEOUT, whether the link was idle or a sent move waits for its acknowledgement
// (keep-alive does not probe then). So a dead link is found within about 35 s.
constexpr int KEEPALIVE_NECINNOST = 10; // s
constexpr int KEEPALIVE_INTERVAL = 5;   // s
constexpr int KEEPALIVE_POCET = 4;
constexpr unsigned USER_TIMEOUT = 30000; // ms

void NastavDatovy(int Soket) {
    // Every message is one write; sending it at once keeps moves and typing markers from waiting.
    const int ano = 1;
    setsockopt(Soket, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
    setsockopt(Soket, SOL_SOCKET, SO_KEEPALIVE, &ano, sizeof ano);
    setsockopt(Soket, IPPROTO_TCP, TCP_KEEPIDLE, &KEEPALIVE_NECINNOST, sizeof KEEPALIVE_NECINNOST);
    setsockopt(Soket, IPPROTO_TCP, TCP_KEEPINTVL, &KEEPALIVE_INTERVAL, sizeof KEEPALIVE_INTERVAL);
    setsockopt(Soket, IPPROTO_TCP, TCP_KEEPCNT, &KEEPALIVE_POCET, sizeof KEEPALIVE_POCET);
    setsockopt(Soket, IPPROTO_TCP, TCP_USER_TIMEOUT, &USER_TIMEOUT, sizeof USER_TIMEOUT);
}

} // namespace

std::optional<unsigned> TTcpSoket::ParsujPort(std::string_view Port) {
    return Cislo(Port, 65535);
}

bool TTcpSoket::Vytvor() {
    if (FSocket >= 0) return true;
    FSocket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (FSocket < 0) {
        Zaznamenaj(errno);
        return false;
    }
    if (FLinger) SetLinger(true, *FLinger * 1000);
    return true;
}

bool TTcpSoket::NastavAdresu(const std::string& IP, const std::string& Port, void* Adresa) {
    const auto ip = ParsujIPv4(IP);
    const auto port = ParsujPort(Port);
    if (!ip || !port) {
        Zaznamenaj(EINVAL);
        return false;
    }
    sockaddr_in& a = *static_cast<sockaddr_in*>(Adresa);
    a = sockaddr_in{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(*port));
    a.sin_addr.s_addr = htonl(*ip);
    return true;
}

void TTcpSoket::SetLinger(bool Enable, int Milliseconds) {
    FChyba = 0;
    if (!Enable) {
        FLinger.reset();
        if (FSocket < 0) return;
    } else {
        FLinger = Milliseconds / 1000;
        if (FSocket < 0) return;
    }
    const linger l{Enable ? 1 : 0, Enable ? Milliseconds / 1000 : 0};
    if (setsockopt(FSocket, SOL_SOCKET, SO_LINGER, &l, sizeof l) < 0) Zaznamenaj(errno);
}

void TTcpSoket::Bind(const std::string& IP, const std::string& Port) {
    FChyba = 0;
    sockaddr_in a;
    if (!NastavAdresu(IP, Port, &a) || !Vytvor()) return;
    // A port whose last game still has connections in TIME_WAIT can be listened on again at once;
    // a second listener on a port in use is still refused.
    const int ano = 1;
    setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
    if (bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) Zaznamenaj(errno);
}

void TTcpSoket::Listen() {
    FChyba = 0;
    if (listen(FSocket, SOMAXCONN) < 0) {
        Zaznamenaj(errno);
        return;
    }
    // Accept waits in poll; the socket itself must never hold it once poll has said "ready".
    NastavBlokovanie(FSocket, false);
}

int TTcpSoket::CakajSPrebudenim(short Udalosti) {
    pollfd p[2] = {{FSocket, Udalosti, 0}, {FPrebudenie, POLLIN, 0}};
    for (;;) {
        const int r = poll(p, 2, -1);
        if (r < 0) {
            if (errno == EINTR) continue;
            Zaznamenaj(errno);
            return -1;
        }
        if (p[1].revents) return 0;
        if (p[0].revents & POLLNVAL) {
            Zaznamenaj(EBADF);
            return -1;
        }
        if (p[0].revents) return 1;
    }
}

int TTcpSoket::Accept() {
    FChyba = 0;
    if (FSocket < 0) {
        Zaznamenaj(EBADF);
        return -1;
    }
    for (;;) {
        const int r = CakajSPrebudenim(POLLIN);
        if (r < 0) return -1;
        if (r == 0) {
            Zaznamenaj(ECANCELED);
            return -1;
        }
        const int novy = accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
        if (novy >= 0) return novy;
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            Zaznamenaj(errno);
            return -1;
        }
    }
}

void TTcpSoket::Adopt(int Handle) {
    AbortSocket();
    FSocket = Handle;
    if (FSocket >= 0) NastavDatovy(FSocket);
}

void TTcpSoket::Connect(const std::string& IP, const std::string& Port) {
    FChyba = 0;
    sockaddr_in a;
    if (!NastavAdresu(IP, Port, &a) || !Vytvor()) return;
    // Started without blocking and then waited for, so that a wake-up can end the wait; the time-out
    // is still the operating system's own.
    NastavBlokovanie(FSocket, false);
    if (connect(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
        if (errno != EINPROGRESS && errno != EINTR) {
            Zaznamenaj(errno);
            return;
        }
        const int r = CakajSPrebudenim(POLLOUT);
        if (r < 0) return;
        if (r == 0) {
            Zaznamenaj(ECANCELED);
            return;
        }
        int chyba = 0;
        socklen_t dlzka = sizeof chyba;
        if (getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &chyba, &dlzka) < 0) chyba = errno;
        if (chyba != 0) {
            Zaznamenaj(chyba);
            return;
        }
    }
    NastavBlokovanie(FSocket, true);
    NastavDatovy(FSocket);
}

void TTcpSoket::SendString(std::string_view Text) {
    FChyba = 0;
    if (FSocket < 0) {
        Zaznamenaj(EBADF);
        return;
    }
    while (!Text.empty()) {
        const ssize_t n = send(FSocket, Text.data(), Text.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            Text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const int r = Cakaj(FSocket, POLLOUT, FCakanieNaZapis);
            if (r == 0) {
                Zaznamenaj(ETIMEDOUT);
                return;
            }
            if (r < 0) {
                Zaznamenaj(errno);
                return;
            }
            continue;
        }
        Zaznamenaj(n < 0 ? errno : EPIPE);
        return;
    }
}

bool TTcpSoket::CanRead(int Milliseconds) {
    FChyba = 0;
    if (FSocket < 0) {
        Zaznamenaj(EBADF);
        return false;
    }
    const int r = Cakaj(FSocket, POLLIN, Milliseconds);
    if (r < 0) Zaznamenaj(errno);
    return r > 0;
}

std::string TTcpSoket::RecvPacket(int Milliseconds) {
    FChyba = 0;
    FVsetkoPrecitane = false;
    if (FSocket < 0) {
        Zaznamenaj(EBADF);
        return {};
    }
    int vo_fronte = 0;
    if (ioctl(FSocket, FIONREAD, &vo_fronte) < 0) {
        Zaznamenaj(errno);
        return {};
    }
    if (vo_fronte <= 0) {
        const int r = Cakaj(FSocket, POLLIN, Milliseconds);
        if (r < 0) {
            Zaznamenaj(errno);
            return {};
        }
        if (r == 0) {
            Zaznamenaj(ETIMEDOUT);
            return {};
        }
        if (ioctl(FSocket, FIONREAD, &vo_fronte) < 0 || vo_fronte <= 0) {
            Zaznamenaj(ECONNRESET);
            return {};
        }
    }
    std::string data(std::min<std::size_t>(static_cast<std::size_t>(vo_fronte), NAJVIAC_NARAZ), '\0');
    ssize_t n;
    do n = recv(FSocket, data.data(), data.size(), MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        Zaznamenaj(n < 0 ? errno : ECONNRESET);
        return {};
    }
    data.resize(static_cast<std::size_t>(n));
    // What was queued is whole segments; a read of less, at the limit, can stop inside one.
    FVsetkoPrecitane = static_cast<std::size_t>(n) == static_cast<std::size_t>(vo_fronte);
    return data;
}

std::optional<TInfoTcp> TTcpSoket::InfoTcp() const {
    if (FSocket < 0) return std::nullopt;
    tcp_info i{};
    socklen_t dlzka = sizeof i;
    if (getsockopt(FSocket, IPPROTO_TCP, TCP_INFO, &i, &dlzka) < 0 ||
        dlzka < offsetof(tcp_info, tcpi_advmss) + sizeof i.tcpi_advmss)
        return std::nullopt;
    return TInfoTcp{i.tcpi_rcv_mss, i.tcpi_snd_mss, i.tcpi_advmss, std::chrono::microseconds(i.tcpi_rto)};
}

void TTcpSoket::AbortSocket() {
    FChyba = 0;
    if (FSocket >= 0) close(FSocket);
    FSocket = -1;
}
