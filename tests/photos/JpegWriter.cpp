/*
 * Produces JPEG test files. encode and encodeInvertedCmyk pass raw samples through libjpeg into a
 * memory buffer, optionally with a hand-built scan script. withSegment, exifPayload and
 * withOrientation splice an extra segment right after the start marker. scanCount walks the
 * markers of a finished file, and manyEmptyScans assembles a progressive grey file by hand,
 * writing its entropy-coded bits through BitSink.
 */
#include "JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// Samples are row-major, width × components bytes a row; libjpeg's memory destination allocates
// the output, which is copied into a QByteArray and freed here.
QByteArray compress(int width, int height, int components, J_COLOR_SPACE space, const JpegWriter::Options& options,
                    const std::vector<JSAMPLE>& samples)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // jpeg_set_defaults picks its component settings from in_color_space, so it must follow that
    // assignment, and the quality and sampling changes must follow it.
    jpeg_set_defaults(&cinfo);
    // TRUE forces baseline-compatible quantisation values.
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.fullChroma)
        for (int i = 0; i < cinfo.num_components; ++i)
            cinfo.comp_info[i].h_samp_factor = cinfo.comp_info[i].v_samp_factor = 1;

    std::vector<jpeg_scan_info> script;
    if (options.scans == JpegWriter::Scans::Progressive) {
        jpeg_simple_progression(&cinfo);
    } else if (options.scans == JpegWriter::Scans::EveryBit) {
        // DC of all components, then for each component and AC coefficient a
        // first scan at the lowest precision and one refinement per bit.
        const int lowest = 10;
        // The DC scan covers all components at full precision (Ss = Se = 0, Ah = Al = 0). For RGB
        // the script totals 1 + 3 × 63 × 11 = 2080 scans, and for grey 694.
        script.push_back({cinfo.num_components, {0, 1, 2, 3}, 0, 0, 0, 0});
        for (int c = 0; c < cinfo.num_components; ++c)
            for (int k = 1; k < DCTSIZE2; ++k) {
                // A first scan of one coefficient at point transform 10, then ten refinements with
                // Ah = bit and Al = bit - 1, down to Al = 0.
                script.push_back({1, {c}, k, k, 0, lowest});
                for (int bit = lowest; bit > 0; --bit)
                    script.push_back({1, {c}, k, k, bit, bit - 1});
            }
        // libjpeg reads scan_info during compression, so the vector has to live until
        // jpeg_finish_compress, which holds here because it is scoped to this function.
        cinfo.scan_info = script.data();
        cinfo.num_scans = int(script.size());
    }

    jpeg_start_compress(&cinfo, TRUE);
    const size_t stride = size_t(width) * components;
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type is non-const, but the rows are only read.
        auto row = const_cast<JSAMPROW>(samples.data() + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

} // namespace

QByteArray JpegWriter::encode(const QImage& image, const Options& options)
{
    // Only Grayscale8 keeps one component; every other format becomes three-byte RGB.
    const bool gray = image.format() == QImage::Format_Grayscale8;
    const QImage source = gray ? image : image.convertToFormat(QImage::Format_RGB888);
    const int components = gray ? 1 : 3;
    std::vector<JSAMPLE> samples;
    samples.reserve(size_t(source.width()) * source.height() * components);
    for (int y = 0; y < source.height(); ++y) {
        const uchar* line = source.constScanLine(y);
        // Copies just the pixel bytes of each line, dropping the padding Qt adds to align
        // scanlines.
        samples.insert(samples.end(), line, line + size_t(source.width()) * components);
    }
    return compress(source.width(), source.height(), components, gray ? JCS_GRAYSCALE : JCS_RGB, options, samples);
}

QByteArray JpegWriter::encodeInvertedCmyk(const QSize& size, const QList<quint32>& pixelsRowByRow)
{
    std::vector<JSAMPLE> samples;
    // Unpacks each pixel high byte first: C from bits 24–31, then M, Y and K.
    for (const quint32 cmyk : pixelsRowByRow)
        for (const int shift : {24, 16, 8, 0})
            samples.push_back(JSAMPLE((cmyk >> shift) & 0xFF));
    // libjpeg writes the Adobe marker for CMYK input by itself.
    return compress(size.width(), size.height(), 4, JCS_CMYK, Options{}, samples);
}

QByteArray JpegWriter::withSegment(const QByteArray& jpeg, uchar marker, const QByteArray& payload)
{
    // A segment length counts its own two bytes and is written big-endian, so the payload must
    // stay within 65533 bytes.
    const int length = int(payload.size()) + 2;
    QByteArray segment;
    segment.append(char(0xFF)).append(char(marker)).append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(payload);
    // The first two bytes are the start-of-image marker; the new segment goes right after them.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray JpegWriter::exifPayload(const ExifEntry& entry, bool littleEndian)
{
    QByteArray tiff;
    const auto put16 = [&tiff, littleEndian](quint32 v) {
        if (littleEndian)
            tiff.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        else
            tiff.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF));
    };
    const auto put32 = [&](quint32 v) {
        if (littleEndian) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        } else {
            put16(v >> 16);
            put16(v & 0xFFFF);
        }
    };
    // TIFF header (byte-order mark, 42, offset 8), then one 12-byte entry and a zero next offset:
    // 26 bytes, or 32 with the Exif prefix.
    tiff.append(littleEndian ? "II" : "MM");
    put16(42);
    put32(8); // the first directory right after the header
    put16(1);
    put16(entry.tag);
    put16(entry.type);
    put32(entry.count);
    // A short value sits in the first two bytes of the value field.
    if (entry.type == 3) {
        put16(entry.value);
        put16(0);
    } else {
        put32(entry.value);
    }
    put32(0); // no further directory
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray JpegWriter::withOrientation(const QByteArray& jpeg, int orientation, bool littleEndian)
{
    ExifEntry entry;
    entry.value = quint32(orientation);
    return withSegment(jpeg, 0xE1, exifPayload(entry, littleEndian));
}

