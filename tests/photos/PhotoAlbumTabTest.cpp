/*
 * Drives the photo album tab of a running main window and checks both its widgets and the
 * PHOTOALBUM rows it writes. initFixture seeds three photos, shows the window and keeps pointers
 * to the tab, the album data sets and the photo query of the current section. The tests then
 * click, type or locate rows and compare widget state with values read back from the database.
 * Answers and chosen files for dialogs are queued on the fixture's prompter before the action that
 * asks; the questions and messages it recorded are checked afterwards. Picture checks follow
 * waitForPictures, so that a loaded image has reached the picture box.
 */
#include "MainWindowTestCase.h"
#include "StoredRows.h"
#include "TestInput.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/FileNameEdit.h"
#include "controls/MemoEdit.h"
#include "controls/PictureBox.h"
#include "data/DataSet.h"
#include "photos/AlbumDataSets.h"
#include "photos/PhotoAlbumTab.h"
#include "photos/PhotoContext.h"
#include "photos/PictureQueue.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The album sections of the bundled database.
constexpr int kOverview = 3, kInhabitants = 12, kEquipment = 13, kOther = 14;

// Turns a calendar date into the day number that PHOTOALBUM keeps in PHOTODATE. Tests compare
// stored dates with QString::number of this value, so both sides go through the same conversion.
double day(int y, int m, int d)
{
    return DateTime::fromDate(QDate(y, m, d)).days();
}

// Three photos for the fixture: rows 1 and 2 in section 3 and row 3 in section 12, so sections 13
// and 14 start empty. Row 2 has no file and notes with a CR LF break; tests use it for the
// no-picture image and for line breaks kept on saving. The placeholders take the day numbers that
// initFixture fills in.
const QString kSeed =
    QStringLiteral("INSERT INTO PHOTOALBUM (ID, REF_REFERENCE, PHOTOFILE, PHOTONAME, PHOTODATE, MEMORIES) VALUES "
                   "(1, 3, 'reef.jpg', 'Риф весной', %1, 'Первая заметка'),"
                   "(2, 3, '', 'Без файла', %2, 'строка\r\nвторая'),"
                   "(3, 12, 'clown.jpg', 'Клоун', %3, 'в анемоне')");
} // namespace

// The photo album tab in a running main window, on a fresh database with
// two photos in the overview and one among the inhabitants.
class PhotoAlbumTabTest : public MainWindowTestCase {
    Q_OBJECT

    PhotoAlbumTab* tab = nullptr;
    AlbumDataSets* lists = nullptr;
    // Points at PhotoalbumQuery inside lists: the photos of the section selected in the section
    // grid, which the tests locate by ID and read with rowIds.
    DataSet* photos = nullptr;

