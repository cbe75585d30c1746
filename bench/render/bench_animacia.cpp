// CPU and wall time of animated moves. Two games draw the same moves (X and O in turn, with the
// default settings: wobble and colours on, background 3) into two image controls of the default
// board (30 x 23 cells, 720 x 552 pixels); each pixel step waits for its deadline and is repainted at
// once. One game waits as the program does, by sleeping until the deadline ("spanok"); the baseline
// meets the same deadlines by spinning on the clock ("tocenie"), as the wait once did. The moves
// alternate between the two, each pair with the same wobble and delays, so a change of load on the
// machine touches both alike. Run from a Release build, on the offscreen platform or an X server:
//   QT_QPA_PLATFORM=offscreen build-rel/bench/render/bench_animacia
//   xvfb-run -a env QT_QPA_PLATFORM=xcb build-rel/bench/render/bench_animacia
// Counters: cpu_na_tah_* is the process's CPU time per move, stena_na_krok_* the wall time per pixel
// step; the last lines give sleeping's ratio to spinning for both.

#include "Meranie.h"
#include "base/Nahoda.h"
#include "core/HraUnit.h"
#include "render/TPlocha.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int PARY_TAHOV = 30;

// One of the two games, with what its moves cost.
struct THraNaMeranie {
    THraNaMeranie() {
        Obraz.resize(720, 552);
        Obraz.Platno.NastavVelkost(720, 552);
        ZobrazAPockaj(Obraz);
        Hra = std::make_unique<THra>(&Obraz.Platno);
        Hra->VykresliPozadie(30, 23, 24);
        Obraz.Platno.Prekresli();
        const auto prekresli = Obraz.Platno.PriPrekresleni;
        Obraz.Platno.PriPrekresleni = [this, prekresli](const QRect& oblast) {
            ++Kroky;
            prekresli(oblast);
        };
    }
    TImage Obraz;
    std::unique_ptr<THra> Hra;
    TStopky Stopky;
    int64_t Kroky = 0;
    int Tahy = 0;
};

struct TVysledok {
    double CpuNaTah, StenaNaKrok; // seconds
};
std::optional<TVysledok> Spanok, Tocenie;

void Striedavo(benchmark::State& stav) {
    THraNaMeranie spi, toci;
    QApplication::processEvents();
    const auto spanok = animacia::SpiDo;
    const auto tocenie = [](animacia::Hodiny::time_point kedy) {
        while (animacia::Hodiny::now() < kedy) {
        }
    };
    int par = 0;
    for (auto _ : stav) {
        // The first of a pair changes from pair to pair, so neither is always the one after the pause.
        for (bool tocit : {par % 2 == 1, par % 2 == 0}) {
            THraNaMeranie& h = tocit ? toci : spi;
            animacia::SpiDo = tocit ? std::function<void(animacia::Hodiny::time_point)>(tocenie) : spanok;
            nahoda::Nasej(static_cast<uint32_t>(par + 1));
            h.Stopky.Start();
            // Cells two apart never make a five, so every move is one symbol and nothing else.
            h.Hra->UrobTah(2 * (par % 15), 2 * (par / 15 % 12));
            h.Stopky.Stop();
            ++h.Tahy;
        }
        ++par;
        // Between moves the game returns to its event loop; that is not part of a move.
        stav.PauseTiming();
        QApplication::processEvents();
        stav.ResumeTiming();
    }
    animacia::SpiDo = spanok;

    auto vysledok = [](const THraNaMeranie& h) {
        return TVysledok{h.Stopky.Cpu / h.Tahy, h.Stopky.Stena / static_cast<double>(h.Kroky)};
    };
    Spanok = vysledok(spi);
    Tocenie = vysledok(toci);
    stav.counters["cpu_na_tah_spanok"] = Spanok->CpuNaTah;
    stav.counters["cpu_na_tah_tocenie"] = Tocenie->CpuNaTah;
    stav.counters["stena_na_krok_spanok"] = Spanok->StenaNaKrok;
    stav.counters["stena_na_krok_tocenie"] = Tocenie->StenaNaKrok;
    stav.counters["kroky_na_tah"] = static_cast<double>(spi.Kroky) / spi.Tahy;
}

BENCHMARK(Striedavo)->Iterations(PARY_TAHOV)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return BehBenchmarkov(argc, argv, [] {
        if (!Spanok || !Tocenie) return;
        std::printf("platform %s\n", QApplication::platformName().toUtf8().constData());
        std::printf("CPU per move:    sleeping %.2f ms, spinning %.2f ms, ratio %.3f\n",
                    Spanok->CpuNaTah * 1e3, Tocenie->CpuNaTah * 1e3, Spanok->CpuNaTah / Tocenie->CpuNaTah);
        std::printf("wall per step:   sleeping %.3f ms, spinning %.3f ms, ratio %.3f\n",
                    Spanok->StenaNaKrok * 1e3, Tocenie->StenaNaKrok * 1e3,
                    Spanok->StenaNaKrok / Tocenie->StenaNaKrok);
    });
}
