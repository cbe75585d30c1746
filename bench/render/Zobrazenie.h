#pragma once
// What the render benchmarks share: a control shown in a window of its own, and their main().

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <functional>

// Shows the control and lets the platform expose it, so that the first measured repaint is not
// the window's first.
inline void ZobrazAPockaj(QWidget& ovladac) {
    ovladac.show();
    for (int i = 0; i < 200 && !(ovladac.windowHandle() && ovladac.windowHandle()->isExposed()); ++i)
        QApplication::processEvents();
    QApplication::processEvents();
}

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
