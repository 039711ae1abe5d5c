/*
 * Exercises PictureLoader and ExifOrientation on files built in memory and written to a temporary
 * folder. The pictures are synthetic, with halves or quadrants of known colours, encoded as
 * different kinds of JPEG or as Qt's formats, or patched so their headers claim sizes their data
 * do not hold. Loads go through quietLoad, and init makes any Qt warning fail the test, so output
 * on stderr counts as a failure. Results are checked by size and by colours sampled at quarter
 * points, within a tolerance. MaxScans, MaxBlockScans and MaxFileBytes place rows just inside and
 * just beyond each bound.
 */
#include "HostilePictures.h"
#include "JpegWriter.h"
#include "StderrCapture.h"

#include "photos/ExifOrientation.h"
#include "photos/PictureLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <thread>

namespace {

// Red and Blue differ by 160 in their red and blue channels, far beyond near's tolerance of 12, so
// swapping those channels makes both samples fail.
const QColor Red(200, 40, 40);
const QColor Blue(40, 40, 200);

// Left half one colour, right half another: a swapped channel, a wrong
// conversion or garbage from a scaler all show at the centres of the halves.
QImage halves(const QSize& size, const QColor& left = Red, const QColor& right = Blue)
{
    // The right colour fills everything, then columns below width / 2 take the left one. For width
    // 1001 that gives 500 left columns and 501 right ones.
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixel(x, y, left.rgb());
    return image;
}

// Four quadrants of four colours, named by letter: red top left, green top
// right, blue bottom left, yellow bottom right. Where each ends up shows how
// the picture was turned.
const QHash<QChar, QColor>& quadrantColours()
{
    // Built once on first use and shared by quadrants and by the orientation checks.
    static const QHash<QChar, QColor> colours{{u'R', QColor(220, 30, 30)},
                                              {u'G', QColor(30, 200, 30)},
                                              {u'B', QColor(30, 30, 220)},
                                              {u'Y', QColor(230, 230, 30)}};
    return colours;
}

QImage quadrants(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    const QString stored = QStringLiteral("RGBY");
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // An index from 0 to 3 into RGBY: the lower half adds 2 and the right half adds 1. In
            // 160 x 80, pixel (100, 20) gives 1, green, and pixel (20, 60) gives 2, blue.
            const int quadrant = (y < size.height() / 2 ? 0 : 2) + (x < size.width() / 2 ? 0 : 1);
            image.setPixel(x, y, quadrantColours().value(stored[quadrant]).rgb());
        }
    return image;
}

QImage grayHalves(const QSize& size)
{
    // Dark left half and light right half, converted to single-channel grey for the greyscale JPEG
    // row.
    return halves(size, QColor(60, 60, 60), QColor(200, 200, 200)).convertToFormat(QImage::Format_Grayscale8);
}

QByteArray saved(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Saves at quality 90. A format Qt cannot write leaves the bytes empty, which the data-driven
    // tests check for.
    image.save(&buffer, format, 90);
    return bytes;
}

QByteArray jpeg(const QImage& image, JpegWriter::Scans scans = JpegWriter::Scans::Baseline, bool fullChroma = false)
{
    // Scans selects the scan layout, such as baseline or progressive; fullChroma gives the files
    // of the rows named 4:4:4.
    return JpegWriter::encode(image, {scans, fullChroma});
}

// Inverted CMYK halves: full red on the left, blue at half strength on the right.
QByteArray cmykHalves(const QSize& size)
{
    QList<quint32> pixels;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels << (x < size.width() / 2 ? 0xFF0000FFu : 0x0000FF80u);
    return JpegWriter::encodeInvertedCmyk(size, pixels);
}

// The frame header of a JPEG file says the picture is of this size; the
// scans stay as they are, as in a crafted file.
QByteArray withFrameSize(QByteArray jpeg, const QSize& size)
{
    // Starts after the two-byte start-of-image marker and walks the segments. Each segment is
    // 0xFF, a marker byte and a big-endian length that counts itself, so the next one starts 2 +
    // length bytes on.
    qsizetype pos = 2;
    while (pos + 9 <= jpeg.size()) {
        const uchar marker = uchar(jpeg[pos + 1]);
        // SOF0, SOF1 and SOF2 frame headers: the precision is at pos + 4, then a 16-bit big-endian
        // height at pos + 5 and width at pos + 7. This caps a claimed side at 65535.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            qToBigEndian<quint16>(quint16(size.height()), jpeg.data() + pos + 5);
            qToBigEndian<quint16>(quint16(size.width()), jpeg.data() + pos + 7);
            return jpeg;
        }
        pos += 2 + ((uchar(jpeg[pos + 2]) << 8) | uchar(jpeg[pos + 3]));
    }
    // No frame header was found: the result is empty bytes, which the caps and memory tests reject
    // with QVERIFY(!file.isEmpty()).
    return QByteArray();
}

QByteArray bmpClaiming(const QSize& size)
{
    QByteArray bmp = saved(halves(QSize(16, 16)), "BMP");
    // Width and height sit at offsets 18 and 22 of a BMP as little-endian 32-bit values, while the
    // pixel data stays that of 16 x 16.
    qToLittleEndian<qint32>(size.width(), bmp.data() + 18);
    qToLittleEndian<qint32>(size.height(), bmp.data() + 22);
    return bmp;
}

