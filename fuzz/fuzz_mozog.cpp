// The engine protocol against arbitrary bytes, as a manager or a brain program may send them: the
// cutting into lines, every line as a command and as a brain's answer, and a whole conversation
// with the brain's session, whose search sometimes answers a cell it may not play.

#include "Kontrola.h"

#include "mozog/Prikazy.h"
#include "mozog/Relacia.h"
#include "mozog/Riadky.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

bool JedenRiadok(std::string_view Text) {
    return Text.find_first_of("\r\n") == std::string_view::npos;
}

bool BezRiadiacich(std::string_view Text) {
    for (char c : Text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

// The lines the cutter must give: every run between line ends, cut to the bound and marked if
// longer. Empty runs give nothing.
std::vector<std::pair<std::string, bool>> OcakavaneRiadky(std::string_view Bajty, std::size_t Hranica) {
    std::vector<std::pair<std::string, bool>> riadky;
    std::size_t od = 0;
    while (od <= Bajty.size()) {
        const std::size_t koniec = std::min(Bajty.find_first_of("\r\n", od), Bajty.size());
        const std::string_view usek = Bajty.substr(od, koniec - od);
        if (!usek.empty()) riadky.emplace_back(std::string(usek.substr(0, Hranica)), usek.size() > Hranica);
        od = koniec + 1;
    }
    return riadky;
}

// Cuts Bajty in chunks whose sizes the bytes themselves choose.
std::vector<std::pair<std::string, bool>> Rozdel(std::string_view Bajty, std::size_t Hranica) {
    TDelicRiadkov delic(Hranica);
    std::vector<std::pair<std::string, bool>> riadky;
    std::string r;
    bool dlhy = false;
    for (std::size_t i = 0; i < Bajty.size();) {
        const std::size_t kus = 1 + static_cast<unsigned char>(Bajty[i]) % 23;
        delic.Pridaj(Bajty.substr(i, kus));
        i += kus;
        while (delic.Dalsi(r, dlhy)) riadky.emplace_back(r, dlhy);
    }
    if (delic.Zvysok(r, dlhy)) riadky.emplace_back(r, dlhy);
    return riadky;
}

void OverPrikaz(const std::string& Riadok) {
    const TPrikaz p = ParsujPrikaz(Riadok);
    if (p.Druh == TDruhPrikazu::Neznamy || p.Druh == TDruhPrikazu::Zly) {
        KONTROLA(BezRiadiacich(p.Text) && p.Text.size() <= 200);
        return;
    }
    // A command read is a command written the same way, and numbers stay within their digits.
    KONTROLA(ParsujPrikaz(ZapisPrikaz(p)) == p);
    for (int32_t c : p.Cisla) KONTROLA(c >= 0 && c <= 999999999);
}

void OverOdpoved(const std::string& Riadok) {
    const TOdpoved o = ParsujOdpoved(Riadok);
    const std::string zapis = ZapisOdpoved(o);
    KONTROLA(JedenRiadok(zapis) && BezRiadiacich(zapis) && zapis.size() <= 8 + MAX_TEXT_ODPOVEDE);
    if (o.Druh == TDruhOdpovede::Nezmysel) return;
    const TOdpoved znova = ParsujOdpoved(zapis);
    KONTROLA(znova.Druh == o.Druh && znova.Tah == o.Tah);
    KONTROLA(ZapisOdpoved(znova) == zapis);
    if (o.Druh == TDruhOdpovede::Tah) KONTROLA(o.Tah.X >= 0 && o.Tah.Y >= 0);
}

// Answers the first empty cell, but every fifth search a cell the bytes choose, empty or not, on
// the board or off it: the session must never pass such a move on.
class THladacZKorpusu final : public THladac {
  public:
    explicit THladacZKorpusu(std::string_view Bajty) : FBajty(Bajty) {}
    TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania&, std::size_t,
                             pravidla::TPravidlo, bool) override {
        KONTROLA(Strana);
        Posledna = Pozicia;
        TVysledokHladania v;
        const std::size_t n = ++FHladani;
        if (n % 5 == 0 && !FBajty.empty()) {
            const auto b = [&](std::size_t i) {
                return static_cast<unsigned char>(FBajty[(n + i) % FBajty.size()]);
            };
            v.Tah = POINT{b(0) % 110 - 5, b(1) % 110 - 5};
            return v;
        }
        for (int32_t x = 0; x < Pozicia.VelX && !v.Tah; ++x)
            for (int32_t y = 0; y < Pozicia.VelY && !v.Tah; ++y)
                if (Pozicia.Na(x, y) == TObsah::Prazdne) v.Tah = POINT{x, y};
        return v;
    }
    void NovaHra(std::size_t) override {}
    TPozicia Posledna;

  private:
    std::string_view FBajty;
    std::size_t FHladani = 0;
};

void OverRelaciu(const std::vector<std::pair<std::string, bool>>& Riadky, std::string_view Bajty) {
    THladacZKorpusu hladac(Bajty);
    TRelacia relacia(hladac);
    const auto t0 = THodiny::now();
    for (const auto& [riadok, dlhy] : Riadky) {
        const bool citalaPlochu = relacia.CitaPlochu();
        std::vector<std::string> vystup;
        if (!relacia.Spracuj(riadok, dlhy, t0, vystup)) {
            KONTROLA(vystup.empty());
            return;
        }
        // Between BOARD and DONE nothing is answered; DONE is answered once; INFO never (a MESSAGE,
        // which is no answer, may say what it did not take).
        if (citalaPlochu && relacia.CitaPlochu()) KONTROLA(vystup.empty());
        std::size_t odpovedi = 0;
        for (const std::string& o : vystup) odpovedi += ParsujOdpoved(o).Druh != TDruhOdpovede::Message;
        KONTROLA(odpovedi <= 1);
        if (!citalaPlochu && PrikazRiadku(riadok) == TDruhPrikazu::Info) KONTROLA(odpovedi == 0);
        for (const std::string& o : vystup) {
            KONTROLA(!o.empty() && JedenRiadok(o) && o.size() <= 8 + MAX_TEXT_ODPOVEDE);
            const TOdpoved odpoved = ParsujOdpoved(o);
            KONTROLA(odpoved.Druh == TDruhOdpovede::Tah || odpoved.Druh == TDruhOdpovede::Ok ||
                     odpoved.Druh == TDruhOdpovede::Message || odpoved.Druh == TDruhOdpovede::Error ||
                     odpoved.Druh == TDruhOdpovede::Unknown || o.rfind("name=\"Trelun\"", 0) == 0);
            if (odpoved.Druh != TDruhOdpovede::Tah) continue;
            // A move is on a cell that was empty when it was chosen (PLAY: where the manager said),
            // and is the brain's stone now.
            const POINT t = odpoved.Tah;
            const TPozicia& po = *relacia.Plocha();
            KONTROLA(po.NaPloche(t.X, t.Y) && po.Na(t.X, t.Y) == TRelacia::VLASTNY);
            const bool hrajNaPokyn = ParsujPrikaz(riadok).Druh == TDruhPrikazu::Play;
            if (!hrajNaPokyn) {
                KONTROLA(hladac.Posledna.Na(t.X, t.Y) == TObsah::Prazdne);
                TPozicia cakana = hladac.Posledna;
                cakana.Poloz(t.X, t.Y, TRelacia::VLASTNY);
                KONTROLA(cakana.Policka == po.Policka);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view bajty(reinterpret_cast<const char*>(Data), Size);

    // The cutter, with a small bound so that cutting happens often.
    const std::size_t hranica = Size == 0 ? 8 : 4 + Data[0] % 61;
    const auto riadky = Rozdel(bajty, hranica);
    KONTROLA(riadky == OcakavaneRiadky(bajty, hranica));

    const auto naozaj = Rozdel(bajty, MAX_RIADOK);
    for (const auto& [riadok, dlhy] : naozaj) {
        KONTROLA(!riadok.empty() && riadok.size() <= MAX_RIADOK && JedenRiadok(riadok));
        OverPrikaz(riadok);
        OverOdpoved(riadok);
    }
    OverRelaciu(naozaj, bajty);
    return 0;
}
