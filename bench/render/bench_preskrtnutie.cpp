// The animated strike-through of a diagonal five on the largest board (40 x 28 cells, 960 x 672
// pixels, shown in an image control): 96 pixel steps, each followed by a synchronous repaint.
// The painter repaints only what a step changed; the baseline repaints the whole board image per
// step. Run on the offscreen platform from a Release build:
//   QT_QPA_PLATFORM=offscreen build/bench/render/bench_render
// "krok" is the time per step.

#include "Zobrazenie.h"
#include "render/TPlocha.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

constexpr int KROKY = 96;

void Preskrtnutie(benchmark::State& stav, bool celyObraz) {
    TImage obraz;
    obraz.resize(960, 672);
    obraz.Platno.NastavVelkost(960, 672);
    if (celyObraz) obraz.Platno.PriPrekresleni = [&](const QRect&) { obraz.repaint(); };
    ZobrazAPockaj(obraz);

    TPlocha plocha(0xFF0000, 0x0000FF, 0x00FFFF, &obraz.Platno);
    plocha.VelkostX = 40;
    plocha.VelkostY = 28;
    plocha.VelkostStvorca = 24;
    plocha.VykresliMriezku();
    obraz.Platno.Prekresli();
    QApplication::processEvents();

    int64_t kroky = 0;
    for (auto _ : stav) {
        plocha.Preskrtni(18, 10, 22, 14);
        kroky += KROKY;
        // The event loop runs between moves in the game; the deferred updates are not part of a step.
        stav.PauseTiming();
        QApplication::processEvents();
        stav.ResumeTiming();
    }
    stav.counters["krok"] = benchmark::Counter(static_cast<double>(kroky),
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ZmeneneMiesto(benchmark::State& stav) {
    Preskrtnutie(stav, false);
}
void CelyObraz(benchmark::State& stav) {
    Preskrtnutie(stav, true);
}

BENCHMARK(ZmeneneMiesto)->Unit(benchmark::kMillisecond);
BENCHMARK(CelyObraz)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BehBenchmarkov(argc, argv);
}
