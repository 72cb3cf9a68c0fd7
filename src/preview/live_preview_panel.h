#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

#include <memory>

class DocumentWindow;
class LivePreviewView;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class Workspace;

// The pages over this size are redrawn only when saved or on "Aggiorna".
constexpr qsizetype kLivePreviewTypingLimit = 5 * 1024 * 1024;
// The pause after typing before a redraw, and the shortest time between two redraws.
constexpr int kLivePreviewPauseMs = 300;

// dockAnteprima: the active page as the browser engine shows it, redrawn as it is typed: its text
// as it stands, its server-side includes expanded, with its folder as the base. The engine is
// loaded the first time the panel shows. Links never take the panel away: a local page opens in
// the editor, any other address in the desktop's browser. "Segui il cursore" brings the element
// at the caret into view and outlines it for a moment.
class LivePreviewPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit LivePreviewPanel(Workspace &workspace, QWidget *parent = nullptr);
    ~LivePreviewPanel() override;

    // The browser view, once the engine has started.
    LivePreviewView *view() const { return m_view.get(); }
    // Where the keyboard enters the panel.
    QWidget &focusStop() const;
    // Redraws the active page now, whatever its size ("Aggiorna").
    void redraw();

signals:
    // The panel was closed by the user (its close button).
    void closedByUser();
    // The page asked for is drawn.
    void redrawn();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startEngine();
    void pageChanged(DocumentWindow &window);
    void activePageChanged();
    void openLink(const QUrl &url);
    void showState(const QString &text);
    void followCaret();

    Workspace &m_workspace;
    QLabel *m_state = nullptr;
    QCheckBox *m_follows = nullptr;
    QVBoxLayout *m_body = nullptr;
    std::unique_ptr<LivePreviewView> m_view;
    QTimer m_pause;
    QTimer m_follow;  // the caret's moves gathered before the panel follows them
    QPointer<DocumentWindow> m_shownPage;
    bool m_started = false;
    bool m_drawing = false;  // a redraw is under way; another waits for it
    bool m_again = false;
};
