// The table wizard's construction grid at its largest (200 x 200 cells): showing the
// construction tab, which sizes the grid, and one step of the current cell by an arrow key, which
// stores the cell left, loads the cell reached and echoes its text. Each time is measured from the
// user's action until the event loop is idle again (painting included), beside the floor: a bare
// grid view of the toolkit over a model of the same size, doing the same.
//   build/bench/bench_table_grid --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include "bench_main.h"

#include "documents/document_windows.h"
#include "system/common_dialog.h"
#include "system/message_service.h"
#include "system/platform_services.h"
#include "system/settings_store.h"
#include "system/shell_service.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"
#include "wizards/structure/table_wizard.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

struct Spent {
    double wallSeconds = 0;
    double cpuSeconds = 0; // of this thread: steadier than the wall time on a busy machine
};

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs `action` from the event loop and gives the time until the loop is about to wait for the
// next event, i.e. until everything the action set off (layout, painting) is done.
Spent spentUntilIdle(const std::function<void()> &action)
{
    QEventLoop loop;
    QElapsedTimer clock;
    bool started = false;
    double cpuStart = 0;
    Spent spent;
    const auto connection = QObject::connect(QAbstractEventDispatcher::instance(),
                                             &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
                                                 if (!started)
                                                     return;
                                                 spent.wallSeconds = double(clock.nsecsElapsed()) / 1e9;
                                                 spent.cpuSeconds = threadCpuSeconds() - cpuStart;
                                                 loop.quit();
                                             });
    QTimer::singleShot(0, &loop, [&] {
        started = true;
        cpuStart = threadCpuSeconds();
        clock.start();
        action();
    });
    loop.exec();
    QObject::disconnect(connection);
    return spent;
}

void settle()
{
    spentUntilIdle([] {});
}

// Reports the wall time as the iteration's time and the CPU time as the counter "cpu_ms".
void record(benchmark::State &state, const Spent &spent, double &cpuTotal)
{
    state.SetIterationTime(spent.wallSeconds);
    cpuTotal += spent.cpuSeconds * 1e3;
    state.counters["cpu_ms"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}

void pressKey(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The workspace of a program with no page open and nobody looking at the help line.
struct BenchWorkspace {
    QTemporaryDir dir;
    IniSettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    QtMessageService messages;
    QtDialogBackend dialogs;
    DesktopShellService shell;
    PlatformServices services{settings, messages, dialogs, shell};
    QWidget frame;
    QMdiArea area{&frame};
    AppState state;
    CommonDialog cmdImg{dialogs, nullptr};
    DocumentWindows documents{state, area};
    Workspace workspace{frame, services, cmdImg, documents, state, [](const QString &) {}};
};

// A shown wizard with `size` rows and columns typed in, still on its options tab.
std::unique_ptr<TableWizard> wizardReadyFor(BenchWorkspace &bench, int size)
{
    auto wizard = std::make_unique<TableWizard>(bench.workspace);
    wizard->findChild<QLineEdit *>(QStringLiteral("txtRighe"))->setText(QString::number(size));
    wizard->findChild<QLineEdit *>(QStringLiteral("txtColonne"))->setText(QString::number(size));
    wizard->show();
    settle();
    return wizard;
}

// A bare grid view of the same size and look: the floor.
struct BareGrid {
    QStandardItemModel model;
    QTableView view;
    BareGrid()
    {
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::SingleSelection);
        view.setEditTriggers(QAbstractItemView::NoEditTriggers);
        view.resize(540, 190);
        view.show();
        settle();
    }
};

void BM_ShowConstructionTab(benchmark::State &state)
{
    const int size = int(state.range(0));
    BenchWorkspace bench;
    double cpu = 0;
    for (auto _ : state) {
        auto wizard = wizardReadyFor(bench, size);
        auto *tabs = wizard->findChild<QTabWidget *>(QStringLiteral("tblTable"));
        record(state, spentUntilIdle([tabs] { tabs->setCurrentIndex(1); }), cpu);
    }
}

void BM_FloorSizeBareGrid(benchmark::State &state)
{
    const int size = int(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        BareGrid grid;
        record(state, spentUntilIdle([&grid, size] {
            grid.model.setRowCount(size);
            grid.model.setColumnCount(size);
            grid.view.setCurrentIndex(grid.model.index(0, 0));
        }), cpu);
    }
}

// Walks the first row right to its end and back left, one key a step, scrolling as it goes.
template <typename Step>
void walk(benchmark::State &state, int size, Step step)
{
    int column = 0;
    int direction = +1;
    double cpu = 0;
    for (auto _ : state) {
        if (column + direction < 0 || column + direction >= size)
            direction = -direction;
        column += direction;
        record(state, spentUntilIdle([&] { step(direction > 0 ? Qt::Key_Right : Qt::Key_Left); }), cpu);
    }
}

void BM_StepToNextCell(benchmark::State &state)
{
    const int size = int(state.range(0));
    BenchWorkspace bench;
    auto wizard = wizardReadyFor(bench, size);
    wizard->findChild<QTabWidget *>(QStringLiteral("tblTable"))->setCurrentIndex(1);
    settle();
    QWidget *grid = wizard->findChild<QTableView *>(QStringLiteral("grdTabella"));
    walk(state, size, [grid](int key) { pressKey(grid, key); });
}

void BM_FloorStepBareGrid(benchmark::State &state)
{
    const int size = int(state.range(0));
    BareGrid grid;
    grid.model.setRowCount(size);
    grid.model.setColumnCount(size);
    grid.view.setCurrentIndex(grid.model.index(0, 0));
    settle();
    walk(state, size, [&grid](int key) { pressKey(&grid.view, key); });
}

BENCHMARK(BM_ShowConstructionTab)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_FloorSizeBareGrid)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
BENCHMARK(BM_StepToNextCell)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(398);
BENCHMARK(BM_FloorStepBareGrid)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(398);

// Prints the usual table, then each wizard figure beside its floor.
class FloorReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean")
                continue;
            m_ms[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (const auto cpu = run.counters.find("cpu_ms"); cpu != run.counters.end())
                m_cpuMs[run.run_name.function_name] = cpu->second.value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %10s %10s %7s %10s %10s %7s\n", "200 x 200 grid", "wall ms", "floor", "ratio",
                    "CPU ms", "floor", "ratio");
        row("show construction tab", "BM_ShowConstructionTab", "BM_FloorSizeBareGrid");
        row("arrow key to next cell", "BM_StepToNextCell", "BM_FloorStepBareGrid");
    }

private:
    void row(const char *what, const std::string &wizard, const std::string &floor)
    {
        if (!m_ms.contains(wizard) || !m_ms.contains(floor))
            return;
        const double ms = m_ms.value(wizard);
        const double floorMs = m_ms.value(floor);
        const double cpu = m_cpuMs.value(wizard);
        const double floorCpu = m_cpuMs.value(floor);
        std::printf("%-26s %10.2f %10.2f %7.2f %10.2f %10.2f %7.2f\n", what, ms, floorMs, ms / floorMs, cpu,
                    floorCpu, cpu / floorCpu);
    }

    QMap<std::string, double> m_ms;
    QMap<std::string, double> m_cpuMs;
};

} // namespace

int main(int argc, char **argv)
{
    // The glib event dispatcher announces aboutToBlock before every wait, even with events still
    // queued; the plain one announces it only when nothing is left, which is where the clock stops.
    qputenv("QT_NO_GLIB", "1");
    return benchmarkMain(argc, argv, [] {
        FloorReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    });
}