// A GIF of an image of up to four colours without compression: a clear code
// before every second pixel keeps the LZW codes three bits wide.
QByteArray gif(const QImage& image)
{
    // Threshold dithering keeps flat halves flat, so two colours map to two indices; the assertion
    // guards the four-entry table.
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    Q_ASSERT(indexed.colorCount() <= 4);
    QByteArray bytes("GIF89a");
    const auto le16 = [&bytes](int value) { bytes.append(char(value & 0xFF)).append(char(value >> 8)); };
    le16(image.width());
    le16(image.height());
    bytes.append(char(0x91)).append('\0').append('\0'); // a table of four colours follows
    for (int i = 0; i < 4; ++i) {
        // Indices the picture does not use are filled with black, so the table always has four
        // entries.
        const QRgb c = i < indexed.colorCount() ? indexed.color(i) : 0;
        bytes.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    // The image descriptor: position 0, 0 and the full picture size.
    bytes.append(',');
    le16(0);
    le16(0);
    le16(image.width());
    le16(image.height());
    bytes.append('\0').append(char(2)); // no local table; LZW starts at two bits
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed least significant bit first, three bits each, and whole bytes are moved out
    // as they fill.
    const auto emitCode = [&](quint32 code) {
        bits |= code << count;
        count += 3;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int n = 0;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x, ++n) {
            // At a starting size of two bits, the clear code is 4 and the end code is 5. After a
            // clear, the first pixel adds no table entry and the second adds entry 6, so the table
            // never reaches 8, where a decoder would widen codes to four bits.
            if (n % 2 == 0)
                emitCode(4);
            emitCode(indexed.pixelIndex(x, y));
        }
    emitCode(5);
    // The last partial byte is written with its unused high bits zero.
    if (count > 0)
        codes.append(char(bits & 0xFF));
    // Image data goes in sub-blocks of at most 255 bytes, each after its length; the zero-length
    // block and ';' end the image and the file.
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        bytes.append(char(block.size())).append(block);
    }
    bytes.append('\0').append(';');
    return bytes;
}

