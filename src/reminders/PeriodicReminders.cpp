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

qint64 asInt64(const DataSet& list, const QString& field)
{
    return SqlValues::toInt64(list.value(field));
}

QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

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
    for (const QString& field : {kWarning, kInter, kCInter, kLeft})
        m_list.addComputedField(field);
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::BeforeOpen, [this] { beforeOpen(); }));
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::ComputeColumns, [this] { computeRow(); }));
    m_hooks.push_back(m_list.subscribe(DataSet::Notification::AfterOpen, [this] { publish(); }));

    m_history.addComputedField(kInter);
    m_hooks.push_back(m_history.subscribe(DataSet::Notification::BeforeOpen, [this] { m_historyWords.refresh(); }));
    m_hooks.push_back(m_history.subscribe(DataSet::Notification::ComputeColumns, [this] { computeHistoryRow(); }));
}

void PeriodicReminders::beforeOpen()
{
    // Every row of one opening is computed against the same now, in the same language.
    m_openedAt = m_clock.now();
    m_listWords.refresh();
    m_moments.criticalAt = ReminderMoments::kNoCriticalMoment;
    m_moments.criticalText.clear();
    m_moments.criticalId = 0;
}

void PeriodicReminders::computeRow()
{
    const DateTime lastDone = m_list.asDateTime(kLastDone);
    const qint64 interval = asInt64(m_list, kInterval);
    const qint64 critical = asInt64(m_list, kCriticalInterval);
    const WordLookup& word = m_listWords.lookup();
    m_list.setComputed(kWarning, StatusMark(m_openedAt, lastDone, interval, critical));
    m_list.setComputed(kInter, MinimumPeriodText(interval, word));
    m_list.setComputed(kCInter, MaximumPeriodText(critical, word));
    m_list.setComputed(kLeft, PeriodicLeftText(m_list.asDateTime(kRemindeDate), m_openedAt, word));
    // Strictly earlier: on equal critical moments the row listed first keeps the place.
    const DateTime criticalAt = CriticalMoment(lastDone, critical);
    if (criticalAt < m_moments.criticalAt) {
        m_moments.criticalAt = criticalAt;
        m_moments.criticalText = m_list.asString(kReminder);
        m_moments.criticalId = m_list.asInt(kId);
    }
}

void PeriodicReminders::publish()
{
    // The first row is the earliest next reminder.
    m_moments.periodicPending = !m_list.isEmpty();
    if (m_moments.periodicPending)
        m_moments.nextPeriodicAt = DateTime(SqlValues::toDouble(m_list.valueAt(0, m_list.fieldIndex(kRemindeDate))));
}

void PeriodicReminders::computeHistoryRow()
{
    m_history.setComputed(
        kInter, CompletionIntervalText(asInt64(m_history, kDays), asInt64(m_history, kHours), m_historyWords.lookup()));
}

int PeriodicReminders::AddPeriodicReminder(const QString& text, DateTime remindAt, DateTime lastDone,
                                           qint64 minimumHours, qint64 maximumHours, const QString& journalText)
{
    const int id = NextId(m_tempQuery, QStringLiteral("PERREM"));
    m_add.setParam(kId, id);
    m_add.setParam(kReminder, text);
    m_add.setParam(kRemindeDate, remindAt);
    m_add.setParam(kInterval, minimumHours);
    m_add.setParam(kJournalRecord, journalText);
    m_add.setParam(kLastDone, lastDone);
    m_add.setParam(kCriticalInterval, maximumHours);
    m_add.execute();
    m_list.reopen();
    return id;
}

void PeriodicReminders::UpdatePeriodicReminder(int id, const QString& text, DateTime remindAt, DateTime lastDone,
                                               qint64 minimumHours, qint64 maximumHours, const QString& journalText)
{
    m_update.setParam(kReminder, text);
    m_update.setParam(kInterval, minimumHours);
    m_update.setParam(kCriticalInterval, maximumHours);
    m_update.setParam(kRemindeDate, remindAt);
    m_update.setParam(kLastDone, lastDone);
    m_update.setParam(kJournalRecord, journalText);
    m_update.setParam(kId, id);
    m_update.execute();
    m_list.reopen();
    m_list.locate(id);
}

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
        const DaysAndHours elapsed = CompletionElapsed(lastDone, doneAt);
        m_insertDone.setParam(kId, historyId);
        m_insertDone.setParam(kReminder, CutToWidth(text, ReminderColumns::kHistoryText));
        m_insertDone.setParam(kJournalRecord, CutToWidth(journalText, ReminderColumns::kHistoryText));
        m_insertDone.setParam(kRemindeDate, doneAt);
        m_insertDone.setParam(kDays, elapsed.days);
        m_insertDone.setParam(kHours, elapsed.hours);
        m_insertDone.execute();

        m_complete.setParam(kRemindeDate, nextAt);
        m_complete.setParam(kLastDone, doneAt);
        m_complete.setParam(kId, id);
        m_complete.execute();

        if (!journalText.isEmpty())
            m_journal.AddJournalEntry(doneAt, journalText);
    });
    if (m_warningOff)
        m_warningOff();
}

void PeriodicReminders::PostponePeriodicReminder(int id, DateTime remindAt)
{
    m_remindLater.setParam(kRemindeDate, remindAt);
    m_remindLater.setParam(kId, id);
    m_remindLater.execute();
}

void PeriodicReminders::DeleteCompletionRecord(int id)
{
    m_deleteDone.setParam(kId, id);
    m_deleteDone.execute();
    m_history.reopen();
}

PeriodicReminder PeriodicReminders::current() const
{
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
    m_completionWindow(current());
    m_history.close();
    m_history.open();
    m_list.close();
    m_list.open();
    return true;
}
