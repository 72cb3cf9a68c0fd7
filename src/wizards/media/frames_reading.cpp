/*
 * Reads a FRAMESET of the page into the wizard's fields and later writes the changed fields back
 * into its source. shapeOf first matches the element tree to one of the three layouts and puts its
 * parts in the order of the fields; readFrames then takes splits, names, sources and shared
 * options from those parts, or refuses. rewriteFrames matches the same tree again and compares the
 * attributes that the old and the new fields would give, so the rest of the source can stay. Both
 * need the same EditedElement, and a Shape only points into it.
 */
#include "wizards/media/frames_reading.h"

#include "wizards/source_edits.h"

#include <QRegularExpression>

namespace {

// The FRAMESETs and FRAMEs in the order of the fields: outer and inner FRAMESET; frames 1, 2, 3.
struct Shape {
    FrameLayout layout = FrameLayout::Columns;
    QVector<const SourceElement *> framesets;
    std::array<const SourceElement *, 3> frames{};
};

// Looks at direct children only, so FRAMEs of a nested FRAMESET are not counted with the outer
// ones. The pointers lead into `parent` and are valid only while it lives unchanged.
QVector<const SourceElement *> childrenNamed(const SourceElement &parent, const char *tag)
{
    QVector<const SourceElement *> found;
    for (const SourceElement &child : parent.children)
        if (child.tag == QLatin1String(tag))
            found.push_back(&child);
    return found;
}

// Tries the two-frame layouts first, then the three-frame one. Children other than FRAME and
// FRAMESET are not looked at and do not make the shape fail.
std::optional<Shape> shapeOf(const SourceElement &outer)
{
    const QVector<const SourceElement *> frames = childrenNamed(outer, "frame");
    const QVector<const SourceElement *> nested = childrenNamed(outer, "frameset");
    Shape shape;
    shape.framesets = {&outer};
    // A FRAMESET with both COLS and ROWS, or with neither, leaves both flags false and ends in the
    // refusal below.
    const bool columns = outer.attribute("cols") && !outer.attribute("rows");
    const bool rows = outer.attribute("rows") && !outer.attribute("cols");
    if ((columns || rows) && frames.size() == 2 && nested.isEmpty()) {
        shape.layout = columns ? FrameLayout::Columns : FrameLayout::Rows;
        shape.frames = {frames.at(0), frames.at(1), nullptr};
        return shape;
    }
    // The single FRAME must stand before the nested FRAMESET, since the layout has it on top; the
    // reverse order would put it at the bottom.
    if (!rows || frames.size() != 1 || nested.size() != 1 || frames.first()->start > nested.first()->start)
        return std::nullopt;
    const SourceElement &inner = *nested.first();
    const QVector<const SourceElement *> innerFrames = childrenNamed(inner, "frame");
    if (!inner.attribute("cols") || inner.attribute("rows") || innerFrames.size() != 2 ||
        !childrenNamed(inner, "frameset").isEmpty())
        return std::nullopt;
    shape.layout = FrameLayout::TopAndColumns;
    shape.framesets.push_back(&inner);
    // Same numbering as in buildFramesHtml: the inner pair is 1 and 2, the top frame is 3 although
    // it comes first in the source. In the two-frame layouts the third pointer is null.
    shape.frames = {innerFrames.at(0), innerFrames.at(1), frames.at(0)};
    return shape;
}

std::optional<int> splitOf(const SourceAttribute *attribute)
{
    static const QRegularExpression split(QStringLiteral("\\A\\s*(\\d{1,3})%\\s*,\\s*(\\d{1,3})%\\s*\\z"));
    // An absent attribute is matched as an empty text, which fails like any other form without two
    // percentages, such as "200,*".
    const QRegularExpressionMatch match = split.match(attribute ? attribute->value : QString());
    if (!match.hasMatch())
        return std::nullopt;
    const int first = match.captured(1).toInt();
    // The second share is not kept, because splitText writes it again as 100 - first. "30%, 70%"
    // gives 30; "30%,60%" is refused, as its 60 would be lost.
    if (first > 100 || first + match.captured(2).toInt() != 100)
        return std::nullopt;
    return first;
}

QString splitText(const char *name, int first)
{
    return QLatin1String(name) + QStringLiteral("=\"%1%,%2%\"").arg(first).arg(100 - first);
}

std::optional<QString> when(bool condition, const QString &text)
{
    return condition ? std::optional<QString>(text) : std::nullopt;
}

// The attributes of FRAMESET `index` (0 outer, 1 inner) and of frame `number` (1 to 3).
AttributeTexts framesetAttributes(const FramesFields &f, int index)
{
    // The inner FRAMESET exists only in the three-frame layout and is split in columns there,
    // while the outer one is split in rows.
    const bool columns = index == 1 || f.layout == FrameLayout::Columns;
    const int first = columns ? f.columnSplit : f.rowSplit;
    // Both directions are listed and one of them has no text, so a change of layout shows in the
    // comparison. From Columns at 30 to Rows at 40, COLS="30%,70%" goes and ROWS="40%,60%" comes.
    return {
        {QStringLiteral("cols"), when(columns, splitText("COLS", first))},
        {QStringLiteral("rows"), when(!columns, splitText("ROWS", first))},
        {QStringLiteral("border"), when(f.hideBorders, QStringLiteral("BORDER=\"NONE\""))},
        {QStringLiteral("bordercolor"), swatchColourText(QStringLiteral("BORDERCOLOR"), f.borderColour, f.borderColourAsWritten)},
    };
}

AttributeTexts frameAttributes(const FramesFields &f, int number)
{
    // NAME and SRC have a text even when the page lacks them. The old and the new list then both
    // hold SRC="" and count as unchanged until something is typed.
    const FrameSource &source = f.frames.at(number - 1);
    return {
        {QStringLiteral("name"), QStringLiteral("NAME=\"") + source.name + QLatin1Char('"')},
        {QStringLiteral("src"), QStringLiteral("SRC=\"") + source.source + QLatin1Char('"')},
        {QStringLiteral("scrolling"), when(f.noScrolling, QStringLiteral("SCROLLING=\"NO\""))},
        {QStringLiteral("noresize"), when(f.noResize, QStringLiteral("NORESIZE"))},
    };
}

// One yes-or-no option read alike from several elements: set by an attribute of one of the values
// that mean it (any, when none are given); another value leaves it unset and stays as written.
// Nothing when the elements differ.
class SharedOption {
public:
    // Only the pointer to the name is stored, so it must outlive the object; the callers pass
    // string literals.
    explicit SharedOption(const char *name, QStringList meaning = {}) : m_name(name), m_meaning(std::move(meaning)) {}
    void read(const SourceElement &element)
    {
        const SourceAttribute *attribute = element.attribute(m_name);
        // Blanks around the value and its case are ignored. An absent attribute and one with
        // another value both count as unset, so SCROLLING="AUTO" on one frame and none on the next
        // are no difference.
        const bool set = attribute && (m_meaning.isEmpty() || m_meaning.contains(attribute->value.trimmed(), Qt::CaseInsensitive));
        // The first element has nothing to be compared with; each later one is compared with the
        // one before it. Once set, the reason stays, even if later elements agree again.
        if (m_seen && set != m_set && m_refusal.isEmpty())
            m_refusal = QString::fromLatin1(m_name).toUpper() + QStringLiteral(" diverso fra i frame");
        m_seen = true;
        m_set = set;
    }
    bool isSet() const { return m_set; }
    QString refusal() const { return m_refusal; }

private:
    const char *m_name;
    QStringList m_meaning;
    bool m_seen = false;
    bool m_set = false;
    QString m_refusal;
};

ElementReading<FramesFields> refused(const QString &reason) { return ElementReading<FramesFields>::refused(reason); }

} // namespace

