#pragma once

#include "editor/page_host.h"
#include "editor/scintilla_calls.h"

#include <Qsci/qsciscintilla.h>

#include <memory>

class QKeyEvent;

// The Scintilla widget of one page and its input policy: it leaves the program's shortcuts and
// the right button to the program, keeps one plain selection (no rectangular or multiple
// selections, by key, mouse or paste), writes references for what an 8-bit page cannot hold,
// hands files dropped on it to the program, and reports caret moves and changes of the text to
// its host, the edit control, as they happen.
//
// Every change of a long line makes Scintilla lay the whole line out again, within the keystroke:
// on a line of some MB that takes longer than the time between two keys, and keys pressed one at
// a time would fall ever further behind. So the printable keys, Backspaces or Deletes pressed in
// a long line while the page is busy are gathered, and carried out as one change once the keys
// waiting have arrived: one layout for all of them (page_scintilla_gathered_keys.cpp). Nothing
// sees the page without them: any other event of the program, and any call of the edit control,
// carries them out first.
class PageScintilla : public QsciScintilla {
public:
    PageScintilla(PageHost &host, QWidget *parent);
    ~PageScintilla() override;

    PageHost &host() const { return m_host; }

    // Carries out the keys gathered so far, if there are any.
    void applyGatheredKeys()
    {
        if (m_gatheredKind != GatheredKind::None)
            applyGathered();
    }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    // Files dragged from a file manager are not text for the page: they are handed to the
    // program to open. Every other drag is Scintilla's, so text dragged inside a page still moves.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dragMoveEvent(QDragMoveEvent *e) override;
    void dropEvent(QDropEvent *e) override;
    QByteArray fromMimeData(const QMimeData *source, bool &rectangular) const override;

public:
    // Where a pop-up opened from the keyboard shows: just under the caret, on the screen.
    QPoint caretPopupPoint();

private:
    // The widget's own messages: they carry out no gathered keys, as they may be carrying them out.
    DirectScintilla calls() const { return DirectScintilla(*this); }
    bool needsReference(const QString &text) const;
    // What a key adds to the keys gathered, or None when it is carried out at once (keys with
    // Ctrl or Alt, overtyping, a selection to delete, a line that is not long).
    enum class GatheredKind { None, Text, Backspaces, Deletes };
    GatheredKind gatheredKind(const QKeyEvent *e) const;
    void gather(GatheredKind kind, const QString &text);
    // Whether the event leaves the keys gathered where they are: a key of the same kind, or a
    // release.
    bool leavesGatheredKeys(QEvent *e) const;
    void applyGathered();
    void deleteGathered(bool backwards, int count);
    std::unique_ptr<QObject> makeProgramWatch();

    PageHost &m_host;
    GatheredKind m_gatheredKind = GatheredKind::None;
    QString m_gatheredText;
    int m_gatheredDeletions = 0;
    // Watches every event of the program while keys are gathered. It has no parent: a child
    // would be announced to the page while the edit control is still being made.
    std::unique_ptr<QObject> m_programWatch;
};
