#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// The generated site of the site benchmarks: 1,000 pages of 50 KB each (50 MB) in ten
// subfolders, lines of text with a link, and one planted word on each page. Made once a run.
inline constexpr int GeneratedSitePages = 1000;
inline constexpr int GeneratedSitePageBytes = 50 * 1024;
inline const QString GeneratedSiteWord = QStringLiteral("parolapiantata");

inline const QTemporaryDir &generatedSite()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        const QByteArray line = "<P>Questo è un paragrafo di testo, con <B>grassetto</B> e un "
                                "<A HREF=\"pagina.html\">collegamento</A>.</P>\r\n";
        QByteArray body;
        while (body.size() + line.size() < GeneratedSitePageBytes)
            body += line;
        for (int i = 0; i < GeneratedSitePages; ++i) {
            const QString folder = dir.filePath(QStringLiteral("parte%1").arg(i % 10));
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/pagina%1.html").arg(i));
            QByteArray page = body;
            page.insert(page.size() / 2, "<P>" + GeneratedSiteWord.toUtf8() + "</P>\r\n");
            if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size())
                qFatal("cannot write the site");
        }
        made = true;
    }
    return dir;
}
