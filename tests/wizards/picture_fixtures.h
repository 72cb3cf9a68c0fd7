#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>
#include <QtEndian>

// Picture files made by the tests themselves.

// A GIF of `size` in two colours. Qt reads GIF but cannot write it, so the bytes are put together
// here: every pixel is its own 3-bit LZW code, with a clear code after every two pixels so that
// the code width never grows.
inline QByteArray makeGif(QSize size)
{
    QByteArray gif("GIF89a");
    const auto word = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char((value >> 8) & 0xFF));
    };
    word(size.width());
    word(size.height());
    gif.append(char(0x81));  // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray::fromHex("FF0000" "0000FF" "000000" "FFFFFF"));
    gif.append(',');
    word(0);
    word(0);
    word(size.width());
    word(size.height());
    gif.append(char(0));
    gif.append(char(2));  // LZW minimum code size

    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    const int clear = 4, end = 5;
    const int pixels = size.width() * size.height();
    for (int i = 0; i < pixels; ++i) {
        if (i % 2 == 0)
            put(clear);
        put((i / size.width() + i % size.width()) % 2);  // a chequer of the first two colours
    }
    put(end);
    if (bitCount > 0)
        codes.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append(char(0));
    gif.append(';');
    return gif;
}

// A JPEG or PNG of `size` through Qt's own writers.
inline QByteArray makePicture(const QByteArray &format, QSize size)
{
    if (format == "gif")
        return makeGif(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

// The CRC-32 of PNG chunks.
inline quint32 pngCrc(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header claims `size` and whose picture data is missing.
inline QByteArray pngHeaderOnly(QSize size)
{
    const auto be32 = [](QByteArray &to, quint32 value) {
        char raw[4];
        qToBigEndian(value, raw);
        to.append(raw, 4);
    };
    QByteArray ihdr("IHDR");
    be32(ihdr, quint32(size.width()));
    be32(ihdr, quint32(size.height()));
    ihdr.append(QByteArray::fromHex("0802000000"));  // 8-bit RGB
    QByteArray png = QByteArray::fromHex("89504E470D0A1A0A");
    be32(png, 13);
    png.append(ihdr);
    be32(png, pngCrc(ihdr));
    return png;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
