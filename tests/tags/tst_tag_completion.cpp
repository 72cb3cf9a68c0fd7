// Completion in a page: the list under the caret, what opens it, what taking an entry writes.
#include "app/keyed_commands.h"
#include "editor/edit_control.h"
#include "resources/resources_init.h"
#include "tags/completion_popup.h"
#include "tags/completion_vocabulary.h"
#include "tags/tag_completion.h"

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QtTest>

namespace {

// Each character as a key press carrying it, sent where the keyboard is: the page, or the list
// while it shows.
void typeKeys(QWidget *target, const QString &text)
{
    for (QChar c : text) {
        const int code = c.unicode() < 128 ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
        QCoreApplication::processEvents();
    }
}

QStringList entriesOf(const CompletionPopup *popup)
{
    QStringList entries;
    for (int i = 0; popup && i < popup->count(); ++i)
        entries.append(popup->item(i)->text());
    return entries;
}

// A page with completion, the option that opens the list by itself on or off.
struct CompletingPage {
    explicit CompletingPage(bool byItself, const QString &start = QString())
    {
        if (!start.isEmpty()) {
            editor.setPageBytes(start.toUtf8());
            editor.setSelection(start.size(), 0);
        }
        completion = attachTagCompletion(editor, vocabulary(), [this] { return opensByItself; });
        opensByItself = byItself;
        editor.show();
        editor.setFocus();
    }
    static const CompletionVocabulary &vocabulary()
    {
        static const CompletionVocabulary loaded = loadCompletionVocabulary();
        return loaded;
    }
    // Types into the page, or into the list while it shows.
    void type(const QString &text)
    {
        for (QChar c : text)
            typeKeys(completion->isShown() ? static_cast<QWidget *>(completion->popup()) : editor.focusProxy(), c);
    }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = completion->isShown() ? static_cast<QWidget *>(completion->popup()) : editor.focusProxy();
        QTest::keyClick(target, code, modifiers);
        QCoreApplication::processEvents();
    }
    QStringList entries() const { return completion->isShown() ? entriesOf(completion->popup()) : QStringList(); }
    // The text with a '|' at the caret.
    QString withCaret() const
    {
        QString text = editor.text();
        return text.insert(editor.selStart(), u'|');
    }

    bool opensByItself = false;
    EditControl editor;
    TagCompletion *completion = nullptr;
};

} // namespace

class TestTagCompletion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initZeltoResources(); }
    void shippedVocabularyLoads();
    void ctrlSpaceKeyIsFree();
    void ctrlSpaceOffersTheTagsAttributes();
    void opensByItself_data();
    void opensByItself();
    void keysInTheList_data();
    void keysInTheList();
    void namesInThePagesCase();
    void attributeGoesOnToItsValues();
    void opensInALongLine();
    void offLeavesTypingAsItWas();
    void listIsReadAsAList();
};

void TestTagCompletion::shippedVocabularyLoads()
{
    const CompletionVocabulary &vocabulary = CompletingPage::vocabulary();
    QCOMPARE(vocabulary.unreadLines, 0);
    QVERIFY(vocabulary.elements.contains(u"TABLE"));
    QVERIFY(vocabulary.references.size() > 252);
}

// Ctrl+Space reaches the page only while no command has it, in either set of keys.
void TestTagCompletion::ctrlSpaceKeyIsFree()
{
    const QKeySequence ctrlSpace(Qt::ControlModifier | Qt::Key_Space);
    for (const KeyedCommand &command : keyedCommands()) {
        for (const QString &shortcut : {command.originalKey, command.commonKey})
            QVERIFY2(QKeySequence(shortcut, QKeySequence::PortableText) != ctrlSpace, qPrintable(command.caption));
    }
}

