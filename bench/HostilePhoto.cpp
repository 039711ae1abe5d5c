// Writes one photo file of a kind that has held the program up or taken much
// of its memory, and makes it the photo of the newest aquarium journal entry
// of a database: the setup of bench/hostile-photos.sh.
//   hostile_photo KIND PHOTO DATABASE
// KIND is one of:
//   ordinary     a baseline JPEG of 4000 x 3000, as a camera writes (the yardstick)
//   progressive  a progressive JPEG of 8000 x 8000 with 1000 scans over every block
//   png          a black grey PNG of 14000 x 14000, about 190 KB
//   gif          a GIF of 35 bytes claiming 14100 x 14100

#include "HostilePictures.h"
#include "JpegWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

#include <sqlite3.h>

namespace {

QImage cameraLike(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient water(0, 0, size.width(), size.height());
    water.setColorAt(0, QColor(20, 120, 170));
    water.setColorAt(1, QColor(170, 150, 90));
    p.fillRect(image.rect(), water);
    QRandomGenerator random(42);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv(random.bounded(360), 200, 220));
        p.drawEllipse(QPoint(random.bounded(size.width()), random.bounded(size.height())), 100, 50);
    }
    return image;
}

QByteArray photo(const QByteArray& kind)
{
    if (kind == "ordinary")
        return JpegWriter::encode(cameraLike(QSize(4000, 3000)), {});
    if (kind == "progressive")
        return JpegWriter::manyEmptyScans(QSize(8000, 8000), 1000);
    if (kind == "png")
        return HostilePictures::blackPng(QSize(14000, 14000));
    if (kind == "gif")
        return HostilePictures::tinyGif(QSize(14100, 14100));
    return QByteArray();
}

bool addJournalEntry(const QString& database, const QString& photoPath)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* insert = nullptr;
    const char* sql = "INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) "
                      "VALUES ((SELECT COALESCE(MAX(ID), 0) + 1 FROM JOURNAL), 46000.5, 'A new photo', ?1)";
    bool ok = sqlite3_prepare_v2(db, sql, -1, &insert, nullptr) == SQLITE_OK;
    const QByteArray path = photoPath.toUtf8();
    ok = ok && sqlite3_bind_text(insert, 1, path.constData(), int(path.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    ok = ok && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: hostile_photo ordinary|progressive|png|gif PHOTO DATABASE\n");
        return 2;
    }
    const QByteArray bytes = photo(argv[1]);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "unknown kind %s\n", argv[1]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    file.close();
    if (!addJournalEntry(QString::fromLocal8Bit(argv[3]), path)) {
        std::fprintf(stderr, "cannot add a journal entry to %s\n", argv[3]);
        return 1;
    }
    std::printf("%s: %.1f KB\n", argv[1], double(bytes.size()) / 1024);
    return 0;
}
