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
