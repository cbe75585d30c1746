#pragma once
// The channel under the game's protocol: what a linked connection writes its messages to and reads
// them from. Either the plain TCP socket, whose reads are cut into messages by the receive buffer, or
// the private channel, TLS 1.3 keyed by the game code, whose records are the messages: each record is
// what the peer wrote in one write, so it holds exactly one message, and a record that was changed on
// the way is never handed out. The connection above does not know which channel it has beyond that.
//
// The private channel's set-up (key derivation and handshake) runs on the connection's worker; once
// linked, a channel is used on the user-interface thread only.

#include "net/PrijemSprav.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TTcpSoket;

struct TPrecitane {
    enum class TStav { Nic, Data, Koniec };
    // Nic: nothing to read now; Koniec: the peer closed, the link broke or a record was forged.
    TStav Stav = TStav::Nic;
    std::string Data;
    // Only for a stream: what TCP says of the read.
    TKoniecCitania Koniec;
};

class TKanal {
  public:
    virtual ~TKanal() = default;
    // The bytes of one message in one write (the private channel: one record). False when the link is
    // broken by it.
    virtual bool Posli(std::string_view Text) = 0;
    // Something to read, or the end of the link, within the time; 0 never waits.
    virtual bool MozeCitat(int Milisekundy) = 0;
    // Reads without waiting: a stream what is queued, the private channel one whole record.
    virtual TPrecitane Citaj() = 0;
    // Each read is one whole message.
    virtual bool Zaznamy() const = 0;
    virtual bool Sukromny() const = 0;
};

// The plain socket, as the game's protocol always had it.
class TTcpKanal : public TKanal {
  public:
    explicit TTcpKanal(TTcpSoket& Soket) : FSoket(Soket) {}
    bool Posli(std::string_view Text) override;
    bool MozeCitat(int Milisekundy) override;
    TPrecitane Citaj() override;
    bool Zaznamy() const override { return false; }
    bool Sukromny() const override { return false; }

  private:
    TTcpSoket& FSoket;
};

// The key of the private channel, derived from the game code by Argon2id with a fresh salt for
// each attempt. Wiped when it goes.
struct TKlucKodu {
    std::array<std::uint8_t, 16> Sol{};
    std::array<std::uint8_t, 32> Kluc{};
    TKlucKodu() = default;
    TKlucKodu(const TKlucKodu&) = delete;
    TKlucKodu& operator=(const TKlucKodu&) = delete;
    ~TKlucKodu();
};
// Argon2id, 64 MiB, three passes: about a tenth of a second here, and each guess of a code costs as
// much. False when libgcrypt fails.
bool OdvodKluc(std::string_view Kod, const std::array<std::uint8_t, 16>& Sol, std::array<std::uint8_t, 32>& Kluc);
// For tests: Pozorovatel is called on the deriving thread as each derivation begins (nullptr: none).
void PozorujOdvodenie(void (*Pozorovatel)());
// A fresh salt and the key for it.
bool NovyKlucKodu(std::string_view Kod, TKlucKodu& Kluc);

// How an attempt at the private channel ended.
enum class TVysledokKanala : unsigned char {
    Spojene,
    ZlyKod,        // the other side holds another code (or the hello was changed on the way)
    VerejnyServer, // the other end answered as a server of the plain protocol
    Zlyhalo,       // anything else: a stall past the limit, garbage, a closed link
    Zrusene,       // the wake-up descriptor ended it
};

struct TPokusKanala {
    TVysledokKanala Vysledok = TVysledokKanala::Zlyhalo;
    std::unique_ptr<TKanal> Kanal;
};

// How long a handshake may take before the peer is dropped.
inline constexpr std::chrono::milliseconds LIMIT_HANDSHAKE{10000};

// Both run the handshake on a connected socket (not owned; it must outlive the channel) and return
// the channel once it is up. Prebudenie: a descriptor whose readability ends a wait at once (-1 none).
TPokusKanala SukromnyKlient(int Soket, int Prebudenie, const TKlucKodu& Kluc,
                            std::chrono::milliseconds Limit = LIMIT_HANDSHAKE);
// Kod: the canonical game code; the key is derived when the client's hello names its salt.
TPokusKanala SukromnyServer(int Soket, int Prebudenie, std::string_view Kod,
                            std::chrono::milliseconds Limit = LIMIT_HANDSHAKE);
// The first byte of a TLS hello: how the host tells a private client from one of the plain protocol,
// which never speaks first.
inline constexpr std::uint8_t ZACIATOK_HANDSHAKE = 0x16;
