/*
 * Gives each kind of finding the Italian word shown in the list.
 */
#include "check/page_finding.h"

QString pageFindingKindName(PageFinding::Kind kind)
{
    switch (kind) {
    case PageFinding::Kind::Markup:
        return QStringLiteral("Marcatura");
    case PageFinding::Kind::MissingFile:
        return QStringLiteral("File mancante");
    case PageFinding::Kind::OtherCase:
        return QStringLiteral("Maiuscole");
    case PageFinding::Kind::Anchor:
        return QStringLiteral("Ancora");
    case PageFinding::Kind::Note:
        return QStringLiteral("Nota");
    case PageFinding::Kind::Unlinked:
        return QStringLiteral("Non collegata");
    case PageFinding::Kind::Unused:
        return QStringLiteral("Non usato");
    }
    // The switch has no default, so compilers that warn of unhandled enumerators point out a new
    // kind; this serves values outside the enumeration.
    return QString();
}
