/*
 * Drives the journal tab inside a running main window on a fresh database, clicking its controls
 * and reading the stored rows back. initFixture shows the window and keeps two pointers: the
 * JournalTab and the journal list DataSet the tab works on. Each test acts through the tab and
 * then checks the list's current row. File choices and yes/no answers are queued on the test
 * prompter with chooseNext and answerNext, and its messages, questions and errors are checked
 * afterwards. Tests cover the editor's enabled states, the moment a new entry takes, the line
 * breaks a save keeps, background photo decoding, copying into the photos folder, deletion,
 * read-only databases, the stored list width and captions.
 */
#include "MainWindowTestCase.h"
#include "TestInput.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DatePicker.h"
#include "controls/MomentEntry.h"
#include "controls/FileNameEdit.h"
#include "controls/MemoEdit.h"
#include "controls/PictureBox.h"
#include "controls/TimePicker.h"
#include "data/DataSet.h"
#include "journal/Journal.h"
#include "journal/JournalDataSets.h"
#include "journal/JournalTab.h"
#include "parameters/ParametersTab.h"
#include "photos/PhotoContext.h"
#include "photos/PictureQueue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

// The journal tab in a running main window, on a fresh database.
class JournalTabTest : public MainWindowTestCase {
    Q_OBJECT

    JournalTab* tab = nullptr;
    // The window's JournalQuery DataSet. Tests read entries from its current row after acting on
    // the tab.
    DataSet* list = nullptr;

    // The photos folder currently set on the form. Pictures chosen directly inside it are stored
    // by bare name.
    QString photos() const { return f->form()->photosFolder(); }
    // Clicks BitBtn15, types the text into JournalMemo and clicks BitBtn16. The delete and
    // read-only tests use this add-then-save sequence.
    void addEntry(const QString& text)
    {
        tab->BitBtn15->click();
        tab->JournalMemo->setPlainText(text);
        tab->BitBtn16->click();
    }

    // Runs before each test. Showing the window loads the journal, and no error may have been
    // reported while doing so.
    void initFixture() override
    {
        f->show();
        tab = component<JournalTab>();
        list = &form().data().journal().JournalQuery;
        QVERIFY(f->prompter.errors.isEmpty());
    }

private Q_SLOTS:

    // On an empty journal the memo, the file name edit, N16, BitBtn16 and the parameters tab's
    // RadioButton8 are all disabled. Adding an entry enables all of them except BitBtn16.
    void emptyJournal_disablesEditorAndAppendOption()
    {
        QVERIFY(!tab->JournalMemo->isEnabled());
        QVERIFY(!tab->FilenameEdit3->isEnabled());
        QVERIFY(!tab->N16->isEnabled());
        QVERIFY(!tab->BitBtn16->isEnabled());
        QVERIFY(!component<ParametersTab>()->RadioButton8->isEnabled());
        tab->BitBtn15->click();
        QVERIFY(tab->JournalMemo->isEnabled());
        QVERIFY(tab->FilenameEdit3->isEnabled());
        QVERIFY(tab->N16->isEnabled());
        QVERIFY(component<ParametersTab>()->RadioButton8->isEnabled());
        // The memo should get focus, but the check lets a window that is not active pass, since
        // focus cannot be given there.
        QVERIFY(tab->JournalMemo->hasFocus() || !tab->window()->isActiveWindow());
    }

    void newEntry_takesNowOrThePickedDateAndTime()
    {
        // The test clock is fixed so the new entry's moment is known exactly.
        f->clock.set(DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(9, 30)));
        tab->BitBtn15->click();
        QCOMPARE(list->asDateTime(QStringLiteral("EVENTTIME")).toQDateTime(),
                 QDateTime(QDate(2026, 12, 11), QTime(9, 30)));
        QCOMPARE(list->asString(QStringLiteral("EVENTMEMO")), QString());

