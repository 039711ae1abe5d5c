// The floor the data layer is measured against: sqlite3 through its C API with
// nothing of ours on the way but the translation of the statement's text.
#pragma once

#include <QString>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

// The text of one of the database's source files in db/ (schema.sql, initial.sql).
QString databaseSource(const char* name);

// A new database file at path made from the given db/ sources, run in order.
void createDatabase(const QString& path, std::initializer_list<const char*> sources = {"schema.sql"});

// The database at path opened read-only.
sqlite3* openReadOnly(const QString& path);

// A statement in the program's own dialect, prepared on db.
sqlite3_stmt* prepareProgramSql(sqlite3* db, const QString& programSql);

// Steps st to its end from where it stands, reading every column of every row;
// the sum of what was read keeps the compiler from dropping the reads.
long long stepEveryRow(sqlite3_stmt* st);
