/*
 * Exercises the note writes of Notes (create, save, rename, delete) and its delete question
 * directly against the MEMOS table. init builds a fresh database, the note data sets, a scratch
 * DataSet and a Notes object over them, opens MemosTable and counts its current-row notifications.
 * cleanup destroys each object before the ones it was built on. The small accessors read the
 * table's current row, so each check looks at whichever row Notes left current. create() folds a
 * result into one int: the new identifier on success, the negated refusal code otherwise.
 */
#include "FreshDatabase.h"

#include "data/DataSet.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "notes/NoteDataSets.h"
#include "notes/Notes.h"

#include <QTest>

#include <memory>

// The notes' writes, without any window, on a fresh copy of the bundled database.
class NotesLogicTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshDatabase> fresh;
    std::unique_ptr<Database> db;
    std::unique_ptr<NoteDataSets> sets;
    std::unique_ptr<DataSet> temp;
    std::unique_ptr<Notes> notes;
    // Points into sets, so it is valid only between init and cleanup.
    DataSet* table = nullptr;
    // Current-row notifications of the table since the last look.
    int rowChanges = 0;

    // Fixed moments, so the stamps compare exactly; saved comes after created.
    const DateTime created = DateTime::fromDateAndTime(QDate(2026, 3, 1), QTime(9, 15, 30));
    const DateTime saved = DateTime::fromDateAndTime(QDate(2026, 3, 2), QTime(21, 0, 5));

    QString name() const { return table->asString(QStringLiteral("MEMONAME")); }
    QString text() const { return table->asString(QStringLiteral("MEMOS")); }
    int id() const { return table->asInt(QStringLiteral("ID")); }
    DateTime lastChange() const { return table->asDateTime(QStringLiteral("LASTMODIFY")); }

    int create(const QString& noteName)
    {
        const Notes::CreateResult result = notes->CreateNote(noteName, created);
        // Negating the refusal keeps it apart from identifiers, which start at 1; an empty name
        // gives -1011.
        return result.created() ? result.id : -result.refusedWith;
    }

