// "Trova nei file" in a generated site of 1,000 pages of 50 KB each (50 MB, ten subfolders),
// with one planted word on each page: the whole walk, and the time to the first file's matches,
// beside a floor measured in the same run: `grep -rn` over the same folder, its output read.
//   build/bench/bench_site_find [--benchmark_filter=...]

#include "bench_main.h"
#include "generated_site.h"

#include "documents/site_search.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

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

void findInSite(benchmark::State &state)
{
    const SiteSearchRequest r = request();
    for (auto _ : state) {
        const std::atomic_bool stop{false};
        int matches = 0;
        const SiteSearchTally tally = searchSite(r, stop, [&](const QList<SiteMatch> &m) { matches += int(m.size()); });
        if (matches != kPages || tally.searched != kPages)
            state.SkipWithError("wrong count");
    }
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

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        site();
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB", findInSite)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB/first-result", firstResult)
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("site-find/1000-pages-50MB/floor-grep-rn", grepFloor)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    });
}
