/*
 * Stores one-time reminders through five prepared statements and hooks the pending data set so
 * that each opening stamps one "now", fills the LEFT column of every row against it, and then
 * publishes into the shared ReminderMoments whether anything is pending and its earliest moment.
 * Add and Update re-open the pending list themselves and position it on the row they wrote, which
 * runs those hooks again. Complete, Postpone and Delete only execute their statement and leave
 * re-opening to the caller. current() reads the pending list's current row.
 */
#include "reminders/OneTimeReminders.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "journal/Journal.h"
#include "reminders/ReminderMoments.h"
#include "reminders/ReminderStatements.h"
#include "reminders/WriteWithJournal.h"
#include "services/Clock.h"

namespace {
const QString kId = QStringLiteral("ID");
const QString kReminder = QStringLiteral("REMINDER");
const QString kRemindeDate = QStringLiteral("REMINDEDATE");
const QString kLeft = QStringLiteral("LEFT");
} // namespace

OneTimeReminders::OneTimeReminders(Database& db, DataSet& pending, DataSet& done, DataSet& tempQuery, Journal& journal,
                                   ReminderMoments& moments, const Clock& clock, WordLookup word)
    : m_pending(pending)
    , m_done(done)
    , m_tempQuery(tempQuery)
    , m_journal(journal)
    , m_moments(moments)
    , m_clock(clock)
    , m_words(std::move(word))
    , m_add(db, QStringLiteral("AddRazRemQuery"), QString::fromUtf8(ReminderSql::AddRazRemQuery))
    , m_update(db, QStringLiteral("UpdateRazRemQuery"), QString::fromUtf8(ReminderSql::UpdateRazRemQuery))
    , m_complete(db, QStringLiteral("RazRemBeforeTimeQuery"), QString::fromUtf8(ReminderSql::RazRemBeforeTimeQuery))
    , m_postpone(db, QStringLiteral("DBISAMQuery2"), QString::fromUtf8(ReminderSql::PostponeRazRemQuery))
    , m_delete(db, QStringLiteral("DeleteRazRemQuery"), QString::fromUtf8(ReminderSql::DeleteRazRemQuery))
{
    // LEFT exists only as a computed field registered here; computeLeft writes it on each row
    // through its looked-up index.
    m_pending.addComputedField(kLeft);
    // The moment and the unit words are read once per opening: every row of
    // one opening is computed against the same now, in the same language.
    m_hooks.push_back(m_pending.subscribe(DataSet::Notification::BeforeOpen, [this] {
        m_openedAt = m_clock.now();
        m_words.refresh();
        m_leftField = -1;
    }));
    m_hooks.push_back(m_pending.subscribe(DataSet::Notification::ComputeColumns, [this] { computeLeft(); }));
    m_hooks.push_back(m_pending.subscribe(DataSet::Notification::AfterOpen, [this] { publish(); }));
}

void OneTimeReminders::computeLeft()
{
    if (m_leftField < 0) {
        m_remindAtField = m_pending.fieldIndex(kRemindeDate);
        m_leftField = m_pending.fieldIndex(kLeft);
    }
    const DateTime remindAt(SqlValues::toDouble(m_pending.fieldValue(m_remindAtField)));
    m_pending.setComputedField(m_leftField, ReminderText::timeLeft(remindAt, m_openedAt, m_words.word(1018),
                                                                   m_words.word(1019), ReminderColumns::kOneTimeLeft));
}

void OneTimeReminders::publish()
{
    // The first row is the earliest pending moment.
    m_moments.oneTimePending = !m_pending.isEmpty();
    // On an empty list only the flag changes and nextOneTimeAt keeps its previous value, so
    // readers must test oneTimePending first.
    if (m_moments.oneTimePending)
        m_moments.nextOneTimeAt =
            DateTime(SqlValues::toDouble(m_pending.valueAt(0, m_pending.fieldIndex(kRemindeDate))));
}

int OneTimeReminders::AddOneTimeReminder(const QString& text, DateTime remindAt)
{
    // The id is taken before the insert so that the same number can locate the new row once the
    // list is re-opened.
    const int id = NextId(m_tempQuery, QStringLiteral("RAZREM"));
    m_add.setParam(kId, id);
    m_add.setParam(kReminder, text);
    m_add.setParam(kRemindeDate, remindAt);
    m_add.execute();
    // Re-opening runs the BeforeOpen, ComputeColumns and AfterOpen hooks, so LEFT and the
    // published earliest moment include the new row; locate then makes it the current row.
    m_pending.reopen();
    m_pending.locate(id);
    return id;
}

void OneTimeReminders::UpdateOneTimeReminder(int id, const QString& text, DateTime remindAt)
{
    m_update.setParam(kReminder, text);
    m_update.setParam(kRemindeDate, remindAt);
    m_update.setParam(kId, id);
    m_update.execute();
    // As in AddOneTimeReminder, the re-open refreshes LEFT and the published moment, and locate
    // keeps the changed reminder current even if its new moment moved it in the order.
    m_pending.reopen();
    m_pending.locate(id);
}

void OneTimeReminders::CompleteOneTimeReminder(int id, DateTime doneAt)
{
    m_complete.setParam(QStringLiteral("DONE"), true);
    m_complete.setParam(QStringLiteral("DONEDATE"), doneAt);
    m_complete.setParam(kId, id);
    m_complete.execute();
}

void OneTimeReminders::CompleteOneTimeReminder(int id, DateTime doneAt, const QString& journalText)
{
    // With no journal text only the completion statement runs, outside any WriteWithJournal call.
    if (journalText.isEmpty()) {
        CompleteOneTimeReminder(id, doneAt);
        return;
    }
    WriteWithJournal(m_complete.database(), m_journal, [&] {
        CompleteOneTimeReminder(id, doneAt);
        m_journal.AddJournalEntry(doneAt, journalText);
    });
}

void OneTimeReminders::PostponeOneTimeReminder(int id, DateTime remindAt)
{
    m_postpone.setParam(kRemindeDate, remindAt);
    m_postpone.setParam(kId, id);
    m_postpone.execute();
}

void OneTimeReminders::DeleteOneTimeReminder(int id)
{
    m_delete.setParam(kId, id);
    m_delete.execute();
}

OneTimeReminder OneTimeReminders::current() const
{
    // An empty pending list gives a default OneTimeReminder, whose id is 0 and whose text is
    // empty.
    if (m_pending.isEmpty())
        return {};
    return {m_pending.asInt(kId), m_pending.asString(kReminder), m_pending.asDateTime(kRemindeDate)};
}
