/*
 * Checks a site in two passes and streams what it finds. The first walks the folder, reads pages
 * and style sheets on a few threads, and hands each result in the walk's order to take, which
 * checks a page's references against the disk and reports them at once. Along the way it gathers
 * every page's links and anchors and the files named by styles. The second, siteFindings, needs
 * all of that: it looks for anchors missing in other pages, pages no link leads to and files
 * nothing names. Paths are matched through keyOf, so letter case does not count.
 */
#include "check/site_check.h"

#include "check/link_reading.h"
#include "check/local_references.h"
#include "check/tidy_reading.h"
#include "documents/page_format.h"
#include "documents/site_paths.h"
#include "system/eight_bit_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace {

// A page as the check read it: what the second pass over the site needs.
struct CheckedPage {
    QString path;
    bool read = false;  // its links are known
    PageLinks links;
};

// Paths compared with letter case ignored: a reference in another case still means its file
// (and is named as such by the page's own check).
QString keyOf(const QString &path) { return path.toLower(); }

// The UTF-8 text the editor would show for these file bytes.
QByteArray pageUtf8(const QByteArray &bytes)
{
    // Text already in UTF-8 passes as it is; other text is decoded and encoded again, as the
    // readers below all take UTF-8.
    const DecodedPage page = decodePage(bytes);
    return page.format.utf8 ? page.text : eightBitText(page.text).toUtf8();
}

// The files a style sheet or a page's STYLE and style attributes name in url() and @import,
// relative to `folder`, as keys.
void addStyleUses(const QByteArray &utf8, const QString &folder, QSet<QString> &used)
{
    // Most pages hold neither: they are not decoded for it.
    const QByteArrayView bytes(utf8);
    if (!bytes.contains("url(") && !bytes.contains("URL(") && !bytes.contains("Url(") && !bytes.contains("@import")
        && !bytes.contains("@IMPORT"))
        return;
    const QString text = QString::fromUtf8(utf8);
    // Group 1 is the value in url(), quoted or not, and group 2 a quoted @import: url("img/a.gif")
    // gives img/a.gif in the first, @import 'b.css' gives b.css in the second. An @import
    // url(b.css) is caught by the first form.
    static const QRegularExpression uses(QStringLiteral(R"re(url\(\s*["']?([^"')\s]+)|@import\s+["']([^"']+))re"),
                                         QRegularExpression::CaseInsensitiveOption);
    for (auto it = uses.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString value = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        bool needsFolder = false;
        if (!isRemoteReference(value))
            if (const QString path = localPathOf(value, folder, &needsFolder); !path.isEmpty())
                used.insert(keyOf(path));
    }
}

// What a reader thread makes of a page or style sheet: all that needs no shared state.
struct FileRead {
    // Counted apart for each file, so reader threads share no counters; take adds them up.
    SiteSearchTally tally;  // of this file alone
    bool read = false;
    PageReadForCheck page;
    QSet<QString> styleUses;
};

// A file to be read: info gives the path used in findings and for resolving references, real the
// key looked up among the open texts.
struct WalkedFile {
    QFileInfo info;
    QString real;
    SiteFileKind kind;
};

// The threads that read pages at once: more gain little, Tidy and Gumbo each keeping one busy.
constexpr int kMaxReaders = 4;

// Good for one run. Reader threads go through readFile, which is const and touches only the
// request and the stop flag; the other members change on the calling thread alone and need no
// lock.
class SiteChecker {
public:
    // The root is made absolute and clean because later steps build paths as m_root + '/' + name
    // and compare them with those of the walk.
    SiteChecker(const SiteCheckRequest &request, const std::atomic_bool &stop,
                const std::function<void(const QList<SiteFinding> &)> &found)
        : m_request(request), m_stop(stop), m_found(found),
          m_root(QDir::cleanPath(QFileInfo(request.folder).absoluteFilePath()))
    {
    }

