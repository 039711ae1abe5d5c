#pragma once

#include "data/SqlValue.h"

#include <QHash>
#include <QString>

class Database;

// For the data layer's own files only: one prepared SQLite statement, finalised
// on destruction. Code outside the layer goes through Statement and DataSet, so
// SQLite's handles never leave the layer. Every failure raises DatabaseError
// naming the statement; one in preparing it, where the text itself is at
// fault, gives the text as the program wrote it too.
class SqliteStatement {
public:
    // Prepares sqliteSql (programSql already in SQLite's dialect).
    SqliteStatement(Database& db, const QString& name, const QString& programSql, const QString& sqliteSql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Resets the statement and binds each ":NAME" parameter from values, names
    // compared without regard to case; a parameter without a value binds as none.
    void bind(const QHash<QString, SqlValue>& values);
    // Steps once: true when a row is there to read, false at the end.
    bool step();
    // Ends the run, releasing what it holds in the database.
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    SqlValue column(int column) const;
    // Rows changed by the last INSERT, UPDATE or DELETE on the connection.
    int changes() const;

private:
    [[noreturn]] void raise() const;

    Database& m_db;
    QString m_name;
    struct sqlite3_stmt* m_stmt = nullptr;
};
