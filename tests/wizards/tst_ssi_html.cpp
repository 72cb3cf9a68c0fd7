/*
 * Pins down, character by character, the server-side include directives that the builder functions
 * return for dates, page information, includes and commands. Each test is a pair: the _data slot
 * lays out named rows, and Qt Test runs the slot of the same name once per row, fetching the
 * columns by name. The builders get plain values and give back text, so the expected strings, with
 * their spaces and CR LF ends, are the whole contract.
 */
#include "wizards/media/ssi_html.h"

#include <QtTest>

// Qt Test keeps row values in QVariant, so these types must be known to the meta-type system
// before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(SsiDateFields)
Q_DECLARE_METATYPE(SsiPageInfo)

namespace {

SsiDateFields date(SsiDateMode mode, int time, int dateItem)
{
    SsiDateFields fields;
    fields.mode = mode;
    fields.timeFormat = time;
    fields.dateFormat = dateItem;
    return fields;
}

} // namespace

class TestSsiHtml : public QObject {
    Q_OBJECT
private slots:
    void formatTables_data()
    {
        QTest::addColumn<bool>("time");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("format");

        QTest::newRow("time 0") << true << 0 << "23.15.24 (00-24h)" << "%H";
        QTest::newRow("time 1") << true << 1 << "11.15.24 p.m. (00-12h)" << "%I %p";
        QTest::newRow("date 0") << false << 0 << "Sunday, May 28 1998" << "%A %B %d %Y";
        QTest::newRow("date 1") << false << 1 << "May 28 1998" << "%B %d %Y";
        QTest::newRow("date 2") << false << 2 << "05 28 98" << "%m %d %y";
    }

    void formatTables()
    {
        QFETCH(bool, time);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QFETCH(QString, format);

        // The flag picks the table and with it the expected size. Size is compared first, and a
        // mismatch leaves the function before at() is called with a position the table may lack.
        const QVector<SsiFormat> &table = time ? TimeFormats() : DateFormats();
        QCOMPARE(table.size(), time ? 2 : 3);
        QCOMPARE(table.at(position).caption, caption);
        QCOMPARE(table.at(position).format, format);
    }

    void dateDirective_data()
    {
        QTest::addColumn<SsiDateFields>("fields");
        QTest::addColumn<QString>("html");

        // The two echo lines differ by one space before the closing "-->": the time-only directive
        // goes without it. Both have a space between "-->" and the line end.
        const QString echo = QStringLiteral("<!--#echo var=\"Date_Local\" --> \r\n");
        const QString timeEcho = QStringLiteral("<!--#echo var=\"Date_Local\"--> \r\n");
        // Default-constructed fields stand for date and time with both positions 0, so the date
        // format "%A %B %d %Y" comes first, then a space and the time format "%H".
        QTest::newRow("opening values: date and time, first items")
            << SsiDateFields() << "<!--#config timefmt=\"%x %A %B %d %Y %H\" -->\r\n" + echo;
        // Time alone is introduced by "%X", whereas the two modes that include a date start with
        // "%x".
        QTest::newRow("time only, first item")
            << date(SsiDateMode::TimeOnly, 0, 0) << "<!--#config timefmt=\"%X %H\" -->\r\n" + timeEcho;
        QTest::newRow("time only, second item; the date list is not read")
            << date(SsiDateMode::TimeOnly, 1, 2) << "<!--#config timefmt=\"%X %I %p\" -->\r\n" + timeEcho;
        QTest::newRow("date only, first item")
            << date(SsiDateMode::DateOnly, 0, 0) << "<!--#config timefmt=\"%x %A %B %d %Y\" -->\r\n" + echo;
        QTest::newRow("date only, second item; the time list is not read")
            << date(SsiDateMode::DateOnly, 1, 1) << "<!--#config timefmt=\"%x %B %d %Y\" -->\r\n" + echo;
        QTest::newRow("date only, third item")
            << date(SsiDateMode::DateOnly, 0, 2) << "<!--#config timefmt=\"%x %m %d %y\" -->\r\n" + echo;
        QTest::newRow("date and time, last items")
            << date(SsiDateMode::DateAndTime, 1, 2) << "<!--#config timefmt=\"%x %m %d %y %I %p\" -->\r\n" + echo;
        // Valid positions are 0 to 1 for times and 0 to 2 for dates, so -1 and 3 lie just outside.
        // Both formats become empty, but the separating spaces stay: "%x", a space, nothing, a
        // space, nothing.
        QTest::newRow("a position outside the list reads as an empty format")
            << date(SsiDateMode::DateAndTime, -1, 3) << "<!--#config timefmt=\"%x  \" -->\r\n" + echo;
    }

