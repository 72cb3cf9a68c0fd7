/*
 * Decides which attribute values and SSI comments name files, turns such a reference into a local
 * path and looks it up on disk. checkLocalReferences ties the steps together: it passes over
 * remote references, compares a bare "#anchor" with the page's own anchors, and sends the rest
 * through localPathOf to CaseExactDisk::find, whose answer becomes a finding or nothing. The disk
 * object remembers folder listings and answers, so it shows the disk as it was when first asked,
 * for as long as the caller keeps it.
 */
#include "check/local_references.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

// The comparison is exact: "HREF" is found, "href" is not.
bool namesAFile(QByteArrayView upperCaseAttribute)
{
    static const QList<QByteArray> names = {"HREF", "SRC", "BACKGROUND", "LOWSRC", "DYNSRC", "ACTION"};
    return std::any_of(names.begin(), names.end(), [&](const QByteArray &name) { return name == upperCaseAttribute; });
}

QStringList serverIncludesOf(const QString &commentText)
{
    // Only names in double quotes are taken, and one comment may give several. An empty pair of
    // quotes gives an empty name, which checkLocalReferences skips.
    static const QRegularExpression include(
        QStringLiteral(R"re(#include\s+(?:file|virtual)\s*=\s*"([^"]*)")re"), QRegularExpression::CaseInsensitiveOption);
    QStringList files;
    for (auto it = include.globalMatch(commentText); it.hasNext();)
        files.append(it.next().captured(1).trimmed());
    return files;
}

// The attributes of one element all carry the place of its start tag, so ties are common and a
// plain sort could shuffle them.
void sortByPlace(QList<PageReference> &references)
{
    std::stable_sort(references.begin(), references.end(), [](const PageReference &a, const PageReference &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
}

// `realName` should come in empty: a remembered path overwrites it, but a first lookup adds to
// what it holds.
CaseExactDisk::Found CaseExactDisk::find(const QString &path, QString *realName)
{
    // Pages name the same few files over and over: each path is looked up once.
    const auto known = m_found.constFind(path);
    if (known != m_found.cend()) {
        *realName = known->second;
        return known->first;
    }
    const Found found = lookUp(path, realName);
    m_found.insert(path, {found, *realName});
    return found;
}

// Walks down from the root one name at a time, so `path` has to be absolute. With a folder "img"
// on disk, "/site/Img/a.png" matches "site" exactly, takes "img" for "Img" and goes on inside it,
// which gives OtherCase and the real name "img/a.png".
CaseExactDisk::Found CaseExactDisk::lookUp(const QString &path, QString *realName)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = QStringLiteral("/");
    bool otherCase = false;
    for (const QString &part : parts) {
        // The exact name is tried first, so where "a.gif" and "A.gif" lie side by side the page's
        // own spelling wins. Otherwise the first name that differs only in case is followed, and
        // no second one is tried.
        const QStringList &names = entriesOf(folder);
        QString found;
        if (names.contains(part))
            found = part;
        else {
            const auto it = std::find_if(names.begin(), names.end(), [&](const QString &name) {
                return name.compare(part, Qt::CaseInsensitive) == 0;
            });
            if (it == names.end())
                return Found::Missing;
            found = *it;
            otherCase = true;
        }
        if (otherCase)
            *realName += (realName->isEmpty() ? QString() : QStringLiteral("/")) + found;
        folder = QDir(folder).filePath(found);
    }
    return otherCase ? Found::OtherCase : Found::Exactly;
}

// The reference points into the hash and holds only until another folder is added, so lookUp asks
// again for each part. A folder that cannot be listed gives an empty list, which is remembered
// too, and the name sought in it is Missing.
const QStringList &CaseExactDisk::entriesOf(const QString &folder)
{
    auto it = m_entries.find(folder);
    if (it == m_entries.end())
        it = m_entries.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                             | QDir::NoDotAndDotDot));
    return *it;
}

bool isRemoteReference(const QString &value)
{
    // Any scheme before a colon counts, so "mailto:" and "javascript:" are remote as well.
    // "a.html?x=b:c" is not, because "?" cannot stand in a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return value.startsWith(QLatin1String("//"))
           || (scheme.match(value).hasMatch() && !value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive));
}

// The caller asks isRemoteReference first, as other schemes are not told apart here, and sets
// `needsFolder` to false beforehand, as it is only ever raised.
QString localPathOf(const QString &value, const QString &pageFolder, bool *needsFolder)
{
    QString path = value;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    // The query and the anchor name no file.
    const auto cut = std::find_if(path.cbegin(), path.cend(),
                                  [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('?'); });
    // The cut comes before the escapes are read, so in a relative path an escaped "#" stays in the
    // name: "a%23b.html#top" gives "a#b.html".
    path = QUrl::fromPercentEncoding(path.left(cut - path.cbegin()).toUtf8());
    if (path.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(path)) {
        // Cleaned before the comparison, so ".." cannot make an outside path look like an inside
        // one. The added slash keeps "/site2/a.html" from passing for a file under "/site".
        path = QDir::cleanPath(path);
        // An absolute path elsewhere may be the web server's, not this disk's.
        return !pageFolder.isEmpty() && path.startsWith(pageFolder + QLatin1Char('/')) ? path : QString();
    }
    *needsFolder = true;
    // A relative path may leave the page's folder: "../img/a.gif" from "/site/it" gives
    // "/site/img/a.gif".
    return pageFolder.isEmpty() ? QString() : QDir::cleanPath(pageFolder + QLatin1Char('/') + path);
}

QString anchorOf(const QString &value)
{
    const qsizetype hash = value.indexOf(QLatin1Char('#'));
    return hash < 0 ? QString() : QUrl::fromPercentEncoding(value.mid(hash + 1).toUtf8());
}

void checkLocalReferences(const PageLinks &links, const QString &pagePath, CaseExactDisk &disk,
                          QList<PageFinding> &findings, const std::atomic_bool *stop)
{
    const QString pageFolder = pagePath.isEmpty() ? QString() : QFileInfo(pagePath).absolutePath();
    bool uncheckedRelative = false;
    for (const PageReference &ref : links.references) {
        // Asked once per reference. A stop keeps the findings made so far and leaves out the
        // closing note.
        if (stop && *stop)
            return;
        if (ref.value.isEmpty() || isRemoteReference(ref.value))
            continue;
        // Only an anchor standing alone is checked. For "altra.html#uno" just the file is looked
        // for, and a lone "#" is accepted.
        if (ref.value.startsWith(QLatin1Char('#'))) {
            const QString anchor = anchorOf(ref.value);
            if (!anchor.isEmpty() && !links.anchors.contains(anchor))
                findings.append({ref.line, ref.column, PageFinding::Kind::Anchor,
                                 QStringLiteral("Nessun ID o NAME \"%1\" nella pagina").arg(anchor), ref.value});
            continue;
        }
        bool needsFolder = false;
        const QString path = localPathOf(ref.value, pageFolder, &needsFolder);
        uncheckedRelative = uncheckedRelative || (needsFolder && pageFolder.isEmpty());
        if (path.isEmpty())
            continue;
        QString realName;
        switch (disk.find(path, &realName)) {
        case CaseExactDisk::Found::Exactly:
            break;
        case CaseExactDisk::Found::OtherCase:
            findings.append({ref.line, ref.column, PageFinding::Kind::OtherCase,
                             QStringLiteral("\"%1\" esiste come %2").arg(ref.value, realName), path});
            break;
        case CaseExactDisk::Found::Missing:
            findings.append({ref.line, ref.column, PageFinding::Kind::MissingFile,
                             QStringLiteral("File inesistente: \"%1\"").arg(ref.value), path});
            break;
        }
    }
    // One note serves however many references were passed over. Its place 0, 0 comes before any
    // real one, so it stays at the head when the findings are sorted.
    if (uncheckedRelative)
        findings.prepend({0, 0, PageFinding::Kind::Note,
                          QStringLiteral("La pagina non ha ancora un nome: i riferimenti relativi non sono verificati"),
                          QString()});
}
