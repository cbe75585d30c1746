// A slow router's UPnP: a TCP relay in front of miniupnpd's HTTP port that passes every request on at
// once and every answer only after a delay, and names each SOAP action as it passes.
//   pomaly_upnp LISTEN_PORT TARGET_ADDRESS TARGET_PORT DELAY_MS
// Prints "pripraveny" once it listens, and "akcia NAME" for each request with a SOAPAction (or
// "akcia GET" for a description fetched). Ends on SIGTERM or SIGKILL.

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;

struct TSpojenie {
    int Klient = -1, Server = -1;
    std::string Poziadavka; // what the client sent, to find the action's name in
    std::deque<std::pair<Hodiny::time_point, std::string>> Odpovede;
    bool ServerSkoncil = false;
};

void Pomenuj(TSpojenie& S) {
    for (;;) {
        const size_t koniec = S.Poziadavka.find("\r\n\r\n");
        if (koniec == std::string::npos) return;
        const std::string hlavicka = S.Poziadavka.substr(0, koniec);
        S.Poziadavka.erase(0, koniec + 4);
        const size_t a = hlavicka.find("SOAPAction:");
        std::string meno = "GET";
        if (a != std::string::npos) {
            const size_t h = hlavicka.find('#', a), k = hlavicka.find('"', h == std::string::npos ? a : h);
            if (h != std::string::npos && k != std::string::npos) meno = hlavicka.substr(h + 1, k - h - 1);
        }
        std::printf("akcia %s\n", meno.c_str());
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    const int oneskorenie = std::atoi(argv[4]);
    sockaddr_in ciel{};
    ciel.sin_family = AF_INET;
    ciel.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[3])));
    if (inet_pton(AF_INET, argv[2], &ciel.sin_addr) != 1) return 2;
    const int l = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int ano = 1;
    setsockopt(l, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(std::atoi(argv[1])));
    if (bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(l, 16) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("pripraveny\n");
    std::fflush(stdout);

    std::vector<TSpojenie> spojenia;
    for (;;) {
        std::vector<pollfd> p{{l, POLLIN, 0}};
        int cakaj = -1;
        for (const TSpojenie& s : spojenia) {
            p.push_back({s.Klient, POLLIN, 0});
            p.push_back({s.ServerSkoncil ? -1 : s.Server, POLLIN, 0});
            if (!s.Odpovede.empty()) {
                const auto z =
                    std::chrono::duration_cast<std::chrono::milliseconds>(s.Odpovede.front().first - Hodiny::now()).count();
                const int zi = static_cast<int>(std::max<long long>(0, z));
                cakaj = cakaj < 0 ? zi : std::min(cakaj, zi);
            }
        }
        if (poll(p.data(), p.size(), cakaj) < 0) continue;
        if (p[0].revents) {
            const int k = accept4(l, nullptr, nullptr, SOCK_CLOEXEC);
            if (k >= 0) {
                const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                if (connect(s, reinterpret_cast<sockaddr*>(&ciel), sizeof ciel) == 0) {
                    spojenia.push_back({k, s, {}, {}, false});
                } else {
                    close(s);
                    close(k);
                }
            }
        }
        std::vector<bool> zavriet(spojenia.size(), false);
        for (size_t i = 0; i < spojenia.size() && 2 * i + 2 < p.size(); ++i) {
            TSpojenie& s = spojenia[i];
            char buf[65536];
            if (p[2 * i + 1].revents) {
                const ssize_t n = read(s.Klient, buf, sizeof buf);
                if (n <= 0) {
                    zavriet[i] = true;
                    continue;
                }
                s.Poziadavka.append(buf, static_cast<size_t>(n));
                Pomenuj(s);
                if (write(s.Server, buf, static_cast<size_t>(n)) != n) zavriet[i] = true;
            }
            if (p[2 * i + 2].revents) {
                const ssize_t n = read(s.Server, buf, sizeof buf);
                if (n <= 0)
                    s.ServerSkoncil = true;
                else
                    s.Odpovede.emplace_back(Hodiny::now() + std::chrono::milliseconds(oneskorenie),
                                            std::string(buf, static_cast<size_t>(n)));
            }
            while (!s.Odpovede.empty() && s.Odpovede.front().first <= Hodiny::now()) {
                const std::string& d = s.Odpovede.front().second;
                if (write(s.Klient, d.data(), d.size()) != static_cast<ssize_t>(d.size())) zavriet[i] = true;
                s.Odpovede.pop_front();
            }
            // The server's close reaches the client after its last answer.
            if (s.ServerSkoncil && s.Odpovede.empty()) zavriet[i] = true;
        }
        for (size_t i = spojenia.size(); i-- > 0;)
            if (zavriet[i]) {
                close(spojenia[i].Klient);
                close(spojenia[i].Server);
                spojenia.erase(spojenia.begin() + static_cast<long>(i));
            }
    }
}