private Q_SLOTS:
    void init()
    {
        fresh = std::make_unique<FreshDatabase>();
        QVERIFY(fresh->isValid());
        db = std::make_unique<Database>(fresh->path());
        sets = std::make_unique<NoteDataSets>(*db);
        table = &sets->MemosTable;
        temp = std::make_unique<DataSet>(*db, QStringLiteral("TempQuery"));
        notes = std::make_unique<Notes>(*db, *table, *temp);
        table->open();
        rowChanges = 0;
        // The slot is connected after open and after the reset, so the opening itself is not
        // counted.
        table->onCurrentRowChanged(this, [this] { ++rowChanges; });
    }
    void cleanup()
    {
        notes.reset();
        temp.reset();
        sets.reset();
        db.reset();
        fresh.reset();
    }

    void create_refusesAnEmptyNameAndWritesNothing()
    {
        const Notes::CreateResult refused = notes->CreateNote(QString(), created);
        QVERIFY(!refused.created());
        // 1011 is the identifier of the text the tab shows for this refusal.
        QCOMPARE(refused.refusedWith, 1011);
        QCOMPARE(rowChanges, 0);
        // Reopening rereads the table from the database, so a count of zero shows nothing was
        // written, not merely nothing shown.
        table->reopen();
        QCOMPARE(table->count(), 0);
    }

    void create_addsAnEmptyNoteStampedNowAndShowsIt()
    {
        // In a fresh database the identifiers start at 1 and rise by one.
        QCOMPARE(create(QStringLiteral("Корм")), 1);
        QCOMPARE(create(QStringLiteral("Свет")), 2);
        // The table lists the notes in the order they were made, and stands on the new one.
        QCOMPARE(table->count(), 2);
        QCOMPARE(table->currentIndex(), 1);
        QCOMPARE(id(), 2);
        QCOMPARE(name(), QStringLiteral("Свет"));
        QCOMPARE(text(), QString());
        // A new note's text is an empty string, not NULL.
        QVERIFY(!table->isNull(QStringLiteral("MEMOS"))); // empty, not missing
        // The last-change stamp of a new note is the moment passed to CreateNote.
        QCOMPARE(lastChange(), created);
        QVERIFY(rowChanges > 0);
    }

    void create_sameNameTwiceGivesTwoNotes()
    {
        QCOMPARE(create(QStringLiteral("Покупки")), 1);
        QCOMPARE(create(QStringLiteral("Покупки")), 2);
        QCOMPARE(table->count(), 2);
    }

    // Names and texts travel as they are, whatever they hold.
    void write_keepsHostileNamesAndTextsAsTheyAre_data()
    {
        QTest::addColumn<QString>("value");
        // 511 characters, the longest the tab's name field accepts.
        QTest::newRow("longest name") << QString(511, QChar(0x044F));
        QTest::newRow("statement pieces") << QStringLiteral("'); DROP TABLE MEMOS; --");
        QTest::newRow("quotes and parameters") << QStringLiteral("\"a\" 'b' :ID ? %s %n");
        QTest::newRow("markup") << QStringLiteral("<b>bold</b> <a href=\"file:///bin/sh\">x</a> &amp;");
        QTest::newRow("direction overrides") << QStringLiteral("abc\u202edcba\u202c\u200f");
        QTest::newRow("line breaks and separators") << QStringLiteral("a\r\nb\rc\nd\u2028e\u2029f\u00a0g\th");
        // The explicit length of 9 keeps the NUL and everything after it; without the length the
        // string would end at the NUL.
        QTest::newRow("nul and controls") << QString::fromUtf16(u"a\0b\x01\x1b[31m", 9);
        QTest::newRow("astral characters") << QStringLiteral("🐠🐟 \U0001F41A");
        QTest::newRow("blanks only") << QStringLiteral("   ");
    }
    void write_keepsHostileNamesAndTextsAsTheyAre()
    {
        QFETCH(QString, value);
        const int first = create(value);
        QCOMPARE(first, 1);
        QCOMPARE(name(), value);
        notes->SaveNoteText(first, value, saved);
        QCOMPARE(text(), value);
        // A changed value is used, so the rename really alters the stored name after the save.
        notes->RenameNote(first, value + QStringLiteral("!"));
        QCOMPARE(name(), value + QStringLiteral("!"));

        // The MEMOS table still exists and holds exactly one row, so none of the values ran as
        // part of a statement.
        DataSet all(*db, QStringLiteral("Check"), QStringLiteral("SELECT * FROM MEMOS"));
        all.open();
        QCOMPARE(all.count(), 1);
    }

    void save_storesTextAndMomentAndStaysOnTheNote()
    {
        const int first = create(QStringLiteral("first"));
        const int second = create(QStringLiteral("second"));
        create(QStringLiteral("third"));
        // 22 characters repeated 32768 times gives 720896 characters, with CRLF breaks and
        // Cyrillic letters.
        const QString megabyte = QStringLiteral("www.example.org/корм\r\n").repeated(1 << 15);
        // Reset, so the check below sees only the notifications caused by the save.
        rowChanges = 0;
        notes->SaveNoteText(second, megabyte, saved);
        QVERIFY(table->isOpen());
        QCOMPARE(id(), second);
        QCOMPARE(text(), megabyte);
        QCOMPARE(lastChange(), saved);
        QVERIFY(rowChanges > 0); // the shown note loads again from the table
        // The first note, now current, keeps the empty text and creation stamp that the save did
        // not touch.
        QVERIFY(table->locate(first));
        QCOMPARE(text(), QString());
        QCOMPARE(lastChange(), created);
    }

    void rename_keepsTheLastChange()
    {
        const int first = create(QStringLiteral("first"));
        create(QStringLiteral("second"));
        notes->SaveNoteText(first, QStringLiteral("text"), saved);
        notes->RenameNote(first, QStringLiteral("renamed"));
        QVERIFY(table->isOpen());
        QCOMPARE(id(), first);
        QCOMPARE(name(), QStringLiteral("renamed"));
        QCOMPARE(text(), QStringLiteral("text"));
        // The rename leaves LASTMODIFY at the save's moment.
        QCOMPARE(lastChange(), saved);
    }

    // A write that fails (a read-only database) leaves the table open on the
    // note, as it was: the list does not vanish, and the error reaches the caller.
    void failedWrite_leavesTheTableOpenOnTheNote_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::newRow("save") << false;
        QTest::newRow("rename") << true;
    }
    void failedWrite_leavesTheTableOpenOnTheNote()
    {
        QFETCH(bool, rename);
        create(QStringLiteral("first"));
        const int second = create(QStringLiteral("second"));
        // From here every write fails while reads still work.
        db->execute(QStringLiteral("PRAGMA query_only=1"));
        bool failed = false;
        try {
            if (rename)
                notes->RenameNote(second, QStringLiteral("renamed"));
            else
                notes->SaveNoteText(second, QStringLiteral("text"), saved);
        } catch (const DatabaseError& e) {
            // Only a DatabaseError that names the read-only state counts; any other exception
            // leaves the test and fails it.
            failed = e.message().contains(QStringLiteral("readonly"));
        }
        QVERIFY(failed);
        // After the failure the table is still open, holds both notes and stands on the second,
        // whose name, empty text and creation stamp are unchanged.
        QVERIFY(table->isOpen());
        QCOMPARE(table->count(), 2);
        QCOMPARE(id(), second);
        QCOMPARE(name(), QStringLiteral("second"));
        QCOMPARE(text(), QString());
        QCOMPARE(lastChange(), created);
    }

    void delete_removesTheNoteAndShowsTheFirst()
    {
        const int first = create(QStringLiteral("first"));
        const int second = create(QStringLiteral("second"));
        const int third = create(QStringLiteral("third"));
        notes->DeleteNote(second);
        QCOMPARE(table->count(), 2);
        // After a delete the table stands on the first note, not on a neighbour of the deleted
        // one.
        QCOMPARE(id(), first);
        QVERIFY(!table->locate(second));
        // The largest identifier deleted is handed out again.
        notes->DeleteNote(third);
        // With notes 2 and 3 gone, the new note gets 2.
        QCOMPARE(create(QStringLiteral("again")), 2);
        notes->DeleteNote(first);
        notes->DeleteNote(2);
        QCOMPARE(table->count(), 0);
        // An empty table has no current row, which is reported as -1.
        QCOMPARE(table->currentIndex(), -1);
    }

    void deleteQuestion_isTheBeginningThenTheNameInQuotes_data()
    {
        QTest::addColumn<QString>("beginning");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("Russian") << QStringLiteral("Вы уверены, что хотите удалить заметку \"")
                                 << QStringLiteral("Корм")
                                 << QStringLiteral("Вы уверены, что хотите удалить заметку \"Корм\" ?");
        QTest::newRow("German") << QStringLiteral("Notiz wirklich löschen: \"") << QStringLiteral("Licht")
                                << QStringLiteral("Notiz wirklich löschen: \"Licht\" ?");
        // Quotes inside the name are not escaped, so two quotes end up side by side.
        QTest::newRow("name with quotes")
            << QStringLiteral("Delete \"") << QStringLiteral("say \"hi\"") << QStringLiteral("Delete \"say \"hi\"\" ?");
        // A null name still yields the two quotes with nothing between them.
        QTest::newRow("empty name") << QStringLiteral("Delete \"") << QString() << QStringLiteral("Delete \"\" ?");
    }
    void deleteQuestion_isTheBeginningThenTheNameInQuotes()
    {
        QFETCH(QString, beginning);
        QFETCH(QString, name);
        QFETCH(QString, question);
        // The question is the beginning, then the name, a closing quote, a space and a question
        // mark.
        QCOMPARE(Notes::DeleteQuestion(beginning, name), question);
    }
};

QTEST_GUILESS_MAIN(NotesLogicTest)
#include "NotesLogicTest.moc"