        // With the box unticked the overlay hides and the pickers enable.
        tab->moment->nowBox()->click(); // off: the pickers take over
        QVERIFY(tab->moment->overlay()->isHidden());
        QVERIFY(tab->moment->datePicker()->isEnabled());
        // The date comes from the date picker and the time from the time picker. Here they combine
        // to 5 January 2025 06:15:10; the date picker's 23:00 and the time picker's own date are
        // both ignored.
        tab->moment->datePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2025, 1, 5), QTime(23, 0)));
        tab->moment->timePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2001, 2, 2), QTime(6, 15, 10)));
        tab->BitBtn15->click();
        // Dated in the past: not first in the list, yet it is the current entry.
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(list->asDateTime(QStringLiteral("EVENTTIME")).toQDateTime(),
                 QDateTime(QDate(2025, 1, 5), QTime(6, 15, 10)));
        tab->moment->nowBox()->click();
        QVERIFY(!tab->moment->datePicker()->isEnabled());
    }

    // The text is 100000 copies of U+0444 followed by a line of quotes and SQL, and it must come
    // back whole. BitBtn16 enables only once the text is edited, and disables again after saving.
    void save_storesTextAndPhotoAndResetsJournalOption()
    {
        tab->BitBtn15->click();
        QVERIFY(!tab->BitBtn16->isEnabled());
        const QString text = QString(100000, QChar(0x0444)) + QStringLiteral("\n'; DROP TABLE JOURNAL; \"x\"");
        tab->JournalMemo->setPlainText(text);
        QVERIFY(tab->BitBtn16->isEnabled());
        // RadioButton8 is set before saving to show that a save returns the parameters tab to
        // RadioButton5.
        component<ParametersTab>()->RadioButton8->setChecked(true);
        tab->BitBtn16->click();
        QVERIFY(!tab->BitBtn16->isEnabled());
        QCOMPARE(list->asString(QStringLiteral("EVENTMEMO")), text);
        QVERIFY(component<ParametersTab>()->RadioButton5->isChecked());

        // Moving to another entry drops the unsaved edit and leaves save disabled.
        tab->JournalMemo->setPlainText(QStringLiteral("unsaved"));
        tab->BitBtn15->click();
        // Locating ID 1 after adding another entry reloads the saved text into the memo, not the
        // unsaved edit.
        list->locate(1);
        QCOMPARE(tab->JournalMemo->toPlainText(), text);
        QVERIFY(!tab->BitBtn16->isEnabled());
    }

    // Entries written elsewhere carry their own line breaks and spaces; a save
    // that only changes the photo must not rewrite the text.
    void save_keepsAnUneditedTextAsStored_data()
    {
        // Each row is stored text with one kind of break, space or control character. The UTF-8
        // hex comparison makes any changed byte visible in a failure.
        QTest::addColumn<QString>("stored");
        QTest::newRow("CRLF") << QStringLiteral("first line\r\nsecond line");
        QTest::newRow("CR") << QStringLiteral("first line\rsecond line");
        QTest::newRow("LF") << QStringLiteral("first line\nsecond line");
        QTest::newRow("line separator") << QStringLiteral("first line\u2028second line");
        QTest::newRow("paragraph separator") << QStringLiteral("first line\u2029second line");
        QTest::newRow("no-break space") << QStringLiteral("pH\u00a08.1");
        QTest::newRow("mixed") << QStringLiteral("a\r\nb\nc\rd\u2028e\u2029f\u00a0g");
        QTest::newRow("CR before CRLF") << QStringLiteral("a\r\r\nb");
        QTest::newRow("trailing breaks") << QStringLiteral("a\r\n\r\n");
        QTest::newRow("only breaks") << QStringLiteral("\n\n");
        QTest::newRow("tab and controls") << QStringLiteral("a\tb\u000bc\u000cd");
    }
    void save_keepsAnUneditedTextAsStored()
    {
        QFETCH(QString, stored);
        // The entry is written through the composition's Journal directly, so its text is stored
        // exactly as given, without passing through the editor.
        const int id = form().composition().journal().AddJournalEntry(f->clock.now(), stored);
        list->locate(id);
        const QString picture = photos() + QStringLiteral("a.jpg");
        writePicture(picture);
        // chooseNext queues the path that the next browse returns, as if it had been picked in a
        // file dialog.
        f->prompter.chooseNext(picture);
        tab->FilenameEdit3->browse();
        tab->BitBtn16->click();
        QCOMPARE(list->asString(QStringLiteral("PHOTOFILE")), QStringLiteral("a.jpg"));
        QCOMPARE(list->asString(QStringLiteral("EVENTMEMO")).toUtf8().toHex(' '), stored.toUtf8().toHex(' '));

        // Typing and undoing it leaves the text as it was loaded.
        tab->JournalMemo->moveCursor(QTextCursor::End);
        QTest::keyClicks(tab->JournalMemo, QStringLiteral("xy"));
        // Typing and undoing still leaves save enabled, and saving then writes the loaded text
        // unchanged.
        tab->JournalMemo->undo();
        QVERIFY(tab->BitBtn16->isEnabled());
        tab->BitBtn16->click();
        QCOMPARE(list->asString(QStringLiteral("EVENTMEMO")).toUtf8().toHex(' '), stored.toUtf8().toHex(' '));
    }

    // After an edit, every break is written as the one used most in the stored text, and Enter
    // inserts that break too. For example, "a CRLF b LF c CRLF d" has two CRLF to one LF, so it
    // saves with CRLF throughout. A text with no break gets LF.
    void save_afterAnEditKeepsTheEntrysBreaksAndSpaces_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("newLine"); // Enter before the typed text
        QTest::addColumn<QString>("expected");
        QTest::newRow("CRLF, typed at the end") << QStringLiteral("a\r\nb") << false << QStringLiteral("a\r\nb!");
        QTest::newRow("CRLF, new line") << QStringLiteral("a\r\nb") << true << QStringLiteral("a\r\nb\r\n!");
        QTest::newRow("CR, new line") << QStringLiteral("a\rb") << true << QStringLiteral("a\rb\r!");
        QTest::newRow("LF, new line") << QStringLiteral("a\nb") << true << QStringLiteral("a\nb\n!");
        QTest::newRow("paragraph separators")
            << QStringLiteral("a\u2029b") << true << QStringLiteral("a\u2029b\u2029!");
        QTest::newRow("line separator and no-break space kept")
            << QStringLiteral("a\u2028b\u00a0c") << false << QStringLiteral("a\u2028b\u00a0c!");
        QTest::newRow("mixed: the break used most")
            << QStringLiteral("a\r\nb\nc\r\nd") << true << QStringLiteral("a\r\nb\r\nc\r\nd\r\n!");
        QTest::newRow("trailing breaks") << QStringLiteral("a\r\n\r\n") << false << QStringLiteral("a\r\n\r\n!");
        QTest::newRow("no break yet: a new line") << QStringLiteral("a") << true << QStringLiteral("a\n!");
        QTest::newRow("empty entry") << QString() << false << QStringLiteral("!");
    }
    void save_afterAnEditKeepsTheEntrysBreaksAndSpaces()
    {
        QFETCH(QString, stored);
        QFETCH(bool, newLine);
        QFETCH(QString, expected);
        const int id = form().composition().journal().AddJournalEntry(f->clock.now(), stored);
        list->locate(id);
        tab->JournalMemo->moveCursor(QTextCursor::End);
        // Enter is pressed at the end of the text, before the "!" is typed.
        if (newLine)
            QTest::keyClick(tab->JournalMemo, Qt::Key_Return);
        QTest::keyClicks(tab->JournalMemo, QStringLiteral("!"));
        tab->BitBtn16->click();
        QCOMPARE(list->asString(QStringLiteral("EVENTMEMO")).toUtf8().toHex(' '), expected.toUtf8().toHex(' '));
    }

    // A picture inside the photos folder shows by its bare name, previews as a real image, and is
    // saved by that bare name. A picture in a subfolder keeps its full path.
    void photo_insideFolderIsStoredAsBareName()
    {
        tab->BitBtn15->click();
        const QString inside = photos() + QStringLiteral("мой петушок.jpg");
        writePicture(inside);
        f->prompter.chooseNext(inside);
        tab->FilenameEdit3->browse();
        QCOMPARE(tab->FilenameEdit3->fileName(), QStringLiteral("мой петушок.jpg"));
        waitForPictures();
        QVERIFY(tab->Image3->hasImage());
        QVERIFY(tab->Image3->image() != f->form()->WrongWayImage);
        QVERIFY(tab->BitBtn16->isEnabled());
        // The filter list of the last file dialog includes *.jpeg.
        QVERIFY(f->prompter.filters.last().contains(QStringLiteral("*.jpeg")));
        tab->BitBtn16->click();
        QCOMPARE(list->asString(QStringLiteral("PHOTOFILE")), QStringLiteral("мой петушок.jpg"));

        QVERIFY(QDir().mkpath(photos() + QStringLiteral("sub")));
        const QString nested = photos() + QStringLiteral("sub") + QDir::separator() + QStringLiteral("a.jpg");
        writePicture(nested);
        f->prompter.chooseNext(nested);
        tab->FilenameEdit3->browse();
        QCOMPARE(tab->FilenameEdit3->fileName(), nested);
    }

    void photo_previewShowsPlaceholders_data()
    {
        // Each content fails to yield a picture, and every row expects WrongWayImage. An empty
        // content means the file is never written. NoImageImage appears only once the reference is
        // cleared.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("missing file") << QByteArray() << true;
        QTest::newRow("random bytes named jpg") << QByteArray(5000, '\x5a') << true;
        QTest::newRow("truncated jpeg") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) << true;
    }
    void photo_previewShowsPlaceholders()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wrong);
        tab->BitBtn15->click();
        const QString path = photos() + QStringLiteral("bad file.jpg");
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        f->prompter.chooseNext(path);
        tab->FilenameEdit3->browse();
        waitForPictures();
        QCOMPARE(tab->Image3->image(), wrong ? f->form()->WrongWayImage : f->form()->NoImageImage);
        // Clearing with SpeedButton1 empties the reference and restores NoImageImage. Save is
        // enabled because the entry changed, and none of these failures shows a message.
        tab->SpeedButton1->click(); // clear
        QCOMPARE(tab->FilenameEdit3->fileName(), QString());
        QCOMPARE(tab->Image3->image(), f->form()->NoImageImage);
        QVERIFY(tab->BitBtn16->isEnabled());
        QVERIFY(f->prompter.messages.isEmpty());
    }

    // The newest entry's photo is decoded after the main window is made, not
    // while: a photo that takes long to decode cannot hold the window back.
    // The preview stays empty until the picture arrives.
    void photo_decodedAfterTheWindowIsMade()
    {
        QTemporaryDir elsewhere;
        // The picture lies outside the photos folder, so its reference is stored as a full path.
        const QString path = elsewhere.filePath(QStringLiteral("newest.jpg"));
        writePicture(path, Qt::blue);
        // A fixture of its own lets rows be inserted before any window exists.
        MainWindowFixture fixture;
        fixture.database.exec(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) VALUES "
                                             "(1, 46000, 'older', ''), (2, 46001, 'newest', '%1')")
                                  .arg(path));
        TMainForm& form = fixture.create();
        JournalTab* journal = form.component<JournalTab>();
        // Right after create, the file name already shows but no image does. QTRY_VERIFY then
        // spins the event loop until the decoded picture arrives.
        QCOMPARE(journal->FilenameEdit3->fileName(), path);
        QVERIFY2(!journal->Image3->hasImage(), "decoded while the window was made");
        QTRY_VERIFY(journal->Image3->hasImage());
        // The blue pixel proves the real picture arrived, not a placeholder.
        QVERIFY(journal->Image3->image().pixelColor(10, 10).blue() > 200);
    }

    // The list opens before the photos folder is read at the first showing;
    // the newest entry's photo, stored by its bare name, is found there then.
    void photo_bareNameOfTheNewestEntryFoundAtStart()
    {
        MainWindowFixture fixture;
        // A "Photos" folder beside the database is where this bare name is expected to resolve at
        // the first showing.
        QVERIFY(QDir().mkpath(fixture.database.folder() + QStringLiteral("Photos")));
        writePicture(fixture.database.folder() + QStringLiteral("Photos/newest.jpg"), Qt::blue);
        fixture.database.exec(QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) VALUES "
                                             "(1, 46001, 'newest', 'newest.jpg')"));
        TMainForm& form = fixture.show();
        // Waits for the picture queue to become idle, and requires the wait to succeed, before the
        // preview is checked.
        QVERIFY(form.pictures().waitUntilIdle());
        QCOMPARE(form.component<JournalTab>()->FilenameEdit3->fileName(), QStringLiteral("newest.jpg"));
        QVERIFY(form.component<JournalTab>()->Image3->image() != form.WrongWayImage);
        QVERIFY(form.component<JournalTab>()->Image3->image().pixelColor(10, 10).blue() > 200);
    }

    // A photo cleared while its preview is decoded leaves the no-picture
    // image; moving on to another photo shows that one only.
    void photo_newerChoiceWins()
    {
        // Red is chosen and then cleared before its decoding can finish. The clear wins over any
        // late red result.
        tab->BitBtn15->click();
        const QString red = photos() + QStringLiteral("red.jpg");
        const QString blue = photos() + QStringLiteral("blue.jpg");
        writePicture(red, Qt::red);
        writePicture(blue, Qt::blue);
        f->prompter.chooseNext(red);
        tab->FilenameEdit3->browse();
        tab->SpeedButton1->click();
        waitForPictures();
        QCOMPARE(tab->Image3->image(), f->form()->NoImageImage);

        // Two choices in a row: only the second, blue one is shown, even if red's decoding
        // finishes afterwards.
        f->prompter.chooseNext(red);
        tab->FilenameEdit3->browse();
        f->prompter.chooseNext(blue);
        tab->FilenameEdit3->browse();
        waitForPictures();
        QVERIFY(tab->Image3->image().pixelColor(10, 10).blue() > 200);
    }

    void copy_intoPhotosFolder()
    {
        tab->BitBtn15->click();
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("reef shot.jpg"));
        writePicture(source);
        f->prompter.chooseNext(source);
        tab->FilenameEdit3->browse();
        QCOMPARE(tab->FilenameEdit3->fileName(), source);

        // A queued "no" means SpeedButton9 copies nothing.
        f->prompter.answerNext(false); // declined: nothing happens
        tab->SpeedButton9->click();
        QVERIFY(!QFile::exists(photos() + QStringLiteral("reef shot.jpg")));

        f->prompter.answerNext(true);
        tab->SpeedButton9->click();
        // The question asked is language word 1023. After a "yes", the file is copied and the
        // reference turns into its bare name.
        QCOMPARE(f->prompter.questions.last(), f->form()->GetLanguageWord(1023));
        QVERIFY(QFile::exists(photos() + QStringLiteral("reef shot.jpg")));
        QCOMPARE(tab->FilenameEdit3->fileName(), QStringLiteral("reef shot.jpg"));

        // The same name again: message 1024, nothing overwritten, the chosen path stays.
        writePicture(source, Qt::blue);
        f->prompter.chooseNext(source);
        tab->FilenameEdit3->browse();
        f->prompter.answerNext(true);
        tab->SpeedButton9->click();
        QCOMPARE(f->prompter.messages.last(), f->form()->GetLanguageWord(1024));
        QCOMPARE(tab->FilenameEdit3->fileName(), source);
        // The folder's copy is still the red picture, so rewriting the source in blue overwrote
        // nothing.
        QCOMPARE(QImage(photos() + QStringLiteral("reef shot.jpg")).pixelColor(5, 5).red() > 200, true);
    }

    void copy_failureIsReportedAndReferenceKept()
    {
        tab->BitBtn15->click();
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("fish.jpg"));
        writePicture(source);
        f->prompter.chooseNext(source);
        tab->FilenameEdit3->browse();
        // The photos folder is pointed at a folder that does not exist, so the copy fails. Exactly
        // one message appears, starting with language word 1025, and the chosen path stays.
        f->form()->setPhotosFolder(elsewhere.filePath(QStringLiteral("no such folder")) + QDir::separator());
        f->prompter.answerNext(true);
        tab->SpeedButton9->click();
        QCOMPARE(f->prompter.messages.size(), 1);
        QVERIFY(f->prompter.messages[0].startsWith(f->form()->GetLanguageWord(1025)));
        QCOMPARE(tab->FilenameEdit3->fileName(), source);
    }

    // Choosing the database file itself previews as WrongWayImage. Copying it fails with word 1025
    // and leaves the photos folder empty, matching the refusal checked in the logic tests.
    void programDatabase_isNeitherShownNorCopied()
    {
        tab->BitBtn15->click();
        const QString database = f->database.path();
        f->prompter.chooseNext(database);
        tab->FilenameEdit3->browse();
        QTRY_COMPARE(tab->Image3->image(), f->form()->WrongWayImage);
        f->prompter.answerNext(true);
        tab->SpeedButton9->click();
        QCOMPARE(f->prompter.messages.size(), 1);
        QVERIFY(f->prompter.messages[0].startsWith(f->form()->GetLanguageWord(1025)));
        QVERIFY(QDir(photos()).isEmpty());
        QCOMPARE(tab->FilenameEdit3->fileName(), database);
    }

    // Two entries are made an hour apart. With a "no" answer to question 1009 both remain. With a
    // "yes" on entry 1, one remains and the memo shows "second".
    void delete_asksAndShowsNewestEntry()
    {
        addEntry(QStringLiteral("first"));
        f->clock.advanceHours(1);
        addEntry(QStringLiteral("second"));
        f->prompter.answerNext(false);
        tab->N16->trigger();
        QCOMPARE(list->count(), 2);
        QCOMPARE(f->prompter.questions.last(), f->form()->GetLanguageWord(1009));
        list->locate(1);
        f->prompter.answerNext(true);
        tab->N16->trigger();
        QCOMPARE(list->count(), 1);
        QCOMPARE(tab->JournalMemo->toPlainText(), QStringLiteral("second"));
    }

    void doubleClick_showsStoredPhotoOnly()
    {
        tab->BitBtn15->click();
        QStringList shown;
        // showFullSize is replaced by a recorder, so no viewer opens and the paths passed to it
        // can be checked.
        form().composition().photos().showFullSize = [&](const QString& path) { shown << path; };
        const QString inside = photos() + QStringLiteral("a.jpg");
        writePicture(inside);
        f->prompter.chooseNext(inside);
        tab->FilenameEdit3->browse();
        // A chosen but unsaved photo is not shown. Once saved, the full path inside the photos
        // folder is passed.
        Q_EMIT tab->Image3->doubleClicked(); // chosen but not saved: nothing stored yet
        QVERIFY(shown.isEmpty());
        tab->BitBtn16->click();
        Q_EMIT tab->Image3->doubleClicked();
        QCOMPARE(shown, QStringList{inside});
    }

    void readOnlyDatabase_showsErrorAndGoesOn()
    {
        addEntry(QStringLiteral("kept"));
        // query_only makes SQLite refuse writes. The add then reports one error mentioning
        // "readonly", while the list and memo stay as they were.
        f->form()->database().execute(QStringLiteral("PRAGMA query_only=1"));
        tab->BitBtn15->click();
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("readonly")));
        QCOMPARE(list->count(), 1);
        QCOMPARE(tab->JournalMemo->toPlainText(), QStringLiteral("kept"));
        f->form()->database().execute(QStringLiteral("PRAGMA query_only=0"));
        tab->BitBtn15->click();
        QCOMPARE(list->count(), 2);
    }

    void readOnlyDatabaseFile_opensAndRefusesWrites()
    {
        MainWindowFixture readOnly;
        readOnly.database.exec(
            QStringLiteral("INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO) VALUES (1, 46000, 'kept')"));
        // Opened read-only, the window reports message 1026 and no error, and still shows the
        // stored entry. The add and BitBtn17 each report one error, and closing still writes the
        // LANGUAGE setting.
        readOnly.services.databaseAccess = Database::Access::ReadOnly;
        TMainForm& form = readOnly.show();
        QVERIFY(readOnly.prompter.errors.isEmpty());
        QCOMPARE(readOnly.prompter.messages, QStringList{form.GetLanguageWord(1026)});
        QCOMPARE(form.component<JournalTab>()->JournalMemo->toPlainText(), QStringLiteral("kept"));
        form.component<JournalTab>()->BitBtn15->click();
        QCOMPARE(readOnly.prompter.errors.size(), 1);
        QVERIFY(readOnly.prompter.errors[0].contains(QStringLiteral("readonly")));
        QCOMPARE(form.data().journal().JournalQuery.count(), 1);
        form.component<ParametersTab>()->BitBtn17->click();
        QCOMPARE(readOnly.prompter.errors.size(), 2);
        form.close();
        QVERIFY(readOnly.reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")).has_value());
        QVERIFY(readOnly.prompter.unexpected.isEmpty());
    }

    // The list is never narrower than its longest moment; that does not change
    // the width the user chose, which is written back unless they move the splitter.
    void listWidth_followsTheMomentsAndKeepsTheStoredWidth_data()
    {
        // A dragBy of 0 leaves the splitter alone; 40 drags its handle 40 pixels to the right.
        QTest::addColumn<int>("dragBy");
        QTest::newRow("splitter left alone") << 0;
        QTest::newRow("splitter moved") << 40;
    }
    void listWidth_followsTheMomentsAndKeepsTheStoredWidth()
    {
        QFETCH(int, dragBy);
        // Entries at 22:48:58 and 23:48:58 are added; the test then expects the time group box to
        // be wider than 137.
        for (int hour : {22, 23})
            form().composition().journal().AddJournalEntry(
                DateTime::fromDateAndTime(QDate(2026, 12, 28), QTime(hour, 48, 58)), QStringLiteral("x"));
        f->form()->MainPageControl->setCurrentWidget(tab);
        // Posted events, layout included, are delivered so the widths read next are current.
        QApplication::sendPostedEvents();
        QVERIFY2(tab->JOURNALTIMEGROUPBOX->width() > 137,
                 qPrintable(QString::number(tab->JOURNALTIMEGROUPBOX->width())));
        if (dragBy != 0) {
            QSplitterHandle* handle = tab->findChild<QSplitter*>(QStringLiteral("JournalSplitter"))->handle(1);
            const QPoint from = handle->rect().center();
            QTest::mousePress(handle, Qt::LeftButton, {}, from);
            QTest::mouseMove(handle, from + QPoint(dragBy, 0));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(dragBy, 0));
        }
        const int shown = tab->JOURNALTIMEGROUPBOX->width();
        f->form()->close();
        // Left alone, the stored width 137 is written back even though the shown width is larger.
        // After a drag, the shown width is written instead.
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("JOURNALTIMEGROUPBOXWIDTH")),
                 std::optional<int>(dragBy != 0 ? shown : 137));
    }

    void captions_followTheLanguage()
    {
        f->form()->menu();
        f->form()->N26Click();
        // Captions are compared with GetLanguageWord after menu() and N26Click have run.
        QCOMPARE(tab->BitBtn15->text(), f->form()->GetLanguageWord(1406));
        QCOMPARE(tab->N16->text(), f->form()->GetLanguageWord(3012));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(JournalTabTest)
#include "JournalTabTest.moc"
