/*
 * Runs the live preview inside a whole main window and asks the browser engine, by script, what it
 * really shows. Each test gets a new window from init(), and openPreview() writes a page, opens it
 * and returns the view once the page is drawn. Drawing and scripts are asynchronous, so the tests
 * wait for the panel's redrawn signal or poll with evaluate(). main() settles which display is
 * used before the application object exists.
 */
#include "main_window_fixture.h"
#include "private_display.h"

#include "documents/opening_saving.h"
#include "documents/page.h"
#include "preview/live_preview_engine.h"
#include "preview/live_preview_loader.h"
#include "preview/live_preview_panel.h"
#include "preview/server_includes.h"
#include "system/file_names.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Milliseconds, as an upper limit: a wait ends as soon as the draw or the answer arrives.
constexpr int kDrawWait = 20000;

// ZELTO_TEST_DATA has to be a string literal, as it is joined to the rest of the path at compile
// time.
QString picturePath() { return QStringLiteral(ZELTO_TEST_DATA "/../../src/resources/zelto.png"); }

} // namespace

class TestLivePreview : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, before the others, and a skip here skips the whole class. The
    // display is checked first, so the engine is not loaded where it could not draw.
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet(kNoPrivateDisplay))
            QSKIP("needs Xvfb, for the browser engine draws on a real display");
        const LivePreviewLoad load = loadLivePreviewEngine();
        if (!load.engine)
            QSKIP(qPrintable(QStringLiteral("the browser engine cannot start: ") + load.error));
    }

    void init()
    {
        // Runs before each test and each data row, so no window, setting or file is carried over
        // from the one before.
        m_fx = std::make_unique<MainWindowFixture>();
        m_fx->start(MainWindow::StartPage::NamedPages);
    }
    void cleanup() { m_fx.reset(); }

    // The entry opens the panel and is remembered; closing the panel unticks it.
    void entryOpensAndClosingUnticks()
    {
        MainWindow &window = *m_fx->window;
        auto *panel = window.findChild<LivePreviewPanel *>(QStringLiteral("dockAnteprima"));
        auto *entry = window.findChild<QAction *>(QStringLiteral("mnuAnteprima(1)"));
        QVERIFY(panel && entry);
        QCOMPARE(panel->accessibleName(), QStringLiteral("Anteprima"));
        QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QVERIFY(!panel->isVisible());
        QVERIFY(m_fx->writeFile(QStringLiteral("p.html"), "<p>p</p>"));
        openNamedDocuments(window.workspace(), {NamedFile{m_fx->path(QStringLiteral("p.html")), true}});
        QVERIFY(window.run(QStringLiteral("mnuAnteprima(1)")));
        QVERIFY(panel->isVisible());
        QCOMPARE(m_fx->settings.read(QStringLiteral("Preferenze"), QStringLiteral("AnteprimaDalVivo")), QStringLiteral("1"));
        // The link works both ways: running the entry shows the panel and stores "1", while
        // closing the panel by itself must untick the entry and store "0".
        panel->close();
        QVERIFY(!entry->isChecked());
        QCOMPARE(m_fx->settings.read(QStringLiteral("Preferenze"), QStringLiteral("AnteprimaDalVivo")), QStringLiteral("0"));
    }

    // What is typed shows after the pause, with the folder's picture; the view stays where it was.
    void typingShowsAndTheViewHolds()
    {
        // The editor shows these bytes as UTF-8 whatever the page declares; so does the panel.
        QString page = QStringLiteral("<html><head><meta charset=\"iso-8859-1\"></head><body><p id=e>è</p><img id=pic src=\"pic.png\">");
        // The paragraphs make the page much taller than the view; otherwise it could not scroll to
        // 700.
        for (int i = 0; i < 200; ++i)
            page += QStringLiteral("<p>riga %1</p>").arg(i);
        page += QStringLiteral("</body></html>");
        QVERIFY(QFile::copy(picturePath(), m_fx->path(QStringLiteral("pic.png"))));
        LivePreviewView &view = openPreview(QStringLiteral("pagina.html"), page.toUtf8());
        // The natural width stays 0 until the picture has loaded, so this shows that the relative
        // name was resolved from the page's folder.
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('pic').naturalWidth > 0")), QVariant(true));
        // è is two bytes in UTF-8. Had the engine obeyed the declared iso-8859-1, it would show
        // two characters here.
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('e').textContent")), QVariant(QStringLiteral("è")));

        evaluate(view, QStringLiteral("window.scrollTo(0, 700); window.scrollY"));
        EditControl &editor = *m_fx->window->documents().activeEditor();
        // The text goes in before the html tag, and the HTML parser moves such text into the body,
        // where innerText finds it.
        editor.moveCaretTo(1, 1);
        // The spy must exist before the keys are sent, or a quick redraw would be missed.
        QSignalSpy redrawn(panel(), &LivePreviewPanel::redrawn);
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("Nuovo"));
        QVERIFY(redrawn.wait(kDrawWait));
        // Five keys may cause more than one redraw. The loop ends after a second without any, so
        // the checks below see the last state.
        while (redrawn.wait(1000)) {
        }
        QCOMPARE(evaluate(view, QStringLiteral("document.body.innerText.includes('Nuovo')")), QVariant(true));
        // A redraw that loaded the page afresh without putting the scroll position back would give
        // 0 here.
        QCOMPARE(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 700);
    }

    // "Segui il cursore" brings the element at the caret into view and outlines it; off, the
    // view stays.
    void followsTheCaret_data()
    {
        QTest::addColumn<bool>("follows");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void followsTheCaret()
    {
        QFETCH(bool, follows);
        QString page = QStringLiteral("<body>");
        for (int i = 0; i < 200; ++i)
            page += QStringLiteral("<p>riga %1</p>\n").arg(i);
        LivePreviewView &view = openPreview(QStringLiteral("segui.html"), page.toUtf8());
        auto *box = panel()->findChild<QCheckBox *>(QStringLiteral("chkAnteprimaSegue"));
        QVERIFY(box && box->isChecked());
        box->setChecked(follows);
        QCOMPARE(m_fx->settings.read(QStringLiteral("Preferenze"), QStringLiteral("AnteprimaSegue")),
                 follows ? QStringLiteral("1") : QStringLiteral("0"));
        m_fx->window->documents().activeEditor()->moveCaretTo(151, 5);
        const QString outlined = QStringLiteral("document.getElementsByTagName('p')[150].style.outline !== ''");
        if (follows) {
            QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, outlined), QVariant(true), kDrawWait);
            QVERIFY(evaluate(view, QStringLiteral("window.scrollY")).toInt() > 0);
        } else {
            // That nothing happens cannot be waited for, so the test lets three of the panel's
            // pauses go by and then looks.
            QTest::qWait(3 * kLivePreviewPauseMs);
            QCOMPARE(evaluate(view, outlined), QVariant(false));
            QCOMPARE(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 0);
        }
    }

    // Ctrl+F6 goes from the page to the toolbars, then to the panel, then back to the page.
    void ctrlF6ReachesThePanel()
    {
        openPreview(QStringLiteral("tasti.html"), "<p>p</p>");
        MainWindow &window = *m_fx->window;
        window.activateWindow();
        QWidget *page = window.documents().activeEditor()->focusProxy();
        page->setFocus();
        // The window system grants activation and focus later, so this is polled rather than
        // checked once.
        QTRY_VERIFY(page->hasFocus());
        // The widget with the focus is looked up at each press, so repeated presses walk on from
        // wherever the last one led.
        const auto press = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier); };
        press();
        QVERIFY(window.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->isAncestorOf(QApplication::focusWidget()));
        press();
        QVERIFY(panel()->isAncestorOf(QApplication::focusWidget()));
        press();
        QVERIFY(page->hasFocus());
    }

    // Keys reach the view only once the focus is in the panel: they scroll it, and Tab and Enter
    // follow a link as a click does; Escape goes back to the page. Keys typed in the page never
    // reach the view.
    void keysReachTheViewFromThePanel()
    {
        QVERIFY(m_fx->writeFile(QStringLiteral("altra.html"), "<p>altra</p>"));
        QString page = QStringLiteral("<body><a id=local href=\"altra.html\">altra</a>");
        for (int i = 0; i < 200; ++i)
            page += QStringLiteral("<p>riga %1</p>\n").arg(i);
        LivePreviewView &view = openPreview(QStringLiteral("tasti.html"), page.toUtf8());
        // The view would follow the caret the page's keys move.
        panel()->findChild<QCheckBox *>(QStringLiteral("chkAnteprimaSegue"))->setChecked(false);
        MainWindow &window = *m_fx->window;
        window.activateWindow();
        QWidget *pageWidget = window.documents().activeEditor()->focusProxy();
        pageWidget->setFocus();
        QTRY_VERIFY(pageWidget->hasFocus());
        // These keys would scroll the view if they reached it; sent to the page, they must only
        // move its caret.
        for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Space, Qt::Key_End})
            QTest::keyClick(pageWidget, key);
        QTest::qWait(3 * kLivePreviewPauseMs);
        QCOMPARE(evaluate(view, QStringLiteral("window.scrollY")).toInt(), 0);

        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        // Ctrl+F6 twice goes by the toolbar to the panel's check box, and Tab twice goes from
        // there to the view. The order of the panel's widgets matters here: another focus stop
        // before the view changes the count of Tabs.
        const auto reachTheView = [&] {
            press(Qt::Key_F6, Qt::ControlModifier);
            press(Qt::Key_F6, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), panel()->findChild<QCheckBox *>(QStringLiteral("chkAnteprimaSegue")));
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), view.widget());
        };
        reachTheView();
        press(Qt::Key_PageDown);
        // The engine scrolls in its own time, so the position is polled.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, QStringLiteral("window.scrollY")).toInt() > 0, kDrawWait);
        press(Qt::Key_Escape);
        QVERIFY(pageWidget->hasFocus());

        reachTheView();
        // With the focus in the view, Tab belongs to the shown page and moves to its first link.
        press(Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.activeElement.id")), QVariant(QStringLiteral("local")), kDrawWait);
        press(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(window.documents().active()->page().path()).fileName(),
                                  QStringLiteral("altra.html"), kDrawWait);
        // The local page was opened in the editor, and nothing was handed to the desktop as well.
        QVERIFY(m_fx->shell.targets().isEmpty());
    }

    // Links never take the panel away: a local page opens in the editor, any other address goes
    // to the desktop's browser.
    void linksGoToTheEditorOrTheBrowser()
    {
        QVERIFY(m_fx->writeFile(QStringLiteral("altra.html"), "<p>altra</p>"));
        LivePreviewView &view = openPreview(
            QStringLiteral("link.html"),
            "<a id=local href=\"altra.html\">a</a> <a id=out href=\"https://example.org/x\">b</a>");
        // The closing 1 gives the script a plain value to answer with, which evaluate() waits for.
        evaluate(view, QStringLiteral("document.getElementById('out').click(); 1"));
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->shell.targets(), QStringList{QStringLiteral("https://example.org/x")}, kDrawWait);
        evaluate(view, QStringLiteral("document.getElementById('local').click(); 1"));
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(m_fx->window->documents().active()->page().path()).fileName(),
                                  QStringLiteral("altra.html"), kDrawWait);
        // The link is still in the view's document, so the click opened the page in the editor
        // without leading the view itself away.
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('local') !== null")), QVariant(true));
    }

    // The page keeps the mode its document type gives it, and its relative references resolve.
    void theDocumentTypeKeepsItsMode_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("mode");
        // CSS1Compat is the standards mode and BackCompat the quirks mode. A tag placed before the
        // document type would force quirks mode, so what the panel adds to the page must not come
        // first. White space before it, as in this row, does no harm.
        QTest::newRow("doctype") << QByteArray("\n<!DOCTYPE html>\n<html>") << QStringLiteral("CSS1Compat");
        QTest::newRow("old doctype") << QByteArray("<!doctype HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\"><html>")
                                     << QStringLiteral("CSS1Compat");
        QTest::newRow("none") << QByteArray("<html>") << QStringLiteral("BackCompat");
    }
    void theDocumentTypeKeepsItsMode()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, mode);
        QVERIFY(QFile::copy(picturePath(), m_fx->path(QStringLiteral("modo.png"))));
        LivePreviewView &view = openPreview(QStringLiteral("modo.html"), start + "<body><img id=pic src=\"modo.png\"></body></html>");
        QCOMPARE(evaluate(view, QStringLiteral("document.compatMode")), QVariant(mode));
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('pic').naturalWidth > 0")), QVariant(true));
    }

    // The page's includes are expanded from its folder; one outside the folder is not.
    void includesAreExpanded()
    {
        QVERIFY(QDir(m_fx->dir.path()).mkdir(QStringLiteral("sito")));
        // The outside file really exists, so the error text below comes from the folder rule and
        // not from a missing file.
        QVERIFY(m_fx->writeFile(QStringLiteral("fuori.inc"), "FUORI"));
        QVERIFY(m_fx->writeFile(QStringLiteral("sito/testata.inc"), "<h1 id=h>Testata</h1>"));
        LivePreviewView &view = openPreview(QStringLiteral("sito/index.html"),
                                            "<!--#include file=\"testata.inc\" --><p id=p><!--#include "
                                            "file=\"../fuori.inc\" --></p>");
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('h').textContent")), QVariant(QStringLiteral("Testata")));
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('p').textContent")), QVariant(kIncludeErrorText));
    }

    // The window closed while a redraw is under way: the engine answers the scripts still running
    // as the page goes, and nothing of the panel runs on then; the next window's panel draws.
    void closingWhileARedrawRuns()
    {
        openPreview(QStringLiteral("chiusa.html"), "<p>chiusa</p>");
        // No event loop runs between this call and the reset, so the window goes while the redraw
        // is still under way.
        panel()->redraw();
        m_fx.reset();
        // Called by hand to build a second window within the same test; cleanup() later removes
        // that one.
        init();
        LivePreviewView &view = openPreview(QStringLiteral("riaperta.html"), "<p id=p>riaperta</p>");
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('p').textContent")), QVariant(QStringLiteral("riaperta")));
    }

    // A page over 5 MB is not redrawn as it is typed, and the state line says why.
    void aLargePageWaitsForAggiorna()
    {
        QByteArray page = "<p id=p>inizio</p>";
        // 6,291,456 bytes, above 5 MB whether a megabyte is taken as 1000 or 1024 squared.
        page += QByteArray(6 * 1024 * 1024, 'x');
        LivePreviewView &view = openPreview(QStringLiteral("grande.html"), page);
        EditControl &editor = *m_fx->window->documents().activeEditor();
        // The start tag takes eight characters, so column 9 is just before "inizio", and typing Z
        // makes "Zinizio".
        editor.moveCaretTo(1, 9);
        QSignalSpy redrawn(panel(), &LivePreviewPanel::redrawn);
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("Z"));
        // Passes when the wait runs out, which shows that typing alone caused no redraw.
        QVERIFY(!redrawn.wait(3 * kLivePreviewPauseMs + 1000));
        QVERIFY(panel()->findChild<QLabel *>(QStringLiteral("lblAnteprimaStato"))->text().contains(QStringLiteral("5 MB")));
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('p').textContent")), QVariant(QStringLiteral("inizio")));
        // The button redraws whatever the size, and the text typed before must then be in the
        // view.
        QTest::mouseClick(panel()->findChild<QPushButton *>(QStringLiteral("cmdAggiorna")), Qt::LeftButton);
        QVERIFY(redrawn.wait(kDrawWait));
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('p').textContent")), QVariant(QStringLiteral("Zinizio")));
    }