// The check a user makes: Ctrl+Space after "<TABLE " lists BORDER, and taking it writes
// BORDER="" with the caret between the quotes, which one Ctrl+Z takes back.
void TestTagCompletion::ctrlSpaceOffersTheTagsAttributes()
{
    CompletingPage page(false, QStringLiteral("<P>x</P>\r\n"));
    page.type(QStringLiteral("<TABLE "));
    QVERIFY(!page.completion->isShown());
    page.key(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(page.completion->isShown());
    const QStringList entries = page.entries();
    QVERIFY(entries.contains(u"BORDER"));
    QVERIFY(entries.contains(u"BGCOLOR"));
    QVERIFY(entries.contains(u"ID"));
    QCOMPARE(page.completion->popup()->currentRow(), 0);

    page.completion->popup()->setCurrentRow(int(entries.indexOf(u"BORDER")));
    page.key(Qt::Key_Return);
    QVERIFY(!page.completion->isShown());
    QCOMPARE(page.withCaret(), QStringLiteral("<P>x</P>\r\n<TABLE BORDER=\"|\""));
    page.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page.editor.text(), QStringLiteral("<P>x</P>\r\n<TABLE "));
}

// With the option on: what typed opens the list by itself, and its first entries (none: not
// shown).
void TestTagCompletion::opensByItself_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("first");

    QTest::newRow("< and a letter") << "<t" << QStringList{"TABLE", "TBODY", "TD"};
    QTest::newRow("just <") << "<" << QStringList{};
    QTest::newRow("blank in a start tag") << "<IMG " << QStringList{"ALIGN", "ALT", "BORDER"};
    QTest::newRow("=\" of fixed values") << "<TD VALIGN=\"" << QStringList{"TOP", "MIDDLE", "BOTTOM"};
    QTest::newRow("=\" of free text") << "<IMG SRC=\"" << QStringList{};
    QTest::newRow("& and a letter") << "perch&e" << QStringList{"&eacute; é", "&Eacute; É", "&ecaron; ě"};
    QTest::newRow("end tag") << "</t" << QStringList{};
    QTest::newRow("in a comment") << "<!-- <t" << QStringList{};
    QTest::newRow("text") << "testo " << QStringList{};
}

void TestTagCompletion::opensByItself()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, first);
    CompletingPage page(true);
    page.type(typed.left(typed.size() - 1));
    // Closed before the last key, so only that key can open it.
    if (page.completion->isShown())
        page.key(Qt::Key_Escape);
    typeKeys(page.editor.focusProxy(), typed.right(1));
    QCOMPARE(page.entries().mid(0, 3), first);
    QCOMPARE(page.editor.text(), typed);
}

// Keys pressed while the list shows, after Ctrl+Space at the end of `start`: the text and caret
// that result, and the list then (empty: closed).
void TestTagCompletion::keysInTheList_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");  // letters typed, or {Esc} {Tab} {Enter} {Bs} {Left} {Down}
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("typing filters") << "<" << "ta" << "<ta|" << QStringList{"TABLE"};
    QTest::newRow("Backspace widens") << "<tex" << "{Bs}" << "<te|" << QStringList{"TEMPLATE", "TEXTAREA"};
    QTest::newRow("Escape closes") << "<ta" << "{Esc}" << "<ta|" << QStringList{};
    QTest::newRow("Enter takes") << "<ta" << "{Enter}" << "<TABLE|" << QStringList{};
    QTest::newRow("Tab takes") << "<TABLE b" << "{Down}{Down}{Tab}" << "<TABLE BORDER=\"|\"" << QStringList{};
    QTest::newRow("reference") << "perch&eac" << "{Enter}" << "perch&eacute;|" << QStringList{};
    QTest::newRow("value") << "<TD ALIGN=\"" << "{Down}{Enter}" << "<TD ALIGN=\"CENTER|" << QStringList{};
    QTest::newRow("blank leaves the name") << "<ta" << "x " << "<tax |" << QStringList{};
    QTest::newRow("no entry left") << "<ta" << "q" << "<taq|" << QStringList{};
    QTest::newRow("caret moved") << "<ta" << "{Left}" << "<t|a" << QStringList{};
}

