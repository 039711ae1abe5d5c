#pragma once

#include "photos/PreviewCache.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Decodes picture files away from the user-interface thread, one at a time
// for the whole program, so a slow or hostile photo never holds up a window
// and memory stays within one picture's budget.
//
// Each requester (a preview, the viewer) is a place with at most one request
// that counts: a newer request of the same place supersedes the older one (a
// queued one is skipped, a running JPEG decode stops at its next row of
// blocks). Results come back on the thread the queue lives on, through a
// queued signal, and are dropped when the requester is gone or has asked
// again since.
class PictureQueue : public QObject {
    Q_OBJECT
public:
    // Decodes the file at path for a box; may give up with a null image once
    // cancelled turns true. Runs on the queue's worker thread.
    using Decoder = std::function<QImage(const QString& path, const QSize& box, const std::atomic<bool>& cancelled)>;
    using Done = std::function<void(const QImage& picture)>;

    // Decodes with PictureLoader, keeping what it decodes in the queue's
    // preview cache, so a picture asked for again is not decoded again.
    explicit PictureQueue(QObject* parent = nullptr);
    explicit PictureQueue(Decoder decoder, QObject* parent = nullptr);
    // Stops a running JPEG decode and waits for the worker to end.
    ~PictureQueue() override;

    // Asks for the picture in path fitted to box; done runs later with it, or
    // with a null image when it cannot be decoded.
    void request(QObject* requester, const QString& path, const QSize& box, Done done);
    // Forgets what requester asked for: nothing comes back for it.
    void cancel(QObject* requester);

    // The pictures decoded recently (only the PictureLoader queue fills it).
    PreviewCache& previewCache() { return m_cache; }

    // Nothing queued, decoding or on its way back.
    bool isIdle() const { return m_outstanding == 0; }
    // Processes events until the queue is idle; false after timeoutMs.
    // For tests and benchmarks that need the pictures in place.
    bool waitUntilIdle(int timeoutMs = 30000);

Q_SIGNALS:
    // From the worker thread to this object's thread; ticket names the request.
    void decoded(quint64 ticket, const QImage& picture);

private:
    struct Job {
        quint64 ticket;
        const QObject* place;
        QString path;
        QSize box;
    };
    struct Waiting {
        QPointer<QObject> requester;
        Done done;
    };

    void run();
    void deliver(quint64 ticket, const QImage& picture);
    // Drops place's queued job and stops its running one; under m_mutex.
    void supersede(const QObject* place);

    Decoder m_decoder;
    PreviewCache m_cache;

    // Shared with the worker, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queued;
    const QObject* m_runningPlace = nullptr;
    std::shared_ptr<std::atomic<bool>> m_runningCancelled;
    bool m_stopping = false;

    // This object's thread only.
    quint64 m_lastTicket = 0;
    QHash<const QObject*, quint64> m_latest; // place -> the request that counts
    QHash<quint64, Waiting> m_waiting;       // ticket -> who gets the result
    int m_outstanding = 0;

    std::thread m_worker; // last: starts when everything above is in place
};
