// "Evidenzia la sintassi" in "Aiuti alla scrittura": its entry, its keeping across a restart, and
// how it goes with "Colora Tags", "Togli colore ai tags" and live tag colours.
#include "main_window_fixture.h"
#include "tags/live_syntax_colouring.h"
#include "tags/syntax_palette.h"

#include <QtTest>

namespace {

EditControl &pageWith(MainWindowFixture &fx, const QString &text)
{
    fx.trigger(QStringLiteral("mnuFile(1)"));
    EditControl &page = fx.active()->editor();
    page.replaceSelection(text);
    return page;
}

SyntaxPalette paletteOf(MainWindowFixture &fx)
{
    const Preferences &preferences = fx.window->state().Preferences;
    return syntaxPaletteFor(preferences.ColSfondo, preferences.ColText);
}

} // namespace

class TestSyntaxOption : public QObject {
    Q_OBJECT
private slots:
    void anOptionRememberedAcrossARestart();
    void theTagColourStillWins();
};

void TestSyntaxOption::anOptionRememberedAcrossARestart()
{
    MainWindowFixture fx;
    fx.start();
    QAction *entry = fx.window->commands().action("mnuAiuti(5)");
    QCOMPARE(entry->text(), QStringLiteral("Evidenzia la sintassi"));
    QVERIFY(entry->isCheckable() && !entry->isChecked());
    const quint32 colText = fx.window->state().Preferences.ColText;
    EditControl &first = pageWith(fx, "<!-- a --><b>");
    QCOMPARE(first.colourAt(1), colText);
    entry->trigger();
    QCOMPARE(first.colourAt(1), paletteOf(fx).of(SyntaxClass::Comment));
    QCOMPARE(first.colourAt(11), paletteOf(fx).of(SyntaxClass::TagName));
    QCOMPARE(fx.settings.read("Preferenze", "EvidenziaSintassi"), QStringLiteral("1"));

    fx.restart();
    QVERIFY(fx.window->commands().action("mnuAiuti(5)")->isChecked());
    EditControl &again = pageWith(fx, "&amp;");
    QCOMPARE(again.colourAt(0), paletteOf(fx).of(SyntaxClass::Reference));
    // Taken away, the page shows its text colour again.
    fx.window->commands().action("mnuAiuti(5)")->trigger();
    QCOMPARE(again.colourAt(0), colText);
    fx.restart();
    QVERIFY(!fx.window->commands().action("mnuAiuti(5)")->isChecked());
    QCOMPARE(fx.settings.read("Preferenze", "EvidenziaSintassi"), QStringLiteral("0"));
}

void TestSyntaxOption::theTagColourStillWins()
{
    MainWindowFixture fx;
    fx.start();
    EditControl &page = pageWith(fx, "<p id=x>&lt;<!-- c -->");
    fx.window->commands().action("mnuAiuti(5)")->trigger();
    const quint32 colTags = fx.window->state().Preferences.ColTags;
    const SyntaxPalette palette = paletteOf(fx);
    QCOMPARE(page.colourAt(1), palette.of(SyntaxClass::TagName));
    fx.trigger(QStringLiteral("mnuOpz(1)"));  // "Colora Tags"
    QCOMPARE(page.colourAt(1), colTags);
    QCOMPARE(page.colourAt(3), colTags);
    QCOMPARE(page.colourAt(8), palette.of(SyntaxClass::Reference));
    QCOMPARE(page.colourAt(13), palette.of(SyntaxClass::Comment));
    fx.trigger(QStringLiteral("mnuOpz(2)"));  // "Togli colore ai tags"
    QCOMPARE(page.colourAt(1), palette.of(SyntaxClass::TagName));
    QCOMPARE(page.colourAt(3), palette.of(SyntaxClass::AttributeName));

    // Live tag colours: typed tags in the tag colour, the rest in syntax colours.
    fx.trigger(QStringLiteral("mnuOpz(13)"));
    page.setSelection(page.textLength(), 0);
    page.replaceSelection("<i>&amp;");
    QCOMPARE(page.colourAt(page.textLength() - 6), colTags);
    QCOMPARE(page.colourAt(page.textLength() - 1), palette.of(SyntaxClass::Reference));
    // Syntax colours taken away, live tag colours stay.
    fx.window->commands().action("mnuAiuti(5)")->trigger();
    QVERIFY(!hasSyntaxColours(page));
    QCOMPARE(page.colourAt(1), colTags);
    QCOMPARE(page.colourAt(page.textLength() - 1), fx.window->state().Preferences.ColText);
}

QTEST_MAIN(TestSyntaxOption)
#include "tst_syntax_option.moc"
