// A network peer in a process of its own, so that a test can kill it with no goodbye at all.
//   surovy_peer pripoj PORT [ADDRESS [zapisy]]
//                             connects to 127.0.0.1:PORT, or to ADDRESS; with "zapisy" its input is
//                             a series of writes, each a 4-byte big-endian length and that many
//                             bytes, and each goes to the socket as one write (Nagle's algorithm is
//                             on, as on any socket not told otherwise)
//   surovy_peer pocuvaj [MSS] listens on a free loopback port, prints it as the first line of its
//                             output and accepts one connection; with MSS the connection's segments
//                             are no longer than that (TCP_MAXSEG), as on a path with a small MTU
// Then it relays: what comes on its standard input goes to the socket, what comes from the socket to
// its standard output. While its output is not read it stops reading the socket, as a hung peer does.
// The end of its input closes the socket in order; the socket's end closes its output. Plain POSIX,
// nothing of the program, so the test alone decides what goes over the wire.

#include "Slucka.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool ZapisVsetko(int Fd, const char* Data, size_t Dlzka) {
    while (Dlzka > 0) {
        const ssize_t n = write(Fd, Data, Dlzka);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        Data += n;
        Dlzka -= static_cast<size_t>(n);
    }
    return true;
}

int Pripoj(const char* Port, const char* Adresa) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = AdresaSlucky(static_cast<unsigned short>(std::atoi(Port)));
    if (Adresa && inet_pton(AF_INET, Adresa, &a.sin_addr) != 1) return -1;
    if (s < 0 || connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) return -1;
    return s;
}

// The input's writes, each whole; false once the input or the socket has ended.
bool PosliZapisy(int Soket, std::string& Citane) {
    while (Citane.size() >= 4) {
        const auto* d = reinterpret_cast<const unsigned char*>(Citane.data());
        const size_t dlzka = size_t{d[0]} << 24 | size_t{d[1]} << 16 | size_t{d[2]} << 8 | d[3];
        if (Citane.size() < 4 + dlzka) break;
        if (!ZapisVsetko(Soket, Citane.data() + 4, dlzka)) return false;
        Citane.erase(0, 4 + dlzka);
    }
    return true;
}

int Pocuvaj(int Mss) {
    const int l = socket(AF_INET, SOCK_STREAM, 0);
    if (Mss > 0) setsockopt(l, IPPROTO_TCP, TCP_MAXSEG, &Mss, sizeof Mss);
    sockaddr_in a = AdresaSlucky(0);
    socklen_t d = sizeof a;
    if (l < 0 || bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 || listen(l, 1) < 0 ||
        getsockname(l, reinterpret_cast<sockaddr*>(&a), &d) < 0)
        return -1;
    const std::string port = std::to_string(ntohs(a.sin_port)) + "\n";
    if (!ZapisVsetko(STDOUT_FILENO, port.data(), port.size())) return -1;
    const int s = accept(l, nullptr, nullptr);
    close(l);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    int s = -1;
    const bool zapisy = argc == 5 && std::strcmp(argv[4], "zapisy") == 0;
    if (argc >= 3 && argc <= 5 && std::strcmp(argv[1], "pripoj") == 0)
        s = Pripoj(argv[2], argc >= 4 ? argv[3] : nullptr);
    else if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "pocuvaj") == 0)
        s = Pocuvaj(argc == 3 ? std::atoi(argv[2]) : 0);
    else
        return 64;
    if (s < 0) return 2;

    pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {s, POLLIN, 0}};
    char buf[65536];
    std::string citane;
    for (;;) {
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return 3;
        }
        if (p[0].revents) {
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                // The test closed our input: an orderly close.
                close(s);
                return 0;
            }
            if (zapisy) {
                citane.append(buf, static_cast<size_t>(n));
                if (!PosliZapisy(s, citane)) return 0;
            } else if (!ZapisVsetko(s, buf, static_cast<size_t>(n))) {
                return 0;
            }
        }
        if (p[1].revents) {
            const ssize_t n = read(s, buf, sizeof buf);
            if (n <= 0) return 0; // the other side closed: our output ends with us
            if (!ZapisVsetko(STDOUT_FILENO, buf, static_cast<size_t>(n))) return 0;
        }
    }
}
