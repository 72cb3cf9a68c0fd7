#pragma once

#include <QString>

#include <functional>
#include <optional>

// Reads an included file's text; nothing when it cannot be read.
using IncludeReader = std::function<std::optional<QString>(const QString &absolutePath)>;

// The words a web server puts where an include directive fails.
inline const QString kIncludeErrorText = QStringLiteral("[an error occurred while processing this directive]");
// How deep includes may nest inside the page's own includes.
constexpr int kIncludeDepthLimit = 8;

// The page's text with its server-side include directives (<!--#include file="..." --> and
// <!--#include virtual="..." -->) replaced by the files they name, as a web server would.
// `file=` is relative to the including file's folder; `virtual=` too, or to `siteFolder` when it
// starts with "/". A file outside `siteFolder`, one that cannot be read, one nested deeper than
// the page's includes plus kIncludeDepthLimit and every include past the output's size limit
// give kIncludeErrorText.
QString expandServerIncludes(const QString &text, const QString &pageFolder, const QString &siteFolder,
                             const IncludeReader &read);
