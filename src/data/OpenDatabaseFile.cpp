/*
 * Keeps one process-wide list of open database files, guarded by a single mutex, each record a
 * canonical folder and a file name. Each object adds one record and removes one matching record,
 * so a file open through two connections counts as open until both objects are gone. isInUse
 * checks the path as given and as resolved against every record.
 */
#include "data/OpenDatabaseFile.h"

#include <QFileInfo>
#include <QList>
#include <QMutex>

#include <algorithm>

namespace {

struct Record {
    QString folder;
    QString name;
};

QMutex& recordsMutex()
{
    // Function-local statics are initialised once, on first use, even when that first use comes
    // from several threads.
    static QMutex mutex;
    return mutex;
}

// Several connections may have the same file open: one record each.
QList<Record>& records()
{
    static QList<Record> list;
    return list;
}

// The canonical folder of a path that may not exist itself; empty when the folder does not exist either.
QString canonicalFolder(const QFileInfo& info)
{
    return QFileInfo(info.absolutePath()).canonicalFilePath();
}

bool names(const Record& record, const QString& folder, const QString& name)
{
    // An empty folder means the path's folder does not exist, so it matches nothing.
    if (folder.isEmpty() || folder.compare(record.folder, Qt::CaseInsensitive) != 0)
        return false;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (name.compare(record.name + QLatin1String(suffix), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

OpenDatabaseFile::OpenDatabaseFile(const QString& databasePath)
{
    const QFileInfo info(databasePath);
    const QString canonical = info.canonicalFilePath();
    // A file not yet created has no canonical path, so its absolute path is used.
    const QFileInfo target(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
    m_folder = canonicalFolder(target);
    m_name = target.fileName();
    const QMutexLocker lock(&recordsMutex());
    records().append({m_folder, m_name});
}

OpenDatabaseFile::~OpenDatabaseFile()
{
    const QMutexLocker lock(&recordsMutex());
    QList<Record>& list = records();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [this](const Record& r) { return r.folder == m_folder && r.name == m_name; });
    if (it != list.end())
        list.erase(it);
}

bool OpenDatabaseFile::isInUse(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The path as given, and the file it leads to through symbolic links.
    const QFileInfo given(path);
    // Example: a link /a/x.db to /b/y.db gives candidates (/a, x.db) and (/b, y.db); a record (/b,
    // y.db) matches the second.
    QList<Record> candidates{{canonicalFolder(given), given.fileName()}};
    const QString canonical = given.canonicalFilePath();
    if (!canonical.isEmpty()) {
        const QFileInfo target(canonical);
        candidates.append({canonicalFolder(target), target.fileName()});
    }
    const QMutexLocker lock(&recordsMutex());
    for (const Record& candidate : candidates) {
        for (const Record& record : records()) {
            if (names(record, candidate.folder, candidate.name))
                return true;
        }
    }
    return false;
}