    SiteSearchTally run()
    {
        SiteSearchTally tally;
        QList<WalkedFile> files;
        walkSite(
            m_root, m_stop, tally, [](const QString &) { return true; },
            [&](const QFileInfo &file, const QString &real) {
                // Pictures and scripts are never read: they only wait to be found unused. Other
                // kinds of file are passed over.
                const SiteFileKind kind = siteFileKind(file.fileName());
                if (kind == SiteFileKind::Picture || kind == SiteFileKind::Script)
                    m_unusedCandidates.append(file.filePath());
                else if (kind == SiteFileKind::Page || kind == SiteFileKind::StyleSheet)
                    files.append({file, real, kind});
            });
        readInParallel(files, [&](const WalkedFile &file, FileRead &read) { take(file, read, tally); });
        // A stopped run has not read every page, so pages and files would be called unlinked or
        // unused only because their mention was not reached.
        if (!m_stop)
            report(siteFindings());
        return tally;
    }

private:
    // Reads the files on a few threads (Tidy and Gumbo take nearly all the time) and hands each
    // to `take` on this thread, in the walk's order, as soon as it and those before it are read.
    void readInParallel(const QList<WalkedFile> &files, const std::function<void(const WalkedFile &, FileRead &)> &take)
    {
        // One slot per file, made beforehand, so a reader can store its result at the file's own
        // index whatever order the files end in. The slots and the done flags are touched only
        // under the mutex.
        QList<FileRead> reads(files.size());
        QList<bool> done(files.size(), false);
        std::mutex mutex;
        std::condition_variable readOne;
        std::atomic_int next{0};
        const int threads = std::clamp(QThread::idealThreadCount(), 1, kMaxReaders);
        QList<QThread *> readers;
        // No more threads than files, and none for an empty list: on 8 cores the clamp gives 4,
        // and with 3 files 3 readers start.
        for (int t = 0; t < std::min<qsizetype>(threads, files.size()); ++t) {
            readers.append(QThread::create([&] {
                // next++ is atomic, so each index goes to one reader.
                for (int i = next++; i < files.size() && !m_stop; i = next++) {
                    FileRead read = readFile(files.at(i));
                    const std::lock_guard lock(mutex);
                    reads[i] = std::move(read);
                    done[i] = true;
                    readOne.notify_all();
                }
                // A reader leaving because of m_stop wakes the waiting thread, as whoever sets the
                // flag does not. Taking the mutex first keeps the wake-up from falling between
                // that thread's test and its sleep.
                const std::lock_guard lock(mutex);
                readOne.notify_all();
            }));
            readers.last()->setStackSize(TidyStackBytes);
            readers.last()->start();
        }
        for (int i = 0; i < files.size() && !m_stop; ++i) {
            FileRead read;
            {
                std::unique_lock lock(mutex);
                readOne.wait(lock, [&] { return done.at(i) || m_stop; });
                // Woken by the stop with this file unread. A file already read is still handed on,
                // so its tally counts.
                if (!done.at(i))
                    break;
                // Moved out under the lock, which is released before take runs, so the readers go
                // on storing meanwhile.
                read = std::move(reads[i]);
            }
            take(files.at(i), read);
        }
        // The readers use this function's locals by reference, so all of them must end before it
        // returns.
        for (QThread *reader : readers) {
            reader->wait();
            delete reader;
        }
    }

    FileRead readFile(const WalkedFile &file) const
    {
        FileRead result;
        QByteArray utf8;
        // A file with an entry in openTexts is judged by that text and not by the disk; the size
        // limit is not applied, and it is counted here because readSiteFile is not called.
        if (const auto open = m_request.openTexts.constFind(file.real); open != m_request.openTexts.cend()) {
            ++result.tally.searched;
            utf8 = open->toUtf8();
        } else {
            QByteArray bytes;
            // The links stay unset for a file that was not read. Its page is still listed by take,
            // so that links to it find their target.
            if (!readSiteFile(file.info, m_request.sizeLimit, result.tally, bytes))
                return result;
            utf8 = pageUtf8(bytes);
        }
        result.read = true;
        addStyleUses(utf8, file.info.absolutePath(), result.styleUses);
        if (file.kind != SiteFileKind::Page)
            return result;
        // With the markup wanted, Tidy gives findings and links in one reading; without it, Gumbo
        // gives the links alone. A page too deep for either yields one note and no links.
        if (m_request.markup) {
            result.page = readPageForCheck(utf8, &m_stop);
        } else if (LinkReading reading = readLinksWithGumbo(utf8); reading.tooDeep) {
            result.page.findings.append(tooDeepNote(QString::number(reading.tooDeep)));
        } else {
            result.page.links = std::move(reading.links);
        }
        return result;
    }

