#pragma once

#include <QSize>
#include <QString>

// The files of a site as the site panel shows them and a page refers to them.

enum class SiteFileKind { Page, StyleSheet, Script, Picture, Other };

// Whether `path` is `folder` or lies under it (both absolute, in the same form).
bool isInsideFolder(const QString &path, const QString &folder);

// By the name's extension, letter case ignored.
SiteFileKind siteFileKind(const QString &fileName);

// The address of `target` from a page in `fromFolder`: relative ("../img/a.gif"), with "/"
// between folders and every byte a URL cannot hold as it is (blanks, non-ASCII letters in
// UTF-8, "%", "#", "?", quotes, "<", ">", "&") written as %XX. Both paths are absolute.
QString relativeUrl(const QString &fromFolder, const QString &target);

// What dropping a site file on a page writes: `<IMG SRC="url" WIDTH=".." HEIGHT="..">` for a
// picture (no size when it is unknown), `<A HREF="url">name</A>` for anything else, the name
// being the file's without its extension, its "<", ">" and "&" as references.
QString siteFileTag(const QString &url, const QString &fileName, SiteFileKind kind, QSize pictureSize);
