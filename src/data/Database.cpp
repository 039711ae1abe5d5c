#include "data/Database.h"

#include "data/DatabaseError.h"
#include "data/SqliteStatement.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace {

// The outcomes that mean SQLite could not make or change the files it keeps
// beside the database: a read-only folder or medium, a full disk, a name
// taken by something that is not a file.
bool cannotWriteBeside(int code)
{
    switch (code & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

// SQLite makes the write-ahead log and its index under these names; one that
// is taken by something else (a folder) keeps it from writing.
bool walNamesFree(const QString& path)
{
    for (const char* suffix : {"-wal", "-shm"}) {
        const QFileInfo companion(path + QLatin1String(suffix));
        if (companion.exists() && !companion.isFile())
            return false;
    }
    return true;
}

QString immutableUri(const QString& path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
           QStringLiteral("?immutable=1");
}

const QString kReadSchema = QStringLiteral("SELECT count(*) FROM sqlite_master");

} // namespace

Database::Database(const QString& path, Access access)
    : m_path(path)
{
    m_record.emplace(path);
    if (!QFileInfo(path).isFile())
        throw DatabaseError(QStringLiteral("The database file %1 does not exist").arg(path));
    try {
        if (access == Access::ReadWrite && openForWriting())
            return;
        disconnect();
        openForReading();
    } catch (const DatabaseError&) {
        disconnect();
        throw;
    }
}

Database::Database(Memory)
    : m_path(QStringLiteral(":memory:"))
{
    connect(m_path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
}

std::unique_ptr<Database> Database::inMemory()
{
    return std::unique_ptr<Database>(new Database(Memory{}));
}

bool Database::openForWriting()
{
    connect(m_path, SQLITE_OPEN_READWRITE);
    // Reading the schema is what tells a database from any other file. A
    // database in WAL mode whose log cannot be made fails here.
    int rc = run(kReadSchema);
    if (rc != SQLITE_OK) {
        if (cannotWriteBeside(rc))
            return false;
        raiseUnusable();
    }
    // A write-protected file opens for reading only.
    if (sqlite3_db_readonly(m_db, "main") != 0 || !walNamesFree(m_path))
        return false;
    // A committed statement survives a crash or a power cut; WAL keeps
    // single-row writes fast with that guarantee. Where the log cannot be made
    // the switch fails and leaves the journal mode as it was.
    rc = run(QStringLiteral("PRAGMA journal_mode=WAL"));
    if (rc != SQLITE_OK) {
        if (cannotWriteBeside(rc))
            return false;
        raiseUnusable();
    }
    if (run(QStringLiteral("PRAGMA synchronous=FULL")) != SQLITE_OK)
        raiseUnusable();
    // The log's index may still refuse writes (a file of another user); a
    // write transaction that can start shows it does not. A busy database
    // is being written by another program, so it can be written.
    rc = run(QStringLiteral("BEGIN IMMEDIATE"));
    if (rc == SQLITE_OK) {
        rc = run(QStringLiteral("COMMIT"));
        if (rc != SQLITE_OK)
            run(QStringLiteral("ROLLBACK"));
    }
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) {
        if (cannotWriteBeside(rc))
            return false;
        raiseUnusable();
    }
    return true;
}

void Database::openForReading()
{
    connect(m_path, SQLITE_OPEN_READONLY);
    const int rc = run(kReadSchema);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) != SQLITE_CANTOPEN)
            raiseUnusable();
        // A database in WAL mode on a read-only medium, whose log index can
        // neither be opened nor made: read the file as it stands.
        disconnect();
        connect(immutableUri(m_path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        if (run(kReadSchema) != SQLITE_OK)
            raiseUnusable();
    }
    // Each write then fails with the error box, and the diary can still be read.
    if (run(QStringLiteral("PRAGMA query_only=1")) != SQLITE_OK)
        raiseUnusable();
    m_readOnly = true;
}

void Database::connect(const QString& name, int flags)
{
    const QByteArray utf8 = name.toUtf8();
    if (sqlite3_open_v2(utf8.constData(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        const QString message = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
        disconnect();
        throw DatabaseError(QStringLiteral("Cannot open the database %1: %2").arg(m_path, message));
    }
    sqlite3_extended_result_codes(m_db, 1);
    // A double-quoted name that is no column must fail, not turn into a text.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(m_db, 2000);
    sqlite3_trace_v2(
        m_db, SQLITE_TRACE_STMT,
        [](unsigned, void* database, void*, void*) {
            ++static_cast<Database*>(database)->m_statementsRun;
            return 0;
        },
        this);
}

void Database::disconnect()
{
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

int Database::run(const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    return sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, nullptr);
}

void Database::raiseUnusable() const
{
    throw DatabaseError(QStringLiteral("%1 is not a usable database: %2").arg(m_path, lastError()));
}

Database::~Database()
{
    disconnect();
}

QString Database::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

void Database::execute(const QString& sql)
{
    char* error = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString text = error ? QString::fromUtf8(error) : lastError();
        sqlite3_free(error);
        throw DatabaseError::in(m_path, text, sql);
    }
}

bool Database::hasTable(const QString& name)
{
    const QString sql = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=:NAME COLLATE NOCASE");
    SqliteStatement st(*this, m_path, sql, sql);
    st.bind({{QStringLiteral("NAME"), name}});
    return st.step();
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(m_db) == 0;
}
