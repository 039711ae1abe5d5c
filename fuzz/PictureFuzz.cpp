// Feeds arbitrary bytes to PictureLoader::decode, as a picture file's content,
// and checks what must hold for any input:
// - decoding ends in time and stays within the memory bound (the run's
//   -timeout, -malloc_limit_mb and -rss_limit_mb, see picture.options);
// - a picture that comes back is not empty and no larger than the box asked
//   for, or than the pixel cap at full size;
// - a null picture comes with a reason.
// Odd-sized inputs are decoded for a preview box, even-sized ones at full size,
// so both ways of choosing the decode scale are fuzzed.

#include "photos/PictureLoader.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QImage& image, const QSize& box)
{
    std::fprintf(stderr, "%s: picture %d x %d for box %d x %d\n", what, image.width(), image.height(), box.width(),
                 box.height());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's image plugins (GIF, ICO) are found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QSize box = size % 2 ? QSize(400, 300) : QSize();
    QString error;
    const QImage image = PictureLoader::decode(bytes, box, &error);
    if (image.isNull()) {
        if (error.isEmpty())
            fail("no picture and no reason", image, box);
        return 0;
    }
    if (image.width() <= 0 || image.height() <= 0)
        fail("empty picture", image, box);
    if (box.isValid() && (image.width() > box.width() || image.height() > box.height()))
        fail("picture larger than its box", image, box);
    if (!PictureLoader::withinCaps(image.size()))
        fail("picture beyond the pixel cap", image, box);
    return 0;
}
