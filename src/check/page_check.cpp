#include "check/page_check.h"

#include "check/tidy_reading.h"
#include "documents/nesting_depth.h"
#include "check/tidy_reading.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The Tidy diagnostics a hand-writer acts on, in Italian: %1 and %2 are the message's quoted
// parts in order (tags upper case).
struct MarkupRule {
    const char *key;
    const char *italian;
};

const MarkupRule kMarkupRules[] = {
    {"MISSING_ENDTAG_FOR", "Elemento non chiuso: manca %1"},
    {"MISSING_ENDTAG_BEFORE", "Elemento non chiuso: manca %1 prima di %2"},
    {"MISSING_STARTTAG", "Manca il tag di apertura %1"},
    {"NON_MATCHING_ENDTAG", "Tag chiusi in ordine sbagliato: %1"},
    {"DISCARDING_UNEXPECTED", "Tag fuori posto, ignorato dal browser: %1"},
    {"UNEXPECTED_ENDTAG", "Tag di chiusura inatteso: %1"},
    {"UNEXPECTED_ENDTAG_IN", "Tag di chiusura inatteso: %1"},
    {"TAG_NOT_ALLOWED_IN", "%1 non è ammesso dentro %2"},
    {"COERCE_TO_ENDTAG", "%1 forse doveva essere %2"},
    {"UNEXPECTED_END_OF_FILE", "La pagina finisce dentro %1"},
    {"UNKNOWN_ELEMENT", "Elemento sconosciuto: %1"},
    {"PROPRIETARY_ELEMENT", "Elemento non standard: %1"},
    {"PROPRIETARY_ATTRIBUTE", "Attributo sconosciuto %2 in %1"},
    {"REPEATED_ATTRIBUTE", "Attributo ripetuto %2 in %1"},
    {"ANCHOR_NOT_UNIQUE", "ID o NAME ripetuto: %2"},
    {"MISSING_ATTRIBUTE", "%1 senza ALT"},
    {"MISSING_QUOTEMARK", "Virgolette non chiuse in %1"},
    {"UNEXPECTED_QUOTEMARK", "Virgolette fuori posto in %1"},
};

// Attributes of the old browsers that the wizards themselves write: not errors here.
const QSet<QString> kOldAttributes = {
    QStringLiteral("dynsrc"),      QStringLiteral("lowsrc"),       QStringLiteral("loop"),
    QStringLiteral("start"),       QStringLiteral("delay"),        QStringLiteral("controls"),
    QStringLiteral("bordercolor"), QStringLiteral("bordercolorlight"), QStringLiteral("bordercolordark"),
    QStringLiteral("nowrap"),      QStringLiteral("frameborder"),  QStringLiteral("framespacing"),
    QStringLiteral("leftmargin"),  QStringLiteral("topmargin"),    QStringLiteral("marginwidth"),
    QStringLiteral("marginheight"), QStringLiteral("background"),
};

QString unquoted(const QString &argument)
{
    return argument.startsWith(QLatin1Char('"')) ? argument.mid(1, argument.size() - 2) : argument;
}

// A tag upper case, as the wizards write them; quoted values as they stand.
QString shownArgument(const QString &argument)
{
    return argument.startsWith(QLatin1Char('<')) ? argument.toUpper() : argument;
}

