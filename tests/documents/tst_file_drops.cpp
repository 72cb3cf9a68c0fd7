#include "main_window_fixture.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

namespace {

// The widget a drop at `pos` (in `window`) goes to, found as Qt finds it: the widget under the
// pointer or its nearest parent that takes drops.
QWidget *dropTargetAt(QWidget &window, const QPoint &pos)
{
    QWidget *widget = window.childAt(pos);
    if (!widget)
        widget = &window;
    while (widget && !widget->isWindow() && !widget->acceptDrops())
        widget = widget->parentWidget();
    return widget && widget->acceptDrops() ? widget : nullptr;
}

// A drag from a file manager: file URLs, and their paths as text as some file managers add.
std::unique_ptr<QMimeData> filesDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

std::unique_ptr<QMimeData> textDrag(const QString &text)
{
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

struct DropOutcome {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Drags `data` into `target` at `pos` (in `target`), moves and drops it, as a drag from another
// program arrives; then lets what was left for after the drop run.
DropOutcome dropOn(QWidget &target, const QPoint &pos, const QMimeData &data)
{
    DropOutcome outcome;
    QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    outcome.enterAccepted = enter.isAccepted();
    if (!outcome.enterAccepted)
        return outcome;
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    outcome.dropAccepted = drop.isAccepted();
    QCoreApplication::processEvents();
    return outcome;
}

QStringList captions(const MainWindowFixture &fx)
{
    QStringList names;
    for (DocumentWindow *window : fx.window->documents().openWindows())
        names.append(window->caption());
    return names;
}

QWidget &pageViewport(DocumentWindow &window)
{
    return *static_cast<QAbstractScrollArea *>(window.editor().focusProxy())->viewport();
}

} // namespace

// Files dragged from a file manager open as pages wherever they are dropped in the main window;
// text dragged onto a page is still text.
class TestFileDrops : public QObject {
    Q_OBJECT
private slots:
    void filesDroppedOnTheMainWindowOpen()
    {
        MainWindowFixture fx;
        QVERIFY(fx.writeFile("a.html", "<P>a</P>\r\n"));
        QVERIFY(fx.writeFile("b.html", "<P>caf\xE9</P>\r\n"));
        MainWindow &main = fx.start();
        auto *area = main.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
        const QPoint middle = area->mapTo(&main, area->rect().center());
        QWidget *target = dropTargetAt(main, middle);
        QCOMPARE(target, &main);

        const auto data = filesDrag({fx.path("a.html"), fx.path("b.html")});
        const DropOutcome outcome = dropOn(main, middle, *data);
        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(captions(fx), (QStringList{fx.path("a.html"), fx.path("b.html")}));
        QCOMPARE(fx.active()->editor().text(), QStringLiteral("<P>café</P>\r\n"));
        QCOMPARE(fx.modified(fx.active()), qint16(0));
        QCOMPARE(fx.settings.read("Files Recenti", "RecentFile1"), fx.path("b.html"));
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // The files open in windows of their own; the page they fell on keeps its text.
    void filesDroppedOnAPageOpenBesideIt()
    {
        MainWindowFixture fx;
        QVERIFY(fx.writeFile("a.html", "<P>a</P>"));
        EditControl &editor = fx.newPageWith(QStringLiteral("<P>kept</P>"), 3, 4);
        DocumentWindow *page = fx.active();
        QWidget &viewport = pageViewport(*page);
        const QPoint inPage = viewport.rect().center();
        QCOMPARE(dropTargetAt(*fx.window, viewport.mapTo(fx.window.get(), inPage)), &viewport);

        const auto data = filesDrag({fx.path("a.html")});
        const DropOutcome outcome = dropOn(viewport, inPage, *data);
        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(editor.text(), QStringLiteral("<P>kept</P>"));
        QCOMPARE(captions(fx), (QStringList{QStringLiteral("Senza titolo [1].html"), fx.path("a.html")}));
        QCOMPARE(fx.active()->editor().text(), QStringLiteral("<P>a</P>"));
        QCOMPARE(fx.modified(fx.active()), qint16(0));
    }

    // A drag of text (from another program, or of a selection) is Scintilla's: the text goes in.
    void textDroppedOnAPageIsInserted()
    {
        MainWindowFixture fx;
        EditControl &editor = fx.newPageWith(QStringLiteral("<P></P>"), 0, 0);
        QWidget &viewport = pageViewport(*fx.active());
        const auto data = textDrag(QStringLiteral("moved"));
        const DropOutcome outcome = dropOn(viewport, QPoint(2, 2), *data);
        QVERIFY(outcome.enterAccepted);
        QVERIFY(outcome.dropAccepted);
        QVERIFY2(editor.text().contains(QStringLiteral("moved")), qPrintable(editor.text()));
        QCOMPARE(editor.text().size(), QStringLiteral("<P></P>moved").size());
        QCOMPARE(fx.documentCount(), 1);
    }

    // The main window takes only files: text and web addresses dragged over it are left alone.
    void onlyFilesAreTakenByTheMainWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("web address") << "web";
    }

    void onlyFilesAreTakenByTheMainWindow()
    {
        QFETCH(QString, kind);
        MainWindowFixture fx;
        MainWindow &main = fx.start();
        auto data = textDrag(QStringLiteral("https://example.org/a.html"));
        if (kind == QLatin1String("web"))
            data->setUrls({QUrl(QStringLiteral("https://example.org/a.html"))});
        const DropOutcome outcome = dropOn(main, main.rect().center(), *data);
        QVERIFY(!outcome.enterAccepted);
        QCOMPARE(fx.documentCount(), 0);
    }

    // Each file that cannot be opened is named in a message; the others still open.
    void filesThatCannotBeOpenedAreNamed()
    {
        MainWindowFixture fx;
        QVERIFY(fx.writeFile("a.html", "a"));
        MainWindow &main = fx.start();
        const auto data = filesDrag({fx.path("gone.html"), fx.path("a.html")});
        const DropOutcome outcome = dropOn(main, main.rect().center(), *data);
        QVERIFY(outcome.dropAccepted);
        QCOMPARE(captions(fx), QStringList{fx.path("a.html")});
        QCOMPARE(fx.messages.calls().size(), 1);
        QVERIFY2(fx.messages.calls().constFirst().text.contains(fx.path("gone.html")),
                 qPrintable(fx.messages.calls().constFirst().text));
    }
};

QTEST_MAIN(TestFileDrops)
#include "tst_file_drops.moc"
