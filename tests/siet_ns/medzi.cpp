// The man in the middle of the namespace tests: a node on the friend's side of the router that
// forwards one TCP connection to the router's public address, records every byte both ways and
// changes what it is told to.
//   medzi IP PORT        prints "port N", the loopback port the friend connects to
// Commands on its input, one a line:
//   prevrat S            flips a bit in the middle of the next read forwarded in direction S
//                        (0 from the friend to the host, 1 back)
//   nahrad S POVODNE NOVE
//                        the next time POVODNE (hex) is forwarded in direction S it goes on as NOVE
//   odpovedz S ODPOVED   from the next read in direction S on, forwards nothing in it and plays the
//                        other end: that read is answered with ODPOVED (hex)
//   stav                 prints "zatvorene0 B" and "zatvorene1 B": whether each direction's sender
//                        has closed its end (1) or not (0)
//   zaznam               prints "zaznam0 HEX" and "zaznam1 HEX", everything forwarded so far
// Ends when its input ends.

#include "Medzi.h"

#include <iostream>
#include <sstream>

namespace {
std::string Hex(const std::string& Bajty) {
    static constexpr char CIFRY[] = "0123456789abcdef";
    std::string h;
    for (unsigned char b : Bajty) {
        h += CIFRY[b >> 4];
        h += CIFRY[b & 15];
    }
    return h;
}

std::string ZHexu(const std::string& Hex) {
    std::string b;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2) b += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
    return b;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    pomocky::TMedzi medzi(argv[2], argv[1]);
    std::cout << "port " << medzi.Port() << std::endl;
    std::string riadok;
    while (std::getline(std::cin, riadok)) {
        std::istringstream r(riadok);
        std::string prikaz;
        int smer = 0;
        r >> prikaz >> smer;
        const auto s = smer == 0 ? pomocky::TMedzi::KuServeru : pomocky::TMedzi::KuKlientovi;
        if (prikaz == "prevrat") {
            medzi.PrevratDalsi(s);
        } else if (prikaz == "nahrad") {
            std::string povodne, nove;
            r >> povodne >> nove;
            medzi.Nahrad(s, ZHexu(povodne), ZHexu(nove));
        } else if (prikaz == "odpovedz") {
            std::string odpoved;
            r >> odpoved;
            medzi.OdpovedzNa(s, ZHexu(odpoved));
        } else if (prikaz == "stav") {
            std::cout << "zatvorene0 " << medzi.Zatvorene(pomocky::TMedzi::KuServeru) << "\n"
                      << "zatvorene1 " << medzi.Zatvorene(pomocky::TMedzi::KuKlientovi) << std::endl;
        } else if (prikaz == "zaznam") {
            std::cout << "zaznam0 " << Hex(medzi.Zaznam(pomocky::TMedzi::KuServeru)) << "\n"
                      << "zaznam1 " << Hex(medzi.Zaznam(pomocky::TMedzi::KuKlientovi)) << std::endl;
        }
        std::cout << "hotovo" << std::endl;
    }
}
