// A match of two levels from varied openings: every opening (2 to 4 stones near the middle) is played
// twice, the colours swapped, on each of the three boards. Prints games, wins, draws and losses of the
// first level per board and colour, its score (a draw counts half), the time its moves took, and for
// the beginner how often it let its own five or the block of a four go.
//
//   zapas [first] [second] [openings per board] [ms per move of Majster, or Nnodes] [seed] [rule]
//   (rule: volne, standard or renju; the referee of the game judges fives and forbidden moves)
//   zapas majster bezny 34 100        # 204 games, Majster with 0.1 s a move
//   zapas zaciatocnik bezny 50        # 300 games

#include "Hraci.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

struct TNastavenie {
    TUroven Prvy = TUroven::Majster, Druhy = TUroven::Bezny;
    int32_t Otvoreni = 34;
    int32_t Ms = 100;
    uint64_t Uzly = 0;
    uint64_t Zarodok = 2024;
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
};

TUroven Uroven(const char* s) {
    if (std::strcmp(s, "zaciatocnik") == 0) return TUroven::Zaciatocnik;
    if (std::strcmp(s, "bezny") == 0) return TUroven::Bezny;
    if (std::strcmp(s, "majster") == 0) return TUroven::Majster;
    std::fprintf(stderr, "neznama uroven: %s\n", s);
    std::exit(2);
}

struct TStatistika {
    int32_t Hry = 0, Vyhry = 0, Remizy = 0, Prehry = 0;
};

struct TMeranie {
    std::vector<double> CasyMs;      // the first level's moves, when it is Majster
    int32_t ZmeskanePatky = 0;       // the beginner had a five and did not make it
    int32_t ZmeskaneBloky = 0;       // the other side had a four, the beginner neither blocked nor won
    int32_t NeplatneTahy = 0;
};

std::unique_ptr<THrac> Vytvor(TUroven u, bool Strana, uint8_t vx, uint8_t vy, const TNastavenie& n, uint64_t zarodok) {
    switch (u) {
    case TUroven::Bezny: return std::make_unique<TBeznyHrac>(Strana, vx, vy, n.Pravidlo);
    case TUroven::Majster: return std::make_unique<TMajsterHrac>(n.Ms, n.Uzly, TMajster::PREDVOLENE_BAJTY, n.Pravidlo);
    case TUroven::Zaciatocnik: return std::make_unique<TZaciatocnikHrac>(zarodok, n.Pravidlo);
    }
    return nullptr;
}

// +1 the first level won, -1 the second, 0 a draw (the board filled).
int32_t Hraj(uint8_t vx, uint8_t vy, const TOtvorenie& o, bool PrvyJeX, const TNastavenie& n, uint64_t zarodok,
             TMeranie& m) {
    TPozicia p(vx, vy);
    PodlaStrany<std::unique_ptr<THrac>> hraci;
    hraci[PrvyJeX] = Vytvor(n.Prvy, PrvyJeX, vx, vy, n, zarodok);
    hraci[!PrvyJeX] = Vytvor(n.Druhy, !PrvyJeX, vx, vy, n, zarodok ^ 0x5555);
    bool strana = true;
    std::vector<POINT> zapis;
    // With ZAPIS set in the environment, the moves of every game the first level does not win.
    auto vypis = [&](int32_t vysledok) {
        if (vysledok <= 0 && std::getenv("ZAPIS") != nullptr) {
            std::printf("  %dx%d, first level %s, %s:", vx, vy, PrvyJeX ? "X" : "O", vysledok < 0 ? "lost" : "drew");
            for (const POINT& t : zapis) std::printf(" %d:%d", t.X, t.Y);
            std::printf("\n");
        }
        return vysledok;
    };
    auto poloz = [&](POINT t) {
        zapis.push_back(t);
        p.Poloz(t.X, t.Y, KamenStrany(strana));
        hraci[true]->Kamen(t.X, t.Y, strana);
        hraci[false]->Kamen(t.X, t.Y, strana);
    };
    for (const POINT& k : o.Kamene) {
        poloz(k);
        strana = !strana;
    }
    for (;;) {
        const bool prvy = strana == PrvyJeX;
        const TUroven u = prvy ? n.Prvy : n.Druhy;
        std::vector<POINT> vlastne, jeho;
        if (u == TUroven::Zaciatocnik) {
            vlastne = Doplnenia(p, strana);
            jeho = Doplnenia(p, !strana);
        }
        const auto t0 = std::chrono::steady_clock::now();
        const std::optional<POINT> t = hraci[strana]->Tah(p, strana);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (!t) return vypis(0);
        if (!p.NaPloche(t->X, t->Y) || p.Na(t->X, t->Y) != TObsah::Prazdne ||
            !p.Rozhodca().MozeHrat(n.Pravidlo, t->X, t->Y, strana)) {
            ++m.NeplatneTahy;
            return vypis(prvy ? -1 : 1);
        }
        if (prvy && u == TUroven::Majster) m.CasyMs.push_back(ms);
        if (u == TUroven::Zaciatocnik) {
            auto medzi = [&](const std::vector<POINT>& v) { return std::find(v.begin(), v.end(), *t) != v.end(); };
            if (!vlastne.empty() && !medzi(vlastne)) ++m.ZmeskanePatky;
            else if (vlastne.empty() && !jeho.empty() && !medzi(jeho)) ++m.ZmeskaneBloky;
        }
        poloz(*t);
        if (n.Pravidlo == pravidla::TPravidlo::Volne ? JePatka(p, t->X, t->Y)
                                                    : p.Rozhodca().JePatka(n.Pravidlo, t->X, t->Y, strana))
            return vypis(prvy ? 1 : -1);
        strana = !strana;
    }
}

