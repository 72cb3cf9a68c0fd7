#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <optional>

// A stretch [start, end) of a page's bytes.
struct ByteStretch {
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const ByteStretch &, const ByteStretch &) = default;
};

// The tag that holds the caret and the tag it pairs with, as a browser pairs them: implicit ends
// count (an LI ended by the next LI has no end tag of its own), tags inside comments, raw text
// (SCRIPT, STYLE...) and attribute values are no tags.
struct TagPair {
    enum class Kind {
        NoTag,    // the caret is in no tag
        Paired,   // the tag and its partner
        Unpaired, // a tag without a partner: a void element, an end tag that closes nothing, a start
                  // tag ended implicitly, or a partner farther than kTagPairReach
    };
    Kind kind = Kind::NoTag;
    ByteStretch tag;
    ByteStretch partner; // when Paired
    bool startTag = false; // whether `tag` is the start tag

    // The whole element, from its start tag's "<" to after its end tag's ">"; when Paired.
    ByteStretch element() const { return startTag ? ByteStretch{tag.start, partner.end} : ByteStretch{partner.start, tag.end}; }
};

// How far each way from the caret a partner is looked for.
inline constexpr qsizetype kTagPairReach = 1 << 20;

// Copies the page's bytes [from, from + length) into `into`.
using ReadPageBytes = std::function<void(qsizetype from, qsizetype length, char *into)>;

// The tag that strictly holds byte position `caret` (after its "<", before or at its ">") of a page
// of `pageLength` UTF-8 bytes, and its partner. Reads growing stretches around the caret, never
// more than kTagPairReach each way.
TagPair findTagPair(const ReadPageBytes &read, qsizetype pageLength, qsizetype caret);

// The innermost element with both its tags in the page that holds [from, to) and is larger than
// it; none past kTagPairReach each way.
std::optional<ByteStretch> findElementHolding(const ReadPageBytes &read, qsizetype pageLength, qsizetype from, qsizetype to);
