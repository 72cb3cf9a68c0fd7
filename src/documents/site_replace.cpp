/*
 * Plans replacements over the files of a site and writes them file by file. planSiteReplace() runs
 * the search, takes each matching file's text afresh and lets plannedChanges() turn the matches
 * into offsets; writeFileChanges() later applies the ticked ones. The file may change in between,
 * so a plan carries its disk state and full text, and both must still agree before anything is
 * written. The offsets fit that text only.
 */
#include "documents/site_replace.h"

#include "documents/page_file.h"
#include "documents/page_format.h"
#include "system/count_text.h"
#include "system/eight_bit_text.h"

#include <QFileInfo>

QList<TextChange> plannedChanges(QStringView text, const QString &needle, const QString &replacement,
                                 Qt::CaseSensitivity sensitivity)
{
    QList<TextChange> changes;
    const QList<LineMatch> matches = findInText(text, needle, sensitivity);
    changes.reserve(matches.size());
    // findInText gives line and column; the offset follows from the line starts met on the way.
    qsizetype lineStart = 0;
    int line = 1;
    for (const LineMatch &match : matches) {
        // Goes forward only, so the matches must come in line order; further ones on the same line
        // reuse lineStart.
        while (line < match.line) {
            qsizetype i = lineStart;
            // Needs no end check: a match on a later line means that a line break lies ahead.
            while (text[i] != u'\n' && text[i] != u'\r')
                ++i;
            lineStart = i + (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1);
            ++line;
        }
        TextChange change;
        change.at = lineStart + match.column;
        change.length = match.length;
        change.line = match.line;
        change.before = match.lineText;
        // The preview changes this one match; others on the same line still show their old text.
        change.after = QString(match.lineText).replace(match.excerptColumn, match.length, replacement);
        changes.append(change);
    }
    return changes;
}

QString withChanges(QStringView text, const QList<TextChange> &changes, const QList<bool> &ticked,
                    const QString &replacement)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    // Copies the text between ticked changes, which must be in ascending order without overlap.
    // For "a b a" with changes at 0 and 4, only the second ticked and "x" as replacement, it adds
    // "a b " and then "x".
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // A change without an entry in `ticked` counts as not ticked.
        if (i >= ticked.size() || !ticked[i])
            continue;
        result += text.sliced(from, changes[i].at - from);
        result += replacement;
        from = changes[i].at + changes[i].length;
    }
    result += text.sliced(from);
    return result;
}

namespace {

// The file as it is now, its state with its bytes' hash.
bool readWithState(const QString &path, QByteArray &bytes, DiskState &state)
{
    // Taken before the bytes: if the file is written in between, the plan holds the older state,
    // not a newer one than its text.
    state = diskStateOf(path);
    if (!readPageFile(path, bytes).ok)
        return false;
    state.hash = contentHashOf(bytes);
    return true;
}

} // namespace

SiteSearchTally planSiteReplace(const SiteReplaceRequest &request, const std::atomic_bool &stop,
                                const std::function<void(FileReplacePlan &&plan)> &planned)
{
    return searchSite(request.search, stop, [&](const QList<SiteMatch> &matches) {
        FileReplacePlan plan;
        // Relies on each call bringing the matches of one file, and at least one of them.
        plan.path = matches.first().path;
        const auto open = request.search.openTexts.constFind(QFileInfo(plan.path).canonicalFilePath());
        if (open != request.search.openTexts.cend()) {
            plan.open = true;
            plan.text = *open;
            plan.textHash = contentHashOf(plan.text.toUtf8());
        } else {
            // Read again with its state: what is written later is checked against this.
            QByteArray bytes;
            if (!readWithState(plan.path, bytes, plan.disk) || looksBinary(bytes))
                return;
            plan.disk.known = true;
            plan.text = pageTextOfBytes(bytes);
        }
        // Worked out again from the text just taken, as the search's own matches may belong to an
        // earlier state of the file. If none is left, no plan is handed on.
        plan.changes = plannedChanges(plan.text, request.search.text, request.replacement, request.search.sensitivity);
        if (!plan.changes.isEmpty())
            planned(std::move(plan));
    });
}

QList<FileReplacePlan> planSiteReplace(const SiteReplaceRequest &request, const std::atomic_bool &stop)
{
    QList<FileReplacePlan> plans;
    planSiteReplace(request, stop, [&](FileReplacePlan &&plan) { plans.append(std::move(plan)); });
    return plans;
}

ReplaceWrite writeFileChanges(FileReplacePlan &plan, const QList<bool> &ticked, const QString &replacement)
{
    if (diskChangeSince(plan.disk, plan.path, pageSizeLimit()) != DiskChange::None)
        return ReplaceWrite::ChangedOnDisk;
    QByteArray bytes;
    if (!readPageFile(plan.path, bytes).ok)
        return ReplaceWrite::Failed;
    const DecodedPage page = decodePage(bytes);
    const QString text = page.format.utf8 ? QString::fromUtf8(page.text) : eightBitText(page.text);
    if (text != plan.text)  // changed after the check above
        return ReplaceWrite::ChangedOnDisk;
    const QString changed = withChanges(text, plan.changes, ticked, replacement);
    // Encoded in the format just decoded from the file, so a page in UTF-8 stays so and an
    // eight-bit one stays eight-bit.
    const QByteArray written
        = encodePage(page.format.utf8 ? changed.toUtf8() : eightBitBytes(eightBitStoredText(changed)), page.format);
    if (!savePageFile(plan.path, written).ok)
        return ReplaceWrite::Failed;
    // The plan now knows the file as written, but its text and changes remain those from before
    // the write.
    plan.disk = diskStateOf(plan.path);
    plan.disk.known = true;
    plan.disk.hash = contentHashOf(written);
    return ReplaceWrite::Written;
}

QString replaceCountText(int replacements, int files)
{
    return forCount(replacements, QStringLiteral("%n sostituzione"), QStringLiteral("%n sostituzioni"))
           + QStringLiteral(" in ") + forCount(files, QStringLiteral("%n file"), QStringLiteral("%n file"));
}
