#include "main_window_fixture.h"
#include "documents/page.h"

#include <QtTest>

namespace {

// Types `text` at the caret as key presses.
void type(DocumentWindow &window, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window.editor().focusProxy(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The page's text with `from` replaced by `to`, as the user would edit it.
void edit(DocumentWindow &window, const QString &from, const QString &to)
{
    EditControl &editor = window.editor();
    const int at = int(editor.text().indexOf(from));
    QVERIFY(at >= 0);
    editor.setSelection(at, int(from.size()));
    editor.replaceSelection(to);
    editor.setSelection(editor.textLength(), 0);
}

// A page: a new one when `file` is empty, else the file "page.html" holding it.
DocumentWindow *openPage(MainWindowFixture &fx, const QByteArray &file)
{
    fx.start();
    if (file.isEmpty()) {
        fx.trigger(QStringLiteral("mnuFile(1)"));
        return fx.active();
    }
    fx.writeFile(QStringLiteral("page.html"), file);
    return fx.openThroughDialog(fx.path(QStringLiteral("page.html")));
}

QString savedName(const QByteArray &file)
{
    return file.isEmpty() ? QStringLiteral("Senza titolo [1].html") : QStringLiteral("page.html");
}

} // namespace

// A page whose own charset declaration changed since it was opened or last saved is saved the
// way that declaration is read when the page is opened; an unchanged declaration changes
// nothing.
class TestDeclarationSaves : public QObject {
    Q_OBJECT
private slots:
    void saveFollowsAChangedDeclaration_data()
    {
        QTest::addColumn<QByteArray>("file");  // empty: a new page
        QTest::addColumn<QString>("from");     // replaced by `to` first, when not empty
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typed");    // then typed at the end
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<bool>("utf8After");

        const QString iso = QStringLiteral("<META CHARSET=\"iso-8859-1\">");
        QTest::newRow("a new page declares iso-8859-1")
            << QByteArray() << "" << "" << iso + "è€Ω"
            << QByteArray("<META CHARSET=\"iso-8859-1\">\xE8\x80&#937;") << false;
        QTest::newRow("a new page declares windows-1252 by http-equiv")
            << QByteArray() << "" << ""
            << "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">è"
            << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">\xE8") << false;
        QTest::newRow("an 8-bit page comes to declare utf-8")
            << QByteArray("<META CHARSET=\"iso-8859-1\">\xE8") << "iso-8859-1" << "utf-8" << "ò"
            << QByteArray("<META CHARSET=\"utf-8\">\xC3\xA8\xC3\xB2") << true;
        QTest::newRow("unchanged declaration: as it was opened")
            << QByteArray("<META CHARSET=\"iso-8859-1\">\xC3\xA8") << "" << "" << "ò"
            << QByteArray("<META CHARSET=\"iso-8859-1\">\xC3\xA8\xC3\xB2") << true;
        QTest::newRow("a charset of another kind: as today")
            << QByteArray() << "" << "" << "<META CHARSET=\"shift_jis\">è"
            << QByteArray("<META CHARSET=\"shift_jis\">\xC3\xA8") << true;
        QTest::newRow("the declaration removed: as today")
            << QByteArray("<META CHARSET=\"iso-8859-1\">\xE8") << iso << "" << "ò" << QByteArray("\xE8\xF2") << false;
    }

    void saveFollowsAChangedDeclaration()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        QFETCH(bool, utf8After);
        MainWindowFixture fx;
        DocumentWindow *window = openPage(fx, file);
        QVERIFY(window);
        window->editor().setSelection(window->editor().textLength(), 0);
        if (!from.isEmpty())
            edit(*window, from, to);
        type(*window, typed);
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile(savedName(file)), saved);
        QVERIFY(fx.messages.calls().isEmpty());
        QCOMPARE(window->page().format().utf8, utf8After);
        QCOMPARE(fx.modified(window), qint16(0));
    }

    // Once saved the new way, the page is edited and saved that way: the caret stays where it
    // was and the next save writes what the page now shows.
    void thePageGoesOnInItsNewFormat()
    {
        MainWindowFixture fx;
        DocumentWindow *window = openPage(fx, QByteArray());
        type(*window, QStringLiteral("<META CHARSET=\"iso-8859-1\">è"));
        const int caret = window->editor().selStart();
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(window->editor().selStart(), caret);
        type(*window, QStringLiteral("é"));
        fx.trigger(QStringLiteral("mnuFile(3)"));
        QCOMPARE(fx.readFile(QStringLiteral("Senza titolo [1].html")), QByteArray("<META CHARSET=\"iso-8859-1\">\xE8\xE9"));
        QCOMPARE(window->editor().text(), QStringLiteral("<META CHARSET=\"iso-8859-1\">èé"));
    }
};

QTEST_MAIN(TestDeclarationSaves)
#include "tst_declaration_saves.moc"
