#include "preview/server_includes.h"

#include <QDir>
#include <QRegularExpression>

#include <vector>

namespace {

// The text a page grows to: past it, further includes are not read.
constexpr qsizetype kOutputLimit = 32 * 1024 * 1024;

struct Frame {
    QString text;
    qsizetype position = 0;
    QString folder;
};

// The absolute path a directive names, or nothing when it leaves the site.
std::optional<QString> includedPath(const QString &kind, const QString &target, const QString &folder,
                                    const QString &siteFolder)
{
    if (target.isEmpty())
        return std::nullopt;
    const bool fromSite = kind == QLatin1String("virtual") && target.startsWith(QLatin1Char('/'));
    const QString path = QDir::cleanPath(fromSite ? siteFolder + target : QDir(folder).filePath(target));
    const QString site = QDir::cleanPath(siteFolder);
    if (!path.startsWith(site + QLatin1Char('/')) || (kind == QLatin1String("file") && QDir::isAbsolutePath(target)))
        return std::nullopt;
    return path;
}

} // namespace

QString expandServerIncludes(const QString &text, const QString &pageFolder, const QString &siteFolder,
                             const IncludeReader &read)
{
    static const QRegularExpression directive(
        QStringLiteral(R"re(<!--#include\s+(file|virtual)\s*=\s*(?:"([^"]*)"|'([^']*)')\s*-->)re"),
        QRegularExpression::CaseInsensitiveOption);
    QString out;
    std::vector<Frame> stack{{text, 0, pageFolder}};
    while (!stack.empty()) {
        Frame &frame = stack.back();
        const QRegularExpressionMatch match = directive.match(frame.text, frame.position);
        if (!match.hasMatch()) {
            out += QStringView(frame.text).mid(frame.position);
            stack.pop_back();
            continue;
        }
        out += QStringView(frame.text).mid(frame.position, match.capturedStart() - frame.position);
        frame.position = match.capturedEnd();
        const QString kind = match.captured(1).toLower();
        const QString target = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
        const std::optional<QString> path = includedPath(kind, target, frame.folder, siteFolder);
        std::optional<QString> included;
        if (path && stack.size() <= kIncludeDepthLimit + 1 && out.size() < kOutputLimit)
            included = read(*path);
        if (!included) {
            out += kIncludeErrorText;
            continue;
        }
        stack.push_back({*included, 0, QFileInfo(*path).path()});
    }
    return out;
}
