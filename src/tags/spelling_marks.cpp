#include "tags/spelling_marks.h"

#include "editor/edit_control.h"
#include "tags/spelling_session.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr char kMarksName[] = "spellingMarks";

// A stretch's bytes and the offset in them from which they read as text.
struct SpelledCut {
    QByteArray bytes;
    qsizetype textFrom = 0;
};

// A change larger than this (a replacement over the whole page) has what is shown spelled anew.
constexpr qsizetype kLargestSpelledChange = 256 * 1024;

// Typing is spelled once it pauses this long, so a key costs what it costs with spelling off.
constexpr int kTypingPauseMs = 300;
// More separate places changed before a pause than this, and what is shown is spelled anew.
constexpr qsizetype kMostPendingChanges = 32;

// How far before a stretch a comment, SCRIPT or STYLE left open is looked for.
constexpr qsizetype kLookedBack = 64 * 1024;

SpelledCut cutOf(const EditControl &editor, EditControl::HeldStretch stretch)
{
    SpelledCut cut;
    cut.bytes.resize(stretch.second - stretch.first);
    editor.copyHeldBytes(stretch.first, cut.bytes.size(), cut.bytes.data());
    QByteArray before(std::min(stretch.first, kLookedBack), Qt::Uninitialized);
    editor.copyHeldBytes(stretch.first - before.size(), before.size(), before.data());
    cut.textFrom = spellingStartOfCut(before, cut.bytes);
    return cut;
}

// A stretch cut inside a word (around the caret in a long line, or where what was spelled
// before ends) reaches out to the word's ends, so a word is always spelled whole.
constexpr qsizetype kLongestWord = 128;

bool endsWord(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '<' || c == '>'; }

EditControl::HeldStretch widenedToWords(const EditControl &editor, EditControl::HeldStretch stretch)
{
    auto &[from, to] = stretch;
    const qsizetype length = editor.heldLength();
    QByteArray bytes(kLongestWord, Qt::Uninitialized);
    const qsizetype before = std::min(from, kLongestWord);
    editor.copyHeldBytes(from - before, before, bytes.data());
    for (qsizetype i = before - 1; i >= 0 && !endsWord(bytes[i]); --i)
        --from;
    const qsizetype after = std::min(length - to, kLongestWord);
    editor.copyHeldBytes(to, after, bytes.data());
    for (qsizetype i = 0; i < after && !endsWord(bytes[i]); ++i)
        ++to;
    return stretch;
}

class SpellingMarks : public QObject {
public:
    SpellingMarks(EditControl &editor, SpellingSession &session) : QObject(&editor), m_editor(editor), m_session(session)
    {
        setObjectName(QLatin1String(kMarksName));
        m_update.setSingleShot(true);
        m_update.setInterval(0);
        connect(&m_update, &QTimer::timeout, this, &SpellingMarks::update);
        m_typingPause.setSingleShot(true);
        m_typingPause.setInterval(kTypingPauseMs);
        connect(&m_typingPause, &QTimer::timeout, this, &SpellingMarks::spellPendingChanges);
        connect(&editor, &EditControl::textChanged, this, &SpellingMarks::spellChange);
        connect(&editor, &EditControl::viewMoved, &m_update, qOverload<>(&QTimer::start));
        editor.installEventFilter(this);
        m_update.start();
    }
    // Not in the destructor: with the page it goes after the page's Scintilla widget.
    void takeAway() { m_editor.showSpellingMarks({0, m_editor.heldLength()}, {}); }

    void respell()
    {
        m_spelled.clear();
        m_pending.clear();
        m_typingPause.stop();
        m_update.start();
    }

    SpellingSession &session() const { return m_session; }

    // The squiggles move with the edits (the control keeps them on their words); the lines a
    // change wrote are spelled again once typing pauses, what it brought into view once the
    // page is idle.
    void spellChange()
    {
        const EditControl::HeldStretch change = m_editor.lastChange();
        const qsizetype delta = m_editor.heldLength() - m_spelledLength;
        m_spelledLength = m_editor.heldLength();
        if (change.first < 0 || change.second - change.first > kLargestSpelledChange) {
            respell();
            return;
        }
        movedByChange(m_spelled, change.first, delta);
        movedByChange(m_pending, change.first, delta);
        notePending(change);
        m_typingPause.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            m_update.start();
        return QObject::eventFilter(watched, event);
    }

private:
    void update()
    {
        if (m_version != m_session.knownWordsVersion()) {
            m_version = m_session.knownWordsVersion();
            m_spelled.clear();
        }
        // What was spelled and is still shown is not spelled again: only what came into view.
        const QList<EditControl::HeldStretch> stretches = m_editor.spellingStretches();
        for (const EditControl::HeldStretch &stretch : stretches)
            for (const EditControl::HeldStretch &gap : notSpelledIn(stretch))
                spell(gap);
        m_spelled = stretches;
        m_spelledLength = m_editor.heldLength();
    }

