#include "tags/tag_pairs.h"

#include "tags/open_elements.h"
#include "tags/tag_tokens.h"

#include <QByteArray>

#include <algorithm>

namespace {

// The reaches tried one after the other: most partners lie near.
constexpr qsizetype kReaches[] = {1 << 14, 1 << 18, kTagPairReach};

// A stretch of the page around what is looked for, read from a safe start.
struct Window {
    QByteArray bytes;
    qsizetype pageStart = 0; // where bytes begin in the page
    qsizetype readFrom = 0;  // where reading them may begin
    bool cutBefore = false;
    bool cutAfter = false;
    bool quirks = false;
};

Window windowAround(const ReadPageBytes &read, qsizetype pageLength, qsizetype from, qsizetype to, qsizetype reach, bool quirks)
{
    Window window;
    window.pageStart = std::max<qsizetype>(0, from - reach);
    const qsizetype end = std::min(pageLength, to + reach);
    window.bytes.resize(end - window.pageStart);
    read(window.pageStart, window.bytes.size(), window.bytes.data());
    window.cutBefore = window.pageStart > 0;
    window.cutAfter = end < pageLength;
    window.quirks = quirks;
    if (window.cutBefore)
        window.readFrom = safeStartOfCut(window.bytes);
    return window;
}

bool pageIsQuirks(const ReadPageBytes &read, qsizetype pageLength)
{
    QByteArray first(std::min<qsizetype>(pageLength, 1024), Qt::Uninitialized);
    read(0, first.size(), first.data());
    return isQuirksPage(first);
}

ByteStretch inPage(const Window &window, qsizetype start, qsizetype end)
{
    return {window.pageStart + start, window.pageStart + end};
}

// What a window tells: an answer, or that a wider one must be read.
template <class Answer>
struct Reading {
    bool settled = false;
    Answer answer{};
};

Reading<TagPair> pairIn(const Window &window, qsizetype caret)
{
    caret -= window.pageStart;
    Reading<TagPair> reading;
    TagPair &pair = reading.answer;
    if (window.readFrom > caret)
        return {true, pair}; // inside a comment or raw text that began before the window
    int caretElement = 0;        // the element the caret's start tag opened
    const TagToken *caretEndTag = nullptr;
    bool ended = false;
    bool unsure = false;
    OpenElements open(window.cutBefore, window.quirks,
                      [&](const OpenElements::Element &element, const TagToken *closer, bool certain) {
                          const bool byCaretTag = caretEndTag && closer == caretEndTag;
                          if ((caretElement == 0 || element.id != caretElement) && !byCaretTag)
                              return;
                          ended = true;
                          // An element the page may have closed earlier counts only once it is sure.
                          unsure = !certain;
                          if (closer) {
                              pair.kind = TagPair::Kind::Paired;
                              pair.partner = byCaretTag ? inPage(window, element.tagStart, element.tagEnd)
                                                        : inPage(window, closer->start, closer->end);
                          }
                      });
    TagTokens tokens(window.bytes, window.readFrom);
    for (TagToken token = tokens.next(); token.kind != TagToken::Kind::End && !ended; token = tokens.next()) {
        const bool holdsCaret = token.start < caret && caret < token.end;
        if (caretElement == 0 && token.end > caret && !holdsCaret)
            return {true, pair}; // the caret is before this token, in no tag
        switch (token.kind) {
        case TagToken::Kind::Unfinished:
            // A tag the window ends inside: the window's end, or the page's (where it is none).
            if (holdsCaret) {
                reading.settled = !window.cutAfter;
                pair = {};
                return reading;
            }
            break;
        case TagToken::Kind::Text:
            if (holdsCaret)
                return {true, pair};
            break;
        case TagToken::Kind::StartTag: {
            const int id = open.startTag(token);
            if (!holdsCaret)
                break;
            pair = {TagPair::Kind::Unpaired, inPage(window, token.start, token.end), {}, true};
            if (id == 0)
                return {true, pair};
            caretElement = id;
            break;
        }
        case TagToken::Kind::EndTag:
            if (!holdsCaret) {
                open.endTag(token);
                break;
            }
            pair = {TagPair::Kind::Unpaired, inPage(window, token.start, token.end), {}, false};
            caretEndTag = &token;
            // An end tag that closes nothing in a cut window may close what lies before it.
            if (!open.endTag(token) && window.cutBefore && open.searchReachedBottom())
                return reading;
            return {!unsure, pair};
        case TagToken::Kind::End:
            break;
        }
    }
    if (unsure)
        return reading;
    reading.settled = ended || caretElement == 0 || !window.cutAfter;
    return reading;
}

} // namespace

