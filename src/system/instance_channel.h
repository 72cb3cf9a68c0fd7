#pragma once

#include "system/instance_place.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <chrono>

class QSocketNotifier;

// The two ends of the channel between the running program of a display and its later starts.

enum class HandOver {
    Taken,       // the running program has the names and opens them
    NoProgram,   // none runs here, or the path is not a socket of the user's own, or no private folder
    NotAnswered, // one is there but did not take the names in time
    Refused,     // the names cannot pass (not absolute, too long, too many)
};

// Gives `names` (absolute, the system's bytes) to the program serving at `socketPath`, waiting
// at most `wait` in all. Blocks: called before the toolkit starts.
HandOver handOverToRunningProgram(const QByteArray &socketPath, const QList<QByteArray> &names,
                                  std::chrono::milliseconds wait);

// The running program's end: serves at a socket of its own, reachable by the user only, and
// removes it (only the one it made) when it ends.
class InstanceServer : public QObject {
    Q_OBJECT
public:
    explicit InstanceServer(QObject *parent = nullptr);
    ~InstanceServer() override;

    // Starts serving at `socketPath`; a dead socket of the user's own there is replaced. False,
    // leaving the path alone, when another program answers there or the path is not usable.
    bool listen(const QByteArray &socketPath);
    bool isListening() const { return m_socket >= 0; }

signals:
    // The names of a message taken (absolute, checked), after the sender has had its answer.
    void namesHandedOver(const QList<QByteArray> &names);

private:
    void acceptWaiting();
    void stop();

    int m_socket = -1;
    QByteArray m_path;
    PathFacts m_made;
    QSocketNotifier *m_notifier = nullptr;
    int m_connections = 0;
};