    // Stretches in order, each where it lies after a change at `at` that made the page `delta`
    // longer.
    static void movedByChange(QList<EditControl::HeldStretch> &stretches, qsizetype at, qsizetype delta)
    {
        for (auto &[start, end] : stretches) {
            if (start > at)
                start = std::max(at, start + delta);
            if (end >= at)
                end = std::max(start, end + delta);
        }
    }

    // Keys typed one after another make one stretch; a change elsewhere another.
    void notePending(EditControl::HeldStretch change)
    {
        for (auto &[start, end] : m_pending) {
            if (change.first <= end + kLongestWord && change.second + kLongestWord >= start) {
                start = std::min(start, change.first);
                end = std::max(end, change.second);
                return;
            }
        }
        if (m_pending.size() >= kMostPendingChanges) {
            respell();
            return;
        }
        m_pending.append(change);
    }

    void spellPendingChanges()
    {
        const QList<EditControl::HeldStretch> pending = std::exchange(m_pending, {});
        const qsizetype length = m_editor.heldLength();
        for (const auto &[start, end] : pending)
            if (start <= length)
                spell(m_editor.spellingStretchAround(start, std::min(end, length)));
        // A deletion may have pulled lines never spelled into view without moving it.
        m_update.start();
    }

    // The parts of `stretch` outside what was spelled (which is in order and apart).
    QList<EditControl::HeldStretch> notSpelledIn(EditControl::HeldStretch stretch) const
    {
        QList<EditControl::HeldStretch> gaps;
        qsizetype from = stretch.first;
        for (const auto &[start, end] : m_spelled) {
            if (end <= from || start >= stretch.second)
                continue;
            if (start > from)
                gaps.append({from, start});
            from = std::max(from, end);
        }
        if (from < stretch.second)
            gaps.append({from, stretch.second});
        return gaps;
    }

    void spell(EditControl::HeldStretch stretch)
    {
        stretch = widenedToWords(m_editor, stretch);
        const SpelledCut cut = cutOf(m_editor, stretch);
        QList<EditControl::HeldStretch> marks;
        const qsizetype base = stretch.first + cut.textFrom;
        for (const SpellingWord &word : m_session.misspelledIn(QByteArrayView(cut.bytes).sliced(cut.textFrom)))
            marks.append({base + word.start, base + word.end});
        m_editor.showSpellingMarks(stretch, marks);
    }

    EditControl &m_editor;
    SpellingSession &m_session;
    QTimer m_update;
    QTimer m_typingPause;
    QList<EditControl::HeldStretch> m_pending;  // changed since typing last paused, where it lies now
    QList<EditControl::HeldStretch> m_spelled; // where it lies now
    qsizetype m_spelledLength = 0;              // the page's length when it was spelled
    int m_version = -1;
};

SpellingMarks *marksOf(const EditControl &editor)
{
    return editor.findChild<SpellingMarks *>(QLatin1String(kMarksName), Qt::FindDirectChildrenOnly);
}

} // namespace

void startSpellingMarks(EditControl &editor, SpellingSession &session)
{
    if (!marksOf(editor))
        new SpellingMarks(editor, session);
}

void stopSpellingMarks(EditControl &editor)
{
    if (SpellingMarks *marks = marksOf(editor)) {
        marks->takeAway();
        delete marks;
    }
}

bool hasSpellingMarks(const EditControl &editor) { return marksOf(editor) != nullptr; }

void respellShownStretches(EditControl &editor)
{
    if (SpellingMarks *marks = marksOf(editor))
        marks->respell();
}

std::optional<SpellingWord> misspelledWordAt(EditControl &editor, qsizetype pos)
{
    SpellingMarks *marks = marksOf(editor);
    if (!marks || pos < 0)
        return std::nullopt;
    for (const EditControl::HeldStretch &stretch : editor.spellingStretches()) {
        if (pos < stretch.first || pos > stretch.second)
            continue;
        const SpelledCut cut = cutOf(editor, stretch);
        const qsizetype base = stretch.first + cut.textFrom;
        for (SpellingWord word : marks->session().misspelledIn(QByteArrayView(cut.bytes).sliced(cut.textFrom))) {
            word.start += base;
            word.end += base;
            if (word.start <= pos && pos <= word.end)
                return word;
        }
    }
    return std::nullopt;
}
