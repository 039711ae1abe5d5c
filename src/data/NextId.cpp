#include "data/NextId.h"

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "data/Dialect.h"
#include "data/SqliteStatement.h"

QString NextIdSql(const QString& table)
{
    return QStringLiteral("SELECT MAX(ID) AS ID FROM ") + table;
}

int NextId(Database& db, const QString& table)
{
    const QString name = QStringLiteral("NextId");
    // Table names are the program's own constants; refuse anything else
    // rather than splice it into statement text.
    for (QChar c : table) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            throw DatabaseError::in(name, QStringLiteral("invalid table name %1").arg(table));
    }
    const QString sql = NextIdSql(table);
    SqliteStatement st(db, name, sql, Dialect::toSqlite(sql));
    st.bind({});
    // The maximum of an empty table has no value and reads as 0.
    const SqlValue largest = st.step() ? st.column(0) : SqlValue();
    st.reset();
    return int(SqlValues::toInt64(largest)) + 1;
}

int NextId(DataSet& tempQuery, const QString& table)
{
    return NextId(tempQuery.database(), table);
}
