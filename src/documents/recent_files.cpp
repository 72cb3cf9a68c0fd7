#include "documents/recent_files.h"

QStringList recentListAfterOpening(const QStringList &captions, const QStringList &stored, const QString &path)
{
    for (int i = 0; i < RecentFileCount && i < captions.size(); ++i) {
        if (captions.at(i) == path)
            return stored;
    }

    QStringList values = stored.mid(0, RecentFileCount);
    while (values.size() < RecentFileCount)
        values.append(QString());
    // An empty RecentFile i leaves RecentFile i + 1 as it was, as the store does.
    for (int i = RecentFileCount - 2; i >= 0; --i) {
        if (!values.at(i).isEmpty())
            values[i + 1] = values.at(i);
    }
    values[0] = path;
    return values;
}
