/*
 * Keeps the periodic reminder list and its completion history in step with the database and with
 * the shared ReminderMoments. On each opening of the list, the BeforeOpen hook resets the
 * published critical moment and the cached field indices. The ComputeColumns hook then fills the
 * four computed columns of each row and keeps the earliest critical moment. Finally the AfterOpen
 * hook publishes the first row's next moment. The history has its own pair of hooks that fill its
 * interval text. Each write binds a named statement and executes it; adding, changing and deleting
 * then re-open the list, so the hooks recompute what the monitor reads.
 */
#include "reminders/PeriodicReminders.h"

#include "data/DataSet.h"
#include "data/NextId.h"
#include "journal/Journal.h"
#include "reminders/ReminderMoments.h"
#include "reminders/ReminderPeriods.h"
#include "reminders/ReminderStatements.h"
#include "reminders/WriteWithJournal.h"
#include "services/Clock.h"

namespace {
const QString kId = QStringLiteral("ID");
const QString kReminder = QStringLiteral("REMINDER");
const QString kRemindeDate = QStringLiteral("REMINDEDATE");
const QString kInterval = QStringLiteral("INTERVAL");
const QString kCriticalInterval = QStringLiteral("CRITICALINTERVAL");
const QString kJournalRecord = QStringLiteral("JOURNALRECORD");
const QString kLastDone = QStringLiteral("LASTDONE");
const QString kWarning = QStringLiteral("WARNING");
const QString kInter = QStringLiteral("INTER");
const QString kCInter = QStringLiteral("CINTER");
const QString kLeft = QStringLiteral("LEFT");
const QString kDays = QStringLiteral("DAYS");
const QString kHours = QStringLiteral("HOURS");

// Reads a column of the list's current row by name as a 64-bit integer; current() narrows the
// result to int for the period columns.
qint64 asInt64(const DataSet& list, const QString& field)
{
    return SqlValues::toInt64(list.value(field));
}

// The statement texts are plain UTF-8 char arrays from ReminderStatements.h, converted once when
// each Statement is built.
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// What the editor holds, bound alike for adding a reminder and for changing one.
void bindReminder(Statement& st, const QString& text, DateTime remindAt, DateTime lastDone, qint64 minimumHours,
                  qint64 maximumHours, const QString& journalText)
{
    // The names match the placeholders of both AddPerRemQuery and UpdatePerRemQuery; ID is left to
    // the caller because only the add chooses a new one.
    st.setParam(kReminder, text);
    st.setParam(kRemindeDate, remindAt);
    st.setParam(kInterval, minimumHours);
    st.setParam(kJournalRecord, journalText);
    st.setParam(kLastDone, lastDone);
    st.setParam(kCriticalInterval, maximumHours);
}
} // namespace

// Members are initialised in declaration order, and m_listWords is declared before m_historyWords,
// so the lookup is copied into the first before it is moved into the second; swapping those
// declarations would leave the list with a moved-from lookup.
PeriodicReminders::PeriodicReminders(Database& db, DataSet& list, DataSet& history, DataSet& tempQuery,
                                     Journal& journal, ReminderMoments& moments, const Clock& clock, WordLookup word)
    : m_db(db)
    , m_list(list)
    , m_history(history)
    , m_tempQuery(tempQuery)
    , m_journal(journal)
    , m_moments(moments)
    , m_clock(clock)
    , m_listWords(word)
    , m_historyWords(std::move(word))
    , m_add(db, QStringLiteral("AddPerRemQuery"), fromUtf8(ReminderSql::AddPerRemQuery))
    , m_update(db, QStringLiteral("UpdatePerRemQuery"), fromUtf8(ReminderSql::UpdatePerRemQuery))
    , m_delete(db, QStringLiteral("DeletePerRemQuery"), fromUtf8(ReminderSql::DeletePerRemQuery))
    , m_remindLater(db, QStringLiteral("RemindLaterQuery"), fromUtf8(ReminderSql::RemindLaterQuery))
    , m_insertDone(db, QStringLiteral("InsertPerRemDoneQuery"), fromUtf8(ReminderSql::InsertPerRemDoneQuery))
    , m_complete(db, QStringLiteral("UpdatePerRemQuery of the completion"), fromUtf8(ReminderSql::CompletePerRemQuery))
    , m_deleteDone(db, QStringLiteral("DeletePerRemDoneQuery"), fromUtf8(ReminderSql::DeletePerRemDoneQuery))
{
    // The computed fields are registered before any opening, so the ComputeColumns hook finds
    // slots to write into from the first row on.
    for (const QString& field : {kWarning, kInter, kCInter, kLeft})
        m_list.addComputedField(field);
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::BeforeOpen, [this] { beforeOpen(); }));
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::ComputeColumns, [this] { computeRow(); }));
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::AfterOpen, [this] { publish(); }));

    m_history.addComputedField(kInter);
    // Setting days to -1 makes the first history row of this opening look up its field indices
    // again.
    m_hooks.push_back(m_history.subscribe(DataSet::Notification::BeforeOpen, [this] {
        m_historyWords.refresh();
        m_historyFields.days = -1;
    }));
    m_hooks.push_back(m_history.subscribe(DataSet::Notification::ComputeColumns, [this] { computeHistoryRow(); }));
}