quint32 crc32(const QByteArray& bytes)
{
    // Bitwise CRC-32 with the reflected polynomial 0xEDB88320, as PNG uses. The mask 0u - (crc &
    // 1) is all ones when the low bit is set and zero otherwise.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// A PNG whose header says it is of this size (with a valid checksum); its
// image data stays that of a small picture.
QByteArray pngClaiming(const QImage& picture, const QSize& size)
{
    QByteArray png = saved(picture, "PNG");
    // IHDR follows the 8-byte signature and the chunk length: its type is at 12, the width at 16
    // and the height at 20. The CRC covers the type and 13 data bytes, 17 bytes from offset 12,
    // and sits at 29.
    qToBigEndian<quint32>(quint32(size.width()), png.data() + 16);
    qToBigEndian<quint32>(quint32(size.height()), png.data() + 20);
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed seed makes the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator random(seed);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

bool near(const QColor& actual, const QColor& expected, int tolerance = 12)
{
    // The bound is inclusive per channel: with 12, (212, 40, 40) still passes as Red.
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance &&
           qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QString colourText(const QColor& c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// The picture loader on files made here: scale choice, sizes and colours of
// every kind of JPEG and of Qt's formats, damaged and hostile files.
class PictureLoaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Loads and fails the test when anything was printed to stderr.
    QImage quietLoad(const QString& path, const QSize& target, QString* error)
    {
        StderrCapture capture;
        QImage image = PictureLoader::load(path, target, error);
        // Whatever the loader wrote to stderr during this call becomes a warning, which the
        // failOnWarning set in init turns into a test failure.
        const QByteArray printed = capture.text();
        if (!printed.isEmpty())
            qWarning("printed to stderr: %s", printed.constData());
        return image;
    }

    // An empty refusal: the file loads at expected; otherwise it is refused
    // with an error that says so.
    void verifyLoadOrRefusal(const QString& path, const QSize& target, const QString& refusal, const QSize& expected)
    {
        QString error;
        const QImage image = quietLoad(path, target, &error);
        if (refusal.isEmpty()) {
            QVERIFY2(!image.isNull(), qPrintable(error));
            QCOMPARE(image.size(), expected);
        } else {
            QVERIFY(image.isNull());
            QVERIFY2(error.contains(refusal), qPrintable(error));
        }
    }

    static void verifyHalves(const QImage& image, const QColor& left, const QColor& right)
    {
        // Samples the middle row at a quarter and at three quarters of the width, inside each half
        // and away from the seam that compression and scaling blur.
        const int y = image.height() / 2;
        const QColor l = image.pixelColor(image.width() / 4, y);
        const QColor r = image.pixelColor(image.width() * 3 / 4, y);
        QVERIFY2(near(l, left),
                 qPrintable(QStringLiteral("left %1, expected %2").arg(colourText(l), colourText(left))));
        QVERIFY2(near(r, right),
                 qPrintable(QStringLiteral("right %1, expected %2").arg(colourText(r), colourText(right))));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Any warning of Qt's (a reader complaining, an image that failed to
    // allocate) counts as spam too.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void scaleChoice_data()
    {
        // Each row gives the fitted size, never enlarged and at least 1 x 1, and the scale in
        // eighths. 6000 x 4000 into 400 x 300 fits at 400 / 6000, giving 400 x 266, and 1/8
        // decodes 750 x 500, which covers it. 1000 x 1000 into 501 x 501 needs 8/8, since 4/8
        // gives only 500.
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("fitted");
        QTest::addColumn<int>("eighths");
        QTest::newRow("camera photo, preview") << QSize(6000, 4000) << QSize(400, 300) << QSize(400, 266) << 1;
        QTest::newRow("camera photo, screen") << QSize(6000, 4000) << QSize(1920, 1080) << QSize(1620, 1080) << 4;
        QTest::newRow("camera photo, 4K screen") << QSize(6000, 4000) << QSize(3840, 2160) << QSize(3240, 2160) << 8;
        QTest::newRow("camera photo, full size") << QSize(6000, 4000) << QSize() << QSize(6000, 4000) << 8;
        QTest::newRow("portrait, preview") << QSize(4000, 6000) << QSize(400, 300) << QSize(200, 300) << 1;
        QTest::newRow("panorama, preview") << QSize(12000, 1000) << QSize(400, 300) << QSize(400, 33) << 1;
        QTest::newRow("exactly a quarter") << QSize(1280, 960) << QSize(320, 240) << QSize(320, 240) << 2;
        QTest::newRow("a pixel more than half") << QSize(1000, 1000) << QSize(501, 501) << QSize(501, 501) << 8;
        // 801 x 601 into 100 x 75 is limited by height (75 / 601), so the width comes to 99. At
        // 1/8 the decoded size rounds up to 101 x 76.
        QTest::newRow("odd sides round up") << QSize(801, 601) << QSize(100, 75) << QSize(99, 75) << 1;
        QTest::newRow("smaller than the box") << QSize(640, 480) << QSize(800, 600) << QSize(640, 480) << 8;
        QTest::newRow("strip into a square") << QSize(500, 10) << QSize(50, 50) << QSize(50, 1) << 1;
        // A zero box still yields a 1 x 1 picture at the smallest scale.
        QTest::newRow("empty box") << QSize(500, 400) << QSize(0, 0) << QSize(1, 1) << 1;
    }
    void scaleChoice()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, target);
        QFETCH(QSize, fitted);
        QFETCH(int, eighths);
        QCOMPARE(PictureLoader::fittedSize(source, target), fitted);
        QCOMPARE(PictureLoader::jpegScaleEighths(source, target), eighths);
        // The decoded picture covers the box and the next smaller scale would not.
        const QSize decoded = PictureLoader::jpegScaledSize(source, eighths);
        QVERIFY(decoded.width() >= fitted.width() && decoded.height() >= fitted.height());
        if (eighths > 1) {
            const QSize smaller = PictureLoader::jpegScaledSize(source, eighths / 2);
            QVERIFY(smaller.width() < fitted.width() || smaller.height() < fitted.height());
        }
    }

    void jpegIntoBox_data()
    {
        using Scans = JpegWriter::Scans;
        // Every kind of JPEG the loader meets, with the expected size and half colours. 1200 x
        // 1600 into 400 x 300 gives 225 x 300, and 1001 x 601 into 200 x 200 gives 200 x 120.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("right");
        const QImage landscape = halves(QSize(1600, 1200));
        QTest::newRow("baseline, shrunk") << jpeg(landscape) << QSize(400, 300) << QSize(400, 300) << Red << Blue;
        QTest::newRow("portrait") << jpeg(halves(QSize(1200, 1600))) << QSize(400, 300) << QSize(225, 300) << Red
                                  << Blue;
        QTest::newRow("odd size") << jpeg(halves(QSize(1001, 601))) << QSize(200, 200) << QSize(200, 120) << Red
                                  << Blue;
        QTest::newRow("smaller than the box, not enlarged")
            << jpeg(halves(QSize(640, 480))) << QSize(800, 600) << QSize(640, 480) << Red << Blue;
        QTest::newRow("full size") << jpeg(landscape) << QSize() << QSize(1600, 1200) << Red << Blue;
        QTest::newRow("progressive") << jpeg(landscape, Scans::Progressive) << QSize(400, 300) << QSize(400, 300) << Red
                                     << Blue;
        QTest::newRow("4:4:4") << jpeg(halves(QSize(800, 600)), Scans::Baseline, true) << QSize(200, 150)
                               << QSize(200, 150) << Red << Blue;
        QTest::newRow("grayscale") << jpeg(grayHalves(QSize(800, 600))) << QSize(200, 150) << QSize(200, 150)
                                   << QColor(60, 60, 60) << QColor(200, 200, 200);
        QTest::newRow("inverted CMYK") << cmykHalves(QSize(800, 600)) << QSize(200, 150) << QSize(200, 150)
                                       << QColor(255, 0, 0) << QColor(0, 0, 128);
        QTest::newRow("written by Qt") << saved(landscape, "JPEG") << QSize(400, 300) << QSize(400, 300) << Red << Blue;
    }
    void jpegIntoBox()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        QFETCH(QColor, left);
        QFETCH(QColor, right);
        // Every row writes the same file name, replacing the previous row's file.
        const QString path = write(QStringLiteral("picture.jpg"), file);
        QString error;
        const QImage image = quietLoad(path, target, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), expected);
        verifyHalves(image, left, right);
    }

    void qtFormats_data()
    {
        // GIF goes through this file's own writer, since Qt has no GIF writer. The misnamed rows
        // show that the content, not the extension, picks the decoder.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("expected");
        const QImage picture = halves(QSize(800, 600));
        QTest::newRow("PNG") << "picture.png" << saved(picture, "PNG") << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("BMP") << "picture.bmp" << saved(picture, "BMP") << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("GIF") << "picture.gif" << gif(halves(QSize(64, 32))) << QSize(32, 32) << QSize(32, 16);
        QTest::newRow("ICO") << "picture.ico" << saved(halves(QSize(64, 64)), "ICO") << QSize() << QSize(64, 64);
        QTest::newRow("PNG named .jpg") << "png.jpg" << saved(picture, "PNG") << QSize(200, 200) << QSize(200, 150);
        QTest::newRow("JPEG named .png") << "jpeg.png" << jpeg(picture) << QSize(200, 200) << QSize(200, 150);
    }
    void qtFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(QSize, target);
        QFETCH(QSize, expected);
        // An empty file here means the writer failed, not the loader.
        QVERIFY(!file.isEmpty());
        QString error;
        const QImage image = quietLoad(write(name, file), target, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), expected);
        verifyHalves(image, Red, Blue);
    }

    void unusualNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");
        const QImage picture = halves(QSize(320, 240));
        QTest::newRow("spaces") << "photo of  my tank .jpg" << jpeg(picture);
        QTest::newRow("Cyrillic") << "Неон голубой.jpg" << jpeg(picture);
        QTest::newRow("Cyrillic, PNG") << "Скалярия в аквариуме.png" << saved(picture, "PNG");
        QTest::newRow("Japanese and accents") << "金魚 café.jpeg" << jpeg(picture);
    }
    void unusualNames()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        const QString path = write(name, file);
        QVERIFY(QFile::exists(path));
        QString error;
        // 320 x 240 into 160 x 160 gives 160 x 120, whatever spaces, scripts or accents the name
        // holds.
        const QImage image = quietLoad(path, QSize(160, 160), &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(160, 120));
    }

    // Nothing that is not a picture crashes, exits or prints: a null image
    // and a reason.
    void notPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file"); // null: no file at all
        QTest::addColumn<bool>("folder");
        const QByteArray real = jpeg(halves(QSize(320, 240)));
        // Seed 7 makes the bytes repeatable. The first byte is set to 'x', so the file cannot open
        // with 0xFF, the first byte of a JPEG.
        QByteArray random = randomBytes(4096, 7);
        random[0] = 'x';
        // A null array means no file is written. QByteArray("") below is empty but not null, so it
        // produces an empty file.
        QTest::newRow("missing file") << "absent.jpg" << QByteArray() << false;
        QTest::newRow("folder") << "folder.jpg" << QByteArray() << true;
        QTest::newRow("empty file") << "empty.jpg" << QByteArray("") << false;
        QTest::newRow("random bytes named .jpg") << "random.jpg" << random << false;
        QTest::newRow("random bytes after a JPEG start")
            << "start.jpg" << QByteArray("\xFF\xD8\xFF") + randomBytes(4096, 8) << false;
        QTest::newRow("JPEG start only") << "three.jpg" << QByteArray("\xFF\xD8\xFF") << false;
        QTest::newRow("JPEG cut in its header") << "header.jpg" << real.left(100) << false;
        const QByteArray png = saved(halves(QSize(64, 64)), "PNG");
        // 30 bytes end inside the PNG's IHDR chunk, which runs to byte 33.
        QTest::newRow("PNG cut in its header") << "header.png" << png.left(30) << false;
        QTest::newRow("PNG cut in its data") << "data.png" << png.left(png.size() - 20) << false;
        // chopped(12) drops the 12-byte IEND chunk that ends a PNG.
        QTest::newRow("PNG without its end") << "end.png" << png.chopped(12) << false;
        QTest::newRow("text named .png") << "text.png" << QByteArray("not a picture\n") << false;
    }
    void notPictures()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        QFETCH(bool, folder);
        const QString path = m_dir.filePath(name);
        if (folder)
            QVERIFY(QDir().mkpath(path));
        else if (!file.isNull())
            write(name, file);
        QString error;
        const QImage image = quietLoad(path, QSize(200, 200), &error);
        QVERIFY(image.isNull());
        QVERIFY(!error.isEmpty());
        QVERIFY(PictureLoader::load(path).isNull()); // at full size too, and without an error text to fill
    }

    // A file cut short still shows what arrived; no crash, no stderr.
    void truncatedJpeg_data()
    {
        QTest::addColumn<QByteArray>("file");
        const QImage picture = halves(QSize(800, 600));
        const QByteArray baseline = jpeg(picture);
        const QByteArray progressive = jpeg(picture, JpegWriter::Scans::Progressive);
        // Cuts at 60% of each file, just before the end marker, and at a fifth of a progressive
        // file.
        QTest::newRow("baseline, 60%") << baseline.left(baseline.size() * 6 / 10);
        QTest::newRow("baseline, no end marker") << baseline.chopped(2);
        QTest::newRow("progressive, 60%") << progressive.left(progressive.size() * 6 / 10);
        QTest::newRow("progressive, first scans only") << progressive.left(progressive.size() / 5);
    }
    void truncatedJpeg()
    {
        QFETCH(QByteArray, file);
        QString error;
        // The 800 x 600 picture fits the 200 x 150 box exactly, at a quarter.
        const QImage image = quietLoad(write(QStringLiteral("cut.jpg"), file), QSize(200, 150), &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(200, 150));
        // The top rows arrived in every cut.
        QVERIFY(near(image.pixelColor(50, 10), Red, 24));
        QVERIFY(near(image.pixelColor(150, 10), Blue, 24));
    }

    // Headers claiming more than the caps are refused before decoding; the
    // reason tells which check refused them.
    void caps_data()
    {
        using Scans = JpegWriter::Scans;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("refusal"); // empty: must load, at expected
        QTest::addColumn<QSize>("expected");
        const QImage picture = halves(QSize(64, 64));
        const QByteArray baseline = jpeg(picture);
        const QByteArray progressive = jpeg(picture, Scans::Progressive);
        // 60000 x 60000 is 3.6 billion pixels and 16000 x 16000 is 256 million, both refused by
        // the pixel cap; 14000 x 14000, at 196 million, passes it.
        QTest::newRow("baseline claiming 60000 x 60000")
            << withFrameSize(baseline, {60000, 60000}) << "too large" << QSize();
        QTest::newRow("progressive claiming 60000 x 60000")
            << withFrameSize(progressive, {60000, 60000}) << "too large" << QSize();
        // Qt's reader reports this size before reading (it refuses larger BMP headers itself).
        QTest::newRow("BMP claiming 16000 x 16000") << bmpClaiming({16000, 16000}) << "too large" << QSize();
        // 196 megapixels pass the pixel cap, but their coefficients take 588 MB.
        QTest::newRow("progressive claiming 14000 x 14000")
            << withFrameSize(progressive, {14000, 14000}) << "too much memory" << QSize();
        // The same claim on a baseline file loads, scaled into the 100 x 100 box.
        QTest::newRow("baseline claiming 14000 x 14000")
            << withFrameSize(baseline, {14000, 14000}) << "" << QSize(100, 100);
        const QByteArray manyScans = jpeg(picture, Scans::EveryBit);
        // These guards check that the two scan rows lie on either side of MaxScans, whatever its
        // value.
        QVERIFY(JpegWriter::scanCount(manyScans) > PictureLoader::MaxScans);
        QTest::newRow("more scans than allowed") << manyScans << "scans" << QSize();
        QVERIFY(JpegWriter::scanCount(progressive) <= PictureLoader::MaxScans);
        // An ordinary progressive file within MaxScans loads at its own 64 x 64, which is smaller
        // than the box.
        QTest::newRow("ordinary progressive") << progressive << "" << QSize(64, 64);
    }
    void caps()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, refusal);
        QFETCH(QSize, expected);
        QVERIFY(!file.isEmpty());
        verifyLoadOrRefusal(write(QStringLiteral("claims.jpg"), file), QSize(100, 100), refusal, expected);
    }

    // Showing a picture takes at most PictureLoader::MaxMemory: files whose
    // header claims more are refused before their pixels are decoded, however
    // small the file.
    void memoryBudget_data()
    {
        using Scans = JpegWriter::Scans;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QString>("refusal"); // empty: must load, at expected
        QTest::addColumn<QSize>("expected");
        const QImage picture = halves(QSize(64, 64));
        const QByteArray baseline = jpeg(picture);
        const QByteArray progressive = jpeg(picture, Scans::Progressive);
        const QByteArray progressive444 = jpeg(picture, Scans::Progressive, true);
        const QImage gray = grayHalves(QSize(64, 64));
        // A grey PNG whose header claims 14000 x 14000 with a valid CRC, so only the size can
        // refuse it.
        QTest::newRow("PNG claiming 14000 x 14000")
            << pngClaiming(gray, {14000, 14000}) << QSize(400, 300) << "too much memory" << QSize();
        const QByteArray gif = HostilePictures::tinyGif({14100, 14100});
        // The GIF is 35 bytes, so its refusal comes from the header claim, not from the file's
        // size.
        QCOMPARE(gif.size(), 35);
        QTest::newRow("GIF of 35 bytes claiming 14100 x 14100")
            << gif << QSize(400, 300) << "too much memory" << QSize();
        QTest::newRow("GIF of 35 bytes claiming 100 x 100")
            << HostilePictures::tinyGif({100, 100}) << QSize(400, 300) << "" << QSize(100, 100);
        QByteArray noCanvas = HostilePictures::tinyGif({2, 300});
        // Bytes 8 and 9 are the logical screen height, set here to zero while the image inside
        // stays 2 x 300; it must load at the image's size.
        noCanvas[8] = noCanvas[9] = '\0'; // canvas 2 x 0, image 2 x 300
        QTest::newRow("GIF image taller than its canvas") << noCanvas << QSize(400, 300) << "" << QSize(2, 300);
        // A baseline JPEG is decoded at a scale, so only the output counts.
        QTest::newRow("baseline claiming 14000 x 14000, preview")
            << withFrameSize(baseline, {14000, 14000}) << QSize(400, 300) << "" << QSize(300, 300);
        // At 1/8 the preview decodes to 1750 x 1750 and fits as 300 x 300. At full size the output
        // alone is 196 million pixels, and it is refused.
        QTest::newRow("baseline claiming 14000 x 14000, full size")
            << withFrameSize(baseline, {14000, 14000}) << QSize() << "too much memory" << QSize();
        // Progressive files keep all their coefficients: 3 bytes a pixel in
        // 4:2:0, 6 in 4:4:4.
        QTest::newRow("progressive 4:2:0 claiming 9000 x 7000")
            << withFrameSize(progressive, {9000, 7000}) << QSize(400, 300) << "" << QSize(385, 300);
        // 9000 x 7000 is 63 million pixels, 189 MB at 3 bytes each, and loads as 385 x 300. 12000
        // x 9000 is 108 million pixels, 324 MB, and is refused.
        QTest::newRow("progressive 4:2:0 claiming 12000 x 9000")
            << withFrameSize(progressive, {12000, 9000}) << QSize(400, 300) << "too much memory" << QSize();
        QTest::newRow("progressive 4:4:4 claiming 7000 x 5000")
            << withFrameSize(progressive444, {7000, 5000}) << QSize(400, 300) << "" << QSize(400, 285);
        // In 4:4:4, 7000 x 5000 takes 210 MB and loads as 400 x 285, while 9000 x 7000 takes 378
        // MB and is refused.
        QTest::newRow("progressive 4:4:4 claiming 9000 x 7000")
            << withFrameSize(progressive444, {9000, 7000}) << QSize(400, 300) << "too much memory" << QSize();
    }
    void memoryBudget()
    {
        QFETCH(QByteArray, file);
        QFETCH(QSize, target);
        QFETCH(QString, refusal);
        QFETCH(QSize, expected);
        QVERIFY(!file.isEmpty());
        // The file has no extension, so its format must come from its content.
        verifyLoadOrRefusal(write(QStringLiteral("claims"), file), target, refusal, expected);
    }

    // The decoder's work on a JPEG file is bounded, whatever the number of
    // scans: few bytes can make scans over every block of a large picture.
    void workBound_data()
    {
        using Empty = JpegWriter::EmptyScans;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("refused");
        // 65536 blocks a scan: just enough scans to pass the bound, far fewer
        // than the scan limit.
        const QSize large(2048, 2048);
        // A 2048 x 2048 picture has 256 x 256 blocks of 8 x 8, which makes 65536 blocks a scan.
        // Eight scans beyond the quotient pass MaxBlockScans, and the within row stays eight scans
        // below it.
        const int beyond = int(PictureLoader::MaxBlockScans / 65536) + 8;
        QVERIFY(beyond < PictureLoader::MaxScans);
        QTest::newRow("refinement scans beyond the bound") << JpegWriter::manyEmptyScans(large, beyond) << true;
        QTest::newRow("first scans beyond the bound")
            << JpegWriter::manyEmptyScans(large, beyond, Empty::First) << true;
        QTest::newRow("refinement scans within the bound") << JpegWriter::manyEmptyScans(large, beyond - 16) << false;
        // 256 x 256 has 1024 blocks a scan, so even MaxScans scans stay within the bound.
        QTest::newRow("the most scans over a small picture")
            << JpegWriter::manyEmptyScans(QSize(256, 256), PictureLoader::MaxScans) << false;
    }
    void workBound()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, refused);
        QString error;
        const QImage image = quietLoad(write(QStringLiteral("scans.jpg"), file), QSize(64, 64), &error);
        if (refused) {
            QVERIFY(image.isNull());
            QVERIFY2(error.contains(QStringLiteral("too much work")), qPrintable(error));
        } else {
            QVERIFY2(!image.isNull(), qPrintable(error));
            QCOMPARE(image.size(), QSize(64, 64));
        }
    }

    // A decode asked to stop gives no picture; the reason says why.
    void cancelled()
    {
        const QString path = write(QStringLiteral("cancelled.jpg"), jpeg(halves(QSize(800, 600))));
        // The stop flag is already set when the load starts, so the load must give up and say
        // cancelled; with a false flag, the same file loads.
        const std::atomic<bool> stop{true};
        QString error;
        QVERIFY(PictureLoader::load(path, QSize(200, 150), &error, &stop).isNull());
        QCOMPARE(error, QStringLiteral("cancelled"));
        const std::atomic<bool> goOn{false};
        QVERIFY(!PictureLoader::load(path, QSize(200, 150), &error, &goOn).isNull());
    }

    // Files are read whole up to a cap; beyond it they are refused unread.
    void readFile_cap()
    {
        const QString path = write(QStringLiteral("cap.bin"), QByteArray(1000, 'x'));
        QByteArray bytes;
        QString error;
        // The cap is inclusive: 1000 bytes load at a cap of 1000 and are refused at 999, which
        // leaves the output array empty.
        QVERIFY(PictureLoader::readFile(path, bytes, &error, 1000));
        QCOMPARE(bytes, QByteArray(1000, 'x'));
        QVERIFY(!PictureLoader::readFile(path, bytes, &error, 999));
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(QStringLiteral("larger")), qPrintable(error));

        // At the program's cap: a sparse file one byte too long.
        QFile sparse(m_dir.filePath(QStringLiteral("huge.jpg")));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // The file begins with a JPEG start marker, and resize then extends it without writing
        // data. Only its size can refuse it, and it is removed afterwards.
        QVERIFY(sparse.write("\xFF\xD8\xFF", 3) == 3);
        QVERIFY(sparse.resize(PictureLoader::MaxFileBytes + 1));
        sparse.close();
        QVERIFY(PictureLoader::load(sparse.fileName(), QSize(100, 100), &error).isNull());
        QVERIFY2(error.contains(QStringLiteral("larger")), qPrintable(error));
        QVERIFY(sparse.remove());
    }

    // Each orientation a camera or a phone writes: the picture comes upright,
    // at full size and fitted into a box. The corners read top left, top
    // right, bottom left, bottom right; odd rows are written little-endian.
    void orientation_turnsThePictureUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("corners");
        // Orientation 6 puts the stored top left, red, at the top right, so the upright corners
        // read BRYG.
        QTest::newRow("1 as stored") << 1 << "RGBY";
        QTest::newRow("2 mirrored left to right") << 2 << "GRYB";
        QTest::newRow("3 turned half round") << 3 << "YBGR";
        QTest::newRow("4 mirrored top to bottom") << 4 << "BYRG";
        QTest::newRow("5 mirrored along the main diagonal") << 5 << "RBGY";
        QTest::newRow("6 a quarter clockwise") << 6 << "BRYG";
        QTest::newRow("7 mirrored along the other diagonal") << 7 << "YGBR";
        QTest::newRow("8 a quarter anticlockwise") << 8 << "GYRB";
    }
    void orientation_turnsThePictureUpright()
    {
        QFETCH(int, orientation);
        QFETCH(QString, corners);
        const QSize stored(160, 80);
        // orientation % 2 selects the byte order, and ofJpeg first confirms that the written tag
        // reads back unchanged.
        const QByteArray file = JpegWriter::withOrientation(jpeg(quadrants(stored)), orientation, orientation % 2);
        QCOMPARE(ExifOrientation::ofJpeg(reinterpret_cast<const uchar*>(file.constData()), file.size()), orientation);
        const QString path = write(QStringLiteral("oriented.jpg"), file);
        // Orientations 5 to 8 swap the sides: 160 x 80 comes out as 80 x 160 at full size, and as
        // 20 x 40 instead of 40 x 20 in the 40 x 40 box.
        const bool quarter = orientation >= 5;
        for (const auto& [box, expected] : {std::pair{QSize(), quarter ? QSize(80, 160) : stored},
                                            std::pair{QSize(40, 40), quarter ? QSize(20, 40) : QSize(40, 20)}}) {
            QString error;
            const QImage image = quietLoad(path, box, &error);
            QVERIFY2(!image.isNull(), qPrintable(error));
            QCOMPARE(image.size(), expected);
            const int w = image.width(), h = image.height();
            // Samples at the quarter points, the centres of the four quadrants, in the same order
            // as the corners string.
            const QPoint at[] = {{w / 4, h / 4}, {w * 3 / 4, h / 4}, {w / 4, h * 3 / 4}, {w * 3 / 4, h * 3 / 4}};
            for (int corner = 0; corner < 4; ++corner) {
                const QColor seen = image.pixelColor(at[corner]);
                const QColor wanted = quadrantColours().value(corners[corner]);
                QVERIFY2(near(seen, wanted, 40), qPrintable(QStringLiteral("corner %1 of %2 x %3: %4, expected %5")
                                                                .arg(corner)
                                                                .arg(w)
                                                                .arg(h)
                                                                .arg(colourText(seen), colourText(wanted))));
            }
        }
    }

    // The tag is found behind other segments, and the first Exif segment counts.
    void orientation_foundBehindOtherSegments()
    {
        const QByteArray tagged = JpegWriter::withOrientation(jpeg(quadrants(QSize(160, 80))), 6);
        // An XMP packet in another APP1 segment and a 300-byte APP0 segment must not hide the tag.
        // Loading the XMP file at full size applies orientation 6, giving 80 x 160.
        const QByteArray xmp = JpegWriter::withSegment(tagged, 0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>"));
        const QByteArray later = JpegWriter::withOrientation(JpegWriter::withSegment(tagged, 0xE2, "ICC_PROFILE"), 3);
        for (const QByteArray& file : {xmp, JpegWriter::withSegment(tagged, 0xE0, QByteArray(300, 'j'))})
            QCOMPARE(ExifOrientation::ofJpeg(reinterpret_cast<const uchar*>(file.constData()), file.size()), 6);
        QCOMPARE(ExifOrientation::ofJpeg(reinterpret_cast<const uchar*>(later.constData()), later.size()), 3);
        // A null error pointer is accepted.
        QCOMPARE(quietLoad(write(QStringLiteral("xmp.jpg"), xmp), QSize(), nullptr).size(), QSize(80, 160));
    }

    // A damaged or strange tag refuses nothing: the picture shows as stored.
    void orientation_damagedTagShowsThePictureAsStored_data()
    {
        using Entry = JpegWriter::ExifEntry;
        QTest::addColumn<uchar>("marker");
        QTest::addColumn<QByteArray>("payload");
        // A valid payload with orientation 6 (tag 0x0112, type 3, one value); each row below
        // damages one part of it.
        const QByteArray six = JpegWriter::exifPayload(Entry{0x0112, 3, 1, 6});
        QByteArray byteOrder = six, magic = six, directory = six, cut = six;
        // Offsets count from the start of the six-byte Exif header: the byte order is at 6 and 7,
        // the magic number ends at 9, the directory offset is at 10 to 13, and the entry count is
        // at 14 and 15.
        byteOrder.replace(6, 2, "XI");
        magic[9] = 43;
        directory.replace(10, 4, QByteArray("\x7f\xff\xff\xf0", 4));
        // 20 bytes: the Exif header, the 8-byte TIFF header, the entry count and 4 of the 12 bytes
        // of the first entry.
        cut.truncate(6 + 8 + 2 + 4);
        QByteArray manyEntries = JpegWriter::exifPayload(Entry{0x010F, 2, 4, 0});
        // An entry count of 65535 on a payload that holds one entry.
        manyEntries.replace(14, 2, QByteArray("\xff\xff", 2));
        QTest::newRow("no structure after the header") << uchar(0xE1) << QByteArray("Exif\0\0", 6);
        QTest::newRow("unknown byte order") << uchar(0xE1) << byteOrder;
        QTest::newRow("wrong magic number") << uchar(0xE1) << magic;
        QTest::newRow("directory beyond the segment") << uchar(0xE1) << directory;
        QTest::newRow("entry cut short") << uchar(0xE1) << cut;
        QTest::newRow("more entries than the segment holds") << uchar(0xE1) << manyEntries;
        QTest::newRow("orientation as a long") << uchar(0xE1) << JpegWriter::exifPayload(Entry{0x0112, 4, 1, 6});
        QTest::newRow("no value") << uchar(0xE1) << JpegWriter::exifPayload(Entry{0x0112, 3, 0, 6});
        QTest::newRow("value 0") << uchar(0xE1) << JpegWriter::exifPayload(Entry{0x0112, 3, 1, 0});
        QTest::newRow("value 9") << uchar(0xE1) << JpegWriter::exifPayload(Entry{0x0112, 3, 1, 9});
        QTest::newRow("value 65535") << uchar(0xE1) << JpegWriter::exifPayload(Entry{0x0112, 3, 1, 65535});
        QTest::newRow("in another segment than APP1") << uchar(0xE2) << six;
        QTest::newRow("empty segment") << uchar(0xE1) << QByteArray();
    }
    void orientation_damagedTagShowsThePictureAsStored()
    {
        QFETCH(uchar, marker);
        QFETCH(QByteArray, payload);
        const QByteArray file = JpegWriter::withSegment(jpeg(quadrants(QSize(160, 80))), marker, payload);
        // Every damaged tag must read as 1, and the picture loads as stored: 40 x 20 with red at
        // the top left.
        QCOMPARE(ExifOrientation::ofJpeg(reinterpret_cast<const uchar*>(file.constData()), file.size()), 1);
        QString error;
        const QImage image = quietLoad(write(QStringLiteral("damaged tag.jpg"), file), QSize(40, 40), &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), QSize(40, 20));
        QVERIFY(near(image.pixelColor(10, 5), quadrantColours().value(u'R'), 40));
    }

    // However a file's start is cut, reading the tag stays inside it and
    // gives one of the eight values.
    void orientation_ofEveryCutOfTheHeader()
    {
        const QByteArray file = JpegWriter::withOrientation(jpeg(quadrants(QSize(16, 8))), 8);
        // Every prefix, from zero bytes to the whole file, including those that end inside the
        // Exif segment.
        for (qsizetype size = 0; size <= file.size(); ++size) {
            // A copy of exactly size bytes, so that a read beyond it is caught by the sanitizers.
            const QByteArray cut = file.left(size);
            const int orientation =
                ExifOrientation::ofJpeg(reinterpret_cast<const uchar*>(cut.constData()), cut.size());
            QVERIFY(orientation >= 1 && orientation <= 8);
        }
    }

    // A photo that a sync tool keeps cutting short and writing again while it
    // is shown: every load gives a picture or a reason, and nothing crashes.
    void fileChangingWhileRead()
    {
        const QByteArray whole = jpeg(halves(QSize(2400, 1800)));
        const QString path = write(QStringLiteral("rewritten.jpg"), whole);
        std::atomic<bool> done{false};
        // The rewriter opens the file without truncating it, then keeps cutting it to a quarter,
        // then to nothing, and writing it whole again, so a load may meet any of these states.
        std::thread rewriter([&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite))
                return;
            while (!done.load()) {
                file.resize(whole.size() / 4);
                file.resize(0);
                file.seek(0);
                file.write(whole);
                file.flush();
            }
        });
        // The guard stops and joins the thread however the function returns, including an early
        // return from a failed QVERIFY; destroying a joinable std::thread would call
        // std::terminate.
        const auto stopRewriting = qScopeGuard([&] {
            done = true;
            rewriter.join();
        });
        // Sixty loads of a 2400 x 1800 picture into 300 x 300, each racing the rewriter.
        for (int i = 0; i < 60; ++i) {
            QString error;
            const QImage image = PictureLoader::load(path, QSize(300, 300), &error);
            // Each load must give a picture or a reason; which of the two depends on the moment it
            // read the file.
            QVERIFY(!image.isNull() || !error.isEmpty());
        }
    }
};

QTEST_MAIN(PictureLoaderTest)
#include "PictureLoaderTest.moc"
