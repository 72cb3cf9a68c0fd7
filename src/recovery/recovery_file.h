#pragma once

#include "documents/page_format.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// A recovery file keeps an unsaved page so that it outlives a crash, a kill or a power cut: a
// short text header naming the page's file (or none for an untitled page), the time of the copy
// and the page's format, then the page's bytes exactly as saving would write them.
struct RecoveryRecord {
    QString pagePath;    // the file the page belongs to; empty for an untitled page
    QDateTime savedAt;   // when the copy was taken, in UTC, to the millisecond
    PageFormat format;   // how the bytes are edited, so an 8-bit page stays one
    QByteArray fileBytes;

    friend bool operator==(const RecoveryRecord &, const RecoveryRecord &) = default;
};

QByteArray buildRecoveryFile(const RecoveryRecord &record);
// What comes before the page's bytes in the file of a record whose page has `byteCount` bytes:
// buildRecoveryFile(r) == recoveryHeader(r, r.fileBytes.size()) + r.fileBytes, r.fileBytes
// being ignored here.
QByteArray recoveryHeader(const RecoveryRecord &record, qsizetype byteCount);
// What a recovery file's header says, read without its page's bytes.
struct RecoveryHeader {
    RecoveryRecord record;   // fileBytes left empty
    qint64 byteCount = 0;    // how many page bytes follow the header
    qsizetype headerSize = 0;
};

// The header at the start of `head` (which may hold only the first part of a file); none when it
// is not a header of this program's recovery files. A page path that is not absolute and
// normalised ("../x", "a/./b") is not trusted: such a page comes back untitled.
std::optional<RecoveryHeader> parseRecoveryHeader(const QByteArray &head);
// The longest header parseRecoveryHeader reads: a header is this many bytes or fewer.
constexpr qsizetype kLongestRecoveryHeader = 64 * 1024;

// None when the bytes are not a whole recovery file of this program (another format, a damaged
// header, fewer or more page bytes than the header names).
std::optional<RecoveryRecord> parseRecoveryFile(const QByteArray &bytes);
