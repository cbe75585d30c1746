#include "smerovac/NatPmp.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace natpmp {

namespace {

constexpr std::uint8_t VERZIA = 0;
constexpr std::uint8_t ADRESA = 0, TCP = 2, ODPOVED = 128;
// The answers' lengths: a refusal may end after its epoch.
constexpr size_t DLZKA_ODMIETNUTIA = 8, DLZKA_ADRESY = 12, DLZKA_MAPOVANIA = 16;
// A request goes out nine times at most (the last wait is 64 s), as the protocol gives up.
constexpr int NAJVIAC_POKUSOV = 9;

void Pridaj16(std::string& S, std::uint16_t H) {
    S += static_cast<char>(H >> 8);
    S += static_cast<char>(H & 0xff);
}
void Pridaj32(std::string& S, std::uint32_t H) {
    Pridaj16(S, static_cast<std::uint16_t>(H >> 16));
    Pridaj16(S, static_cast<std::uint16_t>(H & 0xffff));
}
std::uint16_t Citaj16(std::string_view S, size_t Od) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(S[Od]) << 8 | static_cast<std::uint8_t>(S[Od + 1]));
}
std::uint32_t Citaj32(std::string_view S, size_t Od) {
    return static_cast<std::uint32_t>(Citaj16(S, Od)) << 16 | Citaj16(S, Od + 2);
}

int Zostava(Hodiny::time_point Koniec) {
    const auto z = std::chrono::ceil<std::chrono::milliseconds>(Koniec - Hodiny::now()).count();
    return static_cast<int>(std::clamp<decltype(z)>(z, 0, 60000));
}

} // namespace

std::string ZiadostOAdresu() {
    return std::string{static_cast<char>(VERZIA), static_cast<char>(ADRESA)};
}

std::string ZiadostOMapovanie(std::uint16_t Vnutorny, std::uint16_t Vonkajsi, std::uint32_t Prenajom) {
    std::string s{static_cast<char>(VERZIA), static_cast<char>(TCP), 0, 0};
    Pridaj16(s, Vnutorny);
    Pridaj16(s, Vonkajsi);
    Pridaj32(s, Prenajom);
    return s;
}

std::optional<TOdpoved> Rozober(std::string_view Ziadost, std::string_view Datagram) {
    if (Ziadost.size() < 2 || Datagram.size() < DLZKA_ODMIETNUTIA) return std::nullopt;
    const auto kod = static_cast<std::uint8_t>(Ziadost[1]);
    if (Datagram[0] != static_cast<char>(VERZIA) || static_cast<std::uint8_t>(Datagram[1]) != (kod | ODPOVED))
        return std::nullopt;
    TOdpoved o;
    o.Vysledok = Citaj16(Datagram, 2);
    if (kod == ADRESA) {
        if (o.Vysledok == 0 && Datagram.size() < DLZKA_ADRESY) return std::nullopt;
        if (Datagram.size() >= DLZKA_ADRESY) o.Adresa = Citaj32(Datagram, 8);
        return o;
    }
    if (Ziadost.size() < 12) return std::nullopt;
    if (Datagram.size() < DLZKA_MAPOVANIA) {
        if (o.Vysledok == 0) return std::nullopt;
        return o;
    }
    o.Vnutorny = Citaj16(Datagram, 8);
    o.Vonkajsi = Citaj16(Datagram, 10);
    o.Prenajom = Citaj32(Datagram, 12);
    // The answer to a request for another port (a late one, or another program's) is not this one's;
    // nor is a late answer to a mapping taken for a removal's (which grants no lease), or the reverse.
    if (o.Vnutorny != Citaj16(Ziadost, 4)) return std::nullopt;
    if (o.Vysledok == 0 && (o.Prenajom == 0) != (Citaj32(Ziadost, 8) == 0)) return std::nullopt;
    return o;
}

std::chrono::milliseconds CakanieNaOdpoved(int Pokus) {
    return std::chrono::milliseconds(250) * (1 << std::clamp(Pokus, 0, NAJVIAC_POKUSOV - 1));
}

TVymena Vymen(int Soket, std::string_view Ziadost, Hodiny::time_point Koniec, int Zrusenie) {
    TVymena v;
    for (int pokus = 0; pokus < NAJVIAC_POKUSOV; ++pokus) {
        if (Zostava(Koniec) == 0 && pokus > 0) return v;
        ssize_t n;
        do n = send(Soket, Ziadost.data(), Ziadost.size(), MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        // Port unreachable from an earlier request: the router has no NAT-PMP.
        if (n < 0 && errno == ECONNREFUSED) return v;
        if (n >= 0) ++v.Odoslane;
        const auto znova = std::min(Koniec, Hodiny::now() + CakanieNaOdpoved(pokus));
        for (;;) {
            pollfd p[2] = {{Soket, POLLIN, 0}, {Zrusenie, POLLIN, 0}};
            const int r = poll(p, Zrusenie >= 0 ? 2 : 1, Zostava(znova));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return v;
            if (Zrusenie >= 0 && p[1].revents) {
                v.Koniec = TVymena::TKoniec::Zrusene;
                return v;
            }
            if (r == 0) break;
            // Longer than any answer, so that a longer datagram is read whole and judged as it is.
            char buf[1100];
            const ssize_t d = recv(Soket, buf, sizeof buf, MSG_DONTWAIT);
            if (d < 0) {
                if (errno == ECONNREFUSED) return v;
                if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
                return v;
            }
            if (const auto o = Rozober(Ziadost, std::string_view(buf, static_cast<size_t>(d)))) {
                v.Koniec = TVymena::TKoniec::Odpoved;
                v.Odpoved = *o;
                return v;
            }
        }
    }
    return v;
}

} // namespace natpmp
