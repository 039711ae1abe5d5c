/*
 * Builds small in-memory picture files whose headers claim a large size while holding little data.
 * The GIF is assembled byte by byte; the PNG is a black Qt image saved with the strongest
 * compression.
 */
#include "HostilePictures.h"

#include <QBuffer>
#include <QImage>

QByteArray HostilePictures::tinyGif(const QSize& size)
{
    QByteArray bytes("GIF89a");
    // GIF stores 16-bit little-endian values, so sizes above 65535 lose their high bits.
    const auto le16 = [&bytes](int value) { bytes.append(char(value & 0xFF)).append(char(value >> 8)); };
    le16(size.width());
    le16(size.height());
    bytes.append(char(0x80)).append('\0').append('\0'); // a table of two colours follows
    bytes.append(QByteArray("\0\0\0\xFF\xFF\xFF", 6));
    bytes.append(',');
    le16(0);
    le16(0);
    le16(size.width());
    le16(size.height());
    bytes.append('\0');
    // LZW of two-bit colours: clear, colour 0, end, three bits each.
    bytes.append(char(2)).append(char(2)).append(char(0x44)).append(char(0x01)).append('\0');
    bytes.append(';');
    return bytes;
}

QByteArray HostilePictures::blackPng(const QSize& size)
{
    // An all-zero grayscale image compresses to little, however large its claimed size.
    QImage image(size, QImage::Format_Grayscale8);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0); // 0: the smallest file
    return bytes;
}
