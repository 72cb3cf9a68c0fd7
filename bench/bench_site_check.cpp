// "Verifica sito" on the generated site of 1,000 pages of 50 KB each (50 MB, ten subfolders; each
// page's links lead to a page that is not there), the walk, reading and checking without the
// panel, beside a floor measured in the same run:
//   site-check/1000-pages-50MB/markup              with the markup findings (HTML Tidy)
//   site-check/1000-pages-50MB                     without them (the pages read with Gumbo)
//   site-check/1000-pages-50MB/floor-page-check    "Verifica pagina"'s own check of each page,
//                                                  its file read, summed over the pages
// Each runs on a thread with the stack the check's worker has. And in the "Verifica" panel, its
// findings listed as they come (it stops listing at 100,000):
//   site-check/1000-pages-50MB/panel                 from the command until the panel is done
//                                                    (on this site, at the 100,000th finding)
//   site-check/1000-pages-50MB/panel-longest-hold    the longest the event loop is held meanwhile
//   build/bench/bench_site_check [--benchmark_filter=...]

#include "bench_main.h"
#include "generated_site.h"

#include "check/page_check.h"
#include "check/page_check_panel.h"
#include "documents/document_windows.h"
#include "workspace/app_state.h"
#include "check/site_check.h"
#include "check/tidy_reading.h"
#include "documents/site_search.h"
#include "system/regular_file_reader.h"

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QDirIterator>
#include <QMainWindow>
#include <QMdiArea>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace {

// Milliseconds `work` takes on a thread of the check's stack.
double onCheckThread(const std::function<void()> &work)
{
    double ms = 0;
    QThread *thread = QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        work();
        ms = double(clock.nsecsElapsed()) / 1e6;
    });
    thread->setStackSize(TidyStackBytes);
    thread->start();
    thread->wait();
    delete thread;
    return ms;
}

void registerFigure(const char *name, const std::function<int()> &findings)
{
    benchmark::RegisterBenchmark(name, [findings](benchmark::State &state) {
        for (auto _ : state) {
            int count = 0;
            state.SetIterationTime(onCheckThread([&] { count = findings(); }) / 1000.0);
            state.counters["findings"] = count;
        }
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
}

SiteCheckRequest siteRequest(bool markup);

int checkTheSite(bool markup)
{
    const SiteCheckRequest request = siteRequest(markup);
    const std::atomic_bool stop{false};
    int count = 0;
    checkSite(request, stop, [&](const QList<SiteFinding> &findings) { count += int(findings.size()); });
    return count;
}

int checkEachPage()
{
    int count = 0;
    for (QDirIterator it(generatedSite().path(), {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        QByteArray bytes;
        if (!readRegularFile(path, bytes, qint64(1) << 30).ok)
            qFatal("cannot read the site");
        count += int(checkPage(pageTextOfBytes(bytes).toUtf8(), path).size());
    }
    return count;
}

SiteCheckRequest siteRequest(bool markup)
{
    SiteCheckRequest request;
    request.folder = generatedSite().path();
    request.markup = markup;
    request.sizeLimit = qint64(1) << 30;
    return request;
}

struct Panel {
    AppState state;
    QMainWindow frame;
    QMdiArea *area = new QMdiArea;
    DocumentWindows documents{state, *area};
    PageCheckPanel *panel = new PageCheckPanel(documents, &frame);

    Panel()
    {
        frame.setCentralWidget(area);
        frame.addDockWidget(Qt::BottomDockWidgetArea, panel);
        frame.resize(1000, 800);
        frame.show();
    }
    // Milliseconds until the check ends, and the longest pass of the event loop meanwhile (the
    // loop is not waiting then, so every pass is work).
    std::pair<double, double> check()
    {
        QElapsedTimer total;
        total.start();
        QElapsedTimer pass;
        pass.start();
        panel->checkSite(siteRequest(false));
        double longest = double(pass.nsecsElapsed()) / 1e6;
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        while (panel->isChecking()) {
            pass.restart();
            QCoreApplication::sendPostedEvents();
            if (dispatcher->processEvents(QEventLoop::AllEvents))
                longest = std::max(longest, double(pass.nsecsElapsed()) / 1e6);
            else
                QThread::usleep(100);
        }
        return {double(total.nsecsElapsed()) / 1e6, longest};
    }
};

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        generatedSite();
        registerFigure("site-check/1000-pages-50MB/markup", [] { return checkTheSite(true); });
        registerFigure("site-check/1000-pages-50MB/floor-page-check", checkEachPage);
        registerFigure("site-check/1000-pages-50MB", [] { return checkTheSite(false); });
        for (const bool hold : {false, true})
            benchmark::RegisterBenchmark(hold ? "site-check/1000-pages-50MB/panel-longest-hold"
                                              : "site-check/1000-pages-50MB/panel",
                                         [hold](benchmark::State &state) {
                                             Panel panel;
                                             for (auto _ : state) {
                                                 const auto [total, longest] = panel.check();
                                                 state.SetIterationTime((hold ? longest : total) / 1000.0);
                                             }
                                         })
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        benchmark::RunSpecifiedBenchmarks();
    });
}