int JpegWriter::scanCount(const QByteArray& jpeg)
{
    // Walks the marker segments up to each scan and skips its entropy-coded data
    // (where FF is followed by 00 or a restart marker).
    int scans = 0;
    qsizetype pos = 2;
    // Starts past the start-of-image marker and returns -1 as soon as a segment does not begin
    // with 0xFF.
    while (pos + 4 <= jpeg.size()) {
        if (uchar(jpeg[pos]) != 0xFF)
            return -1;
        const uchar marker = uchar(jpeg[pos + 1]);
        if (marker == 0xD9)
            break;
        const int length = (uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]);
        pos += 2 + length;
        if (marker != 0xDA)
            continue;
        ++scans;
        // Skips entropy-coded bytes until 0xFF is followed by a real marker. For example, FF 00
        // (stuffing) and FF D3 (restart) are passed over, while FF DA ends the skip.
        while (pos + 1 < jpeg.size() && !(uchar(jpeg[pos]) == 0xFF && uchar(jpeg[pos + 1]) != 0 &&
                                          (uchar(jpeg[pos + 1]) < 0xD0 || uchar(jpeg[pos + 1]) > 0xD7)))
            ++pos;
    }
    return scans;
}

namespace {

// Entropy-coded bits, most significant first, with every 0xFF byte followed
// by a stuffed 0x00 as the format wants.
class BitSink {
public:
    explicit BitSink(QByteArray& out)
        : m_out(out)
    {}
    // Writes the low count bits, most significant first, flushing a byte each time eight have
    // gathered.
    void put(quint32 bits, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = (m_byte << 1) | ((bits >> i) & 1);
            if (++m_count == 8)
                emitByte();
        }
    }
    // The last byte is padded with one bits.
    void flush()
    {
        // Pads the unfinished byte with one bits; it does nothing when the bits already end on a
        // byte boundary.
        while (m_count != 0)
            put(1, 1);
    }

private:
    void emitByte()
    {
        m_out.append(char(m_byte));
        if (m_byte == 0xFF)
            m_out.append('\0');
        m_byte = 0;
        m_count = 0;
    }
    QByteArray& m_out;
    quint32 m_byte = 0;
    int m_count = 0;
};

// Writes a marker segment whose big-endian length includes the two length bytes.
void appendMarker(QByteArray& out, uchar marker, const QByteArray& body)
{
    out.append(char(0xFF)).append(char(marker));
    const int length = int(body.size()) + 2;
    out.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out.append(char(v));
    return out;
}

} // namespace

QByteArray JpegWriter::manyEmptyScans(const QSize& size, int scans, EmptyScans kind)
{
    // Counts the 8×8 blocks of the single component; for example, 100×50 gives 13 × 7 = 91.
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    QByteArray out = bytes({0xFF, 0xD8});
    // Quantisation table 0, 8-bit precision, all 64 entries set to 1.
    QByteArray quant = bytes({0x00});
    quant.append(QByteArray(64, char(1)));
    appendMarker(out, 0xDB, quant);
    // SOF2 progressive frame: precision 8, height, width, then one component with ID 1, sampling
    // 1×1 and quantisation table 0.
    appendMarker(
        out, 0xC2,
        bytes({8, size.height() >> 8, size.height() & 0xFF, size.width() >> 8, size.width() & 0xFF, 1, 1, 0x11, 0}));
    // DC table: one symbol, difference category 0, coded as the single bit 0.
    QByteArray dc = bytes({0x00, 1});
    dc.append(QByteArray(15, '\0')).append('\0');
    appendMarker(out, 0xC4, dc);
    // AC table: the fifteen end-of-band runs EOB0..EOB14 (symbols 0x00, 0x10, ...
    // 0xE0), four bits each.
    QByteArray ac = bytes({0x10, 0, 0, 0, 15});
    ac.append(QByteArray(12, '\0'));
    for (int r = 0; r < 15; ++r)
        ac.append(char(r << 4));
    appendMarker(out, 0xC4, ac);

    // The DC scan: one zero difference a block.
    appendMarker(out, 0xDA, bytes({1, 1, 0x00, 0, 0, 0x00}));
    {
        BitSink sink(out);
        for (qint64 i = 0; i < blocks; ++i)
            sink.put(0, 1);
        sink.flush();
    }
    const int approximation = kind == EmptyScans::Refinement ? 0x10 : 0x00; // Ah = 1, Al = 0 or both 0
    for (int scan = 1; scan < scans; ++scan) {
        // Ss = 1 and Se = 63 cover every AC coefficient of the component.
        appendMarker(out, 0xDA, bytes({1, 1, 0x00, 1, 63, approximation}));
        BitSink sink(out);
        // Each run of r-class uses the EOB symbol r << 4, whose four-bit code is r, followed by r
        // bits of run - 2^r. The class r is the largest with 2^r ≤ run; for example, 91 gives r =
        // 6 and extra bits 27. The cap of 32767 is the longest run EOB14 can express.
        for (qint64 left = blocks; left > 0;) {
            const qint64 run = qMin<qint64>(left, 32767);
            int r = 0;
            while ((qint64(2) << r) <= run)
                ++r;
            sink.put(quint32(r), 4);
            sink.put(quint32(run - (qint64(1) << r)), r);
            left -= run;
        }
        sink.flush();
    }
    // End-of-image marker.
    out.append(char(0xFF)).append(char(0xD9));
    return out;
}
