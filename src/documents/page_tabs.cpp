/*
 * Switches the document area between tabs and windows. Going to tabs first records every frame's
 * placement, and going back applies those records and discards them. The tab bar belongs to the
 * area and is only looked up here, so it is known just while the area is tabbed.
 */
#include "documents/page_tabs.h"

#include "documents/document_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

PageTabs::PageTabs(QMdiArea &area, DocumentWindows &documents, QObject *parent)
    : QObject(parent), m_area(area), m_documents(documents)
{
}

const QString &PageTabs::tabBarName()
{
    static const QString name = QStringLiteral("schedePagine");
    return name;
}

bool PageTabs::isTabbed() const { return m_area.viewMode() == QMdiArea::TabbedView; }

void PageTabs::setTabbed(bool tabbed)
{
    // Without this, a second setTabbed(true) would overwrite the remembered placements with those
    // of the tabbed frames.
    if (tabbed == isTabbed())
        return;
    QMdiSubWindow *active = m_area.currentSubWindow();
    if (tabbed) {
        // Must come before setViewMode, which changes the geometry and state of the frames.
        rememberPlacements();
        m_area.setTabsClosable(true);
        m_area.setTabsMovable(true);
        m_area.setViewMode(QMdiArea::TabbedView);
        // The area creates its tab bar when it enters tabbed mode, so the search can succeed only
        // after the switch.
        m_bar = m_area.findChild<QTabBar *>(QString(), Qt::FindDirectChildrenOnly);
        if (m_bar) {
            m_bar->setObjectName(tabBarName());
            m_bar->setAccessibleName(QStringLiteral("Pagine aperte"));
        }
    } else {
        m_area.setViewMode(QMdiArea::SubWindowView);
        m_bar = nullptr;
        restorePlacements();
    }
    if (active)
        m_area.setActiveSubWindow(active);
}

void PageTabs::rememberPlacements()
{
    m_placements.clear();
    for (QMdiSubWindow *frame : m_area.subWindowList(QMdiArea::CreationOrder)) {
        Placement placement{frame, frame->geometry(), frame->isMaximized(), frame->isMinimized()};
        m_placements.append(placement);
    }
}

void PageTabs::restorePlacements()
{
    const QList<QMdiSubWindow *> frames = m_area.subWindowList(QMdiArea::CreationOrder);
    QList<QMdiSubWindow *> maximized;
    for (QMdiSubWindow *frame : frames) {
        // The pointer kept for a frame closed meanwhile has become null, so it matches no live
        // frame, not even a new one at the same address.
        const auto kept = std::find_if(m_placements.cbegin(), m_placements.cend(),
                                       [frame](const Placement &placement) { return placement.frame == frame; });
        // Every frame returns to the normal state first, so that a geometry set below applies to a
        // plain window.
        frame->showNormal();
        if (kept == m_placements.cend()) {
            m_documents.placeFrame(*frame);
            continue;
        }
        // A maximised or minimised window goes back to its state; its place before that is the
        // window's own to restore.
        if (kept->maximized) {
            maximized.append(frame);
        } else if (kept->minimized) {
            frame->showMinimized();
        } else {
            frame->setGeometry(kept->geometry);
        }
    }
    // Maximised frames come last, so that no other frame is shown or moved after one has been
    // maximised.
    for (QMdiSubWindow *frame : maximized)
        frame->showMaximized();
    m_placements.clear();
}
