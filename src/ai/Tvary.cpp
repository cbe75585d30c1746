#include "ai/Tvary.h"

#include <algorithm>
#include <vector>

namespace {

// What a shape in one line is worth. A cell's worth is the sum over its four lines plus the bonus of
// its class below; the steps grow so that one shape outweighs any spread of the shapes under it.
struct TVahaTvaru {
    TTvar Tvar;
    int32_t Vaha;
};
// clang-format off
constexpr std::array<TVahaTvaru, POCET_TVAROV> VAHY_TVAROV = {{
    {TTvar::Ziadny,             0},
    {TTvar::Jednotka,           1},
    {TTvar::Dvojka,             4},
    {TTvar::DvojkaOtvorena,    12},
    {TTvar::Trojka,            14},
    {TTvar::TrojkaOtvorena,    45},
    {TTvar::Stvorka,           60},
    {TTvar::StvorkaOtvorena,  800},
    {TTvar::Patka,           8000},
}};
// Shapes that threaten together are worth more than their sum: the bonus of a cell's class.
struct TBonusTriedy {
    TTrieda Trieda;
    int32_t Bonus;
};
constexpr std::array<TBonusTriedy, POCET_TRIED> BONUSY_TRIED = {{
    {TTrieda::Ziadna,          0},
    {TTrieda::Trojka,          0},
    {TTrieda::DvojitaTrojka, 300},
    {TTrieda::Stvorka,         0},
    {TTrieda::StvorkaTrojka, 500},
    {TTrieda::Vyhra,         700},
    {TTrieda::Patka,           0},
}};
// clang-format on
consteval bool TabulkySuVPoradi() {
    for (size_t i = 0; i < VAHY_TVAROV.size(); ++i)
        if (static_cast<size_t>(VAHY_TVAROV[i].Tvar) != i) return false;
    for (size_t i = 0; i < BONUSY_TRIED.size(); ++i)
        if (static_cast<size_t>(BONUSY_TRIED[i].Trieda) != i) return false;
    return true;
}
static_assert(TabulkySuVPoradi(), "a row of the weights stands out of its enum's order");
// The largest cell worth, four of the heaviest shape and the largest bonus, must fit 16 bits.
consteval int32_t NajvacsiaHodnota() {
    int32_t bonus = 0;
    for (const TBonusTriedy& b : BONUSY_TRIED) bonus = std::max(bonus, b.Bonus);
    return 4 * VAHY_TVAROV.back().Vaha + bonus;
}
static_assert(NajvacsiaHodnota() <= INT16_MAX);

// A line seen from one side: nine cells, the middle one (4) holding the side's new stone.
enum : uint8_t { VOLNE = 0, VLASTNY = 1, CUDZI = 2 };
constexpr int32_t STAVOV = 6561; // 3^8: the eight neighbours

int32_t DlzkaRadu(const std::array<uint8_t, 9>& l) {
    int32_t od = 4, po = 4;
    while (od > 0 && l[od - 1] == VLASTNY) --od;
    while (po < 8 && l[po + 1] == VLASTNY) ++po;
    return po - od + 1;
}

std::array<uint8_t, 9> Linia(int32_t stav) {
    std::array<uint8_t, 9> l{};
    for (int32_t slot = 0; slot < 8; ++slot) {
        l[slot < 4 ? slot : slot + 1] = static_cast<uint8_t>(stav % 3);
        stav /= 3;
    }
    l[4] = VLASTNY;
    return l;
}

int32_t Stav(const std::array<uint8_t, 9>& l) {
    int32_t stav = 0;
    for (int32_t slot = 7; slot >= 0; --slot) stav = stav * 3 + l[slot < 4 ? slot : slot + 1];
    return stav;
}

// The shape of every line state. A state's shape depends only on states with one more own stone, so
// they are filled from the fullest down (memoised recursion).
class TTvaryStavov {
  public:
    TTvaryStavov() : Tvary(STAVOV, NEZNAMY) {
        for (int32_t s = 0; s < STAVOV; ++s) Tvar(s);
    }
    TTvar operator[](int32_t stav) const { return static_cast<TTvar>(Tvary[static_cast<size_t>(stav)]); }

  private:
    static constexpr uint8_t NEZNAMY = 0xFF;
    std::vector<uint8_t> Tvary;

    TTvar Tvar(int32_t stav) {
        uint8_t& t = Tvary[static_cast<size_t>(stav)];
        if (t == NEZNAMY) t = static_cast<uint8_t>(Urci(stav));
        return static_cast<TTvar>(t);
    }