    void take(const WalkedFile &file, FileRead &read, SiteSearchTally &tally)
    {
        tally.searched += read.tally.searched;
        tally.tooLarge += read.tally.tooLarge;
        tally.binary += read.tally.binary;
        tally.unreadable += read.tally.unreadable;
        m_used.unite(read.styleUses);
        const QString path = file.info.filePath();
        // A style sheet has no findings of its own: it gives its uses and is itself a candidate
        // for being unused.
        if (file.kind == SiteFileKind::StyleSheet) {
            m_unusedCandidates.append(path);
            return;
        }
        QList<PageFinding> &findings = read.page.findings;
        if (read.page.links)
            checkLocalReferences(*read.page.links, path, m_disk, findings, &m_stop);
        // The findings on references were added after those on markup, so the two are put in one
        // order by place.
        putInPageOrder(findings);
        if (m_stop)
            return;
        QList<SiteFinding> site;
        site.reserve(findings.size());
        for (PageFinding &finding : findings)
            site.append({path, std::move(finding)});
        // The links are moved away only now, after checkLocalReferences has read them.
        addPage(path, std::move(read.page.links));
        report(site);
    }

    void addPage(const QString &path, std::optional<PageLinks> links)
    {
        // The size before the append is the index the page is about to get.
        m_pageAt.insert(keyOf(path), int(m_pages.size()));
        m_pages.append({path, links.has_value(), links ? std::move(*links) : PageLinks()});
    }

    void report(const QList<SiteFinding> &findings)
    {
        if (!findings.isEmpty())
            m_found(findings);
    }

    QString siteName(const QString &path) const { return QDir(m_root).relativeFilePath(path); }

    // The page a local path leads to: the page itself, or a folder's index page.
    int pageOf(const QString &path)
    {
        const QString key = keyOf(path);
        if (const int page = m_pageAt.value(key, -1); page >= 0)
            return page;
        // Many pages name the same file that is not a page (or is not there): asked of the disk once.
        const auto known = m_folderIndex.constFind(key);
        // A stored -1 is an answer too. It holds because pageOf is called only from siteFindings,
        // when every page is in m_pageAt; asked earlier, a page not yet read would be remembered
        // as missing.
        if (known != m_folderIndex.cend())
            return *known;
        int index = -1;
        if (QFileInfo(path).isDir()) {
            // A link to the folder docs tries docs/index.html, docs/index.htm and
            // docs/default.htm, and the first that is a page of the site wins.
            for (const QString &name : siteIndexNames()) {
                if ((index = m_pageAt.value(keyOf(path + u'/' + name), -1)) >= 0)
                    break;
            }
        }
        m_folderIndex.insert(key, index);
        return index;
    }

    QList<SiteFinding> siteFindings()
    {
        QList<SiteFinding> findings;
        QList<QList<int>> linksTo(m_pages.size());
        QList<bool> linkedFromOther(m_pages.size(), false);
        for (int from = 0; from < m_pages.size() && !m_stop; ++from) {
            const CheckedPage &page = m_pages.at(from);
            const QString folder = QFileInfo(page.path).absolutePath();
            for (const PageReference &ref : page.links.references) {
                // An anchor into the same page is left to that page's own check, and remote
                // addresses lead out of the site.
                if (ref.value.isEmpty() || ref.value.startsWith(u'#') || isRemoteReference(ref.value))
                    continue;
                bool needsFolder = false;
                const QString path = localPathOf(ref.value, folder, &needsFolder);
                if (path.isEmpty())
                    continue;
                // Noted before looking for a page, so pictures, scripts and style sheets named by
                // a reference count as used.
                m_used.insert(keyOf(path));
                const int to = pageOf(path);
                if (to < 0)
                    continue;
                // A page that links to itself is not thereby linked from elsewhere.
                if (to != from) {
                    linksTo[from].append(to);
                    linkedFromOther[to] = true;
                }
                const CheckedPage &target = m_pages.at(to);
                const QString anchor = anchorOf(ref.value);
                // A target without known links has an empty anchor set, which proves nothing, so
                // its anchors are not judged.
                if (!anchor.isEmpty() && target.read && !target.links.anchors.contains(anchor))
                    findings.append({page.path, {ref.line, ref.column, PageFinding::Kind::Anchor,
                                                 QStringLiteral("Nessun ID o NAME \"%1\" in %2")
                                                     .arg(anchor, siteName(target.path)),
                                                 ref.value}});
            }
        }
        appendUnlinked(linksTo, linkedFromOther, findings);
        for (const QString &file : m_unusedCandidates) {
            // Browsers ask for /favicon.ico by themselves, so no page has to name it.
            if (!m_used.contains(keyOf(file)) && file != m_root + QStringLiteral("/favicon.ico"))
                findings.append({file, {0, 0, PageFinding::Kind::Unused, QStringLiteral("File non usato"),
                                        QStringLiteral("Nessuna pagina del sito lo nomina")}});
        }
        // Brings each file's findings together, so they reach the receiver in runs; being stable,
        // the sort keeps their order within a file.
        std::stable_sort(findings.begin(), findings.end(), [](const SiteFinding &a, const SiteFinding &b) {
            return a.file < b.file;
        });
        return findings;
    }

