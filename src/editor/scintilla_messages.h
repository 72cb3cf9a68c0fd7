#pragma once

#include "editor/page_scintilla.h"

#include <QByteArrayView>

// How the edit control and its styles talk to the page's Scintilla widget. Keys the widget has
// gathered were pressed before any message: they are carried out first.
class ScintillaMessages {
public:
    explicit ScintillaMessages(PageScintilla &sci) : m_sci(sci) {}

    long send(unsigned int msg, unsigned long wParam = 0, long lParam = 0) const
    {
        m_sci.applyGatheredKeys();
        return m_sci.SendScintilla(msg, wParam, lParam);
    }
    // A message that reads `bytes` (a font name, a text, styles).
    long sendBytes(unsigned int msg, unsigned long wParam, const char *bytes) const
    {
        m_sci.applyGatheredKeys();
        return m_sci.SendScintilla(msg, static_cast<uintptr_t>(wParam), bytes);
    }
    // A message that writes into `into` what lies in [from, to) (the styled text).
    long fill(unsigned int msg, long from, long to, char *into) const
    {
        m_sci.applyGatheredKeys();
        return m_sci.SendScintilla(msg, from, to, into);
    }
    // The page's bytes where the widget holds them, without a copy; valid until the text changes.
    QByteArrayView pageView() const
    {
        m_sci.applyGatheredKeys();
        const auto *bytes = static_cast<const char *>(m_sci.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
        return QByteArrayView(bytes, static_cast<qsizetype>(m_sci.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
    }
    bool wrapsLines() const { return m_sci.wrapMode() != QsciScintilla::WrapNone; }

private:
    PageScintilla &m_sci;
};
