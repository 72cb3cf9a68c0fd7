/*
 * Holds the user's words in memory and on disk. load must run before the first add: add writes out
 * the whole of m_words, so a list not yet loaded would replace the file's words.
 */
#include "tags/personal_words.h"

#include "system/regular_file_reader.h"
#include "system/safe_file_writer.h"

#include <QStandardPaths>
#include <QStringDecoder>

namespace {
// Far more than anyone adds by hand; a larger file is not read.
constexpr qint64 kLargestList = 4 * 1024 * 1024;

bool isWord(const QString &line)
{
    return !line.isEmpty() && std::none_of(line.begin(), line.end(), [](QChar c) { return c.isSpace() || c.isNull(); });
}
}

QString personalWordsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/parole.txt");
}

void PersonalWords::load()
{
    m_words.clear();
    QByteArray bytes;
    if (!readRegularFile(m_path, bytes, kLargestList).ok)
        return;
    // A new decoder for each line keeps an error in one from touching the next. The empty piece
    // after the last line break is dropped by isWord.
    for (const QByteArray &line : bytes.split('\n')) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString word = QString(decoder(line.endsWith('\r') ? line.chopped(1) : line));
        if (!decoder.hasError() && isWord(word) && !m_words.contains(word))
            m_words.append(word);
    }
}

FileResult PersonalWords::add(const QString &word)
{
    // An unusable or already known word counts as success, and nothing is written.
    if (!isWord(word) || m_words.contains(word))
        return FileResult::success();
    QStringList words = m_words;
    words.append(word);
    WriteOptions options;
    options.makeFolders = true;
    const FileResult written = writeFileSafely(m_path, (words.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), options);
    // Taken over only once written, so memory and file agree after a failure.
    if (written.ok)
        m_words = words;
    return written;
}
