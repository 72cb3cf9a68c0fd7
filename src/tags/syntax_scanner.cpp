/*
 * Sorts a page's bytes into syntax classes with a state machine: HTML on the outside, CSS or
 * JavaScript within style and script elements and the attributes that hold them. nextRun() passes
 * in one go over bytes that can't change the state and leaves the others to next(), which hands
 * one byte to html() and from there to the reader of that state. Those readers look ahead but
 * don't move the place; next() steps over the byte once they return. What looking ahead has
 * settled is kept in the state as a run, whose bytes then get their class without being read
 * again.
 */
#include "tags/syntax_scanner.h"

#include <array>
#include <string_view>

namespace {

enum Html : quint8 {
    Data,
    RcData,
    RawText,
    PlainText,
    Script,
    ScriptNotJs,
    Style,
    TagName,
    BeforeAttribute,
    AttributeName,
    AfterAttributeName,
    BeforeValue,
    ValueQuoted,
    ValueUnquoted,
    AfterValue,
    SelfClosing,
    Embedded,  // a style="" or on...="" value
    CommentBody,
    SsiBody,
    Bogus,  // "<!" or "<?" up to ">"
    BogusComment,  // "</" and no name, up to ">"
};

// Raw-text elements: their content is not read as tags up to their own end tag.
enum Element : quint8 { NoElement, ScriptElement, StyleElement, Textarea, Title, Xmp, Iframe, Noembed, Noframes, Plaintext };
// Indexed by Element, so both must keep the same order. The names are lower case and end in a zero
// byte, as peekIs() needs.
constexpr std::array<std::string_view, 10> kElementNames{"",    "script", "style",   "textarea", "title",
                                                         "xmp", "iframe", "noembed", "noframes", "plaintext"};

enum Attribute : quint8 { PlainAttribute, StyleAttribute, HandlerAttribute, TypeAttribute };

// These share one field with no clash of bits: a style="" value is read as CSS while its tag is
// still open, and must not disturb what is known of the tag.
enum Flag : quint8 { EndTag = 1, NotJs = 2, AtRuleOfDeclarations = 4 };

// Comment, Css and Js are all kept in `sub`, and the html state tells which one is meant. Zero is
// the resting state in each.
enum Comment : quint8 { CommentText, CommentStart, CommentStartDash, CommentEndDash, CommentEnd, CommentEndBang };

enum Css : quint8 { CssNone, CssInComment, CssCommentStar, CssString, CssStringEscape, CssInNumber, CssUnit, CssHash, CssAtName, CssName };
// What a name or mark in CSS means by its place. It outlives the single token, which `sub`
// follows.
enum CssContext : quint8 { Selectors, Declarations, Value, Prelude };
// The last bit of the 16-bit `ruleLists`, which has one bit for each depth.
constexpr quint8 kDeepestCss = 15;

enum Js : quint8 {
    JsNone,
    JsName,
    JsInNumber,
    JsInString,
    JsStringEscape,
    JsTemplate,
    JsTemplateEscape,
    JsLineComment,
    JsBlockComment,
    JsBlockStar,
    JsInRegex,
    JsRegexEscape,
    JsRegexSet,
    JsRegexSetEscape,
    JsRegexFlags,
};
// What js() remembers between tokens, chiefly whether a "/" would start a regular expression or
// divide, and within a number whether a sign may follow.
enum JsFlag : quint8 { RegexMayStart = 1, AfterDot = 2, InSubstitution = 4, Exponent = 8, Hex = 16 };

bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isLineEnd(int c) { return c == '\n' || c == '\r'; }
bool isAlpha(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isHexDigit(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool isAlnum(int c) { return isAlpha(c) || isDigit(c); }
// Bytes from 0x80 on are parts of UTF-8 characters and count as letters of a name. The negative
// value that stands for the end of the text matches none of these tests.
bool isCssName(int c) { return isAlnum(c) || c == '-' || c == '_' || c >= 0x80; }
bool isJsName(int c) { return isAlnum(c) || c == '_' || c == '$' || c >= 0x80; }
bool isJsNameStart(int c) { return isAlpha(c) || c == '_' || c == '$' || c >= 0x80; }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Keywords after which a "/" starts a regular expression rather than a division.
constexpr std::array<std::string_view, 21> kKeywordsBeforeExpression{
    "return", "typeof", "instanceof", "in",    "of",   "new",    "delete", "void",  "throw", "case",  "do",
    "else",   "yield",  "await",      "break", "continue", "export", "default", "extends", "import", "with"};
// A word of more than ten bytes in either keyword list would never be found: js() compares no
// longer ones.
constexpr std::array<std::string_view, 24> kOtherKeywords{
    "catch", "class", "const",  "debugger", "finally", "for",   "function", "if",    "switch", "try",  "var",   "while",
    "let",   "static", "async", "this",     "super",   "null",  "true",     "false", "get",    "set",  "enum",  "from"};
// Of those, the ones a value: a "/" after them divides.
constexpr std::array<std::string_view, 5> kValueKeywords{"this", "super", "null", "true", "false"};

// At-rules whose block holds declarations straight away; the block of another at-rule is read as a
// list of rules. Names here must be lower case and shorter than the 20 bytes css() measures.
constexpr std::array<std::string_view, 5> kDeclarationAtRules{"font-face", "page", "counter-style", "property", "viewport"};

// Lower case, as the attribute's value is lowered before it is looked up. The longest has 24
// bytes, which the reading limit in inTag() must stay above.
constexpr std::array<std::string_view, 16> kJsTypes{
    "text/javascript",   "module",          "application/javascript", "application/ecmascript", "application/x-javascript",
    "application/x-ecmascript", "text/ecmascript", "text/jscript", "text/livescript", "text/x-javascript", "text/x-ecmascript",
    "text/javascript1.1", "text/javascript1.2", "text/javascript1.3", "text/javascript1.4", "text/javascript1.5"};

// Compares exactly, case included: right for JavaScript's keywords, while other callers lower the
// word first.
template <std::size_t N>
bool among(const std::array<std::string_view, N> &words, std::string_view word)
{
    for (std::string_view w : words) {
        if (w == word)
            return true;
    }
    return false;
}

} // namespace

// `state` must be the one that stood at `from`, since nothing before that place is read. The size
// is taken once, here.
SyntaxScanner::SyntaxScanner(const SplitBytes &text, qsizetype from, SyntaxState state)
    : m_text(text), m_pos(from), m_size(text.size()), m_state(state)
{
}

// `lowerWord` must be lower case and end in a zero byte. Only the bytes of the word are compared,
// so a caller that needs a whole word checks its length or the byte after it as well.
bool SyntaxScanner::peekIs(qsizetype ahead, const char *lowerWord) const
{
    for (qsizetype i = 0; lowerWord[i]; ++i) {
        if (lower(peek(ahead + i)) != lowerWord[i])
            return false;
    }
    return true;
}

// An answer equal to `limit` may mean a longer word. Callers therefore pass a limit above the
// longest name they look for, so that a cut word is not taken for a whole one.
qsizetype SyntaxScanner::wordLength(qsizetype ahead, qsizetype limit, bool jsName) const
{
    qsizetype length = 0;
    while (length < limit) {
        const int c = peek(ahead + length);
        if (!(jsName ? isJsName(c) : (isAlnum(c) || c == '-')))
            break;
        ++length;
    }
    return length;
}

// `length` counts the byte being read, which next() steps over itself, so one less is kept: "<!--"
// is a run of 4 and leaves 3. It must be from 1 to 256 to fit the byte; the longest asked for is
// 34, a named reference.
void SyntaxScanner::startRun(int length, SyntaxClass cls)
{
    m_state.runLeft = quint8(length - 1);
    m_state.runClass = quint8(cls);
}

namespace {

// Looked up by byte value, so that skipUntil() makes one test a byte however many stops there are.
// The casts keep bytes from 0x80 on from becoming negative indexes.
struct StopTable {
    bool stops[256] = {};
    constexpr StopTable(std::string_view bytes, bool blanks = false, bool lineEnds = false)
    {
        for (char c : bytes)
            stops[static_cast<unsigned char>(c)] = true;
        if (blanks) {
            for (char c : {' ', '\t', '\n', '\r', '\f'})
                stops[static_cast<unsigned char>(c)] = true;
        }
        if (lineEnds)
            stops['\n'] = stops['\r'] = true;
    }
};
constexpr StopTable kTextStops("<&");
constexpr StopTable kRawStops("<");
constexpr StopTable kCommentStops("-");
constexpr StopTable kDoubleQuotedStops("\"&");
constexpr StopTable kSingleQuotedStops("'&");
constexpr StopTable kTagNameStops("/>", true);
constexpr StopTable kAttributeNameStops("/>=", true);
// "<" stops the script and style tables because an end tag there closes the element even inside a
// string or comment.
constexpr StopTable kJsDoubleStops("\"\\<", false, true);
constexpr StopTable kJsSingleStops("'\\<", false, true);
constexpr StopTable kJsLineCommentStops("<", false, true);
constexpr StopTable kStarStops("*<");

} // namespace

// The place is counted in a local: a byte read may alias the scanner's own fields, which would
// be read again from memory after every byte.
void SyntaxScanner::skipUntil(const bool *stops, qsizetype limit)
{
    // The text lies in two pieces, and a place counts through both: with a head of 100 bytes,
    // place 130 is byte 30 of the tail.
    const qsizetype headSize = m_text.head.size();
    qsizetype pos = m_pos;
    if (pos < headSize) {
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_text.head.data());
        const qsizetype end = std::min(limit, headSize);
        while (pos < end && !stops[bytes[pos]])
            ++pos;
        // Done if a stop was found or the limit lies within the head. Otherwise `pos` is now the
        // head's size and the search goes on at the tail's first byte.
        if (pos < end || end == limit) {
            m_pos = pos;
            return;
        }
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_text.tail.data());
    const qsizetype end = std::min(limit, m_size);
    while (pos < end && !stops[bytes[pos - headSize]])
        ++pos;
    m_pos = pos;
}

// Reads on to `limit` at most and gives the one class of all the bytes passed. It expects to stand
// before the limit, as next() takes a byte in any case. Two calls in a row may give the same
// class.
SyntaxClass SyntaxScanner::nextRun(qsizetype limit)
{
    limit = std::min(limit, m_size);
    if (m_state.runLeft > 0) {
        // A limit may cut a run; the rest stays in the state and goes on in the next call. With 7
        // bytes left and a limit 3 bytes on, 3 are taken and 4 are kept.
        const qsizetype taken = std::min<qsizetype>(m_state.runLeft, limit - m_pos);
        if (taken > 0) {
            m_state.runLeft = quint8(m_state.runLeft - taken);
            m_pos += taken;
            return SyntaxClass(m_state.runClass);
        }
    }
    const qsizetype start = m_pos;
    const bool *stops = nullptr;
    SyntaxClass cls = SyntaxClass::Text;
    // Picks the states where a byte outside the table changes neither state nor class. A state
    // added here needs each byte that its reader acts on among its stops, or the skip would run
    // over it.
    switch (m_state.html) {
    case Data:
        stops = kTextStops.stops;
        break;
    case RawText:
    case ScriptNotJs:
        stops = kRawStops.stops;
        break;
    case CommentBody:
    case SsiBody:
        // Only in the midst of a comment: after a dash or just after the opening, the next byte
        // decides whether the comment ends, so it goes through next().
        if (m_state.sub == CommentText) {
            stops = kCommentStops.stops;
            cls = m_state.html == CommentBody ? SyntaxClass::Comment : SyntaxClass::Ssi;
        }
        break;
    case ValueQuoted:
        stops = m_state.quote == '"' ? kDoubleQuotedStops.stops : kSingleQuotedStops.stops;
        cls = SyntaxClass::AttributeValue;
        break;
    case TagName:
        stops = kTagNameStops.stops;
        cls = SyntaxClass::TagName;
        break;
    case AttributeName:
        stops = kAttributeNameStops.stops;
        cls = SyntaxClass::AttributeName;
        break;
    case Script:
        if (m_state.sub == JsInString) {
            stops = m_state.js & Hex ? kJsSingleStops.stops : kJsDoubleStops.stops;
            cls = SyntaxClass::JsString;
        } else if (m_state.sub == JsLineComment) {
            stops = kJsLineCommentStops.stops;
            cls = SyntaxClass::JsComment;
        } else if (m_state.sub == JsBlockComment) {
            stops = kStarStops.stops;
            cls = SyntaxClass::JsComment;
        }
        break;
    case Style:
        if (m_state.sub == CssInComment) {
            stops = kStarStops.stops;
            cls = SyntaxClass::CssComment;
        }
        break;
    default:
        break;
    }
    if (stops) {
        skipUntil(stops, limit);
        // Nothing passed means that a stop stands right here, and it has to be read by its state.
        if (m_pos > start)
            return cls;
    }
    return next();
}

SyntaxClass SyntaxScanner::next()
{
    SyntaxClass cls;
    if (m_state.runLeft > 0) {
        --m_state.runLeft;
        cls = SyntaxClass(m_state.runClass);
    } else {
        // The place moves only after the reading, so that for each reader peek(0) is the byte it
        // was given and peek(1) the one after.
        cls = html(peek(0));
    }
    ++m_pos;
    return cls;
}

// Gives the class of `c` and sets the state for the byte after it. States within a tag go to
// inTag() by the default.
SyntaxClass SyntaxScanner::html(int c)
{
    switch (m_state.html) {
    case Data:
        if (c == '<')
            return tagOpen(c);
        return c == '&' ? reference() : SyntaxClass::Text;
    case RcData:
        if (c == '<' && rawTextEnds())
            return SyntaxClass::TagMark;
        return c == '&' ? reference() : SyntaxClass::Text;
    case RawText:
    case ScriptNotJs:
        return c == '<' && rawTextEnds() ? SyntaxClass::TagMark : SyntaxClass::Text;
    case PlainText:
        return SyntaxClass::Text;
    case Script:
        // The end tag is looked for before the script is read, so "</script>" ends the element
        // even within a string, as it does in a browser.
        return c == '<' && rawTextEnds() ? SyntaxClass::TagMark : js(c);
    case Style:
        return c == '<' && rawTextEnds() ? SyntaxClass::TagMark : css(c);
    case Embedded:
        // embeddedEnds() has changed the state by now: AfterValue means that a closing quote was
        // met, which belongs to the value, while a blank or ">" belongs to the tag.
        if (embeddedEnds(c))
            return m_state.html == AfterValue ? SyntaxClass::AttributeValue : SyntaxClass::TagMark;
        return m_state.attribute == StyleAttribute ? css(c) : js(c);
    case CommentBody:
        return comment(c, SyntaxClass::Comment);
    case SsiBody:
        return comment(c, SyntaxClass::Ssi);
    case Bogus:
    case BogusComment: {
        const SyntaxClass cls = m_state.html == Bogus ? SyntaxClass::Declaration : SyntaxClass::Comment;
        if (c == '>')
            m_state.html = Data;
        return cls;
    }
    default:
        return inTag(c);
    }
}

// Decides by the bytes after "<" what it opens. If they fit nothing, as in "a < b", it is text and
// the state stays as it was.
SyntaxClass SyntaxScanner::tagOpen(int)
{
    const int after = peek(1);
    if (isAlpha(after)) {
        // The longest name has 9 bytes, so a limit of 10 keeps a longer word from matching. The
        // byte after the name is checked too: "<title:x>" is no title.
        const qsizetype length = wordLength(1, 10);
        const int end = peek(1 + length);
        m_state.element = NoElement;
        if (isBlank(end) || end == '/' || end == '>' || end < 0) {
            for (quint8 e = ScriptElement; e < kElementNames.size(); ++e) {
                if (qsizetype(kElementNames[e].size()) == length && peekIs(1, kElementNames[e].data()))
                    m_state.element = e;
            }
        }
        m_state.flags = 0;
        m_state.html = TagName;
        return SyntaxClass::TagMark;
    }
    if (after == '/') {
        const int first = peek(2);
        if (isAlpha(first)) {
            // An end tag needs no element: its content is not read in any special way, whatever
            // its name.
            m_state.flags = EndTag;
            m_state.element = NoElement;
            m_state.html = TagName;
            startRun(2, SyntaxClass::TagMark);
            return SyntaxClass::TagMark;
        }
        if (first == '>') {  // "</>" is dropped by the browser
            startRun(3, SyntaxClass::TagMark);
            return SyntaxClass::TagMark;
        }
        // The text ends after "</", so there is no tag yet.
        if (first < 0)
            return SyntaxClass::Text;
        m_state.html = BogusComment;
        startRun(2, SyntaxClass::Comment);
        return SyntaxClass::Comment;
    }
    if (after == '!' && peek(2) == '-' && peek(3) == '-') {
        const bool ssi = peek(4) == '#';
        const SyntaxClass cls = ssi ? SyntaxClass::Ssi : SyntaxClass::Comment;
        m_state.html = ssi ? SsiBody : CommentBody;
        // The run covers "<!--", and the state after it lets "<!-->" and "<!--->" end the comment
        // at once.
        m_state.sub = CommentStart;
        startRun(4, cls);
        return cls;
    }
    if (after == '!' || after == '?') {
        m_state.html = Bogus;
        return SyntaxClass::Declaration;
    }
    return SyntaxClass::Text;
}

// Called at a "<" within an element whose content is not read as tags. Only an end tag with that
// element's own name closes it, so "</b>" in a script stays script. On success the state has
// changed to that of a tag; on failure it is untouched.
bool SyntaxScanner::rawTextEnds()
{
    if (peek(1) != '/')
        return false;
    const std::string_view name = kElementNames[m_state.element];
    if (!peekIs(2, name.data()))
        return false;
    const int end = peek(2 + qsizetype(name.size()));
    if (!(isBlank(end) || end == '/' || end == '>'))
        return false;
    // Clears whatever the script or style had open, such as a string or a block, so that none of
    // it reaches the page after it.
    m_state = SyntaxState{};
    m_state.html = TagName;
    m_state.flags = EndTag;
    startRun(2, SyntaxClass::TagMark);
    return true;
}

// Called at the ">" of a tag. The start tag's element picks how the content is read; "<script/>"
// opens a script too, as the slash has no say here.
void SyntaxScanner::afterTagEnd()
{
    // Both are read before the state is cleared. The element is put back after it, since
    // rawTextEnds() needs it to know which end tag to look for.
    const quint8 element = m_state.flags & EndTag ? quint8(NoElement) : m_state.element;
    const bool notJs = m_state.flags & NotJs;
    m_state = SyntaxState{};
    m_state.element = element;
    switch (element) {
    case ScriptElement:
        m_state.html = notJs ? ScriptNotJs : Script;
        m_state.js = RegexMayStart;
        break;
    case StyleElement:
        m_state.html = Style;
        // Bit 0: the top level of a style sheet holds rules, not declarations.
        m_state.ruleLists = 1;
        break;
    case Textarea:
    case Title:
        m_state.html = RcData;
        break;
    case Xmp:
    case Iframe:
    case Noembed:
    case Noframes:
        m_state.html = RawText;
        break;
    case Plaintext:
        m_state.html = PlainText;
        break;
    default:
        m_state.html = Data;
    }
}

// Reads one byte of a tag. Where a byte ends one part and also belongs to the next, the state is
// changed and the loop reads the same byte again, so each pass that goes round must have changed
// the state.
SyntaxClass SyntaxScanner::inTag(int c)
{
    // Looks at the whole name at its first byte, because the value's reading depends on it.
    // "onclick" has 7 bytes and starts with "on": a handler. Names of more than 16 bytes count as
    // plain, and so do those of an end tag.
    const auto attributeStarts = [this] {
        const qsizetype length = wordLength(0, 16);
        const int end = peek(length);
        const bool whole = isBlank(end) || end == '=' || end == '>' || end == '/' || end < 0;
        m_state.attribute = PlainAttribute;
        if (whole && !(m_state.flags & EndTag)) {
            if (length == 5 && peekIs(0, "style"))
                m_state.attribute = StyleAttribute;
            else if (length > 2 && peekIs(0, "on"))
                m_state.attribute = HandlerAttribute;
            else if (length == 4 && peekIs(0, "type") && m_state.element == ScriptElement)
                m_state.attribute = TypeAttribute;
        }
        m_state.html = AttributeName;
        return SyntaxClass::AttributeName;
    };
    for (;;) {
        switch (m_state.html) {
        case TagName:
            if (isBlank(c)) {
                m_state.html = BeforeAttribute;
                return SyntaxClass::TagMark;
            }
            if (c == '/') {
                m_state.html = SelfClosing;
                return SyntaxClass::TagMark;
            }
            if (c == '>') {
                afterTagEnd();
                return SyntaxClass::TagMark;
            }
            return SyntaxClass::TagName;
        case BeforeAttribute:
        case AfterAttributeName:
            if (isBlank(c))
                return SyntaxClass::TagMark;
            if (c == '/') {
                m_state.html = SelfClosing;
                return SyntaxClass::TagMark;
            }
            if (c == '>') {
                afterTagEnd();
                return SyntaxClass::TagMark;
            }
            // "=" leads to a value only after a name. Straight after a blank that follows no name,
            // it starts a name itself.
            if (c == '=' && m_state.html == AfterAttributeName) {
                m_state.html = BeforeValue;
                return SyntaxClass::TagMark;
            }
            return attributeStarts();
        case AttributeName:
            if (isBlank(c)) {
                m_state.html = AfterAttributeName;
                return SyntaxClass::TagMark;
            }
            if (c == '/' || c == '>') {
                // The name has ended without a value; the same byte is read again as one after a
                // name.
                m_state.html = AfterAttributeName;
                continue;
            }
            if (c == '=') {
                m_state.html = BeforeValue;
                return SyntaxClass::TagMark;
            }
            return SyntaxClass::AttributeName;
        case BeforeValue: {
            if (isBlank(c))
                return SyntaxClass::TagMark;
            if (c == '>') {
                afterTagEnd();
                return SyntaxClass::TagMark;
            }
            const bool quoted = c == '"' || c == '\'';
            m_state.quote = quoted ? quint8(c) : 0;
            if (m_state.attribute == TypeAttribute) {
                // The script's type, read up to its end: anything but JavaScript makes its content data.
                QByteArray type;
                // In quotes this takes up to 33 bytes, enough for the longest known type of 24
                // with some blanks around it, which are then trimmed off.
                for (qsizetype i = quoted ? 1 : 0; i < 34; ++i) {
                    const int t = peek(i);
                    if (t < 0 || (quoted ? t == c : (isBlank(t) || t == '>')))
                        break;
                    type.append(char(lower(t)));
                }
                type = type.trimmed();
                // An empty type leaves the script JavaScript, like a missing one.
                if (!type.isEmpty() && !among(kJsTypes, std::string_view(type.constData(), type.size())))
                    m_state.flags |= NotJs;
            }
            const bool embedded = m_state.attribute == StyleAttribute || m_state.attribute == HandlerAttribute;
            if (embedded) {
                m_state.html = Embedded;
                // Both languages are made ready, as one branch serves both: CSS starts among
                // declarations, with no selector before them, and JavaScript where an expression
                // may start.
                m_state.context = Declarations;
                m_state.js = RegexMayStart;
            } else {
                m_state.html = quoted ? ValueQuoted : ValueUnquoted;
            }
            if (quoted)
                return SyntaxClass::AttributeValue;
            // With no quote, this byte is already the first of the CSS or JavaScript. This loop
            // has no case for Embedded, so it goes back through html().
            if (embedded)
                return html(c);
            continue;
        }
        case ValueQuoted:
            if (c == m_state.quote) {
                m_state.html = AfterValue;
                return SyntaxClass::AttributeValue;
            }
            return c == '&' ? reference() : SyntaxClass::AttributeValue;
        case ValueUnquoted:
            if (isBlank(c)) {
                m_state.html = BeforeAttribute;
                return SyntaxClass::TagMark;
            }
            if (c == '>') {
                afterTagEnd();
                return SyntaxClass::TagMark;
            }
            return c == '&' ? reference() : SyntaxClass::AttributeValue;
        case AfterValue:
        case SelfClosing:
            if (c == '>') {
                afterTagEnd();
                return SyntaxClass::TagMark;
            }
            if (c == '/' || isBlank(c)) {
                m_state.html = c == '/' ? SelfClosing : BeforeAttribute;
                return SyntaxClass::TagMark;
            }
            // Neither ">" nor a blank after a quote or a slash: a new attribute starts at this
            // byte, as in <a b="c"d>.
            m_state.html = BeforeAttribute;
            continue;
        default:
            return SyntaxClass::Text;
        }
    }
}

// Clears what css() and js() have set, but keeps the element and the tag's flags: <script
// onload="x"> must still open a script at its ">".
void SyntaxScanner::leaveEmbedded()
{
    m_state.sub = 0;
    m_state.context = 0;
    m_state.depth = 0;
    m_state.ruleLists = 0;
    m_state.js = 0;
    m_state.braces = 0;
    m_state.attribute = PlainAttribute;
    m_state.quote = 0;
}

// Comes before the CSS or JavaScript reader, so that the value's end wins over any string or
// comment open inside it. A quoted value ends at its own quote alone, so blanks and ">" stay part
// of it.
bool SyntaxScanner::embeddedEnds(int c)
{
    if (m_state.quote) {
        if (c != m_state.quote)
            return false;
        leaveEmbedded();
        m_state.html = AfterValue;
        return true;
    }
    if (isBlank(c)) {
        leaveEmbedded();
        m_state.html = BeforeAttribute;
        return true;
    }
    if (c == '>') {
        leaveEmbedded();
        afterTagEnd();
        return true;
    }
    return false;
}

// Follows the dashes that may lead to the end: "-->" and "--!>" end a comment, and further dashes
// before the ">" do no harm. The closing ">" still gets the comment's class, as only the bytes
// after it are read as Data.
SyntaxClass SyntaxScanner::comment(int c, SyntaxClass cls)
{
    bool ends = false;
    switch (m_state.sub) {
    case CommentStart:
    case CommentStartDash:
        if (c == '>')
            ends = true;
        else
            m_state.sub = c == '-' ? (m_state.sub == CommentStart ? CommentStartDash : CommentEnd) : CommentText;
        break;
    case CommentText:
        if (c == '-')
            m_state.sub = CommentEndDash;
        break;
    case CommentEndDash:
        m_state.sub = c == '-' ? CommentEnd : CommentText;
        break;
    case CommentEnd:
        if (c == '>')
            ends = true;
        else if (c == '!')
            m_state.sub = CommentEndBang;
        else if (c != '-')
            m_state.sub = CommentText;
        break;
    case CommentEndBang:
        if (c == '>')
            ends = true;
        else
            m_state.sub = c == '-' ? CommentEndDash : CommentText;
        break;
    }
    if (ends) {
        m_state.html = Data;
        m_state.sub = 0;
    }
    return cls;
}

// Called at "&" in text and in plain values. A numeric reference needs a digit but no ";", while a
// named one needs its ";", so the "&" in "?a=1&b=2" stays plain.
SyntaxClass SyntaxScanner::reference()
{
    const int first = peek(1);
    if (first == '#') {
        const bool hex = peek(2) == 'x' || peek(2) == 'X';
        const qsizetype start = hex ? 3 : 2;
        qsizetype digits = 0;
        while (digits < 16 && (hex ? isHexDigit(peek(start + digits)) : isDigit(peek(start + digits))))
            ++digits;
        if (digits == 0)
            return m_state.html == Data || m_state.html == RcData ? SyntaxClass::Text : SyntaxClass::AttributeValue;
        // For "&#x41;" the start is 3, with 2 digits and the ";": a run of 6.
        const qsizetype length = start + digits + (peek(start + digits) == ';' ? 1 : 0);
        startRun(int(length), SyntaxClass::Reference);
        return SyntaxClass::Reference;
    }
    if (isAlpha(first)) {
        qsizetype length = 0;
        while (length < 32 && isAlnum(peek(1 + length)))
            ++length;
        if (peek(1 + length) == ';') {
            startRun(int(length + 2), SyntaxClass::Reference);
            return SyntaxClass::Reference;
        }
    }
    return m_state.html == Data || m_state.html == RcData ? SyntaxClass::Text : SyntaxClass::AttributeValue;
}

// First goes on with the token that `sub` says is open. A byte that ends the token without being
// part of it leaves that switch by a break and is read below as the start of the next one.
SyntaxClass SyntaxScanner::css(int c)
{
    SyntaxState &s = m_state;
    const auto closeBlock = [&s] {
        if (s.depth > 0)
            --s.depth;
        // The bit of the outer block tells what is read after the brace. A "}" too many leaves the
        // depth at 0.
        s.context = s.ruleLists & (1u << s.depth) ? Selectors : Declarations;
    };
    // In "@media x{a{b:c}}" the first "{" goes to depth 1 and sets bit 1, the second to depth 2
    // and clears bit 2. The first "}" then finds bit 1 set, so selectors are read again.
    const auto openBlock = [&s](bool holdsRules) {
        if (s.depth < kDeepestCss)
            ++s.depth;
        if (holdsRules)
            s.ruleLists |= quint16(1u << s.depth);
        else
            s.ruleLists &= quint16(~(1u << s.depth));
        s.context = holdsRules ? Selectors : Declarations;
        s.flags &= ~AtRuleOfDeclarations;
    };
    switch (s.sub) {
    case CssInComment:
        if (c == '*')
            s.sub = CssCommentStar;
        return SyntaxClass::CssComment;
    case CssCommentStar:
        if (c == '/')
            s.sub = CssNone;
        else if (c != '*')
            s.sub = CssInComment;
        return SyntaxClass::CssComment;
    case CssString:
        if (c == '\\')
            s.sub = CssStringEscape;
        else if (c == s.braces || isLineEnd(c))
            s.sub = CssNone;
        return SyntaxClass::CssString;
    case CssStringEscape:
        s.sub = CssString;
        return SyntaxClass::CssString;
    case CssInNumber:
        if (isDigit(c) || c == '.')
            return SyntaxClass::CssNumber;
        if (isAlpha(c) || c == '%') {
            s.sub = CssUnit;
            return SyntaxClass::CssNumber;
        }
        s.sub = CssNone;
        break;
    case CssUnit:
        if (isAlpha(c) || c == '%')
            return SyntaxClass::CssNumber;
        s.sub = CssNone;
        break;
    case CssHash:
        if (isCssName(c))
            return SyntaxClass::CssColour;
        s.sub = CssNone;
        break;
    case CssAtName:
        if (isCssName(c))
            return SyntaxClass::CssAtRule;
        s.sub = CssNone;
        break;
    case CssName:
        // While in a name, digits and dashes belong to it: the 2 of "x2" is not read as a number.
        if (isCssName(c))
            return s.context == Declarations ? SyntaxClass::CssProperty : SyntaxClass::CssValue;
        s.sub = CssNone;
        break;
    }
    if (c == '/' && peek(1) == '*') {
        s.sub = CssInComment;
        startRun(2, SyntaxClass::CssComment);
        return SyntaxClass::CssComment;
    }
    if (c == '"' || c == '\'') {
        s.sub = CssString;
        s.braces = quint8(c);  // the string's quote: no block of braces is open in CSS
        return SyntaxClass::CssString;
    }
    if (c == '@') {
        s.sub = CssAtName;
        s.context = Prelude;
        const qsizetype length = wordLength(1, 20);
        for (std::string_view name : kDeclarationAtRules) {
            if (qsizetype(name.size()) == length && peekIs(1, name.data()))
                s.flags |= AtRuleOfDeclarations;
        }
        return SyntaxClass::CssAtRule;
    }
    // Handled ahead of the context, since a block may close after a value with no ";" before it.
    if (c == '}') {
        closeBlock();
        return SyntaxClass::CssPunctuation;
    }
    switch (s.context) {
    case Selectors:
        if (c == '{') {
            openBlock(false);
            return SyntaxClass::CssPunctuation;
        }
        return SyntaxClass::CssSelector;
    case Declarations:
        if (c == ':') {
            s.context = Value;
            return SyntaxClass::CssPunctuation;
        }
        if (c == '{') {
            // A rule nested among declarations, as in "a{&.b{".
            openBlock(false);
            return SyntaxClass::CssPunctuation;
        }
        if (isCssName(c)) {
            s.sub = CssName;
            return SyntaxClass::CssProperty;
        }
        return SyntaxClass::CssPunctuation;
    default:  // a value or an at-rule's prelude
        if (c == ';') {
            // A value is followed by more declarations. An at-rule without a block, like
            // "@import", goes back to what its surroundings hold: selectors at the top of a sheet,
            // declarations within a rule.
            s.context = s.context == Value || !(s.ruleLists & (1u << s.depth)) ? Declarations : Selectors;
            s.flags &= ~AtRuleOfDeclarations;
            return SyntaxClass::CssPunctuation;
        }
        if (c == '{') {
            // A "{" in a value shows that it was a nested rule, as in "a:hover{", so declarations
            // follow. An at-rule's block holds rules unless css() found its name in the list.
            openBlock(s.context == Prelude && !(s.flags & AtRuleOfDeclarations));
            return SyntaxClass::CssPunctuation;
        }
        if (c == '!' && peekIs(1, "important")) {
            startRun(10, SyntaxClass::CssImportant);
            return SyntaxClass::CssImportant;
        }
        if (c == '#' && s.context == Value) {
            s.sub = CssHash;
            return SyntaxClass::CssColour;
        }
        // A sign or a dot belongs to a number only if a digit follows, as in "-5px", ".5" or
        // "+.5"; "-webkit-box" is read as a name.
        if (isDigit(c) || (c == '.' && isDigit(peek(1))) ||
            ((c == '-' || c == '+') && (isDigit(peek(1)) || (peek(1) == '.' && isDigit(peek(2)))))) {
            s.sub = CssInNumber;
            return SyntaxClass::CssNumber;
        }
        if (isCssName(c))
            s.sub = CssName;
        return SyntaxClass::CssValue;
    }
}

// Goes on with the open token first, like css(), then reads `c` as the start of a new one. Each
// token that is code leaves in `s.js` whether a "/" after it divides.
SyntaxClass SyntaxScanner::js(int c)
{
    SyntaxState &s = m_state;
    switch (s.sub) {
    case JsName:
        if (isJsName(c))
            return SyntaxClass::JsCode;
        s.sub = JsNone;
        break;
    case JsInNumber:
        // In "1e+5" the "e" sets Exponent, so the sign is part of the number. In "0xE+1" the "x"
        // has set Hex, the "E" is a digit, and the "+" ends the number.
        if ((c == '+' || c == '-') && (s.js & Exponent)) {
            s.js &= ~Exponent;
            return SyntaxClass::JsNumber;
        }
        if (isJsName(c) || c == '.') {
            if (c == 'x' || c == 'X')
                s.js |= Hex;
            if (c == 'e' || c == 'E')
                s.js = (s.js & Hex) ? s.js : quint8(s.js | Exponent);
            else
                s.js &= ~Exponent;
            return SyntaxClass::JsNumber;
        }
        s.js &= ~(Exponent | Hex);
        s.sub = JsNone;
        break;
    case JsInString:
        if (c == '\\') {
            s.sub = JsStringEscape;
        } else if (isLineEnd(c)) {
            s.sub = JsNone;  // unterminated: the line break is code again
            break;
        } else if (c == (s.js & Hex ? '\'' : '"')) {
            s.sub = JsNone;
            // A finished string is a value, so a "/" after it divides.
            s.js &= ~(RegexMayStart | Hex);
        }
        return SyntaxClass::JsString;
    case JsStringEscape:
        s.sub = JsInString;
        return SyntaxClass::JsString;
    case JsTemplate:
        if (c == '\\') {
            s.sub = JsTemplateEscape;
        } else if (c == '`') {
            s.sub = JsNone;
            s.js &= ~RegexMayStart;
        } else if (c == '$' && peek(1) == '{') {
            s.sub = JsNone;
            s.js = RegexMayStart | InSubstitution;
            // Counts the braces opened within the substitution, so that in "${ {a:1}.a }" the
            // first "}" closes the object and only the second leads back to the template.
            s.braces = 0;
            startRun(2, SyntaxClass::JsString);
        }
        return SyntaxClass::JsString;
    case JsTemplateEscape:
        s.sub = JsTemplate;
        return SyntaxClass::JsString;
    case JsLineComment:
        if (isLineEnd(c)) {
            s.sub = JsNone;
            break;
        }
        return SyntaxClass::JsComment;
    case JsBlockComment:
        if (c == '*')
            s.sub = JsBlockStar;
        return SyntaxClass::JsComment;
    case JsBlockStar:
        if (c == '/')
            s.sub = JsNone;
        else if (c != '*')
            s.sub = JsBlockComment;
        return SyntaxClass::JsComment;
    case JsInRegex:
    case JsRegexSet:
        if (isLineEnd(c)) {
            s.sub = JsNone;
            break;
        }
        // Within "[...]" a "/" doesn't end the expression, as in "/[/]/". Each of the two states
        // has its own escape state, so that the scanner returns to the right one.
        if (c == '\\')
            s.sub = s.sub == JsInRegex ? JsRegexEscape : JsRegexSetEscape;
        else if (s.sub == JsInRegex && c == '[')
            s.sub = JsRegexSet;
        else if (s.sub == JsRegexSet && c == ']')
            s.sub = JsInRegex;
        else if (s.sub == JsInRegex && c == '/')
            s.sub = JsRegexFlags;
        return SyntaxClass::JsRegex;
    case JsRegexEscape:
        s.sub = JsInRegex;
        return SyntaxClass::JsRegex;
    case JsRegexSetEscape:
        s.sub = JsRegexSet;
        return SyntaxClass::JsRegex;
    case JsRegexFlags:
        if (isJsName(c))
            return SyntaxClass::JsRegex;
        s.sub = JsNone;
        // RegexMayStart has stayed set since the opening slash; the expression is now a value, so
        // in "/a/g / 2" the last "/" divides.
        s.js &= ~RegexMayStart;
        break;
    }
    // Kept apart because the lines below set `s.js` anew; without it, the "}" that ends a "${"
    // would not be known.
    const quint8 substitution = s.js & InSubstitution;
    // Blanks leave the flags alone, and comments do too, so "return /x/" still starts an
    // expression after the blank.
    if (isBlank(c))
        return SyntaxClass::JsCode;
    if (c == '/') {
        if (peek(1) == '/' || peek(1) == '*') {
            s.sub = peek(1) == '/' ? JsLineComment : JsBlockComment;
            startRun(2, SyntaxClass::JsComment);
            return SyntaxClass::JsComment;
        }
        if (s.js & RegexMayStart) {
            s.sub = JsInRegex;
            return SyntaxClass::JsRegex;
        }
        // After a division comes an operand, which may itself be a regular expression.
        s.js = RegexMayStart | substitution;
        return SyntaxClass::JsCode;
    }
    if (c == '"' || c == '\'') {
        s.sub = JsInString;
        s.js = quint8(substitution | (c == '\'' ? Hex : 0));  // Hex marks a string in single quotes
        return SyntaxClass::JsString;
    }
    if (c == '`') {
        s.sub = JsTemplate;
        s.js = 0;  // a template within a substitution ends it
        s.braces = 0;
        return SyntaxClass::JsString;
    }
    if (isDigit(c) || (c == '.' && isDigit(peek(1)))) {
        s.sub = JsInNumber;
        s.js = substitution;
        return SyntaxClass::JsNumber;
    }
    if (isJsNameStart(c)) {
        const qsizetype length = wordLength(0, 12, true);
        // The longest keyword, "instanceof", just fits the 10 bytes of `word`. The limit of 12
        // shows up longer names, which then are not copied. After a dot, as in "a.delete", the
        // word is a property's name and no keyword.
        if (!(s.js & AfterDot) && length <= 10) {
            char word[10];
            for (qsizetype i = 0; i < length; ++i)
                word[i] = char(peek(i));
            const std::string_view w(word, std::size_t(length));
            const bool beforeExpression = among(kKeywordsBeforeExpression, w);
            if (beforeExpression || among(kOtherKeywords, w)) {
                // "return" and "if" allow an expression after them; "this" and the other value
                // words are values themselves, so a "/" after them divides.
                s.js = quint8(substitution | (beforeExpression || !among(kValueKeywords, w) ? RegexMayStart : 0));
                startRun(int(length), SyntaxClass::JsKeyword);
                return SyntaxClass::JsKeyword;
            }
        }
        s.sub = JsName;
        s.js = substitution;
        return SyntaxClass::JsCode;
    }
    if (c == '<' && peekIs(1, "!--")) {  // an old page's "<!--" hides the script from browsers without it
        s.sub = JsLineComment;
        startRun(4, SyntaxClass::JsComment);
        return SyntaxClass::JsComment;
    }
    // Braces matter only within a substitution. The count stops at 255, the most its byte can
    // hold.
    if (substitution && c == '{' && s.braces < 255) {
        ++s.braces;
    } else if (substitution && c == '}') {
        if (s.braces == 0) {
            s.js = 0;
            s.sub = JsTemplate;
            return SyntaxClass::JsString;
        }
        --s.braces;
    }
    // ")" and "]" close a value, so "(a)/2" divides. After other marks, "}" among them, a "/"
    // starts a regular expression, as in "x=/a/".
    if (c == ')' || c == ']')
        s.js = substitution;
    else
        s.js = quint8(substitution | RegexMayStart | (c == '.' ? AfterDot : 0));
    return SyntaxClass::JsCode;
}
