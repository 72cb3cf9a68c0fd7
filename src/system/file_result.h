#pragma once

#include <QString>

// Why a file could not be read or written.
enum class FileFailure {
    None,
    CannotOpen,  // missing, a folder, not permitted
    NotRegular,  // a named pipe, a device, a socket: never opened, never replaced
    TooLarge,    // more bytes than may be read
    BadName,     // a name whose bytes are not text, which would be read or written under another name
    ReadFailed,  // opened, then an error while reading
    WriteFailed, // any failure while writing
};

struct FileResult {
    bool ok = false;
    QString reason;   // when !ok: a readable sentence for the message box, naming no operation
    FileFailure failure = FileFailure::None;
    int error = 0;    // the system's error number, when the system reported one

    static FileResult success() { return {true, QString(), FileFailure::None, 0}; }
};
