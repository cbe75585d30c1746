#pragma once
// The three levels behind one face for the programs that pit them against each other: each is told
// every stone as it falls and asked for its move; and the openings the matches start from. The
// referee is the tests' (tests/ai/Rozhodca.h).

#include "ai/AIUnit.h"
#include "ai/Majster.h"
#include "ai/Pozicia.h"
#include "ai/Uroven.h"
#include "ai/Zaciatocnik.h"
#include "Rozhodca.h"
#include "stary/Majster.h"

#include <chrono>
#include <cstdio>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

class THrac {
  public:
    virtual ~THrac() = default;
    // A stone of either side has been placed (the player's own included).
    virtual void Kamen(int32_t X, int32_t Y, bool Strana) = 0;
    // The move for Strana in Pozicia (which holds every stone told so far).
    virtual std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) = 0;
};

// Bezny keeps its own copy, as the game's controller feeds it; the board's referee tells it the cells
// its rule forbids it, as the game's board does.
class TBeznyHrac : public THrac {
  public:
    TBeznyHrac(bool Strana, uint8_t VelX, uint8_t VelY, pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne)
        : Ai(Strana, VelX, VelY, nullptr), Pravidlo(Pravidlo) {}
    void Kamen(int32_t X, int32_t Y, bool Strana) override {
        Ai.ZaznacTah(X, Y, Strana);
        Ai.OhodnotPolicka(X, Y);
    }
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) override {
        if (Pravidlo == pravidla::TPravidlo::Renju && Strana) {
            const pravidla::TRozhodca r = Pozicia.Rozhodca();
            Ai.Nesmie = [&r](int32_t x, int32_t y) { return r.JeZakazany(x, y); };
            const POINT p = Ai.MaxOhodnotenie();
            Ai.Nesmie = nullptr;
            if (Pozicia.Na(p.X, p.Y) == TObsah::Prazdne && !r.JeZakazany(p.X, p.Y)) return p;
            for (int32_t x = 0; x < Pozicia.VelX; ++x)
                for (int32_t y = 0; y < Pozicia.VelY; ++y)
                    if (r.MozeHrat(Pravidlo, x, y, true)) return POINT{x, y};
            return std::nullopt;
        }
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
    pravidla::TPravidlo Pravidlo;
};

// Majster as it is (TMajster) or the frozen baseline (stary::TMajster): the same face.
template <class Majster_, class Limit_, class Vysledok_>
class TMajsterHracZ : public THrac {
  public:
    // A move gets Ms milliseconds, or Uzly nodes when Ms is 0.
    TMajsterHracZ(int32_t Ms, uint64_t Uzly, size_t Bajtov = TMajster::PREDVOLENE_BAJTY,
                  pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne)
        : Majster(Bajtov), Ms(Ms), Uzly(Uzly), Pravidlo(Pravidlo) {}
    void Kamen(int32_t, int32_t, bool) override {}
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) override {
        Limit_ l;
        if (Ms > 0) l.Koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
        else l.MaxUzlov = Uzly;
        // The baseline knows freestyle only.
        if constexpr (std::is_same_v<Majster_, TMajster>) Posledny = Majster.NajdiTah(Pozicia, Strana, l, nullptr, Pravidlo);
        else Posledny = Majster.NajdiTah(Pozicia, Strana, l);
        return Posledny.Tah;
    }
    Majster_& Objekt() { return Majster; }
    Vysledok_ Posledny;

  private:
    Majster_ Majster;
    int32_t Ms;
    uint64_t Uzly;
    pravidla::TPravidlo Pravidlo;
};
using TMajsterHrac = TMajsterHracZ<TMajster, TLimitHladania, TVysledokHladania>;
using TStaryMajsterHrac = TMajsterHracZ<stary::TMajster, stary::TLimitHladania, stary::TVysledokHladania>;

class TZaciatocnikHrac : public THrac {
  public:
    explicit TZaciatocnikHrac(uint64_t Zarodok, pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne)
        : Zaciatocnik(Zarodok), Pravidlo(Pravidlo) {}
    void Kamen(int32_t, int32_t, bool) override {}
    std::optional<POINT> Tah(const TPozicia& Pozicia, bool Strana) override {
        return Zaciatocnik.NajdiTah(Pozicia, Strana, Pravidlo);
    }

  private:
    TZaciatocnik Zaciatocnik;
    pravidla::TPravidlo Pravidlo;
};

inline const char* NazovUrovne(TUroven u) {
    switch (u) {
    case TUroven::Zaciatocnik: return "Zaciatocnik";
    case TUroven::Bezny: return "Bezny";
    case TUroven::Majster: return "Majster";
    }
    return "?";
}

// An opening: its stones, X first and alternating.
struct TOtvorenie {
    std::vector<POINT> Kamene;
};

// The openings of a file of lines "x,y x,y ..." on a 20 x 20 board ('#' starts a comment), moved so
// that the board's middle (10, 10) falls on VelX / 2, VelY / 2 of the board played on. Empty when
// the file cannot be read or an opening does not fit the board.
inline std::vector<TOtvorenie> OtvoreniaZoSuboru(const std::string& Subor, uint8_t VelX, uint8_t VelY) {
    std::vector<TOtvorenie> v;
    std::FILE* f = std::fopen(Subor.c_str(), "r");
    if (f == nullptr) return v;
    char riadok[512];
    const int32_t dx = VelX / 2 - 10, dy = VelY / 2 - 10;
    bool zle = false;
    while (std::fgets(riadok, sizeof riadok, f) != nullptr) {
        if (riadok[0] == '#') continue;
        TOtvorenie o;
        int32_t x = 0, y = 0, n = 0;
        for (const char* c = riadok; std::sscanf(c, "%d,%d%n", &x, &y, &n) == 2; c += n) {
            const POINT p{x + dx, y + dy};
            if (p.X < 0 || p.Y < 0 || p.X >= VelX || p.Y >= VelY) zle = true;
            o.Kamene.push_back(p);
        }
        if (!o.Kamene.empty()) v.push_back(o);
    }
    std::fclose(f);
    if (zle) v.clear();
    return v;
}

// A random opening: 2 to 4 stones, X first and alternating, within two cells of the middle.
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
