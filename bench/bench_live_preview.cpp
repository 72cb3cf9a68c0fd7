// The live preview's figures, on a private X server (the browser engine needs a display), each
// beside a floor measured in the same run:
//   key-to-redrawn/<page>        a key typed in the page until the panel has drawn it, idle again;
//                                 the floor is the same engine loading the same bytes from a file,
//                                 as the panel does, to idle
//   key-while-redrawing/<page>   a key in the editor while the panel loads the page, to idle; the
//                                 floor is the same key with the panel closed
//   key-panel-open/<page>        the same key with the panel open and drawn, nothing loading: what
//                                 the window's repaint costs once the engine's view is in it
//   start-to-idle                 a fresh process showing the main window, panel closed, until its
//                                 event loop is idle; the floor is the same with the preview's
//                                 module absent from the folders it is looked for in
//   build/bench/bench_live_preview      every figure, then the table (of the figures run with their floors)
// The key-to-redrawn figures include the pause after typing (kLivePreviewPauseMs); the table at
// the end takes it off and sets the rest beside 1.2 times the floor.

#include "bench_main.h"
#include "generated_page.h"
#include "until_idle.h"

#include "main_window_fixture.h"
#include "private_display.h"

#include "documents/opening_saving.h"
#include "preview/live_preview_loader.h"
#include "preview/live_preview_panel.h"
#include "system/file_names.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 30000;
const char kStartChild[] = "ZELTO_BENCH_START_CHILD";

struct PreviewPage {
    const char *name;
    QByteArray (*make)();
};

QByteArray smallPage() { return VariedHtml(false).page(10 * 1024); }
QByteArray variedPage1MB() { return variedLinesPage(1); }

const PreviewPage kPages[] = {{"10KB", smallPage}, {"varied-1MB", variedPage1MB}};

QMap<QString, double> &means()
{
    static QMap<QString, double> figures;
    return figures;
}