void PeriodicReminders::beforeOpen()
{
    // Every row of one opening is computed against the same now, in the same language.
    m_openedAt = m_clock.now();
    m_listWords.refresh();
    // Starting from the moment beyond every date lets any row's critical moment replace it; a list
    // with no rows leaves it there, so warningStep of the monitor hides the warning.
    m_moments.criticalAt = ReminderMoments::kNoCriticalMoment;
    m_moments.criticalText.clear();
    m_moments.criticalId = 0;
    // A negative id index tells computeRow to look the field indices up again on this opening's
    // first row.
    m_fields.id = -1;
}

void PeriodicReminders::computeRow()
{
    ListFields& f = m_fields;
    if (f.id < 0) {
        // The values must follow the declaration order of ListFields (id, reminder, remindAt,
        // interval, criticalInterval, lastDone, warning, inter, cinter, left), because the braces
        // assign them by position.
        f = {m_list.fieldIndex(kId),
             m_list.fieldIndex(kReminder),
             m_list.fieldIndex(kRemindeDate),
             m_list.fieldIndex(kInterval),
             m_list.fieldIndex(kCriticalInterval),
             m_list.fieldIndex(kLastDone),
             m_list.fieldIndex(kWarning),
             m_list.fieldIndex(kInter),
             m_list.fieldIndex(kCInter),
             m_list.fieldIndex(kLeft)};
    }
    const DateTime lastDone(SqlValues::toDouble(m_list.fieldValue(f.lastDone)));
    const DateTime remindAt(SqlValues::toDouble(m_list.fieldValue(f.remindAt)));
    const qint64 interval = SqlValues::toInt64(m_list.fieldValue(f.interval));
    const qint64 critical = SqlValues::toInt64(m_list.fieldValue(f.criticalInterval));
    const UnitWords& w = m_listWords;
    m_list.setComputedField(f.warning, StatusMark(m_openedAt, lastDone, interval, critical));
    // For example, 30 stored hours give 1, the first unit word, a space, then 6 and the second
    // unit word; 48 hours give 2, the unit word and a space, with no hour part.
    m_list.setComputedField(
        f.inter, ReminderText::period(interval, w.word(1014), w.word(1016), ReminderColumns::kMinimumPeriod));
    m_list.setComputedField(
        f.cinter, ReminderText::period(critical, w.word(1015), w.word(1017), ReminderColumns::kMaximumPeriod));
    // Time left counts from the same m_openedAt as the status mark, so one opening shows
    // consistent values on every row.
    m_list.setComputedField(f.left, ReminderText::timeLeft(remindAt, m_openedAt, w.word(1018), w.word(1017),
                                                           ReminderColumns::kPeriodicLeft));
    // Strictly earlier: on equal critical moments the row listed first keeps the place.
    const DateTime criticalAt = CriticalMoment(lastDone, critical);
    if (criticalAt < m_moments.criticalAt) {
        m_moments.criticalAt = criticalAt;
        m_moments.criticalText = SqlValues::toText(m_list.fieldValue(f.reminder));
        // The ID column is narrowed from 64 bits to int, the type of ReminderMoments::criticalId.
        m_moments.criticalId = int(SqlValues::toInt64(m_list.fieldValue(f.id)));
    }
}

void PeriodicReminders::publish()
{
    // The first row is the earliest next reminder.
    m_moments.periodicPending = !m_list.isEmpty();
    if (m_moments.periodicPending)
        m_moments.nextPeriodicAt = DateTime(SqlValues::toDouble(m_list.valueAt(0, m_list.fieldIndex(kRemindeDate))));
}

// DAYS and HOURS are the stored split written by CompletePeriodicReminder; for example, 3 days and
// 0 hours show only the day part and its trailing space.
void PeriodicReminders::computeHistoryRow()
{
    HistoryFields& f = m_historyFields;
    if (f.days < 0)
        f = {m_history.fieldIndex(kDays), m_history.fieldIndex(kHours), m_history.fieldIndex(kInter)};
    m_history.setComputedField(f.inter, ReminderText::interval(SqlValues::toInt64(m_history.fieldValue(f.days)),
                                                               SqlValues::toInt64(m_history.fieldValue(f.hours)),
                                                               m_historyWords.word(1020), m_historyWords.word(1021)));
}

