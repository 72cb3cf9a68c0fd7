#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/text/font_html.h"

// A FONT of the page as the font wizard shows it: SIZE as written, FACE as written, COLOR as the
// swatch's colour (one by name kept as written). The style boxes start unticked: B, I and U around the element are markup of
// their own. Refused: a FONT without its end tag, a FONT with none of the three (its OK would do nothing).
ElementReading<FontFields> readFont(const EditedElement &font);
// The FONT with only the attributes whose fields changed written anew, inside the B, I and U
// elements of the style boxes now ticked (underline outermost, as for a new FONT).
QString rewriteFont(const EditedElement &font, const FontFields &before, const FontFields &after);
