#pragma once

#include "documents/recovery_file.h"
#include "platform/file_result.h"

#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

// A page kept by a run of the program that did not end normally.
struct LeftOverPage {
    QString file;          // its recovery file
    RecoveryRecord record;
};

// The recovery files on disk. Each running program keeps its pages in a folder of its own under
// `root`, beside a lock file that it holds while it runs: "<run>.lock" and "<run>/". A folder
// whose lock nobody holds (its program died: a lock of a dead process is recognised) is left
// over; the program that claims it holds its lock until the user has chosen what to do with its
// pages, so two programs starting together never offer the same pages. Nothing is deleted
// unless asked for.
class RecoveryStore {
public:
    explicit RecoveryStore(QString root);
    // An orderly end: every page was saved or given up, so this run's folder and lock go.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // Takes this run's lock and makes its folder. On failure the reason says why, and it may be
    // tried again later. Pages are only kept while it is open: a folder without its lock would
    // look left over to another program.
    FileResult open();
    bool isOpen() const { return m_lock && m_lock->isLocked(); }
    QString root() const { return m_root; }
    QString folder() const { return m_folder; }
    // The recovery file of the page in slot `slot` of this run.
    QString pageFile(int slot) const;

    // Claims the folders of runs that ended abnormally and reads their pages, oldest first.
    // A file that is not a whole recovery file is not offered, and kept.
    QList<LeftOverPage> claimLeftOvers();
    // The page is reopened in slot `slot`: its recovery file becomes that page's in this run.
    FileResult adopt(const LeftOverPage &page, int slot);
    // The user gave the page up.
    bool discard(const LeftOverPage &page);
    // Lets go of the claimed folders: those with no pages left are removed, with the remains
    // of writes that were cut off; the others stay for a later start.
    void releaseLeftOvers();

private:
    struct Claim {
        QString folder;
        std::unique_ptr<QLockFile> lock;
    };

    QString m_root;
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::vector<Claim> m_claims;
};
