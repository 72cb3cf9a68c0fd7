#pragma once

#include "wizards/element_reading.h"

#include <tuple>

// The attributes an IMG of a picture and one of a movie share, read into either wizard's fields:
// the picture's prefix and name, its size, spacing, alignment and border, each as written.
template <typename Fields>
void readPicturePlacement(const SourceElement &tag, Fields &fields)
{
    std::tie(fields.picturePrefix, fields.pictureName) = splitPath(tag.value("src"));
    fields.width = tag.value("width");
    fields.height = tag.value("height");
    fields.align = tag.value("align");
    fields.hspace = tag.value("hspace");
    fields.vspace = tag.value("vspace");
    fields.border = tag.value("border");
}
