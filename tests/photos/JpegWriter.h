#pragma once

#include <QByteArray>
#include <QImage>

// Writes the JPEG files the tests need that Qt's writer cannot make:
// progressive, unsubsampled colour, CMYK as Photoshop stores it, and scan
// scripts of any length.
class JpegWriter {
public:
    enum class Scans {
        Baseline,
        Progressive, // libjpeg's usual progressive script, about ten scans
        EveryBit     // progressive, each bit of each coefficient in a scan of its own
    };
    struct Options {
        Scans scans = Scans::Baseline;
        bool fullChroma = false; // 4:4:4 instead of 4:2:0
        int quality = 92;
    };

    static QByteArray encode(const QImage& image, const Options& options);
    // A CMYK file with an Adobe marker; the four bytes of each pixel are the
    // inverted C, M, Y, K values Photoshop writes.
    static QByteArray encodeInvertedCmyk(const QSize& size, const QList<quint32>& pixelsRowByRow);
    // The file with a segment inserted right after its start: marker (0xE1
    // for APP1) and payload, the length written as the payload's plus two.
    static QByteArray withSegment(const QByteArray& jpeg, uchar marker, const QByteArray& payload);
    // The Exif payload of an APP1 segment whose first directory holds one
    // entry, in either byte order: by default the orientation tag as a short.
    struct ExifEntry {
        quint16 tag = 0x0112;
        quint16 type = 3;
        quint32 count = 1;
        quint32 value = 1;
    };
    static QByteArray exifPayload(const ExifEntry& entry, bool littleEndian = false);
    // A file tagged with an orientation, as cameras and phones write it.
    static QByteArray withOrientation(const QByteArray& jpeg, int orientation, bool littleEndian = false);

    // The number of scans in a JPEG file (start-of-scan markers).
    static int scanCount(const QByteArray& jpeg);

    // A grey progressive file, put together by hand, whose every scan covers
    // every block with almost no bytes: a first DC scan, then scans - 1 scans
    // over all AC coefficients that say "nothing here" in runs of up to 32767
    // blocks. Refinement scans make the decoder visit each coefficient of each
    // block (the costliest kind); first scans only count the blocks off. All
    // coefficients but DC stay 0, so it decodes to a flat grey.
    enum class EmptyScans { Refinement, First };
    static QByteArray manyEmptyScans(const QSize& size, int scans, EmptyScans kind = EmptyScans::Refinement);
};
