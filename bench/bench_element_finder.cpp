// Finding the element a wizard edits again, under a caret in the middle of the 50 MB page, each
// figure beside a floor measured in the same run:
//   find/table-50MB           the caret in a table cell: the TABLE around it, found in the first
//                             window (the edit control's text read, parsed and searched)
//   find/none-50MB            the caret in a paragraph outside any table: both windows are read
//                             and parsed before nothing is found, the longest wait there is
//   floor/read-window-50MB    only reading the largest window's text out of the edit control
//   whole/parse-50MB          what one parse of the whole page would cost, why it is not done
//   build/bench/bench_element_finder [--benchmark_filter=...]

#include "bench_main.h"
#include "generated_page.h"

#include "editor/edit_control.h"
#include "tags/element_finder.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <functional>

namespace {

const QStringList tables = {QStringLiteral("table")};

struct BigPage {
    EditControl editor;
    QByteArray bytes = generatedPage(50);

    BigPage() { editor.setPageBytes(bytes); }
    int offsetAfter(const char *text) const
    {
        const qsizetype middle = bytes.indexOf(text, bytes.size() / 2) + qsizetype(qstrlen(text));
        return static_cast<int>(QString::fromUtf8(bytes.left(middle)).size());
    }
    std::optional<PageElement> find(int caret)
    {
        const auto textOf = [this](int from, int to) { return editor.textBetween(from, to); };
        return FindElementInPage(textOf, editor.textLength(), caret, caret, tables);
    }
};

BigPage &page()
{
    static BigPage shared;
    return shared;
}

void registerFigure(const char *name, int runs, const std::function<void()> &measured)
{
    benchmark::RegisterBenchmark(name, [measured](benchmark::State &state) {
        for (auto _ : state) {
            QElapsedTimer clock;
            clock.start();
            measured();
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        }
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        const int inCell = page().offsetAfter("<TD>Due");
        const int inParagraph = page().offsetAfter("<P>Questo");
        registerFigure("find/table-50MB", 10, [inCell] {
            if (!page().find(inCell))
                qFatal("no table found");
        });
        registerFigure("find/none-50MB", 10, [inParagraph] {
            if (page().find(inParagraph))
                qFatal("a table where there is none");
        });
        registerFigure("floor/read-window-50MB", 10, [inParagraph] {
            const int reach = WholePageParseLimit / 2;
            benchmark::DoNotOptimize(page().editor.textBetween(inParagraph - reach, inParagraph + reach).size());
        });
        registerFigure("whole/parse-50MB", 1, [inCell] {
            const QString text = page().editor.text();
            benchmark::DoNotOptimize(FindElementAround(text, inCell, inCell, tables).has_value());
        });
        benchmark::RunSpecifiedBenchmarks();
    });
}
