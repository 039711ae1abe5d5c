/*
 * Reads rows back from a list or from the database as plain values, so tests can compare them.
 */
#include "StoredRows.h"

#include "data/DataSet.h"
#include "data/SqlValue.h"

QList<int> rowIds(const DataSet& list)
{
    QList<int> ids;
    // The ID column is looked up once; every row is read at that index.
    const int id = list.fieldIndex(QStringLiteral("ID"));
    for (int row = 0; row < list.count(); ++row)
        ids << int(SqlValues::toInt64(list.valueAt(row, id)));
    return ids;
}

QString storedValue(Database& db, const QString& table, int id, const char* column)
{
    // The table name and id are put into the statement directly, as given by the test.
    DataSet row(db, QStringLiteral("stored"), QStringLiteral("SELECT * FROM %1 WHERE ID=%2").arg(table).arg(id));
    row.open();
    return row.isEmpty() ? QStringLiteral("<none>") : row.asString(QString::fromLatin1(column));
}

QStringList storedRows(Database& db, const QString& sql)
{
    DataSet ds(db, QStringLiteral("Check"), sql);
    ds.open();
    QStringList out;
    for (int r = 0; r < ds.count(); ++r) {
        QStringList cells;
        for (int c = 0; c < ds.fields().size(); ++c)
            cells << SqlValues::toText(ds.valueAt(r, c));
        // For example, a row with 5, NULL and "a" becomes one string, each cell as
        // SqlValues::toText gives it.
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}