void TestTagCompletion::keysInTheList()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    CompletingPage page(false, start);
    page.key(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(page.completion->isShown());
    static const QMap<QString, Qt::Key> named{{"{Esc}", Qt::Key_Escape}, {"{Tab}", Qt::Key_Tab},
                                              {"{Enter}", Qt::Key_Return}, {"{Bs}", Qt::Key_Backspace},
                                              {"{Left}", Qt::Key_Left}, {"{Down}", Qt::Key_Down}};
    for (int at = 0; at < keys.size();) {
        if (keys.at(at) == u'{') {
            const qsizetype end = keys.indexOf(u'}', at);
            page.key(named.value(keys.mid(at, end - at + 1)));
            at = int(end) + 1;
        } else {
            page.type(keys.at(at++));
        }
    }
    QTEST(page.withCaret(), "result");
    QTEST(page.entries(), "shown");
}

// Names follow the case the page's own tags are written in, round the caret.
void TestTagCompletion::namesInThePagesCase()
{
    CompletingPage page(false, QStringLiteral("<html><body><p>x</p>\n<TABLE "));
    page.key(Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(page.entries().contains(u"border"));
    page.key(Qt::Key_Escape);
    page.type(QStringLiteral("ali"));
    page.key(Qt::Key_Space, Qt::ControlModifier);
    page.key(Qt::Key_Return);
    QCOMPARE(page.withCaret(), QStringLiteral("<html><body><p>x</p>\n<TABLE align=\"|\""));
}

// With the option on, an attribute with fixed values taken from the list goes on to its values.
void TestTagCompletion::attributeGoesOnToItsValues()
{
    CompletingPage page(true, QStringLiteral("<TD VAL"));
    page.key(Qt::Key_Space, Qt::ControlModifier);
    page.key(Qt::Key_Return);
    QCOMPARE(page.withCaret(), QStringLiteral("<TD VALIGN=\"|\""));
    QCOMPARE(page.entries(), (QStringList{"TOP", "MIDDLE", "BOTTOM", "BASELINE"}));
    page.key(Qt::Key_Return);
    QCOMPARE(page.withCaret(), QStringLiteral("<TD VALIGN=\"TOP|\""));
}

// In a line so long that the page gathers the keys typed, the list opens once they are in.
void TestTagCompletion::opensInALongLine()
{
    const QString line = QStringLiteral("<DIV>x</DIV>").repeated(4000);
    CompletingPage page(true, line);
    page.type(QStringLiteral("<t"));
    QCOMPARE(page.entries().mid(0, 2), (QStringList{"TABLE", "TBODY"}));
    page.type(QStringLiteral("ex"));
    page.key(Qt::Key_Return);
    QCOMPARE(page.editor.text(), line + QStringLiteral("<TEXTAREA"));
}

// With the option off, the keys write what they write without completion, byte for byte, and no
// list shows by itself.
void TestTagCompletion::offLeavesTypingAsItWas()
{
    const QString keys = QStringLiteral("<TABLE BORDER=\"1\" ALIGN=\"center\"><TR><TD>perch&eacute; &e</TD>"
                                        "</TR></TABLE><!-- <t --><A TARGET=\"_blank\" HREF=\"a?b&c\">x</A>");
    EditControl plain;
    plain.show();
    typeKeys(plain.focusProxy(), keys);
    CompletingPage page(false);
    for (QChar c : keys) {
        typeKeys(page.editor.focusProxy(), c);
        QVERIFY(!page.completion->isShown());
    }
    QCOMPARE(page.editor.pageBytes(), plain.pageBytes());
    QCOMPARE(page.editor.pageBytes(), keys.toUtf8());
}

void TestTagCompletion::listIsReadAsAList()
{
    CompletingPage page(false, QStringLiteral("<T"));
    page.key(Qt::Key_Space, Qt::ControlModifier);
    CompletionPopup *popup = page.completion->popup();
    QVERIFY(popup->hasFocus());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(popup);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Completamento"));
    QVERIFY(list->childCount() > 0);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("TABLE"));
    QVERIFY(list->child(0)->state().focused || list->child(0)->state().selected);
}

QTEST_MAIN(TestTagCompletion)
#include "tst_tag_completion.moc"
