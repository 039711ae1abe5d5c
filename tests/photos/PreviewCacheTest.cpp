#include "photos/PreviewCache.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

QImage picture(int width, int height = 10, QRgb colour = qRgb(10, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// The decoded previews kept for going back to a photo: found again while the
// file is unchanged, decoded again once it changed, and within their memory.
class PreviewCacheTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString& name, const QByteArray& content = "picture bytes")
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        out.write(content);
        return path;
    }

    // A decoder that counts its calls and gives a picture as wide as asked.
    struct CountingDecoder {
        std::atomic<int> calls = 0;
        std::function<QImage()> of(int width, QRgb colour = qRgb(10, 120, 200))
        {
            return [this, width, colour] {
                ++calls;
                return picture(width, 10, colour);
            };
        }
    };

private Q_SLOTS:
    void shownAgain_decodesNothing()
    {
        PreviewCache cache;
        CountingDecoder decoder;
        const QString path = file(QStringLiteral("fish.jpg"));
        const QImage first = cache.load(path, QSize(100, 100), decoder.of(50));
        const QImage again = cache.load(path, QSize(100, 100), decoder.of(50));
        QCOMPARE(decoder.calls.load(), 1);
        QCOMPARE(again.cacheKey(), first.cacheKey()); // the very picture, shared
        QCOMPARE(cache.count(), 1);
        QCOMPARE(cache.bytesUsed(), first.sizeInBytes());
    }

    // Each box is a picture of its own: the viewer's large one is not the
    // preview's small one.
    void otherBox_isDecodedForIt()
    {
        PreviewCache cache;
        CountingDecoder decoder;
        const QString path = file(QStringLiteral("fish.jpg"));
        QCOMPARE(cache.load(path, QSize(100, 100), decoder.of(50)).width(), 50);
        QCOMPARE(cache.load(path, QSize(800, 600), decoder.of(400)).width(), 400);
        QCOMPARE(cache.load(path, QSize(100, 100), decoder.of(50)).width(), 50);
        QCOMPARE(cache.load(path, QSize(), decoder.of(900)).width(), 900);
        QCOMPARE(decoder.calls.load(), 3);
        QCOMPARE(cache.count(), 3);
    }

    // A file written again since it was decoded shows its new content: a
    // change of size, of modification time alone, or another file of the same
    // size under the name with the old file's time (as sync tools write it).
    void fileChanged_isDecodedAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("larger") << "larger";
        QTest::newRow("same size, later time") << "later";
        QTest::newRow("same size, earlier time") << "earlier";
        QTest::newRow("removed and another written") << "replaced";
    }
    void fileChanged_isDecodedAgain()
    {
        QFETCH(QString, change);
        PreviewCache cache;
        CountingDecoder decoder;
        const QString path = file(QStringLiteral("changing %1.jpg").arg(change), "first content");
        const QDateTime written = QFileInfo(path).lastModified();
        QCOMPARE(cache.load(path, QSize(100, 100), decoder.of(50, qRgb(255, 0, 0))).pixel(0, 0), qRgb(255, 0, 0));

        QFile f(path);
        if (change == QLatin1String("larger")) {
            file(QFileInfo(path).fileName(), "first content, and more");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        } else if (change == QLatin1String("replaced")) {
            // File times follow a coarse clock; the new file must come after it ticked.
            const QDateTime changed = QFileInfo(path).metadataChangeTime();
            QVERIFY(QTest::qWaitFor(
                [&] { return QFileInfo(file(QStringLiteral("tick"))).metadataChangeTime() > changed; }));
            QVERIFY(QFile::remove(path));
            file(QFileInfo(path).fileName(), "other content");
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        } else {
            file(QFileInfo(path).fileName(), "other content");
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 shift = change == QLatin1String("later") ? 2000 : -2000;
            QVERIFY(f.setFileTime(written.addMSecs(shift), QFileDevice::FileModificationTime));
        }
        f.close();
        const QImage shown = cache.load(path, QSize(100, 100), decoder.of(50, qRgb(0, 255, 0)));
        QCOMPARE(decoder.calls.load(), 2);
        QCOMPARE(shown.pixel(0, 0), qRgb(0, 255, 0));
        QCOMPARE(cache.count(), 1); // the old picture went
        QCOMPARE(cache.load(path, QSize(100, 100), decoder.of(50)).pixel(0, 0), qRgb(0, 255, 0));
        QCOMPARE(decoder.calls.load(), 2);
    }

    // What is no regular file is decoded every time and kept never: the
    // decoder tells why it cannot be shown.
    void noFile_isNeverKept()
    {
        PreviewCache cache;
        CountingDecoder decoder;
        const QString missing = m_dir.filePath(QStringLiteral("missing.jpg"));
        cache.load(missing, QSize(100, 100), decoder.of(50));
        cache.load(missing, QSize(100, 100), decoder.of(50));
        cache.load(m_dir.path(), QSize(100, 100), decoder.of(50));
        QCOMPARE(decoder.calls.load(), 3);
        QCOMPARE(cache.count(), 0);
    }

    // A file that cannot be decoded is tried again next time (it may have
    // been copied only halfway), and a picture too large for the budget
    // is not kept.
    void failedOrHugePicture_isNotKept()
    {
        PreviewCache cache(1000 * 10 * 4);
        const QString path = file(QStringLiteral("broken.jpg"));
        int calls = 0;
        const auto nothing = [&calls] {
            ++calls;
            return QImage();
        };
        QVERIFY(cache.load(path, QSize(100, 100), nothing).isNull());
        QVERIFY(cache.load(path, QSize(100, 100), nothing).isNull());
        QCOMPARE(calls, 2);
        CountingDecoder decoder;
        QCOMPARE(cache.load(path, QSize(900, 900), decoder.of(251)).width(), 251); // over a quarter
        QCOMPARE(cache.load(path, QSize(900, 900), decoder.of(251)).width(), 251);
        QCOMPARE(decoder.calls.load(), 2);
        QCOMPARE(cache.load(path, QSize(200, 200), decoder.of(250)).width(), 250); // a quarter
        QCOMPARE(cache.load(path, QSize(200, 200), decoder.of(250)).width(), 250);
        QCOMPARE(decoder.calls.load(), 3);
        QCOMPARE(cache.count(), 1);
    }

    // Browsing many photos keeps the memory within the budget; the photos
    // shown least recently go first, so those just looked at again stay.
    void manyPhotos_stayWithinTheBudget()
    {
        const QImage one = picture(100);
        PreviewCache cache(10 * one.sizeInBytes());
        CountingDecoder decoder;
        QStringList paths;
        for (int i = 0; i < 30; ++i)
            paths << file(QStringLiteral("photo %1.jpg").arg(i));
        for (int i = 0; i < 30; ++i) {
            cache.load(paths[i], QSize(100, 100), decoder.of(100));
            cache.load(paths[0], QSize(100, 100), decoder.of(100)); // the first, looked at again and again
            QVERIFY(cache.bytesUsed() <= cache.budget());
        }
        QCOMPARE(decoder.calls.load(), 30);
        QCOMPARE(cache.count(), 10);
        cache.load(paths[0], QSize(100, 100), decoder.of(100));
        cache.load(paths[29], QSize(100, 100), decoder.of(100));
        QCOMPARE(decoder.calls.load(), 30);
        cache.load(paths[1], QSize(100, 100), decoder.of(100)); // long gone
        QCOMPARE(decoder.calls.load(), 31);

        cache.clear();
        QCOMPARE(cache.count(), 0);
        QCOMPARE(cache.bytesUsed(), 0);
    }

    // The picture queue's worker fills the cache while windows read and clear
    // it: every picture given is the file's own and the budget holds.
    void usedFromSeveralThreads()
    {
        const QImage one = picture(64);
        PreviewCache cache(8 * one.sizeInBytes());
        QStringList paths;
        for (int i = 0; i < 16; ++i)
            paths << file(QStringLiteral("shared %1.jpg").arg(i));
        std::atomic<bool> wrong = false;
        std::atomic<bool> overBudget = false;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                for (int round = 0; round < 300; ++round) {
                    const int i = (round * 7 + t * 3) % paths.size();
                    const QImage shown =
                        cache.load(paths[i], QSize(64, 64), [i] { return picture(64, 10, qRgb(i, 0, 0)); });
                    if (shown.pixel(5, 5) != qRgb(i, 0, 0))
                        wrong = true;
                    if (cache.bytesUsed() > cache.budget())
                        overBudget = true;
                    if (t == 0 && round % 50 == 0)
                        cache.clear();
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QVERIFY(!wrong);
        QVERIFY(!overBudget);
        QVERIFY(cache.count() <= 8);
    }
};

QTEST_GUILESS_MAIN(PreviewCacheTest)
#include "PreviewCacheTest.moc"
