/*
 * Drives the inhabitant journal window inside a full main-window fixture: initFixture seeds
 * inhabitants 1 and 2 and shows the main form, and each test then opens the window either directly
 * through openFor (prepare, then a non-modal show) or through the composition's open path with
 * showModally. The helpers addEntry, rows and photos wrap the window's buttons, the stored-row
 * query and the photos folder. cleanupFixture hides the window and fails the test if the prompter
 * recorded any error, so every test also checks that no error box appeared.
 */
#include "MainWindowTestCase.h"
#include "StoredRows.h"
#include "TestInput.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DatePicker.h"
#include "controls/FileNameEdit.h"
#include "controls/MemoEdit.h"
#include "controls/MomentEntry.h"
#include "controls/PictureBox.h"
#include "controls/TimePicker.h"
#include "data/DataSet.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/InhabitantsTab.h"
#include "journal/Journal.h"
#include "journal/JournalDataSets.h"
#include "journal/THydrobiontJournalForm.h"
#include "parameters/ParametersTab.h"
#include "photos/PhotoContext.h"
#include "photos/PictureQueue.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The inhabitant journal window inside a whole main window, on a fresh
// database with two inhabitants. The window is shown without its modal loop
// and driven through its controls; the open operation is run modally with a
// timer that closes the window.
class HydrobiontJournalFormTest : public MainWindowTestCase {
    Q_OBJECT

    THydrobiontJournalForm* w = nullptr;

    // Seeds the two inhabitants every test uses; openFor maps id 1 to Betta splendens/Петушок and
    // any other id to Anubias nana/Анубиас, so these rows and that mapping must change together.
    void initFixture() override
    {
        f->database.exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, STATUS) VALUES "
                                        "(1, 1, 'Betta splendens', 'Петушок', 2), (2, 1, 'Anubias nana', "
                                        "'Анубиас', 2)"));
        f->show();
        // Every helper below dereferences w without a null check, so it must be found here before
        // any test body runs.
        w = component<THydrobiontJournalForm>();
    }
    // Hiding closes the window's list, as the tests check after hide; the error check comes last
    // so a test that passed its own checks still fails when the prompter collected an error.
    void cleanupFixture() override
    {
        if (w && w->isVisible())
            w->hide();
        w = nullptr;
        if (f)
            QVERIFY2(f->prompter.errors.isEmpty(), qPrintable(f->prompter.errors.join('\n')));
    }

    // Only ids 1 and 2 get matching names; a failing prepare makes QVERIFY return from this helper
    // before show, and the failure is recorded for the test.
    void openFor(int id)
    {
        QVERIFY(w->prepare(id, id == 1 ? QStringLiteral("Betta splendens") : QStringLiteral("Anubias nana"),
                           id == 1 ? QStringLiteral("Петушок") : QStringLiteral("Анубиас")));
        w->show();
    }
    DataSet& list() const { return w->list(); }
    QString photos() const { return f->form()->photosFolder(); }
    // Each call is new entry, text, save, so it adds exactly one HJOURNAL row;
    // entries_belongToTheirInhabitant counts on that for its ids 1, 2 and 3.
    void addEntry(const QString& text)
    {
        w->BitBtn15->click();
        w->HJournalMemo->setPlainText(text);
        w->BitBtn16->click();
    }
    // Each stored row comes back as its column values joined by '|', for example "1|1|bought".
    QStringList rows(const QString& sql) const { return storedRows(f->form()->database(), sql); }
    // Runs the open operation; the window closes itself once it has shown.
    // Returns whether it showed.
    bool showModally(int id, const QString& latin, const QString& trade, QString* title = nullptr)
    {
        bool shown = false;
        // The timer is started before the blocking call so its zero-delay timeout fires inside the
        // window's modal loop; rejecting there ends the loop and lets openInhabitantJournal
        // return.
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, w, [&] {
            // Modality is checked too, so a window shown without its modal loop would not count as
            // shown.
            shown = w->isVisible() && w->isModal();
            if (title)
                *title = w->windowTitle();
            w->reject();
        });
        closer.start(0);
        // If nothing opens, this returns without running an event loop, closer is destroyed with
        // this frame before it fires, and shown stays false.
        form().composition().openInhabitantJournal(id, latin, trade);
        return shown;
    }

