/*
 * Checks the photo reference helpers and the Journal class on a fresh database, with no window
 * involved. The reference helpers split a stored reference into directory and file name, resolve
 * bare names against the photos folder, shorten paths that lie directly in that folder, and copy
 * pictures into it without overwriting. The Journal tests build a list DataSet from the journal
 * SQL and a scratch DataSet, and pass both to Journal. After each add, save or delete they read
 * entries back through that list, newest moment first. For inhabitant journals the owner is set
 * with setOwner before the list is opened or reopened, and the list shows only that owner's rows.
 */
#include "FreshDatabase.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "journal/Journal.h"
#include "journal/JournalStatements.h"
#include "photos/PhotoReferences.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace PhotoReferences;

// The journal's writes and the photo reference rules, without any window.
class JournalLogicTest : public QObject {
    Q_OBJECT

    static QString sep() { return QString(QDir::separator()); }

private Q_SLOTS:
    // Each row pairs a reference with its expected directory part. The part runs up to and
    // including the last backslash, drive colon or native separator, and is empty when none
    // appears.
    void directoryPart_endsAtLastSeparator_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("directory");
        QTest::newRow("bare name") << "fish.jpg"
                                   << "";
        QTest::newRow("backslash path") << "C:\\Photos\\fish.jpg"
                                        << "C:\\Photos\\";
        QTest::newRow("drive only") << "C:fish.jpg"
                                    << "C:";
        QTest::newRow("one backslash") << "\\fish.jpg"
                                       << "\\";
        QTest::newRow("native path") << sep() + "home" + sep() + "fish.jpg" << sep() + "home" + sep();
        QTest::newRow("empty") << ""
                               << "";
    }
    void directoryPart_endsAtLastSeparator()
    {
        QFETCH(QString, reference);
        QFETCH(QString, directory);
        QCOMPARE(directoryPart(reference), directory);
        // The split loses nothing: the directory part plus the file name part rebuilds the
        // reference, e.g. "C:\Photos\" plus "fish.jpg".
        QCOMPARE(directoryPart(reference) + fileNamePart(reference), reference);
    }

    // References are resolved against "<sep>data<sep>Photos<sep>". A bare name gets that folder in
    // front, and a reference already carrying a drive and folders comes back as it is.
    void resolve_bareNamesLieInThePhotosFolder_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("resolved");
        const QString folder = sep() + "data" + sep() + "Photos" + sep();
        QTest::newRow("bare name") << "fish.jpg" << folder + "fish.jpg";
        // A lone leading backslash is not taken as a full path: "\fish.jpg" becomes the folder
        // followed by "\fish.jpg", backslash kept.
        QTest::newRow("one-character folder keeps its backslash") << "\\fish.jpg" << folder + "\\fish.jpg";
        QTest::newRow("full path") << "C:\\Other\\fish.jpg"
                                   << "C:\\Other\\fish.jpg";
        // Cyrillic letters and spaces pass through without escaping or any change of case.
        QTest::newRow("non-Latin name with spaces") << "мой петушок.jpg" << folder + "мой петушок.jpg";
    }
    void resolve_bareNamesLieInThePhotosFolder()
    {
        QFETCH(QString, reference);
        QFETCH(QString, resolved);
        QCOMPARE(ResolvePhotoPath(sep() + "data" + sep() + "Photos" + sep(), reference), resolved);
    }

    // Only a file lying directly in the folder is shortened to its bare name. A file in a
    // subfolder, one whose folder differs only in letter case, and an empty reference all come
    // back unchanged.
    void normalize_shortensOnlyFilesDirectlyInTheFolder()
    {
        const QString folder = sep() + "data" + sep() + "Photos" + sep();
        QCOMPARE(NormalizePhotoReference(folder, folder + "fish.jpg"), QStringLiteral("fish.jpg"));
        const QString sub = folder + "2026" + sep() + "fish.jpg";
        QCOMPARE(NormalizePhotoReference(folder, sub), sub);
        const QString otherCase = sep() + "data" + sep() + "photos" + sep() + "fish.jpg";
        // The folder comparison is case-sensitive: "photos" does not match "Photos".
        QCOMPARE(NormalizePhotoReference(folder, otherCase), otherCase);
        QCOMPARE(NormalizePhotoReference(folder, QString()), QString());
    }

    // CopyIntoPhotosFolder returns a status, the reference to store from then on, and an error
    // text for failures.
    void copy_neverOverwritesAndReportsFailure()
    {
        QTemporaryDir dir;
        const QString photos = dir.filePath(QStringLiteral("Photos")) + sep();
        QVERIFY(QDir().mkpath(photos));
        const QString source = dir.filePath(QStringLiteral("снимок 1.jpg"));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("picture");
        }
        // A fresh copy reports Copied, and its reference becomes the bare name because the copy
        // now lies directly in the photos folder.
        auto copied = CopyIntoPhotosFolder(photos, source);
        QCOMPARE(copied.status, CopyResult::Status::Copied);
        QCOMPARE(copied.reference, QStringLiteral("снимок 1.jpg"));
        QVERIFY(QFile::exists(photos + "снимок 1.jpg"));

        {
            // The source is rewritten with other bytes so that a later read shows which content
            // the folder's file holds.
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("another picture");
        }
        // A second copy under a name already taken reports AlreadyThere, keeps the full source
        // path as the reference, and leaves the first bytes ("picture") in the folder.
        auto again = CopyIntoPhotosFolder(photos, source);
        QCOMPARE(again.status, CopyResult::Status::AlreadyThere);
        QCOMPARE(again.reference, source);
        QFile kept(photos + "снимок 1.jpg");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("picture"));

        // A missing source gives Failed with the source path kept and a non-empty error, and no
        // file appears in the folder.
        auto missingSource = CopyIntoPhotosFolder(photos, dir.filePath(QStringLiteral("gone.jpg")));
        QCOMPARE(missingSource.status, CopyResult::Status::Failed);
        QCOMPARE(missingSource.reference, dir.filePath(QStringLiteral("gone.jpg")));
        QVERIFY(!missingSource.error.isEmpty());
        QVERIFY(!QFile::exists(photos + "gone.jpg"));

        // A photos folder that does not exist also gives Failed, and the reference stays the
        // source path.
        auto missingFolder = CopyIntoPhotosFolder(dir.filePath(QStringLiteral("nowhere")) + sep(), source);
        QCOMPARE(missingFolder.status, CopyResult::Status::Failed);
        QCOMPARE(missingFolder.reference, source);
    }

    void copy_refusesTheNamesOfTheOpenDatabase()
    {
        FreshDatabase fresh;
        QVERIFY(fresh.isValid());
        // While this Database is open, a copy into its folder under one of the database's file
        // names is refused.
        auto db = std::make_unique<Database>(fresh.path());
        // The photos folder set to the program's own folder, and a picture that happens to bear a database name.
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("reefnote.db-journal"));
        {
            QFile f(source);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("picture");
        }
        const auto refused = CopyIntoPhotosFolder(fresh.folder(), source);
        QCOMPARE(refused.status, CopyResult::Status::Failed);
        QCOMPARE(refused.reference, source);
        QVERIFY(!QFile::exists(fresh.folder() + QStringLiteral("reefnote.db-journal")));
        db.reset(); // closed, the name is free again
        // Once the database is closed, the same copy succeeds. The refusal therefore depends on
        // the database being open, not on the name alone.
        QCOMPARE(CopyIntoPhotosFolder(fresh.folder(), source).status, CopyResult::Status::Copied);
    }

    void entries_addSaveDelete()
    {
        FreshDatabase fresh;
        Database db(fresh.path());
        // The list runs JournalQuery. temp is a scratch DataSet given no SQL. Journal writes
        // through db and works with both.
        DataSet list(db, QStringLiteral("JournalQuery"), QString::fromUtf8(JournalSql::JournalQuery));
        DataSet temp(db, QStringLiteral("TempQuery"));
        list.open();
        int reopened = 0;
        // Counts how often the list is opened again, so the first add can be checked to reopen it
        // exactly once.
        list.onAfterOpen(this, [&] { ++reopened; });
        Journal journal(db, Journal::Aquarium, list, temp);

        // IDs start at 1 on an empty table, and the second add gets 2.
        const int first = journal.AddJournalEntry(DateTime(46000.25), QStringLiteral("water change"));
        QCOMPARE(first, 1);
        QCOMPARE(reopened, 1);
        const int older = journal.AddJournalEntry(DateTime(45000), QString());
        QCOMPARE(older, 2);
        QCOMPARE(list.count(), 2);
        // After both adds, the list's current row is its first: entry 1 at day count 46000.25,
        // although entry 2 was added later.
        QCOMPARE(list.asInt(QStringLiteral("ID")), first); // newest moment first
        QCOMPARE(list.asString(QStringLiteral("PHOTOFILE")), QString());

        // The memo holds a quote, a semicolon, an SQL comment, a line break, Cyrillic and a double
        // quote. It must read back byte for byte, and the JOURNAL table must still answer
        // afterwards.
        const QString hostile = QStringLiteral("'; DROP TABLE JOURNAL; --\nстрока 2 \"x\"");
        journal.SaveJournalEntry(older, hostile, QStringLiteral("fish.jpg"));
        // The list is reopened so the saved row is fetched anew before it is compared.
        list.reopen();
        QVERIFY(list.locate(older));
        QCOMPARE(list.asString(QStringLiteral("EVENTMEMO")), hostile);
        QCOMPARE(list.asString(QStringLiteral("PHOTOFILE")), QStringLiteral("fish.jpg"));
        // A save changes only the memo and photo. EVENTTIME keeps the day count 45000 the entry
        // was added with.
        QCOMPARE(list.asDateTime(QStringLiteral("EVENTTIME")).days(), 45000.0); // the moment never changes

        // Deleting the newer entry leaves one row, and the remaining older entry is the current
        // one.
        journal.DeleteJournalEntry(first);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.asInt(QStringLiteral("ID")), older);
    }

    // The same operations over an inhabitant's journal: each entry belongs to
    // the owner set when it was added, and the list shows one owner's entries.
    void inhabitantEntries_belongToTheirOwner()
    {
        FreshDatabase fresh;
        Database db(fresh.path());
        // HJournalQuery lists rows of HJOURNAL for one owner. The owner is set through setOwner
        // before open here, so the list starts filtered to owner 5.
        DataSet list(db, QStringLiteral("HJournalQuery"), QString::fromUtf8(JournalSql::HJournalQuery));
        DataSet temp(db, QStringLiteral("TempQuery"));
        Journal journal(db, Journal::OfInhabitant, list, temp);

        journal.setOwner(5);
        list.open();
        // Owner 5 has no entries on a fresh database.
        QCOMPARE(list.count(), 0);
        const int first = journal.AddJournalEntry(DateTime(46000.5), QStringLiteral("bought"));
        const int second = journal.AddJournalEntry(DateTime(46001.5), QString());
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.asInt(QStringLiteral("ID")), second); // newest moment first

        // After switching to owner 6 and reopening, none of owner 5's rows show. IDs still
        // continue from the whole table.
        journal.setOwner(6);
        list.reopen();
        QCOMPARE(list.count(), 0);
        const int other = journal.AddJournalEntry(DateTime(46000), QStringLiteral("another fish"));
        QCOMPARE(other, 3); // one numbering over the whole table
        QCOMPARE(list.count(), 1);
        // A new row records the owner that was set when it was added, in REF_HYDROBIONTS.
        QCOMPARE(list.asInt(QStringLiteral("REF_HYDROBIONTS")), 6);

        // Entry 3 is saved while owner 6 is set. Switching back to owner 5 then shows its two
        // rows, and entry 3 is not among them.
        journal.SaveJournalEntry(other, QStringLiteral("moved to the quarantine"), QStringLiteral("q.jpg"));
        journal.setOwner(5);
        list.reopen();
        QCOMPARE(list.count(), 2);
        QVERIFY(!list.locate(other));
        // Deleting owner 5's first entry leaves its second as the current row.
        journal.DeleteJournalEntry(first);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.asInt(QStringLiteral("ID")), second);

        // An unfiltered query over HJOURNAL shows that one row was deleted. It also shows that
        // saving entry 3 changed its memo and photo but kept its moment 46000.
        DataSet all(db, QStringLiteral("Check"), QStringLiteral("SELECT * FROM HJOURNAL ORDER BY ID"));
        all.open();
        QCOMPARE(all.count(), 2);
        QVERIFY(all.locate(other));
        QCOMPARE(all.asString(QStringLiteral("EVENTMEMO")), QStringLiteral("moved to the quarantine"));
        QCOMPARE(all.asString(QStringLiteral("PHOTOFILE")), QStringLiteral("q.jpg"));
        QCOMPARE(all.asDateTime(QStringLiteral("EVENTTIME")).days(), 46000.0);
        // Running the aquarium's query on the same database finds none of the inhabitant entries.
        DataSet aquarium(db, QStringLiteral("Check"), QString::fromUtf8(JournalSql::JournalQuery));
        aquarium.open();
        QCOMPARE(aquarium.count(), 0); // the aquarium's journal is another table
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(JournalLogicTest)
#include "JournalLogicTest.moc"
