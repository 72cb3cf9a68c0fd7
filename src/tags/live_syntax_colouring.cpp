#include "tags/live_syntax_colouring.h"

#include "editor/edit_control.h"
#include "editor/page_edit_watch.h"
#include "tags/syntax_edits.h"

#include <QByteArrayView>
#include <QList>
#include <QTimer>

#include <vector>

namespace {

// Read and painted at a time, well within the 20 ms of a slice of long work.
constexpr qsizetype kSliceBytes = 512 * 1024;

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
    }

    void setLooks(const SyntaxPalette &palette, quint32 tagColour, bool liveTags)
    {
        m_palette = palette;
        m_tagColour = tagColour & 0xFFFFFF;
        m_liveTags = liveTags;
    }
    void setTagsPainted(bool painted) { m_tagsPainted = painted; }
    bool tagsInTagColour() const { return m_liveTags || m_tagsPainted; }
    bool pending() const { return m_edits.pending(); }

    void colourWholePage()
    {
        m_edits.restart(m_editor.heldLength());
        changed();
    }

    void inserting(qsizetype pos, qsizetype length, QByteArrayView) override { m_edits.inserting(pos, length); }
    void deleting(qsizetype pos, qsizetype length) override { m_edits.deleting(pos, length); }
    void changed() override { colourSlice(); }

private:
    quint32 colourOf(SyntaxClass cls) const { return tagsInTagColour() && isTagClass(cls) ? m_tagColour : m_palette.of(cls); }

    // The classes are gathered before painting, a byte each: painting may move the bytes read.
    void colourSlice()
    {
        std::vector<char> &classes = m_classes;
        classes.clear();
        qsizetype from = -1;
        const bool more = m_edits.colour(m_editor.heldBytes(), kSliceBytes, [&](qsizetype runFrom, qsizetype runTo, SyntaxClass cls) {
            if (from < 0)
                from = runFrom;
            classes.insert(classes.end(), std::size_t(runTo - runFrom), char(cls));
        });
        if (!classes.empty()) {
            QList<quint32> colours(kSyntaxClassCount);
            for (int cls = 0; cls < kSyntaxClassCount; ++cls)
                colours[cls] = colourOf(SyntaxClass(cls));
            m_editor.paintIndexedIn(from, QByteArrayView(classes.data(), qsizetype(classes.size())), colours);
        }
        if (classes.capacity() > kKeptClasses)
            classes = {};
        if (more)
            m_slices.start(0);
        else
            m_slices.stop();
    }

    EditControl &m_editor;
    SyntaxPalette m_palette;
    quint32 m_tagColour = 0;
    bool m_liveTags = false;
    bool m_tagsPainted = false;
    SyntaxEdits m_edits;
    // The classes of a slice, kept for the next while they are few.
    static constexpr std::size_t kKeptClasses = 64 * 1024;
    std::vector<char> m_classes;
    QTimer m_slices;
};

SyntaxColouring *colouringOf(const EditControl &editor) { return dynamic_cast<SyntaxColouring *>(editor.editWatch()); }

} // namespace

void startSyntaxColours(EditControl &editor, const SyntaxPalette &palette, quint32 tagColour, bool liveTags)
{
    if (SyntaxColouring *colouring = colouringOf(editor)) {
        colouring->setLooks(palette, tagColour, liveTags);
        colouring->colourWholePage();
        return;
    }
    auto watch = std::make_unique<SyntaxColouring>(editor, palette, tagColour, liveTags);
    SyntaxColouring &colouring = *watch;
    editor.setEditWatch(std::move(watch));
    colouring.colourWholePage();
}

void paintSyntaxTags(EditControl &editor, bool tagColour)
{
    if (SyntaxColouring *colouring = colouringOf(editor)) {
        colouring->setTagsPainted(tagColour);
        colouring->colourWholePage();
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