double Percentil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

} // namespace

int main(int argc, char** argv) {
    TNastavenie n;
    if (argc > 1) n.Prvy = Uroven(argv[1]);
    if (argc > 2) n.Druhy = Uroven(argv[2]);
    if (argc > 3) n.Otvoreni = std::atoi(argv[3]);
    if (argc > 4) {
        if (argv[4][0] == 'N') {
            n.Ms = 0;
            n.Uzly = std::strtoull(argv[4] + 1, nullptr, 10);
        } else {
            n.Ms = std::atoi(argv[4]);
        }
    }
    if (argc > 5) n.Zarodok = std::strtoull(argv[5], nullptr, 10);
    if (argc > 6 && !pravidla::PravidloZKluca(argv[6], n.Pravidlo)) {
        std::fprintf(stderr, "nezname pravidlo: %s\n", argv[6]);
        return 2;
    }

    struct TRozmer {
        uint8_t X, Y;
    };
    const TRozmer rozmery[] = {{20, 16}, {30, 23}, {40, 28}};
    std::mt19937_64 g(n.Zarodok);
    TMeranie m;
    TStatistika spolu;
    const auto zaciatok = std::chrono::steady_clock::now();
    std::printf("%s against %s, %d openings a board, each with both colours, rule %s; Majster: %s\n",
                NazovUrovne(n.Prvy), NazovUrovne(n.Druhy), n.Otvoreni, pravidla::KlucPravidla(n.Pravidlo),
                n.Ms > 0 ? (std::to_string(n.Ms) + " ms a move").c_str()
                         : (std::to_string(n.Uzly) + " nodes a move").c_str());
    std::printf("%-8s %-6s %6s %6s %6s %6s\n", "board", "plays", "games", "wins", "draws", "losses");
    for (const TRozmer& r : rozmery) {
        PodlaStrany<TStatistika> s;
        for (int32_t i = 0; i < n.Otvoreni; ++i) {
            const TOtvorenie o = NahodneOtvorenie(g, r.X, r.Y);
            const uint64_t zarodok = g();
            for (bool prvyJeX : {true, false}) {
                const int32_t v = Hraj(r.X, r.Y, o, prvyJeX, n, zarodok, m);
                TStatistika& t = s[prvyJeX];
                ++t.Hry;
                (v > 0 ? t.Vyhry : v < 0 ? t.Prehry : t.Remizy)++;
            }
        }
        for (bool x : {true, false}) {
            const TStatistika& t = s[x];
            std::printf("%2dx%-5d %-6s %6d %6d %6d %6d\n", r.X, r.Y, x ? "X" : "O", t.Hry, t.Vyhry, t.Remizy, t.Prehry);
            spolu.Hry += t.Hry;
            spolu.Vyhry += t.Vyhry;
            spolu.Remizy += t.Remizy;
            spolu.Prehry += t.Prehry;
        }
        std::fflush(stdout);
    }
    const double skore = 100.0 * (spolu.Vyhry + 0.5 * spolu.Remizy) / std::max(1, spolu.Hry);
    std::printf("%-15s %6d %6d %6d %6d   score %.1f %%, wins %.1f %%\n", "all", spolu.Hry, spolu.Vyhry,
                spolu.Remizy, spolu.Prehry, skore, 100.0 * spolu.Vyhry / std::max(1, spolu.Hry));
    if (!m.CasyMs.empty())
        std::printf("Majster's moves: %zu, median %.1f ms, 95th percentile %.1f ms, worst %.1f ms\n", m.CasyMs.size(),
                    Percentil(m.CasyMs, 0.5), Percentil(m.CasyMs, 0.95), Percentil(m.CasyMs, 1.0));
    if (n.Prvy == TUroven::Zaciatocnik)
        std::printf("Zaciatocnik let its own five go %d times and a four unblocked %d times\n", m.ZmeskanePatky,
                    m.ZmeskaneBloky);
    if (m.NeplatneTahy > 0) std::printf("illegal moves: %d\n", m.NeplatneTahy);
    std::printf("the match took %.0f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count());
    return 0;
}
