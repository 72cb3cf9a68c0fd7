#include "check/tidy_reading.h"

#include "documents/block_pool.h"

#include <tidy/tidy.h>
#include <tidy/tidybuffio.h>

#include <QRegularExpression>

#include <pthread.h>

#include <algorithm>
#include <csetjmp>
#include <utility>
#include <vector>

namespace {

// Tidy's memory, taken from a pool so a reading abandoned halfway leaks nothing. Each time Tidy
// takes memory, inside one of its own calls (nothing but Tidy's C frames between here and
// `escape`), the reading may be abandoned: when its stack is half used, or when told to stop.
struct GuardedMemory {
    TidyAllocator allocator; // first, for Tidy to hand back
    BlockPool pool;
    const char *stackFloor = nullptr;
    const std::atomic_bool *stop = nullptr;
    bool inTidy = false; // set while a Tidy call runs and none of this program's code above it
    std::jmp_buf escape;
    volatile bool tooDeep = false; // read after the jump

    static GuardedMemory &of(TidyAllocator *allocator) { return *reinterpret_cast<GuardedMemory *>(allocator); }
    void checkpoint()
    {
        if (!inTidy)
            return;
        const char probe = 0;
        tooDeep = &probe < stackFloor;
        if (tooDeep || (stop && stop->load(std::memory_order_relaxed)))
            std::longjmp(escape, 1);
    }
};

void *TIDY_CALL guardedAlloc(TidyAllocator *allocator, size_t size)
{
    GuardedMemory &memory = GuardedMemory::of(allocator);
    memory.checkpoint();
    return memory.pool.allocate(size);
}
void *TIDY_CALL guardedRealloc(TidyAllocator *allocator, void *block, size_t size)
{
    GuardedMemory &memory = GuardedMemory::of(allocator);
    memory.checkpoint();
    return memory.pool.reallocate(block, size);
}
void TIDY_CALL guardedFree(TidyAllocator *allocator, void *block) { GuardedMemory::of(allocator).pool.release(block); }
void TIDY_CALL guardedPanic(TidyAllocator *, ctmbstr) { std::abort(); }
const TidyAllocatorVtbl kGuardedMemory = {guardedAlloc, guardedRealloc, guardedFree, guardedPanic};

// Half of the calling thread's stack: below it, Tidy is stopped.
const char *stackHalfway()
{
    pthread_attr_t attributes;
    void *low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return nullptr;
    pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    return static_cast<const char *>(low) + size / 2;
}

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

struct Reader {
    TidyReading reading;
    GuardedMemory memory;
};

Bool TIDY_CALL noteMessage(TidyMessage message)
{
    auto *reader = static_cast<Reader *>(tidyGetAppData(tidyGetMessageDoc(message)));
    // This program's own frames stand above Tidy's now: no escape through them.
    const bool inTidy = std::exchange(reader->memory.inTidy, false);
    const QString text = QString::fromUtf8(tidyGetMessageOutputDefault(message));
    reader->reading.messages.append({QByteArray(tidyGetMessageKey(message)), tidyGetMessageLine(message),
                                     tidyGetMessageColumn(message), text, argumentsOf(text)});
    reader->memory.inTidy = inTidy;
    return no;  // Tidy prints nothing itself
}

// Every element's attributes and every comment, walked without recursion: a page may nest deeply.
// False, with nothing kept, when the tree is deeper than MaxTidyDepth.
bool collectNodes(TidyDoc doc, TidyReading &reading)
{
    std::vector<std::pair<TidyNode, int>> pending{{tidyGetRoot(doc), 0}};
    TidyBuffer buffer;
    tidyBufInit(&buffer);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        if (depth > MaxTidyDepth) {
            tidyBufFree(&buffer);
            reading = TidyReading();
            return false;
        }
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
        const size_t first = pending.size();
        for (TidyNode child = tidyGetChild(node); child; child = tidyGetNext(child))
            pending.push_back({child, depth + 1});
        std::reverse(pending.begin() + qsizetype(first), pending.end());
    }
    tidyBufFree(&buffer);
    return true;
}

} // namespace

TidyReading readWithTidy(const QByteArray &utf8, const std::atomic_bool *stop)
{
    Reader reader;
    GuardedMemory &memory = reader.memory;
    memory.allocator.vtbl = &kGuardedMemory;
    memory.stackFloor = stackHalfway();
    memory.stop = stop;
    // Only Tidy's C frames lie between each call below and the jump back here, and every local
    // this function still uses after a jump is set before the first one; a doc abandoned
    // halfway goes with the pool, as a doc too deep to release does (its release recurses).
    TidyDoc doc = nullptr;
    if (setjmp(memory.escape) != 0) {
        memory.inTidy = false;
        TidyReading abandoned;
        abandoned.tooDeep = memory.tooDeep;
        abandoned.stopped = !memory.tooDeep;
        return abandoned;
    }
    memory.inTidy = true;
    doc = tidyCreateWithAllocator(&memory.allocator);
    tidySetAppData(doc, &reader);
    tidySetMessageCallback(doc, noteMessage);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, 1000000);
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    // Addresses are read as the page writes them, not escaped.
    tidyOptSetBool(doc, TidyFixUri, no);
    tidySetInCharEncoding(doc, "utf8");
    TidyBuffer input;
    tidyBufInitWithAllocator(&input, &memory.allocator);
    // Tidy reads the page's bytes where they are: attached, not copied.
    tidyBufAttach(&input, reinterpret_cast<byte *>(const_cast<char *>(utf8.constData())), uint(utf8.size()));
    tidyParseBuffer(doc, &input);
    memory.inTidy = false;
    if (!collectNodes(doc, reader.reading)) {
        reader.reading.tooDeep = true;
        return reader.reading;
    }
    memory.inTidy = true;
    tidyCleanAndRepair(doc);
    tidyRunDiagnostics(doc);
    tidyBufDetach(&input);
    tidyRelease(doc);
    memory.inTidy = false;
    return reader.reading;
}
