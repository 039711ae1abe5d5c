#include "JpegWriter.h"

#include "photos/PictureLoader.h"
#include "photos/PictureQueue.h"

#include <QDateTime>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <mutex>

namespace {

QImage filled(int width)
{
    QImage image(width, 10, QImage::Format_RGB32);
    image.fill(Qt::green);
    return image;
}

// A decoder the test steers: it notes every path it is given and whether it
// was told to stop, and holds any path starting with "hold" until released.
// The picture it gives is as wide as the path is long.
struct ScriptedDecoder {
    std::mutex mutex;
    QStringList decoded;
    QStringList cancelled;
    QList<Qt::HANDLE> threads;
    int running = 0;
    int mostAtOnce = 0;
    QSemaphore started;
    QSemaphore release;

    PictureQueue::Decoder decoder()
    {
        return [this](const QString& path, const QSize&, const std::atomic<bool>& stop) {
            {
                const std::lock_guard lock(mutex);
                decoded << path;
                threads << QThread::currentThreadId();
                mostAtOnce = qMax(mostAtOnce, ++running);
            }
            started.release();
            if (path.startsWith(QLatin1String("hold"))) {
                // Like a JPEG decode, looks at the flag between rows.
                while (!stop.load() && !release.tryAcquire(1, 5)) {
                }
            }
            const std::lock_guard lock(mutex);
            --running;
            if (stop.load())
                cancelled << path;
            return path.startsWith(QLatin1String("bad")) ? QImage() : filled(int(path.size()));
        };
    }
};

} // namespace

