/*
 * Shows which tag pairs with the one at the caret and moves the caret or the selection by such
 * pairs. The marks are kept up to date by a helper object that is a child of the editor; whether
 * that child exists is the on/off state, so nothing else has to be kept in step. The two commands
 * work out the pair afresh from the page and need no marks. Offsets are those of the editor's held
 * bytes throughout.
 */
#include "tags/matching_tag.h"

#include "editor/edit_control.h"
#include "tags/tag_pairs.h"

#include <QTimer>

namespace {

const char *const kMarksName = "matchingTagMarks";

// The returned reader refers to the editor and must not outlive it; here it is used within a
// single call.
ReadPageBytes readerOf(const EditControl &editor)
{
    return [&editor](qsizetype from, qsizetype length, char *into) { editor.copyHeldBytes(from, length, into); };
}

TagPair pairAtCaret(const EditControl &editor)
{
    return findTagPair(readerOf(editor), editor.heldLength(), editor.heldCaret());
}

// "<TD>" for "<TD ALIGN=left>", "</td>" for "</td >": how the description names a tag.
QString tagCalled(const EditControl &editor, ByteStretch tag)
{
    // Forty bytes bound the copy, since a tag's attributes may be very long and just its name is
    // wanted.
    QByteArray bytes(std::min<qsizetype>(tag.end - tag.start, 40), Qt::Uninitialized);
    editor.copyHeldBytes(tag.start, bytes.size(), bytes.data());
    qsizetype nameEnd = bytes.startsWith("</") ? 2 : 1;
    // The cast to uchar keeps a byte above 127 from becoming a negative number, and so a huge code
    // point, where char is signed.
    while (nameEnd < bytes.size() && !QChar::isSpace(uchar(bytes[nameEnd])) && bytes[nameEnd] != '>' && bytes[nameEnd] != '/')
        ++nameEnd;
    return QString::fromUtf8(bytes.left(nameEnd)) + QLatin1Char('>');
}

QString describe(const EditControl &editor, const TagPair &pair)
{
    if (pair.kind == TagPair::Kind::NoTag)
        return {};
    const QString tag = QStringLiteral("Tag %1 alla riga %2").arg(tagCalled(editor, pair.tag)).arg(editor.lineOfHeld(pair.tag.start));
    if (pair.kind == TagPair::Kind::Unpaired)
        return tag + QStringLiteral(": nessun tag corrispondente");
    return tag + QStringLiteral(": corrisponde a %1 alla riga %2")
                     .arg(tagCalled(editor, pair.partner))
                     .arg(editor.lineOfHeld(pair.partner.start));
}

class MatchingTagMarks : public QObject {
public:
    explicit MatchingTagMarks(EditControl &editor) : QObject(&editor), m_editor(editor)
    {
        // The class has no Q_OBJECT, so to findChild it is a plain QObject: this name is what
        // marksOf recognises it by.
        setObjectName(QLatin1String(kMarksName));
        // Once the page is idle: a held arrow key or a burst of typing asks only once.
        m_update.setSingleShot(true);
        m_update.setInterval(0);
        connect(&m_update, &QTimer::timeout, this, &MatchingTagMarks::update);
        connect(&editor, &EditControl::selectionChanged, &m_update, qOverload<>(&QTimer::start));
        connect(&editor, &EditControl::textChanged, &m_update, qOverload<>(&QTimer::start));
        // Marks the tag at the caret at once, without waiting for a first change.
        update();
    }
    // Not in the destructor: with the page it goes after the page's Scintilla widget.
    void takeAway()
    {
        m_editor.showTagMarks({}, {});
        m_editor.setMarksDescription({});
    }

private:
    void update()
    {
        const TagPair pair = pairAtCaret(m_editor);
        QList<EditControl::HeldStretch> paired;
        QList<EditControl::HeldStretch> unpaired;
        // With no tag at the caret both lists stay empty, which replaces the earlier marks with
        // none.
        if (pair.kind == TagPair::Kind::Paired)
            paired = {{pair.tag.start, pair.tag.end}, {pair.partner.start, pair.partner.end}};
        else if (pair.kind == TagPair::Kind::Unpaired)
            unpaired = {{pair.tag.start, pair.tag.end}};
        // The partner comes first in the page when the caret is in the end tag; sorting puts the
        // two in page order.
        std::sort(paired.begin(), paired.end());
        m_editor.showTagMarks(paired, unpaired);
        m_editor.setMarksDescription(describe(m_editor, pair));
    }

    EditControl &m_editor;
    QTimer m_update;
};

MatchingTagMarks *marksOf(const EditControl &editor)
{
    return editor.findChild<MatchingTagMarks *>(QLatin1String(kMarksName), Qt::FindDirectChildrenOnly);
}

} // namespace

void startMatchingTagMarks(EditControl &editor)
{
    // The editor, as parent, owns the new object. A second start finds it and changes nothing.
    if (!marksOf(editor))
        new MatchingTagMarks(editor);
}

void stopMatchingTagMarks(EditControl &editor)
{
    if (MatchingTagMarks *marks = marksOf(editor)) {
        marks->takeAway();
        delete marks;
    }
}

bool hasMatchingTagMarks(const EditControl &editor) { return marksOf(editor) != nullptr; }

bool goToMatchingTag(EditControl &editor)
{
    const TagPair pair = pairAtCaret(editor);
    if (pair.kind != TagPair::Kind::Paired)
        return false;
    editor.selectHeld(pair.partner.start + 1, pair.partner.start + 1);
    return true;
}

bool selectElement(EditControl &editor)
{
    const qsizetype caret = editor.heldCaret();
    const qsizetype anchor = editor.heldAnchor();
    std::optional<ByteStretch> element;
    // With a selection the pair at the caret is passed over, so that repeated calls can widen to
    // the element around it.
    if (caret == anchor) {
        if (const TagPair pair = pairAtCaret(editor); pair.kind == TagPair::Kind::Paired)
            element = pair.element();
    }
    // Also reached when the caret's tag has no partner. The caret may stand before the anchor,
    // hence the min and max.
    if (!element)
        element = findElementHolding(readerOf(editor), editor.heldLength(), std::min(caret, anchor), std::max(caret, anchor));
    if (!element)
        return false;
    editor.selectHeld(element->start, element->end);
    return true;
}
