#pragma once

#include <optional>

// How a document window's edit control follows the window, all sizes in twips (1/1440 inch):
// the control takes the window's outer size less 100 wide and 400 high, keeping its former size
// along a side that is at or under that threshold, and wraps its lines 400 twips inside its width.
struct EditGeometry {
    int width = 0;
    int height = 0;
    std::optional<int> rightMargin;  // the line width at which text wraps
};

EditGeometry fitEditControl(int windowWidth, int windowHeight, int currentWidth, int currentHeight);

constexpr int pixelsToTwips(int pixels, int dotsPerInch) { return pixels * 1440 / dotsPerInch; }
constexpr int twipsToPixels(int twips, int dotsPerInch) { return twips * dotsPerInch / 1440; }
