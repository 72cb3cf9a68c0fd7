#pragma once

#include <QObject>
#include <QString>

#include <functional>

struct AppState;
class CommonDialog;
class DocumentWindows;
struct PlatformServices;
class QWidget;

// What every command, wizard and document operation may use of the program: the frame that
// parents their dialogs, the platform services, the shared common dialog cmdImg, the document
// windows, the program-wide state and the help line. It never hands out the main window.
class Workspace : public QObject {
    Q_OBJECT
public:
    Workspace(QWidget &frame, PlatformServices &services, CommonDialog &cmdImg, DocumentWindows &documents,
              AppState &state, std::function<void(const QString &)> showHelpText);

    QWidget &frame() const { return m_frame; }
    PlatformServices &services() const { return m_services; }
    CommonDialog &cmdImg() const { return m_cmdImg; }
    DocumentWindows &documents() const { return m_documents; }
    AppState &state() const { return m_state; }
    // Writes a text on the help line ("" clears it).
    void showHelpText(const QString &text) const { m_showHelpText(text); }
    std::function<void(const QString &)> helpLine() const { return m_showHelpText; }

signals:
    // A page file was opened (from the File menu or a recent entry) or written under `path`.
    void fileOpened(const QString &path);
    void fileSaved(const QString &path);
    // A notice for the status bar.
    void noticeRequested(const QString &text);
    // A notice for the status bar that goes at the next move of the caret or after a while, such
    // as why a wizard could not edit the element at the caret.
    void passingNoticeRequested(const QString &text);

private:
    QWidget &m_frame;
    PlatformServices &m_services;
    CommonDialog &m_cmdImg;
    DocumentWindows &m_documents;
    AppState &m_state;
    std::function<void(const QString &)> m_showHelpText;
};
