#include "check/tidy_reading.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <QRegularExpression>

#include <vector>

namespace {

QByteArray upper(ctmbstr text) { return QByteArray(text ? text : "").toUpper(); }

// The quoted parts of a Tidy message ("<td>", "\"alt\""), in order: its arguments.
QStringList argumentsOf(const QString &text)
{
    static const QRegularExpression parts(QStringLiteral(R"((<[^<>\s]+>|"[^"]*"))"));
    QStringList found;
    for (auto it = parts.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(1));
    return found;
}

Bool TIDY_CALL noteMessage(TidyMessage message)
{
    auto *reading = static_cast<TidyReading *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const QString text = QString::fromUtf8(tidyGetMessageOutputDefault(message));
    reading->messages.append({QByteArray(tidyGetMessageKey(message)), tidyGetMessageLine(message),
                              tidyGetMessageColumn(message), text, argumentsOf(text)});
    return no;  // Tidy prints nothing itself
}

// Every element's attributes and every comment, walked without recursion: a page may nest deeply.
void collectNodes(TidyDoc doc, TidyReading &reading)
{
    std::vector<TidyNode> pending{tidyGetRoot(doc)};
    TidyBuffer buffer;
    tidyBufInit(&buffer);
    while (!pending.empty()) {
        const TidyNode node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        const int line = int(tidyNodeLine(node));
        const int column = int(tidyNodeColumn(node));
        switch (tidyNodeGetType(node)) {
        case TidyNode_Start:
        case TidyNode_StartEnd:
            for (TidyAttr attr = tidyAttrFirst(node); attr; attr = tidyAttrNext(attr)) {
                reading.attributes.append({upper(tidyNodeGetName(node)), upper(tidyAttrName(attr)),
                                           QString::fromUtf8(tidyAttrValue(attr) ? tidyAttrValue(attr) : ""), line,
                                           column});
            }
            break;
        case TidyNode_Comment:
            tidyBufClear(&buffer);
            if (tidyNodeGetValue(doc, node, &buffer) && buffer.bp)
                reading.comments.append({QString::fromUtf8(reinterpret_cast<const char *>(buffer.bp), int(buffer.size)),
                                         line, column});
            break;
        default:
            break;
        }
        // Children in reverse, so they come out in the page's order.
        std::vector<TidyNode> children;
        for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child))
            children.push_back(child);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    tidyBufFree(&buffer);
}

} // namespace

TidyReading ReadWithTidy(const QByteArray &utf8)
{
    TidyReading reading;
    const TidyDoc doc = tidyCreate();
    tidySetAppData(doc, &reading);
    tidySetMessageCallback(doc, noteMessage);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    // Addresses are read as the page writes them, not escaped.
    tidyOptSetBool(doc, TidyFixUri, no);
    tidySetInCharEncoding(doc, "utf8");
    TidyBuffer input;
    tidyBufInit(&input);
    // Tidy reads the page's bytes where they are: attached, not copied.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    tidyParseBuffer(doc, &input);
    collectNodes(doc, reading);
    tidyCleanAndRepair(doc);
    tidyRunDiagnostics(doc);
    tidyBufDetach(&input);
    tidyRelease(doc);
    return reading;
}
