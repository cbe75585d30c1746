// A match of two players: every opening is played twice, the colours swapped, on each of the three
// boards. Prints games, wins, draws and losses of the first player per board and colour, its score (a
// draw counts half) with its 95 % interval, the time its moves took, and for the beginner how often it
// let its own five or the block of a four go.
//
//   zapas [options] [first] [second] [openings per board] [ms per move of Majster, or Nnodes] [seed] [rule]
//   rule: volne, standard or renju; the referee of the game judges fives and forbidden moves (the
//   baseline knows freestyle only)
//   players: majster, stary (Majster frozen as the baseline, bench/ai/stary), bezny, zaciatocnik
//   openings per board: a number of random ones (2 to 4 stones near the middle), or "subor" for the
//   forty even openings of otvorenia.txt (shifted to the middle of each board)
//   options: -jN games played at once (at most 4: the machine is shared), -vN threads of the new
//   Majster (1 unless given), -bWxH only this board (repeatable)
//
//   nice zapas -j4 majster stary subor 1000       # 240 games, a second a move
//   zapas majster bezny 34 100                    # 204 games, Majster with 0.1 s a move
//   zapas zaciatocnik bezny 50                    # 300 games

#include "Hraci.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace {

enum class THracZapasu : uint8_t { Zaciatocnik, Bezny, Majster, Stary };

const char* Nazov(THracZapasu h) {
    switch (h) {
    case THracZapasu::Zaciatocnik: return "Zaciatocnik";
    case THracZapasu::Bezny: return "Bezny";
    case THracZapasu::Majster: return "Majster";
    case THracZapasu::Stary: return "Majster (baseline)";
    }
    return "?";
}

constexpr int32_t NAJVIAC_NARAZ = 4;

struct TRozmer {
    uint8_t X, Y;
};

struct TNastavenie {
    THracZapasu Prvy = THracZapasu::Majster, Druhy = THracZapasu::Bezny;
    int32_t Otvoreni = 34;
    bool ZoSuboru = false;
    int32_t Ms = 100;
    uint64_t Uzly = 0;
    uint64_t Zarodok = 2024;
    int32_t Naraz = 1;
    int32_t Vlakna = 1;
    std::vector<TRozmer> Rozmery;
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne;
};

THracZapasu Hrac(const char* s) {
    if (std::strcmp(s, "zaciatocnik") == 0) return THracZapasu::Zaciatocnik;
    if (std::strcmp(s, "bezny") == 0) return THracZapasu::Bezny;
    if (std::strcmp(s, "majster") == 0) return THracZapasu::Majster;
    if (std::strcmp(s, "stary") == 0) return THracZapasu::Stary;
    std::fprintf(stderr, "neznamy hrac: %s\n", s);
    std::exit(2);
}

bool JeMajster(THracZapasu h) {
    return h == THracZapasu::Majster || h == THracZapasu::Stary;
}

struct TStatistika {
    int32_t Hry = 0, Vyhry = 0, Remizy = 0, Prehry = 0;
};

struct TMeranie {
    std::vector<double> CasyMs;      // the first player's moves, when it is a Majster
    int32_t ZmeskanePatky = 0;       // the beginner had a five and did not make it
    int32_t ZmeskaneBloky = 0;       // the other side had a four, the beginner neither blocked nor won
    int32_t NeplatneTahy = 0;
    std::string Zapis;               // with ZAPIS set, the games the first player did not win
    // With ROZPIS set: where the new Majster's time went, for each of its moves that was searched.
    struct TTah {
        TVysledokHladania::TRozpis Rozpis;
        int32_t Hlbka = 0;
        double Ms = 0;
    };
    std::vector<TTah> Rozpisy;
};

std::unique_ptr<THrac> Vytvor(THracZapasu u, bool Strana, uint8_t vx, uint8_t vy, const TNastavenie& n,
                              uint64_t zarodok) {
    switch (u) {
    case THracZapasu::Bezny: return std::make_unique<TBeznyHrac>(Strana, vx, vy, n.Pravidlo);
    case THracZapasu::Majster: {
        auto m = std::make_unique<TMajsterHrac>(n.Ms, n.Uzly, TMajster::PREDVOLENE_BAJTY, n.Pravidlo);
        m->Objekt().NastavVlakna(n.Vlakna);
        return m;
    }
    case THracZapasu::Stary: return std::make_unique<TStaryMajsterHrac>(n.Ms, n.Uzly);
    case THracZapasu::Zaciatocnik: return std::make_unique<TZaciatocnikHrac>(zarodok, n.Pravidlo);
    }
    return nullptr;
}

