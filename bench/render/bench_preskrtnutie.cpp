// The animated strike-through of a diagonal five on the largest board (40 x 28 cells, 960 x 672
// pixels, shown in an image control): 96 pixel steps, each followed by a synchronous repaint.
// The painter repaints only what a step changed; the baseline repaints the whole board image per
// step. Run from a Release build, on the offscreen platform or an X server:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/render/bench_render
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-rel/bench/render/bench_render
// Counters per step: krok_cpu is the process's CPU time, krok_stena the wall time (on an X server
// it holds the server's drawing too); the last lines give the baseline's ratio to the painter.

#include "Meranie.h"
#include "render/TPlocha.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>

namespace {

constexpr int KROKY = 96;

std::map<bool, TStopky> Vysledky; // per step, by whole-image repaint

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

    TStopky stopky;
    int64_t kroky = 0;
    for (auto _ : stav) {
        stopky.Start();
        plocha.Preskrtni(18, 10, 22, 14);
        stopky.Stop();
        kroky += KROKY;
        // The event loop runs between moves in the game; the deferred updates are not part of a step.
        stav.PauseTiming();
        QApplication::processEvents();
        stav.ResumeTiming();
    }
    stopky.Cpu /= static_cast<double>(kroky);
    stopky.Stena /= static_cast<double>(kroky);
    Vysledky[celyObraz] = stopky;
    stav.counters["krok_cpu"] = stopky.Cpu;
    stav.counters["krok_stena"] = stopky.Stena;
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
    return BehBenchmarkov(argc, argv, [] {
        if (Vysledky.size() != 2) return;
        const TStopky& z = Vysledky[false];
        const TStopky& c = Vysledky[true];
        std::printf("platform %s\n", QApplication::platformName().toUtf8().constData());
        std::printf("CPU per step:    changed area %.2f us, whole image %.2f us, ratio %.1f\n", z.Cpu * 1e6,
                    c.Cpu * 1e6, c.Cpu / z.Cpu);
        std::printf("wall per step:   changed area %.2f us, whole image %.2f us, ratio %.1f\n", z.Stena * 1e6,
                    c.Stena * 1e6, c.Stena / z.Stena);
    });
}
