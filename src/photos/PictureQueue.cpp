/*
 * Runs every picture decode on one worker thread fed by a locked queue of jobs. request and cancel
 * run on the queue's thread: they note the ticket that counts for each requester, then under the
 * mutex drop or stop that requester's older job. The worker decodes outside the lock and emits
 * decoded. A queued connection turns that into deliver on the queue's thread, which hands the
 * result only to a ticket still waiting.
 */
#include "photos/PictureQueue.h"

#include "photos/PictureLoader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>

PictureQueue::PictureQueue(QObject* parent)
    : PictureQueue(
          // Runs on the worker, once the cache is in place.
          [this](const QString& path, const QSize& box, const std::atomic<bool>& cancelled) {
              return m_cache.load(path, box, [&] { return PictureLoader::load(path, box, nullptr, &cancelled); });
          },
          parent)
{}

PictureQueue::PictureQueue(Decoder decoder, QObject* parent)
    : QObject(parent)
    , m_decoder(std::move(decoder))
{
    // Queued, so deliver runs on this object's thread and can touch the ticket tables, which the
    // worker never reads.
    connect(this, &PictureQueue::decoded, this, &PictureQueue::deliver, Qt::QueuedConnection);
    m_worker = std::thread([this] { run(); });
}

// Setting m_stopping and the running job's flag under the lock lets the worker leave its wait or
// end its decode early, so join does not wait out a whole decode.
PictureQueue::~PictureQueue()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_queued.clear();
        if (m_runningCancelled)
            m_runningCancelled->store(true);
    }
    m_wake.notify_all();
    m_worker.join();
}

// Tickets only grow, so once a newer request replaces an older one, a late result for the older
// ticket finds no Waiting entry. Example: one preview asks with tickets 5 and 6 before 5 runs;
// supersede erases job 5, and m_outstanding goes 1, 2, back to 1.
void PictureQueue::request(QObject* requester, const QString& path, const QSize& box, Done done)
{
    const quint64 ticket = ++m_lastTicket;
    if (!m_latest.contains(requester))
        connect(requester, &QObject::destroyed, this, [this, requester] { cancel(requester); });
    else
        m_waiting.remove(m_latest.value(requester));
    m_latest.insert(requester, ticket);
    m_waiting.insert(ticket, {requester, std::move(done)});
    {
        const std::lock_guard lock(m_mutex);
        // Before the push, so the new job is not dropped along with the old one.
        supersede(requester);
        m_queued.push_back({ticket, requester, path, box});
        ++m_outstanding;
    }
    m_wake.notify_one();
}

void PictureQueue::cancel(QObject* requester)
{
    if (!m_latest.contains(requester))
        return;
    m_waiting.remove(m_latest.take(requester));
    // A requester already forgotten must not reach cancel again through its destroyed signal.
    disconnect(requester, &QObject::destroyed, this, nullptr);
    {
        const std::lock_guard lock(m_mutex);
        supersede(requester);
    }
}

void PictureQueue::supersede(const QObject* place)
{
    for (auto it = m_queued.begin(); it != m_queued.end();) {
        if (it->place == place) {
            it = m_queued.erase(it);
            // An erased job is never answered, so it leaves the count here; a running one stays
            // counted until run answers it.
            --m_outstanding;
        } else {
            ++it;
        }
    }
    if (m_runningPlace == place && m_runningCancelled)
        m_runningCancelled->store(true);
}

void PictureQueue::run()
{
    for (;;) {
        Job job;
        std::shared_ptr<std::atomic<bool>> cancelled;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queued.empty(); });
            // Jobs still queued when stopping begins are abandoned.
            if (m_stopping)
                return;
            job = std::move(m_queued.front());
            m_queued.pop_front();
            // A fresh flag for each job, shared through m_runningCancelled, so supersede can still
            // stop a job after it has left the queue; the worker's own copy keeps the flag alive
            // after the reset.
            cancelled = std::make_shared<std::atomic<bool>>(false);
            m_runningPlace = job.place;
            m_runningCancelled = cancelled;
        }
        QImage picture = m_decoder(job.path, job.box, *cancelled);
        {
            const std::lock_guard lock(m_mutex);
            m_runningPlace = nullptr;
            m_runningCancelled.reset();
        }
        // Every job that ran is answered, so the count of outstanding ones
        // comes back to zero; a cancelled one is answered with nothing.
        if (cancelled->load())
            picture = QImage();
        Q_EMIT decoded(job.ticket, picture);
    }
}

void PictureQueue::deliver(quint64 ticket, const QImage& picture)
{
    // Every answer lowers the count, a stale one too. A ticket no longer waiting yields an empty
    // Waiting, and a destroyed requester yields a null QPointer; in both cases nothing is called.
    // The bookkeeping is undone before done runs, so done may request again.
    --m_outstanding;
    const Waiting waiting = m_waiting.take(ticket);
    if (waiting.requester && waiting.done) {
        m_latest.remove(waiting.requester.data());
        disconnect(waiting.requester.data(), &QObject::destroyed, this, nullptr);
        waiting.done(picture);
    }
}

bool PictureQueue::waitUntilIdle(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!isIdle() && !deadline.hasExpired()) {
        // Results are queued calls to this object. A wait that itself runs
        // inside a queued call (a zero timer) would not get them from the event
        // loop before it returns, so they are sent here directly.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!isIdle())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return isIdle();
}
