/*
 * Passes file names from a later start of the program to the running one over a local socket. The
 * sending side blocks: it checks the path, connects, checks who answers, sends the whole message
 * and waits for one byte, all before one deadline. The serving side runs in the event loop: the
 * server accepts connections and gives each to a Sender, which collects bytes until
 * readHandOverMessage finds them complete or refused, answers, and passes the names back through a
 * callback that emits the signal. A Sender counts as a connection until it is destroyed.
 */
#include "system/instance_channel.h"

#include "system/hand_over_message.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// A sender that has not finished its message by then is dropped; so are connections beyond the
// limit, while that many are still open.
constexpr std::chrono::milliseconds kSenderTime{2000};
constexpr int kConnectionLimit = 8;

// The path must have passed fitsAnAddress, as nothing here checks its length; the zeroed structure
// supplies the zero byte that ends it.
sockaddr_un addressOf(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// Strictly less, to leave room for the ending zero byte: with 108 bytes in sun_path the longest
// path is 107.
bool fitsAnAddress(const QByteArray &path)
{
    return !path.isEmpty() && path.size() < qsizetype(sizeof(sockaddr_un::sun_path));
}

// Owns one descriptor and closes it on destruction. It cannot be copied, since two owners would
// close the same number twice, and a negative value means there is nothing to close.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor to the caller, who must close it from then on.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Asks the kernel for the user at the other end instead of relying on anything that was sent; when
// the question itself fails, the answer is no.
bool peerIsUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// Waits for `events` on `fd` until `deadline`; false when the time ran out or the socket failed.
bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        // Worked out anew on each turn, so a poll interrupted by a signal goes on with the time
        // that is left instead of starting over.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, int(left.count()));
        // The socket may be ready only with an error or a hang-up, which poll reports unasked;
        // that counts as failure unless the wanted event came too.
        if (ready > 0)
            return (entry.revents & events) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

// Only Refused lets listen() remove the socket it finds; after Busy it leaves the path alone.
enum class Connection { Made, Refused, Busy };

// Connects `fd` (non-blocking) to `path`: Refused when no one listens there (a dead socket).
Connection connectTo(int fd, const QByteArray &path, Clock::time_point deadline)
{
    const sockaddr_un address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
        return Connection::Made;
    if (errno == ECONNREFUSED || errno == ENOENT)
        return Connection::Refused;
    if (errno != EINPROGRESS && errno != EAGAIN)
        return Connection::Refused;
    if (!waitFor(fd, POLLOUT, deadline))
        return Connection::Busy;
    int error = 0;
    socklen_t size = sizeof(error);
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return error == ECONNREFUSED ? Connection::Refused : Connection::Busy;
    return Connection::Made;
}

// Non-blocking, so that the waiting is done in waitFor, where the deadline holds.
int newSocket() { return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0); }

// One later start's message, read in pieces as it arrives.
class Sender : public QObject {
public:
    // Takes ownership of fd. The object ends itself after a message, an error, a close or the time
    // limit, whichever comes first; one still open when the server is destroyed goes with it, as
    // its child.
    Sender(int fd, QObject *parent, std::function<void(const QList<QByteArray> &)> taken)
        : QObject(parent), m_fd(fd), m_taken(std::move(taken))
    {
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &Sender::readWaiting);
        QTimer::singleShot(kSenderTime, this, &Sender::end);
    }

private:
    void readWaiting()
    {
        char piece[16384];
        // Reads until nothing more is waiting. An unfinished message stays in m_received, and the
        // notifier calls again when more arrives.
        for (;;) {
            const ssize_t got = ::read(m_fd.get(), piece, sizeof(piece));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            // Zero means that the sender closed its end before the message was complete, so what
            // came is dropped.
            if (got <= 0)
                return end();
            m_received.append(piece, qsizetype(got));
            const HandOverReading reading = readHandOverMessage(m_received);
            if (reading.state == HandOverReading::State::Refused)
                return end();
            if (reading.state == HandOverReading::State::Complete) {
                // Taken only when the sender hears it: one that gave up waiting opens its files itself.
                const bool heard = ::send(m_fd.get(), &kHandOverTaken, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
                // A handler of the names may delete the server and with it this object; the copy
                // and the local reading remain valid, and no member is used after the call.
                const auto taken = m_taken;
                end();
                if (heard)
                    taken(reading.names);
                return;
            }
        }
    }

    void end()
    {
        // The timer and a read can both lead here, and the second call must do nothing.
        if (m_ended)
            return;
        m_ended = true;
        // Deletion waits for the event loop, and until then a closed or still sending peer would
        // keep waking the notifier.
        for (QSocketNotifier *notifier : findChildren<QSocketNotifier *>())
            notifier->setEnabled(false);
        deleteLater();
    }

    Descriptor m_fd;
    std::function<void(const QList<QByteArray> &)> m_taken;
    QByteArray m_received;
    bool m_ended = false;
};

} // namespace

