/*
 * Writes measurements of water parameters through prepared statements and keeps the history list
 * on what was written. Adding can also write a journal sentence through Journal, either as a new
 * entry or appended to the first listed entry. The history and the scratch query are data sets
 * shared with the window. Each write reopens the history afterwards so it shows the change.
 */
#include "parameters/Measurements.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "data/RuntimeSql.h"
#include "journal/Journal.h"
#include "parameters/ParameterStatements.h"

Measurements::Measurements(Database& db, DataSet& history, DataSet& tempQuery, Journal& journal)
    : m_history(history)
    , m_tempQuery(tempQuery)
    , m_journal(journal)
    , m_add(db, QStringLiteral("AddQuery"), QString::fromUtf8(ParameterSql::AddMeasureQuery))
    , m_update(db, QStringLiteral("UpdateMeasuresQuery"), QString::fromUtf8(ParameterSql::UpdateMeasuresQuery))
{}

int Measurements::AddMeasurement(const Entry& entry)
{
    // The new identifier comes from NextId over MEASURES, read through the scratch query.
    const int id = NextId(m_tempQuery, QStringLiteral("MEASURES"));
    m_add.setParam(QStringLiteral("ID"), id);
    m_add.setParam(QStringLiteral("REF_P_TYPE"), entry.parameterId);
    m_add.setParam(QStringLiteral("VALUE"), entry.value);
    m_add.setParam(QStringLiteral("WHEN"), entry.moment);
    m_add.setParam(QStringLiteral("COMMENT"), entry.comment);
    m_add.execute();
    // The journal is written after the measurement is stored and before the history is reopened.
    if (entry.toJournal && !entry.journalText.isEmpty())
        writeToJournal(entry);
    m_history.reopen();
    m_history.locate(id);
    return id;
}

void Measurements::writeToJournal(const Entry& entry)
{
    DataSet& list = m_journal.list();
    if (entry.journalMode == JournalMode::NewEntry) {
        // journalMoment is called only now, so a "now" moment is read at the journal step. Without
        // it the measurement's own moment is used.
        const DateTime moment = entry.journalMoment ? entry.journalMoment() : entry.moment;
        const int id = m_journal.AddJournalEntry(moment, entry.journalText);
        list.locate(id);
        return;
    }
    // Reopened and moved to its first row, which is taken as the entry to extend. With no entries
    // the sentence is dropped.
    list.reopen();
    list.first();
    if (list.isEmpty())
        return;
    const int id = list.asInt(QStringLiteral("ID"));
    // Example: the entry's text Water changed and the sentence pH 7 give Water changed ; pH 7.
    const QString text = list.asString(QStringLiteral("EVENTMEMO")) + QStringLiteral(" ; ") + entry.journalText;
    // The photo file is passed back unchanged, so only the text changes.
    m_journal.SaveJournalEntry(id, text, list.asString(QStringLiteral("PHOTOFILE")));
    list.reopen();
    list.locate(id);
}

// Value and comment replace the stored ones; the moment and the parameter stay.
void Measurements::CorrectMeasurement(int id, double value, const QString& comment)
{
    m_update.setParam(QStringLiteral("VALUE"), value);
    m_update.setParam(QStringLiteral("COMMENT"), comment);
    m_update.setParam(QStringLiteral("ID"), id);
    m_update.execute();
    m_history.reopen();
    m_history.locate(id);
}

void Measurements::DeleteMeasurement(int id)
{
    // The delete text is built at run time, with the identifier joined by RuntimeSql, and run on
    // the scratch query.
    m_tempQuery.setSql(RuntimeSql(ParameterSql::DeleteMeasure).id(id).text());
    m_tempQuery.execute();
    m_history.reopen();
}
