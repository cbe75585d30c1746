#include "ai/Rozbor.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace rozbor {
namespace {

// Below this a position counts as even: the value of about one open two.
constexpr int32_t VYROVNANE = 60;
// A proven value further than this many plies from the five is a win the search did not count.
constexpr int32_t NAJVIAC_POLTAHOV = 200;

bool Patka(const TPozicia& p, int32_t x, int32_t y) {
    const TObsah o = p.Na(x, y);
    static constexpr int32_t OSI[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (const auto& os : OSI) {
        int32_t dlzka = 1;
        for (int32_t smer : {1, -1})
            for (int32_t k = 1; k < 5; ++k) {
                const int32_t xx = x + smer * k * os[0], yy = y + smer * k * os[1];
                if (!p.NaPloche(xx, yy) || p.Na(xx, yy) != o) break;
                ++dlzka;
            }
        if (dlzka >= 5) return true;
    }
    return false;
}

// Whether the stone on (x, y) made a five that scores under the rule: the referee decides every
// rule but freestyle (an overline, X's under renju, is none).
bool Patka(const TPozicia& p, int32_t x, int32_t y, pravidla::TPravidlo pravidlo) {
    if (pravidlo == pravidla::TPravidlo::Volne) return Patka(p, x, y);
    return p.Rozhodca().JePatka(pravidlo, x, y, p.Na(x, y) == TObsah::Krizik);
}

// The empty cells on which Strana would make a five that scores.
std::vector<POINT> Doplnenia(TPozicia& p, bool strana, pravidla::TPravidlo pravidlo) {
    std::vector<POINT> v;
    const bool volne = pravidlo == pravidla::TPravidlo::Volne;
    const pravidla::TRozhodca rozhodca = volne ? pravidla::TRozhodca() : p.Rozhodca();
    for (int32_t x = 0; x < p.VelX; ++x)
        for (int32_t y = 0; y < p.VelY; ++y) {
            if (p.Na(x, y) != TObsah::Prazdne) continue;
            if (!volne) {
                if (rozhodca.JePatka(pravidlo, x, y, strana)) v.push_back({x, y});
                continue;
            }
            p.Poloz(x, y, KamenStrany(strana));
            if (Patka(p, x, y)) v.push_back({x, y});
            p.Poloz(x, y, TObsah::Prazdne);
        }
    return v;
}

std::string Tahov(int32_t n) {
    // Slovak counts: 1 ťah, 2 to 4 ťahy, 5 and more ťahov.
    const char* slovo = n == 1 ? " ťah" : (n >= 2 && n <= 4) ? " ťahy" : " ťahov";
    return std::to_string(n) + slovo;
}

} // namespace

TVerdikt Posud(bool Strana, const TVysledokHladania& v) {
    TVerdikt d;
    // Beyond ISTA_VYHRA a win is proven VYHRA - |Hodnota| plies from the five, the move to come the
    // first of them: the side to move makes its five on an odd ply, the other side on an even one.
    const int32_t poltahov = TMajster::VYHRA - std::abs(v.Hodnota);
    if (v.Hodnota > TMajster::ISTA_VYHRA) {
        d.Vitaz = Strana;
        d.Tahov = std::max(1, (poltahov + 1) / 2);
    } else if (v.Hodnota < -TMajster::ISTA_VYHRA) {
        d.Vitaz = !Strana;
        d.Tahov = std::max(1, poltahov / 2);
    }
    if (poltahov > NAJVIAC_POLTAHOV) d.Tahov = 0;
    d.Hodnota = Strana ? v.Hodnota : -v.Hodnota;
    return d;
}

std::optional<int32_t> Dohraj(TMajster& Utocnik, TMajster& Obranca, TPozicia p, bool Strana, uint64_t Uzly,
                              int32_t Najviac, const std::atomic<bool>* Zrus, pravidla::TPravidlo Pravidlo) {
    if (Najviac <= 0 || (Zrus && Zrus->load())) return std::nullopt;
    TLimitHladania limit;
    limit.MaxUzlov = Uzly;
    const TVysledokHladania v = Utocnik.NajdiTah(p, Strana, limit, Zrus, Pravidlo);
    if (!v.Tah || p.Na(v.Tah->X, v.Tah->Y) != TObsah::Prazdne) return std::nullopt;
    p.Poloz(v.Tah->X, v.Tah->Y, KamenStrany(Strana));
    if (Patka(p, v.Tah->X, v.Tah->Y, Pravidlo)) return 1;
    if (!Doplnenia(p, !Strana, Pravidlo).empty()) return std::nullopt;
    std::vector<POINT> obrany = Doplnenia(p, Strana, Pravidlo);
    // Two fives to make: whichever is blocked, the other comes next.
    if (obrany.size() > 1) return Najviac >= 2 ? std::optional<int32_t>(2) : std::nullopt;
    if (obrany.empty()) {
        const TVysledokHladania o = Obranca.NajdiTah(p, !Strana, limit, Zrus, Pravidlo);
        if (!o.Tah) return std::nullopt;
        obrany.push_back(*o.Tah);
    }
    p.Poloz(obrany[0].X, obrany[0].Y, KamenStrany(!Strana));
    if (Patka(p, obrany[0].X, obrany[0].Y, Pravidlo)) return std::nullopt;
    const std::optional<int32_t> dalej = Dohraj(Utocnik, Obranca, p, Strana, Uzly, Najviac - 1, Zrus, Pravidlo);
    if (!dalej) return std::nullopt;
    return 1 + *dalej;
}

std::vector<POINT> HratelnaCast(TPozicia p, bool Strana, const std::vector<POINT>& Variant,
                                pravidla::TPravidlo Pravidlo) {
    std::vector<POINT> v;
    for (const POINT& t : Variant) {
        if (!p.NaPloche(t.X, t.Y) || !p.Rozhodca().MozeHrat(Pravidlo, t.X, t.Y, Strana)) break;
        v.push_back(t);
        p.Poloz(t.X, t.Y, KamenStrany(Strana));
        Strana = !Strana;
    }
    return v;
}

std::string Text(const TVerdikt& d) {
    if (d.Vitaz && d.Tahov == 0) return std::string(*d.Vitaz ? "X" : "O") + " má vynútenú výhru";
    if (d.Vitaz) return std::string(*d.Vitaz ? "X" : "O") + " vyhrá najneskôr za " + Tahov(d.Tahov);
    if (std::abs(d.Hodnota) < VYROVNANE) return "Vyrovnaná pozícia";
    // In tenths of a hundred points, as a reader of scores expects a small number.
    const int32_t desatiny = std::abs(d.Hodnota) / 10;
    return std::string("Lepšie stojí ") + (d.Hodnota > 0 ? "X" : "O") + " (+" + std::to_string(desatiny / 10) +
           "," + std::to_string(desatiny % 10) + ")";
}

} // namespace rozbor
