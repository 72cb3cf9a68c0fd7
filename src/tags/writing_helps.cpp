#include "tags/writing_helps.h"

#include "editor/edit_control.h"
#include "tags/auto_indent.h"
#include "tags/closing_tags.h"

#include <QByteArrayView>

#include <algorithm>
#include <memory>

namespace {

// How many bytes of the page before the caret are read to know where the caret stands (in a tag,
// a comment, a script...); what lies further back is not read, but for the comment search below.
constexpr int kMarkupReach = 1 << 20;
// How much of it the HTML parser reads to find the element open at the caret.
constexpr int kParsedReach = 1 << 16;
// The lines around the caret whose indentation gives the page's step.
constexpr int kStepReach = 1 << 15;
// How much of a line's two ends is read for its leading blanks and its last tag.
constexpr int kLineEndReach = 4096;

// The first `needle` in the held bytes [from, to), or -1.
qsizetype indexOfBytes(const SplitBytes &bytes, QByteArrayView needle, qsizetype from, qsizetype to)
{
    const qsizetype head = bytes.head.size();
    if (from < head) {
        if (const qsizetype found = bytes.head.first(std::min(to, head)).indexOf(needle, from); found >= 0)
            return found;
        for (qsizetype at = std::max(from, head - needle.size() + 1); at < head && at + needle.size() <= to; ++at) {
            bool same = true; // across the gap
            for (qsizetype i = 0; i < needle.size() && same; ++i)
                same = bytes.at(at + i) == needle[i];
            if (same)
                return at;
        }
    }
    if (to <= head)
        return -1;
    const qsizetype found = bytes.tail.first(to - head).indexOf(needle, std::max<qsizetype>(from - head, 0));
    return found < 0 ? -1 : found + head;
}

// Whether a comment opened before the held position `pos` is still open there: its "<!--" has
// no "-->" after it. A '!' is rare in a page, so the search back for it is short in time.
bool commentOpenAt(const SplitBytes &bytes, qsizetype pos)
{
    for (qsizetype bang = bytes.lastIndexOf('!', pos); bang > 0; bang = bytes.lastIndexOf('!', bang)) {
        if (bang + 3 > pos || bytes.at(bang - 1) != '<' || bytes.at(bang + 1) != '-' || bytes.at(bang + 2) != '-')
            continue;
        return indexOfBytes(bytes, "-->", bang + 3, pos) < 0;
    }
    return false;
}

struct Before {
    QString text;
    bool startsInComment = false;
};

// The page's text up to the caret, as much as the help reads: its bytes, read where they lie
// (counting characters back over a long line would cost more than reading them).
Before textBefore(const EditControl &editor, int caret)
{
    Before before;
    const qsizetype to = editor.heldPosition(caret);
    const qsizetype from = std::max<qsizetype>(0, to - kMarkupReach);
    QByteArray bytes(to - from, Qt::Uninitialized);
    editor.copyHeldBytes(from, to - from, bytes.data());
    // A character cut at the window's start reads as a replacement character of the text.
    before.text = QString::fromUtf8(bytes);
    if (from > 0)
        before.startsInComment = commentOpenAt(editor.heldBytes(), from);
    return before;
}

class WritingHelps {
public:
    WritingHelps(EditControl &editor, bool closeTags, bool autoIndent)
        : m_editor(editor), m_closeTags(closeTags), m_autoIndent(autoIndent)
    {
    }

    void typed(QChar c)
    {
        if (m_editor.selLength() != 0)
            return;
        const int caret = m_editor.selStart();
        if (c == u'>' && m_closeTags)
            closeStartTag(caret);
        else if (c == u'/' && caret >= 2 && m_editor.textBetween(caret - 2, caret - 1) == u"<")
            endTagStarted(caret);
        else if (c == u'\n' && m_autoIndent)
            indentNewLine(caret);
    }

private:
    void closeStartTag(int caret)
    {
        const Before before = textBefore(m_editor, caret);
        const QString endTag = endTagAfterStartTag(before.text, lineAfter(caret), before.startsInComment);
        if (!endTag.isEmpty())
            m_editor.writeAfterCaret(endTag);
    }

