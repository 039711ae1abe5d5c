#pragma once

#include <QString>

class DataSet;
class Database;

// The text that reads a table's largest identifier.
QString NextIdSql(const QString& table);

// The identifier for a new row: the table's largest ID plus 1 (1 for an empty
// table). The caller runs its INSERT right after, before anything else can write.
// The reading runs as a statement of its own, so no other statement's text or
// result changes.
int NextId(Database& db, const QString& table);
// As above, on the database of the window's scratch query, which keeps its
// text and its result.
int NextId(DataSet& tempQuery, const QString& table);
