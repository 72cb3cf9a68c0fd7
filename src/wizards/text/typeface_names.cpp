/*
 * Reduces font family names to unique plain ones in their first order, with the set used only to
 * test for repeats.
 */
#include "wizards/text/typeface_names.h"

#include <QRegularExpression>
#include <QSet>

QStringList plainTypefaceNames(const QStringList &families)
{
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList names;
    QSet<QString> seen;
    for (const QString &family : families) {
        const QString name = QString(family).remove(foundryTag).trimmed();
        // Entries of one family from two foundries become equal once the tag is gone.
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        names.append(name);
    }
    return names;
}
