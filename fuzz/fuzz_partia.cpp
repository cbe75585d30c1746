// The game file and the position string against arbitrary bytes. A file that is read is a game whose
// moves lie on free cells of one of the boards; written and read again it is the same game and the
// same text, and its moves make a position string that reads back as those moves. A refusal names a
// line of the file. The bytes as a position string, on every board: what is read is written back
// in the one canonical form, which reads as the same moves; a refusal shows a short readable piece.

#include "Kontrola.h"

#include "partia/Pozicia.h"
#include "partia/Psq.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using namespace partia;

const TRozmer PLOCHY[] = {{20, 16}, {30, 23}, {40, 28}};

bool NaVolnychPolickach(const std::vector<POINT>& tahy, const TRozmer& r) {
    std::set<std::pair<int32_t, int32_t>> obsadene;
    for (const POINT& t : tahy)
        if (t.X < 0 || t.Y < 0 || t.X >= r.Stlpcov || t.Y >= r.Riadkov || !obsadene.insert({t.X, t.Y}).second)
            return false;
    return true;
}

bool CitatelneMeno(const std::string& m) {
    return m.size() <= NAJDLHSIE_MENO && m == UpravMeno(m) && std::none_of(m.begin(), m.end(), [](char c) {
               return static_cast<unsigned char>(c) < 0x20 || c == ',';
           });
}

// LF, CR LF and CR alone each end a line; what follows the last end is one more.
size_t PocetRiadkov(std::string_view t) {
    size_t konce = 0;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == '\n' || (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n'))) ++konce;
    return konce + 1;
}

void OverPsq(std::string_view vstup) {
    const auto precitana = CitajPsq(vstup, PLOCHY);
    if (const TChyba* ch = std::get_if<TChyba>(&precitana)) {
        KONTROLA(ch->Riadok >= 1 && ch->Riadok <= PocetRiadkov(vstup));
        const bool tah = ch->Druh == TChyba::TDruh::MimoPlochy || ch->Druh == TChyba::TDruh::Obsadene;
        KONTROLA(tah == (ch->Tah >= 1));
        return;
    }
    const TPartia& p = std::get<TPartia>(precitana);
    const auto plocha = std::find_if(std::begin(PLOCHY), std::end(PLOCHY), [&](const TRozmer& r) {
        return r.Stlpcov == p.Stlpcov && r.Riadkov == p.Riadkov;
    });
    KONTROLA(plocha != std::end(PLOCHY));
    std::vector<POINT> tahy;
    for (const TTah& t : p.Tahy) tahy.push_back({t.X, t.Y});
    KONTROLA(NaVolnychPolickach(tahy, *plocha));
    KONTROLA(CitatelneMeno(p.Hraci[0]) && CitatelneMeno(p.Hraci[1]));

    const std::string zapis = ZapisPsq(p);
    KONTROLA(zapis.size() <= NAJVACSI_SUBOR);
    const auto znova = CitajPsq(zapis, PLOCHY);
    KONTROLA(std::holds_alternative<TPartia>(znova));
    KONTROLA(std::get<TPartia>(znova) == p);
    KONTROLA(ZapisPsq(std::get<TPartia>(znova)) == zapis);

    if (!tahy.empty()) {
        const auto pozicia = CitajPoziciu(ZapisPoziciu(tahy), p.Stlpcov, p.Riadkov);
        KONTROLA(std::holds_alternative<std::vector<POINT>>(pozicia));
        KONTROLA(std::get<std::vector<POINT>>(pozicia) == tahy);
    }
}

void OverPoziciu(std::string_view vstup, const TRozmer& r) {
    const auto precitana = CitajPoziciu(vstup, r.Stlpcov, r.Riadkov);
    if (const TChybaPozicie* ch = std::get_if<TChybaPozicie>(&precitana)) {
        // Ten characters of at most four bytes, none of them a control character.
        KONTROLA(ch->Zapis.size() <= 40);
        KONTROLA(std::none_of(ch->Zapis.begin(), ch->Zapis.end(),
                              [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
        return;
    }
    const std::vector<POINT>& tahy = std::get<std::vector<POINT>>(precitana);
    KONTROLA(!tahy.empty() && NaVolnychPolickach(tahy, r));
    const std::string text = ZapisPoziciu(tahy);
    KONTROLA(std::all_of(text.begin(), text.end(),
                         [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }));
    KONTROLA(text.size() <= vstup.size());
    const auto znova = CitajPoziciu(text, r.Stlpcov, r.Riadkov);
    KONTROLA(std::holds_alternative<std::vector<POINT>>(znova));
    KONTROLA(std::get<std::vector<POINT>>(znova) == tahy);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view vstup(reinterpret_cast<const char*>(Data), Size);
    OverPsq(vstup);
    for (const TRozmer& r : PLOCHY) OverPoziciu(vstup, r);
    return 0;
}
