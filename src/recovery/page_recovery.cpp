#include "recovery/page_recovery.h"

#include "documents/disk_state.h"
#include "documents/document_page.h"
#include "documents/document_window.h"
#include "documents/document_windows.h"
#include "documents/page.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer_dialog.h"
#include "recovery/recovery_store.h"
#include "system/count_text.h"
#include "system/platform_services.h"
#include "documents/open_pages.h"
#include "workspace/workspace.h"

#include <QStandardPaths>

RecoveryOptions systemRecoveryOptions()
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/recovery")};
}

PageRecovery::PageRecovery(Workspace &workspace, const RecoveryOptions &options, QObject *parent)
    : QObject(parent), m_workspace(workspace)
{
    if (options.folder.isEmpty())
        return;
    m_store = std::make_unique<RecoveryStore>(options.folder);
    // A store that cannot be opened now is tried again by the keeper whenever a page is to be
    // kept; a failure is reported there, once.
    m_store->open();
    m_keeper = std::make_unique<RecoveryKeeper>(*m_store, workspace.documents(), options.pause);
}

PageRecovery::~PageRecovery() = default;

void PageRecovery::offerLeftOverPages()
{
    if (!m_store)
        return;
    const QList<LeftOverPage> pages = m_store->claimLeftOvers();
    if (pages.isEmpty()) {
        m_store->releaseLeftOvers();
        return;
    }
    RecoveryOfferDialog offer(pages, &m_workspace.frame());
    if (offer.exec() != QDialog::Accepted) {
        m_store->releaseLeftOvers();
        return;
    }
    DocumentWindows &documents = m_workspace.documents();
    QStringList unreadable;
    for (int row = 0; row < pages.size(); ++row) {
        const LeftOverPage &page = pages.at(row);
        if (!offer.reopens(row)) {
            m_store->discard(page);
            continue;
        }
        QByteArray fileBytes;
        if (const FileResult read = m_store->readPage(page, fileBytes); !read.ok) {
            unreadable.append(read.reason);
            continue;
        }
        // A page whose file is open already (named on the command line) comes back untitled:
        // two windows of one file would save over each other. A window reopened at start and
        // unchanged since holds nothing the page lacks: the page goes into it.
        DocumentWindow *takenOver = windowToTakeOver(page.record.pagePath);
        const bool ownFile = !page.record.pagePath.isEmpty()
            && (takenOver || !windowOfFile(documents, page.record.pagePath));
        DocumentWindow &window = takenOver ? *takenOver : documents.NewDocument();
        Page &shown = window.page();
        if (ownFile) {
            shown.setPath(page.record.pagePath);
            // Whatever the file holds now is what a save replaces without asking; a change by
            // another program from now on is answered as for any page.
            shown.setDiskState(diskStateOf(page.record.pagePath));
        }
        loadPageBytesAs(shown, fileBytes, page.record.format);
        documents.markModified(window);
        // Until this run copies the page itself, the old file is its copy; it is not
        // deleted when it cannot be moved.
        m_store->adopt(page, window.slot());
    }
    if (!unreadable.isEmpty()) {
        m_workspace.services().messages.show(
            &m_workspace.frame(),
            forCount(unreadable.size(),
                     QStringLiteral("Una pagina non salvata non si può riaprire; la sua copia resta da parte.\n"),
                     QStringLiteral("Alcune pagine non salvate non si possono riaprire; le loro copie restano da parte.\n"))
                + unreadable.join(QLatin1Char('\n')),
            QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
    m_store->releaseLeftOvers();
}

void PageRecovery::letTakeOver(const QList<DocumentWindow *> &windows)
{
    m_takeOver.clear();
    for (DocumentWindow *window : windows)
        m_takeOver.append(window);
}

DocumentWindow *PageRecovery::windowToTakeOver(const QString &pagePath) const
{
    if (pagePath.isEmpty())
        return nullptr;
    DocumentWindows &documents = m_workspace.documents();
    DocumentWindow *open = windowOfFile(documents, pagePath);
    if (!open || documents.isModified(*open) || !m_takeOver.contains(open))
        return nullptr;
    return open;
}
