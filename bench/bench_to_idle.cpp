// What the user waits for on huge pages, each figure timed until the event loop is idle again
// (layout, wrapping and painting included), beside a floor measured in the same run: a bare
// QsciScintilla given the same bytes, wrapping as the page does, styled in one pass.
//   build/bench/bench_to_idle                      every figure, then the table
//   build/bench/bench_to_idle --benchmark_filter=50MB
//   ZELTO_BENCH_NO_MEMORY=1 build/bench/bench_to_idle ...   without the memory figure
// Pages: ordinary HTML of 1, 5 and 50 MB with CR LF lines (one block repeated), a varied page
// of 1 MB with its lines, the varied page minified to a single line of 1 and 10 MB (the
// long-line figures), the repeated HTML minified the same way (its pieces are met again and
// again, so they hide what a real line costs), and a single line of 10 MB of words in which
// nothing repeats. Memory is the peak growth while opening the 50 MB page and the 10 MB lines,
// in bytes per page byte. The "reader-" figures type and move the caret with a screen reader
// listening, beside the same with none.

#include "bare_page.h"
#include "bench_main.h"
#include "generated_page.h"
#include "until_idle.h"

#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/page.h"
#include "documents/page_colours.h"
#include "documents/page_file.h"
#include "documents/page_format.h"
#include "editor/edit_control.h"
#include "editor/line_wrapping.h"
#include "resources/resources_init.h"
#include "tags/completion_popup.h"
#include "tags/completion_vocabulary.h"
#include "tags/live_syntax_colouring.h"
#include "tags/live_tag_colouring.h"
#include "tags/matching_tag.h"
#include "tags/spelling_marks.h"
#include "tags/spelling_session.h"
#include "tags/tag_completion.h"
#include "tags/entity_commands.h"
#include "tags/named_character_references.h"
#include "tags/tag_colouring.h"
#include "tags/writing_helps.h"
#include "workspace/preferences.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <malloc.h>

