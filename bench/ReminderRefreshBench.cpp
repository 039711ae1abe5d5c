// The 70-second refresh of the reminder lists: our re-opening of the pending
// one-time list and the periodic list (computed columns, published moments,
// positioning on the current rows) against a bare sqlite3 loop stepping the
// same two statements and reading every column, with 10,000 pending one-time
// reminders (and 10,000 done ones beside them) and 1,000 periodic reminders.
#include "BareSqlite.h"
#include "BenchTiming.h"
#include "data/DataSet.h"
#include "data/Database.h"
#include "journal/Journal.h"
#include "journal/JournalStatements.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/ReminderStatements.h"
#include "reminders/Reminders.h"
#include "services/Clock.h"

#include <QCoreApplication>
#include <QHash>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kPending = 10000;
constexpr int kDone = 10000;
constexpr int kPeriodic = 1000;

void generate(const QString& path, DateTime now)
{
    Database db(path);
    db.execute(QStringLiteral("BEGIN"));
    Statement oneTime(db, QStringLiteral("Insert"),
                      QStringLiteral("INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE, DONEDATE) VALUES (:ID, "
                                     ":REMINDER, :REMINDEDATE, :DONE, :DONEDATE)"));
    for (int i = 1; i <= kPending + kDone; ++i) {
        const bool done = i > kPending;
        oneTime.setParam(QStringLiteral("ID"), i);
        oneTime.setParam(QStringLiteral("REMINDER"), QStringLiteral("Купить корм для мальков, напоминание %1").arg(i));
        // Spread over two years around now, so both signs of the time left occur.
        oneTime.setParam(QStringLiteral("REMINDEDATE"), now.addDays(-365.0 + 730.0 * (i % kPending) / kPending));
        oneTime.setParam(QStringLiteral("DONE"), done);
        if (done)
            oneTime.setParam(QStringLiteral("DONEDATE"), now.addDays(-1));
        else
            oneTime.setParamNull(QStringLiteral("DONEDATE"));
        oneTime.execute();
    }
    Statement periodic(db, QStringLiteral("Insert"), QString::fromUtf8(ReminderSql::AddPerRemQuery));
    for (int i = 1; i <= kPeriodic; ++i) {
        periodic.setParam(QStringLiteral("ID"), i);
        periodic.setParam(QStringLiteral("REMINDER"), QStringLiteral("Подмена 20 %% воды, аквариум %1").arg(i));
        periodic.setParam(QStringLiteral("REMINDEDATE"), now.addDays(-30.0 + 60.0 * i / kPeriodic));
        periodic.setParam(QStringLiteral("INTERVAL"), qint64(24 * (1 + i % 30) + i % 24));
        periodic.setParam(QStringLiteral("JOURNALRECORD"), QStringLiteral("Подменено 20 %% воды"));
        periodic.setParam(QStringLiteral("LASTDONE"), now.addDays(-(i % 60)));
        periodic.setParam(QStringLiteral("CRITICALINTERVAL"), qint64(24 * (31 + i % 30)));
        periodic.execute();
    }
    db.execute(QStringLiteral("COMMIT"));
}

// The floor: both statements prepared once, then stepped with every column read.
struct BareLoop {
    sqlite3* db = nullptr;
    std::vector<sqlite3_stmt*> statements;
    explicit BareLoop(const QString& path)
        : db(openReadOnly(path))
    {
        for (const char* text : {ReminderSql::RazRemQuery, ReminderSql::PerRemQuery})
            statements.push_back(prepareProgramSql(db, QString::fromUtf8(text)));
    }
    ~BareLoop()
    {
        for (sqlite3_stmt* st : statements)
            sqlite3_finalize(st);
        sqlite3_close(db);
    }
    long long run()
    {
        long long sum = 0;
        for (sqlite3_stmt* st : statements) {
            sqlite3_reset(st);
            sum += stepEveryRow(st);
        }
        return sum;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    createDatabase(path);
    SystemClock clock;
    generate(path, clock.now());

    Database db(path);
    ReminderDataSets lists(db);
    DataSet temp(db, QStringLiteral("TempQuery"));
    DataSet journalList(db, QStringLiteral("JournalQuery"), QString::fromUtf8(JournalSql::JournalQuery));
    Journal journal(db, Journal::Aquarium, journalList, temp);
    const QHash<int, QString> words{{1014, " сут."}, {1015, " сут."}, {1016, " ч."},   {1017, " ч."},
                                    {1018, " сут."}, {1019, " ч."},   {1020, " сут."}, {1021, " ч."}};
    Reminders reminders(db, lists, temp, journal, clock, [&words](int id) { return words.value(id); });
    lists.RazRemQuery.open();
    lists.PerRemQuery.open();
    // The user stands somewhere in the middle of both lists.
    lists.RazRemQuery.moveTo(kPending / 2);
    lists.PerRemQuery.moveTo(kPeriodic / 2);
    const int oneTimeId = lists.RazRemQuery.asInt(QStringLiteral("ID"));

    BareLoop bare(path);
    // Taken in turns, so a change in the machine's load weighs on both alike.
    std::vector<double> oursTimes, floorTimes;
    for (int run = 0; run < 51; ++run) {
        oursTimes.push_back(elapsedMs([&] { reminders.RefreshLists(); }));
        floorTimes.push_back(elapsedMs([&] { bare.run(); }));
    }
    const double ours = median(oursTimes);
    const double floor = median(floorTimes);
    const bool kept = lists.RazRemQuery.asInt(QStringLiteral("ID")) == oneTimeId;
    std::printf("reminder refresh: %d pending one-time + %d periodic reminders: refresh %8.3f ms, bare loop %8.3f ms, "
                "ratio %.2fx (goal <= 3)%s\n",
                lists.RazRemQuery.count(), lists.PerRemQuery.count(), ours, floor, ours / floor,
                kept ? "" : " - the current row was lost");
    return 0;
}
