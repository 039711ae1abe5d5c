/*
 * Tests the data layer through its public types only: DataSet runs a query and then holds its
 * rows, moving a current row among them; Statement runs one command with named parameters;
 * Database owns the connection and counts the statements it runs; Transaction, NextId and
 * RuntimeSql build on these. Qt runs init before each test function, giving it a fresh copy of the
 * bundled database opened as m_db, and runs cleanup after it to close that connection before the
 * copy goes. Tests that need no file use memoryDatabase instead. The checks cover the order of
 * notifications, how long hooks live, error texts that name the failing statement, how a failed
 * open leaves a data set, transactions, and how opening picks read-only access and journal mode
 * from what the folder allows.
 */
#include "FreshDatabase.h"
#include "MemoryDatabase.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/NextId.h"
#include "data/OpenDatabaseFile.h"
#include "data/RuntimeSql.h"
#include "data/Statement.h"
#include "data/Transaction.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

// Nothing outside the data layer prepares SQL by hand or reaches SQLite's
// statement handles: statements and data sets are the only way in.
template <class T> constexpr bool preparesRawSql = requires(T& t, const QString& sql)
{
    t.prepare(sql);
};
template <class T> constexpr bool bindsRawStatement = requires(T& t)
{
    t.bound();
};
// Both concepts are false when the call is ill-formed, so these asserts stop the build as soon as
// Database can prepare a raw string or Statement or DataSet exposes bound().
static_assert(!preparesRawSql<Database>);
static_assert(!bindsRawStatement<Statement> && !bindsRawStatement<DataSet>);
// The layer's headers do not declare SQLite's statement type; if one did,
// this name could not be taken here.
using sqlite3_stmt = void;

// Data sets, statements and the database connection over a fresh copy of the
// bundled database, or over its tables in memory where no file is involved.
class DataLayerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshDatabase> m_fresh;
    // Opened on m_fresh's file in init. Some tests reset it early so that no connection holds the
    // file while they reopen it in another way or read its header.
    std::unique_ptr<Database> m_db;

    // Inserts one MEASURES row through a parameterized Statement, so each call counts as exactly
    // one statement run. The when argument is a day count wrapped in DateTime. Reusing an id makes
    // execute throw DatabaseError, which failingStatement_raisesAndKeepsEarlierWrites relies on.
    void addMeasure(int id, int type, double value, double when, const QString& comment = QString())
    {
        Statement add(*m_db, QStringLiteral("AddQuery"),
                      QStringLiteral("INSERT INTO MEASURES\n(ID, REF_P_TYPE, VALUE, WHEN, COMMENT)\nVALUES\n(:ID, "
                                     ":REF_P_TYPE, :VALUE, :WHEN, :COMMENT)"));
        add.setParam(QStringLiteral("ID"), id);
        add.setParam(QStringLiteral("REF_P_TYPE"), type);
        add.setParam(QStringLiteral("VALUE"), value);
        add.setParam(QStringLiteral("WHEN"), DateTime(when));
        add.setParam(QStringLiteral("COMMENT"), comment);
        add.execute();
    }

    // The journal mode the file header records: 1 rollback journal, 2 write-ahead log.
    // Read only while no connection has the file open, or SQLite's locks would go.
    static QByteArray headerJournalMode(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        // Offsets 18 and 19 of the SQLite header are the write and read format versions. The
        // expected values are two equal bytes. A file that cannot be opened gives an empty array,
        // which matches neither expected value.
        return f.read(20).mid(18, 2);
    }

    // Creates one directory per suffix next to the database, for example path + "-wal", so SQLite
    // cannot create that companion file.
    static void blockFiles(const QString& path, const QStringList& suffixes)
    {
        // Tests run as root, whom permissions do not stop; a folder under the
        // name SQLite wants stops it as a read-only folder would.
        for (const QString& suffix : suffixes)
            QVERIFY(QDir().mkdir(path + suffix));
    }

    // Passes only when the insert throws DatabaseError and the message mentions readonly. An
    // insert that goes through fails the test through QFAIL.
    static void verifyWritesFail(Database& db)
    {
        try {
            db.execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (99, 'new')"));
            QFAIL("the write went through");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("readonly")), qPrintable(e.message()));
        }
    }

