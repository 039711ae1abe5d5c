// What a table or a list holds, read back for a test's checks.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DataSet;
class Database;

// The ID column of every row of list, in its order.
QList<int> rowIds(const DataSet& list);

// The column of table's row id as it stands in the database; "<none>" when
// there is no such row.
QString storedValue(Database& db, const QString& table, int id, const char* column);

// Each row sql reads, its columns as text joined by '|'.
QStringList storedRows(Database& db, const QString& sql);
