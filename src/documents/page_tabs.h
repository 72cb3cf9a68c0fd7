#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class DocumentWindows;
class QMdiArea;
class QMdiSubWindow;
class QTabBar;

// The document area's pages as tabs (its tabbed mode) or as windows. Tabbed, each tab has a
// close button that closes its page as the window's own close does (asking to save a changed
// page), a middle click on a tab does the same (the area's own tab bar does it), and tabs move by
// dragging. Back to windows,
// each window takes again the place, size and state it had; one opened meanwhile is placed as
// a new window is.
class PageTabs : public QObject {
    Q_OBJECT
public:
    PageTabs(QMdiArea &area, DocumentWindows &documents, QObject *parent = nullptr);

    void setTabbed(bool tabbed);
    bool isTabbed() const;
    // The tab bar while tabbed.
    QTabBar *tabBar() const { return m_bar; }

    static const QString &tabBarName();

private:
    struct Placement {
        QPointer<QMdiSubWindow> frame;
        QRect geometry;  // while neither maximised nor minimised
        bool maximized = false;
        bool minimized = false;
    };
    void rememberPlacements();
    void restorePlacements();

    QMdiArea &m_area;
    DocumentWindows &m_documents;
    QList<Placement> m_placements;
    QPointer<QTabBar> m_bar;
};
