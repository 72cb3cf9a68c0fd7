#include "app/later_starts.h"
#include "system/instance_channel.h"
#include "main_window_fixture.h"

#include <QtTest>

#include <future>

namespace {

using namespace std::chrono_literals;

// Hands `names` over as a later start would, on a thread of its own while this one serves.
HandOver handOverWhileServing(const QList<QByteArray> &names)
{
    auto result = std::async(std::launch::async,
                             [names] { return handOverToRunningProgram(instanceSocketPath(), names, 1000ms); });
    while (result.wait_for(0ms) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result.get();
}

} // namespace

// The running program opens what later starts hand it, in its own main window.
class TestLaterStarts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void pagesOpenAndAnOpenOneComesForward()
    {
        MainWindowFixture t;
        QVERIFY(t.writeFile("a.html", "<P>a") && t.writeFile("b.html", "<P>b"));
        MainWindow &w = t.start(MainWindow::StartPage::NamedPages);
        InstanceServer server;
        serveLaterStarts(server, w);
        QVERIFY(server.isListening());
        QVERIFY(t.openThroughDialog(t.path("a.html")));
        w.showMinimized();
        const QList<QByteArray> names{QFile::encodeName(t.path("b.html")), QFile::encodeName(t.path("a.html"))};
        QCOMPARE(handOverWhileServing(names), HandOver::Taken);
        QTRY_COMPARE(w.documents().openWindows().size(), 2);
        QCOMPARE(w.documents().active()->page().path(), t.path("a.html"));
        QVERIFY(!w.isMinimized());
        // A name that is not text is refused as on the command line: named, not opened.
        t.messages.enqueue(MessageAnswer::Ok);
        QCOMPARE(handOverWhileServing({QFile::encodeName(t.path("caf")) + "\xE9.html"}), HandOver::Taken);
        QTRY_COMPARE(t.messages.calls().size(), 1);
        QVERIFY2(t.messages.calls().at(0).text.contains(QStringLiteral("caf")), qPrintable(t.messages.calls().at(0).text));
        QCOMPARE(w.documents().openWindows().size(), 2);
    }

private:
    QTemporaryDir m_runtime;
};

QTEST_MAIN(TestLaterStarts)
#include "tst_later_starts.moc"
