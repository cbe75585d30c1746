// Tunes the leaves' weights (src/ai/VahyListka.h) to the outcomes of Majster's games against itself:
// from each of the forty shared openings on each board it plays games with a few random stones added
// (so that no two games are the same), a node budget a move on one thread for each side (so that
// the games depend on the seed alone, not on the machine or the threads), records every quiet
// position (nobody has a five to make, the side to move has no four to answer and no open four or
// double four of its own: the positions the search's leaves evaluate) with the game's outcome, and
// fits the weights (Ladenie.h). Every tenth game is kept out of the fit to check it. The new file is
// written only once the fit is done.
//
//   ladenie_vah [-jN] [-o file] [games per opening and board] [nodes a move] [seed]
//   nice ladenie_vah -j4 -o src/ai/VahyListka.h 8 3000 1

#include "Hraci.h"
#include "Ladenie.h"

#include "ai/Doska.h"
#include "ai/VahyListka.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

using TPriklad = ladenie::TPriklad<ZNAKOV_LISTKA>;

struct TRozmer {
    uint8_t X, Y;
};
constexpr TRozmer ROZMERY[] = {{20, 16}, {30, 23}, {40, 28}};
// A game longer than this is left as a draw.
constexpr int32_t NAJVIAC_TAHOV = 300;

struct THra {
    size_t Rozmer = 0;
    TOtvorenie Otvorenie;
    uint64_t Zarodok = 0;
    std::vector<TPriklad> Priklady;
    int32_t Vitaz = 0; // +1 X, -1 O, 0 a draw
};

bool Tiche(const TDoska& d, bool naTahu) {
    return !d.Ma(naTahu, TTrieda::Vyhra) && !d.Ma(!naTahu, TTrieda::Patka);
}

void Hraj(THra& h, uint64_t uzly) {
    const TRozmer r = ROZMERY[h.Rozmer];
    std::mt19937_64 g(h.Zarodok);
    TPozicia p(r.X, r.Y);
    TDoska d(p);
    bool strana = true;
    auto poloz = [&](POINT t) {
        p.Poloz(t.X, t.Y, KamenStrany(strana));
        d.Poloz(d.Index(t.X, t.Y), strana);
        strana = !strana;
    };
    for (const POINT& k : h.Otvorenie.Kamene) poloz(k);
    // One to three random stones within two cells of the opening's stones, none making a four.
    int32_t x0 = r.X, x1 = 0, y0 = r.Y, y1 = 0;
    for (const POINT& k : h.Otvorenie.Kamene) {
        x0 = std::min(x0, k.X), x1 = std::max(x1, k.X), y0 = std::min(y0, k.Y), y1 = std::max(y1, k.Y);
    }
    for (int32_t navyse = 1 + static_cast<int32_t>(g() % 3); navyse > 0;) {
        const int32_t x = x0 - 2 + static_cast<int32_t>(g() % static_cast<uint64_t>(x1 - x0 + 5));
        const int32_t y = y0 - 2 + static_cast<int32_t>(g() % static_cast<uint64_t>(y1 - y0 + 5));
        if (!p.NaPloche(x, y) || !d.Prazdne(d.Index(x, y)) || d.Trieda(strana, d.Index(x, y)) >= TTrieda::Stvorka)
            continue;
        poloz({x, y});
        --navyse;
    }
    PodlaStrany<std::unique_ptr<TMajster>> hraci;
    for (bool s : {true, false}) hraci[s] = std::make_unique<TMajster>(size_t{4} << 20);
    std::vector<std::pair<bool, TZnakyListka>> tiche;
    for (int32_t tah = 0; tah < NAJVIAC_TAHOV && d.PocetPrazdnych() > 0; ++tah) {
        if (Tiche(d, strana)) tiche.emplace_back(strana, ZnakyListka(d, strana));
        TLimitHladania l;
        l.MaxUzlov = uzly;
        const std::optional<POINT> t = hraci[strana]->NajdiTah(p, strana, l).Tah;
        if (!t) break;
        if (d.Trieda(strana, d.Index(t->X, t->Y)) == TTrieda::Patka) {
            h.Vitaz = strana ? 1 : -1;
            break;
        }
        poloz(*t);
    }
    for (const auto& [s, z] : tiche)
        h.Priklady.push_back({z, h.Vitaz == 0 ? 0.5 : (h.Vitaz > 0) == s ? 1.0 : 0.0});
}

void Vypis(std::FILE* f, const std::vector<double>& w, const std::string& povod) {
    std::fprintf(f, "#pragma once\n// The leaves' weights (Hodnotenie.h), written by bench/ai/ladenie_vah: %s\n\n", povod.c_str());
    std::fprintf(f, "#include \"ai/Hodnotenie.h\"\n\n// clang-format off\ninline constexpr TVahyListka VAHY_LISTKA = {{\n");
    for (int32_t k = 0; k < 2; ++k) {
        std::fprintf(f, "    // %s: shapes Ziadny to Patka, then classes Ziadna to Patka\n   ",
                     k == 0 ? "the side to move" : "the other side");
        for (int32_t i = 0; i < ZNAKOV_STRANY; ++i) {
            if (i == POCET_TVAROV) std::fprintf(f, "\n   ");
            std::fprintf(f, " %ld,", std::lround(w[static_cast<size_t>(k * ZNAKOV_STRANY + i)]));
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "}};\n// clang-format on\n");
}

} // namespace

