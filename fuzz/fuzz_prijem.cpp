// The receive path against what a peer can send: bytes in arbitrary chunks at times the input chooses
// go into the receive buffer, whole messages come out, are unwrapped (Base64, the envelope) and pass
// the connection's filter and the protocol's parsers, as far as all that runs without windows.
//
// The first byte chooses how the rest is read:
//   even: messages made from the input are wrapped, joined and cut at points the input chooses; the
//         parts arrive up to 300 ms apart and the owner polls as the receive loop does. Exactly those
//         messages must come out, in order, none twice, each within the settling time;
//   odd:  a script of raw chunks, real messages, pauses and polls. Whatever comes out must begin with
//         a tag and survive the rest of the path.
// In both the buffer never holds more than one message too long to be one besides the last read.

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
    void Pridaj(std::string_view Data) {
        Prijem.Pridaj(Data, Teraz);
        KONTROLA(Prijem.Velkost() <= TPrijemSprav::NAJDLHSIA_SPRAVA + Data.size());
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
    // Up to six messages of any tag, some longer than a segment.
    std::vector<std::string> texty, drot;
    std::vector<size_t> konce; // where each message ends in the stream
    std::string prud;
    for (unsigned i = 0, pocet = 1 + Vstup.Bajt() % 6; i < pocet; ++i) {
        const std::string_view znacka = ZNACKY[Vstup.Bajt() % ZNACKY.size()];
        std::string text = std::string(znacka) + Vstup.Bajty(Vstup.Cislo(2000));
        drot.push_back(ZabalSpravu(Sukromna_Sifra, Kluc().Blob, text));
        prud += drot.back();
        konce.push_back(prud.size());
        texty.push_back(std::move(text));
    }
    // Cut points. What the framing relies on, and so what a cut may be: a peer writes each message
    // at once on a socket without Nagle's delay, so the first segment that carries a message's start
    // carries at least its first JEDEN_SEGMENT bytes, or all of a shorter one. A cut closer to a
    // message's start joins the two parts in one read. Any other part arrives up to
    // NAJDLHSIA_MEDZERA after the one before.
    std::vector<size_t> rezy;
    for (unsigned i = 0, pocet = Vstup.Bajt() % 12; i < pocet; ++i)
        rezy.push_back(Vstup.Cislo(65536) % prud.size());
    rezy.push_back(prud.size());
    std::sort(rezy.begin(), rezy.end());
    rezy.erase(std::unique(rezy.begin(), rezy.end()), rezy.end());
    const auto blizkoZaciatku = [&](size_t rez) {
        const size_t i = std::upper_bound(konce.begin(), konce.end(), rez) - konce.begin();
        const size_t zaciatok = i == 0 ? 0 : konce[i - 1];
        return i < konce.size() && rez > zaciatok && rez - zaciatok < TPrijemSprav::JEDEN_SEGMENT;
    };

    TMajitel majitel;
    size_t od = 0;
    for (size_t rez : rezy) {
        if (rez == 0 || blizkoZaciatku(rez)) continue;
        const auto medzera = milliseconds(Vstup.Cislo(NAJDLHSIA_MEDZERA.count() + 1));
        majitel.Cakaj(majitel.Teraz + medzera);
        majitel.Pridaj(std::string_view(prud).substr(od, rez - od));
        od = rez;
    }
    // Nothing more comes: every message is out once the settling time has passed.
    majitel.Cakaj(majitel.Teraz + TPrijemSprav::USTALENIE + TIK);
    KONTROLA(majitel.Vybrate == drot);
    KONTROLA(majitel.Prijem.Velkost() == 0);
    for (size_t i = 0; i < texty.size(); ++i)
        KONTROLA(RozbalSpravu(Sukromna_Sifra, Kluc().Blob, majitel.Vybrate[i]) == texty[i]);
}

void Skript(TVstup& Vstup) {
    TMajitel majitel;
    while (!Vstup.Koniec()) {
        switch (Vstup.Bajt() % 5) {
        case 0: // raw bytes
            majitel.Pridaj(Vstup.Bajty(Vstup.Cislo(4096)));
            break;
        case 1: { // a real message, whole or cut
            std::string text =
                std::string(ZNACKY[Vstup.Bajt() % ZNACKY.size()]) + Vstup.Bajty(Vstup.Cislo(1500));
            const std::string d = ZabalSpravu(Sukromna_Sifra, Kluc().Blob, text);
            majitel.Pridaj(std::string_view(d).substr(0, d.size() - Vstup.Bajt() % 4));
            break;
        }
        case 2: // the start of a message followed by much of one character
            majitel.Pridaj(Kluc().Znacky[Vstup.Bajt() % ZNACKY.size()].substr(0, 8) +
                           std::string(Vstup.Cislo(20000), static_cast<char>(Vstup.Bajt())));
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
    majitel.Cakaj(majitel.Teraz + TPrijemSprav::USTALENIE + TIK);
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
