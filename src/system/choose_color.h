#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class CommonDialog;

// Shows the colour dialog of `cmdImg` under `title` in its default state. A confirmed colour
// (0x00BBGGRR, black being 0) comes back; Cancel gives no colour.
std::optional<quint32> ChooseColor(CommonDialog &cmdImg, const QString &title);
