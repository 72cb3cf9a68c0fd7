// Opening the "Sito" panel on a folder of 100,000 files (one folder, as a folder of generated
// pictures or logs may be): the longest the event loop is held from the command until every row
// is in the tree and the loop is idle, beside the 100 ms a window may take to answer
// (longest_hold_ms, answer_floor_ms); then the longest hold when a letter typed in the filter
// box narrows them, a second letter narrows further or the box is cleared (filter_hold_ms). The time to idle stands beside a floor from the same run:
// the same folder listed with its details, nothing shown.
//   build/bench/bench_site_panel [--benchmark_filter=...]

#include "bench_main.h"
#include "until_idle.h"
#include "main_window_fixture.h"

#include "documents/opening_saving.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFiles = 100000;
constexpr double kAnswerFloorMs = 100;

const QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        for (int i = 0; i < kFiles; ++i) {
            const char *kind[] = {".html", ".png", ".css", ".txt"};
            QFile file(dir.filePath(QStringLiteral("file%1%2").arg(i, 6, 10, QLatin1Char('0')).arg(QLatin1String(kind[i % 4]))));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the folder");
        }
        made = true;
    }
    return dir;
}

void openPanel(benchmark::State &state)
{
    const QString site = folder().path();
    double longest = 0;
    double filterHold = 0;
    for (auto _ : state) {
        MainWindowFixture f;
        f.settings.write(QStringLiteral("Preferenze"), QStringLiteral("UltimoSito"), site);
        MainWindow &window = f.start(MainWindow::StartPage::NamedPages);
        window.resize(1200, 900);
        // The menu that shows the panel needs a page; the chosen site is not its folder.
        if (!f.writeFile(QStringLiteral("pagina.html"), "<P>pagina\n"))
            qFatal("cannot write the page");
        openNamedDocuments(window.workspace(), {NamedFile{f.path(QStringLiteral("pagina.html")), true}});
        runUntilIdle();
        QAction *show = window.commands().action(QStringLiteral("mnuFinestre(4)"));
        const auto *tree = window.findChild<QTreeView *>(QStringLiteral("treSito"));
        const Holds holds = holdsUntilIdle([show] { show->trigger(); },
                                           [tree] { return tree->model()->rowCount(tree->rootIndex()) == kFiles; },
                                           [] { return false; });
        longest = std::max(longest, holds.longestMs);
        state.SetIterationTime(holds.toIdleMs / 1000.0);
        // A letter typed in the filter box narrows all of them, a second one narrows further, and
        // the cleared box brings all of them back.
        auto *filter = window.findChild<QLineEdit *>(QStringLiteral("txtFiltroSito"));
        for (const QString &typed : {QStringLiteral("7"), QStringLiteral("71"), QString()})
            filterHold = std::max(filterHold, longestHoldToIdle([&] { filter->setText(typed); }));
    }
    state.counters["longest_hold_ms"] = longest;
    state.counters["filter_hold_ms"] = filterHold;
    state.counters["answer_floor_ms"] = kAnswerFloorMs;
    if (longest > kAnswerFloorMs)
        std::printf("site-panel: the window was held %.1f ms, over the %.0f ms floor\n", longest, kAnswerFloorMs);
    if (filterHold > kAnswerFloorMs)
        std::printf("site-panel: the filter box held the window %.1f ms, over the %.0f ms floor\n", filterHold, kAnswerFloorMs);
}

void listFloor(benchmark::State &state)
{
    const QString site = folder().path();
    for (auto _ : state) {
        const QFileInfoList entries = QDir(site).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        if (entries.size() != kFiles)
            state.SkipWithError("the folder holds another count");
    }
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        folder();
        benchmark::RegisterBenchmark("site-panel/100000-files/to-idle", openPanel)
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RegisterBenchmark("site-panel/100000-files/floor-list-folder", listFloor)->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    });
}