namespace {

constexpr quint32 kTagColour = 0x0000FF;
constexpr quint32 kTextColour = 0x000000;
constexpr quint32 kPlainColour = 0x808080;

struct PageKind {
    const char *name;
    int megabytes;
    bool singleLine;
    QByteArray (*make)(int megabytes);
    const char *nearNeedle;  // found a few lines (or a few hundred bytes) after the middle
};

const PageKind kPages[] = {
    {"html-1MB", 1, false, generatedPage, "seconda VOCE"},
    {"html-5MB", 5, false, generatedPage, "seconda VOCE"},
    {"html-50MB", 50, false, generatedPage, "seconda VOCE"},
    {"varied-1MB", 1, false, variedLinesPage, "</ARTICLE>"},
    {"minified-1MB", 1, true, minifiedPage, "</ARTICLE>"},
    {"minified-10MB", 10, true, minifiedPage, "</ARTICLE>"},
    {"repeated-line-1MB", 1, true, singleLinePage, "seconda VOCE"},
    {"repeated-line-10MB", 10, true, singleLinePage, "seconda VOCE"},
    {"words-10MB", 10, true, unrepeatedLinePage, nullptr},
};

QByteArray bytesOf(const PageKind &kind) { return kind.make(kind.megabytes); }

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The page written to disk once, so opening reads a file as the program does.
QString fileOf(const PageKind &kind)
{
    const QString path = scratch().filePath(QString::fromLatin1(kind.name) + QStringLiteral(".html"));
    if (!QFile::exists(path)) {
        QFile file(path);
        const QByteArray bytes = bytesOf(kind);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// ---- the page as the program shows it ----------------------------------------------------

struct ShownPage {
    std::unique_ptr<Page> page = std::make_unique<Page>(0);
    DocumentWindow *window = page->window();
    EditControl *editor = &window->editor();

    ShownPage()
    {
        Preferences preferences;
        preferences.ColTags = kTagColour;
        preferences.ColText = kTextColour;
        preferences.ColSfondo = 0xFFFFFF;
        applyPageColours(*editor, preferences);
        window->resize(800, 600);
        window->show();
    }
    void open(const QString &path)
    {
        if (!loadPageFile(*page, path).ok)
            qFatal("cannot read %s", qPrintable(path));
    }
    void key(int key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(editor->focusProxy(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(editor->focusProxy(), &release);
    }
};

std::unique_ptr<ShownPage> openedPage(const PageKind &kind)
{
    auto page = std::make_unique<ShownPage>();
    page->open(fileOf(kind));
    runUntilIdle();
    return page;
}

// Options of the page, set before its file is read.
using PageOptions = std::function<void(EditControl &)>;
void noOptions(EditControl &) {}
void liveTagColours(EditControl &editor) { startLiveTagColours(editor, kTagColour, kTextColour); }
void lineNumbers(EditControl &editor) { editor.setLineNumbers(true); }
void matchingTag(EditControl &editor) { startMatchingTagMarks(editor); }
// "Controllo ortografico" in Italian, with a word list of its own that stays empty.
void spelling(EditControl &editor)
{
    static SpellingSession session(scratch().filePath(QStringLiteral("parole.txt")));
    if (!session.isActive() && !session.use(SpellingLanguage::Italian))
        qFatal("the Italian dictionary of Hunspell is not installed (hunspell-it)");
    startSpellingMarks(editor, session);
}
void syntaxColours(EditControl &editor)
{
    startSyntaxColours(editor, syntaxPaletteFor(0xFFFFFF, kTextColour), kTagColour, false);
}

std::unique_ptr<ShownPage> openedPageWith(const PageKind &kind, const PageOptions &options)
{
    auto page = std::make_unique<ShownPage>();
    options(*page->editor);
    page->open(fileOf(kind));
    runUntilIdle();
    return page;
}

// ---- one benchmark per figure -------------------------------------------------------------

using Measure = std::function<double()>;  // one timed action, in milliseconds
using Prepare = std::function<Measure(const PageKind &)>;

// Each figure is the mean of a fixed number of timed actions: some need a freshly opened page
// each time, which would make an open-ended count of runs take very long.
void registerFigure(const std::string &operation, const PageKind &kind, bool floor, Prepare prepare, int runs)
{
    const std::string name = operation + "/" + kind.name + (floor ? "/floor" : "");
    benchmark::RegisterBenchmark(name.c_str(), [prepare, kind](benchmark::State &state) {
        const Measure measure = prepare(kind);
        for (auto _ : state)
            state.SetIterationTime(measure() / 1000.0);
    })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(runs);
}

// The pages made of the generated HTML, whole or minified; the page of unrepeated words is only
// opened and typed into.
bool isGeneratedHtml(const PageKind &kind) { return kind.make != unrepeatedLinePage; }
bool anyPage(const PageKind &) { return true; }

// Registers the program's figure and its floor for every page kind that `applies` to.
void registerPair(const std::string &operation, Prepare program, Prepare floor, int runs,
                  const std::function<bool(const PageKind &)> &applies = isGeneratedHtml)
{
    for (const PageKind &kind : kPages) {
        if (!applies(kind))
            continue;
        registerFigure(operation, kind, false, program, runs);
        registerFigure(operation, kind, true, floor, runs);
    }
}

// Registers a key typed with `options` on and, as its floor, the same key with them off, on the
// page made to look the same once it is open (`sameLook`): the program's benchmark types on
// both pages in turn and keeps the floor's times for the floor's benchmark, which runs next and
// reports them.
void typeA(ShownPage &page) { page.key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); }

struct TypedKey {
    int key;
    const char *text;
};
// Types the keys one after the other.
std::function<void(ShownPage &)> typeKeys(QList<TypedKey> keys)
{
    return [keys](ShownPage &page) {
        for (const TypedKey &key : keys)
            page.key(key.key, Qt::NoModifier, QString::fromLatin1(key.text));
    };
}

void registerAlternating(const std::string &operation, const PageOptions &options, const PageOptions &sameLook,
                         const std::function<int(const QString &)> &caretAt, int runs,
                         const std::function<bool(const PageKind &)> &applies,
                         const std::function<void(ShownPage &)> &act = typeA)
{
    for (const PageKind &kind : kPages) {
        if (!applies(kind))
            continue;
        auto floorTimes = std::make_shared<QList<double>>();
        const int count = kind.singleLine ? 3 : runs;  // a key in a long line takes some 300 ms
        const std::string name = operation + "/" + kind.name;
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State &state) {
            auto on = openedPageWith(kind, options);
            auto off = openedPageWith(kind, noOptions);
            sameLook(*off->editor);
            for (ShownPage *page : {on.get(), off.get()})
                page->editor->setSelection(caretAt(page->editor->text()), 0);
            runUntilIdle();
            const auto median = [](QList<double> times) {
                std::sort(times.begin(), times.end());
                return times.at(times.size() / 2);
            };
            floorTimes->clear();
            for (auto _ : state) {
                QList<double> onTimes;
                QList<double> offTimes;
                for (int i = 0; i < 5; ++i) {
                    const bool onFirst = i % 2 == 0;
                    for (ShownPage *page : {onFirst ? on.get() : off.get(), onFirst ? off.get() : on.get()}) {
                        const double ms = millisecondsToIdle([&] { act(*page); });
                        (page == on.get() ? onTimes : offTimes).append(ms);
                    }
                }
                state.SetIterationTime(median(onTimes) / 1000.0);
                floorTimes->append(median(offTimes));
            }
        })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(count);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), [floorTimes](benchmark::State &state) {
            qsizetype next = 0;
            for (auto _ : state)
                state.SetIterationTime(floorTimes->value(next++, 0.0) / 1000.0);
        })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(count);
    }
}

