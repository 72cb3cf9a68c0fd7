/*
 * Builds and reads the framed list of names passed between two starts of the program. Both
 * directions put each name through the same check and the same size limit, so what one builds the
 * other accepts. The reader keeps no state: it gets all the bytes received so far and judges them
 * from the first one each time.
 */
#include "system/hand_over_message.h"

#include <algorithm>

namespace {

const QByteArray kMagic = QByteArrayLiteral("ZLT1");
constexpr qsizetype kHeaderSize = 8;

// A zero byte inside a name would end it early in the body.
bool isNameToPass(const QByteArray &name)
{
    return name.startsWith('/') && name.size() <= kHandOverNameLimit && !name.contains('\0');
}

} // namespace

std::optional<QByteArray> handOverMessage(const QList<QByteArray> &names)
{
    QByteArray body;
    for (const QByteArray &name : names) {
        if (!isNameToPass(name))
            return std::nullopt;
        body += name;
        body += '\0';
        if (body.size() > kHandOverSizeLimit)
            return std::nullopt;
    }
    QByteArray message = kMagic;
    const quint32 size = quint32(body.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        message += char((size >> shift) & 0xFF);
    return message + body;
}

HandOverReading readHandOverMessage(const QByteArray &received)
{
    using State = HandOverReading::State;
    // Compares only as much of the mark as has arrived: "ZL" may still become a message, "ZX" is
    // refused at once.
    const qsizetype magicSeen = std::min(received.size(), kMagic.size());
    if (received.left(magicSeen) != kMagic.left(magicSeen))
        return {State::Refused, {}};
    if (received.size() < kHeaderSize)
        return {State::Incomplete, {}};
    quint32 size = 0;
    for (qsizetype i = 4; i < kHeaderSize; ++i)
        size = (size << 8) | quint8(received.at(i));
    if (size > quint32(kHandOverSizeLimit))
        return {State::Refused, {}};
    const qsizetype total = kHeaderSize + qsizetype(size);
    if (received.size() < total)
        return {State::Incomplete, {}};
    if (received.size() > total)
        return {State::Refused, {}};
    const QByteArray body = received.mid(kHeaderSize);
    // The loop below relies on this: without a last zero byte indexOf would return -1 and start
    // would go back to 0.
    if (!body.isEmpty() && !body.endsWith('\0'))
        return {State::Refused, {}};
    QList<QByteArray> names;
    qsizetype start = 0;
    while (start < body.size()) {
        const qsizetype end = body.indexOf('\0', start);
        QByteArray name = body.mid(start, end - start);
        if (!isNameToPass(name))
            return {State::Refused, {}};
        names.append(std::move(name));
        start = end + 1;
    }
    return {State::Complete, names};
}
