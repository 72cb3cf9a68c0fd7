#pragma once

#include <QByteArrayView>

// The runs the tag colouring paints, found on the page's bytes ("<" and ">" are single bytes in
// every page, so byte positions of them are character boundaries).
//
// From a position P: a tag starts at the next "<" (or, when there is none, at P itself) and
// ends after the next ">" (or at the end of the text); the scan goes on after it. Whatever
// follows the last ">" (all of the text when there is none) is text, not tag: it is one run of
// its own at the end, and a tag run reaching into it is cut there.
class TagRuns {
public:
    struct Run {
        qsizetype start = 0;
        qsizetype end = 0;
        bool tag = false;
    };

    explicit TagRuns(QByteArrayView text);
    // The next run in order of position; false when there is none left. Runs never overlap and
    // are never empty; the gaps between tag runs are left as they are.
    bool next(Run &run);

private:
    QByteArrayView m_text;
    qsizetype m_position = 0;
    qsizetype m_afterLastTag = 0;
    bool m_tailGiven = false;
};
