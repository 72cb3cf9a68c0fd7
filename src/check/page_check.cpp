/*
 * Turns a page's text into a list of findings, in two stages. readPageForCheck needs no disk: it
 * counts the nesting, has Tidy read the page, translates the messages worth showing and gathers
 * the links. checkPage then checks those links on disk and puts everything in page order. Links
 * left unset mean the page was not read to the end, being too deep or stopped, and the disk stage
 * is then skipped.
 */
#include "check/page_check.h"

#include "check/local_references.h"
#include "check/tidy_reading.h"
#include "documents/nesting_depth.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>

namespace {

// The Tidy diagnostics a hand-writer acts on, in Italian: %1 and %2 are the message's quoted
// parts in order (tags upper case).
struct MarkupRule {
    // Compared whole with the key of Tidy's message.
    const char *key;
    const char *italian;
};

// The table also works as a filter: a message whose key has no row is dropped. A text may leave
// out a placeholder, as the one for a repeated ID shows only the second argument.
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

// Takes one character off each end, so a value that opens with a quote is expected to close with
// one. Other values, empty ones included, come back unchanged.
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
    // value() gives an empty string when the message has fewer arguments, so no count is needed.
    // Lower case matches the spelling in kOldAttributes.
    const QString second = unquoted(message.arguments.value(1)).toLower();
    // The Italian text speaks of ALT alone, so any other missing attribute is left out.
    if (message.key == "MISSING_ATTRIBUTE" && second != QLatin1String("alt"))
        return std::nullopt;
    if (message.key == "PROPRIETARY_ATTRIBUTE" && kOldAttributes.contains(second))
        return std::nullopt;
    // Without its slash a closing tag matches the opening one that was reported: "</foo>" becomes
    // "<FOO>". One unknown element thus gives its own finding and not another for each stray tag.
    if (message.key == "DISCARDING_UNEXPECTED"
        && unknown.contains(message.arguments.value(0).toUpper().remove(QLatin1Char('/'))))
        return std::nullopt;
    QString text = QString::fromUtf8(rule->italian);
    for (int i = 0; i < 2; ++i) {
        QString argument = shownArgument(message.arguments.value(i));
        // An attribute name does not start with "<", so shownArgument leaves its case alone and it
        // is raised here. The second argument of a repeated ID is a value, whose case matters, and
        // stays as written.
        if (i == 1 && (message.key == "PROPRIETARY_ATTRIBUTE" || message.key == "REPEATED_ATTRIBUTE"))
            argument = argument.toUpper();
        // With "</b>" and "<p>", MISSING_ENDTAG_BEFORE becomes "Elemento non chiuso: manca </B>
        // prima di <P>".
        text.replace(QStringLiteral("%") + QString::number(i + 1), argument);
    }
    // simplified() brings a tag written over several lines onto one and closes the gap an empty
    // argument leaves. Tidy's own wording goes along with the translation.
    return PageFinding{message.line, message.column, PageFinding::Kind::Markup, text.simplified(), message.text};
}

// The references and anchors of Tidy's reading.
PageLinks linksOf(const TidyReading &reading)
{
    PageLinks links;
    for (const AttributeSeen &attr : reading.attributes) {
        // Attribute and element names are compared in upper case. File names are trimmed, while
        // anchors are kept exactly as written, since a "#anchor" has to match them letter for
        // letter.
        if (namesAFile(attr.attribute))
            links.references.append({attr.value.trimmed(), attr.line, attr.column});
        if (attr.attribute == "ID" || (attr.attribute == "NAME" && attr.element == "A"))
            links.anchors.insert(attr.value);
    }
    for (const CommentSeen &comment : reading.comments) {
        for (const QString &file : serverIncludesOf(comment.text))
            links.references.append({file, comment.line, comment.column});
    }
    sortByPlace(links.references);
    return links;
}

} // namespace

// Takes text and not a number, because the depth may be a count or only "oltre" the limit.
PageFinding tooDeepNote(const QString &levels)
{
    return {0, 0, PageFinding::Kind::Note, QStringLiteral("Pagina troppo annidata per il controllo: %1 livelli").arg(levels),
            QString()};
}

// Equal findings are dropped only when they are neighbours after the sort: two alike at one place
// with a different one between them both stay. Being stable, the sort keeps markup findings ahead
// of link findings at the same place.
void putInPageOrder(QList<PageFinding> &findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const PageFinding &a, const PageFinding &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    findings.erase(std::unique(findings.begin(), findings.end()), findings.end());
}

QList<PageFinding> checkPage(const QByteArray &utf8, const QString &pagePath, const std::atomic_bool *stop)
{
    PageReadForCheck read = readPageForCheck(utf8, stop);
    if (read.links) {
        // A new finder for each check, so files added or renamed since the last one are seen.
        CaseExactDisk disk;
        checkLocalReferences(*read.links, pagePath, disk, read.findings, stop);
    }
    putInPageOrder(read.findings);
    return read.findings;
}

PageReadForCheck readPageForCheck(const QByteArray &utf8, const std::atomic_bool *stop)
{
    // Counted whole, to say how deep: one pass, no quicker for stopping sooner.
    const int depth = nestingDepth(QByteArrayView(utf8), int(std::min<qsizetype>(utf8.size(), INT_MAX - 1)),
                                   NestingReaders::BrowsersAndTidy);
    // Tested before Tidy runs, so a page over the limit costs no more than the count.
    if (depth > MaxCheckedDepth)
        return {{tooDeepNote(QString::number(depth))}, std::nullopt};
    const TidyReading reading = readWithTidy(utf8, stop);
    // The result is empty and its links unset. checkPage then returns an empty list, just as for a
    // page with nothing to report, so its caller has to look at its own stop flag to tell the two
    // apart.
    if (reading.stopped)
        return {};
    // The reading may still find the page too deep after the count let it through. The note then
    // names the limit in place of a depth.
    if (reading.tooDeep)
        return {{tooDeepNote(QStringLiteral("oltre %1").arg(MaxCheckedDepth))}, std::nullopt};
    PageReadForCheck read;
    // Gathered in a pass of its own, so a stray tag is recognised even if its message comes before
    // the one that calls the element unknown.
    QSet<QString> unknown;
    for (const TidyMessageSeen &message : reading.messages) {
        if (message.key == "UNKNOWN_ELEMENT")
            unknown.insert(message.arguments.value(0).toUpper());
    }
    for (const TidyMessageSeen &message : reading.messages) {
        if (std::optional<PageFinding> finding = markupFinding(message, unknown))
            read.findings.append(std::move(*finding));
    }
    read.links = linksOf(reading);
    return read;
}
