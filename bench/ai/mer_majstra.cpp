// Measurements of the searching level, each against a baseline of the same run:
//
//   mer_majstra ulohy [runs]           the tactics of tests/ai/Taktika.h: nodes and time to solve each,
//                                      against the regular level's hint for the same position
//   mer_majstra sada                   the regression set: fixed positions searched with a fixed node
//                                      budget; the node counts and the signature change only when the
//                                      search does
//   mer_majstra hladaj [games] [nodes] looks for new tactics in games of the baseline against itself
//                                      (3 000 nodes a move unless given, other budgets give other games)
//                                      from the shared openings on 20 x 16: long wins by threats (15 plies
//                                      or more, played out as the tests do) and defences against a win by
//                                      threes the other side would have, each with the cells that hold
//                                      (no win found after them with a search a hundred times the test's),
//                                      printed as pictures for tests/ai/Taktika.cpp
//   mer_majstra vlakna [threads] [ms]  nodes per second on 30 of the positions of `cas`, searched for
//                                      the given time (300 ms unless given) on one thread and on the
//                                      given threads (every core but one unless given), in turn in the
//                                      same run, and the speed-up
//   mer_majstra cas [positions] [ms]   time per move on 40 x 28 with up to 150 stones under the game's
//                                      limit (1000 ms unless given): median, 95th percentile, worst;
//                                      the hint's 400 ms against it; the regular level's hint as the
//                                      baseline; the memory the level holds

#include "Hraci.h"
#include "Taktika.h"
#include "ai/Doska.h"
#include "ai/Hrozby.h"
#include "ai/Rada.h"
#include "ai/Transpozicie.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using THodiny = std::chrono::steady_clock;

