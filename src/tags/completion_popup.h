#pragma once

#include <QListWidget>

class QKeyEvent;

// The completion list, under the caret: a plain list that takes the keyboard while it shows,
// so that a screen reader reads the entry chosen. Up, Down, Page Up, Page Down, Home and End
// move in it; Enter, Tab or a click take the entry; Escape closes it; any other key is the
// page's (typing on filters the list).
class CompletionPopup : public QListWidget {
    Q_OBJECT
public:
    explicit CompletionPopup(QWidget *parent);

    // Shows `entries` (the first chosen) with its top left corner at `at`, on the screen.
    void showEntries(const QStringList &entries, const QPoint &at);
    // The entries shown now, the first chosen; a list showing fits them.
    void setEntries(const QStringList &entries);

signals:
    void taken(int row);
    // A key for the page: it is handed on there, and the list follows.
    void pageKey(QKeyEvent *key);
    void closed();

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void fitToEntries(const QPoint &at);

    QPoint m_caret;  // under the caret, where the list was shown
};
