#pragma once

#include "recovery/recovery_file.h"
#include "system/file_result.h"

#include <QList>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

// A page kept by a run of the program that did not end normally, as its header describes it: its
// bytes are read only when it is reopened.
struct LeftOverPage {
    QString file;           // its recovery file
    RecoveryRecord record;  // fileBytes left empty
    qint64 byteCount = 0;   // the page's size, as its header says
    bool damaged = false;   // not a whole recovery file: it can only be given up
};

// The recovery files on disk. Each running program keeps its pages in a folder of its own under
// `root`, beside a lock file that it holds while it runs: "<run>.lock" and "<run>/". A folder
// whose lock nobody holds (its program died: a lock of a dead process is recognised) is left
// over; the program that claims it holds its lock until the user has chosen what to do with its
// pages, so two programs starting together never offer the same pages.
//
// The store touches only what it made: `root` must be a real folder of the user's own (not a
// link), made private to the user; under it only "run-*" folders that are real folders of the
// user's are looked into, only their regular "page-*.zrec" files and the writer's temporary
// files are ever removed, one by one, and a run's folder only once it is empty. Nothing is ever
// removed through a link, nor recursively.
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

    // Claims the folders of runs that ended abnormally and reads the headers of their pages,
    // oldest first, damaged copies last. Only the headers are read, so a huge copy costs nothing.
    QList<LeftOverPage> claimLeftOvers();
    // The page's bytes, read when it is to be reopened: fails when the copy is no longer the
    // whole recovery file its header described.
    FileResult readPage(const LeftOverPage &page, QByteArray &fileBytes) const;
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
