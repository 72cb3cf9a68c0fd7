/*
 * Keeps a page's tags and text in two colours while it is edited. A watch set on the edit control
 * passes each insertion and deletion to m_edits; changed then takes the span to be coloured again,
 * splits it into runs of tag and text and paints them. The first colouring takes the same path,
 * after a restart over the whole page.
 */
#include "tags/live_tag_colouring.h"

#include "editor/edit_control.h"
#include "editor/page_edit_watch.h"
#include "tags/tag_edits.h"
#include "tags/tag_span_runs.h"

#include <QVector>

namespace {

// A span longer than this is painted from the page's bytes made one run (the buffer's gap moved
// to the end once); a shorter one is read where it lies, its runs taken before painting, since
// painting may move the gap.
constexpr qsizetype kLongestSpanReadInPlace = 1024 * 1024;

class LiveTagColouring final : public PageEditWatch {
public:
    LiveTagColouring(EditControl &editor, quint32 colTags, quint32 colText)
        : m_editor(editor), m_colTags(colTags), m_colText(colText)
    {
    }

    void colourWholePage()
    {
        m_edits.restart(m_editor.heldBytes());
        changed();
    }

    void inserting(qsizetype pos, qsizetype length, QByteArrayView bytes) override
    {
        // Null data means that only the length of the insertion is known, so it is recorded
        // without its bytes being read.
        if (bytes.data())
            m_edits.inserting(pos, bytes);
        else
            m_edits.insertingUnread(pos, length);
    }

    void deleting(qsizetype pos, qsizetype length) override { m_edits.deleting(m_editor.heldBytes(), pos, length); }

    void changed() override
    {
        // No span means there is nothing to paint again.
        const std::optional<TagEdits::Span> span = m_edits.take(m_editor.heldBytes());
        if (!span)
            return;
        const quint32 colTags = m_colTags;
        const quint32 colText = m_colText;
        const auto colourOf = [&](const TagRuns::Run &run) { return ColourRun{run.start, run.end, run.tag ? colTags : colText}; };
        if (span->to - span->from > kLongestSpanReadInPlace) {
            const SplitBytes bytes{m_editor.pageView(), {}};
            TagSpanRuns runs(bytes, span->from, span->to, m_edits.marks());
            // Runs are worked out one at a time as the painter asks for them, so a long span needs
            // no list; false tells it that there are no more.
            m_editor.paintRunsIn(span->from, span->to, [&](ColourRun &colourRun) {
                TagRuns::Run run;
                if (!runs.next(run))
                    return false;
                colourRun = colourOf(run);
                return true;
            });
            return;
        }
        QVector<ColourRun> found;
        TagSpanRuns runs(m_editor.heldBytes(), span->from, span->to, m_edits.marks());
        for (TagRuns::Run run; runs.next(run);)
            found.append(colourOf(run));
        // The painter is fed from the finished list and no longer reads the page's bytes.
        qsizetype next = 0;
        m_editor.paintRunsIn(span->from, span->to, [&](ColourRun &colourRun) {
            if (next >= found.size())
                return false;
            colourRun = found.at(next++);
            return true;
        });
    }

private:
    EditControl &m_editor;
    quint32 m_colTags;
    quint32 m_colText;
    TagEdits m_edits;
};

} // namespace

void startLiveTagColours(EditControl &editor, quint32 colTags, quint32 colText)
{
    auto watch = std::make_unique<LiveTagColouring>(editor, colTags, colText);
    // Taken before the move, which leaves `watch` empty while the object itself stays where it is.
    LiveTagColouring &colouring = *watch;
    editor.setEditWatch(std::move(watch));
    colouring.colourWholePage();
}

void stopLiveTagColours(EditControl &editor) { editor.setEditWatch(nullptr); }

// The watch may be of another kind, such as the one for syntax colours, so its type is tested and
// not just its presence.
bool hasLiveTagColours(const EditControl &editor) { return dynamic_cast<LiveTagColouring *>(editor.editWatch()) != nullptr; }
