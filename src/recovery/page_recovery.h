#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DocumentWindow;
class RecoveryKeeper;
class RecoveryStore;
class Workspace;

struct RecoveryOptions {
    QString folder;    // where running programs keep their pages; empty: pages are not kept
    int pause = 2000;  // ms of no typing before a changed page is copied
};

// The user's own folder for recovery files, under the program's local data folder.
RecoveryOptions systemRecoveryOptions();

// Unsaved pages that outlive a crash, a kill or a power cut: this run keeps its modified pages
// on disk, and at start the pages left by a run that did not end normally are offered back.
class PageRecovery : public QObject {
    Q_OBJECT
public:
    PageRecovery(Workspace &workspace, const RecoveryOptions &options, QObject *parent = nullptr);
    // An orderly end: this run's recovery files go.
    ~PageRecovery() override;

    // None while pages are not kept.
    RecoveryKeeper *keeper() const { return m_keeper.get(); }
    RecoveryStore *store() const { return m_store.get(); }

    // When a run that did not end normally left pages, asks which to reopen: a reopened page is
    // modified, captioned with its file's path (an untitled one, or one whose file is open in a
    // window already, gets a new untitled caption),
    // and its recovery file becomes this run's. Pages given up are deleted; with "Più tardi"
    // nothing is.
    void offerLeftOverPages();
    // Windows whose file a reopened page may take over: opened from their file at start and
    // still unchanged, a left-over page of that file goes into its window rather than into a
    // new untitled one.
    void letTakeOver(const QList<DocumentWindow *> &windows);

private:
    DocumentWindow *windowToTakeOver(const QString &pagePath) const;

    QList<QPointer<DocumentWindow>> m_takeOver;
    Workspace &m_workspace;
    std::unique_ptr<RecoveryStore> m_store;
    std::unique_ptr<RecoveryKeeper> m_keeper;  // goes first: its writes finish before the store is removed
};