bool isHtml(const PageKind &kind) { return !kind.singleLine; }
bool isSingleLine(const PageKind &kind) { return kind.singleLine; }
// The pages whose opening goes on in slices: long lines measured, or lines wrapped.
bool isWrappedOrSingleLine(const PageKind &kind)
{
    return kind.singleLine || shouldWrapLines(qsizetype(kind.megabytes) * 1024 * 1024);
}

void registerFigures()
{
    // Opening and colouring, timed to idle and, on the long lines, by the longest the window
    // is held meanwhile.
    using Timing = std::function<double(const std::function<void()> &)>;
    const Timing toIdle = [](const std::function<void()> &act) { return millisecondsToIdle(act); };
    const Timing longestHold = [](const std::function<void()> &act) { return longestHoldToIdle(act); };
    const auto opening = [](Timing timing) {
        return [timing](const PageKind &kind) -> Measure {
            return [kind, timing] {
                const QString path = fileOf(kind);
                ShownPage page;
                runUntilIdle();
                return timing([&] { page.open(path); });
            };
        };
    };
    const auto bareOpening = [](Timing timing) {
        return [timing](const PageKind &kind) -> Measure {
            return [kind, timing] {
                const QString path = fileOf(kind);
                BarePage bare;
                runUntilIdle();
                return timing([&] { bare.open(path); });
            };
        };
    };
    // Each colouring is a freshly opened page's first: a page coloured before finds the widths of
    // its coloured pieces in the measure cache, which the user's first "Colora Tags" does not.
    const auto colouring = [](Timing timing) {
        return [timing](const PageKind &kind) -> Measure {
            return [kind, timing] {
                const std::unique_ptr<ShownPage> page = openedPage(kind);
                page->editor->setRangeColour(0, page->editor->textLength(), kPlainColour);
                page->editor->setSelection(page->editor->textLength() / 3, 0);
                runUntilIdle();
                return timing([&] { ColorTags(*page->editor, kTagColour, kTextColour); });
            };
        };
    };
    const auto bareColouring = [](Timing timing) {
        return [timing](const PageKind &kind) -> Measure {
            auto bare = std::make_shared<BarePage>();
            bare->open(fileOf(kind));
            runUntilIdle();
            const QByteArray styles = BarePage::tagStyles(bytesOf(kind));
            return [bare, styles, timing] {
                bare->styleAll(BarePage::kPlainStyle);
                runUntilIdle();
                return timing([&] { bare->styleInOnePass(styles); });
            };
        };
    };
    registerPair("open", opening(toIdle), bareOpening(toIdle), 3, anyPage);
    registerPair("open-longest-hold", opening(longestHold), bareOpening(longestHold), 3, isWrappedOrSingleLine);
    registerPair("colour", colouring(toIdle), bareColouring(toIdle), 3);
    registerPair("colour-longest-hold", colouring(longestHold), bareColouring(longestHold), 3, isSingleLine);

    registerPair(
        "uncolour",
        [](const PageKind &kind) -> Measure {
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            return [page] {
                ColorTags(*page->editor, kTagColour, kTextColour);
                runUntilIdle();
                return millisecondsToIdle([&] { UncolorTags(*page->editor, kTextColour); });
            };
        },
        [](const PageKind &kind) -> Measure {
            auto bare = std::make_shared<BarePage>();
            bare->open(fileOf(kind));
            const QByteArray styles = BarePage::tagStyles(bytesOf(kind));
            return [bare, styles] {
                bare->styleInOnePass(styles);
                runUntilIdle();
                return millisecondsToIdle([&] { bare->styleAll(BarePage::kTextStyle); });
            };
        },
        3);

    // The first Ctrl+End, pressed as soon as the page shows: whatever the page still does in the
    // background after opening is part of the wait.
    registerPair(
        "ctrl-end",
        [](const PageKind &kind) -> Measure {
            return [kind] {
                ShownPage page;
                page.open(fileOf(kind));
                QCoreApplication::sendPostedEvents();
                return millisecondsToIdle([&] { page.key(Qt::Key_End, Qt::ControlModifier); });
            };
        },
        [](const PageKind &kind) -> Measure {
            return [kind] {
                BarePage bare;
                bare.open(fileOf(kind));
                QCoreApplication::sendPostedEvents();
                return millisecondsToIdle([&] { bare.key(Qt::Key_End, Qt::ControlModifier); });
            };
        },
        3);

    // Typing in the middle of the page (for a single-line page, the middle of its one line):
    // `keys` keys that arrive together, as keys typed while the page is busy wait their turn.
    const auto typing = [](int keys) {
        return [keys](const PageKind &kind) -> Measure {
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            page->editor->setSelection(page->editor->textLength() / 2, 0);
            runUntilIdle();
            return [page, keys] {
                return millisecondsToIdle([&] {
                    for (int i = 0; i < keys; ++i)
                        page->key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                });
            };
        };
    };
    const auto bareTyping = [](int keys) {
        return [keys](const PageKind &kind) -> Measure {
            auto bare = std::make_shared<BarePage>();
            bare->open(fileOf(kind));
            bare->caretTo(bytesOf(kind).size() / 2);
            runUntilIdle();
            return [bare, keys] {
                return millisecondsToIdle([&] {
                    for (int i = 0; i < keys; ++i)
                        bare->key(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                });
            };
        };
    };
    registerPair("keystroke", typing(1), bareTyping(1), 20, isHtml);
    registerPair("keystroke-long-line", typing(1), bareTyping(1), 3, isSingleLine);
    // Once: the floor lays a 10 MB line out ten times, about a minute.
    registerPair("ten-keys-long-line", typing(10), bareTyping(10), 1, isSingleLine);

    const auto the50MBPage = [](const PageKind &kind) { return qstrcmp(kind.name, "html-50MB") == 0; };
    // A key typed with an option on, beside the same key typed with it off (the floor), on two
    // pages open side by side, in the middle of the page or inside the first tag after it. The
    // keys alternate between the pages, so both figures see the same load of a shared machine;
    // each is the median of five keys.
    const auto keyInTag = [](bool inTag) {
        return [inTag](const QString &text) {
            const int middle = text.size() / 2;
            return inTag ? text.indexOf(QLatin1Char('<'), middle) + 1 : middle;
        };
    };
    const auto livePages = [](const PageKind &kind) {
        return qstrcmp(kind.name, "html-1MB") == 0 || qstrcmp(kind.name, "html-50MB") == 0 || qstrcmp(kind.name, "minified-10MB") == 0;
    };
    // The floor's tags are coloured once by the command, so both pages show the same colours.
    const auto colouredOnce = [](EditControl &editor) { ColorTags(editor, kTagColour, kTextColour); };
    registerAlternating("live-colours-keystroke", liveTagColours, colouredOnce, keyInTag(false), 20, livePages);
    registerAlternating("live-colours-key-in-tag", liveTagColours, colouredOnce, keyInTag(true), 20, livePages);
    // Completion on: every key typed asks whether it opens the list.
    const auto completionOn = [](EditControl &editor) {
        initZeltoResources();
        static const CompletionVocabulary vocabulary = loadCompletionVocabulary();
        attachTagCompletion(editor, vocabulary, [] { return true; });
    };
    registerAlternating("completion-keystroke", completionOn, noOptions, keyInTag(false), 20, livePages);
    // Inside a tag, before its '>': after '<' the key would open the list, which is another figure.
    const auto beforeTagEnd = [](const QString &text) { return int(text.indexOf(QLatin1Char('>'), text.size() / 2)); };
    registerAlternating("completion-key-in-tag", completionOn, noOptions, beforeTagEnd, 20, livePages);
    registerAlternating("line-numbers-keystroke", lineNumbers, noOptions, keyInTag(false), 20,
                        the50MBPage);
    // A caret move inside the first tag after the middle, with the matching tag marked and
    // without: Right from an even position, Left back from the odd one, so the caret stays in
    // the tag.
    const auto evenInTag = [](const QString &text) {
        const int inside = int(text.indexOf(QLatin1Char('<'), text.size() / 2)) + 1;
        return inside % 2 == 0 ? inside : inside + 1;
    };
    const auto moveInTag = [](ShownPage &page) {
        page.key(page.editor->selStart() % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    };
    registerAlternating("matching-tag-caret-move", matchingTag, noOptions, evenInTag, 20, livePages, moveInTag);
    // "Chiudi i tag" and "Rientro automatico" on: a letter, and the keys they answer (a '>' after
    // a tag's name, "</" typed in the text, Enter), beside the same keys with them off.
    const auto writingHelps = [](EditControl &editor) { setWritingHelps(editor, true, true); };
    const auto afterTagName = [](const QString &text) {
        qsizetype at = text.indexOf(QLatin1Char('<'), text.size() / 2);
        while (at >= 0 && !text.at(at + 1).isLetter())
            at = text.indexOf(QLatin1Char('<'), at + 1);
        for (++at; text.at(at).isLetterOrNumber(); ++at) {
        }
        return int(at);
    };
    registerAlternating("writing-helps-keystroke", writingHelps, noOptions, keyInTag(false), 20, livePages);
    registerAlternating("writing-helps-greater-in-tag", writingHelps, noOptions, afterTagName, 20, livePages,
                        typeKeys({{Qt::Key_Greater, ">"}}));
    registerAlternating("writing-helps-end-tag", writingHelps, noOptions, keyInTag(false), 20, livePages,
                        typeKeys({{Qt::Key_Less, "<"}, {Qt::Key_Slash, "/"}}));
    registerAlternating("writing-helps-enter", writingHelps, noOptions, keyInTag(false), 20, livePages,
                        typeKeys({{Qt::Key_Return, "\r"}}));
    // The spelling on beside off: a key in the middle of the 50 MB page and at the end of the
    // varied 10 MB line, a screen down in the 50 MB page, and opening it.
    registerAlternating("spelling-keystroke", spelling, noOptions, keyInTag(false), 20,
                        the50MBPage);
    registerAlternating("spelling-key-at-line-end", spelling, noOptions, [](const QString &text) { return int(text.size()); }, 3,
                        [](const PageKind &kind) { return qstrcmp(kind.name, "minified-10MB") == 0; });
    registerAlternating("spelling-page-down", spelling, noOptions, keyInTag(false), 20,
                        the50MBPage,
                        [](ShownPage &page) { page.key(Qt::Key_PageDown, Qt::NoModifier); });
    // The completion list shown by itself after "<t" typed in the middle of the page, beside the same
    // "t" typed with the option off. Each run types "<" first and takes both keys back after.
    const auto completing = [](bool byItself) {
        return [byItself](const PageKind &kind) -> Measure {
            initZeltoResources();
            static const CompletionVocabulary vocabulary = loadCompletionVocabulary();
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            TagCompletion *completion = attachTagCompletion(*page->editor, vocabulary, [byItself] { return byItself; });
            // In text: after the first end tag past the middle.
            const QString text = page->editor->text();
            page->editor->setSelection(int(text.indexOf(QLatin1Char('>'), text.indexOf(QLatin1String("</"), text.size() / 2)) + 1), 0);
            runUntilIdle();
            return [page, completion, byItself] {
                page->key(Qt::Key_Less, Qt::NoModifier, QStringLiteral("<"));
                runUntilIdle();
                const double ms = millisecondsToIdle([&] { page->key(Qt::Key_T, Qt::NoModifier, QStringLiteral("t")); });
                if (completion->isShown() != byItself)
                    qFatal("the completion list is %s", byItself ? "not shown" : "shown");
                if (completion->isShown()) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(completion->popup(), &escape);
                }
                page->key(Qt::Key_Backspace, Qt::NoModifier);
                page->key(Qt::Key_Backspace, Qt::NoModifier);
                runUntilIdle();
                return ms;
            };
        };
    };
    registerPair("completion-list-after-<t", completing(true), completing(false), 20, livePages);
    // Opening with the tags coloured as they come, beside opening and then colouring them once.
    registerPair(
        "live-colours-open",
        [](const PageKind &kind) -> Measure {
            return [kind] {
                const QString path = fileOf(kind);
                ShownPage page;
                liveTagColours(*page.editor);
                runUntilIdle();
                return millisecondsToIdle([&] { page.open(path); });
            };
        },
        [](const PageKind &kind) -> Measure {
            return [kind] {
                const QString path = fileOf(kind);
                ShownPage page;
                runUntilIdle();
                return millisecondsToIdle([&] {
                    page.open(path);
                    ColorTags(*page.editor, kTagColour, kTextColour);
                });
            };
        },
        3, the50MBPage);

    // "Evidenzia la sintassi": opening, keys and a comment opened at the top with it on, beside
    // the same with it off (the floor), in the same run.
    // The 1 MB page is wrapped, as the varied one: its opening goes on in wrapping slices.
    const auto syntaxPages = [](const PageKind &kind) {
        return qstrcmp(kind.name, "html-50MB") == 0 || qstrcmp(kind.name, "html-1MB") == 0 || qstrcmp(kind.name, "varied-1MB") == 0 ||
               qstrcmp(kind.name, "minified-10MB") == 0;
    };
    // Opens the page with the options given; `thenEnd`: Ctrl+End at once after, within the timing.
    const auto openingWith = [](PageOptions options, Timing timing, bool thenEnd = false) {
        return [options, timing, thenEnd](const PageKind &kind) -> Measure {
            return [kind, options, timing, thenEnd] {
                const QString path = fileOf(kind);
                ShownPage page;
                options(*page.editor);
                runUntilIdle();
                return timing([&] {
                    page.open(path);
                    if (thenEnd)
                        page.key(Qt::Key_End, Qt::ControlModifier);
                });
            };
        };
    };
    registerPair("syntax-open", openingWith(syntaxColours, toIdle), openingWith(noOptions, toIdle), 3, syntaxPages);
    registerPair("syntax-open-longest-hold", openingWith(syntaxColours, longestHold), openingWith(noOptions, longestHold), 3,
                 syntaxPages);
    // Only what is shown is coloured at opening: Ctrl+End at once after it colours the whole
    // page, read to its end in slices, to idle.
    registerPair("syntax-open-then-end", openingWith(syntaxColours, toIdle, true), openingWith(noOptions, toIdle, true), 3,
                 the50MBPage);
    registerPair("syntax-open-then-end-longest-hold", openingWith(syntaxColours, longestHold, true),
                 openingWith(noOptions, longestHold, true), 3, the50MBPage);
    registerPair("spelling-open", openingWith(spelling, toIdle), openingWith(noOptions, toIdle), 3,
                 the50MBPage);
    registerAlternating("syntax-keystroke", syntaxColours, noOptions, keyInTag(false), 20,
                        the50MBPage);
    registerAlternating(
        "syntax-key-in-style", syntaxColours, noOptions,
        [](const QString &text) { return int(text.indexOf(QStringLiteral("<style>"), text.size() / 2) + 9); }, 20,
        [](const PageKind &kind) { return qstrcmp(kind.name, "varied-1MB") == 0; });
    registerAlternating(
        "syntax-key-at-line-end", syntaxColours, noOptions, [](const QString &text) { return int(text.size()); }, 3,
        [](const PageKind &kind) { return qstrcmp(kind.name, "minified-10MB") == 0; });
    // "<!--" typed at the top turns the rest of the page into a comment; deleting it brings the
    // colours back.
    const auto commentAtTop = [](PageOptions options, Timing timing) {
        return [options, timing](const PageKind &kind) -> Measure {
            auto page = std::shared_ptr<ShownPage>(openedPageWith(kind, options));
            page->editor->setSelection(0, 0);
            runUntilIdle();
            return [page, timing] {
                return timing([&] {
                    for (const auto &[key, text] : {std::pair{Qt::Key_Less, "<"}, std::pair{Qt::Key_Exclam, "!"},
                                                    std::pair{Qt::Key_Minus, "-"}, std::pair{Qt::Key_Minus, "-"}})
                        page->key(key, Qt::NoModifier, QString::fromLatin1(text));
                    runUntilIdle();
                    if (page->editor->textBetween(0, 4) != QStringLiteral("<!--"))
                        qFatal("the comment was not typed");
                    for (int i = 0; i < 4; ++i)
                        page->key(Qt::Key_Backspace, Qt::NoModifier);
                });
            };
        };
    };
    registerPair("syntax-comment-at-top", commentAtTop(syntaxColours, toIdle), commentAtTop(noOptions, toIdle), 3, the50MBPage);
    registerPair("syntax-comment-at-top-longest-hold", commentAtTop(syntaxColours, longestHold),
                 commentAtTop(noOptions, longestHold), 3, the50MBPage);

    // Find: the next match a few lines on ("near"), and a word only the page's end holds, searched
    // from the start ("far"). Case-insensitive, as the program searches.
    const auto find = [](const char *farNeedle, bool fromMiddle) {
        return [farNeedle, fromMiddle](const PageKind &kind) -> Measure {
            const char *needle = fromMiddle ? kind.nearNeedle : farNeedle;
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            return [page, needle, fromMiddle] {
                const int from = fromMiddle ? page->editor->textLength() / 2 : 0;
                return millisecondsToIdle([&] {
                    if (!page->editor->findText(QString::fromUtf8(needle), from))
                        qFatal("no match for %s", needle);
                });
            };
        };
    };
    const auto bareFind = [](const char *farNeedle, bool fromMiddle) {
        return [farNeedle, fromMiddle](const PageKind &kind) -> Measure {
            const char *needle = fromMiddle ? kind.nearNeedle : farNeedle;
            auto bare = std::make_shared<BarePage>();
            bare->open(fileOf(kind));
            runUntilIdle();
            const qsizetype from = fromMiddle ? bytesOf(kind).size() / 2 : 0;
            return [bare, needle, from] {
                return millisecondsToIdle([&] {
                    if (!bare->find(needle, from))
                        qFatal("no match for %s", needle);
                });
            };
        };
    };
    registerPair("find-near", find(nullptr, true), bareFind(nullptr, true), 10);
    registerPair("find-far", find("fine della PAGINA", false), bareFind("fine della PAGINA", false), 3);

    registerPair(
        "save",
        [](const PageKind &kind) -> Measure {
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            return [page] {
                const QString target = scratch().filePath(QStringLiteral("saved.html"));
                return millisecondsToIdle([&] {
                    if (!savePageFile(target, pageFileBytes(*page->page)).ok)
                        qFatal("save failed");
                });
            };
        },
        [](const PageKind &kind) -> Measure {
            auto bare = std::make_shared<BarePage>();
            bare->open(fileOf(kind));
            runUntilIdle();
            return [bare] {
                const QString target = scratch().filePath(QStringLiteral("saved-bare.html"));
                return millisecondsToIdle([&] { bare->save(target); });
            };
        },
        3);

    // "Converti in entit\u00e0" on the whole 50 MB page (some 670,000 accented letters, eight in each 628 bytes),
    // each run on a page freshly opened; the floor is the same replacement of each of those
    // letters by its reference made on the page's text as one QString in memory.
    registerPair(
        "to-entities",
        [](const PageKind &kind) -> Measure {
            return [kind] {
                const std::unique_ptr<ShownPage> page = openedPage(kind);
                page->editor->setSelection(page->editor->textLength() / 2, 0);
                runUntilIdle();
                qsizetype conversions = 0;
                const double ms = millisecondsToIdle([&] { conversions = convertEntities(*page->editor, EntityDirection::ToReferences); });
                if (conversions == 0)
                    qFatal("nothing converted");
                return ms;
            };
        },
        [](const PageKind &kind) -> Measure {
            return [kind] {
                QString text = QString::fromUtf8(bytesOf(kind));
                QList<QChar> letters;
                for (const QChar c : std::as_const(text)) {
                    if (c.unicode() >= 0x80 && !letters.contains(c))
                        letters.append(c);
                }
                QList<QString> references;
                for (const QChar c : std::as_const(letters))
                    references.append(QLatin1Char('&') + QString::fromLatin1(referenceNameOf(c.unicode())) + QLatin1Char(';'));
                const double ms = millisecondsToIdle([&] {
                    for (qsizetype i = 0; i < letters.size(); ++i)
                        text.replace(letters.at(i), references.at(i));
                });
                benchmark::DoNotOptimize(text.data());
                return ms;
            };
        },
        3, [](const PageKind &kind) { return kind.make == generatedPage && kind.megabytes == 50; });
}

// ---- a screen reader listening -----------------------------------------------------------

// A reader as Orca is one: after every change and caret move it asks where the caret is and for
// the line around it. Turned on through the platform's own switch, as a bus client turns it on.
void askAsAReaderDoes(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextCaretMoved:
        break;
    default:
        return;
    }
    QAccessibleTextInterface *text = event->accessibleInterface()->textInterface();
    int start = 0;
    int end = 0;
    benchmark::DoNotOptimize(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end));
}