// `unknown`: the elements already reported unknown, whose tags Tidy also reports as out of place.
std::optional<PageFinding> markupFinding(const TidyMessageSeen &message, const QSet<QString> &unknown)
{
    const auto rule = std::find_if(std::begin(kMarkupRules), std::end(kMarkupRules),
                                   [&](const MarkupRule &r) { return message.key == r.key; });
    if (rule == std::end(kMarkupRules))
        return std::nullopt;
    const QString second = unquoted(message.arguments.value(1)).toLower();
    if (message.key == "MISSING_ATTRIBUTE" && second != QLatin1String("alt"))
        return std::nullopt;
    if (message.key == "PROPRIETARY_ATTRIBUTE" && kOldAttributes.contains(second))
        return std::nullopt;
    if (message.key == "DISCARDING_UNEXPECTED"
        && unknown.contains(message.arguments.value(0).toUpper().remove(QLatin1Char('/'))))
        return std::nullopt;
    QString text = QString::fromUtf8(rule->italian);
    for (int i = 0; i < 2; ++i) {
        QString argument = shownArgument(message.arguments.value(i));
        if (i == 1 && (message.key == "PROPRIETARY_ATTRIBUTE" || message.key == "REPEATED_ATTRIBUTE"))
            argument = argument.toUpper();
        text.replace(QStringLiteral("%") + QString::number(i + 1), argument);
    }
    return PageFinding{message.line, message.column, PageFinding::Kind::Markup, text.simplified(), message.text};
}

// The attributes whose values name another file.
bool namesAFile(const QByteArray &attribute)
{
    static const QList<QByteArray> names = {"HREF", "SRC", "BACKGROUND", "LOWSRC", "DYNSRC", "ACTION"};
    return names.contains(attribute);
}

struct Reference {
    QString value;
    int line = 0;
    int column = 0;
};