ElementReading<FramesFields> readFrames(const EditedElement &frameset)
{
    const std::optional<Shape> shape = shapeOf(frameset.element);
    if (!shape)
        return refused(QStringLiteral("FRAMESET diverso dalle tre disposizioni previste"));
    FramesFields fields;
    fields.layout = shape->layout;
    SharedOption border("border", {QStringLiteral("NONE"), QStringLiteral("NO"), QStringLiteral("0")});
    std::optional<SwatchColour> colour;
    for (qsizetype i = 0; i < shape->framesets.size(); ++i) {
        const SourceElement &set = *shape->framesets.at(i);
        if (!set.hasEndTag())
            return refused(QStringLiteral("manca </FRAMESET>"));
        const bool columns = i == 1 || shape->layout == FrameLayout::Columns;
        const SourceAttribute *splitAttribute = set.attribute(columns ? "cols" : "rows");
        const std::optional<int> split = splitOf(splitAttribute);
        // shapeOf has already found this attribute on this FRAMESET, so the pointer is not null
        // and only its value can be the reason.
        if (!split)
            return refused(splitAttribute->name.toUpper() + QLatin1Char('=') + Quoted(splitAttribute->value) +
                           QStringLiteral(" non previsto"));
        (columns ? fields.columnSplit : fields.rowSplit) = *split;
        border.read(set);
        const SwatchColour setColour = readSwatchColour(set.attribute("bordercolor"));
        // Both parts are compared: "red" and "blue" have the same swatch grey and differ only in
        // the kept text.
        if (colour && (colour->colour != setColour.colour || colour->asWritten != setColour.asWritten))
            return refused(QStringLiteral("BORDERCOLOR diverso fra i FRAMESET"));
        colour = setColour;
    }
    SharedOption scrolling("scrolling", {QStringLiteral("NO")});
    SharedOption noResize("noresize");
    for (int number = 1; number <= 3; ++number) {
        const SourceElement *frame = shape->frames.at(number - 1);
        // In a two-frame layout there is no third frame: its fields stay empty, and it must not be
        // read as a frame that lacks the options.
        if (!frame)
            continue;
        if (const SourceAttribute *name = frame->attribute("name"))
            fields.frames[number - 1].name = name->value;
        if (const SourceAttribute *source = frame->attribute("src"))
            fields.frames[number - 1].source = source->value;
        scrolling.read(*frame);
        noResize.read(*frame);
    }
    // Asked only after every element has been read. If several options differ, the first in this
    // order gives the reason.
    for (const SharedOption *option : {&border, &scrolling, &noResize})
        if (!option->refusal().isEmpty())
            return refused(option->refusal());
    fields.hideBorders = border.isSet();
    fields.noResize = noResize.isSet();
    fields.noScrolling = scrolling.isSet();
    fields.borderColour = colour ? colour->colour : SwatchGrey;
    fields.borderColourAsWritten = colour ? colour->asWritten : QString();
    return {fields, QString()};
}

