#pragma once

#include <QString>
#include <QStringView>

// "Rientro automatico": the blanks written as Enter or an end tag's "</" is typed.

// What Enter writes after the line break: the blanks (spaces or tabs, as they are) that begin the
// line above, and one level more when that line ends with the start tag of a block element (a
// tab when its blanks hold one, else `step` spaces). `leading` is the line above from its start,
// `ending` the same line up to its break; for a short line both are the whole line.
QString indentAfterEnter(QStringView leading, QStringView ending, int step);

// The indentation step of `lines` (a stretch of a page's lines), in spaces: the rise of the
// leading spaces from a line to the next that happens most often, the smaller on a tie; 2 when
// no line rises above the one before.
int indentationStep(QStringView lines);

// How many characters to take away before a "</" typed where only blanks begin its line (`blanks`,
// from the line's start): one level, a tab or at most `step` spaces; 0 when `blanks` is empty or
// holds anything else.
int outdentBeforeEndTag(QStringView blanks, int step);
