#include "tags/live_syntax_colouring.h"

#include "editor/edit_control.h"
#include "editor/page_edit_watch.h"
#include "tags/syntax_edits.h"

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Read and painted at a time, a few ms; a slice of long work goes on with more of them for
// about 16 ms. The edit control measures a long line in slices of 20 ms meanwhile: colouring in
// slices of 512 KB, it overtook the colours and measured much of the line twice, plain and then
// coloured (opening the varied 10 MB line took 1.45 times as long as without colours, 1.2 times
// with the colouring ahead).
constexpr qsizetype kPartBytes = 256 * 1024;
constexpr qint64 kSliceNanoseconds = 16'000'000;

bool isTagClass(SyntaxClass cls)
{
    return cls == SyntaxClass::TagMark || cls == SyntaxClass::TagName || cls == SyntaxClass::AttributeName ||
           cls == SyntaxClass::AttributeValue;
}

class SyntaxColouring final : public PageEditWatch {
public:
    SyntaxColouring(EditControl &editor, const SyntaxPalette &palette, quint32 tagColour, bool liveTags)
        : m_editor(editor)
    {
        setLooks(palette, tagColour, liveTags);
        m_slices.setSingleShot(true);
        QObject::connect(&m_slices, &QTimer::timeout, &m_slices, [this] { colourSlice(); });
        // Shown further down, the page is read on up to what is shown.
        QObject::connect(&editor, &EditControl::viewMoved, &m_slices, [this] {
            if (!m_slices.isActive() && pending())
                m_slices.start(0);
        });
    }

    void setLooks(const SyntaxPalette &palette, quint32 tagColour, bool liveTags)
    {
        m_palette = palette;
        m_tagColour = tagColour & 0xFFFFFF;
        m_liveTags = liveTags;
    }
    void setTagsPainted(bool painted) { m_tagsPainted = painted; }
    bool tagsInTagColour() const { return m_liveTags || m_tagsPainted; }
    bool pending() const { return m_edits.pending(wanted()); }

    void colourAgain()
    {
        m_edits.restart();
        changed();
    }

    void inserting(qsizetype pos, qsizetype length, QByteArrayView) override { m_edits.inserting(pos, length); }
    void deleting(qsizetype pos, qsizetype length) override { m_edits.deleting(pos, length); }
    // A change is coloured a part at once, which is all a key needs; the rest follows in slices.
    void changed() override { scheduleSlices(colourPart()); }

private:
    // Only what is shown (and a screen after it) is coloured; the rest when it is shown.
    qsizetype wanted() const { return m_editor.shownReach(); }
    quint32 colourOf(SyntaxClass cls) const { return tagsInTagColour() && isTagClass(cls) ? m_tagColour : m_palette.of(cls); }

    void colourSlice()
    {
        QElapsedTimer clock;
        clock.start();
        bool more = colourPart();
        while (more && clock.nsecsElapsed() < kSliceNanoseconds)
            more = colourPart();
        scheduleSlices(more);
    }
    void scheduleSlices(bool more)
    {
        if (more)
            m_slices.start(0);
        else
            m_slices.stop();
    }

    // The classes are gathered before painting, a byte each: painting may move the bytes read.
    bool colourPart()
    {
        const bool more = m_edits.colour(m_editor.heldBytes(), kPartBytes, wanted(), m_read);
        if (m_read.count > 0) {
            QList<quint32> colours(kSyntaxClassCount);
            for (int cls = 0; cls < kSyntaxClassCount; ++cls)
                colours[cls] = colourOf(SyntaxClass(cls));
            m_editor.paintIndexedIn(m_read.from, QByteArrayView(m_read.bytes.data(), m_read.count), colours);
        }
        return more;
    }

    EditControl &m_editor;
    SyntaxPalette m_palette;
    quint32 m_tagColour = 0;
    bool m_liveTags = false;
    bool m_tagsPainted = false;
    SyntaxEdits m_edits;
    // The classes of a part, kept for the next: at most a part and a KB.
    SyntaxEdits::ReadClasses m_read;
    QTimer m_slices;
};

SyntaxColouring *colouringOf(const EditControl &editor) { return dynamic_cast<SyntaxColouring *>(editor.editWatch()); }

} // namespace

void startSyntaxColours(EditControl &editor, const SyntaxPalette &palette, quint32 tagColour, bool liveTags)
{
    if (SyntaxColouring *colouring = colouringOf(editor)) {
        colouring->setLooks(palette, tagColour, liveTags);
        colouring->colourAgain();
        return;
    }
    auto watch = std::make_unique<SyntaxColouring>(editor, palette, tagColour, liveTags);
    SyntaxColouring &colouring = *watch;
    editor.setEditWatch(std::move(watch));
    colouring.colourAgain();
}

void paintSyntaxTags(EditControl &editor, bool tagColour)
{
    if (SyntaxColouring *colouring = colouringOf(editor)) {
        colouring->setTagsPainted(tagColour);
        colouring->colourAgain();
    }
}

bool stopSyntaxColours(EditControl &editor)
{
    SyntaxColouring *colouring = colouringOf(editor);
    if (!colouring)
        return false;
    const bool tags = colouring->tagsInTagColour();
    editor.setEditWatch(nullptr);
    return tags;
}

bool hasSyntaxColours(const EditControl &editor) { return colouringOf(editor) != nullptr; }

bool syntaxColoursPending(const EditControl &editor)
{
    const SyntaxColouring *colouring = colouringOf(editor);
    return colouring && colouring->pending();
}
