#include "main_window_fixture.h"

#include <QtTest>

namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

} // namespace

// 8-bit pages in the real main window: shown in the Windows 8-bit code page, written back byte
// for byte.
class TestEightBitPages : public QObject {
    Q_OBJECT
private slots:
    void everyByteValueShowsAndComesBack()
    {
        const QByteArray original = MainWindowFixture::fixture("all-bytes.html");
        QCOMPARE(original, allBytes());

        MainWindowFixture fx;
        fx.start();
        QVERIFY(fx.writeFile("all.html", original));
        DocumentWindow *window = fx.openThroughDialog(fx.path("all.html"));
        QVERIFY(window);
        QVERIFY(!window->format().utf8);

        const QString text = window->editor().text();
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.mid(0x80, 32),
                 QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"));
        QCOMPARE(text.mid(0xA0), QString::fromLatin1(original.mid(0xA0)));

        QVERIFY(fx.writeFile("all.html", "overwritten"));
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile("all.html"), original);
        QVERIFY(fx.messages.calls().isEmpty());
    }

    // Find compares text: the characters of bytes 0x80-0x9F are found as typed.
    void findFindsTheCharactersOfTheCodePage_data()
    {
        QTest::addColumn<QString>("searched");
        QTest::addColumn<int>("offset");
        QTest::newRow("euro") << QString::fromUtf8("€") << 6;
        QTest::newRow("closing quote") << QString::fromUtf8("”") << 7;
        QTest::newRow("em dash and word") << QString::fromUtf8("— fine") << 10;
        QTest::newRow("capital of a letter held at 0x9A") << QString::fromUtf8("Š") << 18;
    }
    void findFindsTheCharactersOfTheCodePage()
    {
        QFETCH(QString, searched);
        QFETCH(int, offset);

        MainWindowFixture fx;
        fx.start();
        // “5 €” — fine, š
        QVERIFY(fx.writeFile("p.html", "<P>\x93" "5 \x80\x94\r\n\x97 fine, \x9A</P>"));
        DocumentWindow *window = fx.openThroughDialog(fx.path("p.html"));
        QVERIFY(window);
        QVERIFY(!window->format().utf8);
        fx.window->state().SearchText = searched;
        fx.trigger(QStringLiteral("mnuTrova(2)"));
        QCOMPARE(window->editor().selStart(), offset);
        QCOMPARE(window->editor().selectedText().compare(searched, Qt::CaseInsensitive), 0);
    }
};

QTEST_MAIN(TestEightBitPages)
#include "tst_eight_bit_pages.moc"
