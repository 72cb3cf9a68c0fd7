#pragma once

#include <QString>
#include <QtGlobal>

// The words for a count, in Italian: `one` for exactly one thing, `many` for any other count,
// none included ("0 sostituzioni"). Each "%n" of the chosen text becomes the count, so a phrase
// that names no number ("questa pagina" / "queste pagine") is chosen the same way.
QString forCount(qint64 count, const QString &one, const QString &many);
