// Re-running the inhabitant list after a filter change, with 10,000
// inhabitants: our rebuild (the statement text built from the filters, the
// data set closed, given the new text and opened) against a bare sqlite3 loop
// that prepares the same text, steps it and reads every column of every row.
#include "BareSqlite.h"
#include "BenchTiming.h"
#include "data/DataSet.h"
#include "data/Database.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/InhabitantListSql.h"
#include "inhabitants/Inhabitants.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kInhabitants = 10000;
// The bundled words: five categories and five statuses.
constexpr int kCategories[] = {1, 4, 5, 6, 7};
constexpr int kStatuses[] = {2, 8, 9, 10, 11};

void generate(const QString& path)
{
    createDatabase(path, {"schema.sql", "initial.sql"});
    Database db(path);
    db.execute(QStringLiteral("BEGIN"));
    Statement insert(db, QStringLiteral("Insert"),
                     QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, FIRSTDATE, STATUS, COMMENT, "
                                    "PHOTOFILE, HYPERLINK) VALUES (:ID, :CAT, :LATINNAME, :NAME, :FIRSTDATE, "
                                    ":STATUS, :COMMENT, :PHOTOFILE, :HYPERLINK)"));
    QRandomGenerator random(42);
    const QStringList genera{QStringLiteral("Amphiprion"),    QStringLiteral("Zebrasoma"), QStringLiteral("Acropora"),
                             QStringLiteral("Paracanthurus"), QStringLiteral("Euphyllia"), QStringLiteral("Lysmata")};
    for (int i = 1; i <= kInhabitants; ++i) {
        const QString genus = genera[random.bounded(int(genera.size()))];
        insert.setParam(QStringLiteral("ID"), i);
        // Most inhabitants are fish in the aquarium, as in a real diary.
        insert.setParam(QStringLiteral("CAT"), random.bounded(100) < 60 ? 1 : kCategories[random.bounded(5)]);
        insert.setParam(QStringLiteral("STATUS"), random.bounded(100) < 60 ? 2 : kStatuses[random.bounded(5)]);
        insert.setParam(QStringLiteral("LATINNAME"), genus + QStringLiteral(" species %1").arg(random.bounded(100000)));
        insert.setParam(QStringLiteral("NAME"), QStringLiteral("Рыба номер %1").arg(random.bounded(100000)));
        insert.setParam(QStringLiteral("FIRSTDATE"), DateTime(44000 + random.bounded(2000)));
        insert.setParam(QStringLiteral("COMMENT"), i % 3 == 0 ? QStringLiteral("из магазина у дома") : QString());
        insert.setParam(QStringLiteral("PHOTOFILE"), QStringLiteral("fish%1.jpg").arg(i));
        insert.setParam(QStringLiteral("HYPERLINK"), i % 2 == 0 ? QStringLiteral("www.example.org/fish") : QString());
        insert.execute();
    }
    db.execute(QStringLiteral("COMMIT"));
    db.execute(QStringLiteral("ANALYZE"));
}

// The floor: prepare the text, step it, read every column of every row.
long long bareRun(sqlite3* db, const QString& programSql)
{
    sqlite3_stmt* st = prepareProgramSql(db, programSql);
    const long long sum = stepEveryRow(st);
    sqlite3_finalize(st);
    return sum;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    generate(path);

    Database db(path);
    InhabitantDataSets lists(db);
    DataSet temp(db, QStringLiteral("TempQuery"));
    Inhabitants inhabitants(db, lists, temp);
    for (DataSet* ds : {&lists.HydrobiontsQuery, &lists.CatQuery, &lists.StatusQuery})
        ds->open();
    sqlite3* bare = openReadOnly(path);

    struct Case {
        const char* name;
        bool allCategories;
        bool allStatuses;
        bool latin;
    };
    const Case cases[] = {{"category and status, Latin", false, false, true},
                          {"category and status, trade", false, false, false},
                          {"every category, Latin", true, false, true},
                          {"every word, trade name", true, true, false}};
    double worst = 0;
    for (const Case& c : cases) {
        inhabitants.setAllCategories(c.allCategories);
        inhabitants.setAllStatuses(c.allStatuses);
        inhabitants.setSortByLatin(c.latin);
        // The filter change, timed there and back: the status list moves to
        // its second word and back to its first.
        const auto change = [&] {
            lists.StatusQuery.locate(kStatuses[1]);
            lists.StatusQuery.locate(kStatuses[0]);
        };
        change();
        const int shown = inhabitants.list().count();
        const double ours = medianMs(change, 31);
        long long sink = 0;
        const double floor = medianMs(
            [&] {
                for (int status : {kStatuses[1], kStatuses[0]}) {
                    InhabitantFilter filter = inhabitants.filter();
                    filter.statusId = status;
                    sink += bareRun(bare, BuildInhabitantListSql(filter));
                }
            },
            31);
        worst = std::max(worst, ours / floor);
        std::printf("inhabitant list, %-28s %5d of %d shown: rebuild %7.3f ms, bare loop %7.3f ms, ratio %.2fx "
                    "(goal <= 1.5)%s\n",
                    c.name, shown, kInhabitants, ours, floor, ours / floor, sink == 42 ? " " : "");
    }
    std::printf("inhabitant list: worst ratio %.2fx (goal <= 1.5)\n", worst);
    sqlite3_close(bare);
    return 0;
}
