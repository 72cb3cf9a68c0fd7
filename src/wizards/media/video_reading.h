#pragma once

#include "tags/element_finder.h"
#include "wizards/element_reading.h"
#include "wizards/media/video_html.h"

// An IMG with DYNSRC of the page as the video wizard shows it: SRC and DYNSRC each split after
// their last "/" into prefix and name, every other field the attribute's value as written (an
// absent START, BORDER or LOOP leaves its box empty, or at "INFINITE" not typed for LOOP, so
// that nothing is written for it). Refused: an IMG without DYNSRC (a picture).
ElementReading<VideoFields> readVideo(const EditedElement &video);
// The IMG with only the attributes whose fields changed written anew.
QString rewriteVideo(const EditedElement &video, const VideoFields &before, const VideoFields &after);
