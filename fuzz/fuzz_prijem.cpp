// The receive path against what a peer can send: bytes in arbitrary chunks at times the input chooses
// go into the receive buffer, whole messages come out, are unwrapped (Base64, the envelope) and pass
// the connection's filter and the protocol's parsers, as far as all that runs without windows.
//
// The first byte chooses how the rest is read:
//   even: messages made from the input are wrapped and written one by one; the peer's stack sends
//         them in runs (as many as the input says) of full segments of a size the input chooses and
//         a shorter last one, so the joined stream is cut anywhere. Reads bring whole segments, the
//         parts of a run up to 300 ms apart, and may stop anywhere with bytes still queued. Exactly
//         those messages must come out, in order, none twice, none cut;
//   odd:  a script of raw chunks, real messages, pauses and polls. Whatever comes out must begin with
//         a tag and survive the rest of the path.
// In both the buffer, while no message in it is whole, never holds more than the longest message and
// part of the next start, and never more than that besides the last read.

#include "Kontrola.h"

#include "base/Utf8.h"
#include "net/PrijemSprav.h"
#include "net/Protokol.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Cas = TPrijemSprav::Cas;
using std::chrono::milliseconds;

constexpr std::array<std::string_view, 5> ZNACKY = {
    TPripojenie::CNick, TPripojenie::COdpoj, TPripojenie::CHra, TPripojenie::CSprava, TPripojenie::CPisem};
// The longest gap between two parts of one message that must not cut it.
constexpr milliseconds NAJDLHSIA_MEDZERA{300};
// How often the receive loop looks without being woken by data.
constexpr milliseconds TIK{100};

// One connection key for every run: making a key costs key derivations, and the framing does not
// depend on which key it is.
struct TKluc {
    std::string Blob;
    std::vector<std::string> Znacky;
    TKluc() : Blob(ZabalKluc(Sukromna_Sifra, std::string(DLZKA_KLUCA, 'k'))) {
        for (std::string_view z : ZNACKY) Znacky.push_back(ZabalSpravu(Sukromna_Sifra, Blob, z));
    }
};
const TKluc& Kluc() {
    static const TKluc kluc;
    return kluc;
}

// Reads the fuzzer's bytes as numbers and texts; past the end everything is zero.
class TVstup {
  public:
    TVstup(const uint8_t* Data, size_t Size) : FData(Data), FSize(Size) {}
    uint8_t Bajt() { return FPoz < FSize ? FData[FPoz++] : 0; }
    unsigned Cislo(unsigned Pocet) { return (Bajt() << 8 | Bajt()) % Pocet; }
    std::string Bajty(size_t Pocet) {
        const size_t n = std::min(Pocet, FSize - FPoz);
        std::string b(reinterpret_cast<const char*>(FData + FPoz), n);
        FPoz += n;
        return b;
    }
    bool Koniec() const { return FPoz >= FSize; }

  private:
    const uint8_t* FData;
    size_t FSize;
    size_t FPoz = 0;
};

// The rest of the path for one message: unwrapping, the connection's filter, and the parsers the
// main window applies to what the filter lets through.
void Spracuj(TPripojenie& Pripojenie, const std::string& Drot) {
    const std::string R = RozbalSpravu(Sukromna_Sifra, Kluc().Blob, Drot);
    // The tag fixes the first 40 bits of the wire text, which is how the buffer found the message.
    KONTROLA(std::any_of(ZNACKY.begin(), ZNACKY.end(), [&](std::string_view z) { return ZacinaNa(R, z); }));
    const std::string S = Pripojenie.Filtruj(R);
    // Only the game's messages pass. A text with no chat or nickname tag anywhere in it keeps no
    // typing marker, not even one that taking out another made.
    KONTROLA(S.empty() || ZacinaNa(S, TPripojenie::CSprava) || ZacinaNa(S, TPripojenie::CHra) ||
             ZacinaNa(S, TPripojenie::CNick) || S == TPripojenie::COdpoj);
    if (R.find(TPripojenie::CSprava) == std::string::npos && R.find(TPripojenie::CNick) == std::string::npos)
        KONTROLA(S.find(TPripojenie::CPisem) == std::string::npos);
    if (ZacinaNa(S, TPripojenie::CNick)) {
        const std::string nick = S.substr(TPripojenie::CNick.size());
        KONTROLA(nick == OrezNick(nick));
        NickNaStitok(nick);
    } else if (ZacinaNa(S, TPripojenie::CHra)) {
        const std::string g = S.substr(TPripojenie::CHra.size());
        NajdiTahX(g);
        NajdiTahY(g);
        PlatnyStart(g);
    }
    Pripojenie.Pise();
}

// The owner of the buffer: adds what arrives, and takes every message that is ready whenever it
// looks, as the receive loop does.
struct TMajitel {
    TPrijemSprav Prijem;
    TPripojenie Pripojenie{"Klient", "Fuzzer", "7072", "127.0.0.1"};
    std::vector<std::string> Vybrate;
    Cas Teraz{};

    TMajitel() {
        Prijem.NastavZaciatky(Kluc().Znacky);
        Pripojenie.FVerejna_Sifra = Kluc().Blob;
    }
    void Pridaj(std::string_view Data, const TKoniecCitania& Koniec) {
        // The connection reads on for as long as nothing is whole, so what an undecided buffer holds
        // must stay bounded.
        KONTROLA(Prijem.MaCeluSpravu() || Prijem.Velkost() <= TPrijemSprav::NAJVIAC_NEROZHODNUTYCH);
        Prijem.Pridaj(Data, Teraz, Koniec);
        KONTROLA(Prijem.Velkost() <= TPrijemSprav::NAJVIAC_NEROZHODNUTYCH + Data.size());
        Pozri();
    }
    void Pozri() {
        while (Prijem.Pripravena(Teraz)) {
            std::string s = Prijem.Vyber(Teraz);
            KONTROLA(!s.empty());
            Spracuj(Pripojenie, s);
            Vybrate.push_back(std::move(s));
        }
    }
    // Time passes until Kedy: the loop looks at every tick and at every deadline the buffer names.
    void Cakaj(Cas Kedy) {
        while (Teraz < Kedy) {
            Cas dalsi = std::min(Kedy, Teraz + TIK);
            if (const auto termin = Prijem.Termin(); termin && *termin > Teraz)
                dalsi = std::min(dalsi, *termin);
            Teraz = dalsi;
            Pozri();
        }
    }
};