double Ms(THodiny::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentil(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

std::vector<TKamen> Kamene(const TPozicia& p) {
    std::vector<TKamen> k;
    for (int32_t x = 0; x < p.VelX; ++x)
        for (int32_t y = 0; y < p.VelY; ++y)
            if (p.Na(x, y) == TObsah::Krizik || p.Na(x, y) == TObsah::Kruzok) k.push_back({x, y, p.Na(x, y) == TObsah::Krizik});
    return k;
}

// The regular level's hint for the position, judged afresh from its stones: the baseline (ms).
double CasBezneho(const TPozicia& p, bool strana) {
    const std::vector<TKamen> k = Kamene(p);
    // The median of batches: one slow batch on a busy machine does not move it.
    constexpr int32_t DAVOK = 9, OPAKOVANI = 10;
    std::vector<double> davky;
    for (int32_t d = 0; d < DAVOK; ++d) {
        const auto t0 = THodiny::now();
        for (int32_t i = 0; i < OPAKOVANI; ++i) {
            const std::optional<POINT> t = PoradTah(p.VelX, p.VelY, k, strana);
            if (t && t->X < 0) std::abort(); // keeps the call
        }
        davky.push_back(Ms(THodiny::now() - t0) / OPAKOVANI);
    }
    return Percentil(davky, 0.5);
}

int MerUlohy(int32_t behov) {
    std::printf("%-28s %-16s %8s %10s %10s %10s %8s\n", "task", "kind", "nodes", "Majster ms", "baseline", "base ms",
                "Bezny ms");
    std::vector<double> pomery;
    for (const TUloha& u : VsetkyUlohy()) {
        const TPozicia p = PoziciaUlohy(u);
        // A win is solved once announced; a defence is the move its test's budget gives.
        const uint64_t limit = u.Druh == TDruhUlohy::Obrana ? u.Uzly : 2'000'000;
        auto vyriesene = [&](const std::optional<POINT>& tah, int32_t hodnota) {
            return u.Druh == TDruhUlohy::Obrana ? std::find(u.Spravne.begin(), u.Spravne.end(), *tah) != u.Spravne.end()
                                                : hodnota > TMajster::ISTA_VYHRA;
        };
        std::vector<double> casy, casyStary;
        TVysledokHladania v;
        stary::TVysledokHladania vs;
        for (int32_t b = 0; b < behov; ++b) {
            TMajster m;
            TLimitHladania l;
            l.MaxUzlov = limit;
            auto t0 = THodiny::now();
            v = m.NajdiTah(p, u.NaTahu, l);
            casy.push_back(Ms(THodiny::now() - t0));
            stary::TMajster s;
            stary::TLimitHladania ls;
            ls.MaxUzlov = limit;
            t0 = THodiny::now();
            vs = s.NajdiTah(p, u.NaTahu, ls);
            casyStary.push_back(Ms(THodiny::now() - t0));
        }
        const double majster = Percentil(casy, 0.5), stary = Percentil(casyStary, 0.5), bezny = CasBezneho(p, u.NaTahu);
        pomery.push_back(majster / bezny);
        const std::string zaklad = std::to_string(vs.Uzly) + (vyriesene(vs.Tah, vs.Hodnota) ? "" : "*");
        std::printf("%-28s %-16s %8llu %10.2f %10s %10.2f %8.3f%s\n", u.Nazov, NazovDruhu(u.Druh).c_str(),
                    static_cast<unsigned long long>(v.Uzly), majster, zaklad.c_str(), stary, bezny,
                    vyriesene(v.Tah, v.Hodnota) ? "" : "  NOT SOLVED");
    }
    std::printf("median of the ratios to Bezny's hint: %.0f (median of %d runs each); * the baseline did not solve "
                "it within the same nodes (2 000 000 for a win)\n",
                Percentil(pomery, 0.5), behov);
    return 0;
}

// The positions of the regression set: the tactics, and middle games of the regular level against
// itself from seeded openings on the three boards (that level is fixed, so are they).
std::vector<std::pair<std::string, std::pair<TPozicia, bool>>> Sada() {
    std::vector<std::pair<std::string, std::pair<TPozicia, bool>>> sada;
    for (const TUloha& u : VsetkyUlohy()) sada.push_back({u.Nazov, {PoziciaUlohy(u), u.NaTahu}});
    std::mt19937_64 g(4242);
    const std::pair<uint8_t, uint8_t> rozmery[] = {{20, 16}, {30, 23}, {40, 28}};
    for (const auto& [vx, vy] : rozmery)
        for (int32_t hra = 0; hra < 3; ++hra) {
            TPozicia p(vx, vy);
            TBeznyHrac x(true, vx, vy), o(false, vx, vy);
            bool strana = true;
            for (const POINT& k : NahodneOtvorenie(g, vx, vy).Kamene) {
                p.Poloz(k.X, k.Y, KamenStrany(strana));
                x.Kamen(k.X, k.Y, strana);
                o.Kamen(k.X, k.Y, strana);
                strana = !strana;
            }
            const int32_t tahov = 6 + 4 * hra;
            for (int32_t t = 0; t < tahov; ++t) {
                const std::optional<POINT> m = (strana ? static_cast<THrac&>(x) : static_cast<THrac&>(o)).Tah(p, strana);
                p.Poloz(m->X, m->Y, KamenStrany(strana));
                x.Kamen(m->X, m->Y, strana);
                o.Kamen(m->X, m->Y, strana);
                if (JePatka(p, m->X, m->Y)) break;
                strana = !strana;
            }
            sada.push_back({std::to_string(vx) + "x" + std::to_string(vy) + "_hra" + std::to_string(hra), {p, strana}});
        }
    return sada;
}

int MerSadu(uint64_t uzly) {
    uint64_t podpis = 1469598103934665603ull, spolu = 0;
    auto pridaj = [&](int64_t h) {
        podpis = (podpis ^ static_cast<uint64_t>(h)) * 1099511628211ull;
    };
    std::printf("%-28s %8s %6s %9s %6s\n", "position", "move", "depth", "value", "nodes");
    for (const auto& [nazov, pozicia] : Sada()) {
        TMajster m;
        TLimitHladania l;
        l.MaxUzlov = uzly;
        const TVysledokHladania v = m.NajdiTah(pozicia.first, pozicia.second, l);
        const std::string tah = v.Tah ? std::to_string(v.Tah->X) + ":" + std::to_string(v.Tah->Y) : "-";
        std::printf("%-28s %8s %6d %9d %6llu\n", nazov.c_str(), tah.c_str(), v.Hlbka, v.Hodnota,
                    static_cast<unsigned long long>(v.Uzly));
        for (int64_t h : {int64_t{v.Tah ? v.Tah->X : -1}, int64_t{v.Tah ? v.Tah->Y : -1}, int64_t{v.Hlbka},
                          int64_t{v.Hodnota}, static_cast<int64_t>(v.Uzly)})
            pridaj(h);
        spolu += v.Uzly;
    }
    std::printf("nodes in all %llu, signature %016llx (budget %llu a position)\n",
                static_cast<unsigned long long>(spolu), static_cast<unsigned long long>(podpis),
                static_cast<unsigned long long>(uzly));
    return 0;
}

// Stones on the board, the blocked cells of scored fives counted as the stones they were.
int32_t Kamenov(const TPozicia& p) {
    return static_cast<int32_t>(p.Policka.size()) -
           static_cast<int32_t>(std::count(p.Policka.begin(), p.Policka.end(), TObsah::Prazdne));
}

long MaxRssKb() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// Positions from games of the level against itself with a small budget on 40 x 28, every 10 stones
// up to 150, played on after a five with its cells blocked, as the game's mode that goes on does.
std::vector<std::pair<TPozicia, bool>> PozicieHier(int32_t pozicii) {
    constexpr uint8_t VX = 40, VY = 28;
    constexpr int32_t MAX_KAMENOV = 150;
    std::vector<std::pair<TPozicia, bool>> pozicie;
    std::mt19937_64 g(99);
    while (static_cast<int32_t>(pozicie.size()) < pozicii) {
        TPozicia p(VX, VY);
        bool strana = true;
        for (const POINT& k : NahodneOtvorenie(g, VX, VY).Kamene) {
            p.Poloz(k.X, k.Y, KamenStrany(strana));
            strana = !strana;
        }
        TMajster rychly(size_t{1} << 20);
        while (Kamenov(p) <= MAX_KAMENOV) {
            if (Kamenov(p) % 10 == 0 && static_cast<int32_t>(pozicie.size()) < pozicii) pozicie.push_back({p, strana});
            TLimitHladania l;
            l.MaxUzlov = 1'500 + g() % 1'000;
            const TVysledokHladania v = rychly.NajdiTah(p, strana, l);
            if (!v.Tah) break;
            p.Poloz(v.Tah->X, v.Tah->Y, KamenStrany(strana));
            for (const POINT& b : Patka(p, v.Tah->X, v.Tah->Y)) p.Poloz(b.X, b.Y, TObsah::Zablokovane);
            strana = !strana;
        }
    }
    return pozicie;
}

int MerCas(int32_t pozicii, int32_t ms) {
    constexpr uint8_t VX = 40, VY = 28;
    const std::vector<std::pair<TPozicia, bool>> pozicie = PozicieHier(pozicii);
    const long rssPred = MaxRssKb();
    std::vector<double> casy, casyRady, bezny, uzlyNaMs;
    int32_t vynutene = 0, rovnake = 0, kamenovNajviac = 0;
    for (const auto& [p, strana] : pozicie) {
        kamenovNajviac = std::max(kamenovNajviac, Kamenov(p));
        TMajster m;
        TLimitHladania l;
        auto t0 = THodiny::now();
        l.Koniec = t0 + std::chrono::milliseconds(ms);
        const TVysledokHladania v = m.NajdiTah(p, strana, l);
        const double t = Ms(THodiny::now() - t0);
        casy.push_back(t);
        if (v.Vynuteny) ++vynutene;
        else if (t > 1) uzlyNaMs.push_back(static_cast<double>(v.Uzly) / t);
        TMajster rada;
        t0 = THodiny::now();
        l.Koniec = t0 + std::chrono::milliseconds(400);
        const TVysledokHladania h = rada.NajdiTah(p, strana, l);
        casyRady.push_back(Ms(THodiny::now() - t0));
        if (h.Tah == v.Tah) ++rovnake;
        bezny.push_back(CasBezneho(p, strana));
    }
    const double medBezny = Percentil(bezny, 0.5);
    std::printf("%zu positions on %dx%d with 10 to %d stones (blocked fives counted), a fresh Majster for each, "
                "limit %d ms\n", pozicie.size(), VX,
                VY, kamenovNajviac, ms);
    std::printf("Majster: median %.1f ms, 95th percentile %.1f ms, worst %.1f ms; %d forced moves answered at once\n",
                Percentil(casy, 0.5), Percentil(casy, 0.95), Percentil(casy, 1.0), vynutene);
    std::printf("hint with 400 ms: median %.1f ms, worst %.1f ms, the same move as with %d ms in %d of %zu\n",
                Percentil(casyRady, 0.5), Percentil(casyRady, 1.0), ms, rovnake, pozicie.size());
    std::printf("baseline, the regular level's hint (judged afresh): median %.3f ms; Majster's median is %.0f times it\n",
                medBezny, Percentil(casy, 0.5) / medBezny);
    std::printf("Majster searched %.0f nodes a millisecond (median over the searched moves)\n", Percentil(uzlyNaMs, 0.5));
    std::printf("peak resident memory: %ld KB after the positions were made, %ld KB after the searches (tables %zu KB)\n",
                rssPred, MaxRssKb(), TMajster().BajtovTabuliek() / 1024);
    return 0;
}

// The picture of a position as Taktika.cpp holds it: the stones' bounding box and a cell around it.
void VypisObraz(const TPozicia& p, const char* nazov, const char* poznamka) {
    int32_t x0 = p.VelX, y0 = p.VelY, x1 = -1, y1 = -1;
    for (int32_t x = 0; x < p.VelX; ++x)
        for (int32_t y = 0; y < p.VelY; ++y)
            if (p.Na(x, y) != TObsah::Prazdne) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min<int32_t>(p.VelX - 1, x1 + 1), y1 = std::min<int32_t>(p.VelY - 1, y1 + 1);
    std::printf("    // %s\n    {\"%s\", ..., {%d, %d}, {\n", poznamka, nazov, x0, y0);
    for (int32_t y = y0; y <= y1; ++y) {
        std::printf("        \"");
        for (int32_t x = x0; x <= x1; ++x) {
            const TObsah o = p.Na(x, y);
            std::putchar(o == TObsah::Krizik ? 'X' : o == TObsah::Kruzok ? 'O' : o == TObsah::Zablokovane ? '#' : '.');
        }
        std::printf("\",\n");
    }
    std::printf("     }, {}},\n");
}

// Plays a win out as the tests do (the attacker with Uzly a move, the defender with 2 000); the
// attacker's moves to its five, or 0 when the win was lost or the five did not come in 40 moves.
int32_t Dohraj(TPozicia p, bool strana, uint64_t uzly) {
    TMajster utocnik(size_t{1} << 20), obranca(size_t{1} << 20);
    TLimitHladania l, lo;
    l.MaxUzlov = uzly;
    lo.MaxUzlov = 2'000;
    for (int32_t tah = 1; tah <= 40; ++tah) {
        const TVysledokHladania v = utocnik.NajdiTah(p, strana, l);
        if (!v.Tah || (!v.Vynuteny && v.Hodnota <= TMajster::ISTA_VYHRA)) return 0;
        p.Poloz(v.Tah->X, v.Tah->Y, KamenStrany(strana));
        if (JePatka(p, v.Tah->X, v.Tah->Y)) return tah;
        const TVysledokHladania o = obranca.NajdiTah(p, !strana, lo);
        if (!o.Tah) return 0;
        p.Poloz(o.Tah->X, o.Tah->Y, KamenStrany(!strana));
        if (JePatka(p, o.Tah->X, o.Tah->Y)) return 0;
    }
    return 0;
}

// Whether Utocnik, to move, wins by threats of the given kind within the nodes.
bool MaVyhru(const TPozicia& p, bool utocnik, THrozby::TDruh druh, uint64_t uzly) {
    TDoska d(p);
    TLimitHladania l;
    TStrazca s(l, nullptr);
    TTabulka t(size_t{8} << 20);
    THrozby h(d, s, t);
    THrozby::TObmedzenie o;
    o.MaxUzlov = uzly;
    return h.Vyhra(utocnik, druh, druh == THrozby::TDruh::Vcf ? 30 : 20, o, nullptr);
}

int HladajUlohy(int32_t hier, uint64_t uzlovHry) {
    constexpr uint8_t VX = 20, VY = 16;
    const std::vector<TOtvorenie> otvorenia = OtvoreniaZoSuboru(TRELUN_OTVORENIA, VX, VY);
    int32_t vyhier = 0, obran = 0;
    for (int32_t hra = 0; hra < hier && hra < static_cast<int32_t>(otvorenia.size()); ++hra) {
        TPozicia p(VX, VY);
        bool strana = true;
        for (const POINT& k : otvorenia[static_cast<size_t>(hra)].Kamene) {
            p.Poloz(k.X, k.Y, KamenStrany(strana));
            strana = !strana;
        }
        stary::TMajster x, o;
        for (int32_t tah = 0; tah < 60; ++tah) {
            // A long win for the side to move that the baseline does not announce within 30 000 nodes.
            TMajster novy(size_t{1} << 20);
            TLimitHladania l;
            l.MaxUzlov = 200'000;
            const TVysledokHladania v = novy.NajdiTah(p, strana, l);
            stary::TMajster s(size_t{1} << 20);
            stary::TLimitHladania ls;
            ls.MaxUzlov = 30'000;
            const stary::TVysledokHladania vs = s.NajdiTah(p, strana, ls);
            if (!v.Vynuteny && v.Hodnota > TMajster::ISTA_VYHRA) {
                const int32_t tahov = Dohraj(p, strana, 200'000);
                if (tahov >= 8) {
                    char poz[160];
                    std::snprintf(poz, sizeof poz, "game %d move %d: %s to move wins by move %d; baseline %s", hra, tah,
                                  strana ? "X" : "O", tahov,
                                  vs.Hodnota > stary::TMajster::ISTA_VYHRA ? "sees it" : "does not see it");
                    VypisObraz(p, "vyhra", poz);
                    ++vyhier;
                }
                break; // the game is decided
            }
            // A win by threes (and none by fours) the other side would have: the cells that hold.
            if (!MaVyhru(p, !strana, THrozby::TDruh::Vcf, 50'000) && MaVyhru(p, !strana, THrozby::TDruh::Vct, 200'000)) {
                std::vector<POINT> drzia;
                TDoska d(p);
                int32_t skusanych = 0;
                for (int16_t i : d.Kandidati()) {
                    ++skusanych;
                    TPozicia q = p;
                    const POINT b = d.Bod(i);
                    q.Poloz(b.X, b.Y, KamenStrany(strana));
                    if (!MaVyhru(q, !strana, THrozby::TDruh::Vct, 400'000)) drzia.push_back(b);
                }
                if (!drzia.empty() && drzia.size() <= 4) {
                    std::string poz = "game " + std::to_string(hra) + " move " + std::to_string(tah) + ": " +
                                      (strana ? "X" : "O") + " to move; of " + std::to_string(skusanych) +
                                      " cells these hold:";
                    for (const POINT& b : drzia) poz += " {" + std::to_string(b.X) + ", " + std::to_string(b.Y) + "}";
                    poz += vs.Tah && std::find(drzia.begin(), drzia.end(), *vs.Tah) != drzia.end()
                               ? "; the baseline plays one"
                               : "; the baseline plays none";
                    VypisObraz(p, "obrana", poz.c_str());
                    ++obran;
                }
            }
            // The game goes on with the baseline's own move.
            stary::TLimitHladania lh;
            lh.MaxUzlov = uzlovHry;
            const stary::TVysledokHladania m = (strana ? x : o).NajdiTah(p, strana, lh);
            if (!m.Tah) break;
            p.Poloz(m.Tah->X, m.Tah->Y, KamenStrany(strana));
            if (JePatka(p, m.Tah->X, m.Tah->Y)) break;
            strana = !strana;
        }
        std::fflush(stdout);
    }
    std::printf("%d wins, %d defences\n", vyhier, obran);
    return 0;
}

int MerVlakna(int32_t vlakien, int32_t ms) {
    std::vector<double> jedno, viac;
    int32_t hladanych = 0;
    for (const auto& pozicia : PozicieHier(30)) {
        // Positions answered without a search, or proven within the time, say nothing of the speed.
        double ups[2] = {0, 0};
        bool hladane = true;
        for (int32_t k = 0; k < 2 && hladane; ++k) {
            TMajster m;
            m.NastavVlakna(k == 0 ? 1 : vlakien);
            TLimitHladania l;
            const auto t0 = THodiny::now();
            l.Koniec = t0 + std::chrono::milliseconds(ms);
            const TVysledokHladania v = m.NajdiTah(pozicia.first, pozicia.second, l);
            const double t = Ms(THodiny::now() - t0);
            hladane = !v.Vynuteny && v.Hlbka > 0 && t > 0.4 * ms;
            ups[k] = static_cast<double>(v.Uzly) / t * 1000;
        }
        if (!hladane) continue;
        ++hladanych;
        jedno.push_back(ups[0]);
        viac.push_back(ups[1]);
    }
    double s1 = 0, sn = 0;
    for (double u : jedno) s1 += u;
    for (double u : viac) sn += u;
    s1 /= std::max<size_t>(1, jedno.size());
    sn /= std::max<size_t>(1, viac.size());
    std::printf("%d positions searched %d ms each: one thread %.0f nodes/s, %d threads %.0f nodes/s (mean), "
                "speed-up %.2f\n",
                hladanych, ms, s1, vlakien, sn, s1 > 0 ? sn / s1 : 0.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string co = argc > 1 ? argv[1] : "";
    if (co == "ulohy") return MerUlohy(argc > 2 ? std::atoi(argv[2]) : 5);
    if (co == "sada") return MerSadu(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20'000);
    if (co == "hladaj")
        return HladajUlohy(argc > 2 ? std::atoi(argv[2]) : 40, argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 3'000);
    if (co == "vlakna")
        return MerVlakna(argc > 2 ? std::atoi(argv[2]) : std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1),
                         argc > 3 ? std::atoi(argv[3]) : 300);
    if (co == "cas") return MerCas(argc > 2 ? std::atoi(argv[2]) : 60, argc > 3 ? std::atoi(argv[3]) : 1000);
    std::fprintf(stderr, "pouzitie: mer_majstra ulohy [behov] | sada [uzlov] | hladaj [hier] [uzlov] | vlakna [vlakien] [ms] | cas [pozicii] [ms]\n");
    return 2;
}