TagPair findTagPair(const ReadPageBytes &read, qsizetype pageLength, qsizetype caret)
{
    if (caret <= 0 || caret >= pageLength)
        return {};
    const bool quirks = pageIsQuirks(read, pageLength);
    TagPair last;
    for (const qsizetype reach : kReaches) {
        const Window window = windowAround(read, pageLength, caret, caret, reach, quirks);
        const Reading<TagPair> reading = pairIn(window, caret);
        if (reading.settled)
            return reading.answer;
        last = reading.answer;
        if (!window.cutBefore && !window.cutAfter)
            break;
    }
    // Past the reach: no partner.
    if (last.kind == TagPair::Kind::Paired)
        last.kind = TagPair::Kind::Unpaired;
    return last;
}

namespace {

Reading<std::optional<ByteStretch>> holderIn(const Window &window, qsizetype from, qsizetype to)
{
    from -= window.pageStart;
    to -= window.pageStart;
    Reading<std::optional<ByteStretch>> reading;
    if (window.readFrom > from)
        return reading;
    QVector<int> heldOpen; // the ids of the elements open where the stretch begins, in order
    bool looking = false;
    bool unsure = false;
    OpenElements open(window.cutBefore, window.quirks,
                      [&](const OpenElements::Element &element, const TagToken *closer, bool certain) {
                          if (!looking || reading.answer || !closer || closer->end < to ||
                              !std::binary_search(heldOpen.cbegin(), heldOpen.cend(), element.id))
                              return;
                          if (element.tagStart == from && closer->end == to)
                              return;
                          unsure = !certain;
                          reading.answer = inPage(window, element.tagStart, closer->end);
                      });
    bool closedUnseen = false; // an end tag after the stretch closed nothing the window shows
    TagTokens tokens(window.bytes, window.readFrom);
    for (TagToken token = tokens.next(); token.kind != TagToken::Kind::End && !reading.answer; token = tokens.next()) {
        if (!looking && token.start >= from) {
            looking = true;
            for (const OpenElements::Element &element : open.elements())
                heldOpen.append(element.id);
        }
        if (token.kind == TagToken::Kind::StartTag)
            open.startTag(token);
        else if (token.kind == TagToken::Kind::EndTag && !open.endTag(token) && looking && open.searchReachedBottom())
            closedUnseen = true;
    }
    if (unsure)
        return {false, {}};
    reading.settled = reading.answer || (!window.cutAfter && !(window.cutBefore && closedUnseen));
    return reading;
}

} // namespace

std::optional<ByteStretch> findElementHolding(const ReadPageBytes &read, qsizetype pageLength, qsizetype from, qsizetype to)
{
    if (from < 0 || to > pageLength || from > to)
        return std::nullopt;
    const bool quirks = pageIsQuirks(read, pageLength);
    for (const qsizetype reach : kReaches) {
        const Window window = windowAround(read, pageLength, from, to, reach, quirks);
        const Reading<std::optional<ByteStretch>> reading = holderIn(window, from, to);
        if (reading.settled)
            return reading.answer;
        if (!window.cutBefore && !window.cutAfter)
            break;
    }
    return std::nullopt;
}