    TTvar Urci(int32_t stav) {
        std::array<uint8_t, 9> l = Linia(stav);
        if (DlzkaRadu(l) >= 5) return TTvar::Patka;
        int32_t doplnenia = 0;
        TTvar najlepsi = TTvar::Ziadny;
        for (size_t e = 0; e < 9; ++e) {
            if (l[e] != VOLNE) continue;
            l[e] = VLASTNY;
            if (DlzkaRadu(l) >= 5) ++doplnenia;
            else najlepsi = std::max(najlepsi, Tvar(Stav(l)));
            l[e] = VOLNE;
        }
        if (doplnenia >= 2) return TTvar::StvorkaOtvorena;
        if (doplnenia == 1) return TTvar::Stvorka;
        switch (najlepsi) {
        case TTvar::StvorkaOtvorena: return TTvar::TrojkaOtvorena;
        case TTvar::Stvorka: return TTvar::Trojka;
        case TTvar::TrojkaOtvorena: return TTvar::DvojkaOtvorena;
        case TTvar::Trojka: return TTvar::Dvojka;
        default: break;
        }
        // A five through the middle needs five cells in a row free of the other side and the edge.
        for (size_t zaciatok = 0; zaciatok + 5 <= 9; ++zaciatok)
            if (std::none_of(l.begin() + static_cast<std::ptrdiff_t>(zaciatok),
                             l.begin() + static_cast<std::ptrdiff_t>(zaciatok + 5),
                             [](uint8_t c) { return c == CUDZI; }))
                return TTvar::Jednotka;
        return TTvar::Ziadny;
    }
};

// Both sides' shapes for every 16-bit key, built once.
const std::vector<uint8_t>& VytvorTabulkuTvarov() {
    static const std::vector<uint8_t> tabulka = [] {
        const TTvaryStavov stavy;
        std::vector<uint8_t> t(1u << 16);
        for (uint32_t kluc = 0; kluc < t.size(); ++kluc) {
            int32_t pre[2] = {0, 0}; // [0] O's state, [1] X's state
            for (int32_t slot = 7; slot >= 0; --slot) {
                const uint32_t kod = (kluc >> (2 * slot)) & 3u;
                for (int32_t strana = 0; strana < 2; ++strana) {
                    const uint32_t vlastny = strana == 1 ? 1u : 2u;
                    const int32_t c = kod == 0 ? VOLNE : kod == vlastny ? VLASTNY : CUDZI;
                    pre[strana] = pre[strana] * 3 + c;
                }
            }
            t[kluc] = static_cast<uint8_t>(static_cast<uint8_t>(stavy[pre[1]]) |
                                           (static_cast<uint8_t>(stavy[pre[0]]) << 4));
        }
        return t;
    }();
    return tabulka;
}

TOcenaPolicka Ocen(TBalikTvarov tvary) {
    int32_t pocet[POCET_TVAROV] = {};
    int32_t hodnota = 0;
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t t = (tvary >> (4 * d)) & 0xF;
        if (t >= POCET_TVAROV) return {}; // never made by TvaryLinie
        ++pocet[t];
        hodnota += VAHY_TVAROV[static_cast<size_t>(t)].Vaha;
    }
    auto n = [&](TTvar t) { return pocet[static_cast<size_t>(t)]; };
    TTrieda trieda = TTrieda::Ziadna;
    if (n(TTvar::Patka) > 0) trieda = TTrieda::Patka;
    else if (n(TTvar::StvorkaOtvorena) > 0 || n(TTvar::Stvorka) >= 2) trieda = TTrieda::Vyhra;
    else if (n(TTvar::Stvorka) == 1 && n(TTvar::TrojkaOtvorena) > 0) trieda = TTrieda::StvorkaTrojka;
    else if (n(TTvar::Stvorka) == 1) trieda = TTrieda::Stvorka;
    else if (n(TTvar::TrojkaOtvorena) >= 2) trieda = TTrieda::DvojitaTrojka;
    else if (n(TTvar::TrojkaOtvorena) == 1) trieda = TTrieda::Trojka;
    return {trieda, static_cast<int16_t>(hodnota + BONUSY_TRIED[static_cast<size_t>(trieda)].Bonus)};
}

const std::vector<TOcenaPolicka>& VytvorTabulkuOcien() {
    static const std::vector<TOcenaPolicka> tabulka = [] {
        std::vector<TOcenaPolicka> t(1u << 16);
        for (uint32_t b = 0; b < t.size(); ++b) t[b] = Ocen(static_cast<TBalikTvarov>(b));
        return t;
    }();
    return tabulka;
}

} // namespace

const uint8_t* TabulkaTvarov() {
    return VytvorTabulkuTvarov().data();
}

const TOcenaPolicka* TabulkaOcien() {
    return VytvorTabulkuOcien().data();
}

uint8_t TvaryLinie(TKlucLinie kluc) {
    return TabulkaTvarov()[kluc];
}

TTvar TvarLinie(TKlucLinie kluc, bool strana) {
    const uint8_t t = TvaryLinie(kluc);
    return static_cast<TTvar>(strana ? (t & 0xF) : (t >> 4));
}

TOcenaPolicka OcenPolicko(TBalikTvarov tvary) {
    return TabulkaOcien()[tvary];
}
