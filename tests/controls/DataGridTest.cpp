/*
 * Tests a grid view bound to a data set over a fresh database, and the guard that runs handlers
 * and reports their errors through a scripted prompter. Each test gets a new database seeded in
 * init with four journal rows; cleanup releases them in reverse order of creation, so the Database
 * built on the file's path goes first. The full-stop rows pin how error text is finished. The
 * guard test shows that a failing handler stops at the throw, reports once and leaves the guard
 * usable. The grid tests check that grid selection and the data set's current row follow each
 * other both ways, and that an error in a row-change handler is shown without undoing the move.
 */
#include "FreshDatabase.h"
#include "ScriptedPrompter.h"

#include "controls/DataGrid.h"
#include "controls/DataSetModel.h"
#include "controls/HandlerGuard.h"
#include "data/DataSet.h"
#include "data/Database.h"

#include <QItemSelectionModel>
#include <QTest>

// The grid over a data set and the guard that wraps every handler.
class DataGridTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshDatabase> m_fresh;
    std::unique_ptr<Database> m_db;
    ScriptedPrompter m_prompter;

private Q_SLOTS:
    void init()
    {
        m_fresh = std::make_unique<FreshDatabase>();
        m_db = std::make_unique<Database>(m_fresh->path());
        // Rows get IDs 1 to 4 and EVENTTIME 46001 to 46004, so ID 4 has the latest time and heads
        // a descending sort; each memo is "entry" plus its ID.
        for (int i = 1; i <= 4; ++i)
            m_db->execute(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (%1, %2, 'entry %1')")
                              .arg(i)
                              .arg(46000 + i));
        // A new prompter for each test, so the error count starts from zero.
        m_prompter = ScriptedPrompter();
    }
    void cleanup()
    {
        m_db.reset();
        m_fresh.reset();
    }

    // withFullStop adds a full stop after a final letter or digit, and leaves text ending in a
    // full stop, bracket, exclamation mark or space, or empty text, as it is.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "no such table: JOURNAL"
                                << "no such table: JOURNAL.";
        QTest::newRow("digit") << "error 5"
                               << "error 5.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("bracket sorts before") << "failed (x)"
                                              << "failed (x)";
        QTest::newRow("exclamation") << "failed!"
                                     << "failed!";
        QTest::newRow("space") << "failed "
                               << "failed ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(HandlerGuard::withFullStop(text), shown);
    }

    void guard_showsErrorAndSkipsRestOfHandler()
    {
        HandlerGuard guard(m_prompter);
        bool reachedEnd = false;
        // open throws on the missing table inside the guarded lambda, so the assignment after it
        // never runs.
        const bool ok = guard.run([&] {
            DataSet ds(*m_db, QStringLiteral("Bad"), QStringLiteral("SELECT * FROM NOSUCHTABLE"));
            ds.open();
            reachedEnd = true;
        });
        QVERIFY(!ok);
        QVERIFY(!reachedEnd);
        QCOMPARE(m_prompter.errors.size(), 1);
        // The message leads with the data set's name, then the database's text, and gets a full
        // stop at the end.
        QVERIFY(m_prompter.errors[0].startsWith(QStringLiteral("Bad: no such table: NOSUCHTABLE")));
        QVERIFY(m_prompter.errors[0].endsWith(QLatin1Char('.')));
        // After reporting one error, the same guard still returns true for a handler that
        // succeeds.
        QVERIFY(guard.run([] {}));
    }

    void grid_andCurrentRowFollowEachOther()
    {
        HandlerGuard guard(m_prompter);
        // With the descending sort, row 0 holds ID 4 (EVENTTIME 46004) and row 2 holds ID 2.
        DataSet ds(*m_db, QStringLiteral("JournalQuery"),
                   QStringLiteral("SELECT * FROM JOURNAL ORDER BY EVENTTIME DESC"));
        ds.setDisplayKind(QStringLiteral("EVENTTIME"), FieldKind::DateTime);
        ds.setDisplayLabel(QStringLiteral("EVENTMEMO"), QStringLiteral("Запись"));
        ds.setVisible(QStringLiteral("ID"), false);
        QStringList seen;
        // seen collects the memo of the current row at each row change.
        ds.onCurrentRowChanged(this, [&] { seen << ds.asString(QStringLiteral("EVENTMEMO")); });
        DataGrid grid(guard);
        grid.setDataSet(&ds);
        ds.open();
        QCOMPARE(grid.model()->rowCount(), 4);
        // Opening makes the first row current, and the grid follows it.
        QCOMPARE(grid.currentIndex().row(), 0);
        const int memo = grid.columnOf(QStringLiteral("EVENTMEMO"));
        QCOMPARE(grid.model()->headerData(memo, Qt::Horizontal).toString(), QStringLiteral("Запись"));
        // A hidden field is no column of the grid, so nothing reads it out.
        QCOMPARE(grid.columnOf(QStringLiteral("ID")), -1);
        // Only visible fields become columns, so hiding ID leaves one column fewer than the data
        // set has fields.
        QCOMPARE(grid.model()->columnCount(), ds.fields().size() - 1);
        const int time = ds.fieldIndex(QStringLiteral("EVENTTIME"));
        // displayText takes the data set's field index, not the grid column; row 0 holds 46004,
        // shown through the DateTime kind set above.
        QCOMPARE(grid.dataModel()->displayText(0, time), DateTime(46004).toText());

        // Choosing a row in the grid moves the data set.
        grid.selectionModel()->setCurrentIndex(grid.model()->index(2, memo),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Grid row 2 is ID 2 under the descending sort, so the handler saw "entry 2".
        QCOMPARE(ds.currentIndex(), 2);
        QCOMPARE(seen.last(), QStringLiteral("entry 2"));
        // Moving the data set selects the row in the grid.
        ds.locate(4);
        // Row 0 holds ID 4, which the locate call is expected to reach, so the grid's current row
        // goes back to 0.
        QCOMPARE(grid.currentIndex().row(), 0);
        // A language change renames the column at once.
        ds.setDisplayLabel(QStringLiteral("EVENTMEMO"), QStringLiteral("Entry"));
        QCOMPARE(grid.model()->headerData(memo, Qt::Horizontal).toString(), QStringLiteral("Entry"));
        ds.close();
        // Closing the data set empties the model.
        QCOMPARE(grid.model()->rowCount(), 0);
    }

    void grid_errorInRowChangeIsShownAndGridStaysUsable()
    {
        HandlerGuard guard(m_prompter);
        DataSet ds(*m_db, QStringLiteral("JournalQuery"), QStringLiteral("SELECT * FROM JOURNAL ORDER BY ID"));
        // This data set reads a table that does not exist, so every reopen throws.
        DataSet dependent(*m_db, QStringLiteral("Dependent"), QStringLiteral("SELECT * FROM NOSUCHTABLE"));
        DataGrid grid(guard);
        grid.setDataSet(&ds);
        ds.open();
        // Connected after open, so the open does not call it; only the selection change below
        // does.
        ds.onCurrentRowChanged(this, [&] { dependent.reopen(); });
        grid.selectionModel()->setCurrentIndex(grid.model()->index(1, 0),
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCOMPARE(m_prompter.errors.size(), 1);
        // Exactly one error is shown, and the move to row 1 still stands although its handler
        // failed.
        QCOMPARE(ds.currentIndex(), 1);
    }
};

// This class gets its own main, not a run function like the other control tests.
QTEST_MAIN(DataGridTest)
#include "DataGridTest.moc"
