/*
 * Derives the control's size from the window's, each side on its own, and then the wrap width from
 * the resulting width.
 */
#include "documents/edit_geometry.h"

EditGeometry fitEditControl(int windowWidth, int windowHeight, int currentWidth, int currentHeight)
{
    EditGeometry g{currentWidth, currentHeight, std::nullopt};
    if (windowWidth > 100)
        g.width = windowWidth - 100;
    if (windowHeight > 400)
        g.height = windowHeight - 400;
    // This tests the new width: a window 5000 wide gives a width of 4900 and a margin of 4500. At
    // 400 or less there is no margin.
    if (g.width > 400)
        g.rightMargin = g.width - 400;
    return g;
}
