// A tick of the reminder monitor when nothing is due, as the main window runs
// it every 3 seconds: over the real reminder lists of a database in memory,
// with pending reminders in the future and the warning standing. Its cost is
// printed per tick and against two baselines measured in the same run: an
// empty loop of the same count and one re-run of a prepared statement on the
// same database.
#include "BareSqlite.h"
#include "data/DataSet.h"
#include "data/Database.h"
#include "data/Statement.h"
#include "journal/Journal.h"
#include "journal/JournalStatements.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/ReminderMonitor.h"
#include "reminders/Reminders.h"
#include "services/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class BenchClock : public Clock {
public:
    DateTime now() const override { return m_now; }
    void advanceSeconds(double seconds) { m_now = m_now.addDays(seconds / 86400); }

private:
    DateTime m_now{46000.5};
};

// The main window's side of a tick, without a window: what it reads, and
// counts of what it would do, none of which a tick with nothing due reaches.
class Host : public MonitorHost {
public:
    explicit Host(const Reminders& reminders)
        : m_reminders(reminders)
    {}
    const ReminderMoments& moments() const override { return m_reminders.moments(); }
    bool isHiddenInTray() const override { return false; }
    bool isWarningShown() const override { return m_warning; }
    void showWarning(const QString&) override { m_warning = true; }
    void hideWarning() override { m_warning = false; }
    void blinkTray() override { ++actions; }
    void showOneTimeAlarm() override { ++actions; }
    void showPeriodicAlarm() override { ++actions; }
    bool startsMinimized() override { return false; }
    void hideToTray() override { ++actions; }

    int actions = 0;

private:
    const Reminders& m_reminders;
    bool m_warning = false;
};

template <class F> double medianNsPerRun(F&& f, int runs)
{
    std::vector<double> times;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < runs; ++i)
            f();
        times.push_back(double(t.nsecsElapsed()) / runs);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

volatile int sink = 0;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto db = Database::inMemory();
    db->execute(databaseSource("schema.sql"));
    ReminderDataSets lists(*db);
    DataSet temp(*db, QStringLiteral("TempQuery"));
    DataSet journalList(*db, QStringLiteral("JournalQuery"), QString::fromUtf8(JournalSql::JournalQuery));
    Journal journal(*db, Journal::Aquarium, journalList, temp);
    BenchClock clock;
    Reminders reminders(*db, lists, temp, journal, clock, [](int) { return QStringLiteral(" d."); });
    for (DataSet* list : {&lists.RazRemQuery, &lists.RazRemDoneQuery, &lists.PerRemQuery, &lists.PerRemDoneQuery})
        list->open();
    const DateTime now = clock.now();
    for (int i = 0; i < 50; ++i) {
        reminders.oneTime().AddOneTimeReminder(QStringLiteral("One-time %1").arg(i), now.addDays(1 + i));
        // Long overdue for completion, so the warning stands, but not due for an alarm.
        reminders.periodic().AddPeriodicReminder(QStringLiteral("Periodic %1").arg(i), now.addDays(2 + i),
                                                 now.addDays(-60), 24, 48, QString());
    }

    Host host(reminders);
    ReminderMonitor monitor(clock, host);
    monitor.tick(); // the first tick: the warning comes up, the start-minimised step is done
    if (host.actions != 0 || !host.isWarningShown()) {
        std::printf("setup failed: %d actions, warning %d\n", host.actions, int(host.isWarningShown()));
        return 1;
    }

    constexpr int kTicks = 200000;
    const quint64 statementsBefore = db->statementsRun();
    const double tickNs = medianNsPerRun(
        [&] {
            clock.advanceSeconds(0.001);
            monitor.tick();
        },
        kTicks);
    const quint64 statements = db->statementsRun() - statementsBefore;
    const double emptyNs = medianNsPerRun([&] { sink = sink + 1; }, kTicks);

    db->execute(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY)"));
    db->execute(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    Statement touch(*db, QStringLiteral("Touch"), QStringLiteral("UPDATE T SET ID=ID WHERE ID=:ID"));
    touch.setParam(QStringLiteral("ID"), 1);
    const double statementNs = medianNsPerRun([&] { touch.execute(); }, 20000);

    std::printf("monitor tick, nothing due (50 one-time and 50 periodic reminders pending, warning standing):\n");
    std::printf("  tick %.3f us; empty loop %.4f us (ratio %.0fx); one prepared statement in memory %.3f us "
                "(tick / statement %.3fx, goal < 0.1)\n",
                tickNs / 1000, emptyNs / 1000, tickNs / std::max(emptyNs, 0.001), statementNs / 1000,
                tickNs / statementNs);
    std::printf("  statements run in %d ticks: %llu (goal 0); actions taken: %d (goal 0)\n", 9 * kTicks,
                (unsigned long long)statements, host.actions);
    return statements == 0 && host.actions == 0 ? 0 : 1;
}
