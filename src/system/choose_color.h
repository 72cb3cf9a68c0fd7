#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class CommonDialog;

// Shows the colour dialog of `cmdImg` under `title`, opened on `start` (the colour the caller
// would change), or in its default state without one. A confirmed colour (0x00BBGGRR, black
// being 0) comes back; Cancel gives no colour.
std::optional<quint32> ChooseColor(CommonDialog &cmdImg, const QString &title,
                                   std::optional<quint32> start = std::nullopt);
