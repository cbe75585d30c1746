#pragma once
// NAT-PMP, as the port mapping asks a router with it: the requests, the reading of an answer, and one
// request's exchange on a UDP socket connected to the router. A datagram that is not the answer to the
// request sent (too short, another version or kind, another port's answer) is dropped unread, and the
// request is sent again after 250 ms, 500 ms, 1 s and so on, as the protocol asks.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace natpmp {

using Hodiny = std::chrono::steady_clock;

constexpr std::uint16_t PORT_ROUTERA = 5351;

// The request for the router's public address.
std::string ZiadostOAdresu();
// The request to forward TCP port Vnutorny of this machine, preferably from Vonkajsi, for Prenajom
// seconds. Prenajom 0 removes this machine's mapping of the port (Vonkajsi is then 0).
std::string ZiadostOMapovanie(std::uint16_t Vnutorny, std::uint16_t Vonkajsi, std::uint32_t Prenajom);

struct TOdpoved {
    std::uint16_t Vysledok = 0; // 0: done; anything else: the router refused
    std::uint32_t Adresa = 0;   // the public address, host order (the address's answer)
    std::uint16_t Vnutorny = 0, Vonkajsi = 0;
    std::uint32_t Prenajom = 0; // seconds granted (the mapping's answer)
};

// Datagram read as the answer to Ziadost, or nothing when it is none: another version or kind, another
// port's, a lease granted to a removal or none to a mapping (a late answer to an earlier request). A
// refusal carries only its result code; an answer that reports success must be whole.
std::optional<TOdpoved> Rozober(std::string_view Ziadost, std::string_view Datagram);

// How long to wait for an answer after the request's Pokus-th sending (0 first): 250 ms, doubling.
std::chrono::milliseconds CakanieNaOdpoved(int Pokus);

struct TVymena {
    enum class TKoniec {
        Odpoved,  // Odpoved holds the router's answer
        Ticho,    // nothing fit to read came by Koniec, or the router has no NAT-PMP (port unreachable)
        Zrusene,  // Zrusenie became readable first
    };
    TKoniec Koniec = TKoniec::Ticho;
    TOdpoved Odpoved;
    int Odoslane = 0; // how many times the request went out
};

// Sends Ziadost on Soket (UDP, connected to the router; the kernel then takes datagrams from the router
// only) and waits for its answer until Koniec, sending it again on the protocol's schedule. Zrusenie,
// when not -1, is a descriptor that becomes readable when the wait must end at once.
TVymena Vymen(int Soket, std::string_view Ziadost, Hodiny::time_point Koniec, int Zrusenie = -1);

} // namespace natpmp
