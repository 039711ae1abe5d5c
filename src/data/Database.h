#pragma once

#include "data/OpenDatabaseFile.h"

#include <QString>

#include <memory>
#include <optional>

// The one connection to the diary's database. The connection names the program
// uses for its data sets all reach this single connection. Statements and data
// sets run on it; SQLite's own handles stay inside the data layer.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens an existing database file and checks at once that it is one: SQLite
    // would otherwise accept any file and fail only at the first read.
    // Raises DatabaseError when the file is missing or is not a database.
    // A database that cannot be written (a write-protected file, or a folder
    // where SQLite cannot make the files it keeps beside the database) opens
    // for reading instead, with its journal mode left as it is.
    explicit Database(const QString& path, Access access = Access::ReadWrite);
    // An empty database that lives in memory only, gone when it is destroyed;
    // for work that needs no file. It has no tables until SQL makes them.
    static std::unique_ptr<Database> inMemory();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The file's path, or ":memory:" for a database in memory.
    const QString& path() const { return m_path; }
    // Changes cannot be saved: every write fails with an error.
    bool isReadOnly() const { return m_readOnly; }

    // Runs SQL that takes no parameters and returns no rows: pragmas,
    // BEGIN/COMMIT, or a script of several statements such as a schema.
    void execute(const QString& sql);
    bool hasTable(const QString& name);
    bool inTransaction() const;
    // How many statements have started running on the connection, of every
    // kind: what a test or a benchmark reads to tell that some work took none.
    quint64 statementsRun() const { return m_statementsRun; }

private:
    friend class SqliteStatement;
    struct Memory {};
    explicit Database(Memory);

    void connect(const QString& name, int flags);
    void disconnect();
    int run(const QString& sql);
    [[noreturn]] void raiseUnusable() const;
    bool openForWriting();
    void openForReading();
    QString lastError() const;

    QString m_path;
    // Recorded before SQLite opens the file, so nothing else opens it meanwhile;
    // none for a database in memory.
    std::optional<OpenDatabaseFile> m_record;
    struct sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    quint64 m_statementsRun = 0;
};
