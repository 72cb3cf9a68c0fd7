#pragma once

// How the page an edit control edits is encoded and broken into lines. The page owns these
// facts; the control asks for them whenever it needs them and keeps no copy (EditControl::
// setEditFormat). Asked while the control lives: its owner outlives it or takes it back first.
class EditFormat {
public:
    // false: an 8-bit page, which the control holds as the UTF-8 of its characters (one per byte,
    // eight_bit_text.h) and writes a character it cannot hold into as a reference.
    virtual bool isUtf8() const = 0;
    // Enter, a paste and a drop break lines with LF rather than CR LF.
    virtual bool isLineFeedOnly() const = 0;

protected:
    ~EditFormat() = default;
};

// A format given once, for a control that edits no page of its own (a sample, a check).
class FixedEditFormat final : public EditFormat {
public:
    constexpr explicit FixedEditFormat(bool utf8 = true, bool lineFeedOnly = false)
        : m_utf8(utf8), m_lineFeedOnly(lineFeedOnly) {}
    bool isUtf8() const override { return m_utf8; }
    bool isLineFeedOnly() const override { return m_lineFeedOnly; }

private:
    bool m_utf8;
    bool m_lineFeedOnly;
};

// UTF-8 with CR LF: the format of a control until it is given its page's.
inline const EditFormat &defaultEditFormat()
{
    static const FixedEditFormat format;
    return format;
}
