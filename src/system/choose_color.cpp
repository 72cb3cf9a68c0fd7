/*
 * Passes title and start colour through the shared dialog's settings; an empty start clears the
 * previous caller's colour.
 */
#include "system/choose_color.h"

#include "system/common_dialog.h"

std::optional<quint32> ChooseColor(CommonDialog &cmdImg, const QString &title, std::optional<quint32> start)
{
    cmdImg.settings().title = title;
    cmdImg.settings().startColor = start;
    if (!cmdImg.showColor())
        return std::nullopt;
    return cmdImg.settings().color;
}
