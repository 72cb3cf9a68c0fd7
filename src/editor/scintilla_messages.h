#pragma once

#include "editor/page_scintilla.h"
#include "editor/scintilla_calls.h"

#include <QByteArrayView>

// How the edit control, its styles and its accessible text talk to the page's Scintilla widget:
// through the typed calls only. Keys the widget has gathered were pressed before any message:
// they are carried out first.
class ScintillaMessages : public ScintillaCalls<ScintillaMessages> {
public:
    explicit ScintillaMessages(PageScintilla &sci) : m_sci(sci) {}

    // The page's bytes where the widget holds them, without a copy; valid until the text changes.
    QByteArrayView pageView() const { return QByteArrayView(characterPointer(), static_cast<qsizetype>(length())); }
    bool wrapsLines() const { return m_sci.wrapMode() != QsciScintilla::WrapNone; }

private:
    friend class ScintillaCalls<ScintillaMessages>;
    long send(unsigned int msg, unsigned long wParam, long lParam) const { return ready().send(msg, wParam, lParam); }
    long sendBytes(unsigned int msg, uintptr_t wParam, const char *bytes) const { return ready().sendBytes(msg, wParam, bytes); }
    long fill(unsigned int msg, long from, long to, char *into) const { return ready().fill(msg, from, to, into); }
    void *sendForPointer(unsigned int msg) const { return ready().sendForPointer(msg); }
    DirectScintilla ready() const
    {
        m_sci.applyGatheredKeys();
        return DirectScintilla(m_sci);
    }

    PageScintilla &m_sci;
};
