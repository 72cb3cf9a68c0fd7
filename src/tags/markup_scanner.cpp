/*
 * Splits a page into text and markup with a state machine that can stop at the end of any slice
 * and go on with the next. The read loop dispatches on m_state; the helpers move the position
 * forward and switch the state. A tag's name, its open quote and the raw element's name live in
 * members, so a construct may span slices. When the last bytes could still become different
 * things, a helper answers -1 and read returns the offset where they begin. The caller must bring
 * those bytes again in front of the new ones.
 */
#include "tags/markup_scanner.h"

#include <cstring>

namespace {

// Unknown keeps "does not match" apart from "cannot tell yet", which is what makes bytes wait for
// the next slice.
enum class Seen { Yes, No, Unknown };

constexpr char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// What ends a tag's name; a CR counts, as a browser reads it as a line feed.
constexpr bool isTagBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Whether `word` (in lower case) stands at `at`, letters compared in any case; Unknown when the
// slice ends first and more of the page follows.
Seen wordAt(QByteArrayView slice, qsizetype at, QByteArrayView word, bool last)
{
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (at + i >= slice.size())
            return last ? Seen::No : Seen::Unknown;
        // A differing byte settles the matter before the slice runs out: "<!D" is no comment at
        // once, while "<!-" stays Unknown.
        if (lowerAscii(slice[at + i]) != word[i])
            return Seen::No;
    }
    return Seen::Yes;
}

qsizetype indexOf(QByteArrayView slice, qsizetype from, char c)
{
    // Callers search on from one past the last hit, which may be the slice's end.
    if (from >= slice.size())
        return -1;
    const void *hit = std::memchr(slice.data() + from, c, size_t(slice.size() - from));
    return hit ? static_cast<const char *>(hit) - slice.data() : -1;
}

} // namespace

qsizetype MarkupScanner::read(QByteArrayView slice, bool last, const std::function<void(qsizetype, qsizetype)> &text)
{
    const qsizetype size = slice.size();
    qsizetype pos = 0;
    qsizetype runStart = -1;  // where the text being read began, while in text
    const auto endRun = [&](qsizetype at) {
        // An empty run, as between two adjacent tags, is not reported.
        if (runStart >= 0 && at > runStart)
            text(runStart, at);
        runStart = -1;
    };
    while (pos < size) {
        switch (m_state) {
        case State::Text: {
            if (runStart < 0)
                runStart = pos;
            const qsizetype at = indexOf(slice, pos, '<');
            if (at < 0) {
                pos = size;
                break;
            }
            const qsizetype next = readLessThan(slice, at, last);
            if (next < 0) {
                // The text before the "<" is reported now and the state stays Text, so the next
                // slice starts cleanly at that "<".
                endRun(at);
                return at;
            }
            // A "<" that starts nothing leaves the state as Text and the run open: "a < b" comes
            // out as one run, 0 to 5.
            if (m_state != State::Text)
                endRun(at);
            pos = next;
            break;
        }
        case State::Tag:
            pos = readTag(slice, pos);
            break;
        case State::Comment: {
            const qsizetype next = readComment(slice, pos, last);
            if (next < 0)
                return m_heldAt;
            pos = next;
            break;
        }
        case State::Declaration: {
            const qsizetype at = indexOf(slice, pos, '>');
            pos = at < 0 ? size : at + 1;
            if (at >= 0)
                m_state = State::Text;
            break;
        }
        case State::RawText: {
            const qsizetype next = readRawText(slice, pos, last, text);
            if (next < 0)
                return m_heldAt;
            pos = next;
            break;
        }
        case State::PlainText:
            pos = size;
            break;
        }
    }
    // Reports something just when the slice ends in State::Text; leaving that state has already
    // closed the run, and readRawText reports its own.
    endRun(size);
    return size;
}

qsizetype MarkupScanner::readLessThan(QByteArrayView slice, qsizetype at, bool last)
{
    const qsizetype size = slice.size();
    if (at + 1 >= size)
        return last ? at + 1 : -1;
    const char next = slice[at + 1];
    if (isAsciiLetter(next)) {
        // Reading goes on at the first letter, not after it, because readTag gathers the name from
        // there.
        beginTag(true);
        return at + 1;
    }
    if (next == '/') {
        if (at + 2 >= size)
            return last ? at + 2 : -1;
        const char first = slice[at + 2];
        if (isAsciiLetter(first)) {
            beginTag(false);
            return at + 2;
        }
        // "</>", which a browser drops, and "</" with no name, read to the next ">".
        m_state = State::Declaration;
        return at + 2;
    }
    if (next == '!') {
        const Seen comment = wordAt(slice, at, "<!--", last);
        if (comment == Seen::Unknown)
            return -1;
        if (comment == Seen::No) {
            m_state = State::Declaration;
            return at + 2;
        }
        // "<!-->" and "<!--->" are whole, empty comments: read to their ">".
        const Seen shortest = wordAt(slice, at, "<!-->", last);
        const Seen shorter = wordAt(slice, at, "<!--->", last);
        // Handled as a declaration because readComment, starting after "<!--", would miss the
        // dashes already passed and run on to a later "-->".
        if (shortest == Seen::Yes || shorter == Seen::Yes) {
            m_state = State::Declaration;
            return at + 4;
        }
        // A slice ending in "<!--" or "<!---" may still turn out to be one of the short forms.
        if (shortest == Seen::Unknown || shorter == Seen::Unknown)
            return -1;
        m_state = State::Comment;
        return at + 4;
    }
    if (next == '?') {
        m_state = State::Declaration;
        return at + 1;
    }
    return at + 1;  // a "<" that starts nothing is text
}

