#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class CommonDialog;

// Shows the shared dialog's colour form under `title`: the chosen 0x00BBGGRR colour, or nullopt
// (the "empty text") when the user cancelled.
std::optional<quint32> ChooseColor(CommonDialog &cmdImg, const QString &title);
