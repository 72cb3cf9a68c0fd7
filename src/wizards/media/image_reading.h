#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/media/image_html.h"

// An IMG of the page as the image wizard shows it: SRC split after its last "/" into the URL
// prefix and the file name, every other field the attribute's value as written (an absent
// BORDER is an empty border). Refused: an IMG with DYNSRC (a video clip), a USEMAP that names no
// "#" map.
ElementReading<ImageFields> readImage(const EditedElement &image);
// The IMG with only the attributes whose fields changed written anew.
QString rewriteImage(const EditedElement &image, const ImageFields &before, const ImageFields &after);
