#include "wizards/media/video_reading.h"

#include "wizards/source_edits.h"

namespace {

QString valueOf(const SourceElement &element, const char *name)
{
    const SourceAttribute *attribute = element.attribute(name);
    return attribute ? attribute->value : QString();
}

// A path cut after its last "/": the prefix (with the "/") and the name.
std::pair<QString, QString> splitPath(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(slash + 1), path.mid(slash + 1)};
}

} // namespace

ElementReading<VideoFields> ReadVideo(const EditedElement &video)
{
    const SourceElement &tag = video.element;
    const SourceAttribute *movie = tag.attribute("dynsrc");
    if (!movie)
        return ElementReading<VideoFields>::refused(QStringLiteral("IMG senza DYNSRC, un'immagine"));
    VideoFields fields;
    std::tie(fields.lstURL, fields.txtNomeFile) = splitPath(valueOf(tag, "src"));
    std::tie(fields.Combo1, fields.txtNomeFilmato) = splitPath(movie->value);
    fields.txtWidth = valueOf(tag, "width");
    fields.txtHeigth = valueOf(tag, "height");
    fields.txtHSpace = valueOf(tag, "hspace");
    fields.txtVSpace = valueOf(tag, "vspace");
    fields.lstAlign = valueOf(tag, "align");
    fields.lstBordo = valueOf(tag, "border");
    fields.lstStart = valueOf(tag, "start");
    if (const SourceAttribute *loop = tag.attribute("loop")) {
        fields.lstLoop = loop->value;
        fields.lstLoopTyped = true;
    }
    fields.Combo3 = valueOf(tag, "delay");
    fields.chkCon = tag.attribute("controls") != nullptr;
    return {fields, QString()};
}

QString RewriteVideo(const EditedElement &video, const VideoFields &before, const VideoFields &after)
{
    return RewriteAttributes(video, VideoAttributes(before), VideoAttributes(after));
}