// Runs the event loop until `done` says so, at most kWaitMs.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Waits until the panel has drawn nothing more for a second.
void settle(LivePreviewPanel &panel)
{
    bool again = true;
    QObject::connect(&panel, &LivePreviewPanel::redrawn, &panel, [&] { again = true; });
    while (again) {
        again = false;
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QObject::disconnect(&panel, &LivePreviewPanel::redrawn, &panel, nullptr);
    runUntilIdle();
}

// The main window with the page open, the panel beside it or not.
struct PreviewWindow {
    MainWindowFixture fixture;
    LivePreviewPanel *panel = nullptr;
    EditControl *editor = nullptr;

    PreviewWindow(const PreviewPage &kind, bool withPanel)
    {
        MainWindow &window = fixture.start(MainWindow::StartPage::NamedPages);
        window.resize(1200, 900);
        const QString name = QString::fromLatin1(kind.name) + QStringLiteral(".html");
        if (!fixture.writeFile(name, kind.make()))
            qFatal("cannot write %s", qPrintable(name));
        openNamedDocuments(window.workspace(), {NamedFile{fixture.path(name), true}});
        panel = window.findChild<LivePreviewPanel *>(QStringLiteral("dockAnteprima"));
        editor = window.documents().activeEditor();
        if (withPanel) {
            bool drawn = false;
            QObject::connect(panel, &LivePreviewPanel::redrawn, panel, [&] { drawn = true; });
            window.run(QStringLiteral("mnuAnteprima(1)"));
            if (!panel->view() || !waitFor([&] { return drawn; }))
                qFatal("the panel did not draw the page");
            QObject::disconnect(panel, &LivePreviewPanel::redrawn, panel, nullptr);
            settle(*panel);
        }
        editor->moveCaretTo(3, 1);
        runUntilIdle();
    }
    void key()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor->focusProxy(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(editor->focusProxy(), &release);
    }
};

using Measure = std::function<double()>;

void registerFigure(const std::string &name, std::function<Measure()> prepare, int runs)
{
    benchmark::RegisterBenchmark(name.c_str(), [prepare, name](benchmark::State &state) {
        const Measure measure = prepare();
        double total = 0;
        for (auto _ : state) {
            const double ms = measure();
            total += ms;
            state.SetIterationTime(ms / 1000.0);
        }
        means()[QString::fromStdString(name)] = total / double(state.iterations());
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

Measure keyToRedrawn(const PreviewPage &kind)
{
    auto window = std::make_shared<PreviewWindow>(kind, true);
    return [window] {
        bool drawn = false;
        const QMetaObject::Connection shown =
            QObject::connect(window->panel, &LivePreviewPanel::redrawn, window->panel, [&] { drawn = true; });
        QElapsedTimer clock;
        clock.start();
        window->key();
        if (!waitFor([&] { return drawn; }))
            qFatal("the panel did not redraw");
        runUntilIdle();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        QObject::disconnect(shown);
        settle(*window->panel);
        return ms;
    };
}

// The same engine, the same bytes, loaded as the panel loads them, with nothing of the panel's.
Measure engineLoad(const PreviewPage &kind)
{
    struct Bare {
        QTemporaryDir dir;
        QWebEngineView view;
        QByteArray bytes;
        QString file;
    };
    auto bare = std::make_shared<Bare>();
    bare->bytes = kind.make();
    bare->file = bare->dir.filePath(QStringLiteral("pagina.html"));
    QFile file(bare->file);
    if (!file.open(QIODevice::WriteOnly) || file.write(bare->bytes) != bare->bytes.size())
        qFatal("cannot write %s", qPrintable(bare->file));
    file.close();
    bare->view.resize(600, 900);
    bare->view.show();
    const auto load = [bare] {
        bool loaded = false;
        const QMetaObject::Connection finished =
            QObject::connect(bare->view.page(), &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
        QElapsedTimer clock;
        clock.start();
        bare->view.load(QUrl::fromLocalFile(bare->file));
        if (!waitFor([&] { return loaded; }))
            qFatal("the engine did not load the page");
        runUntilIdle();
        QObject::disconnect(finished);
        return double(clock.nsecsElapsed()) / 1e6;
    };
    load();  // the engine's first page, which the panel's figure has already had
    return load;
}

Measure keyWhileRedrawing(const PreviewPage &kind, bool withPanel)
{
    auto window = std::make_shared<PreviewWindow>(kind, withPanel);
    return [window, withPanel] {
        bool loading = false;
        QMetaObject::Connection started;
        if (withPanel) {
            // The engine's view is in a window of its own, not a child of the panel's widgets.
            QWebEngineView *view = nullptr;
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *found = qobject_cast<QWebEngineView *>(widget); found && found->isVisible())
                    view = found;
            started = QObject::connect(view->page(), &QWebEnginePage::loadStarted, [&] { loading = true; });
            window->panel->redraw();
            if (!waitFor([&] { return loading; }))
                qFatal("the panel did not start loading");
        }
        const double ms = millisecondsToIdle([&] { window->key(); });
        if (withPanel) {
            QObject::disconnect(started);
            settle(*window->panel);
        }
        return ms;
    };
}

// The key with the panel open and its page drawn, nothing loading.
Measure keyPanelOpen(const PreviewPage &kind)
{
    auto window = std::make_shared<PreviewWindow>(kind, true);
    return [window] {
        const double ms = millisecondsToIdle([&] { window->key(); });
        settle(*window->panel);
        return ms;
    };
}

// A fresh copy of this program that shows the main window, panel closed, and says when idle.
Measure startToIdle(bool moduleAbsent)
{
    auto absentFolder = std::make_shared<QTemporaryDir>();
    return [absentFolder, moduleAbsent] {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kStartChild), moduleAbsent ? QStringLiteral("absent") : QStringLiteral("found"));
        if (moduleAbsent)
            environment.insert(QStringLiteral("ZELTO_PREVIEW_MODULE_FOLDER"), absentFolder->path());
        child.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        child.start(QCoreApplication::applicationFilePath(), {});
        QByteArray said;
        while (!said.contains('\n') && child.waitForReadyRead(kWaitMs))
            said += child.readAllStandardOutput();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        child.waitForFinished(kWaitMs);
        if (said.trimmed() != "idle" || child.exitCode() != 0)
            qFatal("the start in a fresh process failed: %s", said.constData());
        return ms;
    };
}

// The copy of startToIdle: the main window as the program starts it, panel closed.
int startChild()
{
    int argc = 1;
    char name[] = "bench_live_preview";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    {
        MainWindowFixture fixture;
        fixture.start();
        runUntilIdle();
        std::fputs("idle\n", stdout);
        std::fflush(stdout);
        // Untimed: the module was truly out of reach, or within it.
        const bool found = loadLivePreviewEngine().engine != nullptr;
        if (found != (qEnvironmentVariable(kStartChild) == QLatin1String("found")))
            return 1;
    }
    return 0;
}

void printTable()
{
    const QMap<QString, double> &m = means();
    std::printf("\n%-34s %12s %12s\n", "figure (mean, ms)", "program", "floor");
    for (const PreviewPage &kind : kPages) {
        const QString page = QString::fromLatin1(kind.name);
        const QStringList rows = {QStringLiteral("key-to-redrawn/") + page, QStringLiteral("key-to-redrawn/") + page + QStringLiteral("/floor"),
                                  QStringLiteral("key-while-redrawing/") + page, QStringLiteral("key-while-redrawing/") + page + QStringLiteral("/floor")};
        if (!std::all_of(rows.begin(), rows.end(), [&](const QString &row) { return m.contains(row); }))
            continue;  // a figure or its floor left out by --benchmark_filter
        const double key = m.value(QStringLiteral("key-to-redrawn/") + page);
        const double floor = m.value(QStringLiteral("key-to-redrawn/") + page + QStringLiteral("/floor"));
        std::printf("%-34s %12.1f %12.1f\n", qPrintable(QStringLiteral("key-to-redrawn/") + page), key, floor);
        std::printf("%-34s %12.1f %12.1f  (1.2 x floor) %s\n",
                    qPrintable(QStringLiteral("  less the %1 ms pause").arg(kLivePreviewPauseMs)), key - kLivePreviewPauseMs,
                    1.2 * floor, key - kLivePreviewPauseMs <= 1.2 * floor ? "within" : "OVER");
        const QString held = QStringLiteral("key-while-redrawing/") + page;
        std::printf("%-34s %12.2f %12.2f  (panel closed)\n", qPrintable(held), m.value(held),
                    m.value(held + QStringLiteral("/floor")));
        const QString open = QStringLiteral("key-panel-open/") + page;
        if (m.contains(open))
            std::printf("%-34s %12.2f %12.2f  (panel closed)\n", qPrintable(open), m.value(open),
                        m.value(held + QStringLiteral("/floor")));
    }
    if (!m.contains(QStringLiteral("start-to-idle")) || !m.contains(QStringLiteral("start-to-idle/floor")))
        return;
    const double start = m.value(QStringLiteral("start-to-idle")), bare = m.value(QStringLiteral("start-to-idle/floor"));
    std::printf("%-34s %12.1f %12.1f  (module absent) %.3fx %s\n", "start-to-idle", start, bare, start / bare,
                start <= 1.05 * bare ? "within 1.05x" : "OVER 1.05x");
}

} // namespace

int main(int argc, char **argv)
{
    // Its runs take as long as they take.
    if (const std::optional<int> code = runOnPrivateDisplay(argc, argv, -1))
        return *code;
    if (qEnvironmentVariableIsSet(kStartChild))
        return startChild();
    if (qEnvironmentVariableIsSet(kNoPrivateDisplay)) {
        std::puts("bench_live_preview: skipped, no X server (Xvfb) could start for the browser engine");
        return 0;
    }
    // A bare view of the engine, the floor, draws through a context shared from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    return benchmarkMain(argc, argv, [] {
        const LivePreviewLoad load = loadLivePreviewEngine();
        if (!load.engine) {
            std::printf("bench_live_preview: skipped, %s\n", qPrintable(load.error));
            return;
        }
        for (const PreviewPage &kind : kPages) {
            const std::string page = kind.name;
            registerFigure("key-to-redrawn/" + page, [kind] { return keyToRedrawn(kind); }, 5);
            registerFigure("key-to-redrawn/" + page + "/floor", [kind] { return engineLoad(kind); }, 5);
            registerFigure("key-while-redrawing/" + page, [kind] { return keyWhileRedrawing(kind, true); }, 5);
            registerFigure("key-while-redrawing/" + page + "/floor", [kind] { return keyWhileRedrawing(kind, false); }, 5);
            registerFigure("key-panel-open/" + page, [kind] { return keyPanelOpen(kind); }, 5);
        }
        registerFigure("start-to-idle", [] { return startToIdle(false); }, 10);
        registerFigure("start-to-idle/floor", [] { return startToIdle(true); }, 10);
        benchmark::RunSpecifiedBenchmarks();
        printTable();
    });
}
