/*
 * Prepares the SQLite form of the text only when it is first needed and keeps it until setSql
 * replaces the text; each run rebinds all current parameter values.
 */
#include "data/Statement.h"

#include "data/Dialect.h"
#include "data/SqliteStatement.h"

Statement::Statement(Database& db, QString name, QString sql)
    : m_db(db)
    , m_name(std::move(name))
    , m_sql(std::move(sql))
{}

Statement::~Statement() = default;

void Statement::setSql(const QString& sql)
{
    m_sql = sql;
    m_params.clear();
    m_prepared.reset();
}

SqliteStatement& Statement::bound()
{
    if (!m_prepared)
        m_prepared = std::make_unique<SqliteStatement>(m_db, m_name, m_sql, Dialect::toSqlite(m_sql));
    m_prepared->bind(m_params);
    return *m_prepared;
}

void Statement::execute()
{
    SqliteStatement& st = bound();
    // Stepping to the end completes the change.
    while (st.step()) {
    }
    m_rowsAffected = st.changes();
    st.reset();
}