// The new ID comes from the PERREM counter through the scratch query. Re-opening the list runs its
// hooks, so the published moments include the new reminder.
int PeriodicReminders::AddPeriodicReminder(const QString& text, DateTime remindAt, DateTime lastDone,
                                           qint64 minimumHours, qint64 maximumHours, const QString& journalText)
{
    const int id = NextId(m_tempQuery, QStringLiteral("PERREM"));
    m_add.setParam(kId, id);
    bindReminder(m_add, text, remindAt, lastDone, minimumHours, maximumHours, journalText);
    m_add.execute();
    m_list.reopen();
    return id;
}

// Re-opening loses the current row, so locate(id) puts the list back on the changed reminder.
void PeriodicReminders::UpdatePeriodicReminder(int id, const QString& text, DateTime remindAt, DateTime lastDone,
                                               qint64 minimumHours, qint64 maximumHours, const QString& journalText)
{
    bindReminder(m_update, text, remindAt, lastDone, minimumHours, maximumHours, journalText);
    m_update.setParam(kId, id);
    m_update.execute();
    m_list.reopen();
    m_list.locate(id);
}

// Only the PERREM row goes; the PERREMDONE rows of that reminder stay.
void PeriodicReminders::DeletePeriodicReminder(int id)
{
    m_delete.setParam(kId, id);
    m_delete.execute();
    m_list.reopen();
}

void PeriodicReminders::CompletePeriodicReminder(int id, const QString& text, DateTime lastDone, DateTime doneAt,
                                                 DateTime nextAt, const QString& journalText)
{
    WriteWithJournal(m_db, m_journal, [&] {
        const int historyId = NextId(m_tempQuery, QStringLiteral("PERREMDONE"));
        // For example, a last completion at day 45000.0 and a completion at 45001.75 differ by
        // 1.75 days, which gives 151200000 ms, so 1 day and 18 hours. A completion earlier than
        // lastDone gives a negative split, for example 0 days and -12 hours.
        const DaysAndHours elapsed = CompletionElapsed(lastDone, doneAt);
        m_insertDone.setParam(kId, historyId);
        // Both texts are cut to the history column's width; CutToWidth drops a trailing high
        // surrogate rather than keep half a pair.
        m_insertDone.setParam(kReminder, CutToWidth(text, ReminderColumns::kHistoryText));
        m_insertDone.setParam(kJournalRecord, CutToWidth(journalText, ReminderColumns::kHistoryText));
        m_insertDone.setParam(kRemindeDate, doneAt);
        m_insertDone.setParam(kDays, elapsed.days);
        m_insertDone.setParam(kHours, elapsed.hours);
        m_insertDone.execute();

        // The reminder's two moments are updated only after the history row has been inserted,
        // inside the same journaled write.
        m_complete.setParam(kRemindeDate, nextAt);
        m_complete.setParam(kLastDone, doneAt);
        m_complete.setParam(kId, id);
        m_complete.execute();

        if (!journalText.isEmpty())
            m_journal.AddJournalEntry(doneAt, journalText);
    });
    // The callback runs after the write has returned and only when one was set. Neither list is
    // re-opened here, so the published moments stay as they were until the caller re-opens.
    if (m_warningOff)
        m_warningOff();
}

// Nothing is re-opened, so the list and the published next moment keep the old value until the
// caller re-opens.
void PeriodicReminders::PostponePeriodicReminder(int id, DateTime remindAt)
{
    m_remindLater.setParam(kRemindeDate, remindAt);
    m_remindLater.setParam(kId, id);
    m_remindLater.execute();
}

// Only the history is re-opened; the list and its published moments are untouched.
void PeriodicReminders::DeleteCompletionRecord(int id)
{
    m_deleteDone.setParam(kId, id);
    m_deleteDone.execute();
    m_history.reopen();
}

PeriodicReminder PeriodicReminders::current() const
{
    // An empty list yields a default PeriodicReminder with id 0 and both periods 0.
    if (m_list.isEmpty())
        return {};
    return {m_list.asInt(kId),
            m_list.asString(kReminder),
            m_list.asString(kJournalRecord),
            m_list.asDateTime(kRemindeDate),
            int(asInt64(m_list, kInterval)),
            int(asInt64(m_list, kCriticalInterval)),
            m_list.asDateTime(kLastDone)};
}

bool PeriodicReminders::ShowCompletionWindow()
{
    if (!m_completionWindow || m_list.isEmpty())
        return false;
    // The window gets the row read at this moment; the lists are re-opened only after it returns.
    m_completionWindow(current());
    reopenLists();
    return true;
}

void PeriodicReminders::reopenLists()
{
    // The list is read last, so its AfterOpen hook publishes the moments after the history has
    // been read again.
    m_history.reopen();
    m_list.reopen();
}
