/*
 * Checks the inhabitant logic without any window, on an in-memory copy of the bundled tables
 * seeded with four inhabitants. It covers how the list statement is built from the filter state,
 * how the days-kept count is truncated, how the list follows its category and status lists and
 * switches, and how saving, deleting and opening the journal behave. init gives each test a fresh
 * database, the seed rows, the filter data sets and an Inhabitants object bound to them, and
 * cleanup destroys them in the reverse order. Tests drive Inhabitants directly or move the filter
 * data sets, then read the list's identifiers or the stored columns back.
 */
#include "MemoryDatabase.h"
#include "StoredRows.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "inhabitants/DaysKept.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/InhabitantStatements.h"
#include "inhabitants/Inhabitants.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

// Registers std::optional<int> with Qt's meta-type system so it can be a QTest data column; the
// empty optional stands for a dictionary that has no word to filter on.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The bare list statement, with no condition and no order. Every expected statement is this text
// plus a WHERE and ORDER BY tail, and nothing more when either word is absent.
const QString kBase = QString::fromUtf8(InhabitantSql::HydrobiontsQuery);

// The words of the bundled database: categories 1 (fish) and 4 (corals),
// statuses 2 (in the aquarium) and 8 (in quarantine).
constexpr int kFish = 1, kCorals = 4, kInTank = 2, kQuarantine = 8;

} // namespace

// The inhabitants' list, card writes and journal guard, on the bundled
// tables in memory, without any window.
class InhabitantLogicTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    // The list, filter and edit data sets that Inhabitants reads and positions; they are built
    // before it and must outlive it.
    std::unique_ptr<InhabitantDataSets> lists;
    // A second data set handed to Inhabitants together with the lists; the tests never open it
    // themselves.
    std::unique_ptr<DataSet> temp;
    // The object under test, built last because it takes references to the database, the lists and
    // the spare data set.
    std::unique_ptr<Inhabitants> inhabitants;

    // Adds one HYDROBIONTS row through named parameters. Every seeded row gets the same
    // acquisition day, 45000, and photo name, so only the identifier, the two words and the names
    // differ.
    void insert(int id, int category, int status, const QString& latin, const QString& name)
    {
        Statement st(*db, QStringLiteral("seed"),
                     QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, FIRSTDATE, STATUS, PHOTOFILE) "
                                    "VALUES (:ID, :CAT, :LATINNAME, :NAME, 45000, :STATUS, 'photo.jpg')"));
        st.setParam(QStringLiteral("ID"), id);
        st.setParam(QStringLiteral("CAT"), category);
        st.setParam(QStringLiteral("STATUS"), status);
        st.setParam(QStringLiteral("LATINNAME"), latin);
        st.setParam(QStringLiteral("NAME"), name);
        st.execute();
    }
    // Three fish and one coral: fish 1 and 2 in the aquarium, fish 3 in quarantine, coral 4 in the
    // aquarium. Under the start filter, fish and in the aquarium, only rows 1 and 2 are listed.
    void seed()
    {
        insert(1, kFish, kInTank, QStringLiteral("Zebrasoma flavescens"), QStringLiteral("Жёлтый хирург"));
        insert(2, kFish, kInTank, QStringLiteral("Amphiprion ocellaris"), QStringLiteral("Рыба-клоун"));
        insert(3, kFish, kQuarantine, QStringLiteral("Paracanthurus hepatus"), QStringLiteral("Голубой хирург"));
        insert(4, kCorals, kInTank, QStringLiteral("Euphyllia glabrescens"), QStringLiteral("Эуфиллия"));
    }
    // The identifiers of the list, in its order.
    QList<int> shown() const { return rowIds(inhabitants->list()); }
    // Opens a throwaway data set on sql and returns its row count, which shows whether a row was
    // written or removed.
    int count(const QString& sql) const
    {
        DataSet rows(*db, QStringLiteral("count"), sql);
        rows.open();
        return rows.count();
    }
    // Reads one column of one stored row back as text, straight from the table rather than through
    // the list.
    QString stored(int id, const char* column) const
    {
        return storedValue(*db, QStringLiteral("HYDROBIONTS"), id, column);
    }
    // Builds a card with every text field filled. Its default words, corals in quarantine, differ
    // from the start filter, so a save must move the filter lists for the saved row to stay in
    // view.
    Inhabitants::Card card(const QString& latin, const QString& name, int category = kCorals,
                           int status = kQuarantine) const
    {
        Inhabitants::Card c;
        c.latinName = latin;
        c.name = name;
        c.comment = QStringLiteral("note");
        c.hyperlink = QStringLiteral("www.example.org");
        c.photoFile = QStringLiteral("C:\\Photos\\fish.jpg");
        c.firstDate = DateTime(46000);
        c.categoryId = category;
        c.statusId = status;
        return c;
    }