    void dateDirective()
    {
        QFETCH(SsiDateFields, fields);
        QFETCH(QString, html);

        QCOMPARE(buildSsiDateHtml(fields), html);
    }

    void pageInformation_data()
    {
        QTest::addColumn<SsiPageInfo>("info");
        QTest::addColumn<QString>("html");

        // Unlike the date echo, these lines have no space between "-->" and the line end.
        QTest::newRow("name") << SsiPageInfo::Name << "<!--#echo var=\"Document_Name\" -->\r\n";
        QTest::newRow("URL") << SsiPageInfo::Uri << "<!--#echo var=\"Document_URI\" -->\r\n";
        QTest::newRow("last change") << SsiPageInfo::LastModified << "<!--#echo var=\"Last_Modified\" -->\r\n";
    }

    void pageInformation()
    {
        QFETCH(SsiPageInfo, info);
        QFETCH(QString, html);

        QCOMPARE(buildSsiPageInfoHtml(info), html);
    }

    void includeDirective_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("html");

        // An absolute include uses the virtual attribute and puts the path straight before the
        // file name; the next row shows that no slash is added between them.
        QTest::newRow("absolute: path and file joined as they are")
            << false << "/comune/" << "menu.html" << "<!--#include virtual=\"/comune/menu.html\" -->\r\n";
        QTest::newRow("absolute, path without its closing slash")
            << false << "/comune" << "menu.html" << "<!--#include virtual=\"/comunemenu.html\" -->\r\n";
        QTest::newRow("absolute, both empty")
            << false << "" << "" << "<!--#include virtual=\"\" -->\r\n";
        // A relative include uses the file attribute instead, and a path that is passed along
        // leaves no trace in the result.
        QTest::newRow("relative: the path is ignored")
            << true << "/comune/" << "menu.html" << "<!--#include file=\"menu.html\" -->\r\n";
        QTest::newRow("relative, empty file")
            << true << "" << "" << "<!--#include file=\"\" -->\r\n";
        QTest::newRow("texts written as typed")
            << false << "/a \"b\"/" << "c&d.shtml" << "<!--#include virtual=\"/a \"b\"/c&d.shtml\" -->\r\n";
    }

    void includeDirective()
    {
        QFETCH(bool, relative);
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, html);

        QCOMPARE(buildSsiIncludeHtml(relative, path, file), html);
    }

    void execDirective_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("html");

        QTest::newRow("a command") << "ls -l" << "<!--#exec cmd=\"ls -l\" -->\r\n";
        // An empty command still yields a complete directive, not an empty string.
        QTest::newRow("empty") << "" << "<!--#exec cmd=\"\" -->\r\n";
        QTest::newRow("quotes kept") << "echo \"hi\" > x" << "<!--#exec cmd=\"echo \"hi\" > x\" -->\r\n";
    }

    void execDirective()
    {
        QFETCH(QString, command);
        QFETCH(QString, html);

        QCOMPARE(buildSsiExecHtml(command), html);
    }
};

// No widgets are involved, so a core application without a GUI is enough to run these tests.
QTEST_GUILESS_MAIN(TestSsiHtml)
#include "tst_ssi_html.moc"
