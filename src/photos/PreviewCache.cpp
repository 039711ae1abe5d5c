/*
 * Keeps decoded pictures in a QCache bounded by the budget in bytes, keyed by path and box and
 * guarded by one mutex. load stamps the file, tries find, and on a miss decodes and hands the
 * result to insert.
 */
#include "photos/PreviewCache.h"

#include <QDateTime>
#include <QFileInfo>

PreviewCache::Stamp PreviewCache::stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // A difference in size or in either time counts as another content.
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
}

PreviewCache::PreviewCache(qint64 budget)
    : m_budget(budget)
    , m_entries(budget)
{}

QImage PreviewCache::find(const QString& path, const QSize& box, const Stamp& stamp)
{
    const std::lock_guard lock(m_mutex);
    const Key key{path, box};
    const Entry* entry = m_entries.object(key);
    if (!entry)
        return QImage();
    // A stale entry is removed at once, so it stops holding budget.
    if (entry->stamp != stamp) {
        m_entries.remove(key);
        return QImage();
    }
    return entry->picture;
}

void PreviewCache::insert(const QString& path, const QSize& box, const Stamp& stamp, const QImage& picture)
{
    const qint64 bytes = picture.sizeInBytes();
    // Checked before the lock is taken; with the cap at a quarter, an entry always fits the cache.
    if (picture.isNull() || !stamp.isValid() || bytes > m_budget / 4)
        return;
    const std::lock_guard lock(m_mutex);
    // A cost of at least 1, so even an image of zero bytes counts toward the budget.
    m_entries.insert(Key{path, box}, new Entry{stamp, picture}, qMax<qint64>(bytes, 1));
}

QImage PreviewCache::load(const QString& path, const QSize& box, const std::function<QImage()>& decode)
{
    const Stamp stamp = stampOf(path);
    // With an invalid stamp the cache is not consulted, and insert will not keep the result.
    if (stamp.isValid()) {
        const QImage kept = find(path, box, stamp);
        if (!kept.isNull())
            return kept;
    }
    const QImage decoded = decode();
    insert(path, box, stamp, decoded);
    return decoded;
}

void PreviewCache::clear()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

qint64 PreviewCache::bytesUsed() const
{
    const std::lock_guard lock(m_mutex);
    return m_entries.totalCost();
}

int PreviewCache::count() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_entries.count());
}