HandOver handOverToRunningProgram(const QByteArray &socketPath, const QList<QByteArray> &names,
                                  std::chrono::milliseconds wait)
{
    // Fixed once at the start, so connecting, sending and waiting for the answer share the one
    // time limit.
    const Clock::time_point deadline = Clock::now() + wait;
    if (!fitsAnAddress(socketPath) || socketPathKind(pathFacts(socketPath), ::getuid()) != SocketPathKind::UsersSocket)
        return HandOver::NoProgram;
    // Built whole before connecting, so a name that cannot pass is found before the running
    // program hears anything.
    const std::optional<QByteArray> message = handOverMessage(names);
    if (!message)
        return HandOver::Refused;
    Descriptor fd(newSocket());
    if (fd.get() < 0)
        return HandOver::NoProgram;
    switch (connectTo(fd.get(), socketPath, deadline)) {
    case Connection::Refused:
        return HandOver::NoProgram;
    case Connection::Busy:
        return HandOver::NotAnswered;
    case Connection::Made:
        break;
    }
    // Has to come before the first send, so that the names go to no other user's program.
    if (!peerIsUser(fd.get()))
        return HandOver::NoProgram;
    qsizetype sent = 0;
    while (sent < message->size()) {
        const ssize_t wrote = ::send(fd.get(), message->constData() + sent, size_t(message->size() - sent), MSG_NOSIGNAL);
        if (wrote > 0) {
            // One send may take only part of the message; the next one goes on from here.
            sent += wrote;
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd.get(), POLLOUT, deadline))
                return HandOver::NotAnswered;
        } else {
            return HandOver::NotAnswered;
        }
    }
    while (waitFor(fd.get(), POLLIN, deadline)) {
        char answer = 0;
        const ssize_t got = ::read(fd.get(), &answer, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // A connection closed without an answer reads as 0 bytes and counts as NotAnswered, like
        // any byte other than the expected one.
        return got == 1 && answer == kHandOverTaken ? HandOver::Taken : HandOver::NotAnswered;
    }
    return HandOver::NotAnswered;
}

InstanceServer::InstanceServer(QObject *parent) : QObject(parent) {}

InstanceServer::~InstanceServer() { stop(); }

bool InstanceServer::listen(const QByteArray &socketPath)
{
    if (isListening() || !fitsAnAddress(socketPath))
        return false;
    const uid_t user = ::getuid();
    switch (socketPathKind(pathFacts(socketPath), user)) {
    case SocketPathKind::NotUsable:
        return false;
    case SocketPathKind::UsersSocket: {
        // A socket file outlives the program that made it, so only trying to connect shows whether
        // it is still served.
        Descriptor probe(newSocket());
        if (probe.get() < 0
            || connectTo(probe.get(), socketPath, Clock::now() + std::chrono::milliseconds(200)) != Connection::Refused)
            return false;
        // ENOENT means that the file went away in the meantime, which is just as good.
        if (::unlink(socketPath.constData()) != 0 && errno != ENOENT)
            return false;
        break;
    }
    case SocketPathKind::Absent:
        break;
    }
    Descriptor fd(newSocket());
    const sockaddr_un address = addressOf(socketPath);
    if (fd.get() < 0 || ::bind(fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0)
        return false;
    // Before anyone can connect: the folder is the user's alone, and so is the socket.
    const PathFacts made = pathFacts(socketPath);
    if (::chmod(socketPath.constData(), 0600) != 0 || ::listen(fd.get(), kConnectionLimit) != 0) {
        // After bind the file exists, so giving up from here on has to remove it again.
        if (made.isSocket)
            ::unlink(socketPath.constData());
        return false;
    }
    // Up to here each early return closed the descriptor through fd; from now on stop() closes it.
    m_socket = fd.release();
    m_path = socketPath;
    m_made = made;
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InstanceServer::acceptWaiting);
    return true;
}

void InstanceServer::acceptWaiting()
{
    // One wake-up may stand for several connections, so it accepts until accept4 finds none; the
    // listening socket is non-blocking, so that last call returns instead of waiting.
    for (;;) {
        const int fd = ::accept4(m_socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (m_connections >= kConnectionLimit || !peerIsUser(fd)) {
            ::close(fd);
            continue;
        }
        ++m_connections;
        auto *sender = new Sender(fd, this, [this](const QList<QByteArray> &names) { emit namesHandedOver(names); });
        // Counted down on destruction, not in end(), because the descriptor stays open until then.
        connect(sender, &QObject::destroyed, this, [this] { --m_connections; });
    }
}

void InstanceServer::stop()
{
    if (m_socket < 0)
        return;
    // The notifier goes before the descriptor it watches is closed, as the number could soon
    // belong to another file.
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_socket);
    m_socket = -1;
    // Only the socket this program made: another may have replaced it since.
    const PathFacts now = pathFacts(m_path);
    if (now.isSocket && now.device == m_made.device && now.inode == m_made.inode)
        ::unlink(m_path.constData());
}
