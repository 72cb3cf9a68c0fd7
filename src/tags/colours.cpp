/*
 * Turns a 0x00BBGGRR colour into web notation by swapping its outer byte pairs.
 */
#include "tags/colours.h"

QString ColorToHex(ColorRef colour)
{
    // Pure red is 0x0000FF: padded to "0000FF" here, it leaves as "FF0000".
    const QString bgr = QString::number(colour & 0xFFFFFFu, 16).toUpper().rightJustified(6, u'0');
    return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}
