#include "photos/ExifOrientation.h"

#include <QTransform>

#include <cstring>

namespace ExifOrientation {

namespace {

constexpr uchar Marker = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar StartOfScan = 0xDA;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar App1 = 0xE1;
constexpr quint16 OrientationTag = 0x0112;
constexpr quint16 ShortType = 3;

// The TIFF structure inside the Exif segment, in its own byte order. Every
// read is checked against the segment's end.
class Tiff {
public:
    Tiff(const uchar* data, qint64 size)
        : m_data(data)
        , m_size(size)
    {}

    // The tag, or Upright when the structure says otherwise or ends early.
    int orientation()
    {
        if (m_size < 8)
            return Upright;
        if (std::memcmp(m_data, "II", 2) == 0)
            m_little = true;
        else if (std::memcmp(m_data, "MM", 2) != 0)
            return Upright;
        quint16 magic = 0;
        quint32 ifd = 0;
        quint16 entries = 0;
        if (!read16(2, magic) || magic != 42 || !read32(4, ifd) || !read16(ifd, entries))
            return Upright;
        // The first directory describes the picture itself (the next one its thumbnail).
        for (qint64 entry = qint64(ifd) + 2, end = entry + 12 * qint64(entries); entry < end; entry += 12) {
            quint16 tag = 0, type = 0, value = 0;
            quint32 count = 0;
            if (!read16(entry, tag))
                return Upright;
            if (tag != OrientationTag)
                continue;
            if (!read16(entry + 2, type) || !read32(entry + 4, count) || !read16(entry + 8, value))
                return Upright;
            if (type != ShortType || count < 1 || value < 1 || value > 8)
                return Upright;
            return value;
        }
        return Upright;
    }

private:
    bool read16(qint64 at, quint16& value) const
    {
        if (at < 0 || at + 2 > m_size)
            return false;
        const uchar* p = m_data + at;
        value = m_little ? quint16(p[0] | p[1] << 8) : quint16(p[0] << 8 | p[1]);
        return true;
    }
    bool read32(qint64 at, quint32& value) const
    {
        quint16 first = 0, second = 0;
        if (!read16(at, first) || !read16(at + 2, second))
            return false;
        value = m_little ? quint32(second) << 16 | first : quint32(first) << 16 | second;
        return true;
    }

    const uchar* m_data;
    qint64 m_size;
    bool m_little = false;
};

} // namespace

int ofJpeg(const uchar* data, qint64 size)
{
    if (size < 4 || data[0] != Marker || data[1] != StartOfImage)
        return Upright;
    // Segments up to the first scan: a marker, a two-byte length that counts
    // itself, and the segment's data. Each step moves on by two bytes at least.
    qint64 pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != Marker)
            return Upright;
        const uchar marker = data[pos + 1];
        if (marker == Marker) { // a fill byte before the marker
            ++pos;
            continue;
        }
        if (marker == StartOfScan || marker == EndOfImage)
            return Upright;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= StartOfImage)) { // markers without a segment
            pos += 2;
            continue;
        }
        const qint64 length = qint64(data[pos + 2]) << 8 | data[pos + 3];
        if (length < 2)
            return Upright;
        const uchar* segment = data + pos + 4;
        // A segment cut short by the end of the file is read as far as it goes.
        const qint64 segmentSize = qMin(length - 2, size - pos - 4);
        if (marker == App1 && segmentSize >= 6 && std::memcmp(segment, "Exif\0\0", 6) == 0)
            return Tiff(segment + 6, segmentSize - 6).orientation();
        pos += 2 + length;
    }
    return Upright;
}

bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize turned(const QSize& size, int orientation)
{
    return swapsSides(orientation) ? size.transposed() : size;
}

QImage applied(const QImage& stored, int orientation)
{
    // Qt turns by exact quarters without resampling.
    const auto quarter = [&stored](qreal degrees) { return stored.transformed(QTransform().rotate(degrees)); };
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return quarter(90).mirrored(true, false);
    case 6:
        return quarter(90);
    case 7:
        return quarter(90).mirrored(false, true);
    case 8:
        return quarter(270);
    default:
        return stored;
    }
}

} // namespace ExifOrientation
