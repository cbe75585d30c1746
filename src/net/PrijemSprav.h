#pragma once
// Cuts the received stream into whole messages. The stream has no separators: every message is its own
// Base64 text, so a read can hold several messages or part of one.
//
// How a message is recognised: every message begins with one of five tags, and under one connection
// key a fresh cipher with the same IV encrypts each tag to the same five bytes. Their Base64 fixes the
// first six characters and the top four bits of the seventh (40 bits), so a message start is known
// by its text. A message then ends
//   - after a group with "=" padding, or
//   - where the next message start follows a whole group, or
//   - where the text received so far ends with a whole group and nothing more is queued: at once when
//     the message is shorter than JEDEN_SEGMENT, else once nothing more has come for USTALENIE.
// Why the length decides: a peer writes each message with one send() on a socket without Nagle's
// delay, so a message shorter than the smallest segment arrives in one piece; only a longer one (a
// long chat line) can arrive in parts, and its first part is then at least one whole segment.
// Text that stops inside a group, or inside what may be the next start, always waits for its rest.
// Text that cannot begin or continue a message (not Base64, binary, a start that is not a tag, a
// message longer than NAJDLHSIA_SPRAVA) is dropped up to the next recognised start, so the buffer
// never holds more than one unfinished message besides what the last read brought.
//
// The owner adds every byte that is queued on the socket before it asks for a message: a short
// message is taken as whole as soon as it ends the text, so its rest must not be left in the kernel.

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TPrijemSprav {
  public:
    using Cas = std::chrono::steady_clock::time_point;

    // Well above the largest legal message: a chat of 1000 characters of four UTF-8 bytes each plus
    // its tag is 4005 bytes, 5340 characters of Base64.
    static constexpr std::size_t NAJDLHSIA_SPRAVA = 16384;
    // The smallest segment every TCP/IPv4 host must accept (RFC 1122); real paths carry larger ones.
    static constexpr std::size_t JEDEN_SEGMENT = 536;
    // The parts of one long message come at most 300 ms apart; a margin above that for a busy peer.
    static constexpr std::chrono::milliseconds USTALENIE{500};

    // The wire text of each bare tag under the connection key. Until they are known nothing is a
    // message.
    void NastavZaciatky(const std::vector<std::string>& Znacky);

    void Pridaj(std::string_view Data, Cas Teraz);
    // The peer closed: nothing more will come, so a message waiting to settle is final at once.
    void UkonciPrud() { FUkonceny = true; }
    // A whole message can be taken at Teraz.
    bool Pripravena(Cas Teraz) const;
    // When a long message that nothing has followed yet becomes final; nullopt if none waits for that.
    std::optional<Cas> Termin() const;
    // The next whole message, or empty text when none is ready.
    std::string Vyber(Cas Teraz);

    std::size_t Velkost() const { return FText.size(); }

  private:
    enum class Zhoda { Ziadna, Castocna, Plna };
    static constexpr std::size_t DLZKA_ZACIATKU = 7;

    Zhoda Porovnaj(std::size_t Od) const;
    void ZahodPredZaciatok(std::size_t Od);
    void Uprav();

    std::string FText;
    std::vector<std::array<char, DLZKA_ZACIATKU>> FZaciatky;
    // The first characters of the starts: garbage is skipped a byte at a time without comparing
    // each byte against every start, which made a flood of it hold the window up.
    std::array<bool, 256> FPrvyZnak{};
    std::size_t FCela = 0;  // a whole message of this length starts the buffer
    std::size_t FMozna = 0; // a long unpadded message of this length that nothing follows yet
    Cas FPosledne{};
    bool FUkonceny = false;
};
