#include "wizards/media/ssi_html.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A combo with nothing selected reports -1, which gives an empty format here instead of an access
// outside the list.
QString formatAt(const QVector<SsiFormat> &formats, int position)
{
    return position >= 0 && position < formats.size() ? formats.at(position).format : QString();
}

} // namespace

const QVector<SsiFormat> &TimeFormats()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QVector<SsiFormat> formats{
        {QStringLiteral("23.15.24 (00-24h)"), QStringLiteral("%H")},
        {QStringLiteral("11.15.24 p.m. (00-12h)"), QStringLiteral("%I %p")},
    };
    return formats;
}

const QVector<SsiFormat> &DateFormats()
{
    static const QVector<SsiFormat> formats{
        {QStringLiteral("Sunday, May 28 1998"), QStringLiteral("%A %B %d %Y")},
        {QStringLiteral("May 28 1998"), QStringLiteral("%B %d %Y")},
        {QStringLiteral("05 28 98"), QStringLiteral("%m %d %y")},
    };
    return formats;
}

QString buildSsiDateHtml(const SsiDateFields &fields)
{
    const QString time = formatAt(TimeFormats(), fields.timeFormat);
    const QString date = formatAt(DateFormats(), fields.dateFormat);
    QString format;
    // The time-only echo has no blank before "-->"; the other two have one. Both echo lines end
    // in a blank.
    QString echo = QStringLiteral("<!--#echo var=\"Date_Local\" --> ");
    switch (fields.mode) {
    case SsiDateMode::TimeOnly:
        format = QStringLiteral("%X ") + time;
        echo = QStringLiteral("<!--#echo var=\"Date_Local\"--> ");
        break;
    case SsiDateMode::DateOnly:
        format = QStringLiteral("%x ") + date;
        break;
    case SsiDateMode::DateAndTime:
        format = QStringLiteral("%x ") + date + QLatin1Char(' ') + time;
        break;
    }
    return QStringLiteral("<!--#config timefmt=\"") + format + QStringLiteral("\" -->") + kCrLf + echo + kCrLf;
}

QString buildSsiPageInfoHtml(SsiPageInfo info)
{
    QString variable;
    switch (info) {
    case SsiPageInfo::Name:
        variable = QStringLiteral("Document_Name");
        break;
    case SsiPageInfo::Uri:
        variable = QStringLiteral("Document_URI");
        break;
    case SsiPageInfo::LastModified:
        variable = QStringLiteral("Last_Modified");
        break;
    }
    return QStringLiteral("<!--#echo var=\"") + variable + QStringLiteral("\" -->") + kCrLf;
}

QString buildSsiIncludeHtml(bool relative, const QString &path, const QString &file)
{
    const QString attribute = relative ? QStringLiteral("file=\"") + file
                                       : QStringLiteral("virtual=\"") + path + file;
    return QStringLiteral("<!--#include ") + attribute + QStringLiteral("\" -->") + kCrLf;
}

QString buildSsiExecHtml(const QString &command)
{
    return QStringLiteral("<!--#exec cmd=\"") + command + QStringLiteral("\" -->") + kCrLf;
}
