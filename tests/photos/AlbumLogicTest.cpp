/*
 * Tests PhotoAlbum's section, photo-list, save and delete logic against an in-memory database,
 * with no window involved. Each test function gets a fresh database, the album's list datasets, a
 * scratch dataset and the album, built in init and torn down in cleanup. Tests usually seed
 * PHOTOALBUM rows straight through SQL before the lists are opened, so that opening them sees the
 * rows. They then check which photo IDs the album's photo dataset shows, in what order, and which
 * row is current. They also check where the section picker stands and what SavePhoto and
 * DeletePhoto left in the table.
 */
#include "MemoryDatabase.h"
#include "StoredRows.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoAlbum.h"

#include <QTest>

namespace {

// The sections of the bundled database, in their order.
constexpr int kOverview = 3, kInhabitants = 12, kEquipment = 13, kOther = 14;

// Builds a DateTime at midnight of the given day, for seeding and for expected values.
DateTime day(int y, int m, int d)
{
    return DateTime::fromDate(QDate(y, m, d));
}

} // namespace

// The album's sections, photo list and writes, on the bundled tables in
// memory, without any window.
class AlbumLogicTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Database> db;
    std::unique_ptr<AlbumDataSets> lists;
    std::unique_ptr<DataSet> temp;
    std::unique_ptr<PhotoAlbum> album;

    // Writes a row directly with a parameterised statement, bypassing PhotoAlbum, so tests control
    // IDs and dates; MEMORIES is always the empty literal and the file defaults to a null QString.
    void insert(int id, int section, DateTime date, const QString& name, const QString& file = QString())
    {
        Statement st(*db, QStringLiteral("seed"),
                     QStringLiteral("INSERT INTO PHOTOALBUM (ID, REF_REFERENCE, PHOTOFILE, PHOTONAME, PHOTODATE, "
                                    "MEMORIES) VALUES (:ID, :REF_REFERENCE, :PHOTOFILE, :PHOTONAME, :PHOTODATE, '')"));
        st.setParam(QStringLiteral("ID"), id);
        st.setParam(QStringLiteral("REF_REFERENCE"), section);
        st.setParam(QStringLiteral("PHOTOFILE"), file);
        st.setParam(QStringLiteral("PHOTONAME"), name);
        st.setParam(QStringLiteral("PHOTODATE"), date);
        st.execute();
    }
    // Five photos: three in the overview, one of the inhabitants, one of the equipment.
    void seed()
    {
        // Within the overview the newest date is June 1 (id 2), then May 31 (id 3), then March 1
        // (id 1), which gives the expected order {2, 3, 1} used throughout.
        insert(1, kOverview, day(2025, 3, 1), QStringLiteral("весна"), QStringLiteral("spring.jpg"));
        insert(2, kOverview, day(2025, 6, 1), QStringLiteral("лето, первое"));
        insert(3, kOverview, day(2025, 5, 31), QStringLiteral("лето, второе"));
        insert(4, kInhabitants, day(2025, 5, 5), QStringLiteral("клоун"));
        insert(5, kEquipment, day(2024, 1, 1), QStringLiteral("насос"));
    }
    void openLists()
    {
        // Opens the sections, the photo list and the picker in this order.
        for (DataSet* ds : {&lists->PhotoAlbumCategoryQuery, &lists->PhotoalbumQuery, &lists->DBISAMTable1})
            ds->open();
    }
    // IDs of the album's photo dataset, in the order it currently holds them.
    QList<int> shown() const { return rowIds(album->photos()); }
    QString stored(int id, const char* column) const
    {
        return storedValue(*db, QStringLiteral("PHOTOALBUM"), id, column);
    }
    int currentSection() const { return lists->PhotoAlbumCategoryQuery.asInt(QStringLiteral("ID")); }
    int currentPhoto() const { return album->photos().asInt(QStringLiteral("ID")); }
    int pickedSection() const { return lists->DBISAMTable1.asInt(QStringLiteral("ID")); }

    // A complete Photo with a fixed file and note and, by default, August 20, 2025, which is newer
    // than every seeded date, so a saved photo lands first in its section.
    static PhotoAlbum::Photo photo(int section, const QString& name, DateTime date = day(2025, 8, 20))
    {
        PhotoAlbum::Photo p;
        p.sectionId = section;
        p.photoFile = QStringLiteral("reef.jpg");
        p.name = name;
        p.date = date;
        p.memories = QStringLiteral("заметка");
        return p;
    }

