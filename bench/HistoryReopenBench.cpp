// Re-opening the measurement history: our data set against a bare sqlite3 loop
// stepping the same statement and reading every column, on generated tables of
// 1,000,000 measurements (20 parameters over 10 years) and of 100,000 at the
// same density (over 1 year), so a 30-day period shows as many rows in both and
// its cost can be compared across table sizes.
#include "BareSqlite.h"
#include "BenchTiming.h"
#include "data/DataSet.h"
#include "data/Database.h"
#include "parameters/HistoryBounds.h"
#include "parameters/ParameterStatements.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

namespace {

constexpr int kParameters = 20;
// The last generated measurement falls exactly on this day number, since row i = rows sits at
// start + span.
constexpr double kEnd = 46000.0;     // 2025-12-09
constexpr int kRowsPerYear = 100000; // 20 parameters, about 14 measurements a day

// Fills MEASURES with `rows` measurements that end at kEnd and keep one density. The span is
// 365.25 * rows / 100000 days: 365.25 days for 100,000 rows and 3652.5 for 1,000,000. That is
// about 274 rows a day, or about 14 for each parameter.
void generate(const QString& path, int rows)
{
    Database db(path);
    db.execute(QStringLiteral("BEGIN"));
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    // Emptied first, so the 1,000,000-row pass replaces the 100,000 rows of the pass before
    // instead of adding to them.
    db.execute(QStringLiteral("DELETE FROM MEASURES"));
    Statement insert(db, QStringLiteral("Insert"),
                     QStringLiteral("INSERT INTO MEASURES (ID, REF_P_TYPE, VALUE, WHEN, COMMENT) VALUES (:ID, "
                                    ":REF_P_TYPE, :VALUE, :WHEN, :COMMENT)"));
    QRandomGenerator random(42);
    const double span = 365.25 * rows / kRowsPerYear;
    const double start = kEnd - span;
    for (int i = 1; i <= rows; ++i) {
        insert.setParam(QStringLiteral("ID"), i);
        // Parameters 1 to 20 in turn. Parameter 3 gets i = 2, 22, 42 and so on, one row in twenty.
        // A 30-day period then shows about 411 rows in both tables.
        insert.setParam(QStringLiteral("REF_P_TYPE"), 1 + (i % kParameters));
        insert.setParam(QStringLiteral("VALUE"), 5.0 + random.generateDouble() * 3);
        // Evenly spaced. With 100,000 rows, row 50,000 lands about 182.6 days before kEnd.
        insert.setParam(QStringLiteral("WHEN"), DateTime(start + span * double(i) / rows));
        insert.setParam(QStringLiteral("COMMENT"), i % 5 == 0 ? QStringLiteral("после подмены воды") : QString());
        insert.execute();
    }
    db.execute(QStringLiteral("COMMIT"));
    sqlite3_close(raw);
}

// The floor: prepare once, then bind, step and read every column of every row.
struct BareLoop {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    explicit BareLoop(const QString& path)
        : db(openReadOnly(path))
        , st(prepareProgramSql(db, QString::fromUtf8(ParameterSql::MeasuresQuery)))
    {}
    ~BareLoop()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    long long run(int parameter, HistoryPeriod period)
    {
        // The statement was stepped to its end by the previous run, so it is reset before new
        // values are bound.
        sqlite3_reset(st);
        // Parameters are bound by name, as the program's text uses named parameters.
        sqlite3_bind_int64(st, sqlite3_bind_parameter_index(st, ":REF_P_TYPE"), parameter);
        sqlite3_bind_double(st, sqlite3_bind_parameter_index(st, ":FROMDATE"), period.from.days());
        sqlite3_bind_double(st, sqlite3_bind_parameter_index(st, ":TODATE"), period.to.days());
        return stepEveryRow(st);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    createDatabase(path);
    // The 30-day period ends one day before the last measurement, so both tables have rows across
    // all of it.
    const DateTime lastDay(kEnd - 1);
    const HistoryPeriod month = HistoryBounds(false, lastDay.addDays(-30), lastDay);
    const HistoryPeriod whole = HistoryBounds(true, DateTime(), DateTime());
    double monthAt[2] = {0, 0};
    int index = 0;
    // The small table runs first, so monthAt[0] holds its 30-day time and monthAt[1] holds the
    // large table's.
    for (int rows : {100000, 1000000}) {
        generate(path, rows);
        Database db(path);
        DataSet history(db, QStringLiteral("MeasuresQuery"), QString::fromUtf8(ParameterSql::MeasuresQuery));
        history.setParam(QStringLiteral("REF_P_TYPE"), 3);
        BareLoop bare(path);
        for (const auto& [name, period] : {std::pair{"30 days", month}, {"whole history", whole}}) {
            history.setParam(QStringLiteral("FROMDATE"), period.from);
            history.setParam(QStringLiteral("TODATE"), period.to);
            // One untimed reopen gives the row count and warms the caches before timing.
            history.reopen();
            const int count = history.count();
            // Large results get fewer runs. The whole history of 1,000,000 rows shows about 50,000
            // rows and gets 7 runs, while a 30-day period gets 51.
            const int runs = count > 10000 ? 7 : 51;
            const double ours = medianMs([&] { history.reopen(); }, runs);
            const double floor = medianMs([&] { bare.run(3, period); }, runs);
            std::printf("history %-13s %7d rows in table, %6d shown: data set %8.3f ms, bare loop %8.3f ms, "
                        "ratio %.2fx (goal <= 1.5)\n",
                        name, rows, count, ours, floor, ours / floor);
            // The 30-day pass is recognised by its start date, since the whole-history bounds
            // start elsewhere.
            if (period.from == month.from)
                monthAt[index] = ours;
        }
        ++index;
    }
    // A ratio near 1 means a 30-day reopen costs the same whatever the table's size.
    std::printf("history 30 days: 1,000,000 / 100,000 rows in table = %.2fx (goal: about 1, not growing with the "
                "table)\n",
                monthAt[1] / monthAt[0]);
    return 0;
}