QString rewriteFrames(const EditedElement &frameset, const FramesFields &before, const FramesFields &after)
{
    const bool threeBefore = before.layout == FrameLayout::TopAndColumns;
    // Only a change to or from three frames alters the elements themselves. Columns to Rows keeps
    // the same FRAMESET and FRAMEs, so editing attributes is enough for it.
    if (threeBefore != (after.layout == FrameLayout::TopAndColumns)) {
        QString html = buildFramesHtml(after);
        // Cuts the comment line with its CR LF, then the CR LF after the end tag, so that the text
        // runs from <FRAMESET to </FRAMESET> like the element it replaces.
        html.remove(0, html.indexOf(QLatin1String("\r\n")) + 2);
        html.chop(2);
        return html;
    }
    // Dereferenced without a test: `frameset` must be an element that readFrames has accepted, for
    // which shapeOf gives a shape again.
    const Shape shape = *shapeOf(frameset.element);
    // The edits of all elements are collected against the unchanged source and applied together at
    // the end.
    SourceEdits edits;
    for (qsizetype i = 0; i < shape.framesets.size(); ++i)
        editAttributes(edits, frameset.source, *shape.framesets.at(i),
                       attributeChanges(framesetAttributes(before, int(i)), framesetAttributes(after, int(i))));
    for (int number = 1; number <= 3; ++number)
        if (const SourceElement *frame = shape.frames.at(number - 1))
            editAttributes(edits, frameset.source, *frame,
                           attributeChanges(frameAttributes(before, number), frameAttributes(after, number)));
    return edits.applied(frameset.source);
}