    void endTagStarted(int caret)
    {
        QString rest;
        if (m_closeTags) {
            const Before before = textBefore(m_editor, caret);
            rest = endTagAfterSlash(before.text, before.startsInComment, kParsedReach);
            // The end tag is there already (written for a start tag typed before): step over it.
            if (const qsizetype ahead = rest.isEmpty() ? 0 : endTagAhead(lineAfter(caret), QStringView(rest).chopped(1))) {
                stepOver(caret, int(ahead));
                return;
            }
        }
        if (m_autoIndent)
            caret = outdent(caret);
        if (!rest.isEmpty())
            m_editor.replaceSelection(rest);
    }

    // Takes the "</" just typed back, as an undo step of its own, and puts the caret after the
    // `ahead` characters of the end tag that followed it.
    void stepOver(int caret, int ahead)
    {
        m_editor.setSelection(caret - 2, 2);
        m_editor.replaceSelection(QString());
        m_editor.setSelection(caret - 2 + ahead, 0);
    }

    // Takes one level away from the blanks before a "</" that begins its line; the caret after.
    int outdent(int caret)
    {
        const int slash = caret - 2;
        const QString before = lineBefore(slash);
        const int away = outdentBeforeEndTag(before, pageStep(caret));
        if (away == 0)
            return caret;
        m_editor.setSelection(slash - away, away);
        m_editor.replaceSelection(QString());
        m_editor.setSelection(caret - away, 0);
        return caret - away;
    }

    // The caret's line from `offset`, or its next kLineEndReach characters when it is longer.
    QString lineAfter(int offset) const
    {
        QString line = m_editor.textBetween(offset, std::min(m_editor.textLength(), offset + kLineEndReach));
        if (const qsizetype lineBreak = line.indexOf(u'\n'); lineBreak >= 0)
            line.truncate(lineBreak);
        return line;
    }

    // The caret's line up to `offset`, or its last kLineEndReach characters when it is longer.
    QString lineBefore(int offset) const
    {
        QString line = m_editor.textBetween(std::max(0, offset - kLineEndReach), offset);
        if (const qsizetype lineBreak = line.lastIndexOf(u'\n'); lineBreak >= 0)
            line.remove(0, lineBreak + 1);
        return line;
    }

    void indentNewLine(int caret)
    {
        const QString breakBefore = m_editor.textBetween(std::max(0, caret - 2), caret);
        const int lineEnd = caret - (breakBefore == u"\r\n" ? 2 : 1);
        const QString ending = lineBefore(lineEnd);
        const bool whole = ending.size() < kLineEndReach || ending.size() == lineEnd;
        const QString indent =
            indentAfterEnter(whole ? ending : m_editor.lineStartText(lineEnd, kLineEndReach), ending, pageStep(caret));
        if (!indent.isEmpty())
            m_editor.replaceSelection(indent);
    }

    int pageStep(int caret) const
    {
        return indentationStep(m_editor.textBetween(std::max(0, caret - kStepReach),
                                                    std::min(m_editor.textLength(), caret + kStepReach)));
    }

    EditControl &m_editor;
    bool m_closeTags;
    bool m_autoIndent;
};

} // namespace

void setWritingHelps(EditControl &editor, bool closeTags, bool autoIndent)
{
    if (!closeTags && !autoIndent) {
        editor.setTypingWatch(QString(), nullptr);
        return;
    }
    auto helps = std::make_shared<WritingHelps>(editor, closeTags, autoIndent);
    const QString watched = QString(closeTags ? ">/" : "") + QString(autoIndent ? "/\n" : "");
    editor.setTypingWatch(watched, [helps](QChar c) { helps->typed(c); });
}
