#pragma once

#include <QString>
#include <QVector>

// One entry of a format list of the SSI wizard: the example shown in the list and the strftime
// format that the server's config timefmt directive reads.
struct SsiFormat {
    QString caption;
    QString format;
};

// The lists' entries in the order shown; a format is found by its item's position.
const QVector<SsiFormat> &TimeFormats();
const QVector<SsiFormat> &DateFormats();

// Which part of the system date the date/time directive shows (the index of optInfo).
enum class SsiDateMode { TimeOnly = 0, DateOnly = 1, DateAndTime = 2 };

// The fields of the "Data/Ora" tab: the mode and the positions of the chosen items.
struct SsiDateFields {
    SsiDateMode mode = SsiDateMode::DateAndTime; // optInfo
    int timeFormat = 0;                          // cmbOra
    int dateFormat = 0;                          // cmbData
};

// The page information that a button of its own inserts.
enum class SsiPageInfo { Name, Uri, LastModified };

// Each builder gives whole lines, each ending in CR LF; texts are written as typed, not escaped.

// A config timefmt line with the formats the mode names, then the line that echoes the local
// date; only the formats the mode uses are read, and a position outside a list reads as empty.
QString buildSsiDateHtml(const SsiDateFields &fields);
QString buildSsiPageInfoHtml(SsiPageInfo info);
// Relative: an include of the file by itself; absolute: a virtual include of the server path
// followed directly by the file name (the path is expected to end in "/").
QString buildSsiIncludeHtml(bool relative, const QString &path, const QString &file);
QString buildSsiExecHtml(const QString &command);
