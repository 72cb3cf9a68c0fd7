#include "recovery/recovery_file.h"

#include <QDir>
#include <QList>
#include <QTimeZone>
#include <QUrl>

namespace {

const QByteArray kMagic = "ZELTO-RECOVERY 1";
const QByteArray kUntitled = "untitled";
const QByteArray kFilePrefix = "file ";

QByteArray encodingName(const PageFormat &format)
{
    if (!format.utf8)
        return "8-bit";
    return format.byteOrderMark ? "utf-8-bom" : "utf-8";
}

std::optional<PageFormat> formatOf(const QByteArray &encoding, const QByteArray &breaks)
{
    PageFormat format;
    if (encoding == "8-bit")
        format.utf8 = false;
    else if (encoding == "utf-8-bom")
        format.byteOrderMark = true;
    else if (encoding != "utf-8")
        return std::nullopt;
    if (breaks == "lf")
        format.lineBreak = LineBreak::Lf;
    else if (breaks != "crlf")
        return std::nullopt;
    return format;
}

// The value of the header line "<key> <value>"; none when the line names another key.
std::optional<QByteArray> valueOf(const QByteArray &line, const char *key)
{
    const QByteArray prefix = QByteArray(key) + ' ';
    if (!line.startsWith(prefix))
        return std::nullopt;
    return line.mid(prefix.size());
}

// Only a path that names one file whatever the working folder: saving a restored page writes there.
bool isTrustedPagePath(const QString &path)
{
    return QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path && !path.contains(QChar(0));
}

} // namespace

QByteArray recoveryHeader(const RecoveryRecord &record, qsizetype byteCount)
{
    QByteArray header = kMagic + '\n';
    // Percent-encoded, so a name holding a line break or any other byte cannot break the header.
    header += "page " + (record.pagePath.isEmpty() ? kUntitled : kFilePrefix + QUrl::toPercentEncoding(record.pagePath, "/"))
              + '\n';
    header += "saved " + record.savedAt.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    header += "encoding " + encodingName(record.format) + '\n';
    header += QByteArray("breaks ") + (record.format.lineBreak == LineBreak::Lf ? "lf" : "crlf") + '\n';
    header += "bytes " + QByteArray::number(byteCount) + "\n\n";
    return header;
}

QByteArray buildRecoveryFile(const RecoveryRecord &record)
{
    const QByteArray header = recoveryHeader(record, record.fileBytes.size());
    QByteArray file;
    file.reserve(header.size() + record.fileBytes.size());
    file += header;
    file += record.fileBytes;
    return file;
}

std::optional<RecoveryHeader> parseRecoveryHeader(const QByteArray &head)
{
    const qsizetype end = head.indexOf("\n\n");
    if (end < 0 || end > kLongestRecoveryHeader)
        return std::nullopt;
    const QList<QByteArray> lines = head.left(end).split('\n');
    if (lines.size() != 6 || lines.at(0) != kMagic)
        return std::nullopt;
    const auto page = valueOf(lines.at(1), "page");
    const auto saved = valueOf(lines.at(2), "saved");
    const auto encoding = valueOf(lines.at(3), "encoding");
    const auto breaks = valueOf(lines.at(4), "breaks");
    const auto length = valueOf(lines.at(5), "bytes");
    if (!page || !saved || !encoding || !breaks || !length)
        return std::nullopt;

    RecoveryHeader header;
    RecoveryRecord &record = header.record;
    if (*page != kUntitled) {
        if (!page->startsWith(kFilePrefix) || page->size() == kFilePrefix.size())
            return std::nullopt;
        record.pagePath = QString::fromUtf8(QByteArray::fromPercentEncoding(page->mid(kFilePrefix.size())));
        if (!isTrustedPagePath(record.pagePath))
            record.pagePath.clear();
    }
    record.savedAt = QDateTime::fromString(QString::fromLatin1(*saved), Qt::ISODateWithMs);
    if (!record.savedAt.isValid())
        return std::nullopt;
    record.savedAt = record.savedAt.toUTC();
    const std::optional<PageFormat> format = formatOf(*encoding, *breaks);
    if (!format)
        return std::nullopt;
    record.format = *format;
    bool numeric = false;
    header.byteCount = length->toLongLong(&numeric);
    if (!numeric || header.byteCount < 0)
        return std::nullopt;
    header.headerSize = end + 2;
    return header;
}

std::optional<RecoveryRecord> parseRecoveryFile(const QByteArray &bytes)
{
    std::optional<RecoveryHeader> header = parseRecoveryHeader(bytes);
    if (!header || header->byteCount != bytes.size() - header->headerSize)
        return std::nullopt;
    header->record.fileBytes = bytes.mid(header->headerSize);
    return std::move(header->record);
}
