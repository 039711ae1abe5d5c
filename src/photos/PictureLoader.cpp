#include "photos/PictureLoader.h"

#include "data/OpenDatabaseFile.h"
#include "photos/ExifOrientation.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <exception>

// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace {

constexpr qint64 Megabyte = 1024 * 1024;

QImage fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return QImage();
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QImage tooMuchMemory(QString* error, const QSize& size)
{
    return fail(error, QStringLiteral("picture needs too much memory to decode: %1").arg(sizeText(size)));
}

qint64 pixels(const QSize& size)
{
    return qint64(size.width()) * size.height();
}

// The decoders stop at the nearest size they can make cheaply; the last step
// to the box is a smooth scale of an already small image. The box comes from
// the source's size: the decoded one is rounded up on each side.
QImage shrinkToFit(const QImage& image, const QSize& source, const QSize& target)
{
    const QSize fitted = PictureLoader::fittedSize(source, target);
    if (image.isNull() || image.size() == fitted)
        return image;
    return image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool isJpeg(const uchar* data, qint64 size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Qt's PNG reader leaves libpng's error handler in place, which prints to
// stderr when a file ends early, and the file fails to load anyway. Walking
// the chunk lengths up to the end chunk finds such a file without a word.
bool isCutPng(const uchar* data, qint64 size)
{
    static constexpr uchar signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 || std::memcmp(data, signature, sizeof signature) != 0)
        return false;
    // Each chunk: length, type, data, checksum.
    qint64 pos = 8;
    while (pos + 12 <= size) {
        if (std::memcmp(data + pos + 4, "IEND", 4) == 0)
            return false;
        pos += 12 + qint64(qFromBigEndian<quint32>(data + pos));
    }
    return true;
}

// libjpeg's default error handler calls exit(); this one jumps back to the
// step that called the library, with the library's message.
struct JpegErrors {
    jpeg_error_mgr pub; // first: libjpeg hands it back as cinfo->err
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Everything one decode needs, and plain data only. cinfo.client_data points
// back here for the progress monitor.
struct JpegDecoder {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    jpeg_progress_mgr progress;
    const std::atomic<bool>* cancelled;
    int countedScans;
    qint64 blockScans;
};

void failJpeg(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings of a damaged file ("premature end", "corrupt data") are not worth a
// line on stderr: the decoder goes on and what it can decode is shown.
void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

[[noreturn]] void stopDecoding(JpegDecoder& d, const char* text)
{
    std::snprintf(d.errors.message, sizeof d.errors.message, "%s", text);
    std::longjmp(d.errors.jump, 1);
}

// The blocks the scan being read covers: an interleaved scan covers whole
// MCUs, padding included; a scan of one component has one block an MCU.
qint64 scanBlocks(const jpeg_decompress_struct& c)
{
    return qint64(c.MCUs_per_row) * c.MCU_rows_in_scan * c.blocks_in_MCU;
}

// libjpeg calls this between rows of blocks, both while it reads the scans and
// while it writes the output rows, with the newest scan's header in place.
void monitorProgress(j_common_ptr common)
{
    JpegDecoder& d = *static_cast<JpegDecoder*>(common->client_data);
    if (d.cancelled && d.cancelled->load(std::memory_order_relaxed))
        stopDecoding(d, "cancelled");
    const int scan = d.cinfo.input_scan_number;
    if (scan <= d.countedScans)
        return;
    if (scan > PictureLoader::MaxScans) {
        char text[40];
        std::snprintf(text, sizeof text, "more than %d scans", PictureLoader::MaxScans);
        stopDecoding(d, text);
    }
    d.blockScans += (scan - d.countedScans) * scanBlocks(d.cinfo);
    d.countedScans = scan;
    if (d.blockScans > PictureLoader::MaxBlockScans)
        stopDecoding(d, "picture needs too much work to decode");
}

// Each step below calls libjpeg under its own setjmp and keeps nothing but
// plain data in its frame, so the longjmp of a failing call skips no
// destructor. The caller owns the decoder and destroys it in any case.

bool readJpegHeader(JpegDecoder& d, const uchar* data, qint64 size)
{
    d.cinfo.err = jpeg_std_error(&d.errors.pub);
    d.errors.pub.error_exit = failJpeg;
    d.errors.pub.emit_message = ignoreMessage;
    d.errors.pub.output_message = ignoreOutput;
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    d.cinfo.client_data = &d;
    d.cinfo.mem->max_memory_to_use = PictureLoader::MaxMemory;
    d.progress.progress_monitor = monitorProgress;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

bool computeOutputSize(JpegDecoder& d)
{
    if (setjmp(d.errors.jump))
        return false;
    jpeg_calc_output_dimensions(&d.cinfo);
    return true;
}

bool decodeRows(JpegDecoder& d, uchar* bits, qsizetype bytesPerLine)
{
    if (setjmp(d.errors.jump))
        return false;
    jpeg_start_decompress(&d.cinfo);
    JSAMPROW rows[16];
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        const JDIMENSION first = d.cinfo.output_scanline;
        const JDIMENSION count = qMin<JDIMENSION>(16, d.cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + qsizetype(first + i) * bytesPerLine;
        jpeg_read_scanlines(&d.cinfo, rows, count);
    }
    // The rest of the file (markers after the last scan) is of no use here,
    // so there is no jpeg_finish_decompress.
    return true;
}

// Files with several scans keep all coefficients of the picture until the last
// scan; this is their size, as libjpeg's coefficient buffer allocates it.
qint64 coefficientBytes(const jpeg_decompress_struct& c)
{
    const auto roundUp = [](qint64 value, qint64 step) { return (value + step - 1) / step * step; };
    qint64 total = 0;
    for (int i = 0; i < c.num_components; ++i) {
        const jpeg_component_info& comp = c.comp_info[i];
        total += roundUp(comp.width_in_blocks, comp.h_samp_factor) *
                 roundUp(comp.height_in_blocks, comp.v_samp_factor) * qint64(DCTSIZE2 * sizeof(JCOEF));
    }
    return total;
}

// libjpeg cannot convert CMYK to RGB, so such files come out as CMYK in the
// same four bytes a pixel and are converted here. Photoshop, which writes
// nearly all of them, stores the channels inverted.
void convertInvertedCmyk(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        uchar* pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            const int k = pixel[3];
            const QRgb rgb = qRgb(pixel[0] * k / 255, pixel[1] * k / 255, pixel[2] * k / 255);
            *reinterpret_cast<QRgb*>(pixel) = rgb;
        }
    }
}

// libjpeg's working memory besides the coefficients: rows of blocks of every
// component for the IDCT, upsampling and colour conversion. A generous
// estimate: a few dozen bytes a column of the picture.
qint64 rowBufferBytes(const jpeg_decompress_struct& c)
{
    return qint64(c.image_width) * c.num_components * 4 * DCTSIZE * c.max_v_samp_factor;
}

QImage loadJpeg(const QByteArray& bytes, const QSize& target, QString* error, const std::atomic<bool>* cancelled)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    JpegDecoder d{};
    d.cancelled = cancelled;
    const auto destroy = qScopeGuard([&d] { jpeg_destroy_decompress(&d.cinfo); });
    if (!readJpegHeader(d, data, bytes.size()))
        return fail(error, QString::fromLocal8Bit(d.errors.message));

    const QSize source(int(d.cinfo.image_width), int(d.cinfo.image_height));
    if (!PictureLoader::withinCaps(source))
        return fail(error, QStringLiteral("picture too large: %1").arg(sizeText(source)));
    // The picture is decoded as stored and turned upright last, so the box it
    // must fit is turned the other way for everything before.
    const int orientation = ExifOrientation::ofJpeg(data, bytes.size());
    const QSize box = target.isValid() ? ExifOrientation::turned(target, orientation) : target;

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    QImage::Format format = QImage::Format_RGB32;
    if (cmyk) {
        d.cinfo.out_color_space = JCS_CMYK;
    } else {
#if defined(JCS_EXTENSIONS)
        // Format_RGB32 is one 0xffRRGGBB word a pixel: B G R X in memory on
        // little-endian machines, X R G B on big-endian ones.
        d.cinfo.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#else
        d.cinfo.out_color_space = JCS_RGB;
        format = QImage::Format_RGB888;
#endif
    }
    d.cinfo.scale_num = unsigned(PictureLoader::jpegScaleEighths(source, box));
    d.cinfo.scale_denom = 8;
    if (!computeOutputSize(d))
        return fail(error, QString::fromLocal8Bit(d.errors.message));

    // Everything showing the picture takes, counted before any of it is
    // allocated: the file, libjpeg's memory, the decoded image, the copy
    // scaled to the box and the one turned upright.
    const QSize output(int(d.cinfo.output_width), int(d.cinfo.output_height));
    const QSize fitted = PictureLoader::fittedSize(source, box);
    const bool severalScans = d.cinfo.progressive_mode || d.cinfo.comps_in_scan < d.cinfo.num_components;
    const qint64 decoder = (severalScans ? coefficientBytes(d.cinfo) : 0) + rowBufferBytes(d.cinfo);
    const qint64 images = pixels(output) * 4 + (fitted != output ? pixels(fitted) * 4 : 0) +
                          (orientation != ExifOrientation::Upright ? pixels(fitted) * 4 : 0);
    const qint64 total = bytes.size() + decoder + images;
    if (total > PictureLoader::MaxMemory)
        return tooMuchMemory(error, source);
    // libjpeg's own check on what it allocates for the coefficients.
    d.cinfo.mem->max_memory_to_use = long(PictureLoader::MaxMemory - bytes.size() - images);

    QImage image(output, format);
    if (image.isNull())
        return fail(error, QStringLiteral("not enough memory for %1").arg(sizeText(output)));
    if (!decodeRows(d, image.bits(), image.bytesPerLine()))
        return fail(error, QString::fromLocal8Bit(d.errors.message));
    if (cmyk)
        convertInvertedCmyk(image);
    const QImage upright = ExifOrientation::applied(shrinkToFit(image, source, box), orientation);
    if (upright.isNull())
        return fail(error, QStringLiteral("not enough memory for %1").arg(sizeText(fitted)));
    return upright;
}

// The formats QImage::scaled smooths without first converting a copy of the
// whole picture to one of them.
bool smoothScalesAsItIs(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64_Premultiplied:
        return true;
    default:
        return false;
    }
}

