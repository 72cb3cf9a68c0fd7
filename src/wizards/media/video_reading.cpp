/*
 * Reads an IMG with DYNSRC into VideoFields and writes changed fields back into its source.
 * rewriteVideo puts both sets of fields through videoAttributes, so an attribute counts as changed
 * only when its written text differs.
 */
#include "wizards/media/video_reading.h"

#include "wizards/media/picture_placement.h"
#include "wizards/source_edits.h"

#include <tuple>

ElementReading<VideoFields> readVideo(const EditedElement &video)
{
    const SourceElement &tag = video.element;
    const SourceAttribute *movie = tag.attribute("dynsrc");
    if (!movie)
        return ElementReading<VideoFields>::refused(QStringLiteral("IMG senza DYNSRC, un'immagine"));
    VideoFields fields;
    readPicturePlacement(tag, fields);
    std::tie(fields.moviePrefix, fields.movieName) = splitPath(movie->value);
    // Replaces the default MOUSEOVER, which would otherwise show a START that the tag lacks.
    fields.start = tag.value("start");
    if (const SourceAttribute *loop = tag.attribute("loop")) {
        fields.loop = loop->value;
        fields.loopTyped = true;
    }
    fields.movieDelay = tag.value("delay");
    fields.showControls = tag.attribute("controls") != nullptr;
    return {fields, QString()};
}

QString rewriteVideo(const EditedElement &video, const VideoFields &before, const VideoFields &after)
{
    return rewriteAttributes(video, videoAttributes(before), videoAttributes(after));
}
