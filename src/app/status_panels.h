#pragma once

#include <QStatusBar>

class QFontMetrics;
class QLabel;
class QTimer;

// `text` as it fits in `width`: whole when it fits; else the first quoted part (a path) is
// shortened in its middle, or where there is none or it cannot make room, the text itself.
QString fittedNotice(const QString &text, const QFontMetrics &metrics, int width);

// StatusBar1 "Barra di stato": caret line, caret position, the quick-tag group, and the CAPS, NUM
// and INS indicators (shown dimmed while off). Each panel is read aloud by what it shows.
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
    // fit (fittedNotice), whole in its tool tip and in what assistive technology reads.
    void showNotice(const QString &text);
    // The same notice, gone at the next move of the caret or after kPassingNoticeLife.
    void showPassingNotice(const QString &text);
    static constexpr int kPassingNoticeLife = 10'000; // ms
    void clearNotice();
    QString notice() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setIndicator(int panel, bool on);
    // Gives `panel` the name a screen reader says for it, its value included, and tells readers
    // when that changes (only then).
    void tellReaders(QLabel *panel, const QString &name);
    // On a screen narrower than the panels need, the caption panel and then the notice shrink.
    void giveWayOnANarrowScreen();
    void fitNotice();
    void readLockKeys();
    QLabel *m_panels[7] = {};
    QLabel *m_notice = nullptr;
    QTimer *m_noticeLife = nullptr; // runs while a passing notice shows
    QLabel *m_modified = nullptr;
};