// What a Qt reader's picture of this size and format takes, decoded whole (as
// most of Qt's readers do even when asked for a smaller size) and, when it
// must shrink, converted for smooth scaling and scaled. Format_Invalid (the
// reader cannot tell before reading) counts as the costliest ordinary case.
qint64 qtImageBytes(const QSize& size, QImage::Format format, const QSize& fitted)
{
    const int depth = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const qint64 whole = (pixels(size) * depth + 7) / 8;
    if (fitted == size)
        return whole;
    const int scaledDepth = depth > 32 ? 64 : 32;
    const qint64 converted = smoothScalesAsItIs(format) ? 0 : pixels(size) * scaledDepth / 8;
    return whole + converted + pixels(fitted) * scaledDepth / 8;
}

QImage loadWithQt(const QByteArray& bytes, const QSize& target, QString* error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Qt's readers refuse to allocate an image beyond this, also when the
    // header could not tell the size beforehand.
    reader.setAllocationLimit(int(qMax<qint64>(1, (PictureLoader::MaxMemory - bytes.size()) / Megabyte)));
    const QSize claimed = reader.size();
    if (claimed.isValid() && !PictureLoader::withinCaps(claimed))
        return fail(error, QStringLiteral("picture too large: %1").arg(sizeText(claimed)));
    if (claimed.isValid() &&
        bytes.size() + qtImageBytes(claimed, reader.imageFormat(), PictureLoader::fittedSize(claimed, target)) >
            PictureLoader::MaxMemory)
        return tooMuchMemory(error, claimed);
    bool scaledByReader = false;
    if (!claimed.isEmpty() && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        const QSize fitted = PictureLoader::fittedSize(claimed, target);
        scaledByReader = fitted != claimed;
        if (scaledByReader)
            reader.setScaledSize(fitted);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        // Some readers fail without a word (a GIF whose image is empty).
        const QString reason = reader.errorString();
        return fail(error, reason.isEmpty() ? QStringLiteral("not a picture Qt can read") : reason);
    }
    // The header may have told another size than the picture has (a GIF's
    // canvas and its image); what was read is counted again before scaling.
    const QSize source = scaledByReader ? claimed : image.size();
    if (bytes.size() + qtImageBytes(image.size(), image.format(), PictureLoader::fittedSize(image.size(), target)) >
        PictureLoader::MaxMemory)
        return tooMuchMemory(error, image.size());
    return shrinkToFit(image, source, target);
}

} // namespace

