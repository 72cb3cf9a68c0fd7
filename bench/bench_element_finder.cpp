// Finding the element a wizard edits again, under a caret in the middle of the 50 MB page, each
// figure beside a floor measured in the same run:
//   find/table-50MB           the caret in a table cell: the TABLE around it, found in the first
//                             window (the edit control's text read, parsed and searched)
//   find/none-50MB            the caret in a paragraph outside any table: both windows are read
//                             and parsed before nothing is found, the longest wait there is
//   floor/read-window-50MB    only reading the largest window's text out of the edit control
//   whole/parse-50MB          what one parse of the whole page would cost, why it is not done
// and on pages nested deeply, the caret in the text at their heart (each search is refused: the
// page and both windows nest too deeply to be parsed), beside reading that page's text alone:
//   find/deep-tables-20000    TABLE TR TD 20,000 times, the text, the end tags (F4)
//   find/open-items-100000    UL LI 100,000 times, the text, nothing closed (F3)
//   find/deep-font-100000     FONT 100,000 times, the text, the end tags (F9)
//   floor/read-deep-page      reading the whole of the largest of them out of the edit control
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
        return findElementInPage(textOf, editor.textLength(), caret, caret, tables);
    }
};

BigPage &page()
{
    static BigPage shared;
    return shared;
}

// `open` `times` times, a line of text holding the caret, `close` as many times.
struct DeepPage {
    EditControl editor;
    int caret = 0;

    DeepPage(const QByteArray &open, int times, const QByteArray &close)
    {
        const QByteArray head = open.repeated(times) + "\ntesto";
        caret = static_cast<int>(head.size()) - 2;
        editor.setPageBytes(head + "\n" + close.repeated(times));
    }
    bool find(const QStringList &tags)
    {
        const auto textOf = [this](int from, int to) { return editor.textBetween(from, to); };
        QString refusal;
        const bool found = findElementInPage(textOf, editor.textLength(), caret, caret, tags, &refusal).has_value();
        return found || refusal.isEmpty();
    }
};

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
            benchmark::DoNotOptimize(findElementAround(text, inCell, inCell, tables).has_value());
        });
        static DeepPage tables("<table><tr><td>", 20000, "</td></tr></table>");
        static DeepPage items("<ul><li>", 100000, "");
        static DeepPage fonts("<font>", 100000, "</font>");
        const auto refused = [](DeepPage &deep, const char *tag) {
            if (deep.find({QString::fromLatin1(tag)}))
                qFatal("a page nested too deeply was parsed");
        };
        registerFigure("find/deep-tables-20000", 10, [&] { refused(tables, "table"); });
        registerFigure("find/open-items-100000", 10, [&] { refused(items, "ul"); });
        registerFigure("find/deep-font-100000", 10, [&] { refused(fonts, "font"); });
        registerFigure("floor/read-deep-page", 10, [] {
            benchmark::DoNotOptimize(items.editor.textBetween(0, items.editor.textLength()).size());
        });
        benchmark::RunSpecifiedBenchmarks();
    });
}
