/*
 * Exercises the one-time and periodic reminder operations end to end against a fresh database,
 * with no window. Each test builds a Diary, which wires a Database, the reminder lists, a journal
 * and a test clock into one Reminders object. The tests then check three things: what the tables
 * hold, using raw counts; what the lists show, through their computed columns; and the moments
 * that Reminders publishes. Failure tests install an SQLite trigger that aborts one kind of write.
 * They then check that the whole operation rolls back, leaves no open transaction and fires no
 * callbacks.
 */
#include "FreshDatabase.h"
#include "HostileTexts.h"
#include "TestClock.h"

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "journal/Journal.h"
#include "journal/JournalStatements.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/Reminders.h"

#include <QHash>
#include <QTest>

#include <memory>

namespace {

// Builds a DateTime from calendar parts, with time fields defaulting to midnight, so every
// expected moment in the tests reads as a literal date.
DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime::fromDateAndTime(QDate(year, month, day), QTime(hour, minute, second));
}

// Column name shared by every list for the row key that locate() and the comparisons use.
const QString kId = QStringLiteral("ID");

// The reminders' logic over a fresh copy of the database, with the lists
// open as the main window has them and a test clock.
struct Diary {
    // Members are built in declaration order, so the database file exists before the Database
    // opens it, and the Database exists before every DataSet and Reminders that borrow it.
    // Reordering these fields would hand a constructor a reference to an unbuilt object.
    FreshDatabase fresh;
    std::unique_ptr<Database> db = std::make_unique<Database>(fresh.path());
    ReminderDataSets lists{*db};
    DataSet temp{*db, QStringLiteral("TempQuery")};
    // The journal list runs the journal's own SQL, so completion tests can read the entries it
    // shows, as well as raw table counts.
    DataSet journalList{*db, QStringLiteral("JournalQuery"), QString::fromUtf8(JournalSql::JournalQuery)};
    Journal journal{*db, Journal::Aquarium, journalList, temp};
    // Fixed "now" of 11 December 2026, 12:00. Every LEFT, WARNING and DAYS/HOURS expectation in
    // the tests is computed from this moment.
    TestClock clock{at(2026, 12, 11, 12, 0)};
    // Unit words keyed by number, returned as-is by the lookup passed to Reminders. Because the
    // lambda reads this hash on each call, a test can change an entry and see the effect at the
    // next list opening.
    QHash<int, QString> words{{1014, " сут."}, {1015, " сут."}, {1016, " ч."},   {1017, " ч."},
                              {1018, " сут."}, {1019, " ч."},   {1020, " сут."}, {1021, " ч."}};
    // The word lookup captures this, so it sees later edits to words. An id missing from the hash
    // yields an empty QString.
    Reminders reminders{*db, lists, temp, journal, clock, [this](int id) { return words.value(id); }};
    // References into sub-objects that reminders owns. They stay valid for the Diary's lifetime
    // because reminders is declared before them and destroyed after them.
    OneTimeReminders& oneTime = reminders.oneTime();
    PeriodicReminders& periodic = reminders.periodic();
    const ReminderMoments& moments = reminders.moments();

    Diary()
    {
        // Opens the four reminder lists and the journal list up front. Reminders works on lists
        // that are already open, and the tests read their current rows straight after each
        // operation.
        for (DataSet* list :
             {&lists.RazRemQuery, &lists.RazRemDoneQuery, &lists.PerRemQuery, &lists.PerRemDoneQuery, &journalList})
            list->open();
    }

    // Counts rows straight from the database, past every list.
    int count(const QString& table, const QString& where = QString()) const
    {
        DataSet rows(*db, QStringLiteral("Count"),
                     QStringLiteral("SELECT * FROM ") + table + (where.isEmpty() ? QString() : " WHERE " + where));
        rows.open();
        return rows.count();
    }
    // Makes every statement that writes to the table fail, as a full disk would.
    void breakWrites(const QString& table, const QString& operation) const
    {
        // A BEFORE trigger that raises ABORT makes SQLite fail the chosen operation on the table,
        // while other tables stay writable. The trigger name is fixed, so a Diary gets one broken
        // operation.
        fresh.exec(QStringLiteral("CREATE TRIGGER broken BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'disk I/O "
                                  "error'); END")
                       .arg(operation, table));
    }
};

} // namespace

