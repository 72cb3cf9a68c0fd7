// Typing on a 50 MB page with its recovery copies on, beside the same typing with them off,
// each figure timed until the event loop is idle again:
//   keystroke             a key in the middle of the page (recovery on: its pause restarts)
//   keystroke-while-kept  a key while the worker thread encodes and writes a copy of the page
//   copy-slice            the longest the UI thread is held by a copy: one slice of it, beside
//                         the floor of copying that many bytes once with memcpy
//   copy-to-idle          the whole copy, slice by slice between events, beside the floor of
//                         copying the page's bytes once with memcpy
//   build/bench/bench_recovery [--benchmark_filter=...]
// Pages are the generated HTML of bench_to_idle; the recovery folder is a temporary folder.

#include "bench_main.h"
#include "generated_page.h"
#include "until_idle.h"

#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/page.h"
#include "documents/document_windows.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_store.h"
#include "documents/sliced_page_copy.h"
#include "editor/edit_control.h"
#include "workspace/app_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiArea>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace {

constexpr int kMegabytes = 50;
constexpr int kPause = 2000;  // the program's own pause

// A page window of the program holding the generated page, its caret in the middle, and,
// when asked, the program's recovery keeper watching it.
struct TypedPage {
    QTemporaryDir folder;
    AppState state;
    QMdiArea area;
    DocumentWindows documents{state, area};
    std::unique_ptr<RecoveryStore> store;
    std::unique_ptr<RecoveryKeeper> keeper;
    DocumentWindow *window = nullptr;

    explicit TypedPage(bool recovery)
    {
        area.resize(1000, 700);
        area.show();
        if (recovery) {
            store = std::make_unique<RecoveryStore>(folder.path());
            if (!store->open().ok)
                qFatal("cannot open the recovery folder");
            keeper = std::make_unique<RecoveryKeeper>(*store, documents, kPause);
        }
        window = &documents.NewDocument();
        loadPageBytes(window->page(), generatedPage(kMegabytes));
        documents.markUnmodified(*window);
        editor().setSelection(editor().textLength() / 2, 0);
        runUntilIdle();
    }
    ~TypedPage()
    {
        if (keeper)
            keeper->waitForWrites();
    }
    EditControl &editor() { return window->editor(); }
    void key()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor().focusProxy(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor().focusProxy(), &release);
    }
};

void registerFigure(const char *name, int runs, std::function<double(TypedPage &)> measure, bool recovery)
{
    benchmark::RegisterBenchmark(name, [measure, recovery](benchmark::State &state) {
        TypedPage page(recovery);
        for (auto _ : state)
            state.SetIterationTime(measure(page) / 1000.0);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

double keystroke(TypedPage &page) { return millisecondsToIdle([&] { page.key(); }); }

// The copy asked for before is written and its report taken.
void waitForCopies(TypedPage &page)
{
    if (!page.keeper)
        return;
    page.keeper->waitForWrites();
    runUntilIdle();
}

// A key typed while a copy of the page is under way on the worker thread (with recovery off,
// the same key with nothing under way).
double keystrokeWhileKept(TypedPage &page)
{
    page.key();
    runUntilIdle();
    waitForCopies(page);
    if (page.keeper) {
        page.keeper->keepWaitingPages();
        runUntilIdle();  // the copy is taken and handed to the worker
    }
    return keystroke(page);
}

// Starting a copy copies its first slice at once; each next slice is as long.
double copySlice(TypedPage &page)
{
    page.key();
    runUntilIdle();
    waitForCopies(page);
    QElapsedTimer clock;
    clock.start();
    page.keeper->keepWaitingPages();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    runUntilIdle();
    return ms;
}

double copyToIdle(TypedPage &page)
{
    page.key();
    runUntilIdle();
    waitForCopies(page);
    return millisecondsToIdle([&] { page.keeper->keepWaitingPages(); });
}

// Copies `length` bytes of the page (all of them when -1) into fresh memory.
double memcpyFloor(TypedPage &page, qsizetype length)
{
    QByteArrayView bytes = page.editor().pageView();
    if (length >= 0)
        bytes = bytes.first(length);
    QElapsedTimer clock;
    clock.start();
    QByteArray copy(bytes.size(), Qt::Uninitialized);
    std::memcpy(copy.data(), bytes.data(), size_t(bytes.size()));
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(copy.data());
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        registerFigure("keystroke/html-50MB/recovery-on", 20, keystroke, true);
        registerFigure("keystroke/html-50MB/recovery-off", 20, keystroke, false);
        registerFigure("keystroke-while-kept/html-50MB/recovery-on", 10, keystrokeWhileKept, true);
        registerFigure("keystroke-while-kept/html-50MB/recovery-off", 10, keystrokeWhileKept, false);
        registerFigure("copy-slice/html-50MB", 10, copySlice, true);
        registerFigure("copy-slice/html-50MB/floor-memcpy", 10,
                       [](TypedPage &page) { return memcpyFloor(page, SlicedPageCopy::sliceBytes); }, true);
        registerFigure("copy-to-idle/html-50MB", 10, copyToIdle, true);
        registerFigure("copy-to-idle/html-50MB/floor-memcpy", 10, [](TypedPage &page) { return memcpyFloor(page, -1); }, true);
        benchmark::RunSpecifiedBenchmarks();
    });
}
