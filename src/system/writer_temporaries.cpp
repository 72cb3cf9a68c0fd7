/*
 * Names the temporary files of a write and clears away those whose process has ended. A name
 * carries the machine, the process and a random number, so a leftover can be judged by its name
 * alone. The builder and the recognizer must keep to the same form: a change in one without the
 * other leaves files behind.
 */
#include "system/writer_temporaries.h"

#include <QList>
#include <QString>
#include <QSysInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kMark = ".zelto-";
const QByteArray kEnd = ".tmp";

// The machine's name as it may stand in a file name: letters, digits and '-' only, short.
QByteArray machineTag()
{
    QByteArray tag;
    for (const char c : QSysInfo::machineHostName().toLatin1()) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-')
            tag.append(c);
        if (tag.size() == 24)
            break;
    }
    return tag.isEmpty() ? QByteArrayLiteral("host") : tag;
}

bool processIsGone(pid_t process)
{
    // Signal 0 only asks whether the process exists. A refusal for lack of rights means it does,
    // so ESRCH alone counts as gone.
    return process > 0 && ::kill(process, 0) != 0 && errno == ESRCH;
}

} // namespace

// At most 1 + 160 + 7 + 24 + 1 + 10 + 1 + 7 + 4 = 215 bytes, with a process number of ten digits.
QByteArray writerTemporaryName(const QByteArray &base, quint32 random, pid_t process)
{
    // The whole name stays under the usual limit of 255 bytes.
    return '.' + base.left(160) + kMark + machineTag() + '-' + QByteArray::number(process) + '-'
           + QByteArray::number(random, 36) + kEnd;
}

bool isWriterTemporaryName(const QByteArray &name, pid_t *process)
{
    if (!name.startsWith('.') || !name.endsWith(kEnd))
        return false;
    // The last mark counts, as the base name may hold one too.
    const qsizetype mark = name.lastIndexOf(kMark);
    if (mark <= 0)
        return false;
    // <machine>-<process>-<random>, the machine's tag holding no more '-' than it has itself.
    const QByteArray tail = name.mid(mark + kMark.size(), name.size() - mark - kMark.size() - kEnd.size());
    // A process number means something only on its own machine, so names from others are left
    // alone. With the tag "my-pc", "my-pc-4211-x1" leaves "4211-x1" to split.
    const QByteArray machine = machineTag() + '-';
    if (!tail.startsWith(machine))
        return false;
    const QList<QByteArray> numbers = tail.mid(machine.size()).split('-');
    if (numbers.size() != 2 || numbers.at(1).isEmpty())
        return false;
    bool numeric = false;
    const qlonglong pid = numbers.at(0).toLongLong(&numeric);
    if (!numeric || pid <= 0 || numbers.at(0).startsWith('+'))
        return false;
    for (const char c : numbers.at(1)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    if (process)
        *process = pid_t(pid);
    return true;
}

int removeStaleWriterTemporaries(const QByteArray &folder)
{
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return 0;
    // From here the stream owns the descriptor, and closedir() closes both.
    DIR *dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        pid_t process = 0;
        if (!isWriterTemporaryName(name, &process) || process == ::getpid() || !processIsGone(process))
            continue;
        struct stat info {};
        // A link is not followed, and only regular files of the effective user are removed.
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        if (::unlinkat(folderFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}
