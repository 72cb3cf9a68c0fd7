// "Verifica pagina" on huge pages, each figure timed until the event loop is idle again, beside
// a floor measured in the same run:
//   check/html-NMB              from the command until its findings are listed
//   check/html-NMB/floor-tidy   HTML Tidy alone reading the same bytes (parse and diagnostics)
//   keystroke/html-50MB/while-checking   a key in the middle of the page while the check runs,
//                                        beside the same key with no check under way
//   build/bench/bench_page_check [--benchmark_filter=...]
// Pages are the generated HTML of bench_to_idle, captioned with a file in an empty folder, so
// every local reference they hold is looked up on disk.

#include "bench_main.h"
#include "generated_page.h"
#include "until_idle.h"

#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/page.h"
#include "documents/document_windows.h"
#include "check/page_check_panel.h"
#include "check/tidy_reading.h"
#include "editor/edit_control.h"
#include "workspace/app_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include <functional>

namespace {

struct CheckedPage {
    QTemporaryDir folder;
    AppState state;
    QMainWindow frame;
    QMdiArea *area = new QMdiArea;
    DocumentWindows documents{state, *area};
    PageCheckPanel *panel = new PageCheckPanel(documents, &frame);
    DocumentWindow *window = nullptr;
    QByteArray bytes;

    explicit CheckedPage(int megabytes) : bytes(generatedPage(megabytes))
    {
        frame.setCentralWidget(area);
        frame.addDockWidget(Qt::BottomDockWidgetArea, panel);
        frame.resize(1000, 800);
        frame.show();
        window = &documents.NewDocument();
        loadPageBytes(window->page(), bytes);
        window->page().setPath(folder.filePath(QStringLiteral("page.html")));
        documents.markUnmodified(*window);
        window->editor().setSelection(window->editor().textLength() / 2, 0);
        runUntilIdle();
    }
    void key()
    {
        QWidget *target = window->editor().focusProxy() ? window->editor().focusProxy() : &window->editor();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(target, &release);
    }
    void waitForCheck()
    {
        while (panel->isChecking())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        runUntilIdle();
    }
};

void registerFigure(const std::string &name, int megabytes, int runs, std::function<double(CheckedPage &)> measure)
{
    benchmark::RegisterBenchmark(name.c_str(), [megabytes, measure](benchmark::State &state) {
        CheckedPage page(megabytes);
        for (auto _ : state)
            state.SetIterationTime(measure(page) / 1000.0);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

double checkToIdle(CheckedPage &page)
{
    QElapsedTimer clock;
    clock.start();
    page.panel->checkActivePage();
    page.waitForCheck();
    return double(clock.nsecsElapsed()) / 1e6;
}

double tidyAlone(CheckedPage &page)
{
    QElapsedTimer clock;
    clock.start();
    const TidyReading reading = readWithTidy(page.bytes);
    benchmark::DoNotOptimize(reading.messages.size());
    return double(clock.nsecsElapsed()) / 1e6;
}

double keystroke(CheckedPage &page, bool whileChecking)
{
    if (whileChecking)
        page.panel->checkActivePage();
    runUntilIdle();
    const double ms = millisecondsToIdle([&] { page.key(); });
    page.waitForCheck();
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        for (const int megabytes : {1, 50}) {
            const std::string page = "html-" + std::to_string(megabytes) + "MB";
            const int runs = megabytes > 10 ? 3 : 10;
            registerFigure("check/" + page, megabytes, runs, checkToIdle);
            registerFigure("check/" + page + "/floor-tidy", megabytes, runs, tidyAlone);
        }
        registerFigure("keystroke/html-50MB/while-checking", 50, 5, [](CheckedPage &p) { return keystroke(p, true); });
        registerFigure("keystroke/html-50MB/no-check", 50, 5, [](CheckedPage &p) { return keystroke(p, false); });
        benchmark::RunSpecifiedBenchmarks();
    });
}
