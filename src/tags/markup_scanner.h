#pragma once

#include <QByteArrayView>

#include <functional>

// Tells which bytes of a page are text, as a browser's tokenizer reads them: everything but
// tags (their attribute values included), comments, declarations ("<!DOCTYPE ...>", "<?...>")
// and the contents of the elements whose text a browser shows or runs as it is (SCRIPT, STYLE,
// XMP, IFRAME, NOEMBED, NOFRAMES; after PLAINTEXT, the rest of the page). The text of TITLE and
// TEXTAREA is text, though no tag starts inside it. The bytes are any ASCII-compatible
// encoding (the edit control's UTF-8).
//
// The page is read a slice at a time, in order, with no recursion and nothing kept but a few
// bytes of state, so a page of any size costs one pass.
class MarkupScanner {
public:
    // At most this many bytes at the end of a slice are left unread because what they are
    // depends on what follows ("<!-" may begin a comment, "</scr" the end of a SCRIPT).
    static constexpr qsizetype kLongestHeldBack = 16;

    // Reads `slice`, which follows on from the bytes read so far, and calls `text(from, to)`
    // for each run of text in it, in order (offsets in the slice). Answers how many of its bytes
    // were read; the rest must come again at the start of the next slice. With `last` the slice
    // ends the page (or the bytes to be read) and all of it is read. The state after a read is
    // that at the offset returned: when the last run of text ends there, reading may go on from
    // any place inside that run instead.
    qsizetype read(QByteArrayView slice, bool last, const std::function<void(qsizetype, qsizetype)> &text);

    // Whether the bytes read so far end in text.
    bool inText() const { return m_state == State::Text || (m_state == State::RawText && m_rawIsText); }

private:
    enum class State {
        Text,
        Tag,         // from the tag's name to its ">"
        Comment,     // after "<!--"
        Declaration, // "<!...", "<?..." or "</" and no letter, to the next ">"
        RawText,     // the contents of SCRIPT, STYLE, TITLE..., to their end tag
        PlainText,   // after PLAINTEXT, to the end
    };
    // The elements whose contents are read whole up to their end tag.
    enum class RawKind { Raw, Escapable, Plain };

    // Each reads from `at` and answers where reading goes on, or -1 when the slice ends too soon
    // to tell what its last bytes are (readComment and readRawText then leave the place to read
    // again from in m_heldAt). readLessThan reads what begins at the "<" at `at`.
    qsizetype readLessThan(QByteArrayView slice, qsizetype at, bool last);
    void beginTag(bool startTag);
    qsizetype readTag(QByteArrayView slice, qsizetype at);
    qsizetype readComment(QByteArrayView slice, qsizetype at, bool last);
    qsizetype readRawText(QByteArrayView slice, qsizetype at, bool last,
                          const std::function<void(qsizetype, qsizetype)> &text);
    void endTag();

    State m_state = State::Text;
    // Inside a tag: its name so far (lower case; only short names matter), whether it is a
    // start tag, and where in its attributes the reading is.
    char m_name[12] = {};
    int m_nameLength = 0;
    bool m_nameDone = false;
    bool m_startTag = false;
    bool m_afterEquals = false;
    char m_quote = 0;
    // Inside raw text: the name of the element that ends it, and whether its contents are text.
    char m_rawName[12] = {};
    int m_rawNameLength = 0;
    bool m_rawIsText = false;
    qsizetype m_heldAt = 0;
};
