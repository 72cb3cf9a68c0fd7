/*
 * Collects the folders that stand for drives and finds which of them holds a given folder.
 * driveRoots takes the system's drives, then the home folder, then the mounted volumes, and sends
 * each through one lambda that normalises the path and drops repeats. driveOfFolder compares paths
 * as text, so the folder must come in the same form as the roots.
 */
#include "wizards/media/drive_roots.h"

#include <QDir>
#include <QStorageInfo>

namespace {

bool isSystemVolume(const QStorageInfo &volume)
{
    static const QStringList systemTrees{QStringLiteral("/dev"), QStringLiteral("/proc"), QStringLiteral("/sys"),
                                         QStringLiteral("/run"), QStringLiteral("/snap"), QStringLiteral("/boot")};
    const QString root = volume.rootPath();
    for (const QString &tree : systemTrees) {
        // The added "/" keeps a sibling such as "/development" from counting as part of "/dev".
        if (root == tree || root.startsWith(tree + QLatin1Char('/')))
            return true;
    }
    static const QList<QByteArray> memoryTypes{"tmpfs", "devtmpfs", "squashfs", "overlay", "proc", "sysfs"};
    return memoryTypes.contains(volume.fileSystemType());
}

bool holds(const QString &root, const QString &folder)
{
    if (folder == root)
        return true;
    // The root "/" already ends in the separator; a second one would give "//", with which "/home"
    // does not start.
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder.startsWith(prefix);
}

} // namespace

QVector<DriveRoot> driveRoots()
{
    QVector<DriveRoot> roots;
    const auto add = [&roots](const QString &path, const QString &caption) {
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        for (const DriveRoot &root : roots) {
            // The first entry stays, so a home folder that is also a mount point keeps its caption
            // without the volume's name.
            if (root.path == clean)
                return;
        }
        roots.append({clean, caption});
    };
    for (const QFileInfo &drive : QDir::drives())  // "/" here, the drive letters elsewhere
        add(drive.absoluteFilePath(), drive.absoluteFilePath());
    add(QDir::homePath(), QDir::homePath());
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isSystemVolume(volume))
            continue;
        const QString name = volume.displayName();
        // A volume "DATA" on "/media/usb" is shown as "/media/usb [DATA]"; the path is not
        // repeated when it is also the name.
        add(volume.rootPath(), name == volume.rootPath() || name.isEmpty()
                                   ? volume.rootPath()
                                   : volume.rootPath() + QStringLiteral(" [") + name + QLatin1Char(']'));
    }
    return roots;
}

int driveOfFolder(const QVector<DriveRoot> &roots, const QString &folder)
{
    int best = -1;
    for (int i = 0; i < roots.size(); ++i) {
        // For "/home/u/pics" both "/" and "/home/u" match, and the longer one wins whatever the
        // order of the list.
        if (holds(roots[i].path, folder) && (best < 0 || roots[i].path.size() > roots[best].path.size()))
            best = i;
    }
    return best;
}