private Q_SLOTS:

    void open_showsTheInhabitantsJournalUnderItsNames()
    {
        QString title;
        QVERIFY(showModally(1, QStringLiteral("Betta splendens"), QStringLiteral("Петушок"), &title));
        QCOMPARE(title, QStringLiteral("Журнал гидробионта Betta splendens (Петушок)"));
        // After the modal run the window has already been rejected, so the closed list and empty
        // picture describe the state after closing.
        QVERIFY(!list().isOpen()); // closed with the window
        QVERIFY(!w->Image3->hasImage());
        // The id outlives the closing of the window.
        QCOMPARE(w->inhabitantId(), 1);
    }

    // The inhabitants tab's journal button opens this window for the inhabitant chosen in its list.
    void inhabitantsJournalButton_opensThisWindow()
    {
        InhabitantsTab* inhabitants = component<InhabitantsTab>();
        // Moving the inhabitants list to the second row makes the button take id 2 and its names
        // from that row rather than from the first seeded row.
        QVERIFY(form().data().inhabitants().HydrobiontsQuery.locate(2));
        QString title;
        QTimer closer;
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, w, [&] {
            // The title is recorded only if the window is visible, so a button that opens nothing
            // leaves it empty and the comparison fails.
            if (w->isVisible())
                title = w->windowTitle();
            w->reject();
        });
        closer.start(0);
        inhabitants->RxSpeedButton1->click();
        QCOMPARE(title, QStringLiteral("Журнал гидробионта Anubias nana (Анубиас)"));
        QCOMPARE(w->inhabitantId(), 2);
    }

    // No identifier is below 1: a journal for none would belong to no inhabitant.
    void open_withoutAnInhabitant_opensNothing()
    {
        // Both paths are checked: prepare refuses id 0 and leaves the list closed, and the
        // composition path opens nothing for 0 or -3 and writes no row.
        QVERIFY(!w->prepare(0, QString(), QString()));
        QVERIFY(!list().isOpen());
        QVERIFY(!showModally(0, QString(), QString()));
        QVERIFY(!showModally(-3, QStringLiteral("x"), QStringLiteral("y")));
        QCOMPARE(rows(QStringLiteral("SELECT * FROM HJOURNAL")), QStringList());
    }

    // The start does not read the inhabitants' journals: a missing table
    // shows only when a journal is opened, in the error box, and no window opens.
    void missingTable_isReportedWhenAJournalIsOpened()
    {
        // A separate fixture with its own database, so dropping HJOURNAL does not affect the
        // shared one.
        MainWindowFixture fixture;
        fixture.database.exec(QStringLiteral("DROP TABLE HJOURNAL"));
        TMainForm& broken = fixture.show();
        // Startup with the table gone records no error; only the open below reports one.
        QVERIFY(fixture.prompter.errors.isEmpty());
        auto* window = broken.component<THydrobiontJournalForm>();
        bool shown = false;
        // Records the window's visibility and rejects it if it ever opens modally; here it must
        // not.
        QTimer::singleShot(0, window, [&] {
            shown = window->isVisible();
            window->reject();
        });
        broken.composition().openInhabitantJournal(1, QStringLiteral("Betta splendens"), QStringLiteral("Петушок"));
        QVERIFY(!shown);
        // Exactly one error, and it names the missing table.
        QCOMPARE(fixture.prompter.errors.size(), 1);
        QVERIFY(fixture.prompter.errors[0].contains(QStringLiteral("HJOURNAL")));
        // Runs the pending single-shot now, while the fixture, its window and the captured shown
        // flag still exist; its reject acts on a hidden window.
        QCoreApplication::processEvents();
    }

    void emptyJournal_keepsTheTextEditorEnabled()
    {
        openFor(1);
        QVERIFY(list().isOpen());
        QCOMPARE(list().count(), 0);
        // With no rows the memo stays editable while the photo field, delete and save stay
        // disabled.
        QVERIFY(w->HJournalMemo->isEnabled());
        QVERIFY(!w->FilenameEdit3->isEnabled());
        QVERIFY(!w->N16->isEnabled());
        QVERIFY(!w->BitBtn16->isEnabled());
        // A save without an entry changes no row.
        w->HJournalMemo->setPlainText(QStringLiteral("nowhere"));
        // Typing alone enables save, yet saving with no current entry writes nothing.
        QVERIFY(w->BitBtn16->isEnabled());
        w->BitBtn16->click();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM HJOURNAL")), QStringList());
        // A new entry then enables the photo field and delete.
        w->BitBtn15->click();
        QVERIFY(w->FilenameEdit3->isEnabled());
        QVERIFY(w->N16->isEnabled());
    }

    // Two inhabitants' journals never show each other's entries; reopened for
    // another inhabitant the window shows that one's newest entry, save disabled.
    void entries_belongToTheirInhabitant()
    {
        openFor(1);
        addEntry(QStringLiteral("bought"));
        // Two hours apart so the second entry is newer; reopening expects that newest one to be
        // current.
        f->clock.advanceHours(2);
        // The semicolon and quotes check that text is stored verbatim.
        addEntry(QStringLiteral("moved into the tank; 'ok'"));
        w->hide();
        QVERIFY(!list().isOpen());

        openFor(2);
        QCOMPARE(list().count(), 0);
        addEntry(QStringLiteral("planted"));
        w->hide();

        openFor(1);
        QCOMPARE(list().count(), 2);
        QCOMPARE(w->HJournalMemo->toPlainText(), QStringLiteral("moved into the tank; 'ok'"));
        QVERIFY(!w->BitBtn16->isEnabled());
        // Ids follow insertion order across both inhabitants, and REF_HYDROBIONTS ties each row to
        // its inhabitant.
        QCOMPARE(rows(QStringLiteral("SELECT ID, REF_HYDROBIONTS, EVENTMEMO FROM HJOURNAL ORDER BY ID")),
                 (QStringList{"1|1|bought", "2|1|moved into the tank; 'ok'", "3|2|planted"}));
        // The aquarium's journal is another table.
        QCOMPARE(form().data().journal().JournalQuery.count(), 0);
    }

    // While "now" is checked the pickers stay enabled under the clock panel.
    void newEntry_takesNowOrThePickedDateAndTime()
    {
        openFor(1);
        // The clock is set after opening, so the entry reads the time when new entry is clicked:
        // 2026-12-11 09:30.
        f->clock.set(DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(9, 30)));
        QVERIFY(w->moment->nowBox()->isChecked());
        QVERIFY(w->moment->datePicker()->isEnabled());
        QVERIFY(w->moment->timePicker()->isEnabled());
        w->BitBtn15->click();
        QCOMPARE(list().asDateTime(QStringLiteral("EVENTTIME")).toQDateTime(),
                 QDateTime(QDate(2026, 12, 11), QTime(9, 30)));

        // Unchecking "now" hides the overlay; the date then comes from the date picker and the
        // time from the time picker, so 2025-01-05 23:00 and 2001-02-02 06:15:10 give 2025-01-05
        // 06:15:10.
        w->moment->nowBox()->click();
        QVERIFY(w->moment->overlay()->isHidden());
        QVERIFY(w->moment->datePicker()->isEnabled());
        w->moment->datePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2025, 1, 5), QTime(23, 0)));
        w->moment->timePicker()->setDateTime(DateTime::fromDateAndTime(QDate(2001, 2, 2), QTime(6, 15, 10)));
        w->BitBtn15->click();
        // The new entry becomes the current row, the second one at index 1.
        QCOMPARE(list().currentIndex(), 1);
        QCOMPARE(list().asDateTime(QStringLiteral("EVENTTIME")).toQDateTime(),
                 QDateTime(QDate(2025, 1, 5), QTime(6, 15, 10)));
        // Checking the box again shows the overlay over still enabled pickers.
        w->moment->nowBox()->click();
        QVERIFY(w->moment->datePicker()->isEnabled());
        QVERIFY(!w->moment->overlay()->isHidden());
        // The box keeps its state from one showing to the next.
        w->moment->nowBox()->click();
        w->hide();
        openFor(1);
        QVERIFY(!w->moment->nowBox()->isChecked());
    }

    // A save stores the text and the photo, and leaves the measurement
    // entry's journal option alone.
    void save_storesTextAndPhotoOnly()
    {
        // An aquarium journal entry and the parameters tab's RadioButton8 are set first; the test
        // checks neither is touched by saving an inhabitant entry.
        form().composition().journal().AddJournalEntry(f->clock.now(), QStringLiteral("aquarium"));
        auto* parameters = component<ParametersTab>();
        parameters->RadioButton8->setChecked(true);
        openFor(1);
        w->BitBtn15->click();
        const QString picture = photos() + QStringLiteral("петушок.jpg");
        writePicture(picture);
        // The next file dialog returns this path; inside the photos folder the field keeps only
        // the file name.
        f->prompter.chooseNext(picture);
        w->FilenameEdit3->browse();
        QCOMPARE(w->FilenameEdit3->fileName(), QStringLiteral("петушок.jpg"));
        // A newline, semicolon and double quotes, which must be stored unchanged.
        w->HJournalMemo->setPlainText(QStringLiteral("line 1\nline 2; \"x\""));
        w->BitBtn16->click();
        QVERIFY(!w->BitBtn16->isEnabled());
        QCOMPARE(rows(QStringLiteral("SELECT EVENTMEMO, PHOTOFILE FROM HJOURNAL")),
                 QStringList{QStringLiteral("line 1\nline 2; \"x\"|петушок.jpg")});
        QVERIFY(parameters->RadioButton8->isChecked());
        // The preview loads through the picture queue, so it is awaited before Image3 is checked;
        // a loaded picture is not WrongWayImage.
        QVERIFY(f->form()->pictures().waitUntilIdle());
        QVERIFY(w->Image3->hasImage());
        QVERIFY(w->Image3->image() != f->form()->WrongWayImage);
    }

    void delete_asksTheFixedQuestion()
    {
        openFor(1);
        addEntry(QStringLiteral("first"));
        f->clock.advanceHours(1);
        addEntry(QStringLiteral("second"));
        // Even after this language action the question below stays the same Russian text.
        f->form()->N26Click(); // a fixed text in every language
        // Declining keeps both entries.
        f->prompter.answerNext(false);
        w->N16->trigger();
        QCOMPARE(list().count(), 2);
        QCOMPARE(f->prompter.questions,
                 QStringList{QStringLiteral("Вы уверены, что хотите удалить запись из журнала гидробионта?")});
        // Selects the entry with id 1, "first", so deleting it leaves "second" current.
        list().locate(1);
        f->prompter.answerNext(true);
        w->N16->trigger();
        QCOMPARE(list().count(), 1);
        QCOMPARE(w->HJournalMemo->toPlainText(), QStringLiteral("second"));
    }

    // The viewer shows the file named in the field, saved or not.
    void doubleClick_showsTheFieldsPhoto()
    {
        openFor(1);
        QStringList shown;
        // Replaces the full-size viewer with a recorder of the paths it is asked to show.
        form().composition().photos().showFullSize = [&](const QString& path) { shown << path; };
        Q_EMIT w->Image3->doubleClicked(); // empty: nothing
        QVERIFY(shown.isEmpty());
        w->BitBtn15->click();
        const QString inside = photos() + QStringLiteral("a.jpg");
        writePicture(inside);
        f->prompter.chooseNext(inside);
        w->FilenameEdit3->browse();
        Q_EMIT w->Image3->doubleClicked();
        QCOMPARE(shown, QStringList{inside});
        // The count stays at 1 afterwards, so SpeedButton1 leaves the field with no file to show.
        w->SpeedButton1->click();
        Q_EMIT w->Image3->doubleClicked();
        QCOMPARE(shown.size(), 1);
    }

    void copy_intoThePhotosFolder()
    {
        openFor(1);
        w->BitBtn15->click();
        // A folder outside the photos folder, so the field keeps the full path and copying is
        // offered with question 1023.
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath(QStringLiteral("reef shot.jpg"));
        writePicture(source);
        f->prompter.chooseNext(source);
        w->FilenameEdit3->browse();
        f->prompter.answerNext(true);
        w->SpeedButton2->click();
        QCOMPARE(f->prompter.questions.last(), f->form()->GetLanguageWord(1023));
        QVERIFY(QFile::exists(photos() + QStringLiteral("reef shot.jpg")));
        // After copying, the field holds only the name inside the photos folder.
        QCOMPARE(w->FilenameEdit3->fileName(), QStringLiteral("reef shot.jpg"));
        // The same name again: message 1024, and the chosen path stays.
        f->prompter.chooseNext(source);
        w->FilenameEdit3->browse();
        f->prompter.answerNext(true);
        w->SpeedButton2->click();
        QCOMPARE(f->prompter.messages, QStringList{f->form()->GetLanguageWord(1024)});
        // With the copy refused, the field keeps the full source path.
        QCOMPARE(w->FilenameEdit3->fileName(), source);
    }

    // Closing lets the preview go; the next showing of the same entry shows it again.
    void reopening_showsThePhotoAgain()
    {
        // The picture exists before opening, so browse stores only its name and saving keeps that
        // name.
        const QString picture = photos() + QStringLiteral("a.jpg");
        writePicture(picture);
        openFor(1);
        w->BitBtn15->click();
        f->prompter.chooseNext(picture);
        w->FilenameEdit3->browse();
        w->BitBtn16->click();
        QVERIFY(f->form()->pictures().waitUntilIdle());
        QVERIFY(w->Image3->hasImage());
        w->hide();
        // Hiding releases the preview.
        QVERIFY(!w->Image3->hasImage());
        openFor(1);
        // Reopening loads the preview again asynchronously, so the queue is awaited once more.
        QVERIFY(f->form()->pictures().waitUntilIdle());
        QVERIFY(w->Image3->hasImage());
        QVERIFY(w->Image3->image() != f->form()->WrongWayImage);
    }

    void captions_followTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("expected");
        // Language 2 is English and 3 is German; the trade name stays Russian because openFor
        // passes it unchanged.
        QTest::newRow("English") << 2
                                 << QStringList{"Inhabitant journal Betta splendens (Петушок)",
                                                "Date and time",
                                                "Note",
                                                "Photo:",
                                                "Photo",
                                                "New entry",
                                                "Now",
                                                "Save",
                                                "Delete entry"};
        QTest::newRow("German") << 3
                                << QStringList{"Bewohner-Tagebuch Betta splendens (Петушок)",
                                               "Datum und Uhrzeit",
                                               "Notiz",
                                               "Foto:",
                                               "Foto",
                                               "Neuer Eintrag",
                                               "Jetzt",
                                               "Speichern",
                                               "Eintrag löschen"};
    }
    void captions_followTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, expected);
        // Chosen before openFor so prepare applies the captions of that language.
        chooseLanguage(language);
        openFor(1);
        // The order here must match each row's expected list.
        const QStringList shown{w->windowTitle(),
                                w->GroupBox28->title(),
                                w->GroupBox29->title(),
                                w->Label5->text(),
                                w->JournalPhotoGroupBox->title(),
                                w->BitBtn15->text(),
                                w->moment->nowBox()->text(),
                                w->BitBtn16->text(),
                                w->N16->text()};
        QCOMPARE(shown, expected);
    }

    void window_isResizableAboveItsLeastSize()
    {
        openFor(1);
        // The least size is 620x378, and the window can grow wider than that.
        QCOMPARE(w->minimumSize(), QSize(620, 378));
        QVERIFY(w->maximumSize().width() > 620);
        QVERIFY(w->JournalPhotoGroupBox->minimumHeight() >= 60);
        QVERIFY(w->GroupBox29->minimumHeight() >= 150);
        // Neither minimize nor maximize is offered, only close.
        QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(HydrobiontJournalFormTest)
#include "HydrobiontJournalFormTest.moc"