    // The tests append bare file names to this, so a reference stored as a name alone lies in this
    // folder.
    QString folder() const { return form().photosFolder(); }
    // IDs of the photo query's rows in its own order. With the seed, section 3 gives {2, 1}: the 1
    // June photo comes before the 1 March one.
    QList<int> shown() const { return rowIds(*photos); }
    QString stored(int id, const char* column) const
    {
        return storedValue(form().database(), QStringLiteral("PHOTOALBUM"), id, column);
    }
    // The ID in the current row of the section query behind DBISAMDBGrid8, that is, the section
    // whose photos are listed.
    int section() const { return lists->PhotoAlbumCategoryQuery.asInt(QStringLiteral("ID")); }
    // Turns the editing switch on, which enables the file, copy and clear controls and makes the
    // fields writable.
    void editing() { tab->CheckBox1->setChecked(true); }
    // The centre of the picture shown, near enough to colour.
    static bool shows(PictureBox* box, const QColor& colour)
    {
        const QImage image = box->image();
        if (image.isNull())
            return false;
        // Only the centre pixel is compared, each channel within 40, which absorbs JPEG
        // compression and scaling. A red picture passes for Qt::red, while a blue one does not.
        const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
        return qAbs(centre.red() - colour.red()) < 40 && qAbs(centre.green() - colour.green()) < 40 &&
               qAbs(centre.blue() - colour.blue()) < 40;
    }
    static QString spokenName(QWidget* w)
    {
        // With no interface the name is empty, and an empty name then fails the caption
        // comparisons instead of crashing.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    }

    void initFixture() override
    {
        // The rows go in before the window is shown, so the tab's queries open on them. The three
        // dates are 1 March, 1 June and 5 May 2025, for rows 1, 2 and 3.
        f->database.exec(kSeed.arg(day(2025, 3, 1)).arg(day(2025, 6, 1)).arg(day(2025, 5, 5)));
        f->show();
        tab = component<PhotoAlbumTab>();
        lists = &form().data().album();
        photos = &lists->PhotoalbumQuery;
        // Opening on the seeded rows must report no error through the prompter.
        QVERIFY(f->prompter.errors.isEmpty());
    }
    // The delete test switches the default locale to Russian; putting it back keeps later date
    // formats unchanged.
    void cleanupFixture() override { QLocale::setDefault(QLocale::system()); }

private Q_SLOTS:

    // On opening, section 3 is current and its newest photo, row 2 (1 June), fills the fields;
    // having no file, it shows NoImageImage. DBISAMTable1 also stands at section 3, both switches
    // are off with their groups hidden, and correcting (RadioButton3) is the mode.
    void start_showsTheFirstSectionsNewestPhoto()
    {
        QCOMPARE(section(), kOverview);
        QCOMPARE(shown(), (QList<int>{2, 1}));
        QCOMPARE(tab->Edit7->text(), QStringLiteral("Без файла"));
        QCOMPARE(tab->Memo1->storedText(), QStringLiteral("строка\r\nвторая"));
        QCOMPARE(tab->DateEdit1->dateTime(), DateTime(day(2025, 6, 1)));
        QCOMPARE(tab->FilenameEdit2->fileName(), QString());
        QCOMPARE(tab->Image2->image(), form().NoImageImage);
        QCOMPARE(lists->DBISAMTable1.asInt(QStringLiteral("ID")), kOverview);
        QVERIFY(!tab->CheckBox3->isChecked() && !tab->CheckBox1->isChecked());
        QVERIFY(tab->GroupBox12->isHidden());
        QVERIFY(tab->GroupBox15->isHidden());
        QVERIFY(tab->RadioButton3->isChecked());
        QCOMPARE(tab->PhotoalbumGrid->model()->columnCount(), 2);
        QCOMPARE(tab->DBISAMDBGrid8->model()->columnCount(), 1);
    }

    // The four first sections show whole, with no scroll bar, whatever the font.
    void sections_fourShowWhole()
    {
        // The section grid holds four rows. Once the tab is the current page and its layout has
        // run, the bottom edge of the fourth row must lie inside the viewport.
        QCOMPARE(tab->DBISAMDBGrid8->model()->rowCount(), 4);
        form().MainPageControl->setCurrentWidget(tab);
        QApplication::processEvents();
        QVERIFY(!tab->DBISAMDBGrid8->verticalScrollBar()->isVisible());
        QVERIFY(tab->DBISAMDBGrid8->rowViewportPosition(3) + tab->DBISAMDBGrid8->rowHeight(3) <=
                tab->DBISAMDBGrid8->viewport()->height());
        QVERIFY(tab->GroupBox16->height() >= 105);
    }

    void panelWidth_isKeptBetweenRuns()
    {
        // A second fixture is used so that the setting can be written before its window is shown;
        // the splitter must then start with a 260-pixel first pane.
        MainWindowFixture other;
        other.settings->writeInteger(QStringLiteral("PHOTOALBUMPANELWIDTH"), 260);
        TMainForm& second = other.show();
        auto* album = second.component<PhotoAlbumTab>();
        second.MainPageControl->setCurrentWidget(album);
        QApplication::sendPostedEvents();
        QCOMPARE(album->PhotoAlbumSplitter->sizes().value(0), 260);
        album->PhotoAlbumSplitter->setSizes({120, 700});
        // setSizes does not emit splitterMoved by itself, so the test emits it as dragging the
        // handle would. Closing the window must then leave 120 in the reopened settings.
        Q_EMIT album->PhotoAlbumSplitter->splitterMoved(120, 1);
        second.close();
        QCOMPARE(other.reopenedSettings()->readInteger(QStringLiteral("PHOTOALBUMPANELWIDTH")),
                 std::optional<int>(120));
    }

    // The information switch shows and hides GroupBox12; without editing, the name field stays
    // read-only.
    void informationSwitch_showsTheGroup()
    {
        tab->CheckBox3->click();
        QVERIFY(!tab->GroupBox12->isHidden());
        QVERIFY(tab->Edit7->isReadOnly());
        tab->CheckBox3->click();
        QVERIFY(tab->GroupBox12->isHidden());
    }

    // Before editing, the file edit, the copy and clear buttons and DBISAMDBGrid7 are disabled and
    // the fields are read-only. Turning editing on shows GroupBox15, forces the information switch
    // on and locks it, and opens every field, while saving stays off. Turning editing off keeps
    // the information shown and unlocks its switch.
    void editingSwitch_opensTheInformationForChanges()
    {
        const QList<QWidget*> controls{tab->FilenameEdit2, tab->SpeedButton8, tab->SpeedButton3, tab->DBISAMDBGrid7};
        for (QWidget* control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(tab->Edit7->isReadOnly() && tab->DateEdit1->isReadOnly() && tab->Memo1->isReadOnly());

        tab->CheckBox1->click();
        QVERIFY(!tab->GroupBox15->isHidden());
        QVERIFY(tab->CheckBox3->isChecked());
        QVERIFY(!tab->CheckBox3->isEnabled());
        QVERIFY(!tab->GroupBox12->isHidden());
        QVERIFY(!tab->Edit7->isReadOnly() && !tab->DateEdit1->isReadOnly() && !tab->Memo1->isReadOnly());
        for (QWidget* control : controls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(!tab->BitBtn3->isEnabled());

        tab->CheckBox1->click();
        QVERIFY(tab->GroupBox15->isHidden());
        QVERIFY(tab->CheckBox3->isEnabled());
        QVERIFY(tab->CheckBox3->isChecked());
        QVERIFY(!tab->GroupBox12->isHidden());
        QVERIFY(tab->Edit7->isReadOnly() && tab->DateEdit1->isReadOnly() && tab->Memo1->isReadOnly());
        for (QWidget* control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }

    // The section grid must be on the current page and hold focus for the Down key to reach it.
    // Down moves from section 3 to section 12, whose only photo, row 3, fills the fields.
    void sectionChange_showsItsPhotosAndMovesThePicker()
    {
        form().MainPageControl->setCurrentWidget(tab);
        tab->DBISAMDBGrid8->setFocus();
        QTest::keyClick(tab->DBISAMDBGrid8, Qt::Key_Down); // the inhabitants
        QCOMPARE(section(), kInhabitants);
        QCOMPARE(shown(), QList<int>{3});
        QCOMPARE(tab->Edit7->text(), QStringLiteral("Клоун"));
        QCOMPARE(tab->FilenameEdit2->fileName(), QStringLiteral("clown.jpg"));
        QCOMPARE(lists->DBISAMTable1.asInt(QStringLiteral("ID")), kInhabitants);
        QVERIFY(!tab->BitBtn3->isEnabled());

        // A section without photos: an empty list and empty fields.
        editing();
        // Locating section 14 through its query rather than the grid must refill the photo list in
        // the same way. With no rows every field is emptied, DBISAMTable1 still follows to 14, and
        // with editing on, saving stays off.
        lists->PhotoAlbumCategoryQuery.locate(kOther);
        QVERIFY(photos->isEmpty());
        QCOMPARE(tab->PhotoalbumGrid->model()->rowCount(), 0);
        QCOMPARE(tab->Edit7->text(), QString());
        QCOMPARE(tab->Memo1->toPlainText(), QString());
        QCOMPARE(tab->FilenameEdit2->fileName(), QString());
        QCOMPARE(tab->Image2->image(), form().NoImageImage);
        QCOMPARE(lists->DBISAMTable1.asInt(QStringLiteral("ID")), kOther);
        QVERIFY(!tab->BitBtn3->isEnabled());
    }

    // One row for each kind of change a user can make to a saved photo; the last row uses the
    // clear-file button.
    void correcting_changesEnableSaving_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("name") << "name";
        QTest::newRow("notes") << "notes";
        QTest::newRow("date") << "date";
        QTest::newRow("section") << "section";
        QTest::newRow("file cleared") << "clear";
    }
    // Starting from row 1 with editing on and saving off, any single change must enable the saving
    // button, whose caption in correcting mode is word 1313.
    void correcting_changesEnableSaving()
    {
        QFETCH(QString, change);
        photos->locate(1);
        editing();
        QVERIFY(!tab->BitBtn3->isEnabled());
        if (change == QLatin1String("name"))
            tab->Edit7->setText(QStringLiteral("x"));
        else if (change == QLatin1String("notes"))
            tab->Memo1->setPlainText(QStringLiteral("x"));
        else if (change == QLatin1String("date"))
            tab->DateEdit1->setDateTime(DateTime(day(2020, 1, 1)));
        else if (change == QLatin1String("section"))
            lists->DBISAMTable1.locate(kEquipment);
        else
            tab->SpeedButton3->click();
        QVERIFY(tab->BitBtn3->isEnabled());
        QCOMPARE(tab->BitBtn3->text(), form().GetLanguageWord(1313));
    }

    // In new mode only a name, notes or a file make a photo worth adding.
    void newMode_emptiesTheFieldsAndWaitsForANameOrNotes()
    {
        // Switching to new mode (RadioButton4) empties name, notes and file, hides the picture and
        // dates the photo today by the fixture's clock. A date or a section alone keeps saving
        // off; typing notes enables it. RadioButton3 then reloads row 1, still the located photo,
        // and turns saving off again.
        photos->locate(1);
        editing();
        tab->RadioButton4->click();
        QCOMPARE(tab->BitBtn3->text(), form().GetLanguageWord(1314));
        QCOMPARE(tab->Edit7->text(), QString());
        QCOMPARE(tab->Memo1->toPlainText(), QString());
        QCOMPARE(tab->FilenameEdit2->fileName(), QString());
        QVERIFY(tab->Image2->isHidden());
        QCOMPARE(tab->DateEdit1->dateTime(), f->clock.today());
        QVERIFY(!tab->BitBtn3->isEnabled());
        tab->DateEdit1->setDateTime(DateTime(day(2020, 1, 1)));
        lists->DBISAMTable1.locate(kEquipment);
        QVERIFY(!tab->BitBtn3->isEnabled());
        tab->Memo1->setPlainText(QStringLiteral("новый насос"));
        QVERIFY(tab->BitBtn3->isEnabled());

        // Back to correcting: the current photo again.
        tab->RadioButton3->click();
        QCOMPARE(tab->Edit7->text(), QStringLiteral("Риф весной"));
        QCOMPARE(tab->Memo1->toPlainText(), QStringLiteral("Первая заметка"));
        QCOMPARE(tab->FilenameEdit2->fileName(), QStringLiteral("reef.jpg"));
        QVERIFY(!tab->Image2->isHidden());
        QCOMPARE(tab->BitBtn3->text(), form().GetLanguageWord(1313));
        QVERIFY(!tab->BitBtn3->isEnabled());
    }

    void newPhoto_isAddedToThePickedSectionAndSelected()
    {
        // A green pump.jpg is written inside the photos folder, so choosing it leaves the field
        // holding only its name, and the name is stored that way. The new row gets ID 4, after the
        // three seeded ones, and the 29 February date comes back as the same day number.
        const QString picture = folder() + QStringLiteral("pump.jpg");
        writePicture(picture, Qt::green);
        editing();
        tab->RadioButton4->click();
        lists->DBISAMTable1.locate(kEquipment);
        typeText(tab->Edit7, QStringLiteral("Насос"));
        // chooseNext queues the path the next file dialog returns, so it must come before
        // browse().
        f->prompter.chooseNext(picture);
        tab->FilenameEdit2->browse();
        // The chosen photo shows, although a new photo hid the last one.
        QCOMPARE(tab->FilenameEdit2->fileName(), QStringLiteral("pump.jpg"));
        waitForPictures();
        QVERIFY(!tab->Image2->isHidden());
        QVERIFY(shows(tab->Image2, Qt::green));
        tab->DateEdit1->setDateTime(DateTime(day(2024, 2, 29)));
        tab->BitBtn3->click();

        QCOMPARE(stored(4, "PHOTONAME"), QStringLiteral("Насос"));
        QCOMPARE(stored(4, "PHOTOFILE"), QStringLiteral("pump.jpg"));
        QCOMPARE(stored(4, "REF_REFERENCE"), QString::number(kEquipment));
        QCOMPARE(stored(4, "PHOTODATE"), QString::number(day(2024, 2, 29)));
        // After adding, section 13 is current and the section grid's selection matches the query's
        // current row. The new photo is the only row and is selected, and new mode stays checked.
        QCOMPARE(section(), kEquipment);
        QCOMPARE(shown(), QList<int>{4});
        QCOMPARE(tab->PhotoalbumGrid->currentIndex().row(), 0);
        QCOMPARE(tab->DBISAMDBGrid8->currentIndex().row(), lists->PhotoAlbumCategoryQuery.currentIndex());
        QVERIFY(!tab->BitBtn3->isEnabled());
        QVERIFY(tab->RadioButton4->isChecked()); // the next save adds again
        // Saving never copies: the file is the one chosen, where it was.
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("pump.jpg")});
    }

    // Correcting with another section picked moves the photo: the section
    // list then shows that section with the photo selected.
    void correctingWithAnotherSection_movesThePhoto()
    {
        // Row 1 is moved to section 12 with new notes, and its date is left untouched. Section 12
        // then lists row 3 (5 May) before row 1 (1 March), with row 1 current at list position 1
        // and still shown in the fields.
        photos->locate(1);
        editing();
        lists->DBISAMTable1.locate(kInhabitants);
        tab->Memo1->setPlainText(QStringLiteral("перенесено"));
        tab->BitBtn3->click();
        QCOMPARE(stored(1, "REF_REFERENCE"), QString::number(kInhabitants));
        QCOMPARE(stored(1, "MEMORIES"), QStringLiteral("перенесено"));
        QCOMPARE(stored(1, "PHOTODATE"), QString::number(day(2025, 3, 1)));
        QCOMPARE(section(), kInhabitants);
        QCOMPARE(shown(), (QList<int>{3, 1}));
        QCOMPARE(photos->asInt(QStringLiteral("ID")), 1);
        QCOMPARE(tab->PhotoalbumGrid->currentIndex().row(), 1);
        QCOMPARE(tab->Edit7->text(), QStringLiteral("Риф весной"));
        QCOMPARE(lists->DBISAMTable1.asInt(QStringLiteral("ID")), kInhabitants);
        QVERIFY(!tab->BitBtn3->isEnabled());
    }

    // Notes stored with other line breaks are stored again as they were.
    void correcting_keepsTheNotesLineBreaks()
    {
        // Editing is turned on before locating row 2, and then only its name changes. The saved
        // MEMORIES must still hold CR LF exactly as seeded.
        editing();
        photos->locate(2);
        tab->Edit7->setText(QStringLiteral("Без файла, исправлено"));
        tab->BitBtn3->click();
        QCOMPARE(stored(2, "MEMORIES"), QStringLiteral("строка\r\nвторая"));
    }

    void delete_asksWithTheDateAndNameAndLeavesTheFile_data()
    {
        // Runs the delete once declined and once confirmed.
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void delete_asksWithTheDateAndNameAndLeavesTheFile()
    {
        QFETCH(bool, yes);
        // Under the Russian locale the short date prints as 01.03.2025, which the question is
        // compared with; cleanupFixture restores the default afterwards.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // The file exists, so the test can check that it survives the deletion of its row.
        writePicture(folder() + QStringLiteral("reef.jpg"));
        photos->locate(1);
        // The answer is queued before N12 is triggered, since the question is asked during the
        // action.
        f->prompter.answerNext(yes);
        tab->N12->trigger();
        // Nothing between the texts and the date, two spaces before the name.
        QCOMPARE(f->prompter.questions,
                 QStringList{form().GetLanguageWord(1005) + QStringLiteral("01.03.2025  Риф весной") +
                             form().GetLanguageWord(1006)});
        QCOMPARE(f->prompter.questions.first(),
                 QStringLiteral("Вы уверены, что хотите удалить фотографию \"01.03.2025  Риф весной\"?"));
        if (yes) {
            // Confirmed: row 1 no longer exists, and the list and the fields move to row 2.
            QCOMPARE(stored(1, "PHOTONAME"), QStringLiteral("<none>"));
            QCOMPARE(shown(), QList<int>{2});
            QCOMPARE(tab->Edit7->text(), QStringLiteral("Без файла"));
        } else {
            QCOMPARE(shown(), (QList<int>{2, 1}));
            QCOMPARE(photos->asInt(QStringLiteral("ID")), 1);
        }
        // In both cases the picture file stays in the folder. The action is bound to the Delete
        // key and captioned by word 3019.
        QVERIFY(QFile::exists(folder() + QStringLiteral("reef.jpg")));
        QCOMPARE(tab->N12->shortcut(), QKeySequence(QKeySequence::Delete));
        QCOMPARE(tab->N12->text(), form().GetLanguageWord(3019));
    }

    void delete_inAnEmptySectionAsksNothing()
    {
        // Section 14 has no photos, so the delete action must return without asking.
        lists->PhotoAlbumCategoryQuery.locate(kOther);
        tab->N12->trigger();
        QVERIFY(f->prompter.questions.isEmpty());
    }

    void doubleClick_opensTheViewerOnTheFieldsPhoto()
    {
        QStringList viewed;
        // The full-size viewer is replaced by a recorder of the paths it is given.
        form().composition().photos().showFullSize = [&viewed](const QString& path) { viewed << path; };
        photos->locate(2); // no file: nothing
        Q_EMIT tab->Image2->doubleClicked();
        QVERIFY(viewed.isEmpty());
        photos->locate(1);
        Q_EMIT tab->Image2->doubleClicked();
        // A stored bare name is handed over joined to the photos folder.
        QCOMPARE(viewed, QStringList{folder() + QStringLiteral("reef.jpg")});
        // A file chosen and not saved is the one shown.
        QTemporaryDir elsewhere;
        const QString chosen = elsewhere.filePath(QStringLiteral("unsaved.jpg"));
        writePicture(chosen);
        editing();
        // A picture chosen from outside the folder and not yet saved must be what the viewer gets,
        // by its full path.
        f->prompter.chooseNext(chosen);
        tab->FilenameEdit2->browse();
        Q_EMIT tab->Image2->doubleClicked();
        QCOMPARE(viewed.last(), chosen);
    }

    void copy_putsTheFileIntoThePhotosFolderStoredOnSave()
    {
        editing();
        QTemporaryDir elsewhere;
        // A name with a space, outside the photos folder, chosen for row 2, which starts without a
        // file.
        const QString source = elsewhere.filePath(QStringLiteral("reef fish.jpg"));
        writePicture(source);
        f->prompter.chooseNext(source);
        tab->FilenameEdit2->browse();
        // The copy button asks first (word 1023). The queued yes lets it copy the file into the
        // folder and reduce the field to the bare name, while the database keeps the empty
        // reference until BitBtn3 saves.
        f->prompter.answerNext(true);
        tab->SpeedButton8->click();
        QCOMPARE(f->prompter.questions.last(), form().GetLanguageWord(1023));
        QVERIFY(QFile::exists(folder() + QStringLiteral("reef fish.jpg")));
        QCOMPARE(tab->FilenameEdit2->fileName(), QStringLiteral("reef fish.jpg"));
        QCOMPARE(stored(2, "PHOTOFILE"), QString());
        tab->BitBtn3->click();
        QCOMPARE(stored(2, "PHOTOFILE"), QStringLiteral("reef fish.jpg"));

        // A file of that name already there: refused, the reference stays.
        f->prompter.chooseNext(source);
        tab->FilenameEdit2->browse();
        f->prompter.answerNext(true);
        tab->SpeedButton8->click();
        QCOMPARE(f->prompter.messages, QStringList{form().GetLanguageWord(1024)});
        QCOMPARE(tab->FilenameEdit2->fileName(), source);
    }

    // A photo that cannot be shown looks like no photo: the album has no wrong-picture image.
    void unreadablePhoto_showsTheNoPictureImage_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The missing row writes no file at all; the others replace reef.jpg with content that
        // cannot decode, down to zero bytes.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a picture") << QByteArray(5000, '\x5a');
        QTest::newRow("truncated jpeg") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10);
        QTest::newRow("empty file") << QByteArray("", 0);
    }
    void unreadablePhoto_showsTheNoPictureImage()
    {
        QFETCH(QByteArray, content);
        if (QTest::currentDataTag() != QLatin1String("missing")) {
            QFile file(folder() + QStringLiteral("reef.jpg"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        photos->locate(1);
        waitForPictures();
        // Every case ends at NoImageImage, never at WrongWayImage, and raises no message or error.
        QCOMPARE(tab->Image2->image(), form().NoImageImage);
        QVERIFY(tab->Image2->image() != form().WrongWayImage);
        QVERIFY(f->prompter.messages.isEmpty() && f->prompter.errors.isEmpty());
    }

    // A stored reference no picture can come of, as damaged data or another
    // program may leave it: the photo looks like no photo, and the rest of
    // the record is still shown.
    void hostileReference_showsTheNoPictureImage_data()
    {
        QTest::addColumn<QString>("reference");
        // The database's path is known only at run time, so this row carries a marker that the
        // test replaces.
        QTest::newRow("the program's database") << QStringLiteral("<the database>");
        QTest::newRow("a folder") << QDir::tempPath();
        QTest::newRow("a device") << QStringLiteral("/dev/zero");
        QTest::newRow("up and out of the folder") << QStringLiteral("../../../../../../../../etc/passwd");
        QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01\x7f.jpg");
        QTest::newRow("longer than its column") << QStringLiteral("x").repeated(5000) + QStringLiteral(".jpg");
        QTest::newRow("markup") << QStringLiteral("<img src=\"reef.jpg\">");
    }
    void hostileReference_showsTheNoPictureImage()
    {
        QFETCH(QString, reference);
        if (reference == QLatin1String("<the database>"))
            reference = f->database.path();
        // A red reef.jpg sits in the folder, so a reference that still resolved to it, as the
        // markup row names it, would show red instead of NoImageImage.
        writePicture(folder() + QStringLiteral("reef.jpg"), Qt::red);
        QString quoted = reference;
        // Single quotes are doubled so that the reference fits inside the SQL literal of the
        // UPDATE.
        quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
        f->database.exec(QStringLiteral("UPDATE PHOTOALBUM SET PHOTOFILE='%1' WHERE ID=1").arg(quoted));
        // Closing and reopening the query makes it read the altered row.
        photos->close();
        photos->open();
        photos->locate(1);
        waitForPictures();
        QCOMPARE(tab->Image2->image(), form().NoImageImage);
        QCOMPARE(tab->Edit7->text(), QStringLiteral("Риф весной"));
        QVERIFY(f->prompter.messages.isEmpty() && f->prompter.errors.isEmpty());
        // Leaving row 1 and coming back makes a second load of the same reference, which must end
        // the same way.
        photos->locate(2);
        photos->locate(1); // and again, from whatever was kept of it
        waitForPictures();
        QCOMPARE(tab->Image2->image(), form().NoImageImage);
    }

    void photo_showsAndFollowsTheCurrentRow()
    {
        // Red belongs to row 1 and blue to row 3, so the colour tells which row's picture the box
        // holds.
        writePicture(folder() + QStringLiteral("reef.jpg"), Qt::red);
        writePicture(folder() + QStringLiteral("clown.jpg"), Qt::blue);
        photos->locate(1);
        waitForPictures();
        QVERIFY(shows(tab->Image2, Qt::red));
        // Changing the section alone must bring up row 3's picture; locating row 3 afterwards
        // keeps it.
        lists->PhotoAlbumCategoryQuery.locate(kInhabitants);
        waitForPictures();
        QVERIFY(shows(tab->Image2, Qt::blue));
        photos->locate(3);
        waitForPictures();
        QVERIFY(shows(tab->Image2, Qt::blue));
    }

    // The name holds no more than its column, so what the user sees is what is stored.
    void name_holdsNoMoreThanItsColumn()
    {
        // The name field stops at 511 characters. The 510 'я' take all but one place, so of 'ёжик'
        // only 'ё' is accepted, and the same 511 characters are stored and shown after saving.
        editing();
        tab->Edit7->clear();
        typeText(tab->Edit7, QStringLiteral("я").repeated(510));
        typeText(tab->Edit7, QStringLiteral("ёжик"));
        QCOMPARE(tab->Edit7->text(), QStringLiteral("я").repeated(510) + QStringLiteral("ё"));
        tab->BitBtn3->click();
        QCOMPARE(stored(2, "PHOTONAME"), QStringLiteral("я").repeated(510) + QStringLiteral("ё"));
        QCOMPARE(tab->Edit7->text(), stored(2, "PHOTONAME"));
    }

    // A chosen file whose reference would not fit its column is refused, and
    // the reference stays as it was.
    void chosenFile_mustFitItsColumn_data()
    {
        // Lengths of the whole chosen path: exactly the column's 511 characters, and beyond.
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as long as the column") << 511 << true;
        QTest::newRow("one character more") << 512 << false;
        QTest::newRow("far longer") << 900 << false;
    }
    void chosenFile_mustFitItsColumn()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        // Folders of 150 characters, so that no name is longer than file systems allow.
        QString path = QDir::tempPath() + QLatin1Char('/');
        // Adds folders of 149 'd' plus a slash while room remains for another folder and the .jpg
        // ending. The final name then takes length - path.size() - 4 'f's, which is at most 150.
        while (path.size() + 4 + 150 < length)
            path += QStringLiteral("d").repeated(149) + QLatin1Char('/');
        path += QStringLiteral("f").repeated(length - path.size() - 4) + QStringLiteral(".jpg");
        QCOMPARE(path.size(), length);
        editing();
        // The path lies outside the photos folder, so if accepted it is stored in full. If
        // refused, the field stays empty and message 1317 is shown.
        f->prompter.chooseNext(path);
        tab->FilenameEdit2->browse();
        if (accepted) {
            QCOMPARE(tab->FilenameEdit2->fileName(), path);
            QVERIFY(f->prompter.messages.isEmpty());
            tab->BitBtn3->click();
            QCOMPARE(stored(2, "PHOTOFILE"), path);
        } else {
            QCOMPARE(tab->FilenameEdit2->fileName(), QString());
            QCOMPARE(f->prompter.messages, QStringList{form().GetLanguageWord(1317)});
        }
    }

    // Quotes, semicolons and the signs of statements in every field are stored as typed.
    void fields_keepHostileText()
    {
        // Quotes, an SQL comment, statement separators, a named-parameter form and a non-ASCII
        // sign, all in one string.
        const QString hostile = QStringLiteral("O'Hara\"; DELETE FROM PHOTOALBUM; -- +'x' :ID ✓");
        QTemporaryDir elsewhere;
        // A file name with the same kinds of signs, outside the photos folder, so its full path is
        // stored.
        const QString file = elsewhere.filePath(QStringLiteral("it's; \"a\" -- photo.jpg"));
        writePicture(file);
        editing();
        tab->Edit7->clear();
        typeText(tab->Edit7, hostile);
        tab->Memo1->clear();
        typeText(tab->Memo1, hostile);
        f->prompter.chooseNext(file);
        tab->FilenameEdit2->browse();
        tab->BitBtn3->click();
        QCOMPARE(stored(2, "PHOTONAME"), hostile);
        QCOMPARE(stored(2, "MEMORIES"), hostile);
        QCOMPARE(stored(2, "PHOTOFILE"), file);
        // Row 1 must be untouched and both rows still listed, so nothing in the text ran as a
        // statement.
        QCOMPARE(shown(), (QList<int>{2, 1}));
        QCOMPARE(tab->Edit7->text(), hostile);
        QCOMPARE(stored(1, "PHOTONAME"), QStringLiteral("Риф весной"));
    }

    void captions_followTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        // Language numbers as chooseLanguage takes them: 2 English, 3 German, 1 Russian.
        QTest::newRow("English") << 2;
        QTest::newRow("German") << 3;
        QTest::newRow("Russian") << 1;
    }
    void captions_followTheLanguage()
    {
        QFETCH(int, language);
        // After switching, every caption must match the form's word in the newly chosen language.
        chooseLanguage(language);
        const auto word = [this](int id) { return form().GetLanguageWord(id); };
        QCOMPARE(form().MainPageControl->tabText(form().MainPageControl->indexOf(tab)), word(3));
        QCOMPARE(tab->GroupBox16->title(), word(1301));
        QCOMPARE(tab->GroupBox14->title(), word(1302));
        QCOMPARE(tab->GroupBox17->title(), word(1303));
        QCOMPARE(tab->GroupBox12->title(), word(1304));
        QCOMPARE(tab->GroupBox15->title(), word(1305));
        QCOMPARE(tab->Label13->text(), word(1306));
        QCOMPARE(tab->Label14->text(), word(1307));
        QCOMPARE(tab->Label15->text(), word(1308));
        QCOMPARE(tab->Label17->text(), word(1309));
        QCOMPARE(tab->Label16->text(), word(1310));
        QCOMPARE(tab->RadioButton3->text(), word(1311));
        QCOMPARE(tab->RadioButton4->text(), word(1312));
        QCOMPARE(tab->BitBtn3->text(), word(1313));
        QCOMPARE(tab->CheckBox3->text(), word(1315));
        QCOMPARE(tab->CheckBox1->text(), word(1316));
        QCOMPARE(tab->N12->text(), word(3019));
        // What a screen reader says, in the same language.
        editing();
        QCOMPARE(spokenName(tab->DBISAMDBGrid8), word(1301));
        QCOMPARE(spokenName(tab->PhotoalbumGrid), word(1303));
        QCOMPARE(spokenName(tab->Image2), word(1302));
        QCOMPARE(spokenName(tab->DBISAMDBGrid7), word(1309));
        QCOMPARE(spokenName(tab->Memo1), word(1310));
        QCOMPARE(spokenName(tab->Edit7), word(1306));
        QCOMPARE(spokenName(tab->DateEdit1), word(1307));
        QCOMPARE(spokenName(tab->FilenameEdit2), word(1308));
        QCOMPARE(spokenName(tab->SpeedButton8), word(3110));
        QCOMPARE(spokenName(tab->SpeedButton3), word(3111));
        // New mode switches the saving caption to word 1314.
        tab->RadioButton4->click();
        QCOMPARE(tab->BitBtn3->text(), word(1314));
    }
};

// Creates the QApplication the widgets need and runs every test slot.
QTEST_MAIN(PhotoAlbumTabTest)
#include "PhotoAlbumTabTest.moc"
