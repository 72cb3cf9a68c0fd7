#pragma once

#include "system/file_names.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QKeyEvent;
class QPoint;

// What the page's Scintilla widget asks of the edit control that holds it. The widget calls
// only these; the control never hands the widget its own members.
class PageHost {
public:
    // Whether the key is left to the program's commands rather than typed.
    virtual bool isProgramKey(const QKeyEvent *key) const = 0;
    virtual bool isUtf8() const = 0;
    // The bytes the control holds for `text`: in an 8-bit page, with references for what it
    // cannot hold.
    virtual QByteArray bytesFor(const QString &text) const = 0;
    // Types `text` over the selection, as one undo step, with references where they are due.
    virtual void typeText(const QString &text) = 0;
    // Whether typing `text` is watched, so it is to be typed key by key, never gathered.
    virtual bool isWatchedTyping(const QString &text) const = 0;
    // After each event of the widget: a change of the text, a move of the caret or selection.
    virtual void reportChange() = 0;
    virtual void notifyIfMoved() = 0;
    virtual void reportRightButton(const QPoint &globalPos) = 0;
    // Ctrl+Space was pressed in the page: the key that asks for completion.
    virtual void reportCompletionKey() = 0;
    // Keys typed `text` into the page (one key's character, or the keys gathered in a long line),
    // once it is in.
    virtual void reportTyped(const QString &text) = 0;
    virtual void reportFilesDropped(const QList<NamedFile> &files) = 0;
    // The page in character offsets (QString units, a CR LF two), as its accessible text
    // counts: how many, and the offset of a byte position and back. Each costs a walk from the
    // nearest known place (the last one converted, or the line's start), never from the
    // page's start.
    virtual int characterCount() const = 0;
    virtual int offsetOfPosition(long pos) const = 0;
    virtual long positionOfOffset(int offset) const = 0;

protected:
    ~PageHost() = default;
};
