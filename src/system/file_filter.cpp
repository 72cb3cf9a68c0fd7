/*
 * Takes the bar-separated parts in pairs, display text then patterns, and rebuilds each pair in
 * Qt's form.
 */
#include "system/file_filter.h"

QStringList nameFiltersFromBarFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    // A last text without patterns is skipped: "A|*.a|B" gives one filter, and an empty string
    // none.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");  // every file, with or without an extension
        }
        QString display = parts.at(i).trimmed();
        // Cuts at the last "(": "Foto (web) (*.gif)" keeps "Foto (web)".
        if (display.endsWith(QLatin1Char(')')) && display.contains(QLatin1Char('(')))
            display.truncate(display.lastIndexOf(QLatin1Char('('))), display = display.trimmed();
        result.append(display + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return result;
}
