// CPU and wall time of animated moves. The game draws X and O, alternately, with the default settings
// (wobble and colours on, background 3) into an image control of the default board (30 x 23 cells,
// 720 x 552 pixels); each pixel step waits for its deadline and is repainted at once. "Spanok" is
// the program's wait, which sleeps until the deadline; the baseline "Tocenie" meets the same
// deadlines by spinning on the clock, as the wait once did. Both draw the same moves with the same
// delays. Run from a Release build, on the offscreen platform or an X server:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/render/bench_animacia
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-rel/bench/render/bench_animacia
// Counters: cpu_na_tah is the process's CPU time per move, stena_na_krok the wall time per pixel
// step; the last lines give sleeping's ratio to spinning for both.

#include "Meranie.h"
#include "base/Nahoda.h"
#include "core/HraUnit.h"
#include "render/TPlocha.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

constexpr int TAHY = 40;

struct TVysledok {
    double CpuNaTah = 0;    // seconds
    double StenaNaKrok = 0; // seconds
};
std::map<bool, TVysledok> Vysledky; // by spinning

void Tahy(benchmark::State& stav, bool tocit) {
    TImage obraz;
    obraz.resize(720, 552);
    obraz.Platno.NastavVelkost(720, 552);
    ZobrazAPockaj(obraz);
    THra hra(&obraz.Platno);
    hra.VykresliPozadie(30, 23, 24);
    obraz.Platno.Prekresli();
    QApplication::processEvents();

    const auto spanok = animacia::SpiDo;
    if (tocit)
        animacia::SpiDo = [](animacia::Hodiny::time_point kedy) {
            while (animacia::Hodiny::now() < kedy) {
            }
        };
    int64_t kroky = 0;
    const auto prekresli = obraz.Platno.PriPrekresleni;
    obraz.Platno.PriPrekresleni = [&](const QRect& oblast) {
        ++kroky;
        prekresli(oblast);
    };

    nahoda::Nasej(1);
    TStopky stopky;
    int tah = 0;
    for (auto _ : stav) {
        stopky.Start();
        // Cells two apart never make a five, so every move is one symbol and nothing else.
        hra.UrobTah(2 * (tah % 15), 2 * (tah / 15 % 12));
        stopky.Stop();
        ++tah;
        // Between moves the game returns to its event loop; that is not part of a move.
        stav.PauseTiming();
        QApplication::processEvents();
        stav.ResumeTiming();
    }
    animacia::SpiDo = spanok;

    const TVysledok v{stopky.Cpu / tah, stopky.Stena / static_cast<double>(kroky)};
    Vysledky[tocit] = v;
    stav.counters["cpu_na_tah"] = v.CpuNaTah;
    stav.counters["stena_na_krok"] = v.StenaNaKrok;
    stav.counters["kroky_na_tah"] = static_cast<double>(kroky) / tah;
}

void Spanok(benchmark::State& stav) {
    Tahy(stav, false);
}
void Tocenie(benchmark::State& stav) {
    Tahy(stav, true);
}

BENCHMARK(Tocenie)->Iterations(TAHY)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Spanok)->Iterations(TAHY)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BehBenchmarkov(argc, argv, [] {
        if (Vysledky.size() != 2) return;
        const TVysledok& s = Vysledky[false];
        const TVysledok& t = Vysledky[true];
        std::printf("platform %s\n", QApplication::platformName().toUtf8().constData());
        std::printf("CPU per move:    sleeping %.2f ms, spinning %.2f ms, ratio %.3f\n", s.CpuNaTah * 1e3,
                    t.CpuNaTah * 1e3, s.CpuNaTah / t.CpuNaTah);
        std::printf("wall per step:   sleeping %.3f ms, spinning %.3f ms, ratio %.3f\n", s.StenaNaKrok * 1e3,
                    t.StenaNaKrok * 1e3, s.StenaNaKrok / t.StenaNaKrok);
    });
}
