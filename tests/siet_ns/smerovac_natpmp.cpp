// A home router's NAT-PMP that answers as the test scripts it: slowly, with garbage, with a refusal, or
// not at all. It listens on the router's LAN address and keeps a table of the mappings it made (it
// never lets one run out: a mapping leaves it only when the game removes it).
//   smerovac_natpmp LAN_ADDRESS PUBLIC_ADDRESS [KIND=WAY,WAY,...]...
// KIND is "adresa" (the public address), "mapuj" (a mapping with a lease) or "odstran" (lifetime 0).
// The n-th request of a kind is handled the n-th WAY of its list, the last one once the list is over:
//   ok        done, answered at once
//   ticho     dropped: not done, not answered
//   kratka    done, answered with the answer's first 6 bytes only
//   kod       done, answered as a request of another kind would be (a wrong opcode)
//   chyba     refused: not done, answered with result code 3 (network failure)
//   pomalyMS  done at once, answered after MS milliseconds
// Prints "pripraveny" once it listens, "ziadost KIND INTERNAL EXTERNAL LIFETIME WAY" for every
// request, and, for every line "?" on its input, "mapy" and its mappings as "EXTERNAL→CLIENT:INTERNAL".

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;

struct TOdoslat {
    Hodiny::time_point Kedy;
    std::string Datagram;
    sockaddr_in Komu;
};

void Zapis16(std::string& S, unsigned H) {
    S += static_cast<char>(H >> 8 & 0xff);
    S += static_cast<char>(H & 0xff);
}
void Zapis32(std::string& S, unsigned long H) {
    Zapis16(S, static_cast<unsigned>(H >> 16 & 0xffff));
    Zapis16(S, static_cast<unsigned>(H & 0xffff));
}
unsigned Citaj16(const unsigned char* B) {
    return static_cast<unsigned>(B[0] << 8 | B[1]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    std::map<std::string, std::vector<std::string>> sposoby;
    std::map<std::string, size_t> kolko;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const size_t r = a.find('=');
        if (r == std::string::npos) return 2;
        std::vector<std::string>& zoznam = sposoby[a.substr(0, r)];
        for (size_t od = r + 1; od <= a.size();) {
            const size_t k = std::min(a.find(',', od), a.size());
            zoznam.push_back(a.substr(od, k - od));
            od = k + 1;
        }
    }
    in_addr verejna{};
    if (inet_pton(AF_INET, argv[2], &verejna) != 1) return 2;
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_port = htons(5351);
    if (inet_pton(AF_INET, argv[1], &adresa.sin_addr) != 1 ||
        bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa) != 0) {
        std::perror("bind");
        return 1;
    }
    std::printf("pripraveny\n");
    std::fflush(stdout);

    const auto zaciatok = Hodiny::now();
    // (client, internal port) → external port
    std::map<std::pair<std::string, unsigned>, unsigned> mapy;
    std::vector<TOdoslat> cakajuce;
    std::string vstup;
    for (;;) {
        int cakaj = -1;
        for (const TOdoslat& o : cakajuce) {
            const auto z = std::chrono::duration_cast<std::chrono::milliseconds>(o.Kedy - Hodiny::now()).count();
            cakaj = static_cast<int>(std::max<long long>(0, cakaj < 0 ? z : std::min<long long>(cakaj, z)));
        }
        pollfd p[2] = {{s, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(p, 2, cakaj) < 0) continue;
        for (size_t i = 0; i < cakajuce.size();) {
            if (cakajuce[i].Kedy > Hodiny::now()) {
                ++i;
                continue;
            }
            sendto(s, cakajuce[i].Datagram.data(), cakajuce[i].Datagram.size(), 0,
                   reinterpret_cast<sockaddr*>(&cakajuce[i].Komu), sizeof cakajuce[i].Komu);
            cakajuce.erase(cakajuce.begin() + static_cast<long>(i));
        }
        if (p[1].revents) {
            char buf[256];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) return 0;
            vstup.append(buf, static_cast<size_t>(n));
            for (size_t k; (k = vstup.find('\n')) != std::string::npos; vstup.erase(0, k + 1)) {
                std::string riadok = "mapy";
                for (const auto& [kto, von] : mapy)
                    riadok += " " + std::to_string(von) + "→" + kto.first + ":" + std::to_string(kto.second);
                std::printf("%s\n", riadok.c_str());
                std::fflush(stdout);
            }
        }
        if (!p[0].revents) continue;
        unsigned char b[64];
        sockaddr_in od{};
        socklen_t dlzka = sizeof od;
        const ssize_t n = recvfrom(s, b, sizeof b, 0, reinterpret_cast<sockaddr*>(&od), &dlzka);
        if (n < 2 || b[0] != 0) continue;
        char klient[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &od.sin_addr, klient, sizeof klient);
        const unsigned op = b[1];
        if (op != 0 && (op != 2 || n < 12)) continue;
        const unsigned vnutorny = op ? Citaj16(b + 4) : 0, ziadany = op ? Citaj16(b + 6) : 0;
        const unsigned long prenajom = op ? static_cast<unsigned long>(Citaj16(b + 8)) << 16 | Citaj16(b + 10) : 0;
        const std::string druh = op == 0 ? "adresa" : prenajom ? "mapuj" : "odstran";
        const std::vector<std::string>& zoznam = sposoby[druh];
        const size_t poradie = kolko[druh]++;
        const std::string sposob = zoznam.empty() ? "ok" : zoznam[std::min(poradie, zoznam.size() - 1)];
        std::printf("ziadost %s %u %u %lu %s\n", druh.c_str(), vnutorny, ziadany, prenajom, sposob.c_str());
        std::fflush(stdout);
        if (sposob == "ticho") continue;
        const bool urob = sposob != "chyba";

        unsigned von = 0;
        unsigned long dany = 0;
        const auto kluc = std::make_pair(std::string(klient), vnutorny);
        if (op == 2 && urob) {
            if (!prenajom) {
                mapy.erase(kluc);
            } else if (const auto m = mapy.find(kluc); m != mapy.end()) {
                von = m->second;
            } else {
                // The port asked for, or the next one that nobody holds.
                for (von = ziadany ? ziadany : vnutorny;; von = von == 65535 ? 1024 : von + 1) {
                    bool volny = true;
                    for (const auto& [k, v] : mapy) volny = volny && v != von;
                    if (volny) break;
                }
                mapy[kluc] = von;
            }
            dany = prenajom;
        }
        const bool zly_kod = sposob == "kod";
        std::string odpoved{0, static_cast<char>(128 + ((op == 0) != zly_kod ? 0 : 2))};
        Zapis16(odpoved, urob ? 0 : 3);
        Zapis32(odpoved, static_cast<unsigned long>(
                             std::chrono::duration_cast<std::chrono::seconds>(Hodiny::now() - zaciatok).count()));
        if ((op == 0) != zly_kod) {
            odpoved.append(reinterpret_cast<const char*>(&verejna.s_addr), 4);
            if (zly_kod) odpoved.append(4, '\0');
        } else {
            Zapis16(odpoved, vnutorny);
            Zapis16(odpoved, von);
            Zapis32(odpoved, dany);
        }
        if (sposob == "kratka") odpoved.resize(6);
        auto kedy = Hodiny::now();
        if (sposob.rfind("pomaly", 0) == 0) kedy += std::chrono::milliseconds(std::atoi(sposob.c_str() + 6));
        cakajuce.push_back({kedy, odpoved, od});
    }
}
