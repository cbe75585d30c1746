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
//   - where the text read ends with a whole group and TCP shows that the read did not stop inside a
//     run of full segments (below); otherwise once nothing more has come for the read's waiting time.
// Why TCP decides and not the length: a peer writes each message at once, but its stack may hold
// writes back (Nagle's algorithm, a full congestion window) and then sends what it holds as one run:
// segments of exactly the segment size, the last one shorter. A run always begins where a message
// begins, and every segment size is a multiple of 4 often enough that a cut between two full segments
// can fall between two groups of a short message. So the text read can end inside a message only if
// some message start since the last run's end lies a whole number of segment sizes before it. Each
// read that ends where a segment ended drops the starts that are not so placed (a run that went on
// past that read would have had to be), and with none left the run, and the message, ended there.
// Text that stops inside a group, or inside what may be the next start, always waits for its rest.
// Text that cannot begin or continue a message (not Base64, binary, a start that is not a tag, a
// message longer than NAJDLHSIA_SPRAVA) is dropped up to the next recognised start, so the buffer
// never holds more than one unfinished message besides what the last read brought, and while no
// message in it is whole never more than NAJVIAC_NEROZHODNUTYCH: its reader can always read on.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What TCP tells of one read.
struct TKoniecCitania {
    // The read took everything that was queued, so it ended where a segment ended. False when bytes
    // were left queued or nothing is known of the segments: a message ending the text may then go on.
    bool NaHraniciSegmentu = false;
    // The sizes a full segment from the peer may have; 0 for none. See TInfoTcp (net/TcpSoket.h).
    std::array<std::uint32_t, 2> DlzkySegmentu{};
    // How long the rest of a run may take after its last part: a lost segment is sent again only
    // after the retransmission time-out.
    std::chrono::milliseconds CakanieNaZvysok{500};
};

class TPrijemSprav {
  public:
    using Cas = std::chrono::steady_clock::time_point;

    // Well above the largest legal message: a chat of 1000 characters of four UTF-8 bytes each plus
    // its tag is 4005 bytes, 5340 characters of Base64.
    static constexpr std::size_t NAJDLHSIA_SPRAVA = 16384;
    // The most the buffer holds while no message in it is whole: a message that long and all but the
    // last character of the next one's start, which decides whether it ended.
    static constexpr std::size_t NAJVIAC_NEROZHODNUTYCH = NAJDLHSIA_SPRAVA + 6;
    // The shortest wait for the rest of a run: a peer's parts come at most 300 ms apart, with a margin.
    static constexpr std::chrono::milliseconds USTALENIE{500};

    // The wire text of each bare tag under the connection key. Until they are known nothing is a
    // message.
    void NastavZaciatky(const std::vector<std::string>& Znacky);

    void Pridaj(std::string_view Data, Cas Teraz, const TKoniecCitania& Koniec);
    // The peer closed: nothing more will come, so a message waiting for its rest is final at once.
    void UkonciPrud() { FUkonceny = true; }
    // A whole message can be taken at Teraz.
    bool Pripravena(Cas Teraz) const;
    // A message that nothing more can change starts the buffer. Otherwise whatever comes next may
    // decide the first one, a message whose wait for its rest has passed included.
    bool MaCeluSpravu() const { return FCela > 0; }
    // When a message that may go on becomes final if nothing follows; nullopt if none waits for that.
    std::optional<Cas> Termin() const;
    // The next whole message, or empty text when none is ready.
    std::string Vyber(Cas Teraz);

    std::size_t Velkost() const { return FText.size(); }

  private:
    enum class Zhoda { Ziadna, Castocna, Plna };
    static constexpr std::size_t DLZKA_ZACIATKU = 7;
    static_assert(NAJVIAC_NEROZHODNUTYCH == NAJDLHSIA_SPRAVA + DLZKA_ZACIATKU - 1);
    // A peer's messages between two reads that end on a segment: 64 KB of typing markers.
    static constexpr std::size_t NAJVIAC_BEHOV = 8192;

    Zhoda Porovnaj(std::size_t Od) const;
    void ZahodPredZaciatok(std::size_t Od);
    void Uprav();
    // Notes the message starts that the text holds from FPrezrete on.
    void NajdiZaciatky();
    // Keeps the starts whose run can still go on after a segment that ended at Koniec.
    void Odfiltruj(std::uint64_t Koniec, const TKoniecCitania& Info);

    std::string FText;
    std::vector<std::array<char, DLZKA_ZACIATKU>> FZaciatky;
    // The first characters of the starts: garbage is skipped a byte at a time without comparing
    // each byte against every start, which made a flood of it hold the window up.
    std::array<bool, 256> FPrvyZnak{};
    std::size_t FCela = 0;  // a whole message of this length starts the buffer
    std::size_t FMozna = 0; // a message of this length that may go on ends the text
    // Positions in the stream, counted from its first byte: where FText begins, the next place a
    // start may be found (starts lie on whole groups), and the starts whose runs may still go on.
    std::uint64_t FPozicia = 0;
    std::uint64_t FPrezrete = 0;
    std::vector<std::uint64_t> FBehy;
    // More starts came than one read can hold honestly: the end of a run is not known until a wait.
    bool FPrilisVela = false;
    bool FMozePokracovat = false; // the text's end may be inside a run
    std::chrono::milliseconds FCakanie = USTALENIE;
    Cas FPosledne{};
    bool FUkonceny = false;
};
