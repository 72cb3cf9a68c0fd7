#pragma once

#include <QByteArrayView>

// Told of each change of a page's bytes (positions are the edit control's bytes): before it is
// made, while the bytes that go are still there, and once the change has been reported, when
// what it made can be read and painted.
class PageEditWatch {
public:
    virtual ~PageEditWatch() = default;
    // `bytes` go in at `pos`; a view without data when the widget did not tell them.
    virtual void inserting(qsizetype pos, qsizetype length, QByteArrayView bytes) = 0;
    // The bytes [pos, pos + length) go.
    virtual void deleting(qsizetype pos, qsizetype length) = 0;
    virtual void changed() = 0;
};
