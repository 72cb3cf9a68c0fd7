#include "tags/spelling_marks.h"

#include "editor/edit_control.h"
#include "tags/spelling_session.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr char kMarksName[] = "spellingMarks";

// A stretch's bytes and the offset in them from which they read as text.
struct SpelledCut {
    QByteArray bytes;
    qsizetype textFrom = 0;
};

SpelledCut cutOf(const EditControl &editor, EditControl::HeldStretch stretch)
{
    SpelledCut cut;
    cut.bytes.resize(stretch.second - stretch.first);
    editor.copyHeldBytes(stretch.first, cut.bytes.size(), cut.bytes.data());
    cut.textFrom = SpellingStartOfCut(cut.bytes);
    return cut;
}

class SpellingMarks : public QObject {
public:
    SpellingMarks(EditControl &editor, SpellingSession &session) : QObject(&editor), m_editor(editor), m_session(session)
    {
        setObjectName(QLatin1String(kMarksName));
        m_update.setSingleShot(true);
        m_update.setInterval(0);
        connect(&m_update, &QTimer::timeout, this, &SpellingMarks::update);
        connect(&editor, &EditControl::textChanged, this, &SpellingMarks::respell);
        connect(&editor, &EditControl::viewMoved, &m_update, qOverload<>(&QTimer::start));
        editor.installEventFilter(this);
        m_update.start();
    }
    // Not in the destructor: with the page it goes after the page's Scintilla widget.
    void takeAway() { m_editor.showSpellingMarks({0, m_editor.heldLength()}, {}); }

    void respell()
    {
        m_spelled.clear();
        m_update.start();
    }

    SpellingSession &session() const { return m_session; }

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
        // What is still shown was spelled since the last change: only what came into view is.
        const QList<EditControl::HeldStretch> stretches = m_editor.spellingStretches();
        for (const EditControl::HeldStretch &stretch : stretches) {
            if (m_spelled.contains(stretch))
                continue;
            const SpelledCut cut = cutOf(m_editor, stretch);
            QList<EditControl::HeldStretch> marks;
            const qsizetype base = stretch.first + cut.textFrom;
            for (const SpellingWord &word : m_session.misspelledIn(QByteArrayView(cut.bytes).sliced(cut.textFrom)))
                marks.append({base + word.start, base + word.end});
            m_editor.showSpellingMarks(stretch, marks);
        }
        m_spelled = stretches;
    }

    EditControl &m_editor;
    SpellingSession &m_session;
    QTimer m_update;
    QList<EditControl::HeldStretch> m_spelled; // since the page last changed
    int m_version = -1;
};

SpellingMarks *marksOf(const EditControl &editor)
{
    return editor.findChild<SpellingMarks *>(QLatin1String(kMarksName), Qt::FindDirectChildrenOnly);
}

} // namespace

void StartSpellingMarks(EditControl &editor, SpellingSession &session)
{
    if (!marksOf(editor))
        new SpellingMarks(editor, session);
}

void StopSpellingMarks(EditControl &editor)
{
    if (SpellingMarks *marks = marksOf(editor)) {
        marks->takeAway();
        delete marks;
    }
}

bool HasSpellingMarks(const EditControl &editor) { return marksOf(editor) != nullptr; }

void RespellShownStretches(EditControl &editor)
{
    if (SpellingMarks *marks = marksOf(editor))
        marks->respell();
}

std::optional<SpellingWord> MisspelledWordAt(EditControl &editor, qsizetype pos)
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
