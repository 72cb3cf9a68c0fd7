/*
 * Checks the copy of an editor's page that is made slice by slice over turns of the event loop.
 * start copies the first slice itself, each later one waits for a turn, and finished then delivers
 * the prefix and the page as one byte array. The tests count those turns, cancel a copy midway,
 * start again after an edit, and compare buffer addresses to see when memory is used again.
 */
#include "documents/sliced_page_copy.h"
#include "editor/edit_control.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// `size` bytes of short lines (so the control never lays out a huge line).
QByteArray linesOf(qsizetype size)
{
    // A line takes 25 bytes, è being two. Dividing by 24 and adding one therefore gives enough
    // lines for any size, 0 included, and the cut may fall inside a line.
    QByteArray bytes = QByteArray("<P>riga di testo è</P>\r\n").repeated(size / 24 + 1);
    bytes.truncate(size);
    return bytes;
}

} // namespace

class TestSlicedPageCopy : public QObject {
    Q_OBJECT
private slots:
    void copiesThePageWithItsPrefix_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("ticks");  // event-loop turns the copy waits for
        // The test inserts 8 bytes into each page, so sizes meant to meet a slice's edge leave
        // room for them.
        const qsizetype inserted = 8;
        QTest::newRow("empty page") << qsizetype(0) << true << 0;
        QTest::newRow("one slice") << SlicedPageCopy::sliceBytes - inserted << true << 0;
        QTest::newRow("a slice and a byte") << SlicedPageCopy::sliceBytes - inserted + 1 << true << 1;
        // Five and a half slices and 8 bytes need six slices; start does the first, which leaves
        // five turns. The 8-bit page below holds two slices and 8 bytes: three slices, two turns.
        QTest::newRow("five and a half slices") << SlicedPageCopy::sliceBytes * 11 / 2 << true << 5;
        // Its bytes 0x80-0xFF are held as two bytes each.
        QTest::newRow("8-bit page, as the control holds it") << SlicedPageCopy::sliceBytes << false << 2;
    }
    void copiesThePageWithItsPrefix()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, utf8);
        QFETCH(int, ticks);
        // The editor keeps working with this object by address, so it is declared first and
        // destroyed last.
        const FixedEditFormat format(utf8);
        EditControl editor;
        editor.setEditFormat(&format);
        editor.setPageBytes(utf8 ? linesOf(size) : QByteArray(size, '\xE8'));
        editor.setSelection(editor.textLength() / 3, 0);
        editor.replaceSelection(QStringLiteral("inserito"));  // 8 bytes; the gap stands inside the page
        const QByteArray held = editor.pageView().toByteArray();

        SlicedPageCopy copy(editor);
        // The spy must be there before start, as a page of one slice finishes inside that call.
        QSignalSpy finished(&copy, &SlicedPageCopy::finished);
        copy.start("HEADER\n");
        for (int tick = 0; tick < ticks; ++tick) {
            QCOMPARE(finished.size(), 0);
            QVERIFY(copy.isRunning());
            QCoreApplication::processEvents();
        }
        QCOMPARE(finished.size(), 1);
        QVERIFY(!copy.isRunning());
        QCOMPARE(finished.at(0).at(0).toByteArray(), "HEADER\n" + held);
    }

    void aCancelledCopyNeverFinishes()
    {
        EditControl editor;
        editor.setPageBytes(linesOf(SlicedPageCopy::sliceBytes * 3));
        SlicedPageCopy copy(editor);
        QSignalSpy finished(&copy, &SlicedPageCopy::finished);
        copy.start();
        copy.cancel();
        // Gives a slice still queued the time to run; one that outlived cancel would show up as a
        // finished signal.
        QTest::qWait(20);
        QCOMPARE(finished.size(), 0);
        // Started again, it copies the text as it is then.
        editor.setSelection(0, 0);
        editor.replaceSelection(QStringLiteral("nuovo "));
        copy.start();
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(finished.at(0).at(0).toByteArray().startsWith("nuovo <P>"));
        QCOMPARE(finished.at(0).at(0).toByteArray().size(), SlicedPageCopy::sliceBytes * 3 + 6);
    }

    // A copy still held elsewhere (by the writer) is never written over; once let go, its
    // memory serves the next copy.
    void memoryIsUsedAgainOnlyWhenLetGo()
    {
        EditControl editor;
        editor.setPageBytes(linesOf(SlicedPageCopy::sliceBytes * 2));
        SlicedPageCopy copy(editor);
        QByteArray held;
        connect(&copy, &SlicedPageCopy::finished, this, [&held](const QByteArray &bytes) { held = bytes; });

        copy.start();
        QTRY_VERIFY(!held.isEmpty());
        // QByteArray shares its memory, so this second reference keeps the first buffer in use
        // after held is cleared.
        const QByteArray first = held;
        const char *firstMemory = first.constData();
        editor.setSelection(0, 0);
        editor.replaceSelection(QStringLiteral("a"));
        held.clear();
        copy.start();
        QTRY_VERIFY(!held.isEmpty());
        QVERIFY(held.constData() != firstMemory);
        QVERIFY(first.startsWith("<P>riga"));
        QVERIFY(held.startsWith("a<P>riga"));

        const char *secondMemory = held.constData();
        // Drops the last reference outside the copy to the second buffer, so the next copy may
        // fill it again at the same address.
        held.clear();
        editor.replaceSelection(QStringLiteral("b"));
        copy.start();
        QTRY_VERIFY(!held.isEmpty());
        QCOMPARE(held.constData(), secondMemory);
        QVERIFY(held.startsWith("ab<P>riga"));
        QCOMPARE(held, editor.pageView().toByteArray());
    }
};

QTEST_MAIN(TestSlicedPageCopy)
#include "tst_sliced_page_copy.moc"
