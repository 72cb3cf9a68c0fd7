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
// None when the bytes are not a whole recovery file of this program (another format, a damaged
// header, fewer or more page bytes than the header names).
std::optional<RecoveryRecord> parseRecoveryFile(const QByteArray &bytes);
