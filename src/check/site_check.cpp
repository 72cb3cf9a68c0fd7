#include "check/site_check.h"

#include "check/link_reading.h"
#include "check/local_references.h"
#include "documents/page_format.h"
#include "documents/site_paths.h"
#include "system/eight_bit_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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
    const DecodedPage page = decodePage(bytes);
    return page.format.utf8 ? page.text : eightBitText(page.text).toUtf8();
}

// The files a style sheet or a page's STYLE and style attributes name in url() and @import,
// relative to `folder`, as keys.
void addStyleUses(QStringView text, const QString &folder, QSet<QString> &used)
{
    if (!text.contains(u"url(", Qt::CaseInsensitive) && !text.contains(u"@import", Qt::CaseInsensitive))
        return;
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

class SiteChecker {
public:
    SiteChecker(const SiteCheckRequest &request, const std::atomic_bool &stop,
                const std::function<void(const QList<SiteFinding> &)> &found)
        : m_request(request), m_stop(stop), m_found(found),
          m_root(QDir::cleanPath(QFileInfo(request.folder).absoluteFilePath()))
    {
    }

    SiteSearchTally run()
    {
        SiteSearchTally tally;
        walkSite(
            m_root, m_stop, tally, [](const QString &) { return true; },
            [&](const QFileInfo &file, const QString &real) { visit(file, real, tally); });
        if (!m_stop)
            report(siteFindings());
        return tally;
    }

private:
    void visit(const QFileInfo &file, const QString &real, SiteSearchTally &tally)
    {
        const QString path = file.filePath();
        const SiteFileKind kind = siteFileKind(file.fileName());
        if (kind == SiteFileKind::Picture || kind == SiteFileKind::Script) {
            m_unusedCandidates.append(path);
            return;
        }
        if (kind != SiteFileKind::Page && kind != SiteFileKind::StyleSheet)
            return;
        QByteArray utf8;
        if (const auto open = m_request.openTexts.constFind(real); open != m_request.openTexts.cend()) {
            ++tally.searched;
            utf8 = open->toUtf8();
        } else {
            QByteArray bytes;
            if (!readSiteFile(file, m_request.sizeLimit, tally, bytes)) {
                if (kind == SiteFileKind::Page)
                    addPage(path, std::nullopt);
                return;
            }
            utf8 = pageUtf8(bytes);
        }
        const QString folder = file.absolutePath();
        if (kind == SiteFileKind::StyleSheet) {
            m_unusedCandidates.append(path);
            addStyleUses(QString::fromUtf8(utf8), folder, m_used);
            return;
        }
        addStyleUses(QString::fromUtf8(utf8), folder, m_used);
        checkPageText(path, utf8);
    }

    void checkPageText(const QString &path, const QByteArray &utf8)
    {
        QList<PageFinding> findings;
        std::optional<PageLinks> links;
        if (m_request.markup) {
            findings = checkPage(utf8, path, m_disk, &links, &m_stop);
        } else {
            LinkReading reading = readLinksWithGumbo(utf8);
            if (reading.tooDeep) {
                findings.append(tooDeepNote(QString::number(reading.tooDeep)));
            } else {
                checkLocalReferences(reading.links, path, m_disk, findings, &m_stop);
                putInPageOrder(findings);
                links = std::move(reading.links);
            }
        }
        if (m_stop)
            return;
        addPage(path, std::move(links));
        QList<SiteFinding> site;
        site.reserve(findings.size());
        for (PageFinding &finding : findings)
            site.append({path, std::move(finding)});
        report(site);
    }

    void addPage(const QString &path, std::optional<PageLinks> links)
    {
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
        const int page = m_pageAt.value(keyOf(path), -1);
        if (page >= 0 || !QFileInfo(path).isDir())
            return page;
        for (const QString &name : siteIndexNames()) {
            if (const int index = m_pageAt.value(keyOf(path + u'/' + name), -1); index >= 0)
                return index;
        }
        return -1;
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
                if (ref.value.isEmpty() || ref.value.startsWith(u'#') || isRemoteReference(ref.value))
                    continue;
                bool needsFolder = false;
                const QString path = localPathOf(ref.value, folder, &needsFolder);
                if (path.isEmpty())
                    continue;
                m_used.insert(keyOf(path));
                const int to = pageOf(path);
                if (to < 0)
                    continue;
                if (to != from) {
                    linksTo[from].append(to);
                    linkedFromOther[to] = true;
                }
                const CheckedPage &target = m_pages.at(to);
                const QString anchor = anchorOf(ref.value);
                if (!anchor.isEmpty() && target.read && !target.links.anchors.contains(anchor))
                    findings.append({page.path, {ref.line, ref.column, PageFinding::Kind::Anchor,
                                                 QStringLiteral("Nessun ID o NAME \"%1\" in %2")
                                                     .arg(anchor, siteName(target.path)),
                                                 ref.value}});
            }
        }
        appendUnlinked(linksTo, linkedFromOther, findings);
        for (const QString &file : m_unusedCandidates) {
            if (!m_used.contains(keyOf(file)) && file != m_root + QStringLiteral("/favicon.ico"))
                findings.append({file, {0, 0, PageFinding::Kind::Unused, QStringLiteral("File non usato"),
                                        QStringLiteral("Nessuna pagina del sito lo nomina")}});
        }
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
            if (page >= 0 && m_pages.at(page).path == m_root + u'/' + name) {
                index = page;
                break;
            }
        }
        QList<bool> reached = linkedFromOther;
        QString why = QStringLiteral("Nessun'altra pagina del sito porta qui");
        if (index >= 0) {
            why = QStringLiteral("Nessuna catena di collegamenti porta qui da %1").arg(siteName(m_pages.at(index).path));
            reached.fill(false);
            reached[index] = true;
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

    const SiteCheckRequest &m_request;
    const std::atomic_bool &m_stop;
    const std::function<void(const QList<SiteFinding> &)> &m_found;
    const QString m_root;
    CaseExactDisk m_disk;
    QList<CheckedPage> m_pages;
    QHash<QString, int> m_pageAt;  // by keyOf(path)
    QStringList m_unusedCandidates;
    QSet<QString> m_used;          // keys of the files some page or style sheet names
};

} // namespace

const QStringList &siteIndexNames()
{
    static const QStringList names{QStringLiteral("index.html"), QStringLiteral("index.htm"),
                                   QStringLiteral("default.htm")};
    return names;
}

SiteSearchTally checkSite(const SiteCheckRequest &request, const std::atomic_bool &stop,
                          const std::function<void(const QList<SiteFinding> &)> &found)
{
    return SiteChecker(request, stop, found).run();
}