QSize PictureLoader::fittedSize(const QSize& source, const QSize& target)
{
    if (!target.isValid() || (source.width() <= target.width() && source.height() <= target.height()))
        return source;
    const QSize fitted = source.scaled(target, Qt::KeepAspectRatio);
    return fitted.expandedTo(QSize(1, 1));
}

QSize PictureLoader::jpegScaledSize(const QSize& source, int eighths)
{
    const auto scaled = [eighths](int side) { return int((qint64(side) * eighths + 7) / 8); };
    return QSize(scaled(source.width()), scaled(source.height()));
}

int PictureLoader::jpegScaleEighths(const QSize& source, const QSize& target)
{
    const QSize fitted = fittedSize(source, target);
    for (int eighths = 1; eighths < 8; eighths *= 2) {
        const QSize decoded = jpegScaledSize(source, eighths);
        if (decoded.width() >= fitted.width() && decoded.height() >= fitted.height())
            return eighths;
    }
    return 8;
}

bool PictureLoader::withinCaps(const QSize& size)
{
    return qint64(size.width()) * size.height() <= MaxPixels;
}

QImage PictureLoader::load(const QString& path, const QSize& target, QString* error, const std::atomic<bool>* cancelled)
{
    QByteArray bytes;
    if (!readFile(path, bytes, error))
        return QImage();
    return decode(bytes, target, error, cancelled);
}

