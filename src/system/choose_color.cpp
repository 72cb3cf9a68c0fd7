#include "system/choose_color.h"

#include "system/common_dialog.h"

std::optional<quint32> ChooseColor(CommonDialog &cmdImg, const QString &title)
{
    cmdImg.settings().title = title;
    if (!cmdImg.showColor())
        return std::nullopt;
    return cmdImg.settings().color;
}
