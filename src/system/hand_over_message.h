#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// What a later start of the program sends the running one: the absolute names of the files to
// open, as the system's bytes. Framed as "ZLT1", the size of the rest as four bytes (most
// significant first), then each name ended by a zero byte. The running program answers one byte.

inline constexpr qsizetype kHandOverSizeLimit = 1 << 20; // the names with their zero bytes
inline constexpr qsizetype kHandOverNameLimit = 4096;    // the system's longest path
inline constexpr char kHandOverTaken = 'A';

// The message, or nothing when a name is not absolute or too long, or the whole too large.
std::optional<QByteArray> handOverMessage(const QList<QByteArray> &names);

struct HandOverReading {
    enum class State { Incomplete, Complete, Refused };
    State state = State::Incomplete;
    QList<QByteArray> names; // when Complete
};

// Reads what has been received so far: Refused as soon as it cannot be a message (another start,
// a size over the limit, a name not absolute, empty or too long, anything after the end).
HandOverReading readHandOverMessage(const QByteArray &received);
