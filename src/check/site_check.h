#pragma once

#include "check/page_check.h"
#include "documents/site_walk.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// The site check: the page check's local reference checks over every page of a site folder,
// and what only the whole site shows.

// A finding of the site check: the file it belongs to (a page, or a file no page uses), as the
// walk found it under the site folder.
struct SiteFinding {
    QString file;
    PageFinding finding;

    friend bool operator==(const SiteFinding &, const SiteFinding &) = default;
};

struct SiteCheckRequest {
    QString folder;
    // With HTML Tidy's markup findings too, as "Verifica pagina" gives them (slower); without
    // them the pages are read with Gumbo.
    bool markup = false;
    qint64 sizeLimit = 0;  // bytes; a larger file is left out
    // The text of pages open in the editor, by their canonical path: checked instead of the disk.
    QHash<QString, QString> openTexts;
};

// The pages a site is reached from when it has one, in the site folder: the first of these.
const QStringList &siteIndexNames();

// Walks the site (walkSite, every file) and checks each page as soon as it is read, handing its
// findings to `found` (missing files, other letter case, anchors of the page itself, markup when
// asked for); then, once every page is read, hands over what the whole site shows:
// - a link "page.html#name" to a page of the site that holds no such ID or A NAME;
// - "Pagina non collegata": with an index page (siteIndexNames), a page no chain of links from
//   it reaches; without one, a page no other page links to; a link to a folder leads to its
//   index page;
// - "File non usato": a picture, style sheet or script that no page names, nor any style sheet
//   or STYLE of a page in a url() or @import.
// `tally.searched` counts the files read. Stops soon when `stop` becomes true, handing over no
// more. Runs on a thread with a stack of TidyStackBytes when markup is asked for.
SiteSearchTally checkSite(const SiteCheckRequest &request, const std::atomic_bool &stop,
                          const std::function<void(const QList<SiteFinding> &)> &found);
