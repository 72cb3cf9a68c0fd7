/*
 * Translates a page's video IMG into the wizard's fields, and on OK turns the difference between
 * the fields read and the fields now shown into edits of the original source.
 */
#include "wizards/media/video_reading.h"

#include "wizards/source_edits.h"

#include <tuple>

ElementReading<VideoFields> ReadVideo(const EditedElement &video)
{
    const SourceElement &tag = video.element;
    const SourceAttribute *movie = tag.attribute("dynsrc");
    if (!movie)
        return ElementReading<VideoFields>::refused(QStringLiteral("IMG senza DYNSRC, un'immagine"));
    VideoFields fields;
    std::tie(fields.lstURL, fields.txtNomeFile) = SplitPath(tag.value("src"));
    std::tie(fields.Combo1, fields.txtNomeFilmato) = SplitPath(movie->value);
    fields.txtWidth = tag.value("width");
    fields.txtHeigth = tag.value("height");
    fields.txtHSpace = tag.value("hspace");
    fields.txtVSpace = tag.value("vspace");
    fields.lstAlign = tag.value("align");
    fields.lstBordo = tag.value("border");
    fields.lstStart = tag.value("start");
    // Marking LOOP as typed puts it among the attributes of the reading; otherwise emptying the
    // box would compare nothing with nothing and leave the written LOOP in place.
    if (const SourceAttribute *loop = tag.attribute("loop")) {
        fields.lstLoop = loop->value;
        fields.lstLoopTyped = true;
    }
    fields.Combo3 = tag.value("delay");
    fields.chkCon = tag.attribute("controls") != nullptr;
    return {fields, QString()};
}

QString RewriteVideo(const EditedElement &video, const VideoFields &before, const VideoFields &after)
{
    return RewriteAttributes(video, VideoAttributes(before), VideoAttributes(after));
}