// +1 the first player won, -1 the second, 0 a draw (the board filled).
int32_t Hraj(uint8_t vx, uint8_t vy, const TOtvorenie& o, bool PrvyJeX, const TNastavenie& n, uint64_t zarodok,
             TMeranie& m) {
    TPozicia p(vx, vy);
    PodlaStrany<std::unique_ptr<THrac>> hraci;
    hraci[PrvyJeX] = Vytvor(n.Prvy, PrvyJeX, vx, vy, n, zarodok);
    hraci[!PrvyJeX] = Vytvor(n.Druhy, !PrvyJeX, vx, vy, n, zarodok ^ 0x5555);
    bool strana = true;
    std::vector<POINT> zapis;
    auto vypis = [&](int32_t vysledok) {
        if (vysledok <= 0 && std::getenv("ZAPIS") != nullptr) {
            char hlavicka[96];
            std::snprintf(hlavicka, sizeof hlavicka, "  %dx%d, first player %s, %s:", vx, vy, PrvyJeX ? "X" : "O",
                          vysledok < 0 ? "lost" : "drew");
            m.Zapis += hlavicka;
            for (const POINT& t : zapis) {
                char tah[24];
                std::snprintf(tah, sizeof tah, " %d:%d", t.X, t.Y);
                m.Zapis += tah;
            }
            m.Zapis += "\n";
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
        const THracZapasu u = prvy ? n.Prvy : n.Druhy;
        std::vector<POINT> vlastne, jeho;
        if (u == THracZapasu::Zaciatocnik) {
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
        if (prvy && JeMajster(u)) m.CasyMs.push_back(ms);
        if (u == THracZapasu::Majster && std::getenv("ROZPIS") != nullptr) {
            const TVysledokHladania& v = static_cast<TMajsterHrac&>(*hraci[strana]).Posledny;
            if (!v.Vynuteny) m.Rozpisy.push_back({v.Rozpis, v.Hlbka, ms});
        }
        // With PRESAH set, every move over the limit, with the moves before it, to replay.
        if (n.Ms > 0 && ms > n.Ms && std::getenv("PRESAH") != nullptr) {
            std::fprintf(stderr, "%.1f ms on %dx%d for %s after", ms, vx, vy, strana ? "X" : "O");
            for (const POINT& k : zapis) std::fprintf(stderr, " %d:%d", k.X, k.Y);
            std::fprintf(stderr, "\n");
        }
        if (u == THracZapasu::Zaciatocnik) {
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

// One game to play: where, from what, and what came of it.
struct THra {
    size_t Rozmer = 0;
    TOtvorenie Otvorenie;
    bool PrvyJeX = true;
    uint64_t Zarodok = 0;
    int32_t Vysledok = 0;
    TMeranie Meranie;
};

} // namespace

int main(int argc, char** argv) {
    TNastavenie n;
    std::vector<const char*> poradie;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-j", 2) == 0) n.Naraz = std::clamp(std::atoi(argv[i] + 2), 1, NAJVIAC_NARAZ);
        else if (std::strncmp(argv[i], "-v", 2) == 0) n.Vlakna = std::max(1, std::atoi(argv[i] + 2));
        else if (std::strncmp(argv[i], "-b", 2) == 0) {
            int x = 0, y = 0;
            if (std::sscanf(argv[i] + 2, "%dx%d", &x, &y) == 2)
                n.Rozmery.push_back({static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
        } else poradie.push_back(argv[i]);
    }
    if (poradie.size() > 0) n.Prvy = Hrac(poradie[0]);
    if (poradie.size() > 1) n.Druhy = Hrac(poradie[1]);
    if (poradie.size() > 2) {
        if (std::strcmp(poradie[2], "subor") == 0) n.ZoSuboru = true;
        else n.Otvoreni = std::atoi(poradie[2]);
    }
    if (poradie.size() > 3) {
        if (poradie[3][0] == 'N') {
            n.Ms = 0;
            n.Uzly = std::strtoull(poradie[3] + 1, nullptr, 10);
        } else {
            n.Ms = std::atoi(poradie[3]);
        }
    }
    if (poradie.size() > 4) n.Zarodok = std::strtoull(poradie[4], nullptr, 10);
    if (poradie.size() > 5 && !pravidla::PravidloZKluca(poradie[5], n.Pravidlo)) {
        std::fprintf(stderr, "nezname pravidlo: %s\n", poradie[5]);
        return 2;
    }
    if (n.Rozmery.empty()) n.Rozmery = {{20, 16}, {30, 23}, {40, 28}};

    // Every game is drawn up first, in the order a match of one game at a time plays them, so the
    // openings and seeds do not depend on how many run at once.
    std::vector<THra> hry;
    std::mt19937_64 g(n.Zarodok);
    for (size_t r = 0; r < n.Rozmery.size(); ++r) {
        std::vector<TOtvorenie> otvorenia;
        if (n.ZoSuboru) {
            otvorenia = OtvoreniaZoSuboru(TRELUN_OTVORENIA, n.Rozmery[r].X, n.Rozmery[r].Y);
            if (otvorenia.empty()) {
                std::fprintf(stderr, "otvorenia %s sa nedaju nacitat pre %dx%d\n", TRELUN_OTVORENIA, n.Rozmery[r].X,
                             n.Rozmery[r].Y);
                return 2;
            }
        } else {
            for (int32_t i = 0; i < n.Otvoreni; ++i) otvorenia.push_back(NahodneOtvorenie(g, n.Rozmery[r].X, n.Rozmery[r].Y));
        }
        for (const TOtvorenie& o : otvorenia) {
            const uint64_t zarodok = g();
            for (bool prvyJeX : {true, false}) hry.push_back({r, o, prvyJeX, zarodok, 0, {}});
        }
    }

    const auto zaciatok = std::chrono::steady_clock::now();
    const std::string limit = n.Ms > 0 ? std::to_string(n.Ms) + " ms a move" : std::to_string(n.Uzly) + " nodes a move";
    std::printf("%s against %s, %s, %zu games, %d at once, new Majster on %d thread(s), rule %s; %s\n",
                Nazov(n.Prvy), Nazov(n.Druhy), n.ZoSuboru ? "the openings of otvorenia.txt" : "random openings",
                hry.size(), n.Naraz, n.Vlakna, pravidla::KlucPravidla(n.Pravidlo), limit.c_str());
    std::fflush(stdout);
    std::atomic<size_t> dalsia{0};
    std::mutex zamok;
    size_t hotovych = 0;
    auto pracuj = [&] {
        for (size_t k; (k = dalsia.fetch_add(1)) < hry.size();) {
            THra& h = hry[k];
            h.Vysledok = Hraj(n.Rozmery[h.Rozmer].X, n.Rozmery[h.Rozmer].Y, h.Otvorenie, h.PrvyJeX, n, h.Zarodok,
                              h.Meranie);
            const std::lock_guard<std::mutex> z(zamok);
            ++hotovych;
            if (std::getenv("PRIEBEH") != nullptr) {
                std::fprintf(stderr, "%zu/%zu\n", hotovych, hry.size());
            }
        }
    };
    std::vector<std::thread> vlakna;
    for (int32_t i = 0; i < n.Naraz; ++i) vlakna.emplace_back(pracuj);
    for (std::thread& t : vlakna) t.join();

    std::printf("%-8s %-6s %6s %6s %6s %6s\n", "board", "plays", "games", "wins", "draws", "losses");
    TMeranie m;
    TStatistika spolu;
    PodlaStrany<TStatistika> farby;
    std::vector<double> body;
    for (size_t r = 0; r < n.Rozmery.size(); ++r) {
        PodlaStrany<TStatistika> s;
        for (THra& h : hry) {
            if (h.Rozmer != r) continue;
            for (TStatistika* t : {&s[h.PrvyJeX], &farby[h.PrvyJeX], &spolu}) {
                ++t->Hry;
                (h.Vysledok > 0 ? t->Vyhry : h.Vysledok < 0 ? t->Prehry : t->Remizy)++;
            }
            body.push_back(h.Vysledok > 0 ? 1.0 : h.Vysledok < 0 ? 0.0 : 0.5);
            m.CasyMs.insert(m.CasyMs.end(), h.Meranie.CasyMs.begin(), h.Meranie.CasyMs.end());
            m.ZmeskanePatky += h.Meranie.ZmeskanePatky;
            m.ZmeskaneBloky += h.Meranie.ZmeskaneBloky;
            m.NeplatneTahy += h.Meranie.NeplatneTahy;
            m.Zapis += h.Meranie.Zapis;
            m.Rozpisy.insert(m.Rozpisy.end(), h.Meranie.Rozpisy.begin(), h.Meranie.Rozpisy.end());
        }
        for (bool x : {true, false}) {
            const TStatistika& t = s[x];
            std::printf("%2dx%-5d %-6s %6d %6d %6d %6d\n", n.Rozmery[r].X, n.Rozmery[r].Y, x ? "X" : "O", t.Hry,
                        t.Vyhry, t.Remizy, t.Prehry);
        }
    }
    for (bool x : {true, false}) {
        const TStatistika& t = farby[x];
        std::printf("%-8s %-6s %6d %6d %6d %6d\n", "all", x ? "X" : "O", t.Hry, t.Vyhry, t.Remizy, t.Prehry);
    }
    // The score's 95 % interval from the spread of the games' points (normal approximation).
    double priemer = 0, rozptyl = 0;
    for (double b : body) priemer += b;
    priemer /= std::max<size_t>(1, body.size());
    for (double b : body) rozptyl += (b - priemer) * (b - priemer);
    rozptyl /= std::max<size_t>(1, body.size() > 1 ? body.size() - 1 : 1);
    const double polovica = 1.96 * std::sqrt(rozptyl / static_cast<double>(std::max<size_t>(1, body.size())));
    std::printf("%-15s %6d %6d %6d %6d   score %.1f %% (95 %% interval %.1f to %.1f %%), wins %.1f %%\n", "all",
                spolu.Hry, spolu.Vyhry, spolu.Remizy, spolu.Prehry, 100 * priemer,
                100 * std::max(0.0, priemer - polovica), 100 * std::min(1.0, priemer + polovica),
                100.0 * spolu.Vyhry / std::max(1, spolu.Hry));
    if (priemer > 0 && priemer < 1)
        std::printf("as a rating difference: %+.0f Elo\n", -400 * std::log10(1 / priemer - 1));
    if (!m.CasyMs.empty())
        std::printf("the first player's moves: %zu, median %.1f ms, 95th percentile %.1f ms, worst %.1f ms, %zu over "
                    "the limit\n",
                    m.CasyMs.size(), Percentil(m.CasyMs, 0.5), Percentil(m.CasyMs, 0.95), Percentil(m.CasyMs, 1.0),
                    n.Ms > 0 ? static_cast<size_t>(std::count_if(m.CasyMs.begin(), m.CasyMs.end(),
                                                                 [&](double t) { return t > n.Ms; }))
                             : size_t{0});
    if (n.Prvy == THracZapasu::Zaciatocnik)
        std::printf("Zaciatocnik let its own five go %d times and a four unblocked %d times\n", m.ZmeskanePatky,
                    m.ZmeskaneBloky);
    if (m.NeplatneTahy > 0) std::printf("illegal moves: %d\n", m.NeplatneTahy);
    if (!m.Rozpisy.empty()) {
        // Means over the searched moves, then the same for the moves the tree searched at all.
        double vlastne = 0, jeho = 0, strom = 0, celkom = 0;
        std::vector<double> hlbky;
        size_t napate = 0, orezane = 0, stromom = 0;
        for (const TMeranie::TTah& t : m.Rozpisy) {
            vlastne += static_cast<double>(t.Rozpis.VlastneUs) / 1000;
            jeho += static_cast<double>(t.Rozpis.JehoUs) / 1000;
            strom += static_cast<double>(t.Rozpis.StromUs) / 1000;
            celkom += t.Ms;
            napate += t.Rozpis.Napate;
            if (t.Rozpis.StromUs > 0) {
                ++stromom;
                orezane += t.Rozpis.Orezana;
                hlbky.push_back(t.Hlbka);
            }
        }
        const double k = static_cast<double>(m.Rozpisy.size());
        if (std::string(std::getenv("ROZPIS")) == "2")
            for (const TMeranie::TTah& t : m.Rozpisy)
                std::printf("  move %.0f ms: own %.1f, other %.1f, tree %.1f, depth %d%s%s\n", t.Ms,
                            static_cast<double>(t.Rozpis.VlastneUs) / 1000, static_cast<double>(t.Rozpis.JehoUs) / 1000,
                            static_cast<double>(t.Rozpis.StromUs) / 1000, t.Hlbka, t.Rozpis.Napate ? ", unproven" : "",
                            t.Rozpis.Orezana ? ", cut" : "");
        std::printf("new Majster's %zu searched moves, means: own threats %.1f ms, the other side's %.1f ms, tree %.1f ms, "
                    "whole move %.1f ms; unproven threats in %zu; the tree ran in %zu, its last iteration cut in %zu, "
                    "depth median %.0f, 10th percentile %.0f, 90th %.0f\n",
                    m.Rozpisy.size(), vlastne / k, jeho / k, strom / k, celkom / k, napate, stromom, orezane,
                    Percentil(hlbky, 0.5), Percentil(hlbky, 0.1), Percentil(hlbky, 0.9));
    }
    std::fputs(m.Zapis.c_str(), stdout);
    std::printf("the match took %.0f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count());
    return 0;
}
