#pragma once

#include <QByteArrayView>

// The tags of a stretch of a page's UTF-8 bytes, read as a browser's tokenizer reads them: a "<"
// in text, a comment, a bogus comment ("<!x>", "<?x>") and the content of SCRIPT, STYLE, TEXTAREA
// and the other raw-text elements hold no tag, and a ">" inside a quoted attribute value ends
// none. Positions count from the stretch's start.
struct TagToken {
    enum class Kind {
        Text,       // text, comments, raw-text content: no tag
        StartTag,
        EndTag,
        Unfinished, // a tag the stretch ends inside
        End,        // nothing more
    };
    Kind kind = Kind::End;
    qsizetype start = 0;
    qsizetype end = 0;
    QByteArrayView name;     // as written, for tags
    bool selfClosing = false; // written "<x/>"
};

class TagTokens {
public:
    explicit TagTokens(QByteArrayView bytes, qsizetype from = 0) : m_bytes(bytes), m_pos(from) {}

    TagToken next();

private:
    TagToken text(qsizetype start, qsizetype end);
    TagToken tag(qsizetype lt, bool endTag);
    // Where the raw text that follows a start tag of `name` ends (its end tag's "<"), or the end.
    qsizetype rawTextEnd(QByteArrayView name, qsizetype from) const;

    QByteArrayView m_bytes;
    qsizetype m_pos;
    QByteArrayView m_rawTextOf; // the element whose raw text comes next
};

// Names are compared as the tokenizer folds them: ASCII letters in either case.
bool sameTagName(QByteArrayView a, QByteArrayView b);
// Whether a start tag of `name` is followed by raw text (SCRIPT, STYLE, TEXTAREA, TITLE, XMP,
// IFRAME, NOEMBED, NOFRAMES, NOSCRIPT), PLAINTEXT by the rest of the page.
bool hasRawText(QByteArrayView name);

// Where a stretch cut out of a page may be read from: after the end of a comment, or of a raw-text
// element, that began before the stretch and ends inside it.
qsizetype safeStartOfCut(QByteArrayView bytes);
