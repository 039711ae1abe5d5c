/*
 * Defines the two journal tables and a Journal that writes entries through three statements, each
 * built from the chosen table's name and SQL. A journal with an owner field carries the owner both
 * as the list's parameter and as the value written with each new entry; the aquarium's journal has
 * no such field, so both steps are skipped for it. Adding and deleting re-open the list, but
 * saving does not.
 */
#include "journal/Journal.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "journal/JournalStatements.h"

const JournalTable Journal::Aquarium{"JOURNAL",
                                     nullptr,
                                     {"AddJournalQuery", JournalSql::AddJournalQuery},
                                     {"UpdateJournalQuery", JournalSql::UpdateJournalQuery},
                                     {"DeleteJournalQuery", JournalSql::DeleteJournalQuery}};

const JournalTable Journal::OfInhabitant{"HJOURNAL",
                                         "REF_HYDROBIONTS",
                                         {"AddHJournalQuery", JournalSql::AddHJournalQuery},
                                         {"UpdateHJournalQuery", JournalSql::UpdateHJournalQuery},
                                         {"DeleteHJournalQuery", JournalSql::DeleteHJournalQuery}};

namespace {
// The statement names and SQL of the tables are UTF-8 C strings.
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

// m_table is a reference; the two static tables live for the whole program, so they suit it.
Journal::Journal(Database& db, const JournalTable& table, DataSet& list, DataSet& tempQuery)
    : m_table(table)
    , m_list(list)
    , m_tempQuery(tempQuery)
    , m_add(db, fromUtf8(table.add.name), fromUtf8(table.add.sql))
    , m_update(db, fromUtf8(table.update.name), fromUtf8(table.update.sql))
    , m_delete(db, fromUtf8(table.remove.name), fromUtf8(table.remove.sql))
{}

void Journal::setOwner(int ownerId)
{
    m_owner = ownerId;
    // With a null owner field (Aquarium), the list gets no parameter, though m_owner is still
    // stored.
    if (m_table.ownerField)
        m_list.setParam(fromUtf8(m_table.ownerField), ownerId);
}

int Journal::AddJournalEntry(DateTime eventTime, const QString& text)
{
    // The new entry's identifier comes from NextId over this table through the scratch query, and
    // is returned to the caller.
    const int id = NextId(m_tempQuery, QString::fromLatin1(m_table.table));
    m_add.setParam(QStringLiteral("ID"), id);
    if (m_table.ownerField)
        m_add.setParam(QString::fromLatin1(m_table.ownerField), m_owner);
    m_add.setParam(QStringLiteral("EVENTTIME"), eventTime);
    m_add.setParam(QStringLiteral("EVENTMEMO"), text);
    // A new entry always starts with an empty photo reference; SaveJournalEntry is the only way to
    // set one.
    m_add.setParam(QStringLiteral("PHOTOFILE"), QString());
    m_add.execute();
    m_list.reopen();
    return id;
}

void Journal::SaveJournalEntry(int id, const QString& text, const QString& photoReference)
{
    m_update.setParam(QStringLiteral("EVENTMEMO"), text);
    m_update.setParam(QStringLiteral("PHOTOFILE"), photoReference);
    m_update.setParam(QStringLiteral("ID"), id);
    // Unlike add and delete, saving does not re-open the list.
    m_update.execute();
}

void Journal::DeleteJournalEntry(int id)
{
    m_delete.setParam(QStringLiteral("ID"), id);
    m_delete.execute();
    m_list.reopen();
}