bool PictureLoader::readFile(const QString& path, QByteArray& bytes, QString* error, qint64 cap)
{
    bytes.clear();
    // Opening and closing the database's files would drop the locks SQLite holds on them.
    if (OpenDatabaseFile::isInUse(path)) {
        fail(error, QStringLiteral("the program's database, not a picture"));
        return false;
    }
    try {
        // Folders, pipes and devices are no pictures; opening a pipe would even wait.
        const QFileInfo info(path);
        if (!info.isFile()) {
            fail(error, info.exists() ? QStringLiteral("not a file") : QStringLiteral("no such file"));
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            fail(error, file.errorString());
            return false;
        }
        const auto tooLarge = [&] {
            bytes.clear();
            fail(error, QStringLiteral("file larger than %1 MB").arg(cap / Megabyte));
            return false;
        };
        const qint64 announced = file.size();
        if (announced > cap)
            return tooLarge();
        // Read up to one byte beyond the cap, in case the file grows meanwhile;
        // a file cut short meanwhile just ends sooner.
        constexpr qint64 Chunk = 4 * Megabyte;
        bytes.reserve(qsizetype(announced + 1));
        for (;;) {
            const qint64 room = qMin(Chunk, cap + 1 - bytes.size());
            if (room <= 0)
                break;
            const qsizetype before = bytes.size();
            bytes.resize(before + qsizetype(room));
            const qint64 got = file.read(bytes.data() + before, room);
            bytes.resize(before + qsizetype(qMax<qint64>(got, 0)));
            if (got < 0) {
                const QString reason = file.errorString();
                bytes.clear();
                fail(error, reason);
                return false;
            }
            if (got == 0)
                break;
        }
        if (bytes.size() > cap)
            return tooLarge();
        if (bytes.isEmpty()) {
            fail(error, QStringLiteral("empty file"));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // Qt reports running out of memory as std::bad_alloc.
        bytes.clear();
        fail(error, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

QImage PictureLoader::decode(const QByteArray& bytes, const QSize& target, QString* error,
                             const std::atomic<bool>* cancelled)
{
    try {
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        if (bytes.isEmpty())
            return fail(error, QStringLiteral("empty file"));
        if (isJpeg(data, bytes.size()))
            return loadJpeg(bytes, target, error, cancelled);
        if (isCutPng(data, bytes.size()))
            return fail(error, QStringLiteral("PNG file cut short"));
        return loadWithQt(bytes, target, error);
    } catch (const std::exception& e) {
        return fail(error, QString::fromLocal8Bit(e.what()));
    }
}
