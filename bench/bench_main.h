#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

// The start every benchmark program shares: offscreen unless a platform is named, the
// application, Google Benchmark's own arguments; then `run` registers and runs the figures.
inline int benchmarkMain(int argc, char **argv, const std::function<void()> &run)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    run();
    benchmark::Shutdown();
    return 0;
}
