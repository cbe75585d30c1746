#pragma once
// The three levels behind one face for the programs that pit them against each other: each is told
// every stone as it falls and asked for its move. A referee that knows the rule (five or more in a
// row), and the openings the matches start from.

#include "ai/AIUnit.h"
#include "ai/Majster.h"
#include "ai/Pozicia.h"
#include "ai/Uroven.h"
#include "ai/Zaciatocnik.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

class THrac {
  public:
    virtual ~THrac() = default;
    // A stone of either side has been placed (the player's own included).
    virtual void Kamen(int32_t X, int32_t Y, bool Strana) = 0;
    // The move for Strana in Pozicia (which holds every stone told so far).
    virtual std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) = 0;
};

// Bezny keeps its own copy, as the game's controller feeds it.
class TBeznyHrac : public THrac {
  public:
    TBeznyHrac(bool Strana, uint8_t VelX, uint8_t VelY) : Ai(Strana, VelX, VelY, nullptr) {}
    void Kamen(int32_t X, int32_t Y, bool Strana) override {
        Ai.ZaznacTah(X, Y, Strana);
        Ai.OhodnotPolicka(X, Y);
    }
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool) override {
        const POINT p = Ai.MaxOhodnotenie();
        if (Pozicia.Na(p.X, p.Y) == TObsah::Prazdne) return p;
        // No free cell scores 0 or more: the game would refuse its move; the first free cell stands in.
        for (int32_t x = 0; x < Pozicia.VelX; ++x)
            for (int32_t y = 0; y < Pozicia.VelY; ++y)
                if (Pozicia.Na(x, y) == TObsah::Prazdne) return POINT{x, y};
        return std::nullopt;
    }

  private:
    TTrelunAI Ai;
};

class TMajsterHrac : public THrac {
  public:
    // A move gets Ms milliseconds, or Uzly nodes when Ms is 0.
    TMajsterHrac(int32_t Ms, uint64_t Uzly, size_t Bajtov = TMajster::PREDVOLENE_BAJTY)
        : Majster(Bajtov), Ms(Ms), Uzly(Uzly) {}
    void Kamen(int32_t, int32_t, bool) override {}
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) override {
        TLimitHladania l;
        if (Ms > 0) l.Koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
        else l.MaxUzlov = Uzly;
        Posledny = Majster.NajdiTah(Pozicia, Strana, l);
        return Posledny.Tah;
    }
    TVysledokHladania Posledny;

  private:
    TMajster Majster;
    int32_t Ms;
    uint64_t Uzly;
};

class TZaciatocnikHrac : public THrac {
  public:
    explicit TZaciatocnikHrac(uint64_t Zarodok) : Zaciatocnik(Zarodok) {}
    void Kamen(int32_t, int32_t, bool) override {}
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) override {
        return Zaciatocnik.NajdiTah(Pozicia, Strana);
    }

  private:
    TZaciatocnik Zaciatocnik;
};

inline const char* NazovUrovne(TUroven u) {
    switch (u) {
    case TUroven::Zaciatocnik: return "Zaciatocnik";
    case TUroven::Bezny: return "Bezny";
    case TUroven::Majster: return "Majster";
    }
    return "?";
}

// True when the stone just placed on (X, Y) stands in an unbroken line of five or more of its side.
inline bool JePatka(const TPozicia& P, int32_t X, int32_t Y) {
    const TObsah o = P.Na(X, Y);
    static constexpr int32_t OSI[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto& os : OSI) {
        int32_t n = 1;
        for (int32_t smer : {1, -1})
            for (int32_t k = 1; k < 5; ++k) {
                const int32_t x = X + smer * k * os[0], y = Y + smer * k * os[1];
                if (!P.NaPloche(x, y) || P.Na(x, y) != o) break;
                ++n;
            }
        if (n >= 5) return true;
    }
    return false;
}

// The cells on which Strana would complete a five now.
inline std::vector<POINT> Doplnenia(TPozicia P, bool Strana) {
    std::vector<POINT> v;
    for (int32_t x = 0; x < P.VelX; ++x)
        for (int32_t y = 0; y < P.VelY; ++y) {
            if (P.Na(x, y) != TObsah::Prazdne) continue;
            P.Poloz(x, y, KamenStrany(Strana));
            if (JePatka(P, x, y)) v.push_back({x, y});
            P.Poloz(x, y, TObsah::Prazdne);
        }
    return v;
}

// An opening: 2 to 4 stones, X first and alternating, within two cells of the middle.
struct TOtvorenie {
    std::vector<POINT> Kamene;
};
inline TOtvorenie NahodneOtvorenie(std::mt19937_64& g, uint8_t VelX, uint8_t VelY) {
    TOtvorenie o;
    const int32_t n = 2 + static_cast<int32_t>(g() % 3);
    while (static_cast<int32_t>(o.Kamene.size()) < n) {
        const POINT p{VelX / 2 - 2 + static_cast<int32_t>(g() % 5), VelY / 2 - 2 + static_cast<int32_t>(g() % 5)};
        bool volne = true;
        for (const POINT& k : o.Kamene) volne = volne && !(k == p);
        if (volne) o.Kamene.push_back(p);
    }
    return o;
}