struct ReaderListening {
    explicit ReaderListening(bool on) : m_on(on)
    {
        if (!m_on)
            return;
        QAccessible::installUpdateHandler(askAsAReaderDoes);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~ReaderListening()
    {
        if (!m_on)
            return;
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    bool m_on;
};

// A keystroke and a caret move in the middle of the page with a reader listening; the floor is
// the same with none.
void registerReaderFigures()
{
    const auto withReader = [](bool listening, int key, const QString &text) {
        return [listening, key, text](const PageKind &kind) -> Measure {
            auto page = std::shared_ptr<ShownPage>(openedPage(kind));
            page->editor->setSelection(page->editor->textLength() / 2, 0);
            runUntilIdle();
            return [page, listening, key, text] {
                ReaderListening reader(listening);
                runUntilIdle();
                return millisecondsToIdle([&] { page->key(key, Qt::NoModifier, text); });
            };
        };
    };
    const auto hugePages = [](const PageKind &kind) {
        return qstrcmp(kind.name, "html-50MB") == 0 || qstrcmp(kind.name, "minified-10MB") == 0;
    };
    registerPair("reader-keystroke", withReader(true, Qt::Key_A, QStringLiteral("a")),
                 withReader(false, Qt::Key_A, QStringLiteral("a")), 20, hugePages);
    registerPair("reader-caret-move", withReader(true, Qt::Key_Right, QString()),
                 withReader(false, Qt::Key_Right, QString()), 20, hugePages);
}

// ---- memory -------------------------------------------------------------------------------

qint64 statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Peak resident growth while a page opens and settles, in bytes per page byte. The peak is
// reset first, so earlier work does not count.
template <typename Open>
double peakGrowthPerByte(qint64 pageBytes, Open open)
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
    reset.close();
    // Memory freed by earlier pages and kept by the allocator would be used again unseen
    malloc_trim(0);
    const qint64 before = statusKilobytes("VmRSS:");
    open();
    runUntilIdle();
    const qint64 peak = statusKilobytes("VmHWM:");
    return double(peak - before) * 1024.0 / double(pageBytes);
}

struct MemoryFigure {
    std::string page;
    double program;
    double floor;
};
QList<MemoryFigure> g_memory;

// Runs first, in a fresh process state, before the other figures have grown the heap.
void measureMemory()
{
    for (const char *name : {"html-50MB", "minified-10MB", "repeated-line-10MB", "words-10MB"}) {
        const PageKind &kind = *std::find_if(std::begin(kPages), std::end(kPages),
                                             [name](const PageKind &k) { return qstrcmp(k.name, name) == 0; });
        const QString path = fileOf(kind);
        const qint64 size = QFile(path).size();
        MemoryFigure figure{name, -1, -1};
        {
            BarePage bare;
            runUntilIdle();
            figure.floor = peakGrowthPerByte(size, [&] { bare.open(path); });
        }
        runUntilIdle();
        {
            ShownPage page;
            runUntilIdle();
            figure.program = peakGrowthPerByte(size, [&] { page.open(path); });
        }
        runUntilIdle();
        g_memory.append(figure);
    }
    // The 50 MB page opened with syntax colours, beside the same page opened without them.
    const PageKind &html50 = *std::find_if(std::begin(kPages), std::end(kPages),
                                           [](const PageKind &k) { return qstrcmp(k.name, "html-50MB") == 0; });
    const QString path = fileOf(html50);
    const qint64 size = QFile(path).size();
    MemoryFigure figure{"syntax-html-50MB", -1, -1};
    for (bool on : {false, true}) {
        ShownPage page;
        if (on)
            syntaxColours(*page.editor);
        runUntilIdle();
        (on ? figure.program : figure.floor) = peakGrowthPerByte(size, [&] { page.open(path); });
        runUntilIdle();
    }
    g_memory.append(figure);
}

// ---- the table ----------------------------------------------------------------------------

class FloorTableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median")
                continue;
            std::string name = run.benchmark_name();
            const std::string suffix = run.run_type == Run::RT_Iteration ? "" : "_median";
            name = name.substr(0, name.size() - suffix.size());
            // Google Benchmark appends "/iterations:N/manual_time" to the registered name.
            const auto cut = name.find("/iterations:");
            if (cut != std::string::npos)
                name.erase(cut);
            const bool floor = name.size() > 6 && name.compare(name.size() - 6, 6, "/floor") == 0;
            if (floor)
                name.resize(name.size() - 6);
            if (!m_order.contains(name))
                m_order.append(name);
            (floor ? m_floor : m_program)[name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-34s %12s %12s %8s\n", "to idle", "Zelto ms", "floor ms", "ratio");
        for (const std::string &name : std::as_const(m_order)) {
            const double ms = m_program.value(name, -1);
            const double floor = m_floor.value(name, -1);
            std::printf("%-34s %12.2f %12.2f %8.2f\n", name.c_str(), ms, floor, floor > 0 ? ms / floor : 0.0);
        }
        for (const MemoryFigure &figure : std::as_const(g_memory)) {
            const std::string name = "memory/" + figure.page + " (bytes per byte)";
            std::printf("%-34s %12.2f %12.2f %8.2f\n", name.c_str(), figure.program, figure.floor,
                        figure.floor > 0 ? figure.program / figure.floor : 0.0);
        }
    }

private:
    QList<std::string> m_order;
    QMap<std::string, double> m_program;
    QMap<std::string, double> m_floor;
};

} // namespace

int main(int argc, char **argv)
{
    return benchmarkMain(argc, argv, [] {
        if (!qEnvironmentVariableIsSet("ZELTO_BENCH_NO_MEMORY"))
            measureMemory();
        registerFigures();
        registerReaderFigures();
        FloorTableReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    });
}