int main(int argc, char** argv) {
    int32_t naraz = 1, hierNaOtvorenie = 8;
    uint64_t uzly = 3000, zarodok = 1;
    const char* subor = nullptr;
    std::vector<const char*> poradie;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-j", 2) == 0) naraz = std::clamp(std::atoi(argv[i] + 2), 1, 8);
        else if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) subor = argv[++i];
        else poradie.push_back(argv[i]);
    }
    if (poradie.size() > 0) hierNaOtvorenie = std::max(1, std::atoi(poradie[0]));
    if (poradie.size() > 1) uzly = std::strtoull(poradie[1], nullptr, 10);
    if (poradie.size() > 2) zarodok = std::strtoull(poradie[2], nullptr, 10);

    std::vector<THra> hry;
    std::mt19937_64 g(zarodok);
    for (size_t r = 0; r < std::size(ROZMERY); ++r) {
        const std::vector<TOtvorenie> otvorenia = OtvoreniaZoSuboru(TRELUN_OTVORENIA, ROZMERY[r].X, ROZMERY[r].Y);
        if (otvorenia.empty()) {
            std::fprintf(stderr, "otvorenia %s sa nedaju nacitat\n", TRELUN_OTVORENIA);
            return 2;
        }
        for (const TOtvorenie& o : otvorenia)
            for (int32_t k = 0; k < hierNaOtvorenie; ++k) hry.push_back({r, o, g(), {}, 0});
    }
    const auto zaciatok = std::chrono::steady_clock::now();
    std::atomic<size_t> dalsia{0}, hotovych{0};
    auto pracuj = [&] {
        for (size_t k; (k = dalsia.fetch_add(1)) < hry.size();) {
            Hraj(hry[k], uzly);
            if (const size_t n = ++hotovych; n % 100 == 0) std::fprintf(stderr, "%zu/%zu games\n", n, hry.size());
        }
    };
    std::vector<std::thread> vlakna;
    for (int32_t i = 0; i < naraz; ++i) vlakna.emplace_back(pracuj);
    for (std::thread& t : vlakna) t.join();

    std::vector<TPriklad> ucenie, kontrola;
    int32_t x = 0, o = 0;
    for (size_t k = 0; k < hry.size(); ++k) {
        if (hry[k].Vitaz > 0) ++x;
        if (hry[k].Vitaz < 0) ++o;
        auto& kam = k % 10 == 9 ? kontrola : ucenie;
        kam.insert(kam.end(), hry[k].Priklady.begin(), hry[k].Priklady.end());
    }
    std::fprintf(stderr, "%zu games (X won %d, O %d, drawn %zu) in %.0f s; %zu quiet positions to fit, %zu to check\n",
                 hry.size(), x, o, hry.size() - static_cast<size_t>(x + o),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - zaciatok).count(), ucenie.size(),
                 kontrola.size());

    std::vector<double> w(VAHY_LISTKA.begin(), VAHY_LISTKA.end());
    // The counts of cells and lines where nothing fits stay unweighed.
    std::vector<bool> volne(ZNAKOV_LISTKA, true);
    for (int32_t k = 0; k < 2; ++k) {
        volne[static_cast<size_t>(k * ZNAKOV_STRANY)] = false;
        volne[static_cast<size_t>(k * ZNAKOV_STRANY + POCET_TVAROV)] = false;
    }
    const double K = ladenie::NajdiK(ucenie, w);
    const double pred = ladenie::Chyba(ucenie, w, K), predK = ladenie::Chyba(kontrola, w, K);
    const std::vector<double> nove = ladenie::Prisposob(ucenie, w, volne, K);
    const double po = ladenie::Chyba(ucenie, nove, K), poK = ladenie::Chyba(kontrola, nove, K);
    std::fprintf(stderr, "K %.3g; squared error %.5f -> %.5f (kept out: %.5f -> %.5f)\n", K, pred, po, predK, poK);
    char povod[512];
    std::snprintf(povod, sizeof povod,
                  "fitted to\n// %zu quiet positions of %zu games of Majster against itself at %llu nodes a move (%d "
                  "games per shared\n// opening and board, seed %llu), starting from the weights before; K %.3g, "
                  "the squared error\n// %.5f before and %.5f after (%.5f and %.5f on the games kept out)",
                  ucenie.size(), hry.size(), static_cast<unsigned long long>(uzly), hierNaOtvorenie,
                  static_cast<unsigned long long>(zarodok), K, pred, po, predK, poK);
    std::FILE* f = subor != nullptr ? std::fopen(subor, "w") : stdout;
    if (f == nullptr) {
        std::fprintf(stderr, "%s sa neda zapisat\n", subor);
        return 2;
    }
    Vypis(f, nove, povod);
    if (f != stdout) std::fclose(f);
    return 0;
}
