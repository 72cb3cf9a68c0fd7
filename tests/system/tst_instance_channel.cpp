/*
 * Checks how a later start of the program hands file names over a Unix socket to the one already
 * running. The first tests feed made-up path facts, display settings and message bytes to the
 * functions that judge them; the later ones run a live InstanceServer. There the server works from
 * this thread's event loop while the client, which blocks, runs on a second thread through
 * whileServing. init() gives each run a new folder and socket path, so nothing left at a path
 * carries over.
 */
#include "system/hand_over_message.h"
#include "system/instance_channel.h"
#include "system/instance_place.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Facts are filled in by hand, so another user's folder or an odd mode can be tried without root
// rights and without touching the disk.
PathFacts folderFacts(mode_t permissions, uid_t owner = ::getuid())
{
    PathFacts facts;
    facts.exists = facts.isDirectory = true;
    facts.owner = owner;
    facts.permissions = permissions;
    return facts;
}

PathFacts socketFacts(uid_t owner = ::getuid())
{
    PathFacts facts;
    facts.exists = facts.isSocket = true;
    facts.owner = owner;
    facts.permissions = 0600;
    return facts;
}

// These describe the link itself and not its target; Linux reports mode 0777 for links, so the
// mode says nothing about who may use what lies behind.
PathFacts linkFacts()
{
    PathFacts facts;
    facts.exists = facts.isLink = true;
    facts.owner = ::getuid();
    facts.permissions = 0777;
    return facts;
}

// A regular file is what remains when the path exists and no other kind is set.
PathFacts fileFacts()
{
    PathFacts facts;
    facts.exists = true;
    facts.owner = ::getuid();
    facts.permissions = 0600;
    return facts;
}

// Takes the size as a number instead of measuring a body, so a test can announce more than it
// sends. The four letters are followed by the size with its highest byte first: 27 becomes 00 00
// 00 1B.
QByteArray header(quint32 size)
{
    QByteArray bytes("ZLT1");
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += char((size >> shift) & 0xFF);
    return bytes;
}

// The announced size is the true one here; tests that need a broken message cut or extend the
// result.
QByteArray frame(const QByteArray &body) { return header(quint32(body.size())) + body; }

// A socket bound at `path` that listens (so connecting succeeds) and never reads or answers.
int silentListener(const QByteArray &path)
{
    // The descriptor belongs to the caller, who has to close it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    // Once listen succeeds the kernel completes connections into the backlog by itself, so a
    // client gets through although accept is not called.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends `bytes` as a later start would and gives the byte answered, or -1 when the server closed
// the connection without one.
int sendRaw(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, path.constData(), sizeof(address.sun_path));
    // -2 stays when connecting failed or nothing happened for 10 seconds. Keeping it apart from -1
    // means a test that expects a refusal cannot pass just because the server was not reached.
    int answer = -2;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0) {
        qsizetype sent = 0;
        while (sent < bytes.size()) {
            // The server may close as soon as it has seen a bad header, while bytes are still
            // being sent. Without MSG_NOSIGNAL that would raise SIGPIPE and end the test program.
            const ssize_t wrote = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            // A failed send only ends the loop: the server's answer or its closing is still waited
            // for below.
            if (wrote <= 0)
                break;
            sent += wrote;
        }
        pollfd entry{fd, POLLIN, 0};
        char byte = 0;
        // A closed connection also wakes poll; read then gives 0, or an error if it was reset, and
        // both count as -1.
        if (::poll(&entry, 1, 10000) == 1)
            answer = ::read(fd, &byte, 1) == 1 ? int(byte) : -1;
    }
    ::close(fd);
    return answer;
}