    void appendUnlinked(const QList<QList<int>> &linksTo, const QList<bool> &linkedFromOther,
                        QList<SiteFinding> &findings) const
    {
        int index = -1;
        for (const QString &name : siteIndexNames()) {
            const int page = m_pageAt.value(keyOf(m_root + u'/' + name), -1);
            // The key ignores letter case, so the path is compared as well: Index.html is found
            // under the key of index.html but is not taken as the start page.
            if (page >= 0 && m_pages.at(page).path == m_root + u'/' + name) {
                index = page;
                break;
            }
        }
        // Without a start page, a link from any other page is enough to count as reached.
        QList<bool> reached = linkedFromOther;
        QString why = QStringLiteral("Nessun'altra pagina del sito porta qui");
        if (index >= 0) {
            why = QStringLiteral("Nessuna catena di collegamenti porta qui da %1").arg(siteName(m_pages.at(index).path));
            reached.fill(false);
            reached[index] = true;
            // Follows links from the start page, each page entering pending once, so circles end.
            // If index leads to A and A to B, both are reached; C and D linking only to each other
            // are reported, though each is linked from another page.
            QList<int> pending{index};
            while (!pending.isEmpty()) {
                for (const int to : linksTo.at(pending.takeLast())) {
                    if (!reached.at(to)) {
                        reached[to] = true;
                        pending.append(to);
                    }
                }
            }
        }
        // A site of one page links to nothing and needs nothing linking to it.
        if (m_pages.size() < 2)
            return;
        for (int page = 0; page < m_pages.size(); ++page) {
            if (!reached.at(page))
                findings.append({m_pages.at(page).path,
                                 {0, 0, PageFinding::Kind::Unlinked, QStringLiteral("Pagina non collegata"), why}});
        }
    }

    // These three are references, so what they name must last until run returns.
    const SiteCheckRequest &m_request;
    const std::atomic_bool &m_stop;
    const std::function<void(const QList<SiteFinding> &)> &m_found;
    const QString m_root;
    CaseExactDisk m_disk;
    // In the walk's order and only appended to: the indexes in m_pageAt, m_folderIndex and linksTo
    // all point into it.
    QList<CheckedPage> m_pages;
    QHash<QString, int> m_pageAt;  // by keyOf(path)
    QHash<QString, int> m_folderIndex;  // the page (or -1) other paths lead to, by key
    QStringList m_unusedCandidates;
    QSet<QString> m_used;          // keys of the files some page or style sheet names
};

} // namespace

const QStringList &siteIndexNames()
{
    // The order matters: both the start page and a folder's page are the first of these names
    // found.
    static const QStringList names{QStringLiteral("index.html"), QStringLiteral("index.htm"),
                                   QStringLiteral("default.htm")};
    return names;
}

SiteSearchTally checkSite(const SiteCheckRequest &request, const std::atomic_bool &stop,
                          const std::function<void(const QList<SiteFinding> &)> &found)
{
    // Blocks until the check ends or is stopped, and calls found on the calling thread, so a slow
    // receiver holds up the results but not the readers.
    return SiteChecker(request, stop, found).run();
}
