#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <mutex>

// Pictures decoded recently, so that going back to a photo shown a moment ago
// decodes nothing. A picture is kept for a file and the box it was decoded
// for, and holds only while the file has the size and modification time it
// had before it was read: a file changed since is decoded again (also one
// written by a tool that keeps its modification time, for its metadata's change
// time moves on nevertheless). The pictures
// kept take at most a budget of memory, the least recently used going first.
// Pictures that could not be decoded are not kept. Safe to use from any
// thread: the picture queue's worker fills it while windows may clear it.
class PreviewCache {
public:
    // About sixty previews of a window's size, or a few full-screen pictures.
    static constexpr qint64 DefaultBudget = 48LL * 1024 * 1024;

    // What tells one content of a file from another without reading it.
    struct Stamp {
        qint64 size = -1;
        qint64 modifiedMs = 0; // since the epoch
        qint64 changedMs = 0;  // of the metadata, where the system keeps it
        bool isValid() const { return size >= 0; }
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // The stamp of a regular file as it is now; invalid for anything else.
    static Stamp stampOf(const QString& path);

    explicit PreviewCache(qint64 budget = DefaultBudget);

    // The picture kept for path and box while the file keeps this stamp; a
    // null image when there is none. A picture of an older stamp is dropped.
    QImage find(const QString& path, const QSize& box, const Stamp& stamp);
    // Keeps a picture decoded from the file as it was when stamped. A null
    // picture, an invalid stamp, and a picture larger than a quarter of the
    // budget (it would push out many others) are not kept.
    void insert(const QString& path, const QSize& box, const Stamp& stamp, const QImage& picture);
    // The picture from the cache, or decoded by decode and kept. The file is
    // stamped before decode reads it, so a change while it is read is seen next time.
    QImage load(const QString& path, const QSize& box, const std::function<QImage()>& decode);
    void clear();

    qint64 budget() const { return m_budget; }
    qint64 bytesUsed() const;
    int count() const;

private:
    struct Key {
        QString path;
        QSize box;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.path, key.box.width(), key.box.height());
        }
    };
    struct Entry {
        Stamp stamp;
        QImage picture;
    };

    const qint64 m_budget;
    mutable std::mutex m_mutex;
    QCache<Key, Entry> m_entries;
};