// The queue that decodes pictures off the user-interface thread: one at a
// time, newest request of each place first-class, results only to requesters
// still there and still waiting for them.
class PictureQueueTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultComesLaterOnThisThread()
    {
        ScriptedDecoder script;
        PictureQueue queue(script.decoder());
        QObject place;
        QList<int> widths;
        QList<Qt::HANDLE> deliveredOn;
        queue.request(&place, QStringLiteral("abc"), QSize(10, 10), [&](const QImage& picture) {
            widths << picture.width();
            deliveredOn << QThread::currentThreadId();
        });
        QVERIFY(widths.isEmpty()); // never while asking
        QVERIFY(!queue.isIdle());
        QVERIFY(queue.waitUntilIdle());
        QCOMPARE(widths, QList<int>{3});
        QCOMPARE(deliveredOn, QList<Qt::HANDLE>{QThread::currentThreadId()});
        QCOMPARE(script.threads.size(), 1);
        QVERIFY(script.threads[0] != QThread::currentThreadId());

        // A failure comes back as a null picture.
        queue.request(&place, QStringLiteral("bad"), QSize(10, 10),
                      [&](const QImage& picture) { widths << (picture.isNull() ? -1 : picture.width()); });
        QVERIFY(queue.waitUntilIdle());
        QCOMPARE(widths, (QList<int>{3, -1}));
    }

    void newerRequestSupersedes()
    {
        ScriptedDecoder script;
        PictureQueue queue(script.decoder());
        QObject preview, viewer;
        QStringList results;
        const auto note = [&results](const QString& who) {
            return [&results, who](const QImage& picture) { results << who + QString::number(picture.width()); };
        };
        queue.request(&preview, QStringLiteral("hold-1"), QSize(), note(QStringLiteral("preview ")));
        QVERIFY(script.started.tryAcquire(1, 5000)); // decoding, held
        queue.request(&viewer, QStringLiteral("v"), QSize(), note(QStringLiteral("viewer ")));
        queue.request(&viewer, QStringLiteral("vv"), QSize(), note(QStringLiteral("viewer ")));
        queue.request(&preview, QStringLiteral("pp"), QSize(), note(QStringLiteral("preview ")));
        QVERIFY(queue.waitUntilIdle());
        // The running decode was told to stop, the queued "v" never ran, and
        // each place got its newest picture only.
        QCOMPARE(script.decoded, (QStringList{"hold-1", "vv", "pp"}));
        QCOMPARE(script.cancelled, QStringList{"hold-1"});
        QCOMPARE(results, (QStringList{"viewer 2", "preview 2"}));
        QCOMPARE(script.mostAtOnce, 1);
    }

    void oneDecodeAtATime()
    {
        ScriptedDecoder script;
        PictureQueue queue(script.decoder());
        std::vector<std::unique_ptr<QObject>> places;
        int answers = 0;
        for (int i = 0; i < 20; ++i) {
            places.push_back(std::make_unique<QObject>());
            queue.request(places.back().get(), QString(i + 1, QLatin1Char('x')), QSize(),
                          [&](const QImage&) { ++answers; });
        }
        QVERIFY(queue.waitUntilIdle());
        QCOMPARE(answers, 20);
        QCOMPARE(script.decoded.size(), 20);
        QCOMPARE(script.mostAtOnce, 1);
    }

    void nothingForRequestersGoneOrCancelled()
    {
        ScriptedDecoder script;
        PictureQueue queue(script.decoder());
        auto gone = std::make_unique<QObject>();
        QObject cancelled, staying;
        QStringList results;
        queue.request(gone.get(), QStringLiteral("hold-gone"), QSize(), [&](const QImage&) { results << "gone"; });
        QVERIFY(script.started.tryAcquire(1, 5000));
        queue.request(&cancelled, QStringLiteral("queued"), QSize(), [&](const QImage&) { results << "cancelled"; });
        queue.request(&staying, QStringLiteral("s"), QSize(), [&](const QImage&) { results << "staying"; });
        gone.reset(); // stops its decode
        queue.cancel(&cancelled);
        QVERIFY(queue.waitUntilIdle());
        QCOMPARE(results, QStringList{"staying"});
        QCOMPARE(script.decoded, (QStringList{"hold-gone", "s"}));
        QCOMPARE(script.cancelled, QStringList{"hold-gone"});
    }

    // The real loader on a file whose decoding takes long: a newer request of
    // the same place stops it at its next row of blocks.
    void realDecodeStopsWhenSuperseded()
    {
        QTemporaryDir dir;
        const QString slow = dir.filePath(QStringLiteral("slow.jpg"));
        const QString quick = dir.filePath(QStringLiteral("quick.png"));
        QFile file(slow);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(JpegWriter::manyEmptyScans(QSize(2048, 2048), 500));
        file.close();
        QVERIFY(filled(40).save(quick));

        QStringList errors;
        std::mutex mutex;
        QSemaphore started;
        PictureQueue queue([&](const QString& path, const QSize& box, const std::atomic<bool>& stop) {
            started.release();
            QString error;
            QImage picture = PictureLoader::load(path, box, &error, &stop);
            const std::lock_guard lock(mutex);
            errors << error;
            return picture;
        });
        QObject place;
        QList<int> widths;
        queue.request(&place, slow, QSize(100, 100), [&](const QImage& picture) { widths << picture.width(); });
        QVERIFY(started.tryAcquire(1, 5000));
        queue.request(&place, quick, QSize(100, 100), [&](const QImage& picture) { widths << picture.width(); });
        QVERIFY(queue.waitUntilIdle());
        QCOMPARE(errors, (QStringList{"cancelled", ""}));
        QCOMPARE(widths, QList<int>{40});
    }

    // The program's own queue keeps what it decoded: a photo shown again
    // comes as the very picture of before, until its file is written anew.
    void photoShownAgain_comesFromTheCache()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fish.jpg"));
        const auto write = [&path](const QColor& colour) {
            QImage image(200, 100, QImage::Format_RGB32);
            image.fill(colour);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(JpegWriter::encode(image, {}));
        };
        write(Qt::red);
        PictureQueue queue;
        QObject preview;
        QList<QImage> shown;
        const auto show = [&] {
            queue.request(&preview, path, QSize(100, 100), [&](const QImage& picture) { shown << picture; });
            QVERIFY(queue.waitUntilIdle());
        };
        show();
        show();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].size(), QSize(100, 50));
        QCOMPARE(shown[1].cacheKey(), shown[0].cacheKey());
        QCOMPARE(queue.previewCache().count(), 1);

        write(Qt::blue);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        file.close();
        show();
        QCOMPARE(shown.size(), 3);
        QVERIFY(shown[2].cacheKey() != shown[0].cacheKey());
        QVERIFY(shown[2].pixelColor(50, 25).blue() > 200);
    }

    // Ending the program while a decode runs does not wait for it to finish.
    void destroyedWhileDecoding()
    {
        ScriptedDecoder script;
        auto queue = std::make_unique<PictureQueue>(script.decoder());
        QObject preview, viewer;
        bool answered = false;
        queue->request(&preview, QStringLiteral("hold"), QSize(), [&](const QImage&) { answered = true; });
        QVERIFY(script.started.tryAcquire(1, 5000));
        queue->request(&viewer, QStringLiteral("never"), QSize(), [&](const QImage&) { answered = true; });
        queue.reset();
        QCoreApplication::processEvents();
        QVERIFY(!answered);
        QCOMPARE(script.decoded, QStringList{"hold"});
        QCOMPARE(script.cancelled, QStringList{"hold"});
    }
};

QTEST_MAIN(PictureQueueTest)
#include "PictureQueueTest.moc"
