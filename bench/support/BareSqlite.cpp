/*
 * Gives the benchmarks a bare sqlite3 path: the SQL scripts are read from the source tree's db
 * folder and executed into a new file, which is then opened read-only, and statements are prepared
 * from the program's own SQL after dialect translation. stepEveryRow then drains each prepared
 * statement. Finalizing the statements and closing the handle are left to the caller, as BareLoop
 * does in its destructor.
 */
#include "BareSqlite.h"

#include "data/Dialect.h"

#include <QFile>

#include <sqlite3.h>

QString databaseSource(const char* name)
{
    // REEFNOTE_SOURCE_DIR is pasted into the literal at compile time, so the scripts are read from
    // the source tree wherever the benchmark runs.
    QFile f(QStringLiteral(REEFNOTE_SOURCE_DIR "/db/") + QLatin1String(name));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void createDatabase(const QString& path, std::initializer_list<const char*> sources)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    for (const char* source : sources)
        sqlite3_exec(db, databaseSource(source).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

sqlite3* openReadOnly(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

sqlite3_stmt* prepareProgramSql(sqlite3* db, const QString& programSql)
{
    const QByteArray sql = Dialect::toSqlite(programSql).toUtf8();
    sqlite3_stmt* st = nullptr;
    // A length of -1 makes sqlite read up to the terminating zero, which the QByteArray's data
    // ends with.
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    return st;
}

long long stepEveryRow(sqlite3_stmt* st)
{
    long long sum = 0;
    const int columns = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                // Floats are cut toward zero, so 2.7 adds 2.
                sum += (long long)sqlite3_column_double(st, c);
                break;
            case SQLITE_TEXT:
                // Text adds its byte length plus one, so "abc" adds 4. NULL and BLOB columns take
                // the default branch and add nothing.
                sum += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) != nullptr);
                break;
            default:
                break;
            }
        }
    }
    return sum;
}
