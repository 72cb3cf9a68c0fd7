/*
 * Tests how very long lines are found in a page and how their style bytes are cut into short
 * pieces. The first test hands longLinesOverlapping a page and a range and checks the spans it
 * returns. The piece tests fill a style array parallel to the text, let PieceCutter rewrite it in
 * place, then read the pieces back as runs of equal bytes. Neighbouring pieces of one style differ
 * only in the twin bit, so stripping that bit must restore the styles that went in. The wordsRecur
 * test builds large lines from a seeded generator, so its data are the same on each run.
 */
#include "editor/long_line_pieces.h"

#include <QtTest>

namespace {

// The limit itself still counts as short: a line of K bytes is not reported, one of K + 1 is.
constexpr qsizetype K = kShortestCutLine;

// The longest run of equal style bytes in `styles`.
qsizetype longestRun(const QByteArray &styles)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < styles.size(); ++i) {
        // The test for i > 0 keeps at(i - 1) inside the array. Empty styles skip the loop and give
        // 0.
        run = (i > 0 && styles.at(i) == styles.at(i - 1)) ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Takes its argument by value, so the caller's styles keep their twin bits and can still be
// compared piece by piece afterwards.
QByteArray withoutTwins(QByteArray styles)
{
    for (char &style : styles)
        style = withoutTwinBit(style);
    return styles;
}

// HTML text with two- and three-byte characters, `size` bytes long.
QByteArray mixedText(qsizetype size)
{
    // One block is 47 bytes, so size / 40 + 1 copies always reach past size: for 4000, 101 copies
    // make 4747 bytes, which are then cut back.
    QByteArray text = QByteArray("<P ALIGN=\"CENTER\">Citt\xc3\xa0 e qualit\xc3\xa0, 20 \xe2\x82\xac</P>").repeated(size / 40 + 1);
    text.truncate(size);
    // This also drops a whole accented letter or euro sign that happens to stand last, so the text
    // may be up to three bytes shorter than asked. Callers that need a matching style array take
    // text.size(), not the number they passed. The first byte of the block is ASCII, so the loop
    // stops before the text is empty.
    while (static_cast<unsigned char>(text.back()) >= 0x80)
        text.chop(1);  // no character cut short at the end
    return text;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not run as one: it
// fills the rows for the slot it is named after, which then runs once per row.
class TestLongLinePieces : public QObject {
    Q_OBJECT
private slots:
    void longLinesAreFoundWithTheirBytesOnly_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<qsizetype>("from");
        QTest::addColumn<qsizetype>("to");
        QTest::addColumn<QList<LineSpan>>("expected");
        const QByteArray longest(K, 'a');
        const QByteArray tooLong(K + 1, 'b');
        // Twelve bytes a line, so the whole comes close to 2 * K bytes while no line has more than
        // ten: length must be counted from break to break, not over the page.
        const QByteArray shortLines = QByteArray("short line\r\n").repeated(2 * K / 12);
        QTest::newRow("empty page") << QByteArray() << qsizetype(0) << qsizetype(0) << QList<LineSpan>{};
        QTest::newRow("only short lines") << shortLines << qsizetype(0) << shortLines.size() << QList<LineSpan>{};
        QTest::newRow("a line of the limit is short") << longest << qsizetype(0) << longest.size() << QList<LineSpan>{};
        QTest::newRow("one byte more is long") << tooLong << qsizetype(0) << tooLong.size() << QList<LineSpan>{{0, K + 1}};
        const QByteArray page = shortLines + tooLong + "\r\n" + shortLines + tooLong;
        const qsizetype first = shortLines.size();
        // The second long line starts after the first one's K + 1 bytes, the two of its CR LF and
        // another block of short lines, hence K + 3.
        const qsizetype second = first + K + 3 + shortLines.size();
        QTest::newRow("CR LF page, whole") << page << qsizetype(0) << page.size()
                                           << QList<LineSpan>{{first, first + K + 1}, {second, second + K + 1}};
        // One byte of overlap is enough, and the span returned is the whole line, not the part
        // inside the range.
        QTest::newRow("a range inside a long line") << page << first + 100 << first + 101 << QList<LineSpan>{{first, first + K + 1}};
        // Ranges are half-open: this one ends exactly where the long line starts, so the two only
        // touch.
        QTest::newRow("a range of short lines") << page << qsizetype(0) << first << QList<LineSpan>{};
        // The range starts at the long line's end and covers just CR and LF. The break does not
        // belong to the line, so nothing is found.
        QTest::newRow("a range of the line break only") << page << first + K + 1 << first + K + 3 << QList<LineSpan>{};
        // Ending at second + 1 takes in the first byte of the second long line, while the first
        // line, which ends where the range starts, stays out.
        QTest::newRow("a range from the break to the next long line")
            << page << first + K + 1 << second + 1 << QList<LineSpan>{{second, second + K + 1}};
        // The line starts at 2, after "a" and a one-byte break, and ends at 2 + K + 1 = K + 3.
        const QByteArray crOnly = "a\r" + tooLong + "\rb";
        QTest::newRow("CR line breaks") << crOnly << qsizetype(0) << crOnly.size() << QList<LineSpan>{{2, K + 3}};
        const QByteArray lfOnly = "a\n" + tooLong + "\nb";
        QTest::newRow("LF line breaks") << lfOnly << qsizetype(0) << lfOnly.size() << QList<LineSpan>{{2, K + 3}};
    }
    void longLinesAreFoundWithTheirBytesOnly()
    {
        QFETCH(QByteArray, page);
        QFETCH(qsizetype, from);
        QFETCH(qsizetype, to);
        QFETCH(QList<LineSpan>, expected);
        const QList<LineSpan> found = longLinesOverlapping(page, from, to);
        // A failed QCOMPARE leaves the test, so the loop below cannot read past the end of the
        // shorter list.
        QCOMPARE(found.size(), expected.size());
        for (qsizetype i = 0; i < found.size(); ++i) {
            QCOMPARE(found.at(i).start, expected.at(i).start);
            QCOMPARE(found.at(i).end, expected.at(i).end);
        }
    }

    // Every run the edit control measures stays under the 30 bytes its cache keeps, no
    // character is split between two styles, and the styles' own numbers are kept.
    void runsAreCutIntoShortPiecesAtCharacterStarts()
    {
        const QByteArray text = mixedText(4000);
        QByteArray styles(text.size(), char(3));
        for (qsizetype i = 1000; i < 2500; ++i)
            styles[i] = char(5);  // a coloured run in the middle
        const QByteArray original = styles;
        PieceCutter cutter;
        cutter.cut(text.constData(), styles.data(), styles.size());
        // Nothing but the twin bit may change, neither in the coloured run nor around it.
        QCOMPARE(withoutTwins(styles), original);
        QVERIFY(longestRun(styles) < 30);
        for (qsizetype i = 1; i < text.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. Each must share the style of
            // the byte before it, so the three bytes of the euro sign stay in one piece.
            if ((static_cast<unsigned char>(text.at(i)) & 0xC0) == 0x80)
                QCOMPARE(styles.at(i), styles.at(i - 1));
        }
        // Cut in parts, as a page is cut slice by slice, the pieces are the same.
        QByteArray inParts = original;
        // One cutter serves all the slices, because it has to carry its state from call to call.
        // The first slice ends in the middle of "ALIGN", after "<P A" of a block, and the next
        // goes on with "LIGN". A fresh cutter per slice would not know what came before.
        PieceCutter partCutter;
        for (qsizetype start = 0; start < text.size(); start += 333) {
            const qsizetype count = std::min<qsizetype>(333, text.size() - start);
            partCutter.cut(text.constData() + start, inParts.data() + start, count);
        }
        QCOMPARE(inParts, styles);
        // Twin bits already there are cut afresh, not kept.
        QByteArray again = styles;
        PieceCutter().cut(text.constData(), again.data(), again.size());
        QCOMPARE(again, styles);
    }

    // A varied line is measured piece by piece, and a piece is measured only the first time it
    // is met: so a word makes the same piece wherever it stands, whatever lies around it.
    void aWordMakesTheSamePieceWherever_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QByteArray>>("pieces");
        using Pieces = QList<QByteArray>;
        // Marks and blanks close the piece of the word before them: the quote and slash after
        // "href=" stay with it, and "casa" starts anew.
        QTest::newRow("a tag and its attribute") << QByteArray("<a href=\"/casa/porta.html\">")
                                                 << Pieces{"<a ", "href=\"/", "casa/", "porta.", "html\">"};
        QTest::newRow("words and blanks") << QByteArray("la casa, la porta") << Pieces{"la ", "casa, ", "la ", "porta"};
        // Without marks to cut at, letters are cut after every eighth: 26 letters give 8 + 8 + 8 +
        // 2.
        QTest::newRow("a long word in parts") << QByteArray("precipitevolissimevolmente")
                                              << Pieces{"precipit", "evolissi", "mevolmen", "te"};
        // Digits go two by two from the start of the number, so 30369 gives 30, 36 and a lone 9,
        // which takes the closing quote. Few distinct pieces can then cover many numbers.
        QTest::newRow("numbers in pairs of digits") << QByteArray("id=\"art-30369\"")
                                                    << Pieces{"id=\"", "art-", "30", "36", "9\""};
        QTest::newRow("letters then digits") << QByteArray("h2 x10y") << Pieces{"h", "2 ", "x", "10", "y"};
        QTest::newRow("accented letters are letters") << QByteArray("citt\xc3\xa0 perch\xc3\xa9")
                                                      << Pieces{"citt\xc3\xa0 ", "perch\xc3\xa9"};
        QTest::newRow("a run of marks stays with its word") << QByteArray("f(){}};x") << Pieces{"f(){}};", "x"};
        // A "<" starts a piece even right after a letter, and a ">" ends one, so the ", " after
        // "<b>" stands alone instead of joining the tag.
        QTest::newRow("a tag's opening marks and name make one piece") << QByteArray("ciao<b>, x\"> </i><!--x< 3")
                                                      << Pieces{"ciao", "<b>", ", ", "x\">", " ", "</i>", "<!--x", "< 3"};
    }
    void aWordMakesTheSamePieceWherever()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<QByteArray>, pieces);
        // The whole text has one style, so each change found in the result is a cut made by the
        // cutter.
        QByteArray styles(text.size(), char(4));
        PieceCutter().cut(text.constData(), styles.data(), styles.size());
        QList<QByteArray> found;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i == 0 || styles.at(i) != styles.at(i - 1))
                found.append(QByteArray());
            found.last() += text.at(i);
        }
        QCOMPARE(found, pieces);
        QCOMPARE(withoutTwins(styles), QByteArray(text.size(), char(4)));
    }

    // Colouring tags gives each one, from its "<" to its ">", a style of its own: the line is
    // then cut where it was, so every piece coloured is one already measured.
    void colouringTagsCutsNoNewPieces()
    {
        // The tail adds a "<" inside an open tag, a ">" too many and a tag never closed, where
        // colouring and cutting could most easily disagree.
        const QByteArray text = mixedText(3000) + "a<b<c>d>>e<f";
        // Cuts a copy of the given styles and returns the offsets where the style changes. Offset
        // 0 is left out, as a piece starts there in any case.
        const auto pieceStarts = [&text](const QByteArray &runs) {
            QByteArray styles = runs;
            PieceCutter().cut(text.constData(), styles.data(), styles.size());
            QList<qsizetype> starts;
            for (qsizetype i = 1; i < styles.size(); ++i) {
                if (styles.at(i) != styles.at(i - 1))
                    starts.append(i);
            }
            return starts;
        };
        QByteArray coloured(text.size(), char(1));
        for (qsizetype open = text.indexOf('<'); open >= 0; open = text.indexOf('<', open)) {
            const qsizetype close = text.indexOf('>', open);
            // A tag with no ">" is coloured to the end of the text. In the tail, "<b<c>" becomes
            // one tag, "d>>e" stays plain and "<f" runs to the end.
            const qsizetype end = close < 0 ? text.size() : close + 1;
            std::fill(coloured.begin() + open, coloured.begin() + end, char(2));
            open = end;
        }
        // A colour change is itself a change of style, so the lists match only if every tag edge
        // was already a cut in the plain line.
        QCOMPARE(pieceStarts(coloured), pieceStarts(QByteArray(text.size(), char(1))));
    }

    void theFirstPieceStandsApartFromTheStyleBeforeIt()
    {
        const QByteArray text(5, 'x');
        // The constructor's argument is the style of the byte just before the text. A plain 3
        // there forces the first piece to carry the twin bit, and a 3 with the bit forces it to
        // start without.
        for (const char before : {char(3), char(3 | kTwinStyleBit)}) {
            QByteArray styles(text.size(), char(3));
            PieceCutter(before).cut(text.constData(), styles.data(), styles.size());
            QVERIFY(styles.at(0) != before);
            QCOMPARE(withoutTwinBit(styles.at(0)), char(3));
        }
        // After another style the run starts plain.
        QByteArray styles(text.size(), char(3));
        PieceCutter(char(7)).cut(text.constData(), styles.data(), styles.size());
        QCOMPARE(styles, QByteArray(text.size(), char(3)));
    }

    // Short runs of one style are left whole when asked; longer runs, and a run the call ends
    // in (it may go on), are cut as ever, each piece apart from its neighbours.
    void shortRunsAreLeftWholeWhenAsked()
    {
        const QByteArray text = "#a1b2c3;margin:12px;font-family-name:x";
        QByteArray runs(text.size(), char(1));
        std::fill(runs.begin(), runs.begin() + 7, char(2));  // "#a1b2c3": 7 bytes
        std::fill(runs.begin() + 8, runs.begin() + 14, char(3));  // "margin"
        std::fill(runs.begin() + 20, runs.begin() + 36, char(3));  // "font-family-name": 16 bytes
        QByteArray cutPlain = runs;
        // The same cut without the third argument, to compare with: it shows which cuts the option
        // removes and which it must leave alone.
        PieceCutter(char(0), PieceCutter::Ends::AtWrapPoints).cut(text.constData(), cutPlain.data(), cutPlain.size());
        QByteArray cutWhole = runs;
        PieceCutter(char(0), PieceCutter::Ends::AtWrapPoints, 8).cut(text.constData(), cutWhole.data(), cutWhole.size());
        QCOMPARE(withoutTwins(cutWhole), runs);
        // Without the option the seven-byte run is cut, so finding it whole below is the option's
        // doing.
        QVERIFY(cutPlain.first(7) != QByteArray(7, char(2)));
        QCOMPARE(cutWhole.first(7), QByteArray(7, char(2)));
        QCOMPARE(cutWhole.sliced(8, 6), QByteArray(6, char(3)));
        // At 16 bytes this run is over the limit of 8, and its cuts match the plain ones down to
        // the twin bits.
        QCOMPARE(cutWhole.sliced(20, 16), cutPlain.sliced(20, 16));
        QVERIFY(longestRun(cutWhole.sliced(20, 16)) < 16);
        // The last run reaches the end of the call: it is cut as without the option.
        QCOMPARE(cutWhole.sliced(36), cutPlain.sliced(36));
    }

    // Where words seldom come back, pieces are cut evenly: longer, and far fewer to look up.
    void whereWordsSeldomComeBackPiecesAreEven()
    {
        const QByteArray text = mixedText(4000);
        QByteArray styles(text.size(), char(3));
        PieceCutter(char(0), PieceCutter::Ends::Evenly).cut(text.constData(), styles.data(), styles.size());
        QCOMPARE(withoutTwins(styles), QByteArray(text.size(), char(3)));
        QVERIFY(longestRun(styles) < 30);
        qsizetype pieces = 1;
        for (qsizetype i = 1; i < styles.size(); ++i) {
            // The comparison adds 1 at each change of style. Counting starts at 1 for the first
            // piece, which has no change before it.
            pieces += styles.at(i) != styles.at(i - 1);
            if ((static_cast<unsigned char>(text.at(i)) & 0xC0) == 0x80)
                QCOMPARE(styles.at(i), styles.at(i - 1));
        }
        // This checks the average length, rounded down, so single pieces may still be shorter.
        QVERIFY(text.size() / pieces >= PieceCutter::kShortestPiece);
    }

    void wordsRecurInMarkupNotInRandomLetters_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("recur");
        // The fixed seed repeats the same words on every run. The lambda shares this generator by
        // reference, so adding or moving a row changes the text of the rows after it.
        QRandomGenerator random(7);
        const auto randomWords = [&random](qsizetype size, bool fromVocabulary) {
            QList<QByteArray> vocabulary;
            for (int i = 0; i < 500; ++i) {
                // Words have 2 to 10 letters, since bounded(9) gives 0 to 8.
                QByteArray word;
                for (int letters = 2 + int(random.bounded(9)); letters > 0; --letters)
                    word += char('a' + random.bounded(26));
                vocabulary.append(word);
            }
            QByteArray line;
            while (line.size() < size) {
                QByteArray word;
                if (fromVocabulary) {
                    word = vocabulary.at(random.bounded(vocabulary.size()));
                } else {
                    for (int letters = 2 + int(random.bounded(9)); letters > 0; --letters)
                        word += char('a' + random.bounded(26));
                }
                // About one word in eight comes as a link, so even the line of random letters
                // holds markup that recurs. The answer for it must still be false.
                line += random.bounded(8) == 0 ? "<a href=\"" + word + ".html\">" + word + "</a> " : word + " ";
            }
            return line;
        };
        QTest::newRow("markup and words of a vocabulary") << randomWords(200 * 1024, true) << true;
        QTest::newRow("random letters") << randomWords(200 * 1024, false) << false;
        QTest::newRow("a block repeated") << mixedText(200 * 1024) << true;
        // The same kind of random letters as in the row that gives false, but only 40 KiB: with
        // too little to judge by, the answer falls back to true.
        QTest::newRow("too short to tell") << randomWords(40 * 1024, false) << true;
    }
    void wordsRecurInMarkupNotInRandomLetters()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, recur);
        QCOMPARE(wordsRecur(line), recur);
    }

    void bytesThatAreNoUtf8StillMakeShortPieces()
    {
        // Every byte is a continuation byte, so no character ever starts. A cutter that waited for
        // a start would leave one run of 200 bytes.
        const QByteArray text(200, char(0x80));
        QByteArray styles(text.size(), char(0));
        PieceCutter().cut(text.constData(), styles.data(), styles.size());
        QVERIFY(longestRun(styles) < 30);
    }
};

// The moc file is included below because the Q_OBJECT class is defined in a .cpp file, not in a
// header.
QTEST_MAIN(TestLongLinePieces)
#include "tst_long_line_pieces.moc"
