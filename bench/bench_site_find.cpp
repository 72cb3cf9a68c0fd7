// "Trova nei file" in a generated site of 1,000 pages of 50 KB each (50 MB, ten subfolders),
// with one planted word on each page: the whole walk (x_grep: its time over the best of five
// `grep -rn` of the same run), and the time to the first file's matches, beside a floor measured
// in the same run: `grep -rn` over the same folder, its output read. Then the same search in the
// "Risultati" panel: the time to its first row and the longest hold of the event loop, beside
// the 100 ms a window may take to answer; and the same for "Sostituisci nei file" listing the
// changes it would make.
//   build/bench/bench_site_find [--benchmark_filter=...]

#include "bench_main.h"
#include "generated_site.h"

#include "documents/site_replace_dialog.h"
#include "documents/site_results_panel.h"
#include "documents/site_search.h"
#include "until_idle.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPages = GeneratedSitePages;
const QString kWord = GeneratedSiteWord;

const QTemporaryDir &site() { return generatedSite(); }

SiteSearchRequest request()
{
    SiteSearchRequest r;
    r.folder = site().path();
    r.text = kWord;
    r.patterns = splitFilePatterns(QStringLiteral("*.htm *.html *.shtml *.css *.js"));
    r.sizeLimit = qint64(1) << 30;
    return r;
}

// One `grep -rn` over the site, in ms.
double grepOnce()
{
    QElapsedTimer clock;
    clock.start();
    QProcess grep;
    grep.start(QStringLiteral("grep"), {QStringLiteral("-rn"), kWord, site().path()});
    grep.waitForFinished(-1);
    grep.readAllStandardOutput();
    return double(clock.nsecsElapsed()) / 1e6;
}

void findInSite(benchmark::State &state)
{
    const SiteSearchRequest r = request();
    double grepMs = grepOnce();
    for (int i = 0; i < 4; ++i)
        grepMs = std::min(grepMs, grepOnce());
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        const std::atomic_bool stop{false};
        int matches = 0;
        const SiteSearchTally tally = searchSite(r, stop, [&](const QList<SiteMatch> &m) { matches += int(m.size()); });
        if (matches != kPages || tally.searched != kPages)
            state.SkipWithError("wrong count");
    }
    // Against the best of five greps in the same run; the goal is 1.5 at most.
    state.counters["x_grep"] = double(clock.nsecsElapsed()) / 1e6 / double(state.iterations()) / grepMs;
    state.counters["grep_ms"] = grepMs;
}

// Times a listing of the site's matches in a window: `listing` makes the window, times it with
// holdsUntilIdle and hands back those figures with the count of rows listed. The worst iteration's
// time to the first row (first_row_ms) and longest hold (longest_hold_ms) stand beside the 100 ms
// a window may take to answer.
template <typename Listing>
void timeListing(benchmark::State &state, Listing listing)
{
    double firstRow = 0;
    double longest = 0;
    for (auto _ : state) {
        const auto [holds, rows] = listing();
        if (rows != kPages)
            state.SkipWithError("wrong count");
        state.SetIterationTime(holds.toIdleMs / 1000.0);
        firstRow = std::max(firstRow, holds.shownMs);
        longest = std::max(longest, holds.longestMs);
    }
    state.counters["first_row_ms"] = firstRow;
    state.counters["longest_hold_ms"] = longest;
    state.counters["answer_floor_ms"] = 100;
}

// The "Risultati" panel searching the site, until the search is over and the loop is idle.
void panelSearch(benchmark::State &state)
{
    timeListing(state, [] {
        SiteResultsPanel panel;
        panel.resize(800, 400);
        panel.show();
        runUntilIdle();
        const Holds holds = holdsUntilIdle([&] { panel.search(request()); }, [&] { return !panel.isSearching(); },
                                           [&] { return panel.resultCount() > 0; });
        return std::pair{holds, panel.resultCount()};
    });
}

void firstResult(benchmark::State &state)
{
    const SiteSearchRequest r = request();
    for (auto _ : state) {
        std::atomic_bool stop{false};
        QElapsedTimer clock;
        clock.start();
        searchSite(r, stop, [&](const QList<SiteMatch> &) { stop = true; });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void grepFloor(benchmark::State &state)
{
    const QString folder = site().path();
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"), {QStringLiteral("-rn"), kWord, folder});
        grep.waitForFinished(-1);
        if (grep.readAllStandardOutput().count('\n') != kPages)
            state.SkipWithError("grep found another count");
    }
}

// "Sostituisci nei file" listing the site's changes, until every change is listed and the loop is
// idle.
void replaceListing(benchmark::State &state)
{
    timeListing(state, [] {
        SiteReplaceDialog dialog(site().path(), kWord, QStringLiteral("*.html"), false,
                                 [](const QString &, const QString &replacement, bool, const QString &) {
                                     return SiteReplaceRequest{request(), replacement};
                                 });
        dialog.show();
        runUntilIdle();
        bool over = false;
        QObject::connect(&dialog, &SiteReplaceDialog::planned, &dialog, [&] { over = true; });
        auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstModifiche"));
        const Holds holds = holdsUntilIdle([&] { dialog.findChild<QPushButton *>(QStringLiteral("cmdCerca"))->click(); },
                                           [&] { return over; }, [&] { return list->topLevelItemCount() > 0; });
        return std::pair{holds, list->topLevelItemCount()};
    });
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        site();
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB", findInSite)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB/first-result", firstResult)
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB/floor-grep-rn", grepFloor)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB/in-the-panel", panelSearch)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RegisterBenchmark("site-replace/1000-pages-50MB/listing", replaceListing)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
        benchmark::RunSpecifiedBenchmarks();
    });
}