// The reminders' operations, computed columns and published moments over a
// real database, without any window.
class ReminderLogicTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Walks one-time reminders through add, update, complete, postpone and delete. It checks the
    // list's current row, its LEFT column and the published moments after each step.
    void oneTime_addUpdateCompleteDelete()
    {
        Diary d;
        DataSet& pending = d.lists.RazRemQuery;
        DataSet& done = d.lists.RazRemDoneQuery;
        // A fresh database has no one-time reminders, so nothing is pending before the first add.
        QVERIFY(!d.moments.oneTimePending);

        // Ids start at 1 in the fresh table. LEFT is the time from the clock's 11 Dec 12:00 to 14
        // Dec 10:00, which is 70 hours, shown as 2 days 22 hours.
        const int later = d.oneTime.AddOneTimeReminder(QStringLiteral("feed"), at(2026, 12, 14, 10, 0));
        QCOMPARE(later, 1);
        QCOMPARE(pending.asInt(kId), later);
        QCOMPARE(pending.asString(QStringLiteral("LEFT")), QStringLiteral("2 сут. 22 ч."));
        QVERIFY(d.moments.oneTimePending);
        QCOMPARE(d.moments.nextOneTimeAt, at(2026, 12, 14, 10, 0));

        // An earlier one comes first and is what the monitor watches; a past moment is accepted.
        const int earlier = d.oneTime.AddOneTimeReminder(QStringLiteral("filter"), at(2026, 12, 11, 6, 0));
        QCOMPARE(earlier, 2);
        QCOMPARE(pending.asInt(kId), earlier);
        QCOMPARE(pending.currentIndex(), 0);
        QCOMPARE(pending.asString(QStringLiteral("LEFT")), QStringLiteral("0 сут. -6 ч."));
        QCOMPARE(d.moments.nextOneTimeAt, at(2026, 12, 11, 6, 0));

        // The new date of 20 December sorts the row after the 14th, at index 1, but the list is
        // still on it. With this row moved later, the next pending moment falls back to the 14th.
        d.oneTime.UpdateOneTimeReminder(earlier, QStringLiteral("clean filter"), at(2026, 12, 20, 8, 0));
        QCOMPARE(pending.asInt(kId), earlier);
        QCOMPARE(pending.currentIndex(), 1);
        QCOMPARE(pending.asString(QStringLiteral("REMINDER")), QStringLiteral("clean filter"));
        QCOMPARE(d.moments.nextOneTimeAt, at(2026, 12, 14, 10, 0));

        // Completion writes DONE and DONEDATE but does not re-open the lists. The pending list
        // still shows two rows until the caller re-opens both lists.
        d.oneTime.CompleteOneTimeReminder(later, at(2026, 12, 11, 12, 30));
        QCOMPARE(pending.count(), 2); // the caller re-opens
        pending.reopen();
        done.reopen();
        QCOMPARE(pending.count(), 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.asInt(kId), later);
        QVERIFY(done.asBool(QStringLiteral("DONE")));
        QCOMPARE(done.asDateTime(QStringLiteral("DONEDATE")), at(2026, 12, 11, 12, 30));
        // With the 14th done, only the 20 December reminder is pending, so it becomes the next
        // one-time moment.
        QCOMPARE(d.moments.nextOneTimeAt, at(2026, 12, 20, 8, 0));

        // Postponing changes only the remind date. The text set by the update survives.
        d.oneTime.PostponeOneTimeReminder(earlier, at(2026, 12, 21, 9, 0));
        pending.reopen();
        QCOMPARE(pending.asDateTime(QStringLiteral("REMINDEDATE")), at(2026, 12, 21, 9, 0));
        QCOMPARE(pending.asString(QStringLiteral("REMINDER")), QStringLiteral("clean filter"));

        // Deleting the last pending reminder clears oneTimePending. Delete also accepts an id from
        // the done list, as the next call shows.
        d.oneTime.DeleteOneTimeReminder(earlier);
        pending.reopen();
        QVERIFY(pending.isEmpty());
        QVERIFY(!d.moments.oneTimePending);
        d.oneTime.DeleteOneTimeReminder(later);
        done.reopen();
        QVERIFY(done.isEmpty());
    }

    void oneTime_current_readsTheCurrentRow()
    {
        Diary d;
        // On an empty list current() returns a reminder with id 0.
        QCOMPARE(d.oneTime.current().id, 0);
        const int id = d.oneTime.AddOneTimeReminder(QStringLiteral("test KH"), at(2026, 12, 12, 9, 0));
        const OneTimeReminder row = d.oneTime.current();
        QCOMPARE(row.id, id);
        QCOMPARE(row.text, QStringLiteral("test KH"));
        QCOMPARE(row.remindAt, at(2026, 12, 12, 9, 0));
    }

    // Completion with a journal text adds a journal entry. The entry carries that text and the
    // completion moment, and the journal list shows it without an explicit re-open.
    void oneTime_completeWithJournal_writesBoth()
    {
        Diary d;
        const int id = d.oneTime.AddOneTimeReminder(QStringLiteral("feed"), at(2026, 12, 11, 10, 0));
        d.oneTime.CompleteOneTimeReminder(id, at(2026, 12, 11, 11, 0), QStringLiteral("fed the fry"));
        QCOMPARE(d.count("RAZREM", "DONE=1"), 1);
        QCOMPARE(d.journalList.count(), 1);
        QCOMPARE(d.journalList.asString(QStringLiteral("EVENTMEMO")), QStringLiteral("fed the fry"));
        QCOMPARE(d.journalList.asDateTime(QStringLiteral("EVENTTIME")), at(2026, 12, 11, 11, 0));

        // Without a text, no entry.
        const int second = d.oneTime.AddOneTimeReminder(QStringLiteral("light"), at(2026, 12, 11, 10, 0));
        // An empty QString as the journal text still marks the reminder done but writes no entry.
        // The JOURNAL count stays at 1.
        d.oneTime.CompleteOneTimeReminder(second, at(2026, 12, 11, 11, 0), QString());
        QCOMPARE(d.count("RAZREM", "DONE=1"), 2);
        QCOMPARE(d.count("JOURNAL"), 1);
    }

    // The journal insert is made to fail. The reminder's DONE flag must then roll back with it,
    // and the database must end outside any transaction.
    void oneTime_completeWithJournal_failingEntry_leavesTheReminderPending()
    {
        Diary d;
        const int id = d.oneTime.AddOneTimeReminder(QStringLiteral("feed"), at(2026, 12, 11, 10, 0));
        d.breakWrites(QStringLiteral("JOURNAL"), QStringLiteral("INSERT"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, d.oneTime.CompleteOneTimeReminder(id, at(2026, 12, 11, 11, 0),
                                                                                  QStringLiteral("fed the fry")));
        QCOMPARE(d.count("RAZREM", "DONE=0"), 1);
        QCOMPARE(d.count("JOURNAL"), 0);
        QVERIFY(!d.db->inTransaction());
    }

    // Covers periodic add, update, complete and delete, along with the computed INTER, CINTER,
    // LEFT and WARNING columns.
    void periodic_addUpdateDelete()
    {
        Diary d;
        DataSet& list = d.lists.PerRemQuery;
        QVERIFY(!d.moments.periodicPending);
        // Arguments are text, next reminder, last done, minimum and maximum period in hours, and
        // journal record. Here that is 168 hours (7 days) and 245 hours (10 days 5 hours).
        const int water =
            d.periodic.AddPeriodicReminder(QStringLiteral("water change"), at(2026, 12, 20, 10, 0),
                                           at(2026, 12, 6, 10, 0), 7 * 24, 10 * 24 + 5, QStringLiteral("changed 20 %"));
        const int filter = d.periodic.AddPeriodicReminder(QStringLiteral("filter"), at(2026, 12, 12, 9, 0),
                                                          at(2026, 11, 1, 9, 0), 30 * 24, 45 * 24, QString());
        QCOMPARE(water, 1);
        QCOMPARE(filter, 2);
        // Re-opened but not positioned on the new one: the first row is current.
        QCOMPARE(list.asInt(kId), filter);
        QVERIFY(d.moments.periodicPending);
        QCOMPARE(d.moments.nextPeriodicAt, at(2026, 12, 12, 9, 0));
        // LEFT runs from 11 Dec 12:00 to 20 Dec 10:00, which is 214 hours, shown as 8 days 22
        // hours. INTER drops an hour part of zero, while CINTER shows 5 hours.
        QVERIFY(list.locate(water));
        QCOMPARE(list.asString(QStringLiteral("INTER")), QStringLiteral("7 сут. "));
        QCOMPARE(list.asString(QStringLiteral("CINTER")), QStringLiteral("10 сут. 5 ч."));
        QCOMPARE(list.asString(QStringLiteral("LEFT")), QStringLiteral("8 сут. 22 ч."));
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QString()); // five days since the last time
        // The filter was last done on 1 November, 40 days before the clock. That is past its
        // 30-day minimum but short of its 45-day maximum, and it shows a single "!".
        list.first();
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QStringLiteral("!")); // 40 days since

        // After the update, last done is 30 Nov 08:00, 11 days ago, which is beyond the 48-hour
        // maximum. WARNING becomes "!!!" and the 10 December reminder becomes the next periodic
        // moment.
        d.periodic.UpdatePeriodicReminder(water, QStringLiteral("big water change"), at(2026, 12, 10, 8, 0),
                                          at(2026, 11, 30, 8, 0), 24, 48, QStringLiteral("changed 50 %"));
        QCOMPARE(list.asInt(kId), water);
        const PeriodicReminder row = d.periodic.current();
        QCOMPARE(row.text, QStringLiteral("big water change"));
        QCOMPARE(row.journalRecord, QStringLiteral("changed 50 %"));
        QCOMPARE(row.remindAt, at(2026, 12, 10, 8, 0));
        QCOMPARE(row.lastDone, at(2026, 11, 30, 8, 0));
        QCOMPARE(row.minPeriodHours, 24);
        QCOMPARE(row.maxPeriodHours, 48);
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QStringLiteral("!!!"));
        QCOMPARE(d.moments.nextPeriodicAt, at(2026, 12, 10, 8, 0));

        // The history outlives its reminder.
        d.periodic.CompletePeriodicReminder(water, row.text, row.lastDone, at(2026, 12, 11, 12, 0),
                                            at(2026, 12, 12, 12, 0), QString());
        d.periodic.DeletePeriodicReminder(water);
        QCOMPARE(list.count(), 1);
        QCOMPARE(d.count("PERREMDONE"), 1);
        d.periodic.DeletePeriodicReminder(filter);
        QVERIFY(list.isEmpty());
        // With no periodic reminders left, nothing is pending and the critical moment is the
        // kNoCriticalMoment sentinel.
        QVERIFY(!d.moments.periodicPending);
        QCOMPARE(d.moments.criticalAt, ReminderMoments::kNoCriticalMoment);
    }

    // Hour counts of 0 and 240023 (10000 days 23 hours) must round-trip through storage unchanged.
    // The INTER and CINTER texts for them are pinned too.
    void periodic_periodsAtTheirLimits_areStoredExactly()
    {
        Diary d;
        const qint64 longest = 10000 * 24 + 23;
        const int id = d.periodic.AddPeriodicReminder(QStringLiteral("glass"), at(2026, 12, 12), at(2026, 12, 1), 0,
                                                      longest, QString());
        PeriodicReminder row = d.periodic.current();
        QCOMPARE(row.minPeriodHours, 0);
        QCOMPARE(qint64(row.maxPeriodHours), longest);
        QCOMPARE(d.lists.PerRemQuery.asString(QStringLiteral("INTER")), QStringLiteral("0 сут. "));
        QCOMPARE(d.lists.PerRemQuery.asString(QStringLiteral("CINTER")), QStringLiteral("10000 сут. 23 ч."));
        // Sets the minimum to the same largest value to check the INTER column at that limit.
        d.periodic.UpdatePeriodicReminder(id, row.text, row.remindAt, row.lastDone, longest, longest, QString());
        row = d.periodic.current();
        QCOMPARE(qint64(row.minPeriodHours), longest);
        QCOMPARE(d.lists.PerRemQuery.asString(QStringLiteral("INTER")), QStringLiteral("10000 сут. 23"));
    }

    // A completion adds a history row, moves the reminder's last-done and next moments, writes a
    // journal entry and calls the warning-off callback once.
    void periodic_complete_recordsHistoryAndMovesTheMoments()
    {
        Diary d;
        int warningsOff = 0;
        // The callback counts completions that went through. The failure test expects it never to
        // fire.
        d.periodic.setWarningOff([&] { ++warningsOff; });
        const int id =
            d.periodic.AddPeriodicReminder(QStringLiteral("water change"), at(2026, 12, 8, 10, 0),
                                           at(2026, 12, 1, 10, 0), 7 * 24, 10 * 24, QStringLiteral("changed 20 %"));
        d.periodic.CompletePeriodicReminder(id, QStringLiteral("water change"), at(2026, 12, 1, 10, 0),
                                            at(2026, 12, 3, 15, 30), at(2026, 12, 10, 15, 30),
                                            QStringLiteral("changed 20 %"));
        QCOMPARE(warningsOff, 1);
        DataSet& history = d.lists.PerRemDoneQuery;
        history.reopen();
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.asInt(kId), 1);
        QCOMPARE(history.asString(QStringLiteral("REMINDER")), QStringLiteral("water change"));
        QCOMPARE(history.asString(QStringLiteral("JOURNALRECORD")), QStringLiteral("changed 20 %"));
        // The history row's REMINDEDATE is the completion moment. DAYS and HOURS are the span from
        // the previous last done (1 Dec 10:00) to 3 Dec 15:30, which is 53.5 hours, split as 2
        // days and 5 whole hours.
        QCOMPARE(history.asDateTime(QStringLiteral("REMINDEDATE")), at(2026, 12, 3, 15, 30));
        QCOMPARE(history.asInt(QStringLiteral("DAYS")), 2);
        QCOMPARE(history.asInt(QStringLiteral("HOURS")), 5);
        QCOMPARE(history.asString(QStringLiteral("INTER")), QStringLiteral("2 сут. 5 ч."));

        d.lists.PerRemQuery.reopen();
        const PeriodicReminder row = d.periodic.current();
        QCOMPARE(row.lastDone, at(2026, 12, 3, 15, 30));
        QCOMPARE(row.remindAt, at(2026, 12, 10, 15, 30));
        QCOMPARE(d.journalList.count(), 1);
        QCOMPARE(d.journalList.asString(QStringLiteral("EVENTMEMO")), QStringLiteral("changed 20 %"));
        QCOMPARE(d.journalList.asDateTime(QStringLiteral("EVENTTIME")), at(2026, 12, 3, 15, 30));
        QCOMPARE(d.journalList.asString(QStringLiteral("PHOTOFILE")), QString());

        // Done again before the last time, with no journal text: negative days, no hour part, no entry.
        d.periodic.CompletePeriodicReminder(id, row.text, row.lastDone, at(2026, 12, 2, 12, 30),
                                            at(2026, 12, 9, 12, 30), QString());
        history.reopen();
        QCOMPARE(history.count(), 2);
        QVERIFY(history.locate(2));
        QCOMPARE(history.asInt(QStringLiteral("DAYS")), -1);
        QCOMPARE(history.asInt(QStringLiteral("HOURS")), -3);
        QCOMPARE(history.asString(QStringLiteral("INTER")), QStringLiteral("-1 сут. "));
        QCOMPARE(history.asString(QStringLiteral("JOURNALRECORD")), QString());
        QCOMPARE(d.count("JOURNAL"), 1);
        QCOMPARE(warningsOff, 2);
    }

    // History rows keep only the first 25 characters of the reminder and journal texts, while
    // PERREM and JOURNAL store them whole.
    void periodic_complete_cutsHistoryTextsTo25()
    {
        Diary d;
        const QString text = QStringLiteral("Подменить 20 % воды и почистить фильтр"); // 38 characters
        const QString journalText = QStringLiteral("Заменено 20 литров воды; фильтр промыт");
        const int id = d.periodic.AddPeriodicReminder(text, at(2026, 12, 8), at(2026, 12, 1), 24, 48, journalText);
        d.periodic.CompletePeriodicReminder(id, text, at(2026, 12, 1), at(2026, 12, 2), at(2026, 12, 3), journalText);
        DataSet& history = d.lists.PerRemDoneQuery;
        history.reopen();
        QCOMPARE(history.count(), 1);
        QCOMPARE(history.asString(QStringLiteral("REMINDER")), text.left(25));
        QCOMPARE(history.asString(QStringLiteral("JOURNALRECORD")), journalText.left(25));
        // The reminder and the journal keep the whole texts.
        d.lists.PerRemQuery.reopen();
        QCOMPARE(d.periodic.current().text, text);
        QCOMPARE(d.journalList.asString(QStringLiteral("EVENTMEMO")), journalText);
    }

    // One row per write the completion makes. Each row names the table and operation to break, and
    // the statement name the DatabaseError message must start with.
    void periodic_complete_failingStatement_writesNothing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("statement");
        QTest::newRow("history row") << "PERREMDONE"
                                     << "INSERT"
                                     << "InsertPerRemDoneQuery";
        QTest::newRow("reminder's moments") << "PERREM"
                                            << "UPDATE"
                                            << "UpdatePerRemQuery";
        QTest::newRow("journal entry") << "JOURNAL"
                                       << "INSERT"
                                       << "AddJournalQuery";
    }
    // Whichever of the three writes fails, the completion must throw and leave no history, no
    // journal entry and no callback call. The reminder's moments must stay unchanged and no
    // transaction may remain open.
    void periodic_complete_failingStatement_writesNothing()
    {
        QFETCH(QString, table);
        QFETCH(QString, operation);
        QFETCH(QString, statement);
        Diary d;
        int warningsOff = 0;
        d.periodic.setWarningOff([&] { ++warningsOff; });
        const int id = d.periodic.AddPeriodicReminder(QStringLiteral("water change"), at(2026, 12, 8, 10, 0),
                                                      at(2026, 12, 1, 10, 0), 7 * 24, 10 * 24, QString());
        d.breakWrites(table, operation);
        try {
            d.periodic.CompletePeriodicReminder(id, QStringLiteral("water change"), at(2026, 12, 1, 10, 0),
                                                at(2026, 12, 3, 15, 30), at(2026, 12, 10, 15, 30),
                                                QStringLiteral("changed 20 %"));
            // Reaching this line means the broken write did not raise, which fails the row.
            QFAIL("the completion went through");
        } catch (const DatabaseError& e) {
            // The message prefix shows which statement failed. On a mismatch, the whole message is
            // printed.
            QVERIFY2(e.message().startsWith(statement), qPrintable(e.message()));
        }
        QVERIFY(!d.db->inTransaction());
        QCOMPARE(warningsOff, 0);
        QCOMPARE(d.count("PERREMDONE"), 0);
        QCOMPARE(d.count("JOURNAL"), 0);
        QCOMPARE(d.journalList.count(), 0);
        d.lists.PerRemQuery.reopen();
        QCOMPARE(d.periodic.current().lastDone, at(2026, 12, 1, 10, 0));
        QCOMPARE(d.periodic.current().remindAt, at(2026, 12, 8, 10, 0));
    }

    // Postponing moves only the next reminder. WARNING follows last done, still 1 November with a
    // 48-hour maximum, so it stays "!!!".
    void periodic_postpone_movesOnlyTheNextReminder()
    {
        Diary d;
        const int id = d.periodic.AddPeriodicReminder(QStringLiteral("glass"), at(2026, 12, 10), at(2026, 11, 1), 24,
                                                      48, QString());
        QCOMPARE(d.lists.PerRemQuery.asString(QStringLiteral("WARNING")), QStringLiteral("!!!"));
        d.periodic.PostponePeriodicReminder(id, at(2027, 1, 10));
        d.lists.PerRemQuery.reopen();
        QCOMPARE(d.periodic.current().remindAt, at(2027, 1, 10));
        QCOMPARE(d.periodic.current().lastDone, at(2026, 11, 1));
        QCOMPARE(d.lists.PerRemQuery.asString(QStringLiteral("WARNING")), QStringLiteral("!!!"));
    }

    // Removing a history row by its id empties the history list but keeps the periodic reminder.
    void periodic_deleteCompletionRecord_leavesTheReminder()
    {
        Diary d;
        const int id = d.periodic.AddPeriodicReminder(QStringLiteral("glass"), at(2026, 12, 10), at(2026, 11, 1), 24,
                                                      48, QString());
        d.periodic.CompletePeriodicReminder(id, QStringLiteral("glass"), at(2026, 11, 1), at(2026, 12, 1),
                                            at(2026, 12, 2), QString());
        d.lists.PerRemDoneQuery.reopen();
        d.periodic.DeleteCompletionRecord(d.lists.PerRemDoneQuery.asInt(kId));
        QVERIFY(d.lists.PerRemDoneQuery.isEmpty());
        QCOMPARE(d.count("PERREM"), 1);
    }

    // The critical moment is last done plus the maximum period, and the earliest one wins. The
    // second and third reminders both land on 6 December, and the tie goes to the one listed first
    // by next reminder.
    void criticalTracking_earliestWins_tiesKeepListOrder()
    {
        Diary d;
        // Listed by next reminder: first, second, third, fourth.
        const auto add = [&](const char* text, DateTime next, DateTime lastDone, qint64 maximum) {
            return d.periodic.AddPeriodicReminder(QString::fromUtf8(text), next, lastDone, 0, maximum, QString());
        };
        add("first", at(2026, 12, 12), at(2026, 12, 1), 30 * 24);                    // critical 31 December
        const int second = add("second", at(2026, 12, 13), at(2026, 12, 1), 5 * 24); // 6 December
        add("third", at(2026, 12, 14), at(2026, 12, 5), 24);                         // 6 December too, listed later
        add("fourth", at(2026, 12, 15), at(2026, 12, 10), 48);                       // 12 December
        QCOMPARE(d.moments.criticalId, second);
        QCOMPARE(d.moments.criticalText, QStringLiteral("second"));
        QCOMPARE(d.moments.criticalAt, at(2026, 12, 6));

        // Published whether or not it has passed.
        d.periodic.DeletePeriodicReminder(second);
        QCOMPARE(d.moments.criticalText, QStringLiteral("third"));
        d.clock.set(at(2020, 1, 1));
        d.lists.PerRemQuery.reopen();
        QCOMPARE(d.moments.criticalText, QStringLiteral("third"));
    }

    // Row names take the first 12 characters, HTML-escaped, so odd texts still give printable test
    // labels.
    void hostileText_isStoredAndReadBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        for (const QString& text : hostileTexts())
            QTest::newRow(qPrintable(text.left(12).toHtmlEscaped())) << text;
    }
    // Each text goes through every add, update and complete path as a value and must come back
    // unchanged. The only change is the 25-character cut in history rows.
    void hostileText_isStoredAndReadBackExactly()
    {
        QFETCH(QString, text);
        Diary d;
        const int one = d.oneTime.AddOneTimeReminder(text, at(2026, 12, 12));
        QCOMPARE(d.oneTime.current().text, text);
        // Appending the first character changes the stored text, so the update is seen to write
        // rather than keep the old value.
        d.oneTime.UpdateOneTimeReminder(one, text + text.left(1), at(2026, 12, 12));
        QCOMPARE(d.oneTime.current().text, text + text.left(1));
        d.oneTime.CompleteOneTimeReminder(one, at(2026, 12, 11), text);
        QCOMPARE(d.journalList.asString(QStringLiteral("EVENTMEMO")), text);

        const int periodic = d.periodic.AddPeriodicReminder(text, at(2026, 12, 12), at(2026, 12, 1), 24, 48, text);
        QCOMPARE(d.periodic.current().text, text);
        QCOMPARE(d.periodic.current().journalRecord, text);
        d.periodic.UpdatePeriodicReminder(periodic, text.left(3), at(2026, 12, 12), at(2026, 12, 1), 24, 48, text);
        QCOMPARE(d.periodic.current().text, text.left(3));
        QCOMPARE(d.periodic.current().journalRecord, text);
        d.periodic.CompletePeriodicReminder(periodic, text, at(2026, 12, 1), at(2026, 12, 2), at(2026, 12, 3), text);
        d.lists.PerRemDoneQuery.reopen();
        QCOMPARE(d.lists.PerRemDoneQuery.asString(QStringLiteral("REMINDER")), CutToWidth(text, 25));
        QCOMPARE(d.lists.PerRemDoneQuery.asString(QStringLiteral("JOURNALRECORD")), CutToWidth(text, 25));
        // Exactly one RAZREM and one PERREM row exist. No text created, removed or duplicated rows
        // when it was written.
        QCOMPARE(d.count("RAZREM") + d.count("PERREM"), 2); // nothing ran as a statement
    }

    // RefreshLists recomputes the time-based columns against the moved clock. It keeps each list
    // on the row it was on, and keeps refreshing() true throughout.
    void refresh_recomputesAndKeepsTheCurrentRows()
    {
        Diary d;
        DataSet& pending = d.lists.RazRemQuery;
        DataSet& list = d.lists.PerRemQuery;
        const int a = d.oneTime.AddOneTimeReminder(QStringLiteral("a"), at(2026, 12, 12, 12, 0));
        const int b = d.oneTime.AddOneTimeReminder(QStringLiteral("b"), at(2026, 12, 13, 12, 0));
        d.periodic.AddPeriodicReminder(QStringLiteral("x"), at(2026, 12, 12), at(2026, 12, 10, 10, 0), 24, 48,
                                       QString());
        const int y = d.periodic.AddPeriodicReminder(QStringLiteral("y"), at(2026, 12, 13), at(2026, 12, 10, 10, 0), 24,
                                                     48, QString());
        QVERIFY(pending.locate(b));
        QVERIFY(list.locate(y));
        // The y reminder was last done on 10 Dec 10:00, 26 hours before the clock. That is past
        // its 24-hour minimum, so it shows "!".
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QString("!"));

        QList<bool> seen;
        // Both subscriptions record the flag at every current-row notification, to show whether it
        // was raised before the lists moved.
        Subscription watch =
            pending.subscribe(DataSet::Notification::CurrentRowChanged, [&] { seen << d.reminders.refreshing(); });
        Subscription watchList =
            list.subscribe(DataSet::Notification::CurrentRowChanged, [&] { seen << d.reminders.refreshing(); });
        // The clock moves to 12 Dec 13:00. b is then 23 hours away, and y's last done is 51 hours
        // back, past its 48-hour maximum, so it shows "!!!".
        d.clock.advanceHours(25);
        d.reminders.RefreshLists();
        QVERIFY(!d.reminders.refreshing());
        QVERIFY(!seen.isEmpty());
        QVERIFY(!seen.contains(false)); // every notification of the refresh saw the flag up
        QCOMPARE(pending.asInt(kId), b);
        QCOMPARE(pending.asString(QStringLiteral("LEFT")), QStringLiteral("0 сут. 23 ч."));
        QCOMPARE(list.asInt(kId), y);
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QString("!!!"));
        // Reminder a at 12 Dec 12:00 is now an hour past but still pending and earliest, so it
        // stays the next one-time moment.
        QCOMPARE(d.moments.nextOneTimeAt, at(2026, 12, 12, 12, 0));
        Q_UNUSED(a);

        // A refresh that fails still puts the flag down.
        d.fresh.exec(QStringLiteral("DROP TABLE PERREM"));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, d.reminders.RefreshLists());
        QVERIFY(!d.reminders.refreshing());
    }

    // Computed text caches the unit words when a list opens. Changing them shows up only after a
    // re-open, with 30 hours displayed as 1 day 6 hours.
    void unitWords_followTheLanguageAtTheNextOpening()
    {
        Diary d;
        d.oneTime.AddOneTimeReminder(QStringLiteral("a"), at(2026, 12, 12, 18, 0));
        QCOMPARE(d.lists.RazRemQuery.asString(QStringLiteral("LEFT")), QStringLiteral("1 сут. 6 ч."));
        d.words[1018] = QStringLiteral(" d");
        d.words[1019] = QStringLiteral(" h");
        QCOMPARE(d.lists.RazRemQuery.asString(QStringLiteral("LEFT")), QStringLiteral("1 сут. 6 ч."));
        d.lists.RazRemQuery.reopen();
        QCOMPARE(d.lists.RazRemQuery.asString(QStringLiteral("LEFT")), QStringLiteral("1 d 6 h"));
    }

    void completionWindow_showsTheCurrentRowThenReopens()
    {
        Diary d;
        // Without a registered window, ShowCompletionWindow returns false and does nothing.
        QVERIFY(!d.periodic.ShowCompletionWindow()); // no window yet
        QList<PeriodicReminder> shown;
        d.periodic.setCompletionWindow([&](const PeriodicReminder& row) {
            shown << row;
            d.periodic.CompletePeriodicReminder(row.id, row.text, row.lastDone, at(2026, 12, 11, 12, 0),
                                                at(2026, 12, 18, 12, 0), row.journalRecord);
        });
        // With a window registered but an empty list, it still returns false and shows nothing.
        QVERIFY(!d.periodic.ShowCompletionWindow()); // no row
        QVERIFY(shown.isEmpty());
        d.periodic.AddPeriodicReminder(QStringLiteral("x"), at(2026, 12, 12), at(2026, 12, 1), 24, 48, QString());
        const int y = d.periodic.AddPeriodicReminder(QStringLiteral("y"), at(2026, 12, 13), at(2026, 12, 2), 24, 48,
                                                     QStringLiteral("done y"));
        // Positioning on y makes it the row the window receives, rather than the first row x.
        QVERIFY(d.lists.PerRemQuery.locate(y));
        QVERIFY(d.periodic.ShowCompletionWindow());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].id, y);
        QCOMPARE(shown[0].journalRecord, QStringLiteral("done y"));
        // After the window returns, the history list has been re-opened with the new row. The
        // periodic list has re-opened at its first row, id 1, instead of returning to y.
        QCOMPARE(d.lists.PerRemDoneQuery.count(), 1); // re-opened
        QCOMPARE(d.lists.PerRemQuery.asInt(kId), 1);  // the list re-opened on its first row
        QVERIFY(d.lists.PerRemQuery.locate(y));
        QCOMPARE(d.periodic.current().remindAt, at(2026, 12, 18, 12, 0));
    }
};

// Runs the test object under a QCoreApplication, which is enough for these tests as they use no
// widgets.
QTEST_GUILESS_MAIN(ReminderLogicTest)
#include "ReminderLogicTest.moc"
