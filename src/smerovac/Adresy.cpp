#include "smerovac/Adresy.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace adresy {

std::vector<std::string> MiestneAdresy() {
    std::vector<std::string> vysledok;
    ifaddrs* zoznam = nullptr;
    if (getifaddrs(&zoznam) != 0) return vysledok;
    for (const ifaddrs* i = zoznam; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
        if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN];
        const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (inet_ntop(AF_INET, &a->sin_addr, text, sizeof text)) vysledok.emplace_back(text);
    }
    freeifaddrs(zoznam);
    return vysledok;
}

bool Neverejna(std::uint32_t Adresa) {
    struct Siet {
        std::uint32_t Adresa, Maska;
    };
    static constexpr Siet SIETE[] = {
        {0x00000000, 0xFF000000}, // 0.0.0.0/8
        {0x0A000000, 0xFF000000}, // 10.0.0.0/8
        {0x64400000, 0xFFC00000}, // 100.64.0.0/10, a provider's shared addresses
        {0x7F000000, 0xFF000000}, // 127.0.0.0/8
        {0xA9FE0000, 0xFFFF0000}, // 169.254.0.0/16
        {0xAC100000, 0xFFF00000}, // 172.16.0.0/12
        {0xC0A80000, 0xFFFF0000}, // 192.168.0.0/16
    };
    for (const Siet& s : SIETE)
        if ((Adresa & s.Maska) == s.Adresa) return true;
    return false;
}

} // namespace adresy
