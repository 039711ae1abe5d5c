/*
 * Builds the bundled tables and first rows in an in-memory database by running the schema files.
 */
#include "MemoryDatabase.h"

#include "data/DatabaseError.h"

#include <QFile>

namespace {
QString readSource(const QString& name)
{
    QFile file(QStringLiteral(REEFNOTE_SCHEMA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QStringLiteral("Cannot read ") + file.fileName());
    return QString::fromUtf8(file.readAll());
}
} // namespace

std::unique_ptr<Database> memoryDatabase()
{
    auto db = Database::inMemory();
    // The schema must run first, because the first rows go into its tables.
    db->execute(readSource(QStringLiteral("schema.sql")));
    db->execute(readSource(QStringLiteral("initial.sql")));
    return db;
}
