#pragma once

#include "editor/split_bytes.h"

#include <QtGlobal>

// What a byte of a page is, as a browser reads the page: its HTML, the CSS of STYLE elements and
// style="" values, the JavaScript of SCRIPT elements and on...="" handlers.
enum class SyntaxClass : quint8 {
    Text,
    TagMark,  // "<", ">", "/", "=" and the blanks between a tag's parts
    TagName,
    AttributeName,
    AttributeValue,  // its quotes included
    Comment,
    Reference,  // "&agrave;", "&#8364;", "&#x20AC;"
    Declaration,  // DOCTYPE and every other "<!...>" or "<?...>"
    Ssi,  // "<!--#include ... -->"
    CssSelector,
    CssProperty,
    CssValue,
    CssNumber,  // its unit included
    CssColour,
    CssString,
    CssComment,
    CssAtRule,
    CssImportant,
    CssPunctuation,  // "{", "}", ":", ";" and blanks between declarations
    JsCode,  // names, operators, blanks
    JsKeyword,
    JsString,  // template literals included
    JsNumber,
    JsComment,
    JsRegex,
};
inline constexpr int kSyntaxClassCount = int(SyntaxClass::JsRegex) + 1;

// Where the scanner stands between two bytes: everything it needs to go on from there. Two equal
// states at the same place of two texts whose bytes from there on are equal give equal classes.
struct SyntaxState {
    quint8 html = 0;
    quint8 element = 0;  // the raw-text element a start tag opens, or is inside of
    quint8 attribute = 0;  // what the value of the attribute being read holds
    quint8 quote = 0;  // the quote of an embedded value; 0 for one without quotes
    quint8 flags = 0;
    quint8 sub = 0;  // the state within CSS, JavaScript or a comment
    quint8 context = 0;  // CSS: selector, declarations, value, at-rule prelude
    quint8 depth = 0;  // CSS blocks open
    quint16 ruleLists = 0;  // CSS: bit n set when the block at depth n holds rules
    quint8 js = 0;  // JavaScript flags: a regular expression may start, after a ".", ...
    quint8 braces = 0;  // "{" open within a template literal's "${"
    quint8 runLeft = 0;  // bytes still to take `runClass`, decided by looking ahead
    quint8 runClass = 0;

    bool operator==(const SyntaxState &) const = default;
};

// Reads a page's bytes from a place where it stood in `state`, one byte at a time. A byte's class
// and the state after it depend on the state before it and at most kLookahead bytes from it on.
class SyntaxScanner {
public:
    static constexpr qsizetype kLookahead = 40;

    SyntaxScanner(const SplitBytes &text, qsizetype from, SyntaxState state = {});
    // The class of the byte at position(); the scanner moves past it. Not past the end.
    SyntaxClass next();
    // The class of the bytes from position() on, as many of them as share it and the state, up to
    // `limit` (at least one byte); the scanner moves past them. The same classes and states as
    // next() byte by byte, found quicker inside text, names, values, strings and comments.
    SyntaxClass nextRun(qsizetype limit);
    qsizetype position() const { return m_pos; }
    const SyntaxState &state() const { return m_state; }
    bool atEnd() const { return m_pos >= m_size; }

private:
    // Called for most bytes outside text and values: kept where the compiler sees it.
    int peek(qsizetype ahead) const
    {
        const qsizetype at = m_pos + ahead;
        return at < m_size ? static_cast<unsigned char>(m_text.at(at)) : -1;
    }
    // Moves past the bytes up to `limit` that `stops` does not hold.
    void skipUntil(const bool *stops, qsizetype limit);
    bool peekIs(qsizetype ahead, const char *lowerWord) const;
    // How many bytes from `ahead` on are ASCII letters and digits (at most `limit`).
    qsizetype wordLength(qsizetype ahead, qsizetype limit, bool jsName = false) const;
    void startRun(int length, SyntaxClass cls);

    SyntaxClass html(int c);
    SyntaxClass tagOpen(int c);
    SyntaxClass inTag(int c);
    SyntaxClass attributeValue(int c);
    SyntaxClass comment(int c, SyntaxClass cls);
    SyntaxClass css(int c);
    SyntaxClass js(int c);
    bool embeddedEnds(int c);
    bool rawTextEnds();
    void leaveEmbedded();
    void afterTagEnd();
    SyntaxClass reference();

    SplitBytes m_text;
    qsizetype m_pos;
    qsizetype m_size;
    SyntaxState m_state;
};
