#include "core/Hodiny.h"

#include <algorithm>
#include <cstdio>

namespace hodiny {
namespace {

// clang-format off
constexpr TKontrola KONTROLY[] = {
    {"ziadne", 0,  0},
    {"3",      3,  0},
    {"3+2",    3,  2},
    {"5",      5,  0},
    {"5+3",    5,  3},
    {"10",     10, 0},
    {"10+5",   10, 5},
    {"20",     20, 0},
    {"20+10",  20, 10},
};
// clang-format on

size_t I(bool strana) {
    return strana ? 1 : 0;
}

} // namespace

std::span<const TKontrola> Kontroly() {
    return KONTROLY;
}

const TKontrola* Kontrola(const std::string& Kluc) {
    for (const TKontrola& k : KONTROLY)
        if (Kluc == k.Kluc) return &k;
    return nullptr;
}

std::string Popis(const TKontrola& k) {
    std::string p = std::to_string(k.Minut) + " min";
    if (k.Pridavok > 0) p += " + " + std::to_string(k.Pridavok) + " s";
    return p;
}

void THodiny::Zacni(const TKontrola& k, bool strana) {
    Minut = k.Minut;
    Sekund = k.Pridavok;
    Strana = strana;
    Bezi = false;
    for (bool s : {true, false}) {
        Zostatok[I(s)] = NaPlochu();
    }
}

void THodiny::Zastav(TCas teraz) {
    if (!Bezi) return;
    Zostatok[I(Strana)] -= teraz - Od;
    Bezi = false;
}

void THodiny::Spusti(TCas teraz) {
    if (Bezi || !Aktivne()) return;
    Od = teraz;
    Bezi = true;
}

void THodiny::Tah(bool s, TCas teraz) {
    if (!Aktivne()) return;
    const bool bezali = Bezi;
    Zastav(teraz);
    // The time a side spent is what its clock ran: a move made out of turn (never in the game) would
    // charge nothing.
    Zostatok[I(s)] += Pridavok();
    Strana = !s;
    if (bezali) Spusti(teraz);
}

void THodiny::Vrat(bool s, TCas teraz) {
    if (!Aktivne()) return;
    const bool bezali = Bezi;
    Zastav(teraz);
    // The time spent stays spent; only the seconds the move earned go with it, so taking back and
    // playing again earns nothing.
    Zostatok[I(s)] = std::max(Zostatok[I(s)] - Pridavok(), TTrvanie::zero());
    Strana = s;
    if (bezali) Spusti(teraz);
}

TTrvanie THodiny::Zostava(bool s, TCas teraz) const {
    TTrvanie z = Zostatok[I(s)];
    if (Bezi && s == Strana) z -= teraz - Od;
    return std::max(z, TTrvanie::zero());
}

std::optional<bool> THodiny::Vyprsal(TCas teraz) const {
    if (!Aktivne() || Zostava(Strana, teraz) > TTrvanie::zero()) return std::nullopt;
    return Strana;
}

std::string Zapis(TTrvanie z) {
    using namespace std::chrono;
    const int64_t desatiny = (duration_cast<nanoseconds>(z).count() + 99'999'999) / 100'000'000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%lld", static_cast<long long>(desatiny / 600),
                  static_cast<long long>(desatiny / 10 % 60), static_cast<long long>(desatiny % 10));
    return text;
}

std::chrono::milliseconds CasNaTah(TTrvanie zostava, TTrvanie pridavok, std::chrono::milliseconds najviac) {
    using namespace std::chrono;
    // A thirtieth of what is left: even a game of a hundred moves leaves more than a twentieth of the
    // board's time at its end; the seconds added come back after the move, less a margin for the
    // answer's way to the board.
    const auto cas = duration_cast<milliseconds>(zostava / 30 + pridavok * 3 / 4);
    return std::clamp(cas, milliseconds(5), najviac);
}

} // namespace hodiny