private:
    // Looked up at each call and not kept, because init() replaces the window and its panel.
    LivePreviewPanel *panel() const
    {
        return m_fx->window->findChild<LivePreviewPanel *>(QStringLiteral("dockAnteprima"));
    }

    // Opens the page written under `name` with the panel beside it, once it is drawn.
    LivePreviewView &openPreview(const QString &name, const QByteArray &bytes)
    {
        // QVERIFY returns without a value when it fails, which a function returning a reference
        // does not allow, so it is wrapped in a function called on the spot. A failure is
        // recorded, but openPreview() itself runs on.
        [&] { QVERIFY(m_fx->writeFile(name, bytes)); }();
        openNamedDocuments(m_fx->window->workspace(), {NamedFile{m_fx->path(name), true}});
        // The page is opened first, so the panel's first drawing is of this page, and the spy is
        // set before the entry is run, so that drawing is not missed.
        QSignalSpy redrawn(panel(), &LivePreviewPanel::redrawn);
        m_fx->window->run(QStringLiteral("mnuAnteprima(1)"));
        // Without a view there is nothing to return a reference to, so the run stops here with the
        // panel's own reason.
        if (!panel()->view()) {
            const auto *error = panel()->findChild<QLabel *>(QStringLiteral("lblAnteprimaErrore"));
            qFatal("the browser engine did not start: %s", error ? qPrintable(error->text()) : "no reason given");
        }
        [&] { QVERIFY(redrawn.wait(kDrawWait)); }();
        return *panel()->view();
    }

    // Turns the engine's callback into a plain return value: events are processed until the
    // callback has set done or the time runs out. Without an answer a marker text is returned, so
    // that a failed comparison prints it.
    static QVariant evaluate(LivePreviewView &view, const QString &script)
    {
        QVariant result;
        bool done = false;
        view.runScript(script, [&](const QVariant &value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, kDrawWait))
            return QStringLiteral("<the script gave no answer>");
        return result;
    }

    // Owns the window and what it works on. init() fills it and cleanup() empties it, so it must
    // not be used outside a test.
    std::unique_ptr<MainWindowFixture> m_fx;
};

// Written out instead of QTEST_MAIN because the display must be settled before QApplication
// connects to one. A value from runOnPrivateDisplay() is the exit code to end with; no value means
// that the tests run in this process.
int main(int argc, char **argv)
{
    if (const std::optional<int> code = runOnPrivateDisplay(argc, argv))
        return *code;
    QApplication app(argc, argv);
    TestLivePreview test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_live_preview.moc"
