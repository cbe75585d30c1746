#pragma once
// What the render benchmarks share: a control shown in a window of its own, a stopwatch of CPU and
// wall time, and their main().

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <functional>

// Shows the control and lets the platform expose it, so that the first measured repaint is not
// the window's first.
inline void ZobrazAPockaj(QWidget& ovladac) {
    ovladac.show();
    for (int i = 0; i < 200 && !(ovladac.windowHandle() && ovladac.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    QApplication::processEvents();
}

// The process's CPU time and the wall time, summed over the measured parts of a benchmark. On an X
// server the CPU time leaves out the server's own work; the wall time holds it.
class TStopky {
  public:
    void Start() {
        CpuOd = CpuProcesu();
        StenaOd = std::chrono::steady_clock::now();
    }
    void Stop() {
        Cpu += CpuProcesu() - CpuOd;
        Stena += std::chrono::duration<double>(std::chrono::steady_clock::now() - StenaOd).count();
    }
    double Cpu = 0;   // seconds
    double Stena = 0; // seconds

  private:
    static double CpuProcesu() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    double CpuOd = 0;
    std::chrono::steady_clock::time_point StenaOd;
};

// Runs the benchmarks in a Qt application, on the offscreen platform unless QT_QPA_PLATFORM names
// another; then PoBehu, if given, prints what the benchmark's own lines cannot.
inline int BehBenchmarkov(int argc, char** argv, const std::function<void()>& PoBehu = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (PoBehu) PoBehu();
    return 0;
}
