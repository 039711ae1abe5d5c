#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>

// The one way the program turns a picture file into an image: every photo
// preview and the full-size viewer load through here. JPEG files go straight
// to libjpeg-turbo and are decoded at the smallest DCT scale that still covers
// the box, so a camera photo is never decoded whole for a thumbnail; other
// formats go through Qt's readers. A JPEG photo comes upright, as its
// orientation tag says it is to be seen. Nothing here prints, exits or throws.
//
// A picture file is input from anywhere (a download, a card, a sync tool), so
// what one file may cost is bounded: its size, the memory of showing it and,
// for JPEG, the decoder's work. Beyond any bound it is refused as undecodable.
class PictureLoader {
public:
    // A header claiming more than this is refused before any pixel is
    // decoded. 200 megapixels admits the largest phone and camera photos
    // (16320 x 12240). Decoding time and memory grow with the pixels, not with
    // the longer side, so a long panorama within the count is fine.
    static constexpr qint64 MaxPixels = 200'000'000;
    // What showing one picture may take in all: the file's bytes, the
    // decoder's working memory, the decoded image and its scaled copies. Two
    // pictures at once (a preview and the viewer never decode together) stay
    // far below what a desktop can spare.
    static constexpr qint64 MaxMemory = 256LL * 1024 * 1024;
    // Files are read whole before decoding; the largest camera JPEGs (100
    // megapixels at the finest quality) take about 60 MB.
    static constexpr qint64 MaxFileBytes = 64LL * 1024 * 1024;
    // Scans a progressive file may have: ordinary encoders write about ten.
    static constexpr int MaxScans = 1000;
    // The decoder's work on one JPEG file, counted as the blocks of 8 x 8
    // samples each scan covers, summed over the scans. Few bytes can describe
    // a scan over every block, and a scan that refines all coefficients costs
    // about 50 ns a block, so without a bound a 1 MB file of a thousand scans
    // over 8000 x 8000 keeps the decoder busy for most of a minute.
    // Ordinary files stay well below 2^25 (33.5 million): a baseline photo at
    // the pixel cap is 9.4 million blocks in 4:4:4, 4.7 million in 4:2:0; a
    // progressive one has libjpeg's ten scans, 4.7 (4:4:4) to 5.3 (4:2:0)
    // times its blocks, and its coefficients (6 or 3 bytes a pixel) must fit
    // MaxMemory, so at most about 11 million. The bound leaves three times that
    // for encoders with more scans, and stops the costliest file after about
    // 1.7 s (measured on a 2-core desktop of 2024).
    static constexpr qint64 MaxBlockScans = 1LL << 25;

    // The picture in path shrunk to fit target with its proportions kept,
    // never enlarged; an invalid target (QSize()) asks for the full size.
    // A null image on any failure, with the reason in error when given. When
    // cancelled turns true a JPEG decode stops at its next row of blocks.
    static QImage load(const QString& path, const QSize& target = QSize(), QString* error = nullptr,
                       const std::atomic<bool>* cancelled = nullptr);
    // load's two steps. readFile reads the whole file into bytes, refusing
    // files that are not regular files or are longer than cap (also when the
    // file grows while it is read). It reads rather than maps: a file cut short
    // or rewritten while mapped would end the program.
    static bool readFile(const QString& path, QByteArray& bytes, QString* error = nullptr, qint64 cap = MaxFileBytes);
    static QImage decode(const QByteArray& bytes, const QSize& target = QSize(), QString* error = nullptr,
                         const std::atomic<bool>* cancelled = nullptr);

    // source shrunk to fit target with proportions kept; source itself when
    // it already fits or target is invalid. Never empty for a non-empty source.
    static QSize fittedSize(const QSize& source, const QSize& target);
    // The JPEG decode scale in eighths: the smallest of 1, 2, 4 and 8 whose
    // output still covers fittedSize(source, target) in both directions.
    // libjpeg-turbo offers every n/8, but its IDCTs for 3/8 and 5/8 to 7/8
    // are plain C: decoding a camera photo at 3/8 and scaling measured slower
    // than decoding at 4/8 and scaling the larger image.
    static int jpegScaleEighths(const QSize& source, const QSize& target);
    // libjpeg's output size for source decoded at eighths/8.
    static QSize jpegScaledSize(const QSize& source, int eighths);
    // Whether a picture of this size is within MaxPixels.
    static bool withinCaps(const QSize& size);
};