// Runs `call` on a thread of its own while the event loop here serves, and gives its result.
template <typename Call> auto whileServing(Call call)
{
    // The launch policy is needed: a deferred call would not start until get(), wait_for would not
    // report ready, and the loop below would not end.
    auto result = std::async(std::launch::async, call);
    // Waiting 0 ms only asks whether the call is done. Events are handled in between because
    // client and server share this process, and a client blocking this thread would keep the
    // server from answering. Callers can capture locals by reference, as this function returns
    // only after the call has ended.
    while (result.wait_for(0ms) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result.get();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// These let the types be stored in test table columns and fetched back with QFETCH.
Q_DECLARE_METATYPE(PathFacts)
Q_DECLARE_METATYPE(SocketPathKind)
Q_DECLARE_METATYPE(HandOverReading::State)

// The channel between the running program of a display and its later starts.
class TestInstanceChannel : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test method, and again for each row of a table. Nothing is
    // created at the socket path yet.
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        // Mode 0700 is set outright, since theFolderChosen expects this folder to pass as private.
        QVERIFY(QFile::setPermissions(m_folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_socket = QFile::encodeName(m_folder->filePath(QStringLiteral("zelto-x11-_0.socket")));
    }

    void privateFolders_data()
    {
        QTest::addColumn<PathFacts>("facts");
        QTest::addColumn<bool>("usable");
        QTest::newRow("the user's, 0700") << folderFacts(0700) << true;
        QTest::newRow("open to the group") << folderFacts(0750) << false;
        QTest::newRow("open to everyone") << folderFacts(0777) << false;
        QTest::newRow("sticky, like /tmp") << folderFacts(01777) << false;
        // Closed to others but still refused: without write permission the owner could not create
        // a socket in it.
        QTest::newRow("the owner cannot write") << folderFacts(0500) << false;
        // Only the number is compared, so no user with that id has to exist.
        QTest::newRow("another user's") << folderFacts(0700, ::getuid() + 1) << false;
        QTest::newRow("a link") << linkFacts() << false;
        QTest::newRow("a file") << fileFacts() << false;
        QTest::newRow("missing") << PathFacts{} << false;
    }
    void privateFolders()
    {
        QFETCH(PathFacts, facts);
        QFETCH(bool, usable);
        QCOMPARE(isPrivateFolder(facts, ::getuid()), usable);
    }

    void socketPaths_data()
    {
        QTest::addColumn<PathFacts>("facts");
        QTest::addColumn<SocketPathKind>("kind");
        QTest::newRow("nothing there") << PathFacts{} << SocketPathKind::Absent;
        QTest::newRow("the user's socket") << socketFacts() << SocketPathKind::UsersSocket;
        QTest::newRow("another user's socket") << socketFacts(::getuid() + 1) << SocketPathKind::NotUsable;
        QTest::newRow("a regular file") << fileFacts() << SocketPathKind::NotUsable;
        QTest::newRow("a folder") << folderFacts(0700) << SocketPathKind::NotUsable;
        QTest::newRow("a link") << linkFacts() << SocketPathKind::NotUsable;
    }
    void socketPaths()
    {
        QFETCH(PathFacts, facts);
        QFETCH(SocketPathKind, kind);
        QCOMPARE(socketPathKind(facts, ::getuid()), kind);
    }

    void theFolderChosen()
    {
        const QByteArray runtime = QFile::encodeName(m_folder->path());
        const QByteArray temp = QFile::encodeName(m_folder->filePath(QStringLiteral("tmp")));
        QVERIFY(QDir().mkpath(QFile::decodeName(temp)));
        const uid_t user = ::getuid();
        QCOMPARE(privateRuntimeFolder(runtime, temp, user), runtime);
        // Not private, relative or unset: a folder of the user's own under the temporary folder, made 0700.
        const QByteArray own = temp + "/zelto-" + QByteArray::number(user);
        // This makes the mode 0705. The folder is still the user's, but others can now look
        // inside, so the choice falls to the temporary folder.
        QVERIFY(QFile::setPermissions(QFile::decodeName(runtime), QFile::ReadOwner | QFile::WriteOwner
                                                                      | QFile::ExeOwner | QFile::ReadOther
                                                                      | QFile::ExeOther));
        QCOMPARE(privateRuntimeFolder(runtime, temp, user), own);
        QCOMPARE(pathFacts(own).permissions, mode_t(0700));
        // The folder made by the call before exists by now, and a second call accepts it again as
        // it is.
        QCOMPARE(privateRuntimeFolder("run/user", temp, user), own);
        QCOMPARE(privateRuntimeFolder({}, temp, user), own);
        // One left open to others, or a link put there in its place, is not used.
        QVERIFY(::chmod(own.constData(), 0755) == 0);
        // The mode is not put back to 0700: an existing folder with the wrong mode gives an empty
        // result, and there is no further place to fall back on.
        QCOMPARE(privateRuntimeFolder({}, temp, user), QByteArray());
        QVERIFY(::rmdir(own.constData()) == 0);
        QVERIFY(::symlink(runtime.constData(), own.constData()) == 0);
        QCOMPARE(privateRuntimeFolder({}, temp, user), QByteArray());
    }

    void displayTags_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("x11");
        QTest::addColumn<QByteArray>("tag");
        QTest::newRow("X11") << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray("x11-_0");
        // The part after the dot is a screen number and is dropped, so :0 and :0.1 lead to the
        // same running program.
        QTest::newRow("a screen of it is the same display")
            << QByteArray() << QByteArray() << QByteArray(":0.1") << QByteArray("x11-_0");
        QTest::newRow("another display") << QByteArray() << QByteArray() << QByteArray(":1") << QByteArray("x11-_1");
        QTest::newRow("forwarded") << QByteArray() << QByteArray() << QByteArray("localhost:10.0")
                                   << QByteArray("x11-localhost_10");
        QTest::newRow("Wayland first") << QByteArray() << QByteArray("wayland-0") << QByteArray(":0")
                                       << QByteArray("wayland-wayland-0");
        // Slashes become underscores, so the tag stays a single file name and the dots left inside
        // it cannot lead to a parent folder.
        QTest::newRow("a Wayland path") << QByteArray() << QByteArray("/run/w/../wayland-1") << QByteArray()
                                        << QByteArray("wayland-_run_w_.._wayland-1");
        // A platform asked for by name decides before the display variables do; otherwise Wayland
        // would win here as in the row above.
        QTest::newRow("X11 asked for under Wayland") << QByteArray("xcb") << QByteArray("wayland-0")
                                                     << QByteArray(":0") << QByteArray("x11-_0");
        QTest::newRow("no display") << QByteArray() << QByteArray() << QByteArray() << QByteArray("nessuno");
        // Nothing appears on the X11 display in this case, so its name is ignored although it is
        // set.
        QTest::newRow("drawing off screen") << QByteArray("offscreen") << QByteArray() << QByteArray(":0")
                                            << QByteArray("nessuno");
        // The cut applies to the name and not to the prefix: 200 letters shrink to 40, and the tag
        // has 48 characters. Socket paths have a small fixed limit, so the length matters.
        QTest::newRow("a long name is cut") << QByteArray() << QByteArray(200, 'w') << QByteArray()
                                            << QByteArray("wayland-" + QByteArray(40, 'w'));
    }
    void displayTags()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, x11);
        QFETCH(QByteArray, tag);
        QCOMPARE(displayTag(platform, wayland, x11), tag);
    }

    void messagesRead_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<HandOverReading::State>("state");
        QTest::addColumn<QList<QByteArray>>("names");
        using State = HandOverReading::State;
        // The length is given because the names end in zero bytes, where a plain literal would
        // stop: 11 + 1 for the first name and 14 + 1 for the second make 27.
        const QByteArray two("/srv/a.html\0/srv/caf\xE9.html\0", 27);
        QTest::newRow("two names") << frame(two) << State::Complete
                                   << QList<QByteArray>{"/srv/a.html", "/srv/caf\xE9.html"};
        QTest::newRow("none: the window only comes forward") << frame({}) << State::Complete << QList<QByteArray>{};
        // Six bytes are the four letters and half of the size, so the length is not known yet and
        // more may still come.
        QTest::newRow("half the header") << frame(two).left(6) << State::Incomplete << QList<QByteArray>{};
        // Fourteen bytes are the 8 of the header and 6 of the 27 announced.
        QTest::newRow("half the names") << frame(two).left(14) << State::Incomplete << QList<QByteArray>{};
        QTest::newRow("a relative name") << frame(QByteArray("a.html\0", 7)) << State::Refused << QList<QByteArray>{};
        // The second zero byte ends a name of no length.
        QTest::newRow("an empty name") << frame(QByteArray("/a.html\0\0", 9)) << State::Refused
                                       << QList<QByteArray>{};
        // The slash in front brings the name to one byte over the limit.
        QTest::newRow("a name too long") << frame("/" + QByteArray(kHandOverNameLimit, 'a') + '\0') << State::Refused
                                         << QList<QByteArray>{};
        // The size is right, but each name has to end in a zero byte, the last one included.
        QTest::newRow("no end to the last name") << frame("/a.html") << State::Refused << QList<QByteArray>{};
        // The byte lies beyond the announced size, and a connection carries one message only.
        QTest::newRow("something after the message") << frame(two) + "x" << State::Refused << QList<QByteArray>{};
        // No body follows. The header alone must be enough to refuse, so a receiver need not
        // gather bytes it will throw away.
        QTest::newRow("too large, known from the header")
            << header(quint32(kHandOverSizeLimit) + 1) << State::Refused << QList<QByteArray>{};
        QTest::newRow("not a message") << QByteArray("GET / HTTP/1.0\r\n") << State::Refused << QList<QByteArray>{};
        // One byte that differs from the opening letters settles it; waiting for the rest of a
        // header would be pointless.
        QTest::newRow("not a message, from its first byte") << QByteArray("G") << State::Refused
                                                            << QList<QByteArray>{};
    }
    void messagesRead()
    {
        QFETCH(QByteArray, received);
        QFETCH(HandOverReading::State, state);
        QFETCH(QList<QByteArray>, names);
        const HandOverReading reading = readHandOverMessage(received);
        QCOMPARE(reading.state, state);
        QCOMPARE(reading.names, names);
    }

    void messagesMade()
    {
        const QList<QByteArray> names{"/srv/a.html", "/srv/b c.html"};
        const std::optional<QByteArray> message = handOverMessage(names);
        QVERIFY(message);
        QCOMPARE(readHandOverMessage(*message).names, names);
        // One relative name spoils the whole message; the good name beside it is not sent alone.
        QVERIFY(!handOverMessage({"/srv/a.html", "b.html"}));
        QVERIFY(!handOverMessage({"/" + QByteArray(kHandOverNameLimit, 'a')}));
        // Each name has 1 + 999 = 1000 bytes. The division rounds down and the added one makes up
        // for it, so the names together exceed the size limit even without their end bytes.
        const QList<QByteArray> many(kHandOverSizeLimit / 1000 + 1, "/" + QByteArray(999, 'a'));
        QVERIFY(!handOverMessage(many));
    }

    void namesHandedOver()
    {
        InstanceServer server;
        QVERIFY(server.listen(m_socket));
        QCOMPARE(pathFacts(m_socket).permissions, mode_t(0600));
        QSignalSpy handed(&server, &InstanceServer::namesHandedOver);
        const QList<QByteArray> names{"/srv/a.html", "/srv/b.html"};
        QCOMPARE(whileServing([&] { return handOverToRunningProgram(m_socket, names, 1000ms); }), HandOver::Taken);
        QCOMPARE(handed.size(), 1);
        // The first index picks the signal, the second its argument.
        QCOMPARE(handed.at(0).at(0).value<QList<QByteArray>>(), names);
        // It goes on serving.
        QCOMPARE(whileServing([&] { return handOverToRunningProgram(m_socket, {}, 1000ms); }), HandOver::Taken);
        // An empty list is a message too and raises the signal, which is how a start without files
        // reaches the running program.
        QCOMPARE(handed.size(), 2);
        // A second program on the same display does not take the socket over.
        InstanceServer second;
        QVERIFY(!second.listen(m_socket));
    }

    // A relative name, a message too large or one never finished reach nobody and get no answer.
    void badMessagesRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a relative name") << frame(QByteArray("a.html\0", 7));
        QTest::newRow("too large") << header(quint32(kHandOverSizeLimit) + 1) + QByteArray(4096, 'a');
        // 100 bytes are announced and 2 sent, so the server has to give up by itself, and within
        // the 10 seconds sendRaw waits.
        QTest::newRow("not finished") << header(100) + "/a";
    }
    void badMessagesRefused()
    {
        QFETCH(QByteArray, bytes);
        InstanceServer server;
        QVERIFY(server.listen(m_socket));
        QSignalSpy handed(&server, &InstanceServer::namesHandedOver);
        QCOMPARE(whileServing([&] { return sendRaw(m_socket, bytes); }), -1);
        QCOMPARE(handed.size(), 0);
        // A good message sent afterwards shows that the refusal ended one connection and not the
        // server.
        QCOMPARE(whileServing([&] { return handOverToRunningProgram(m_socket, {"/a.html"}, 1000ms); }),
                 HandOver::Taken);
    }

    // Whatever is at the socket's path that is not a socket of the user's own is neither
    // connected to, nor removed, nor served at.
    void foreignPathsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a regular file") << "file";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a link to a live socket") << "link";
    }
    void foreignPathsLeftAlone()
    {
        QFETCH(QString, kind);
        const QString path = QFile::decodeName(m_socket);
        // Listens only in the link case, as the live target behind the link. Its spy would show a
        // client that followed the link.
        InstanceServer elsewhere;
        QSignalSpy handed(&elsewhere, &InstanceServer::namesHandedOver);
        if (kind == "file") {
            QVERIFY(writeFile(path, "kept"));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else {
            const QByteArray target = QFile::encodeName(m_folder->filePath(QStringLiteral("target.socket")));
            QVERIFY(elsewhere.listen(target));
            QVERIFY(QFile::link(QFile::decodeName(target), path));
        }
        // Run through whileServing so that the target could answer if it were reached; otherwise a
        // followed link might go unnoticed.
        QCOMPARE(whileServing([&] { return handOverToRunningProgram(m_socket, {"/a.html"}, 1000ms); }),
                 HandOver::NoProgram);
        InstanceServer server;
        QVERIFY(!server.listen(m_socket));
        QCOMPARE(handed.size(), 0);
        const QFileInfo after(path);
        // exists() looks through a link at its target, so isSymLink() is asked as well to count
        // the link itself.
        QVERIFY(after.exists() || after.isSymLink());
        if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
        // isDir() follows links too, but the link's target is a socket, so only the folder row
        // gives true.
        QCOMPARE(after.isDir(), kind == "folder");
        QCOMPARE(after.isSymLink(), kind == "link");
    }

    // A program that ended without removing its socket: the next start runs on its own and
    // serves at a socket of its own in the dead one's place.
    void deadSocketReplaced()
    {
        // Closing the descriptor does not remove the socket's file. What stays behind is what a
        // crashed program leaves: a path that refuses connections.
        const int dead = silentListener(m_socket);
        QVERIFY(dead >= 0);
        ::close(dead);
        QCOMPARE(socketPathKind(pathFacts(m_socket), ::getuid()), SocketPathKind::UsersSocket);
        // No server lives in this process yet, so the call can block this thread.
        QCOMPARE(handOverToRunningProgram(m_socket, {"/a.html"}, 1000ms), HandOver::NoProgram);
        InstanceServer server;
        QVERIFY(server.listen(m_socket));
        QSignalSpy handed(&server, &InstanceServer::namesHandedOver);
        QCOMPARE(whileServing([&] { return handOverToRunningProgram(m_socket, {"/a.html"}, 1000ms); }), HandOver::Taken);
        QCOMPARE(handed.size(), 1);
    }

    // A program that accepts and never answers is given up after the wait, and not replaced.
    void silentProgramIgnored()
    {
        const int silent = silentListener(m_socket);
        QVERIFY(silent >= 0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(handOverToRunningProgram(m_socket, {"/a.html"}, 1000ms), HandOver::NotAnswered);
        // The lower bound shows that the wait was really used, with some room for timer rounding;
        // the upper one is wide so that a busy machine does not fail the test.
        QVERIFY2(clock.elapsed() >= 900 && clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        InstanceServer server;
        // The silent socket still accepts connections, which sets it apart from a dead one, so its
        // place is not taken.
        QVERIFY(!server.listen(m_socket));
        QCOMPARE(socketPathKind(pathFacts(m_socket), ::getuid()), SocketPathKind::UsersSocket);
        ::close(silent);
    }

    // Ending removes the socket made, and not what took its place since.
    void endingRemovesOnlyItsOwnSocket()
    {
        {
            // The braces matter: the server is destroyed at the closing one, before the path is
            // looked at.
            InstanceServer server;
            QVERIFY(server.listen(m_socket));
        }
        QVERIFY(!pathFacts(m_socket).exists);
        {
            InstanceServer server;
            QVERIFY(server.listen(m_socket));
            // The path is freed and filled again while the server still lives, so on ending it
            // finds a file there that it did not make.
            QVERIFY(::unlink(m_socket.constData()) == 0);
            QVERIFY(writeFile(QFile::decodeName(m_socket), "another's"));
        }
        QVERIFY(pathFacts(m_socket).exists);
    }

private:
    // Assigning a new folder in init() deletes the one before, with whatever a test left in it.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Kept as bytes because the system calls take the path in that form.
    QByteArray m_socket;
};

// The guiless main still supplies the event loop the server needs, but requires no display.
QTEST_GUILESS_MAIN(TestInstanceChannel)
#include "tst_instance_channel.moc"