// Clears what the previous tag left in the members. With false, as for end tags, the tag's ">"
// leads back to text and opens no raw content.
void MarkupScanner::beginTag(bool startTag)
{
    m_state = State::Tag;
    m_startTag = startTag;
    m_nameLength = 0;
    m_nameDone = false;
    m_afterEquals = false;
    m_quote = 0;
}

qsizetype MarkupScanner::readTag(QByteArrayView slice, qsizetype at)
{
    const qsizetype size = slice.size();
    for (qsizetype pos = at; pos < size; ++pos) {
        // The open quote is a member, so a value cut by the slice's end goes on in the next one,
        // and a ">" inside it ends nothing.
        if (m_quote != 0) {
            const qsizetype closing = indexOf(slice, pos, m_quote);
            if (closing < 0)
                return size;
            m_quote = 0;
            pos = closing;
            continue;
        }
        const char c = slice[pos];
        if (!m_nameDone) {
            if (!isTagBlank(c) && c != '/' && c != '>') {
                // Only the names of a few elements matter; a longer name matches none of them.
                if (m_nameLength < int(sizeof m_name))
                    m_name[m_nameLength++] = lowerAscii(c);
                continue;
            }
            // No continue here: the character that ended the name is also judged below, as it may
            // be the ">" of "<p>".
            m_nameDone = true;
        }
        if (c == '>') {
            endTag();
            return pos + 1;
        }
        // A quote opens a value just after "=", blanks allowed between. In <p "> the quote is
        // stray and the ">" still ends the tag.
        if (c == '=') {
            m_afterEquals = true;
        } else if ((c == '"' || c == '\'') && m_afterEquals) {
            m_quote = c;
            m_afterEquals = false;
        } else if (!isTagBlank(c)) {
            m_afterEquals = false;
        }
    }
    return size;
}

void MarkupScanner::endTag()
{
    m_state = State::Text;
    // A full m_name may hold the cut-off start of a longer name, so it is never compared. A name
    // added to the table must therefore stay under 12 letters.
    if (!m_startTag || m_nameLength >= int(sizeof m_name))
        return;
    struct Raw {
        QByteArrayView name;
        RawKind kind;
    };
    static constexpr Raw kRawElements[] = {
        {"script", RawKind::Raw},       {"style", RawKind::Raw},      {"xmp", RawKind::Raw},
        {"iframe", RawKind::Raw},       {"noembed", RawKind::Raw},    {"noframes", RawKind::Raw},
        {"title", RawKind::Escapable},  {"textarea", RawKind::Escapable}, {"plaintext", RawKind::Plain},
    };
    const QByteArrayView name(m_name, m_nameLength);
    for (const Raw &raw : kRawElements) {
        if (raw.name != name)
            continue;
        if (raw.kind == RawKind::Plain) {
            m_state = State::PlainText;
            return;
        }
        m_state = State::RawText;
        m_rawIsText = raw.kind == RawKind::Escapable;
        // The letters were lowered while the name was gathered, as wordAt requires of the word it
        // looks for.
        std::memcpy(m_rawName, m_name, size_t(m_nameLength));
        m_rawNameLength = m_nameLength;
        return;
    }
}

qsizetype MarkupScanner::readComment(QByteArrayView slice, qsizetype at, bool last)
{
    // Each dash is tried as a possible start. In "--->" the first one fails on the third character
    // and the second one matches.
    for (qsizetype pos = indexOf(slice, at, '-'); pos >= 0; pos = indexOf(slice, pos + 1, '-')) {
        const Seen plain = wordAt(slice, pos, "-->", last);
        const Seen bang = wordAt(slice, pos, "--!>", last);
        if (plain == Seen::Yes || bang == Seen::Yes) {
            m_state = State::Text;
            return pos + (plain == Seen::Yes ? 3 : 4);
        }
        // A slice ending in "-", "--" or "--!" may hold the start of the closing mark; reading
        // resumes from that dash.
        if (plain == Seen::Unknown || bang == Seen::Unknown) {
            m_heldAt = pos;
            return -1;
        }
    }
    return slice.size();
}

qsizetype MarkupScanner::readRawText(QByteArrayView slice, qsizetype at, bool last,
                                     const std::function<void(qsizetype, qsizetype)> &text)
{
    const qsizetype size = slice.size();
    const QByteArrayView name(m_rawName, m_rawNameLength);
    // Reports from where this call began, so it is called once on each way out. The contents of
    // SCRIPT, STYLE and their like are passed over in silence.
    const auto textUpTo = [&](qsizetype end) {
        if (m_rawIsText && end > at)
            text(at, end);
    };
    for (qsizetype pos = indexOf(slice, at, '<'); pos >= 0; pos = indexOf(slice, pos + 1, '<')) {
        Seen end = wordAt(slice, pos + 1, "/", last);
        if (end == Seen::Yes)
            end = wordAt(slice, pos + 2, name, last);
        if (end == Seen::Yes) {
            const qsizetype after = pos + 2 + name.size();
            // "</title" at the slice's end could go on as "</titles", so it waits unless the page
            // ends there.
            if (after >= size) {
                end = last ? Seen::Yes : Seen::Unknown;
            } else {
                const char c = slice[after];
                end = isTagBlank(c) || c == '/' || c == '>' ? Seen::Yes : Seen::No;
            }
        }
        if (end == Seen::Unknown) {
            // This text is not reported twice: the next slice begins at the held "<".
            textUpTo(pos);
            m_heldAt = pos;
            return -1;
        }
        if (end == Seen::Yes) {
            textUpTo(pos);
            // The name is read again as an ordinary end tag, whose ">" returns the state to text.
            beginTag(false);
            return pos + 2;
        }
    }
    textUpTo(size);
    return size;
}
