/*
 * Sorts a site's files by kind and turns a path into a relative address and a tag. siteFileTag()
 * puts the address between quotes unchanged, so it has to come escaped, as relativeUrl() returns
 * it.
 */
#include "documents/site_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

bool isInsideFolder(const QString &path, const QString &folder)
{
    // The added "/" keeps "/site2/a" out of "/site"; a root such as "/" already ends in one.
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

SiteFileKind siteFileKind(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    static const QStringList pages{"htm", "html", "shtml", "shtm", "xhtml", "php", "asp"};
    static const QStringList pictures{"gif", "jpg", "jpeg", "png", "bmp", "webp", "svg", "ico"};
    if (pages.contains(extension))
        return SiteFileKind::Page;
    if (extension == u"css")
        return SiteFileKind::StyleSheet;
    if (extension == u"js")
        return SiteFileKind::Script;
    if (pictures.contains(extension))
        return SiteFileKind::Picture;
    return SiteFileKind::Other;
}

QString relativeUrl(const QString &fromFolder, const QString &target)
{
    const QString relative = QDir(fromFolder).relativeFilePath(target);
    // Kept as they are: the unreserved characters, "/" and the sub-delimiters that need no
    // escape inside a quoted attribute.
    return QString::fromLatin1(QUrl::toPercentEncoding(relative, "/!$'()*+,;=:@~"));
}

QString siteFileTag(const QString &url, const QString &fileName, SiteFileKind kind, QSize pictureSize)
{
    if (kind == SiteFileKind::Picture) {
        QString tag = QStringLiteral("<IMG SRC=\"%1\"").arg(url);
        if (pictureSize.isValid())
            tag += QStringLiteral(" WIDTH=\"%1\" HEIGHT=\"%2\"").arg(pictureSize.width()).arg(pictureSize.height());
        return tag + u'>';
    }
    // Both values go in with one call: in a chained one, the "%20" of an escaped address would be
    // taken for a place marker. The name loses only its last extension, "a.b.html" giving "a.b".
    return QStringLiteral("<A HREF=\"%1\">%2</A>").arg(url, QFileInfo(fileName).completeBaseName().toHtmlEscaped());
}
