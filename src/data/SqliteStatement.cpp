/*
 * Owns one prepared SQLite statement from preparation to finalisation. bind resets the run and
 * clears earlier bindings before binding from a name-keyed map. step reports a row or the end and
 * throws on anything else. column converts the current row's value according to its SQLite type.
 * Errors become DatabaseError with the statement's name and the connection's last message.
 */
#include "data/SqliteStatement.h"

#include "data/Database.h"
#include "data/DatabaseError.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(Database& db, const QString& name, const QString& programSql, const QString& sqliteSql)
    : m_db(db)
    , m_name(name)
{
    const QByteArray utf8 = sqliteSql.toUtf8();
    if (sqlite3_prepare_v2(m_db.m_db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw DatabaseError::in(m_name, m_db.lastError(), programSql);
    // SQLite reports success with no handle when the text holds only whitespace or comments.
    if (!m_stmt)
        throw DatabaseError::in(m_name, QStringLiteral("the statement is empty"), programSql);
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

void SqliteStatement::raise() const
{
    throw DatabaseError::in(m_name, m_db.lastError());
}

void SqliteStatement::bind(const QHash<QString, SqlValue>& values)
{
    // A statement in mid-run cannot be rebound, and clearing sets every parameter to NULL, so one
    // without a value binds as none.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    const int count = sqlite3_bind_parameter_count(m_stmt);
    for (int i = 1; i <= count; ++i) {
        const char* rawName = sqlite3_bind_parameter_name(m_stmt, i);
        // Positional parameters have no name and stay NULL.
        if (!rawName)
            continue;
        // SQLite keeps the ':' in the name; the program's parameter names are case-insensitive.
        const QString name = QString::fromUtf8(rawName + 1);
        auto it = values.constFind(name);
        if (it == values.constEnd()) {
            // An exact match is tried first, then a case-insensitive scan: the parameter :ref_dic
            // finds the key REF_DIC.
            for (auto p = values.constBegin(); p != values.constEnd(); ++p) {
                if (p.key().compare(name, Qt::CaseInsensitive) == 0) {
                    it = p;
                    break;
                }
            }
        }
        if (it == values.constEnd())
            continue; // an unset parameter binds as no value
        const SqlValue& v = it.value();
        int rc = SQLITE_OK;
        if (auto n = std::get_if<qint64>(&v)) {
            rc = sqlite3_bind_int64(m_stmt, i, *n);
        } else if (auto d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(m_stmt, i, *d);
        } else if (auto s = std::get_if<QString>(&v)) {
            const QByteArray utf8 = s->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed at the end of
            // this block.
            rc = sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(m_stmt, i);
        }
        if (rc != SQLITE_OK)
            raise();
    }
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message belongs to the failed step; reset would replace it.
    const QString message = m_db.lastError();
    sqlite3_reset(m_stmt);
    throw DatabaseError::in(m_name, message);
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

SqlValue SqliteStatement::column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_stmt, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    case SQLITE_NULL:
        return SqlValue();
    // Text and blobs both read as UTF-8 text; the byte count is read after the text so it matches
    // the converted form.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column));
    }
    }
}

int SqliteStatement::changes() const
{
    // Counts the last completed change on the whole connection, not necessarily this statement's.
    return sqlite3_changes(sqlite3_db_handle(m_stmt));
}