private Q_SLOTS:
    // Runs before each test function and before each data row, so no test sees another's rows.
    void init()
    {
        db = memoryDatabase();
        lists = std::make_unique<AlbumDataSets>(*db);
        temp = std::make_unique<DataSet>(*db, QStringLiteral("TempQuery"));
        album = std::make_unique<PhotoAlbum>(*db, *lists, *temp);
    }
    // Destroys in the reverse order of init, so each object goes before the ones passed to its
    // constructor.
    void cleanup()
    {
        album.reset();
        temp.reset();
        lists.reset();
        db.reset();
    }

    void open_showsTheFirstSectionNewestFirst()
    {
        seed();
        openLists();
        // Opening the sections alone selects the overview, runs its photos newest first, makes the
        // first of them current and moves the picker to the same section.
        QCOMPARE(currentSection(), kOverview);
        QCOMPARE(shown(), (QList<int>{2, 3, 1}));
        QCOMPARE(currentPhoto(), 2);
        QCOMPARE(pickedSection(), kOverview);
    }

    void sectionChange_runsItsPhotosAndMovesThePicker_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QList<int>>("photos");
        QTest::newRow("inhabitants") << kInhabitants << QList<int>{4};
        QTest::newRow("equipment") << kEquipment << QList<int>{5};
        QTest::newRow("no photos") << kOther << QList<int>{};
        QTest::newRow("back to the overview") << kOverview << QList<int>{2, 3, 1};
    }
    void sectionChange_runsItsPhotosAndMovesThePicker()
    {
        QFETCH(int, section);
        QFETCH(QList<int>, photos);
        seed();
        openLists();
        // Leaves the first section before the locate under test, so the overview row checks a real
        // return rather than staying put.
        lists->PhotoAlbumCategoryQuery.locate(kEquipment);
        QVERIFY(lists->PhotoAlbumCategoryQuery.locate(section));
        QCOMPARE(shown(), photos);
        // An empty result has no current row (-1); otherwise the first, newest photo is current.
        QCOMPARE(album->photos().currentIndex(), photos.isEmpty() ? -1 : 0);
        QCOMPARE(pickedSection(), section);
        // The photo query's REF_REFERENCE parameter is bound to the section as a 64-bit value.
        QCOMPARE(album->photos().param(QStringLiteral("REF_REFERENCE")), SqlValue(qint64(section)));
    }

    // A re-open of the sections (after the dictionaries editor moved one)
    // runs the photo list again, with what the database holds now.
    void sectionsReopened_runThePhotoListAgain()
    {
        seed();
        openLists();
        // Row 6 is added after the list ran, so it is not shown until the sections are reopened;
        // its 2026 date then puts it first.
        insert(6, kOverview, day(2026, 1, 1), QStringLiteral("новое"));
        QCOMPARE(shown(), (QList<int>{2, 3, 1}));
        lists->PhotoAlbumCategoryQuery.reopen();
        QCOMPARE(shown(), (QList<int>{6, 2, 3, 1}));
    }

    // The picker is left alone while it is not open or has no words.
    void sectionChange_beforeThePickerOpens()
    {
        seed();
        lists->PhotoAlbumCategoryQuery.open();
        QCOMPARE(shown(), (QList<int>{2, 3, 1}));
        // The picker stays closed, yet moving the sections still reruns the photo list.
        QVERIFY(!lists->DBISAMTable1.isOpen());
        lists->PhotoAlbumCategoryQuery.locate(kInhabitants);
        QCOMPARE(shown(), QList<int>{4});
    }

    void save_correcting_storesEveryFieldAndKeepsThePhotoCurrent()
    {
        seed();
        openLists();
        lists->PhotoAlbumCategoryQuery.locate(kOverview);
        album->photos().locate(3);
        // June 2, 17:30 is newer than June 1, so after saving, photo 3 moves ahead: {3, 2, 1}; the
        // stored date keeps only the day.
        PhotoAlbum::Photo changed = photo(kOverview, QStringLiteral("лето, исправлено"),
                                          DateTime::fromDateAndTime(QDate(2025, 6, 2), QTime(17, 30)));
        QCOMPARE(album->SavePhoto(PhotoAlbum::Mode::Correcting, 3, changed), 3);
        QCOMPARE(stored(3, "PHOTONAME"), QStringLiteral("лето, исправлено"));
        QCOMPARE(stored(3, "PHOTOFILE"), QStringLiteral("reef.jpg"));
        QCOMPARE(stored(3, "MEMORIES"), QStringLiteral("заметка"));
        QCOMPARE(stored(3, "REF_REFERENCE"), QString::number(kOverview));
        // The date at midnight.
        QCOMPARE(stored(3, "PHOTODATE"), QString::number(day(2025, 6, 2).days()));
        QCOMPARE(shown(), (QList<int>{3, 2, 1}));
        QCOMPARE(currentPhoto(), 3);
        QCOMPARE(stored(2, "PHOTONAME"), QStringLiteral("лето, первое"));
    }

    // Picking another section while correcting moves the photo there: the
    // sections then stand on that section and the photo is selected in it.
    void save_correctingWithAnotherSection_movesThePhoto()
    {
        seed();
        openLists();
        album->photos().locate(1);
        // Photo 1 takes the default date of August 20, which is newer than photo 4's May 5, so
        // inhabitants shows {1, 4} and the overview keeps {2, 3}.
        QCOMPARE(album->SavePhoto(PhotoAlbum::Mode::Correcting, 1, photo(kInhabitants, QStringLiteral("весна"))), 1);
        QCOMPARE(currentSection(), kInhabitants);
        QCOMPARE(pickedSection(), kInhabitants);
        QCOMPARE(shown(), (QList<int>{1, 4}));
        QCOMPARE(currentPhoto(), 1);
        lists->PhotoAlbumCategoryQuery.locate(kOverview);
        QCOMPARE(shown(), (QList<int>{2, 3}));
    }

    void save_new_takesTheNextIdentifierInThePickedSection_data()
    {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<int>("expectedId");
        QTest::newRow("empty album") << false << 1;
        QTest::newRow("after five photos") << true << 6;
    }
    void save_new_takesTheNextIdentifierInThePickedSection()
    {
        QFETCH(bool, seeded);
        QFETCH(int, expectedId);
        if (seeded)
            seed();
        openLists();
        // The new ID is one above the largest stored: 1 in an empty table, 6 after IDs 1 to 5.
        // Sections and current photo follow the saved photo's section.
        const int id =
            album->SavePhoto(PhotoAlbum::Mode::New, currentPhoto(), photo(kEquipment, QStringLiteral("фильтр")));
        QCOMPARE(id, expectedId);
        QCOMPARE(stored(id, "PHOTONAME"), QStringLiteral("фильтр"));
        QCOMPARE(currentSection(), kEquipment);
        QCOMPARE(currentPhoto(), id);
        // The photo it was begun from stays as it was.
        if (seeded)
            QCOMPARE(stored(2, "PHOTONAME"), QStringLiteral("лето, первое"));
    }

    // Nothing is checked: empty fields are stored empty.
    void save_new_storesEmptyFieldsAsTheyAre()
    {
        openLists();
        PhotoAlbum::Photo empty;
        empty.sectionId = kOther;
        // A default Photo has empty texts and a zero date, which is stored as "0".
        const int id = album->SavePhoto(PhotoAlbum::Mode::New, 0, empty);
        for (const char* column : {"PHOTONAME", "PHOTOFILE", "MEMORIES"})
            QCOMPARE(stored(id, column), QString());
        QCOMPARE(stored(id, "PHOTODATE"), QStringLiteral("0"));
        QCOMPARE(shown(), QList<int>{id});
    }

    // Quotes, semicolons and the signs of statements are stored as given.
    void save_keepsHostileTextInEveryField()
    {
        seed();
        openLists();
        // Holds quotes, semicolons, a comment sign, a named-parameter lookalike, non-ASCII text
        // and backslashes; each must come back unchanged.
        const QString hostile = QStringLiteral("O'Hara\"; DROP TABLE PHOTOALBUM; -- +'x' :ID ✓\n\\\\share\\a.jpg");
        PhotoAlbum::Photo p = photo(kOverview, hostile);
        p.photoFile = hostile;
        p.memories = hostile + hostile;
        const int id = album->SavePhoto(PhotoAlbum::Mode::New, 0, p);
        QCOMPARE(stored(id, "PHOTONAME"), hostile);
        QCOMPARE(stored(id, "PHOTOFILE"), hostile);
        QCOMPARE(stored(id, "MEMORIES"), hostile + hostile);
        album->SavePhoto(PhotoAlbum::Mode::Correcting, id, p);
        QCOMPARE(stored(id, "PHOTONAME"), hostile);
        // Three overview photos plus the new one.
        QCOMPARE(shown().size(), 4);
    }

    void delete_removesThePhotoAndShowsTheNewest()
    {
        seed();
        openLists();
        album->photos().locate(3);
        // Deleting the current photo reruns the list, and its newest row, photo 2, becomes
        // current.
        album->DeletePhoto(3);
        QCOMPARE(stored(3, "PHOTONAME"), QStringLiteral("<none>"));
        QCOMPARE(shown(), (QList<int>{2, 1}));
        QCOMPARE(currentPhoto(), 2);
        // The largest identifier deleted is handed out again.
        album->DeletePhoto(5);
        QCOMPARE(album->SavePhoto(PhotoAlbum::Mode::New, 0, photo(kOverview, QStringLiteral("x"))), 5);
    }

    // In the user's date format, without the time of day, with exactly two
    // spaces before the name and nothing else added.
    void deleteQuestion_joinsItsParts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name") << QStringLiteral("Риф весной") << QTime(0, 0)
                              << QStringLiteral("Удалить \"01.03.2025  Риф весной\"?");
        QTest::newRow("no name") << QString() << QTime(0, 0) << QStringLiteral("Удалить \"01.03.2025  \"?");
        QTest::newRow("spaces and quotes kept")
            << QStringLiteral(" \"a\" ") << QTime(0, 0) << QStringLiteral("Удалить \"01.03.2025   \"a\" \"?");
        QTest::newRow("time of day left out")
            << QStringLiteral("x") << QTime(9, 15) << QStringLiteral("Удалить \"01.03.2025  x\"?");
    }
    void deleteQuestion_joinsItsParts()
    {
        QFETCH(QString, name);
        QFETCH(QTime, time);
        QFETCH(QString, expected);
        // The Russian locale gives the dd.MM.yyyy date. The default is restored before QCOMPARE,
        // because a failing compare returns at once and would leave the locale set for later
        // tests.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const QString question =
            PhotoAlbum::DeleteQuestion(QStringLiteral("Удалить \""), DateTime::fromDateAndTime(QDate(2025, 3, 1), time),
                                       name, QStringLiteral("\"?"));
        QLocale::setDefault(QLocale::system());
        QCOMPARE(question, expected);
    }
};

QTEST_GUILESS_MAIN(AlbumLogicTest)
#include "AlbumLogicTest.moc"