private Q_SLOTS:
    // Runs before each test, so every test starts from the four seed rows, the first word of each
    // filter list and Latin sorting.
    void init()
    {
        db = memoryDatabase();
        seed();
        lists = std::make_unique<InhabitantDataSets>(*db);
        temp = std::make_unique<DataSet>(*db, QStringLiteral("TempQuery"));
        inhabitants = std::make_unique<Inhabitants>(*db, *lists, *temp);
        // As the main window opens them: the list first, then its filters.
        for (DataSet* ds : {&lists->HydrobiontsQuery, &lists->CatQuery, &lists->StatusQuery, &lists->CatEditQuery,
                            &lists->StatusEditQuery})
            ds->open();
    }
    // Releases in the reverse order of creation: Inhabitants refers to the data sets and the
    // database, and the data sets were built on the database, so nothing is freed while something
    // still refers to it.
    void cleanup()
    {
        inhabitants.reset();
        temp.reset();
        lists.reset();
        db.reset();
    }

    // Each row gives the filter state and the tail expected after the bare statement. A set All
    // switch drops its condition. When either word is absent the statement stays bare whatever the
    // switches, so no row filters on a missing value. The large row shows INT_MAX is written out
    // in full.
    void buildSql_followsTheFilterState_data()
    {
        QTest::addColumn<std::optional<int>>("category");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<bool>("allCategories");
        QTest::addColumn<bool>("allStatuses");
        QTest::addColumn<bool>("latin");
        QTest::addColumn<QString>("tail");
        const std::optional<int> none;
        QTest::newRow("both filters, Latin") << std::optional(3) << std::optional(7) << false << false << true
                                             << " WHERE (CAT=3) AND (STATUS=7) ORDER BY LATINNAME";
        QTest::newRow("both filters, trade name") << std::optional(3) << std::optional(7) << false << false << false
                                                  << " WHERE (CAT=3) AND (STATUS=7) ORDER BY NAME";
        QTest::newRow("every category") << std::optional(3) << std::optional(7) << true << false << true
                                        << " WHERE (STATUS=7) ORDER BY LATINNAME";
        QTest::newRow("every status") << std::optional(3) << std::optional(7) << false << true << false
                                      << " WHERE (CAT=3) ORDER BY NAME";
        QTest::newRow("every word of both: only the order")
            << std::optional(3) << std::optional(7) << true << true << false << " ORDER BY NAME";
        QTest::newRow("large identifiers") << std::optional(2147483647) << std::optional(1000000) << false << false
                                           << true << " WHERE (CAT=2147483647) AND (STATUS=1000000) ORDER BY LATINNAME";
        QTest::newRow("no category word: bare, whatever the switches")
            << none << std::optional(7) << false << false << true << "";
        QTest::newRow("no status word: bare") << std::optional(3) << none << true << true << false << "";
        QTest::newRow("no word at all: bare") << none << none << false << true << true << "";
    }
    void buildSql_followsTheFilterState()
    {
        QFETCH(std::optional<int>, category);
        QFETCH(std::optional<int>, status);
        QFETCH(bool, allCategories);
        QFETCH(bool, allStatuses);
        QFETCH(bool, latin);
        QFETCH(QString, tail);
        // The filter state is passed as category, status, the two All switches and the Latin-sort
        // flag, in that order.
        const QString sql = BuildInhabitantListSql({category, status, allCategories, allStatuses, latin});
        QCOMPARE(sql, kBase + tail);
        // The database takes every text built.
        DataSet list(*db, QStringLiteral("HydrobiontsQuery"), sql);
        list.open();
        QVERIFY(list.isOpen());
    }

    // DaysKept(acquired, now) is now minus acquired in days, truncated toward zero: 46001.5 −
    // 46000.0 = 1.5 gives 1, and 46000.5 − 46002.0 = −1.5 gives −1. An acquisition day of 0 simply
    // counts from day 0, giving 46000. Not a number gives 0, and differences beyond the int range
    // are held at INT_MAX or INT_MIN.
    void daysKept_truncatesTowardZero_data()
    {
        QTest::addColumn<double>("acquired");
        QTest::addColumn<double>("now");
        QTest::addColumn<int>("days");
        QTest::newRow("same moment") << 46000.5 << 46000.5 << 0;
        QTest::newRow("a day and a half ago") << 46000.0 << 46001.5 << 1;
        QTest::newRow("almost a day ago") << 46000.0 << 46000.99 << 0;
        QTest::newRow("less than a day ahead") << 46000.9 << 46000.5 << 0;
        QTest::newRow("more than a day ahead") << 46002.0 << 46000.5 << -1;
        QTest::newRow("never acquired (0)") << 0.0 << 46000.25 << 46000;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 46000.0 << 0;
        QTest::newRow("infinitely far back") << -std::numeric_limits<double>::infinity() << 46000.0 << INT_MAX;
        QTest::newRow("far ahead") << 1e300 << 46000.0 << INT_MIN;
    }
    void daysKept_truncatesTowardZero()
    {
        QFETCH(double, acquired);
        QFETCH(double, now);
        QFETCH(int, days);
        QCOMPARE(DaysKept(DateTime(acquired), DateTime(now)), days);
    }

    // Only rows 1 and 2 pass the start filter. Amphiprion sorts before Zebrasoma, and the first
    // row is current.
    void list_isFilteredByTheFirstWordsAndSortedByLatin()
    {
        QCOMPARE(shown(), (QList<int>{2, 1})); // fish in the aquarium, by Latin name
        QCOMPARE(inhabitants->list().currentIndex(), 0);
        inhabitants->setSortByLatin(false);
        QCOMPARE(shown(), (QList<int>{1, 2})); // Жёлтый before Рыба
    }

    // Moving a filter data set alone rebuilds the list. Quarantine leaves fish 3; corals in
    // quarantine leave nobody; all statuses brings coral 4; all categories as well gives every row
    // by Latin name: Amphiprion 2, Euphyllia 4, Paracanthurus 3, Zebrasoma 1.
    void list_followsItsFilterListsAndSwitches()
    {
        lists->StatusQuery.locate(kQuarantine);
        QCOMPARE(shown(), QList<int>{3});
        lists->CatQuery.locate(kCorals);
        QCOMPARE(shown(), QList<int>());
        inhabitants->setAllStatuses(true);
        QCOMPARE(shown(), QList<int>{4});
        inhabitants->setAllCategories(true);
        QCOMPARE(shown(), (QList<int>{2, 4, 3, 1}));
        // Switched off again, the category that was current filters once more.
        inhabitants->setAllCategories(false);
        QCOMPARE(shown(), QList<int>{4});
    }

    // Whoever re-opens a dictionary's list (the dictionaries editor after a
    // change) rebuilds the inhabitant list through the list's notification.
    void list_followsAReopenedDictionary()
    {
        // With fish 2 moved to the corals, the reopened category list lands on fish, where only
        // fish 1 is still in the aquarium.
        lists->CatQuery.locate(kCorals);
        QCOMPARE(shown(), QList<int>{4});
        db->execute(QStringLiteral("UPDATE HYDROBIONTS SET CAT=4 WHERE ID=2"));
        lists->CatQuery.reopen(); // back on its first word, fish
        QCOMPARE(shown(), QList<int>{1});
    }

    // Dictionary 1 holds the category words and dictionary 2 the status words, both in REFERENCE.
    void list_withAnEmptyDictionaryIsTheBareStatement_data()
    {
        QTest::addColumn<int>("dictionary");
        QTest::newRow("no category") << 1;
        QTest::newRow("no status") << 2;
    }
    void list_withAnEmptyDictionaryIsTheBareStatement()
    {
        QFETCH(int, dictionary);
        // Deleting a dictionary's words and reopening its list leaves that filter without a word.
        db->execute(QStringLiteral("DELETE FROM REFERENCE WHERE REF_DIC=%1").arg(dictionary));
        (dictionary == 1 ? lists->CatQuery : lists->StatusQuery).reopen();
        // The list falls back to the bare statement and shows all four rows, and the filter state
        // keeps no value for the emptied dictionary.
        QCOMPARE(inhabitants->list().sql(), kBase);
        QCOMPARE(inhabitants->list().count(), 4);
        QVERIFY(!(dictionary == 1 ? inhabitants->filter().categoryId : inhabitants->filter().statusId));
    }

    // Each row lacks at least one name; correcting an existing inhabitant needs both.
    void correcting_refusedWithoutBothNames_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("name");
        QTest::newRow("no trade name") << "Amphiprion ocellaris"
                                       << "";
        QTest::newRow("no Latin name") << ""
                                       << "Рыба-клоун";
        QTest::newRow("neither") << ""
                                 << "";
    }
    void correcting_refusedWithoutBothNames()
    {
        QFETCH(QString, latin);
        QFETCH(QString, name);
        // Row 2 is the inhabitant being corrected. The refusal carries 1012, and neither the Latin
        // name nor the note reaches the table.
        const auto result = inhabitants->SaveInhabitant(Inhabitants::Mode::Correcting, card(latin, name), 2);
        QVERIFY(!result.saved());
        QCOMPARE(result.refusedWith, 1012);
        QCOMPARE(stored(2, "LATINNAME"), QStringLiteral("Amphiprion ocellaris"));
        QCOMPARE(stored(2, "COMMENT"), QString());
    }

    // After a correcting save the filter data sets move to the card's words, corals and
    // quarantine, so the list shows only row 2 and keeps it current.
    void correcting_storesTheCardAndShowsItUnderItsWords()
    {
        Inhabitants::Card c = card(QStringLiteral("Amphiprion percula"), QStringLiteral("Перкула"));
        const auto result = inhabitants->SaveInhabitant(Inhabitants::Mode::Correcting, c, 2);
        QVERIFY(result.saved());
        QCOMPARE(result.id, 2);
        QCOMPARE(stored(2, "LATINNAME"), QStringLiteral("Amphiprion percula"));
        QCOMPARE(stored(2, "CAT"), QStringLiteral("4"));
        QCOMPARE(stored(2, "STATUS"), QStringLiteral("8"));
        // The acquisition day is read as a number from the list row, because the stored text gives
        // no numeric comparison.
        QCOMPARE(inhabitants->list().asFloat(QStringLiteral("FIRSTDATE")), 46000.0);
        QCOMPARE(stored(2, "PHOTOFILE"), QStringLiteral("C:\\Photos\\fish.jpg"));
        QCOMPARE(lists->CatQuery.asInt(QStringLiteral("ID")), kCorals);
        QCOMPARE(lists->StatusQuery.asInt(QStringLiteral("ID")), kQuarantine);
        QCOMPARE(shown(), QList<int>{2});
        QCOMPARE(inhabitants->list().asInt(QStringLiteral("ID")), 2);
    }

    // A new inhabitant with one name gets that name in both columns.
    void newInhabitant_oneNameStandsForBoth_data()
    {
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Latin only") << "Betta splendens"
                                    << ""
                                    << "Betta splendens";
        QTest::newRow("trade name only") << ""
                                         << "Петушок"
                                         << "Петушок";
    }
    void newInhabitant_oneNameStandsForBoth()
    {
        QFETCH(QString, latin);
        QFETCH(QString, name);
        QFETCH(QString, stored);
        // The new row gets identifier 5, the next after the four seeded rows. Passing row 2 as the
        // selected inhabitant must leave row 2 untouched.
        const auto result = inhabitants->SaveInhabitant(Inhabitants::Mode::New, card(latin, name), 2);
        QVERIFY(result.saved());
        QCOMPARE(result.id, 5);
        QCOMPARE(this->stored(5, "LATINNAME"), stored);
        QCOMPARE(this->stored(5, "NAME"), stored);
        QCOMPARE(inhabitants->list().asInt(QStringLiteral("ID")), 5);
        QCOMPARE(lists->CatQuery.asInt(QStringLiteral("ID")), kCorals);
        QCOMPARE(lists->StatusQuery.asInt(QStringLiteral("ID")), kQuarantine);
        QCOMPARE(this->stored(2, "LATINNAME"), QStringLiteral("Amphiprion ocellaris")); // the selected one untouched
    }

    void newInhabitant_refusedWithoutAName()
    {
        // With neither name, a new inhabitant is refused with 1013 and no row is added.
        const auto result = inhabitants->SaveInhabitant(Inhabitants::Mode::New, card(QString(), QString()), 2);
        QCOMPARE(result.refusedWith, 1013);
        QCOMPARE(count(QStringLiteral("SELECT * FROM HYDROBIONTS")), 4);
    }

    // Quotes, semicolons, line breaks and non-Latin letters travel as
    // parameters and come back as they went in.
    void save_keepsHostileTextAsItIs()
    {
        // Quotes, a statement separator, a comment mark, a carriage return with line feed,
        // Cyrillic letters and a tab, all in one value.
        const QString hostile = QStringLiteral("O'Brien\"; DROP TABLE HYDROBIONTS; --\r\nстрока\t2 +'x'");
        Inhabitants::Card c = card(hostile, hostile);
        c.comment = hostile;
        c.hyperlink = hostile;
        c.photoFile = hostile;
        // A new inhabitant with 0 as the selected identifier, so no existing row is involved.
        const auto result = inhabitants->SaveInhabitant(Inhabitants::Mode::New, c, 0);
        QVERIFY(result.saved());
        for (const char* column : {"LATINNAME", "NAME", "COMMENT", "HYPERLINK", "PHOTOFILE"})
            QCOMPARE(stored(result.id, column), hostile);
        // The N1 column joins the Latin and trade names as "Latin (trade)", so this proves the
        // list was run again and read back the saved row.
        QCOMPARE(inhabitants->list().asString(QStringLiteral("N1")),
                 hostile + QStringLiteral(" (") + hostile + QLatin1Char(')'));
    }

    // With no word to position the filter lists on (an empty dictionary, a
    // picker giving 0), the list is still run again and shows the change.
    void save_withoutAWordStillShowsTheSavedInhabitant()
    {
        // With the category dictionary emptied, the list is bare and shows all four rows before
        // the save.
        db->execute(QStringLiteral("DELETE FROM REFERENCE WHERE REF_DIC=1"));
        lists->CatQuery.reopen();
        QCOMPARE(inhabitants->list().count(), 4);
        // The card carries 0 for both words, so neither filter list can be positioned; the list
        // must still be run again and stay on row 2.
        const auto result = inhabitants->SaveInhabitant(
            Inhabitants::Mode::Correcting, card(QStringLiteral("Renamed"), QStringLiteral("Другое"), 0, 0), 2);
        QVERIFY(result.saved());
        QCOMPARE(inhabitants->list().asInt(QStringLiteral("ID")), 2);
        QCOMPARE(inhabitants->list().asString(QStringLiteral("LATINNAME")), QStringLiteral("Renamed"));
    }

    // A journal entry for row 2 makes the delete stop before the confirmation is asked.
    void delete_refusedWhileTheJournalHasEntriesThenAsks()
    {
        db->execute(QStringLiteral("INSERT INTO HJOURNAL (ID, REF_HYDROBIONTS, EVENTTIME, EVENTMEMO) "
                                   "VALUES (1, 2, 46000, 'arrived')"));
        int asked = 0;
        const auto confirm = [&asked] {
            ++asked;
            return true;
        };
        QCOMPARE(inhabitants->DeleteInhabitant(2, confirm), Inhabitants::DeleteResult::HasJournal);
        QCOMPARE(asked, 0); // refused before any question
        QCOMPARE(count(QStringLiteral("SELECT * FROM HYDROBIONTS")), 4);

        db->execute(QStringLiteral("DELETE FROM HJOURNAL"));
        // Without journal entries the confirmation is asked once; answering no leaves all four
        // rows.
        QCOMPARE(inhabitants->DeleteInhabitant(2,
                                               [&asked] {
                                                   ++asked;
                                                   return false;
                                               }),
                 Inhabitants::DeleteResult::Cancelled);
        QCOMPARE(asked, 1);
        QCOMPARE(count(QStringLiteral("SELECT * FROM HYDROBIONTS")), 4);

        // Row 1 is current while row 2 is deleted; afterwards the list holds only row 1, at index
        // 0.
        inhabitants->list().locate(1);
        QCOMPARE(inhabitants->DeleteInhabitant(2, confirm), Inhabitants::DeleteResult::Deleted);
        QCOMPARE(asked, 2);
        QCOMPARE(count(QStringLiteral("SELECT * FROM HYDROBIONTS WHERE ID=2")), 0);
        QCOMPARE(shown(), QList<int>{1});
        QCOMPARE(inhabitants->list().currentIndex(), 0);
        // Another inhabitant's journal does not keep this one.
        db->execute(QStringLiteral("INSERT INTO HJOURNAL (ID, REF_HYDROBIONTS, EVENTTIME) VALUES (2, 3, 46000)"));
        QCOMPARE(inhabitants->DeleteInhabitant(1, confirm), Inhabitants::DeleteResult::Deleted);
        QCOMPARE(count(QStringLiteral("SELECT * FROM HJOURNAL")), 1);
    }

    // The opener receives the current row's identifier, Latin name and trade name; row 2 comes
    // first under Latin sorting.
    void openJournal_onlyForAnInhabitant()
    {
        QList<QStringList> opened;
        inhabitants->setJournalOpener([&opened](int id, const QString& latin, const QString& name) {
            opened << QStringList{QString::number(id), latin, name};
        });
        QVERIFY(inhabitants->OpenJournal());
        const QStringList expected{QStringLiteral("2"), QStringLiteral("Amphiprion ocellaris"),
                                   QStringLiteral("Рыба-клоун")};
        QCOMPARE(opened, QList<QStringList>{expected});
        // No seeded inhabitant is in category 5, so the list is empty, OpenJournal returns false
        // and the opener is not called again.
        lists->CatQuery.locate(5); // invertebrates: nobody
        QVERIFY(inhabitants->list().isEmpty());
        QVERIFY(!inhabitants->OpenJournal());
        QCOMPARE(opened.size(), 1);
    }
};

// A test application without widgets, since nothing here creates a window.
QTEST_GUILESS_MAIN(InhabitantLogicTest)
#include "InhabitantLogicTest.moc"
