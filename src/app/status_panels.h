#pragma once

#include <QStatusBar>

class QFontMetrics;
class QLabel;

// `text` as it fits in `width`: whole when it fits; else the first quoted part (a path) is
// shortened in its middle, or where there is none or it cannot make room, the text itself.
QString fittedNotice(const QString &text, const QFontMetrics &metrics, int width);

// StatusBar1: caret line, caret position, the quick-tag group, and the CAPS, NUM and INS
// indicators (shown dimmed while off).
class StatusPanels : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusPanels(QWidget *parent = nullptr);

    QString panelText(int panel) const;  // 1 to 6
    bool indicatorOn(int panel) const;   // 4 to 6
    void setPanelText(int panel, const QString &text);
    void showCaret(int line, int position);
    // No page is open: the caret panels show their bare captions again.
    void clearCaret();
    void setCapsLock(bool on) { setIndicator(4, on); }
    void setNumLock(bool on) { setIndicator(5, on); }
    void setOvertype(bool on) { setIndicator(6, on); }
    // A panel of this program's own after the indicators: "Modificato" while the active page has
    // unsaved changes, empty otherwise.
    void showModified(bool modified);
    QString modifiedMark() const;
    // A notice at the left of the panels (lblAvviso), shown until it is cleared; shortened to
    // fit (fittedNotice), whole in its tool tip.
    void showNotice(const QString &text);
    void clearNotice();
    QString notice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setIndicator(int panel, bool on);
    // On a screen narrower than the panels need, the caption panel and then the notice shrink.
    void giveWayOnANarrowScreen();
    void fitNotice();
    void readLockKeys();
    QLabel *m_panels[7] = {};
    QLabel *m_notice = nullptr;
    QLabel *m_modified = nullptr;
};
