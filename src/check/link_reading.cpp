#include "check/link_reading.h"

#include "documents/gumbo_parse.h"
#include "documents/nesting_depth.h"

#include <gumbo.h>

#include <QList>

namespace {

// Line and column of byte offsets of a UTF-8 text, asked in rising order (a lower one starts
// again from the top), so a page's places cost one pass over it.
class PlaceCounter {
public:
    explicit PlaceCounter(const QByteArray &utf8) : m_text(utf8) {}

    std::pair<int, int> at(qsizetype offset)
    {
        offset = std::min(offset, m_text.size());
        if (offset < m_offset)
            *this = PlaceCounter(m_text);
        for (; m_offset < offset; ++m_offset) {
            const uchar b = uchar(m_text[m_offset]);
            if (b == '\n' || (b == '\r' && (m_offset + 1 >= m_text.size() || m_text[m_offset + 1] != '\n'))) {
                ++m_line;
                m_column = 1;
            } else if (b == '\r') {
                continue;  // the LF after it ends the line
            } else if ((b & 0xC0) != 0x80) {
                m_column += b >= 0xF0 ? 2 : 1;  // a character beyond the BMP takes two units
            }
        }
        return {m_line, m_column};
    }

private:
    QByteArray m_text;
    qsizetype m_offset = 0;
    int m_line = 1;
    int m_column = 1;
};

bool isElement(const GumboNode *node)
{
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

} // namespace

LinkReading readLinksWithGumbo(const QByteArray &utf8)
{
    LinkReading reading;
    const int depth = nestingDepth(QByteArrayView(utf8), MaxLinkReadingDepth, NestingReaders::Browsers);
    if (depth > MaxLinkReadingDepth) {
        reading.tooDeep = depth;
        return reading;
    }
    const GumboParse parse(utf8);
    if (!parse.output())
        return reading;
    PlaceCounter places(utf8);
    const char *base = utf8.constData();
    // Depth-first in page order: the children of a node are taken first to last.
    QList<const GumboNode *> pending{parse.output()->document};
    while (!pending.isEmpty()) {
        const GumboNode *node = pending.takeLast();
        const GumboVector *children = nullptr;
        if (node->type == GUMBO_NODE_DOCUMENT) {
            children = &node->v.document.children;
        } else if (node->type == GUMBO_NODE_COMMENT) {
            const QString text = QString::fromUtf8(node->v.text.text);
            const QStringList files = serverIncludesOf(text);
            if (!files.isEmpty()) {
                const auto [line, column] = places.at(node->v.text.original_text.data - base);
                for (const QString &file : files)
                    reading.links.references.append({file, line, column});
            }
        } else if (isElement(node)) {
            const GumboElement &element = node->v.element;
            children = &element.children;
            // An element the parser added holds no attribute of the page's.
            if (element.original_tag.length > 0 && element.attributes.length > 0) {
                const auto [line, column] = places.at(element.original_tag.data - base);
                for (unsigned i = 0; i < element.attributes.length; ++i) {
                    const auto *attribute = static_cast<const GumboAttribute *>(element.attributes.data[i]);
                    const QByteArray name = QByteArray(attribute->name).toUpper();
                    const QString value = QString::fromUtf8(attribute->value);
                    if (namesAFile(name))
                        reading.links.references.append({value.trimmed(), line, column});
                    if (name == "ID" || (name == "NAME" && element.tag == GUMBO_TAG_A))
                        reading.links.anchors.insert(value);
                }
            }
        }
        if (!children)
            continue;
        for (unsigned i = children->length; i-- > 0;)
            pending.append(static_cast<const GumboNode *>(children->data[i]));
    }
    sortByPlace(reading.links.references);
    return reading;
}
