// The time of one answer (UrobTah) on the largest board in the middle of a game, for the production
// scorer and for the reference scorer that turns every table afresh for every cell. Only the answer is
// timed; the position is copied before each one. Beside them a hint for the same position, which judges
// the whole board afresh from its stones, and the take-back of one exchange.

#include "DoslovnyAI.h"
#include "ai/AIUnit.h"
#include "ai/Rada.h"
#include "base/Nahoda.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t VEL_X = 40;
constexpr uint8_t VEL_Y = 28;

// A game of 30 human moves near earlier stones and the computer's 30 answers (60 stones), plus the
// human move to be answered in the benchmark.
struct TPozicia {
    std::unique_ptr<TTrelunAI> Ai;
    POINT Dalsi;
};

POINT Blizko(const TTrelunAI& ai, const std::vector<POINT>& kamene) {
    for (;;) {
        const POINT k = kamene[static_cast<size_t>(nahoda::Random(static_cast<int32_t>(kamene.size())))];
        const POINT b{TTrelunAI::Clamp(k.X + nahoda::Random(5) - 2, 0, VEL_X - 1),
                      TTrelunAI::Clamp(k.Y + nahoda::Random(5) - 2, 0, VEL_Y - 1)};
        if (!ai.Policko(b.X, b.Y)) return b;
    }
}

const TPozicia& StredHry() {
    static const TPozicia pozicia = [] {
        nahoda::Nasej(20240611);
        TPozicia p{std::make_unique<TTrelunAI>(false, VEL_X, VEL_Y, nullptr), {}};
        std::vector<POINT> kamene{{VEL_X / 2, VEL_Y / 2}};
        for (int tah = 0; tah < 30; ++tah) {
            const POINT ludsky = Blizko(*p.Ai, kamene);
            kamene.push_back(ludsky);
            kamene.push_back(p.Ai->UrobTah(ludsky.X, ludsky.Y));
        }
        p.Dalsi = Blizko(*p.Ai, kamene);
        return p;
    }();
    return pozicia;
}

// The reference scorer holding the same stones and scores.
std::unique_ptr<TDoslovnyAI> AkoVzor(const TTrelunAI& ai) {
    auto vzor = std::make_unique<TDoslovnyAI>(ai.MojSymbol, ai.VelX(), ai.VelY());
    for (int32_t x = 0; x < ai.VelX(); ++x)
        for (int32_t y = 0; y < ai.VelY(); ++y)
            if (const auto symbol = ai.Policko(x, y)) vzor->ZaznacTah(x, y, *symbol == 1);
    vzor->Ohodnotenie = ai.Ohodnotenie;
    return vzor;
}

template <class Kopia> void Odpovedaj(benchmark::State& state, Kopia kopia) {
    const TPozicia& p = StredHry();
    for (auto _ : state) {
        auto ai = kopia(*p.Ai);
        const auto zaciatok = std::chrono::steady_clock::now();
        const POINT odpoved = ai->UrobTah(p.Dalsi.X, p.Dalsi.Y);
        const auto koniec = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(odpoved);
        state.SetIterationTime(std::chrono::duration<double>(koniec - zaciatok).count());
    }
}

void BM_UrobTah_Produkcia(benchmark::State& state) {
    Odpovedaj(state, [](const TTrelunAI& ai) { return std::make_unique<TTrelunAI>(ai); });
}

void BM_UrobTah_Doslovny(benchmark::State& state) {
    const TPozicia& p = StredHry();
    if (TTrelunAI(*p.Ai).UrobTah(p.Dalsi.X, p.Dalsi.Y) != AkoVzor(*p.Ai)->UrobTah(p.Dalsi.X, p.Dalsi.Y)) {
        state.SkipWithError("the two scorers answer differently");
        return;
    }
    Odpovedaj(state, AkoVzor);
}

// The stones of the position, in an order a game could have placed them.
std::vector<TKamen> Kamene(const TTrelunAI& ai) {
    std::vector<TKamen> kamene;
    for (int32_t x = 0; x < ai.VelX(); ++x)
        for (int32_t y = 0; y < ai.VelY(); ++y)
            if (const auto symbol = ai.Policko(x, y)) kamene.push_back({x, y, *symbol == 1});
    return kamene;
}

void BM_PoradTah(benchmark::State& state) {
    const std::vector<TKamen> kamene = Kamene(*StredHry().Ai);
    for (auto _ : state) {
        const auto zaciatok = std::chrono::steady_clock::now();
        const auto rada = PoradTah(VEL_X, VEL_Y, kamene, true);
        const auto koniec = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rada);
        state.SetIterationTime(std::chrono::duration<double>(koniec - zaciatok).count());
    }
}

void BM_VratTah(benchmark::State& state) {
    const TPozicia& p = StredHry();
    for (auto _ : state) {
        auto ai = std::make_unique<TTrelunAI>(*p.Ai);
        const auto zaciatok = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ai->VratTah());
        const auto koniec = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(koniec - zaciatok).count());
    }
}

} // namespace

BENCHMARK(BM_PoradTah)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VratTah)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UrobTah_Produkcia)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UrobTah_Doslovny)->UseManualTime()->Unit(benchmark::kMicrosecond);
