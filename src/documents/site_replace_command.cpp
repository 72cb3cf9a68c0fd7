/*
 * Carries out a replace across a site, from the dialog to the status text. showSiteReplace keeps
 * the search choices, then passes the accepted plans and their ticks to applySiteReplace, which
 * goes plan by plan: an open page is changed through its editor by replaceInOpenPage, a closed
 * file through writeFileChanges. Plans and ticks are matched by position alone, plan p with list p
 * and change i with tick i, so neither may be reordered or trimmed in between.
 */
#include "documents/site_replace_command.h"

#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/edit_commands.h"
#include "documents/open_pages.h"
#include "documents/site_find.h"
#include "documents/site_folder.h"
#include "documents/site_replace_dialog.h"
#include "editor/edit_control.h"
#include "system/eight_bit_text.h"
#include "workspace/app_state.h"
#include "workspace/workspace.h"

#include <QDir>
#include <QFileInfo>

void replaceInOpenPage(EditControl &page, const FileReplacePlan &plan, const QList<bool> &ticked,
                       const QString &replacement)
{
    // The changes' places in the control's UTF-8 bytes, from their places in its text.
    QList<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype units = 0;
    qsizetype bytes = 0;
    const QStringView text(plan.text);
    // The changes must be in ascending order and must not overlap, as the text between two of them
    // is sliced forward from `units`. In "èa b" a change at 1 of length 1 has the two bytes of "è"
    // before it and gets the range {2, 3}. An unticked change moves neither counter, so its text
    // is counted with the next gap.
    for (qsizetype i = 0; i < plan.changes.size(); ++i) {
        if (i >= ticked.size() || !ticked[i])
            continue;
        const TextChange &change = plan.changes[i];
        bytes += text.sliced(units, change.at - units).toUtf8().size();
        const qsizetype length = text.sliced(change.at, change.length).toUtf8().size();
        ranges.append({bytes, bytes + length});
        bytes += length;
        units = change.at + change.length;
    }
    // Kept in a local for the whole call, because the slices' changes are given a view of these
    // bytes.
    const QByteArray with = (page.isUtf8() ? replacement : eightBitStoredText(replacement)).toUtf8();
    page.setSelection(page.selStart(), 0);  // the whole page is read
    qsizetype base = 0;  // where the slice starts, in the page as it was
    qsizetype next = 0;
    page.replaceInSlices([&](QByteArrayView slice, bool last, QVector<EditControl::SliceChange> *changes) {
        qsizetype read = slice.size();
        for (; next < ranges.size(); ++next) {
            const auto [from, to] = ranges[next];
            // A change that runs past the slice is put off whole. With 100 bytes from base 0 and a
            // range {98, 103}, 98 are taken as read, and the next slice starts at 98 with the
            // change at {0, 5}. `next` stays on it meanwhile. The last slice has nothing after it,
            // so nothing is put off there.
            if (to > base + slice.size() && !last) {
                read = from - base;  // it comes again at the start of the next slice
                break;
            }
            if (changes)
                changes->append({from - base, to - base, QByteArrayView(with)});
        }
        base += read;
        return read;
    });
}

QString applySiteReplace(DocumentWindows &documents, QList<FileReplacePlan> &plans, const QList<QList<bool>> &ticks,
                         const QString &replacement)
{
    int replaced = 0;
    int files = 0;
    QStringList changedSince;
    QStringList failed;
    for (qsizetype p = 0; p < plans.size(); ++p) {
        FileReplacePlan &plan = plans[p];
        // A plan with no list of its own gets an empty one, counts zero ticks and is passed over.
        const QList<bool> &ticked = ticks.value(p);
        const int count = int(std::count(ticked.begin(), ticked.end(), true));
        if (count == 0)
            continue;
        const QString name = QFileInfo(plan.path).fileName();
        if (plan.open) {
            DocumentWindow *window = windowOfFile(documents, plan.path);
            // The planned places hold for the searched text alone, so the page must still have the
            // same hash. A page whose window is gone is reported in the same way.
            if (!window || contentHashOf(window->editor().pageView()) != plan.textHash) {
                changedSince << name;
                continue;
            }
            replaceInOpenPage(window->editor(), plan, ticked, replacement);
        } else {
            const ReplaceWrite written = writeFileChanges(plan, ticked, replacement);
            if (written != ReplaceWrite::Written) {
                (written == ReplaceWrite::ChangedOnDisk ? changedSince : failed) << name;
                continue;
            }
        }
        // Plans that were skipped or failed have left the loop by now and stay out of both counts.
        replaced += count;
        ++files;
    }
    QString notice = replaceCountText(replaced, files);
    if (!changedSince.isEmpty())
        notice += QStringLiteral("; cambiati dopo la ricerca, non toccati: ") + changedSince.join(QStringLiteral(", "));
    if (!failed.isEmpty())
        notice += QStringLiteral("; non scritti: ") + failed.join(QStringLiteral(", "));
    return notice;
}

void showSiteReplace(Workspace &workspace)
{
    const QString folder = siteFolderInForce(workspace);
    const ViewOptions &options = workspace.state().viewOptions;
    SiteReplaceDialog dialog(
        folder, siteFindStartText(workspace), options.siteFindPatterns, options.siteFindMatchCase,
        [&workspace, folder](const QString &text, const QString &replacement, bool matchCase, const QString &patterns) {
            return SiteReplaceRequest{siteSearchRequest(workspace, folder, text, matchCase, patterns), replacement};
        },
        &workspace.frame());
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Kept on cancel too, so the next search starts from the same files and case.
    keepSiteFindChoices(workspace, dialog.patterns(), dialog.matchCase());
    if (const QString sought = dialog.searchedText(); !sought.isEmpty())
        keepSearchText(workspace.state(), sought);
    if (!accepted)
        return;
    emit workspace.noticeRequested(
        applySiteReplace(workspace.documents(), dialog.plans(), dialog.ticks(), dialog.replacement()));
}