void Spravy(TVstup& Vstup) {
    // Up to six messages of any tag, some longer than a segment, and where the runs end.
    std::vector<std::string> texty, drot;
    std::vector<std::string> behy(1);
    for (unsigned i = 0, pocet = 1 + Vstup.Bajt() % 6; i < pocet; ++i) {
        const std::string_view znacka = ZNACKY[Vstup.Bajt() % ZNACKY.size()];
        std::string text = std::string(znacka) + Vstup.Bajty(Vstup.Cislo(2000));
        drot.push_back(ZabalSpravu(Sukromna_Sifra, Kluc().Blob, text));
        behy.back() += drot.back();
        if (Vstup.Bajt() % 3 == 0) behy.emplace_back();
        texty.push_back(std::move(text));
    }
    // What TCP tells the owner: the full segment's size (any, at least a start long), perhaps a
    // second size that is not in use, and the wait for a run's rest.
    TKoniecCitania koniec;
    koniec.NaHraniciSegmentu = true;
    const uint32_t mss = 8 + Vstup.Cislo(1600);
    koniec.DlzkySegmentu = {mss, Vstup.Bajt() % 2 ? 0u : 8 + Vstup.Cislo(1600)};
    koniec.CakanieNaZvysok = milliseconds(Vstup.Cislo(3000));
    const auto najkratsie = std::max(koniec.CakanieNaZvysok, TPrijemSprav::USTALENIE);
    KONTROLA(najkratsie > NAJDLHSIA_MEDZERA);

    TMajitel majitel;
    for (const std::string& beh : behy) {
        // Between runs any time may pass; within a run the next segment comes in time.
        majitel.Cakaj(majitel.Teraz + milliseconds(Vstup.Cislo(4000)));
        for (size_t od = 0; od < beh.size();) {
            // One read: one or more whole segments.
            const size_t pocet = 1 + Vstup.Bajt() % 4;
            const size_t koniecCitania = std::min(beh.size(), od + pocet * mss);
            const std::string_view citanie = std::string_view(beh).substr(od, koniecCitania - od);
            // A read that stops at its limit, anywhere, leaves the rest queued for the next one.
            const size_t limit = Vstup.Bajt() % 2 ? Vstup.Cislo(65536) % citanie.size() : 0;
            if (limit > 0) majitel.Pridaj(citanie.substr(0, limit), TKoniecCitania{});
            majitel.Pridaj(citanie.substr(limit), koniec);
            od = koniecCitania;
            if (od < beh.size()) majitel.Cakaj(majitel.Teraz + milliseconds(Vstup.Cislo(NAJDLHSIA_MEDZERA.count() + 1)));
        }
    }
    // Nothing more comes: every message is out once the wait has passed.
    majitel.Cakaj(majitel.Teraz + najkratsie + TIK);
    KONTROLA(majitel.Vybrate == drot);
    KONTROLA(majitel.Prijem.Velkost() == 0);
    for (size_t i = 0; i < texty.size(); ++i)
        KONTROLA(RozbalSpravu(Sukromna_Sifra, Kluc().Blob, majitel.Vybrate[i]) == texty[i]);
}

void Skript(TVstup& Vstup) {
    TMajitel majitel;
    while (!Vstup.Koniec()) {
        // Whatever TCP may say of the read.
        TKoniecCitania koniec;
        koniec.NaHraniciSegmentu = Vstup.Bajt() % 2;
        koniec.DlzkySegmentu = {Vstup.Cislo(2000), Vstup.Cislo(2000)};
        koniec.CakanieNaZvysok = milliseconds(Vstup.Cislo(3000));
        switch (Vstup.Bajt() % 5) {
        case 0: // raw bytes
            majitel.Pridaj(Vstup.Bajty(Vstup.Cislo(4096)), koniec);
            break;
        case 1: { // a real message, whole or cut
            std::string text =
                std::string(ZNACKY[Vstup.Bajt() % ZNACKY.size()]) + Vstup.Bajty(Vstup.Cislo(1500));
            const std::string d = ZabalSpravu(Sukromna_Sifra, Kluc().Blob, text);
            majitel.Pridaj(std::string_view(d).substr(0, d.size() - Vstup.Bajt() % 4), koniec);
            break;
        }
        case 2: // the start of a message followed by much of one character
            majitel.Pridaj(Kluc().Znacky[Vstup.Bajt() % ZNACKY.size()].substr(0, 8) +
                           std::string(Vstup.Cislo(20000), static_cast<char>(Vstup.Bajt())),
                           koniec);
            break;
        case 3:
            majitel.Cakaj(majitel.Teraz + milliseconds(Vstup.Cislo(2000)));
            break;
        case 4:
            majitel.Prijem.UkonciPrud();
            majitel.Pozri();
            break;
        }
    }
    majitel.Cakaj(majitel.Teraz + milliseconds(10000) + TIK);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TVstup vstup(Data, Size);
    if (vstup.Bajt() % 2 == 0)
        Spravy(vstup);
    else
        Skript(vstup);
    return 0;
}