QList<Reference> referencesOf(const TidyReading &reading)
{
    QList<Reference> references;
    for (const AttributeSeen &attr : reading.attributes) {
        if (namesAFile(attr.attribute))
            references.append({attr.value.trimmed(), attr.line, attr.column});
    }
    static const QRegularExpression include(
        QStringLiteral(R"re(#include\s+(?:file|virtual)\s*=\s*"([^"]*)")re"), QRegularExpression::CaseInsensitiveOption);
    for (const CommentSeen &comment : reading.comments) {
        for (auto it = include.globalMatch(comment.text); it.hasNext();)
            references.append({it.next().captured(1).trimmed(), comment.line, comment.column});
    }
    std::stable_sort(references.begin(), references.end(), [](const Reference &a, const Reference &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    return references;
}

// The names a "#anchor" may lead to: every ID, and the NAME of every A.
QSet<QString> anchorsOf(const TidyReading &reading)
{
    QSet<QString> anchors;
    for (const AttributeSeen &attr : reading.attributes) {
        if (attr.attribute == "ID" || (attr.attribute == "NAME" && attr.element == "A"))
            anchors.insert(attr.value);
    }
    return anchors;
}

// Finds files on disk with the letter case of each name checked, as a web server would.
class CaseExactDisk {
public:
    enum class Found { Exactly, OtherCase, Missing };
    // `realName` gets the path as it is on disk, from the first name of another case on.
    Found find(const QString &path, QString *realName)
    {
        // A page names the same few files over and over: each path is looked up once.
        const auto known = m_found.constFind(path);
        if (known != m_found.cend()) {
            *realName = known->second;
            return known->first;
        }
        const Found found = lookUp(path, realName);
        m_found.insert(path, {found, *realName});
        return found;
    }

private:
    Found lookUp(const QString &path, QString *realName)
    {
        const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString folder = QStringLiteral("/");
        bool otherCase = false;
        for (const QString &part : parts) {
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

    const QStringList &entriesOf(const QString &folder)
    {
        auto it = m_entries.find(folder);
        if (it == m_entries.end())
            it = m_entries.insert(folder, QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                                 | QDir::NoDotAndDotDot));
        return *it;
    }

    QHash<QString, QStringList> m_entries;
    QHash<QString, std::pair<Found, QString>> m_found;
};

bool isRemote(const QString &value)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return value.startsWith(QLatin1String("//")) || (scheme.match(value).hasMatch()
                                                     && !value.startsWith(QLatin1String("file:"), Qt::CaseInsensitive));
}

// The local path a reference names, or empty when it names no file to check.
QString localPathOf(const QString &value, const QString &pageFolder, bool *needsFolder)
{
    QString path = value;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    // The query and the anchor name no file.
    const auto cut = std::find_if(path.cbegin(), path.cend(),
                                  [](QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('?'); });
    path = QUrl::fromPercentEncoding(path.left(cut - path.cbegin()).toUtf8());
    if (path.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(path)) {
        path = QDir::cleanPath(path);
        // An absolute path elsewhere may be the web server's, not this disk's.
        return !pageFolder.isEmpty() && path.startsWith(pageFolder + QLatin1Char('/')) ? path : QString();
    }
    *needsFolder = true;
    return pageFolder.isEmpty() ? QString() : QDir::cleanPath(pageFolder + QLatin1Char('/') + path);
}

void checkReferences(const TidyReading &reading, const QString &pagePath, QList<PageFinding> &findings,
                     const std::atomic_bool *stop)
{
    const QString pageFolder = pagePath.isEmpty() ? QString() : QFileInfo(pagePath).absolutePath();
    const QSet<QString> anchors = anchorsOf(reading);
    CaseExactDisk disk;
    bool uncheckedRelative = false;
    for (const Reference &ref : referencesOf(reading)) {
        if (stop && *stop)
            return;
        if (ref.value.isEmpty() || isRemote(ref.value))
            continue;
        if (ref.value.startsWith(QLatin1Char('#'))) {
            const QString anchor = QUrl::fromPercentEncoding(ref.value.mid(1).toUtf8());
            if (!anchor.isEmpty() && !anchors.contains(anchor))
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
    if (uncheckedRelative)
        findings.prepend({0, 0, PageFinding::Kind::Note,
                          QStringLiteral("La pagina non ha ancora un nome: i riferimenti relativi non sono verificati"),
                          QString()});
}

} // namespace

QString pageFindingKindName(PageFinding::Kind kind)
{
    switch (kind) {
    case PageFinding::Kind::Markup:
        return QStringLiteral("Marcatura");
    case PageFinding::Kind::MissingFile:
        return QStringLiteral("File mancante");
    case PageFinding::Kind::OtherCase:
        return QStringLiteral("Maiuscole");
    case PageFinding::Kind::Anchor:
        return QStringLiteral("Ancora");
    case PageFinding::Kind::Note:
        return QStringLiteral("Nota");
    }
    return QString();
}

QList<PageFinding> checkPage(const QByteArray &utf8, const QString &pagePath, const std::atomic_bool *stop)
{
    const auto tooDeep = [](const QString &levels) {
        return QList<PageFinding>{{0, 0, PageFinding::Kind::Note,
                                   QStringLiteral("Pagina troppo annidata per il controllo: %1 livelli").arg(levels),
                                   QString()}};
    };
    // Counted whole, to say how deep: one pass, no quicker for stopping sooner.
    const int depth = nestingDepth(QByteArrayView(utf8), int(std::min<qsizetype>(utf8.size(), INT_MAX - 1)),
                                   NestingReaders::BrowsersAndTidy);
    if (depth > MaxCheckedDepth)
        return tooDeep(QString::number(depth));
    const TidyReading reading = readWithTidy(utf8, stop);
    if (reading.stopped)
        return {};
    if (reading.tooDeep)
        return tooDeep(QStringLiteral("oltre %1").arg(MaxCheckedDepth));
    QList<PageFinding> findings;
    QSet<QString> unknown;
    for (const TidyMessageSeen &message : reading.messages) {
        if (message.key == "UNKNOWN_ELEMENT")
            unknown.insert(message.arguments.value(0).toUpper());
    }
    for (const TidyMessageSeen &message : reading.messages) {
        if (std::optional<PageFinding> finding = markupFinding(message, unknown))
            findings.append(std::move(*finding));
    }
    checkReferences(reading, pagePath, findings, stop);
    std::stable_sort(findings.begin(), findings.end(), [](const PageFinding &a, const PageFinding &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
    return findings;
}
