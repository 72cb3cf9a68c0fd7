#pragma once

#include "editor/split_bytes.h"
#include "tags/tag_runs.h"

// Where the last "<" and the last ">" of a page stand (byte positions, -1 when there is none).
struct TagMarks {
    qsizetype lastOpen = -1;
    qsizetype lastClose = -1;
};

// The colours the tag colouring gives the span [from, to) of a page, as runs that cover the
// span whole, in order: what it paints as a tag is a tag run (TagRuns), everything else a text
// run, the gaps between tags included. The class of a byte depends only on what lies before it
// back to the nearest ">" and on the marks, so the span is read from there on and never beyond
// `to`.
class TagSpanRuns {
public:
    TagSpanRuns(const SplitBytes &text, qsizetype from, qsizetype to, TagMarks marks);
    bool next(TagRuns::Run &run);

private:
    SplitBytes m_text;
    qsizetype m_position;
    qsizetype m_to;
    TagMarks m_marks;
    bool m_inTag = false;
};