private Q_SLOTS:
    // Each test function gets its own copy, so rows added in one test never reach another.
    void init()
    {
        m_fresh = std::make_unique<FreshDatabase>();
        QVERIFY(m_fresh->isValid());
        m_db = std::make_unique<Database>(m_fresh->path());
    }
    // The order matters: the connection closes before the FreshDatabase that owns its file is
    // destroyed.
    void cleanup()
    {
        m_db.reset();
        m_fresh.reset();
    }

    // NextId reads MAX(ID) through the given data set and adds one. An empty table gives 1. After
    // ids 1 and 2, deleting 2 leaves a maximum of 1, so 2 comes back.
    void nextId_followsLargestIdentifier()
    {
        DataSet temp(*m_db, QStringLiteral("TempQuery"));
        QCOMPARE(NextId(temp, QStringLiteral("JOURNAL")), 1);
        m_db->execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (1, 'a')"));
        QCOMPARE(NextId(temp, QStringLiteral("JOURNAL")), 2);
        m_db->execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (2, 'b')"));
        m_db->execute(QStringLiteral("DELETE FROM JOURNAL WHERE ID=2"));
        QCOMPARE(NextId(temp, QStringLiteral("JOURNAL")), 2); // the largest identifier is reused
        QCOMPARE(NextIdSql(QStringLiteral("JOURNAL")), QStringLiteral("SELECT MAX(ID) AS ID FROM JOURNAL"));
        // A table name that carries further SQL makes NextId throw DatabaseError instead of
        // returning a number.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, NextId(temp, QStringLiteral("JOURNAL; DROP TABLE MEMOS")));
    }

    // A window may hold a result in its scratch query while it adds a row.
    void nextId_leavesScratchQueryAsItWas()
    {
        const auto db = memoryDatabase();
        db->execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (1, 'a'), (2, 'b'), (7, 'c')"));
        const QString sql = QStringLiteral("SELECT * FROM HJOURNAL WHERE REF_HYDROBIONTS=3");
        db->execute(QStringLiteral("INSERT INTO HJOURNAL (ID, REF_HYDROBIONTS) VALUES (4, 3), (5, 3)"));
        DataSet temp(*db, QStringLiteral("TempQuery"), sql);
        temp.open();
        // Makes the HJOURNAL row with ID 5, the second of the two just inserted, the current row,
        // so the test can see that NextId leaves it in place.
        temp.locate(5);

        // The maximum over ids 1, 2 and 7 is 7, so the answer is 8. MEASURES is empty in a new
        // in-memory database, so asking through the database itself gives 1.
        QCOMPARE(NextId(temp, QStringLiteral("JOURNAL")), 8);
        QCOMPARE(NextId(*db, QStringLiteral("MEASURES")), 1);

        // After both calls the scratch data set still has its SQL, is open, holds its two rows and
        // stays on ID 5.
        QCOMPARE(temp.sql(), sql);
        QVERIFY(temp.isOpen());
        QCOMPARE(temp.count(), 2);
        QCOMPARE(temp.asInt(QStringLiteral("ID")), 5);
        temp.reopen(); // still the scratch query's own statement
        QCOMPARE(temp.count(), 2);
    }

    void inMemoryDatabase_hasTheBundledTablesAndNoFile()
    {
        const auto db = memoryDatabase();
        // The in-memory connection reports ":memory:" as its path and is writable.
        QCOMPARE(db->path(), QStringLiteral(":memory:"));
        QVERIFY(!db->isReadOnly());
        for (const char* table : {"resource", "p_type", "MEASURES", "HYDROBIONTS", "DIC", "REFERENCE", "PHOTOALBUM",
                                  "MEMOS", "RAZREM", "PERREM", "PERREMDONE", "JOURNAL", "HJOURNAL"})
            QVERIFY2(db->hasTable(QLatin1String(table)), table);
        DataSet sections(*db, QStringLiteral("DBISAMTable1"),
                         DataSet::tableSql(QStringLiteral("REFERENCE"), QStringLiteral("REF_DIC=4")));
        sections.open();
        // tableSql builds the query from a table name and a filter. It finds rows here because the
        // in-memory copy also holds the bundled rows.
        QVERIFY(sections.count() >= 1); // the first rows are there too

        // Each is a database of its own.
        const auto other = memoryDatabase();
        // The row goes only into db, so db's next MEMOS id is 2 while the other database, still
        // empty, gives 1.
        db->execute(QStringLiteral("INSERT INTO MEMOS (ID, MEMONAME, LASTMODIFY) VALUES (1, 'only here', 0)"));
        QCOMPARE(NextId(*db, QStringLiteral("MEMOS")), 2);
        QCOMPARE(NextId(*other, QStringLiteral("MEMOS")), 1);
        // Only file paths count as in use, so the in-memory name is never reported.
        QVERIFY(!OpenDatabaseFile::isInUse(QStringLiteral(":memory:")));
        // Database::inMemory() is a bare in-memory database without the bundled tables, unlike
        // memoryDatabase().
        QVERIFY(!Database::inMemory()->hasTable(QStringLiteral("JOURNAL")));
    }

    void open_runsNotificationsInOrder()
    {
        // Rows with WHEN 101, 102 and 103 and values 1.5, 3 and 4.5. The range 102 to 200 keeps
        // ids 2 and 3, and the descending order puts id 3 first.
        for (int i = 1; i <= 3; ++i)
            addMeasure(i, 1, i * 1.5, 100 + i);
        DataSet ds(*m_db, QStringLiteral("MeasuresQuery"),
                   QStringLiteral("SELECT * FROM MEASURES WHERE (REF_P_TYPE=:REF_P_TYPE)AND(WHEN>=:FROMDATE)AND(WHEN<=:"
                                  "TODATE) ORDER BY WHEN DESC"));
        QStringList events;
        ds.onBeforeOpen(this, [&] { events << QStringLiteral("before"); });
        ds.onCurrentRowChanged(this,
                               [&] { events << QStringLiteral("current %1").arg(ds.asInt(QStringLiteral("ID"))); });
        ds.onAfterOpen(this, [&] { events << QStringLiteral("after"); });
        ds.setParam(QStringLiteral("REF_P_TYPE"), 1);
        ds.setParam(QStringLiteral("FROMDATE"), DateTime(102));
        ds.setParam(QStringLiteral("TODATE"), DateTime(200));
        ds.open();
        // Within one open, the before hook runs first, then the current-row hook on the first row,
        // then the after hook.
        QCOMPARE(events, (QStringList{"before", "current 3", "after"}));
        QCOMPARE(ds.count(), 2);
        events.clear();
        ds.open(); // already open: nothing happens
        QVERIFY(events.isEmpty());
        ds.close();
        // A second close is harmless and notifies nothing, just as the second open did.
        ds.close();
        QVERIFY(events.isEmpty());
        QVERIFY(!ds.isOpen());

        // Parameters keep their values across re-opens.
        addMeasure(4, 1, 9, 150);
        // The new row's WHEN of 150 falls within the bound range, which reopen reuses. That gives
        // three rows, and 150 sorts ahead of 103 and 102, so id 4 becomes current.
        ds.reopen();
        QCOMPARE(ds.count(), 3);
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 4);
    }

    // A hook whose owner goes is never called again, whichever way it goes.
    void hooks_endWithTheirOwner()
    {
        const auto db = memoryDatabase();
        DataSet ds(*db, QStringLiteral("JournalQuery"), QStringLiteral("SELECT * FROM JOURNAL"));
        QStringList calls;
        auto window = std::make_unique<QObject>();
        ds.onBeforeOpen(window.get(), [&] { calls << QStringLiteral("window before"); });
        ds.onAfterOpen(window.get(), [&] { calls << QStringLiteral("window after"); });
        ds.onCurrentRowChanged(window.get(), [&] { calls << QStringLiteral("window current"); });
        // kept is registered after the window's after-open hook, so within AfterOpen it runs after
        // that hook.
        Subscription kept = ds.subscribe(DataSet::Notification::AfterOpen, [&] { calls << QStringLiteral("kept"); });
        {
            // dropped is destroyed at the end of this block, which ends its hook, so "dropped"
            // never appears in calls.
            const Subscription dropped =
                ds.subscribe(DataSet::Notification::AfterOpen, [&] { calls << QStringLiteral("dropped"); });
            QVERIFY(dropped.isActive());
        }
        ds.open();
        QCOMPARE(calls, (QStringList{"window before", "window current", "window after", "kept"}));

        calls.clear();
        // Destroying the window ends its three hooks, so only the kept subscription still runs.
        window.reset();
        ds.reopen();
        QCOMPARE(calls, QStringList{"kept"});

        // A subscription moves with its holder and can be ended early.
        calls.clear();
        Subscription moved = std::move(kept);
        // A moved-from Subscription holds no hook, and its reset has no effect on the moved one.
        QVERIFY(!kept.isActive());
        kept.reset(); // ends nothing: it holds no hook any more
        ds.reopen();
        QCOMPARE(calls, QStringList{"kept"});
        // Resetting the new holder ends the hook, so the next reopen adds nothing to calls.
        moved.reset();
        QVERIFY(!moved.isActive());
        ds.reopen();
        QCOMPARE(calls, QStringList{"kept"});

        // The data set may go first: its subscriptions then end nothing.
        auto shortLived = std::make_unique<DataSet>(*db, QStringLiteral("List"), QStringLiteral("SELECT 1"));
        Subscription outlives = shortLived->subscribe(DataSet::Notification::BeforeOpen, [] {});
        auto owner = std::make_unique<QObject>();
        shortLived->onAfterOpen(owner.get(), [] {});
        // Destroying the data set first leaves its subscriptions inactive. The later reset and the
        // owner's destruction must then do nothing to the data set that is already gone.
        shortLived.reset();
        QVERIFY(!outlives.isActive());
        outlives.reset();
        owner.reset();
    }

    // An alarm window may close, and so end its hooks, in the middle of a
    // notification that other hooks also follow.
    void hooks_removedDuringNotificationAreNotCalled()
    {
        const auto db = memoryDatabase();
        db->execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (1, 'a'), (2, 'b')"));
        DataSet ds(*db, QStringLiteral("JournalQuery"), QStringLiteral("SELECT * FROM JOURNAL ORDER BY ID"));
        QStringList calls;
        auto window = std::make_unique<QObject>();
        // These are declared before the lambda that resets them, so the references it captures
        // stay valid for the whole test.
        Subscription self;
        Subscription later;
        Subscription added;
        // On open, the first row's notification runs self first. Self ends itself, the window hook
        // and later, and adds a new hook. The window hook and later are then skipped in that same
        // round, stays still runs, and added does not run yet.
        self = ds.subscribe(DataSet::Notification::CurrentRowChanged, [&, marker = QStringLiteral("self")] {
            self.reset(); // ends itself while running; what it captured is still there
            calls << marker;
            window.reset();
            later.reset();
            added = ds.subscribe(DataSet::Notification::CurrentRowChanged, [&] { calls << QStringLiteral("added"); });
        });
        ds.onCurrentRowChanged(window.get(), [&] { calls << QStringLiteral("window"); });
        later = ds.subscribe(DataSet::Notification::CurrentRowChanged, [&] { calls << QStringLiteral("later"); });
        const Subscription stays =
            ds.subscribe(DataSet::Notification::CurrentRowChanged, [&] { calls << QStringLiteral("stays"); });

        ds.open();
        // One added meanwhile waits for the next notification.
        QCOMPARE(calls, (QStringList{"self", "stays"}));
        calls.clear();
        // Moving to id 2 sends the next notification. Self is gone by now, so stays runs and then
        // added, in the order they were registered.
        ds.next();
        QCOMPARE(calls, (QStringList{"stays", "added"}));
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 2);
    }

    // A compute hook that fails leaves no half-read rows behind, the views are
    // told, and the next open starts afresh.
    void failedOpen_leavesDataSetClosedAndEmpty_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("failure");
        const QString list = QStringLiteral("SELECT * FROM MEASURES ORDER BY ID");
        QTest::newRow("database error in compute hook") << list << QStringLiteral("database");
        QTest::newRow("other error in compute hook") << list << QStringLiteral("other");
        // The smallest integer has no absolute value: the second row fails as it is read.
        QTest::newRow("statement fails at a later row")
            << QStringLiteral("SELECT *, CASE WHEN ID=2 THEN abs(-9223372036854775807 - 1) ELSE 0 END AS X "
                              "FROM MEASURES ORDER BY ID")
            << QString();
    }
    void failedOpen_leavesDataSetClosedAndEmpty()
    {
        QFETCH(QString, sql);
        QFETCH(QString, failure);
        const auto db = memoryDatabase();
        // Three rows with VALUE 1, 2 and 3. Both hook failures fire on the second row, the one
        // with VALUE 2.
        db->execute(QStringLiteral("INSERT INTO MEASURES (ID, REF_P_TYPE, \"VALUE\") VALUES (1, 1, 1), (2, 1, 2), "
                                   "(3, 1, 3)"));
        DataSet ds(*db, QStringLiteral("MeasuresQuery"), sql);
        ds.addComputedField(QStringLiteral("DOUBLED"));
        bool failing = true;
        // The hook runs once for each row as rows are read. It throws on VALUE 2 only while
        // failing is set, and otherwise stores twice the value in DOUBLED.
        ds.onComputeColumns(this, [&] {
            const double value = ds.asFloat(QStringLiteral("VALUE"));
            if (failing && value == 2 && failure == QLatin1String("database"))
                throw DatabaseError(QStringLiteral("RazRemQuery: cannot compute"));
            if (failing && value == 2 && failure == QLatin1String("other"))
                throw std::runtime_error("cannot compute");
            ds.setComputed(QStringLiteral("DOUBLED"), value * 2);
        });
        int rowChanges = 0;
        ds.onCurrentRowChanged(this, [&] { ++rowChanges; });
        QSignalSpy resets(&ds, &DataSet::rowsReset);

        bool raised = false;
        try {
            ds.open();
        } catch (const std::exception&) {
            raised = true;
        }
        // After the failure the data set is closed and empty, with no current row. Every read
        // gives its default, and no current-row notification was sent.
        QVERIFY(raised);
        QVERIFY(!ds.isOpen());
        QCOMPARE(ds.count(), 0);
        QCOMPARE(ds.currentIndex(), -1);
        QCOMPARE(ds.valueAt(0, 0), SqlValue());
        QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 0.0);
        QCOMPARE(rowChanges, 0);
        // rowsReset tells attached views to throw away whatever rows they showed.
        QVERIFY(resets.count() >= 1); // a view drops whatever it showed
        QVERIFY(!ds.locate(1));

        failing = false;
        // In the third row of test data the SQL itself fails, so the second open needs a query
        // without the overflowing column. The hook cases rerun the same SQL with failing switched
        // off.
        if (failure.isEmpty())
            ds.setSql(QStringLiteral("SELECT * FROM MEASURES ORDER BY ID"));
        ds.open();
        QVERIFY(ds.isOpen());
        QCOMPARE(ds.count(), 3);
        QCOMPARE(ds.currentIndex(), 0);
        // The one current-row notification comes from this successful open. The failed open added
        // none.
        QCOMPARE(rowChanges, 1);
        QVERIFY(ds.locate(3));
        // Row 3 has VALUE 3, so DOUBLED is 6. Row 1 gives 2, which shows every row was computed at
        // read time, not only the current one.
        QCOMPARE(ds.asFloat(QStringLiteral("DOUBLED")), 6.0);
        ds.first();
        QCOMPARE(ds.asFloat(QStringLiteral("DOUBLED")), 2.0);
    }

    // The error box tells which statement failed.
    void errors_nameTheFailingStatement()
    {
        const auto db = memoryDatabase();
        // Returns the message of the DatabaseError the call throws, or "(no error)", so a call
        // that fails to throw shows up as a mismatched text.
        const auto message = [](auto&& run) {
            try {
                run();
            } catch (const DatabaseError& e) {
                return e.message();
            }
            return QStringLiteral("(no error)");
        };

        // Refused as it runs: the statement's name and the engine's words.
        Statement add(*db, QStringLiteral("AddJournalQuery"),
                      QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) VALUES  (:ID, "
                                     ":EVENTTIME, :EVENTMEMO, :PHOTOFILE)"));
        add.setParam(QStringLiteral("ID"), 1);
        add.execute();
        // The first execute inserted ID 1, so running the same bound statement again breaks the
        // unique key when it steps. The message starts with the statement's name and then the
        // engine's text.
        const QString duplicate = message([&] { add.execute(); });
        QVERIFY2(duplicate.startsWith(QStringLiteral("AddJournalQuery: UNIQUE constraint failed")),
                 qPrintable(duplicate));

        // Refused as it is prepared: the text, as the program wrote it, follows.
        db->execute(QStringLiteral("DROP TABLE MEASURES"));
        DataSet history(*db, QStringLiteral("MeasuresQuery"),
                        QStringLiteral("SELECT * FROM MEASURES WHERE (REF_P_TYPE=:REF_P_TYPE)AND(WHEN>=:FROMDATE)AND("
                                       "WHEN<=:TODATE) ORDER BY WHEN DESC"));
        QCOMPARE(message([&] { history.open(); }),
                 QStringLiteral("MeasuresQuery: no such table: MEASURES\n") + history.sql());
        // RuntimeSql appends the id to the fixed text, giving "DELETE FROM MEASURES WHERE ID=5" as
        // the expected message shows.
        DataSet temp(*db, QStringLiteral("TempQuery"), RuntimeSql("DELETE FROM MEASURES WHERE ID=").id(5).text());
        QCOMPARE(message([&] { temp.execute(); }),
                 QStringLiteral("TempQuery: no such table: MEASURES\nDELETE FROM MEASURES WHERE ID=5"));
        // NextId reports under its own name and the SQL it builds, not under the name of the data
        // set it was given.
        QCOMPARE(message([&] { NextId(temp, QStringLiteral("MEASURES")); }),
                 QStringLiteral("NextId: no such table: MEASURES\nSELECT MAX(ID) AS ID FROM MEASURES"));

        // Failing as rows are read.
        DataSet overflow(*db, QStringLiteral("PerRemQuery"), QStringLiteral("SELECT abs(-9223372036854775807 - 1)"));
        // A failure while a row is read gives the name and the engine's text, with no SQL after
        // them.
        QCOMPARE(message([&] { overflow.open(); }), QStringLiteral("PerRemQuery: integer overflow"));

        // The database's own work names the database.
        const QString own = message([&] { db->execute(QStringLiteral("COMMIT")); });
        QVERIFY2(own.startsWith(QStringLiteral(":memory:: ")), qPrintable(own));
        QVERIFY2(own.endsWith(QStringLiteral("\nCOMMIT")), qPrintable(own));
        const QString missing = m_fresh->folder() + QStringLiteral("gone.db");
        // Opening a file that does not exist throws, and the message contains the full path.
        QVERIFY(message([&] { Database{missing}; }).contains(missing));
    }

    void locate_movesOrKeepsRow()
    {
        for (int i = 1; i <= 3; ++i)
            addMeasure(i, 1, i, 100 + i);
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES ORDER BY ID"));
        int changes = 0;
        // Counting through the test: open gives 1, each locate(2) adds one, so 3. A failed locate
        // adds nothing, next to id 3 makes 4, and the next past the end adds nothing. Then prior
        // makes 5 and first makes 6. close and locate on a closed set add nothing.
        ds.onCurrentRowChanged(this, [&] { ++changes; });
        ds.open();
        QCOMPARE(changes, 1);
        QVERIFY(ds.locate(2));
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 2);
        QVERIFY(ds.locate(2)); // onto the row already current: still a notification
        QCOMPARE(changes, 3);
        QVERIFY(!ds.locate(99));
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 2);
        QCOMPARE(changes, 3);
        ds.next();
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 3);
        ds.next(); // past the end: stays
        QCOMPARE(ds.asInt(QStringLiteral("ID")), 3);
        ds.prior();
        ds.first();
        QCOMPARE(ds.currentIndex(), 0);
        ds.close();
        QVERIFY(!ds.locate(1));
        QCOMPARE(changes, 6);
    }

    // Each statement that runs counts once; reading and moving in rows
    // already read runs none.
    void statementsRun_countsEveryStatementAndNothingElse()
    {
        const quint64 start = m_db->statementsRun();
        addMeasure(1, 1, 7.5, 101);
        QCOMPARE(m_db->statementsRun(), start + 1);
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES ORDER BY ID"));
        ds.open();
        QCOMPARE(m_db->statementsRun(), start + 2);
        ds.locate(1);
        ds.first();
        QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 7.5);
        QCOMPARE(m_db->statementsRun(), start + 2);
        ds.reopen();
        m_db->execute(QStringLiteral("PRAGMA user_version=3"));
        QCOMPARE(m_db->statementsRun(), start + 4);
    }

    void reads_nullColumnsGiveDefaults()
    {
        m_db->execute(QStringLiteral("INSERT INTO RAZREM (ID) VALUES (1)"));
        DataSet ds(*m_db, QStringLiteral("RazRemQuery"), QStringLiteral("SELECT * FROM RAZREM"));
        ds.open();
        QCOMPARE(ds.asInt(QStringLiteral("DONE")), 0);
        QCOMPARE(ds.asBool(QStringLiteral("DONE")), false);
        QCOMPARE(ds.asString(QStringLiteral("REMINDER")), QString());
        QCOMPARE(ds.asFloat(QStringLiteral("REMINDEDATE")), 0.0);
        // A null date reads as day 0, which converts to midnight on 30 December 1899.
        QCOMPARE(ds.asDateTime(QStringLiteral("DONEDATE")).toQDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
        QVERIFY(ds.isNull(QStringLiteral("REMINDER")));
        // On an empty result every read is its default too.
        DataSet max(*m_db, QStringLiteral("TempQuery"), QStringLiteral("SELECT MAX(ID) AS ID FROM PERREM"));
        max.open();
        QCOMPARE(max.count(), 1);
        QCOMPARE(max.asInt(QStringLiteral("ID")), 0);
        // A field name that is not in the result throws DatabaseError rather than giving a
        // default.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, ds.asInt(QStringLiteral("NOSUCHFIELD")));
    }

    void computeHook_fillsEveryRowAtRead()
    {
        for (int i = 1; i <= 3; ++i)
            addMeasure(i, 1, i, 100 + i);
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES ORDER BY ID"));
        ds.addComputedField(QStringLiteral("DOUBLED"));
        // The hook fills DOUBLED for every row while the rows are read, so after open any row has
        // it. Row 3 has VALUE 3, giving 6.
        ds.onComputeColumns(
            this, [&] { ds.setComputed(QStringLiteral("DOUBLED"), ds.asFloat(QStringLiteral("VALUE")) * 2); });
        ds.open();
        ds.locate(3);
        QCOMPARE(ds.asFloat(QStringLiteral("DOUBLED")), 6.0);
        // The computed field is listed after the stored columns and is marked computed.
        QVERIFY(ds.fields().last().computed);
    }

    void computeHook_byFieldIndex_writesOnlyComputedFields()
    {
        for (int i = 1; i <= 3; ++i)
            addMeasure(i, 1, i, 100 + i);
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES ORDER BY ID"));
        ds.addComputedField(QStringLiteral("DOUBLED"));
        ds.onComputeColumns(this, [&] {
            const int value = ds.fieldIndex(QStringLiteral("VALUE"));
            const int doubled = ds.fieldIndex(QStringLiteral("DOUBLED"));
            // setComputedField writes only into computed fields with a valid index. The three
            // calls that follow, on a stored field, one past the end and -1, change nothing.
            ds.setComputedField(doubled, SqlValues::toDouble(ds.fieldValue(value)) * 2);
            ds.setComputedField(value, 0.0);       // a stored field is left as read
            ds.setComputedField(doubled + 1, 0.0); // no such field
            ds.setComputedField(-1, 0.0);
        });
        ds.open();
        ds.locate(2);
        QCOMPARE(ds.asFloat(QStringLiteral("DOUBLED")), 4.0);
        QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 2.0);
        QCOMPARE(ds.fieldValue(ds.fieldIndex(QStringLiteral("VALUE"))), SqlValue(2.0));
        // An index past the fields gives an empty SqlValue.
        QCOMPARE(ds.fieldValue(99), SqlValue());
        ds.setComputedField(ds.fieldIndex(QStringLiteral("DOUBLED")), 0.0); // only while rows are read
        QCOMPARE(ds.asFloat(QStringLiteral("DOUBLED")), 4.0);
    }

    void displayProperties_surviveReopen()
    {
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES"));
        // Labels and visibility set before open are kept across open and reopen. A field left
        // alone is labelled with its column name.
        ds.setDisplayLabel(QStringLiteral("VALUE"), QStringLiteral("Значение"));
        ds.setVisible(QStringLiteral("ID"), false);
        ds.open();
        ds.reopen();
        const int value = ds.fieldIndex(QStringLiteral("VALUE"));
        QCOMPARE(ds.fields()[value].displayLabel, QStringLiteral("Значение"));
        QVERIFY(!ds.fields()[ds.fieldIndex(QStringLiteral("ID"))].visible);
        QCOMPARE(ds.fields()[ds.fieldIndex(QStringLiteral("WHEN"))].displayLabel, QStringLiteral("WHEN"));
    }

    void parameters_carryHostileTextExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << QStringLiteral("it's \"quoted\" ' OR 1=1 --");
        QTest::newRow("semicolons") << QStringLiteral("a; DROP TABLE JOURNAL; b");
        QTest::newRow("line breaks") << QStringLiteral("first\nsecond\r\nthird\ttab");
        QTest::newRow("non-Latin") << QStringLiteral("Петушок 鱼 🐠 Fisch ü");
        QTest::newRow("empty") << QString();
        // One character repeated 100000 times, to check that a long text is stored and read back
        // whole.
        QTest::newRow("100000 characters") << QString(100000, QChar(0x0416));
    }
    void parameters_carryHostileTextExactly()
    {
        QFETCH(QString, text);
        Statement add(*m_db, QStringLiteral("AddJournalQuery"),
                      QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) VALUES  (:ID, "
                                     ":EVENTTIME, :EVENTMEMO, :PHOTOFILE)"));
        add.setParam(QStringLiteral("ID"), 1);
        // The date is given as a day count, including the fractional part, and must read back as
        // exactly the same number.
        add.setParam(QStringLiteral("EVENTTIME"), DateTime(46000.5));
        add.setParam(QStringLiteral("EVENTMEMO"), text);
        add.setParam(QStringLiteral("PHOTOFILE"), text);
        add.execute();
        DataSet ds(*m_db, QStringLiteral("JournalQuery"),
                   QStringLiteral("SELECT * FROM JOURNAL ORDER BY EVENTTIME DESC"));
        ds.open();
        QCOMPARE(ds.count(), 1);
        QCOMPARE(ds.asString(QStringLiteral("EVENTMEMO")), text);
        QCOMPARE(ds.asString(QStringLiteral("PHOTOFILE")), text);
        QCOMPARE(ds.asDateTime(QStringLiteral("EVENTTIME")).days(), 46000.5);
    }

    void failingStatement_raisesAndKeepsEarlierWrites()
    {
        addMeasure(1, 1, 5, 100);
        Statement bad(*m_db, QStringLiteral("Bad"), QStringLiteral("INSERT INTO NOSUCHTABLE (ID) VALUES (:ID)"));
        bad.setParam(QStringLiteral("ID"), 1);
        try {
            bad.execute();
            QFAIL("no error raised");
        } catch (const DatabaseError& e) {
            QVERIFY(e.message().contains(QStringLiteral("NOSUCHTABLE")));
        }
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES"));
        ds.open();
        // The failed statement runs outside any transaction, so the earlier insert stays.
        QCOMPARE(ds.count(), 1); // no transaction: the earlier insert stays
        // A duplicate identifier fails at step time, not at prepare time.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, addMeasure(1, 1, 6, 101));
        ds.reopen();
        // The duplicate insert failed, so row 1 still holds its first value of 5.
        QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 5.0);
    }

    void transaction_isAllOrNothing()
    {
        addMeasure(1, 1, 5, 100);
        addMeasure(2, 2, 6, 100);
        try {
            // The second update throws before commit, so the Transaction leaves scope uncommitted
            // and its undoing removes the first update as well, as the empty result below shows.
            Transaction t(*m_db);
            Statement(*m_db, QStringLiteral("A"),
                      RuntimeSql("UPDATE measures set REF_P_TYPE=0 WHERE REF_P_TYPE=").id(1).text())
                .execute();
            Statement(*m_db, QStringLiteral("B"), QStringLiteral("UPDATE NOSUCHTABLE SET X=1")).execute();
            t.commit();
            QFAIL("no error raised");
        } catch (const DatabaseError&) {
        }
        QVERIFY(!m_db->inTransaction());
        DataSet ds(*m_db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES WHERE REF_P_TYPE=0"));
        ds.open();
        QCOMPARE(ds.count(), 0); // rolled back
        {
            // The same kind of update, committed this time, stays after the block ends.
            Transaction t(*m_db);
            Statement(*m_db, QStringLiteral("A"), QStringLiteral("UPDATE MEASURES SET REF_P_TYPE=0 WHERE ID=1"))
                .execute();
            t.commit();
        }
        ds.reopen();
        QCOMPARE(ds.count(), 1);
    }

    void database_refusesWhatIsNotADatabase_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing file") << QByteArray() << false;
        // Some bytes repeated 200 times, so the file is large enough that its size alone does not
        // set it apart from a database.
        QTest::newRow("random bytes") << QByteArray("\x13\x37garbage that is no database at all").repeated(200) << true;
        QTest::newRow("text file") << QByteArray("ID;NAME\n1;Fish\n") << true;
    }
    void database_refusesWhatIsNotADatabase()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = m_fresh->folder() + QStringLiteral("other.db");
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Neither content nor a missing file opens as a database.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Database{path});
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The rejected file keeps its bytes exactly, and a missing one is not created.
            QCOMPARE(f.readAll(), content); // nothing was written into it
        } else {
            QVERIFY(!QFile::exists(path)); // nothing was created
        }
    }

    void readOnlyDatabase_refusesWritesAndKeepsData()
    {
        addMeasure(1, 1, 5, 100);
        // The read-write connection closes first, so the read-only one is the only connection on
        // the file.
        m_db.reset();
        Database readOnly(m_fresh->path(), Database::Access::ReadOnly);
        QVERIFY(readOnly.isReadOnly());
        Statement update(readOnly, QStringLiteral("UpdateMeasuresQuery"),
                         QStringLiteral("UPDATE MEASURES  SET VALUE=:VALUE, COMMENT=:COMMENT  WHERE ID=:ID"));
        update.setParam(QStringLiteral("VALUE"), 7.0);
        update.setParam(QStringLiteral("COMMENT"), QStringLiteral("x"));
        update.setParam(QStringLiteral("ID"), 1);
        // The update is refused, and the read below shows the value of 5 left untouched.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, update.execute());
        DataSet ds(readOnly, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES"));
        ds.open();
        QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 5.0);
    }

    void openDatabase_isKnownByItsFilesWhileOpen()
    {
        const QString path = m_fresh->path();
        // A database counts as in use through its own path and through its -wal, -shm and -journal
        // companions, and the upper-case -WAL name below also matches.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QVERIFY2(OpenDatabaseFile::isInUse(path + QLatin1String(suffix)), suffix);
        QVERIFY(OpenDatabaseFile::isInUse(m_fresh->folder() + QStringLiteral("REEFNOTE.DB-WAL")));
        QVERIFY(!OpenDatabaseFile::isInUse(path + QStringLiteral(".bak")));
        QVERIFY(!OpenDatabaseFile::isInUse(QString()));
        FreshDatabase other;
        // A second fresh copy is a different file, and nothing has it open.
        QVERIFY(!OpenDatabaseFile::isInUse(other.path()));
        {
            // A second connection opens and closes on the same file, but the file stays in use
            // until m_db closes as well.
            Database second(path);
        }
        QVERIFY(OpenDatabaseFile::isInUse(path)); // the first connection is still open
        m_db.reset();
        QVERIFY(!OpenDatabaseFile::isInUse(path));
    }

    void folderRefusingNewFiles_opensReadOnly_data()
    {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("writable folder") << QStringList() << false;
        QTest::newRow("neither log nor index can be made") << QStringList{"-wal", "-shm"} << true;
        QTest::newRow("no log") << QStringList{"-wal"} << true;
        QTest::newRow("no log index") << QStringList{"-shm"} << true;
    }
    void folderRefusingNewFiles_opensReadOnly()
    {
        QFETCH(QStringList, blocked);
        QFETCH(bool, readOnly);
        FreshDatabase fresh; // never opened: in rollback journal mode
        QVERIFY(fresh.isValid());
        QCOMPARE(headerJournalMode(fresh.path()), QByteArray("\x01\x01"));
        // Blocking the log, its index, or both makes the open fall back to read-only. Reading the
        // bundled texts still works in every case.
        blockFiles(fresh.path(), blocked);
        {
            Database db(fresh.path());
            QCOMPARE(db.isReadOnly(), readOnly);
            DataSet texts(db, QStringLiteral("Texts"), QStringLiteral("SELECT * FROM resource"));
            texts.open();
            QVERIFY(texts.count() > 0);
            // Where the folder allows the files, the connection is writable and the insert goes
            // through.
            if (readOnly)
                verifyWritesFail(db);
            else
                db.execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTMEMO) VALUES (1, 'saved')"));
        }
        // Switched to the write-ahead log only where its files can be made.
        QCOMPARE(headerJournalMode(fresh.path()), readOnly ? QByteArray("\x01\x01") : QByteArray("\x02\x02"));
    }

    void walDatabaseOnReadOnlyMedium_opensAsItStands_data()
    {
        QTest::addColumn<Database::Access>("access");
        QTest::addColumn<QString>("folder");
        QTest::newRow("for writing") << Database::Access::ReadWrite << QString();
        QTest::newRow("for reading") << Database::Access::ReadOnly << QString();
        QTest::newRow("folder name that needs escaping")
            << Database::Access::ReadWrite << QStringLiteral("диск #1 %20 & x=y");
    }
    void walDatabaseOnReadOnlyMedium_opensAsItStands()
    {
        QFETCH(Database::Access, access);
        QFETCH(QString, folder);
        addMeasure(1, 1, 5, 100);
        // The file was switched to the write-ahead log while m_db had it open, and its header
        // keeps that after close.
        m_db.reset(); // the last connection folds the log into the file and removes it
        QString path = m_fresh->path();
        // The file moves into a subfolder whose name has spaces, non-Latin letters and URI-like
        // characters, and it must still open by its path.
        if (!folder.isEmpty()) {
            QVERIFY(QDir(m_fresh->folder()).mkdir(folder));
            const QString moved = m_fresh->folder() + folder + QDir::separator() + QStringLiteral("reefnote.db");
            QVERIFY(QFile::rename(path, moved));
            path = moved;
        }
        QCOMPARE(headerJournalMode(path), QByteArray("\x02\x02"));
        QVERIFY(!QFile::exists(path + QStringLiteral("-shm")));
        // With neither the log nor its index possible, the database opens read-only even when
        // ReadWrite is asked for, yet it still reads its one row.
        blockFiles(path, {QStringLiteral("-wal"), QStringLiteral("-shm")});
        {
            Database db(path, access);
            QVERIFY(db.isReadOnly());
            DataSet ds(db, QStringLiteral("List"), QStringLiteral("SELECT * FROM MEASURES"));
            ds.open();
            QCOMPARE(ds.count(), 1);
            QCOMPARE(ds.asFloat(QStringLiteral("VALUE")), 5.0);
            verifyWritesFail(db);
        }
        // Opening read-only leaves the header in write-ahead log mode.
        QCOMPARE(headerJournalMode(path), QByteArray("\x02\x02"));
    }

    void tableSql_readsWholeTableInIdentifierOrder()
    {
        DataSet sections(*m_db, QStringLiteral("DBISAMTable1"),
                         DataSet::tableSql(QStringLiteral("REFERENCE"), QStringLiteral("REF_DIC=4")));
        sections.open();
        QVERIFY(sections.count() >= 1);
        int previous = 0;
        // The loop stops while next can still move. next stays on the last row, so a condition
        // that reached the last index would never end.
        for (sections.first(); sections.currentIndex() < sections.count() - 1; sections.next()) {
            QCOMPARE(sections.asInt(QStringLiteral("REF_DIC")), 4);
            // tableSql orders rows by identifier, so each ID must be larger than the one before
            // it. The first must be above 0.
            QVERIFY(sections.asInt(QStringLiteral("ID")) > previous);
            previous = sections.asInt(QStringLiteral("ID"));
        }
    }
};

// The tests need no widgets, so a non-GUI application object is enough to run them.
QTEST_GUILESS_MAIN(DataLayerTest)
#include "DataLayerTest.moc"
