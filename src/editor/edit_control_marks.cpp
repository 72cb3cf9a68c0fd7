// The edit control's tag marks: Scintilla indicators, which are drawn over the text and kept
// apart from its styles, so the colours of the tags and the layout of a long line stay as
// they are, and which Scintilla moves with every edit.
#include "editor/edit_control.h"
#include "editor/indicator_marks.h"

#include "editor/page_scintilla.h"
#include "editor/scintilla_messages.h"

namespace {

// The first indicators left to the program by Scintilla (INDIC_CONTAINER).
constexpr int kPairedIndicator = 8;
constexpr int kUnpairedIndicator = 9;

} // namespace

void EditControl::setTagMarkColour(quint32 colour)
{
    sci().setIndicatorStyle(kPairedIndicator, QsciScintillaBase::INDIC_BOX);
    sci().setIndicatorStyle(kUnpairedIndicator, QsciScintillaBase::INDIC_DOTBOX);
    sci().setIndicatorAlpha(kUnpairedIndicator, 255);
    for (const int indicator : {kPairedIndicator, kUnpairedIndicator})
        sci().setIndicatorFore(indicator, long(colour));
}

namespace {

QList<EditControl::HeldStretch> marksOf(const ScintillaMessages &sci, int indicator)
{
    return indicatorMarksWithin(sci, indicator, 0, sci.length());
}

} // namespace

QList<EditControl::HeldStretch> EditControl::pairedTagMarks() const { return marksOf(sci(), kPairedIndicator); }
QList<EditControl::HeldStretch> EditControl::unpairedTagMarks() const { return marksOf(sci(), kUnpairedIndicator); }

void EditControl::showTagMarks(const QList<HeldStretch> &paired, const QList<HeldStretch> &unpaired)
{
    const long length = sci().length();
    for (const auto &[indicator, wanted] : {std::pair{kPairedIndicator, &paired}, std::pair{kUnpairedIndicator, &unpaired}}) {
        const QList<HeldStretch> shown = marksOf(sci(), indicator);
        if (shown == *wanted)
            continue; // the caret moved within the same tag: nothing to draw again
        sci().setIndicatorCurrent(indicator);
        for (const HeldStretch &old : shown)
            sci().indicatorClearRange(long(old.first), long(old.second - old.first));
        for (const HeldStretch &mark : *wanted)
            if (mark.first >= 0 && mark.second <= length && mark.first < mark.second)
                sci().indicatorFillRange(long(mark.first), long(mark.second - mark.first));
    }
}

qsizetype EditControl::heldCaret() const { return qsizetype(sci().currentPos()); }

qsizetype EditControl::heldAnchor() const
{
    const long caret = sci().currentPos();
    const long start = sci().selectionStart();
    return qsizetype(caret == start ? sci().selectionEnd() : start);
}

void EditControl::selectHeld(qsizetype anchor, qsizetype caret)
{
    const long length = sci().length();
    sci().setSelection(std::clamp<long>(long(anchor), 0, length), std::clamp<long>(long(caret), 0, length));
    notifyIfMoved();
}

int EditControl::lineOfHeld(qsizetype pos) const { return int(sci().lineFromPosition(long(pos))) + 1; }

void EditControl::setMarksDescription(const QString &description)
{
    if (m_sci->accessibleDescription() != description)
        m_sci->setAccessibleDescription(description);
}
