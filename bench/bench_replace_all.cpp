// "Sostituisci tutto" on the 50 MB page: every "voce" (about two in each kilobyte, in any case)
// replaced by "riga", timed until the event loop is idle again, beside a floor: the same
// replacement made on the page's text in memory, as one QString, with nothing shown.
//   build/bench/bench_replace_all [--benchmark_filter=...]

#include "bench_main.h"
#include "generated_page.h"
#include "until_idle.h"

#include "documents/replace_text.h"
#include "editor/edit_control.h"
#include "tags/live_syntax_colouring.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kMegabytes = 50;
const QByteArray kSought = "voce";
const QByteArray kReplacement = "riga";

double replaceInPage(bool syntaxColours)
{
    EditControl page;
    page.resize(800, 600);
    page.show();
    if (syntaxColours)
        startSyntaxColours(page, syntaxPaletteFor(0xFFFFFF, 0), 0x0000FF, false);
    page.setPageBytes(generatedPage(kMegabytes));
    runUntilIdle();
    int count = 0;
    const double ms = millisecondsToIdle([&] {
        count = replaceAllMatches(page, QString::fromLatin1(kSought), QString::fromLatin1(kReplacement));
    });
    benchmark::DoNotOptimize(count);
    return ms;
}

double replaceInPlainPage() { return replaceInPage(false); }
// With syntax colours, what lies between the first and the last match is read and painted again.
double replaceInColouredPage() { return replaceInPage(true); }

double replaceInMemory()
{
    QString text = QString::fromUtf8(generatedPage(kMegabytes));
    const double ms = millisecondsToIdle([&] {
        text.replace(QString::fromLatin1(kSought), QString::fromLatin1(kReplacement), Qt::CaseInsensitive);
    });
    benchmark::DoNotOptimize(text.data());
    return ms;
}

void registerFigure(const char *name, double (*measure)())
{
    benchmark::RegisterBenchmark(name, [measure](benchmark::State &state) {
        for (auto _ : state)
            state.SetIterationTime(measure() / 1000.0);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        registerFigure("replace-all/html-50MB", replaceInPlainPage);
        registerFigure("replace-all/html-50MB/syntax-colours", replaceInColouredPage);
        registerFigure("replace-all/html-50MB/floor-qstring", replaceInMemory);
        benchmark::RunSpecifiedBenchmarks();
    });
}
