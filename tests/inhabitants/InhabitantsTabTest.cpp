/*
 * Drives the inhabitants tab inside a shown main window built by the MainWindowTestCase fixture,
 * on a fresh database seeded with the same four inhabitants as the logic tests, the first two
 * acquired a set number of days before the fixture clock. initFixture reaches the tab and the list
 * and filter data sets, and each test acts through clicks, typed text, key presses or emitted
 * signals. It then checks the list rows, the card fields, the stored columns and what the
 * fixture's prompter, shell opener and settings recorded. Tests that need settings, an emptied
 * dictionary or photos present before start build a second fixture of their own.
 */
#include "MainWindowTestCase.h"
#include "StoredRows.h"
#include "TestInput.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/FileNameEdit.h"
#include "controls/LabeledEdit.h"
#include "controls/PictureBox.h"
#include "data/DataSet.h"
#include "inhabitants/InhabitantDataSets.h"
#include "inhabitants/Inhabitants.h"
#include "inhabitants/InhabitantsTab.h"
#include "photos/PhotoContext.h"
#include "photos/PictureQueue.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {
// The words of the bundled database.
constexpr int kFish = 1, kCorals = 4, kInvertebrates = 5, kInTank = 2, kQuarantine = 8;

// The four inhabitants; %1 and %2 are the acquisition days of rows 1 and 2, filled in by
// initFixture or fixed at 46000 by the second fixtures.
const QString kSeed = QStringLiteral(
    "INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, FIRSTDATE, STATUS, COMMENT, PHOTOFILE, HYPERLINK) VALUES "
    "(1, 1, 'Zebrasoma flavescens', 'Жёлтый хирург', %1, 2, 'из магазина', '', 'www.example.org'),"
    "(2, 1, 'Amphiprion ocellaris', 'Рыба-клоун', %2, 2, 'пара', '', ''),"
    "(3, 1, 'Paracanthurus hepatus', 'Голубой хирург', 46000, 8, '', '', ''),"
    "(4, 4, 'Euphyllia glabrescens', 'Эуфиллия', 46000, 2, '', '', '')");
} // namespace

// The inhabitants tab in a running main window: the filtered list, the card
// and its editing, on a fresh database with four inhabitants.
class InhabitantsTabTest : public MainWindowTestCase {
    Q_OBJECT

    InhabitantsTab* tab = nullptr;
    // The tab's list data set, taken from the form's data sets rather than from the grid.
    DataSet* list = nullptr;
    InhabitantDataSets* lists = nullptr;

    // The moments the first two inhabitants were acquired: 10 and 400 days
    // before the test clock's noon, at midnight.
    double acquired(int daysAgo) const { return f->clock.now().datePart().days() - daysAgo; }
    QString photos() const { return form().photosFolder(); }
    QList<int> shown() const { return rowIds(*list); }
    // The name columns the list shows.
    QStringList visibleNames() const
    {
        // Collects the fields flagged visible, in field order; the name-form combo box shows
        // exactly one of LATINNAME, NAME, N1 or N2.
        QStringList names;
        for (const Field& field : list->fields()) {
            if (field.visible)
                names << field.name;
        }
        return names;
    }
    // Reads one stored column straight from the table, so a test can tell what was saved from what
    // the card shows.
    QString stored(int id, const char* column) const
    {
        return storedValue(form().database(), QStringLiteral("HYDROBIONTS"), id, column);
    }
    // Ticks the editing switch, which opens the card for changes.
    void editing() { tab->CheckBox2->setChecked(true); }

    void initFixture() override
    {
        // Seeding before show means the first open of the list already includes the four rows;
        // rows 1 and 2 are acquired 10 and 400 days back.
        f->database.exec(kSeed.arg(acquired(10)).arg(acquired(400)));
        f->show();
        tab = component<InhabitantsTab>();
        lists = &form().data().inhabitants();
        list = &lists->HydrobiontsQuery;
        // The start itself must report no error, or every later check would run on a broken
        // window.
        QVERIFY(f->prompter.errors.isEmpty());
    }

private Q_SLOTS:

    void start_listsFishInTheAquariumByLatinName()
    {
        // The start filter is the first category and status words, fish in the aquarium, sorted by
        // Latin name.
        QVERIFY(list->sql().endsWith(QStringLiteral(" WHERE (CAT=1) AND (STATUS=2) ORDER BY LATINNAME")));
        QCOMPARE(shown(), (QList<int>{2, 1}));
        QCOMPARE(visibleNames(), QStringList{QStringLiteral("LATINNAME")});
        // The grid has a single column, the one visible name field.
        QCOMPARE(tab->DBGrid3->model()->columnCount(), 1);
        QCOMPARE(tab->HydrobiontNameComboBox->currentIndex(), 0);
        QVERIFY(tab->LatinNameSortRadioButton->isChecked());
        QVERIFY(!tab->CatAllCheckBox->isChecked() && !tab->StatusAllCheckBox->isChecked());
    }

    void storedChoices_surviveARestart()
    {
        // A second window whose settings are written before it shows: combo entry 3, name sorting
        // through a Latin radio value of 0, and two panel widths.
        MainWindowFixture other;
        other.database.exec(kSeed.arg(46000).arg(46000));
        other.settings->writeInteger(QStringLiteral("HYDROBIONTNAMECOMBOBOXITEMINDEX"), 3);
        other.settings->writeInteger(QStringLiteral("LATINNAMESORTRADIOBUTTON"), 0);
        other.settings->writeInteger(QStringLiteral("HYDROBIONTSLEFTPANELWIDTH"), 320);
        other.settings->writeInteger(QStringLiteral("HYDROBIONTSCATGROUPBOXWIDTH"), 140);
        TMainForm& form = other.show();
        auto* inhabitants = form.component<InhabitantsTab>();
        DataSet& shownList = form.data().inhabitants().HydrobiontsQuery;
        QCOMPARE(inhabitants->HydrobiontNameComboBox->currentIndex(), 3);
        QVERIFY(inhabitants->NameSortRadioButton->isChecked());
        // Name sorting changes the statement's order, while combo entry 3 shows the N2 column in
        // place of LATINNAME.
        QVERIFY(shownList.sql().endsWith(QStringLiteral(" ORDER BY NAME")));
        QVERIFY(shownList.fields()[shownList.fieldIndex(QStringLiteral("N2"))].visible);
        QVERIFY(!shownList.fields()[shownList.fieldIndex(QStringLiteral("LATINNAME"))].visible);
        // The tab is made current and its posted events delivered before the splitter sizes are
        // read.
        form.MainPageControl->setCurrentWidget(inhabitants);
        QApplication::sendPostedEvents();
        QCOMPARE(inhabitants->Splitter1->sizes().value(0), 320);
        QCOMPARE(inhabitants->Panel5->sizes().value(0), 140);

        // Changing the name form and the sort, then closing, writes 1 for both keys while the
        // widths are written back unchanged.
        inhabitants->HydrobiontNameComboBox->setCurrentIndex(1);
        inhabitants->LatinNameSortRadioButton->click();
        form.close();
        const auto store = other.reopenedSettings();
        QCOMPARE(store->readInteger(QStringLiteral("HYDROBIONTNAMECOMBOBOXITEMINDEX")), std::optional<int>(1));
        QCOMPARE(store->readInteger(QStringLiteral("LATINNAMESORTRADIOBUTTON")), std::optional<int>(1));
        QCOMPARE(store->readInteger(QStringLiteral("HYDROBIONTSLEFTPANELWIDTH")), std::optional<int>(320));
        QCOMPARE(store->readInteger(QStringLiteral("HYDROBIONTSCATGROUPBOXWIDTH")), std::optional<int>(140));
        QVERIFY(other.prompter.errors.isEmpty());
    }

    void allSwitches_showEveryWordAndKeepTheCurrentOne()
    {
        // Corals in the aquarium: only coral 4.
        lists->CatQuery.locate(kCorals);
        QCOMPARE(shown(), QList<int>{4});
        // All categories disables the category grid and lists every row in the aquarium: 2, 4, 1
        // by Latin name.
        tab->CatAllCheckBox->click();
        QVERIFY(!tab->DBISAMDBGrid4->isEnabled());
        QCOMPARE(shown(), (QList<int>{2, 4, 1}));
        tab->StatusAllCheckBox->click();
        QVERIFY(!tab->DBISAMDBGrid3->isEnabled());
        // With both All switches on, the statement has no WHERE, only the order.
        QVERIFY(list->sql().endsWith(QStringLiteral("Hydrobionts ORDER BY LATINNAME")));
        QCOMPARE(shown(), (QList<int>{2, 4, 3, 1}));
        tab->NameSortRadioButton->click();
        QCOMPARE(shown(), (QList<int>{3, 1, 2, 4})); // Голубой, Жёлтый, Рыба, Эуфиллия
        // Switching All categories off again filters on corals, the word still current, while all
        // statuses stays on.
        tab->CatAllCheckBox->click();
        QVERIFY(tab->DBISAMDBGrid4->isEnabled());
        QCOMPARE(shown(), QList<int>{4}); // corals again, in any status
    }

    void nameForm_changesOnlyTheColumnShown()
    {
        // Row 1 is Zebrasoma, second under Latin sorting.
        list->locate(1);
        const QString sql = list->sql();
        // Entry 2 shows the N1 column, which reads as "Latin (trade)", while the current row stays
        // on row 1 in both the list and the grid and the statement is unchanged.
        tab->HydrobiontNameComboBox->setCurrentIndex(2);
        QCOMPARE(visibleNames(), QStringList{QStringLiteral("N1")});
        QCOMPARE(tab->DBGrid3->model()->index(1, 0).data().toString(),
                 QStringLiteral("Zebrasoma flavescens (Жёлтый хирург)"));
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(tab->DBGrid3->currentIndex().row(), 1);
        QCOMPARE(list->sql(), sql);
        tab->HydrobiontNameComboBox->setCurrentIndex(1);
        QCOMPARE(visibleNames(), QStringList{QStringLiteral("NAME")});
    }

    // The entries take the new language's words; the form chosen stays the
    // one the list shows, and the one written at close.
    void languageChange_refillsTheNameForms()
    {
        // N26Click switches the language; combo entries 0 to 3 then carry words 1806 to 1809, and
        // entry 3 stays chosen, still showing N2.
        tab->HydrobiontNameComboBox->setCurrentIndex(3);
        form().N26Click();
        for (int entry = 0; entry < 4; ++entry)
            QCOMPARE(tab->HydrobiontNameComboBox->itemText(entry), form().GetLanguageWord(1806 + entry));
        QCOMPARE(tab->HydrobiontNameComboBox->currentIndex(), 3);
        QCOMPARE(visibleNames(), QStringList{QStringLiteral("N2")});
        form().close();
        // The index written at close is the one chosen, not one reset by the refill.
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("HYDROBIONTNAMECOMBOBOXITEMINDEX")),
                 std::optional<int>(3));
    }

    void card_showsTheCurrentInhabitant()
    {
        list->locate(1);
        // The card fields show row 1's seeded texts.
        QCOMPARE(tab->LabeledEdit6->text(), QStringLiteral("Zebrasoma flavescens"));
        QCOMPARE(tab->LabeledEdit7->text(), QStringLiteral("Жёлтый хирург"));
        QCOMPARE(tab->LabeledEdit8->text(), QStringLiteral("из магазина"));
        QCOMPARE(tab->LabeledEdit9->text(), QStringLiteral("www.example.org"));
        // The date field holds the acquisition moment. The tooltip is the days kept followed by
        // word 1526: row 1, acquired at midnight ten days before the clock's noon, has 10.5 days,
        // shown as 10.
        QCOMPARE(tab->DateEdit2->dateTime(), DateTime(acquired(10)));
        QCOMPARE(tab->DateEdit2->toolTip(), QStringLiteral("10 ") + form().GetLanguageWord(1526));
        QCOMPARE(tab->DatePanel->toolTip(), tab->DateEdit2->toolTip());
        // The edit pickers sit on row 1's words, fish and in the aquarium.
        QCOMPARE(lists->CatEditQuery.asInt(QStringLiteral("ID")), kFish);
        QCOMPARE(lists->StatusEditQuery.asInt(QStringLiteral("ID")), kInTank);
        // An empty photo reference shows NoImageImage, and without editing the save button is off,
        // the mode group hidden and the fields read-only.
        QCOMPARE(tab->Image1->image(), form().NoImageImage);
        QVERIFY(!tab->BitBtn2->isEnabled());
        QVERIFY(tab->GroupBox13->isHidden());
        QVERIFY(tab->LabeledEdit6->edit()->isReadOnly());

        list->locate(2);
        QCOMPARE(tab->DateEdit2->toolTip(), QStringLiteral("400 ") + form().GetLanguageWord(1526));
        // After the language switch the same tooltip comes out as "400 days".
        form().N26Click();
        QCOMPARE(tab->DateEdit2->toolTip(), QStringLiteral("400 days"));
    }

    // A word deleted from its dictionary leaves the pickers where they were.
    void card_ofAnInhabitantWhoseWordsAreGone()
    {
        // Row 9 refers to category 99 and status 98, which no dictionary holds; both All switches
        // are needed for it to be listed at all.
        form().database().execute(QStringLiteral(
            "INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, STATUS) VALUES (9, 99, 'Lost', 'Lost', 98)"));
        tab->CatAllCheckBox->click();
        tab->StatusAllCheckBox->click();
        // The edit pickers are placed beforehand, so the check shows they stay on corals and
        // quarantine when the row's words cannot be found, and no error is raised.
        lists->CatEditQuery.locate(kCorals);
        lists->StatusEditQuery.locate(kQuarantine);
        QVERIFY(list->locate(9));
        QCOMPARE(tab->LabeledEdit6->text(), QStringLiteral("Lost"));
        QCOMPARE(lists->CatEditQuery.asInt(QStringLiteral("ID")), kCorals);
        QCOMPARE(lists->StatusEditQuery.asInt(QStringLiteral("ID")), kQuarantine);
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void emptyList_showsAnEmptyCardAndOpensNoJournal()
    {
        QList<int> opened;
        // The opener records identifiers only; the first click opens row 2, the current row at
        // start.
        form().composition().inhabitants().setJournalOpener(
            [&opened](int id, const QString&, const QString&) { opened << id; });
        tab->RxSpeedButton1->click();
        QCOMPARE(opened, QList<int>{2});
        // No seeded inhabitant is an invertebrate, so the list empties and the card clears its
        // four fields and shows the no-image picture.
        lists->CatQuery.locate(kInvertebrates);
        QVERIFY(list->isEmpty());
        for (LabeledEdit* edit : {tab->LabeledEdit6, tab->LabeledEdit7, tab->LabeledEdit8, tab->LabeledEdit9})
            QCOMPARE(edit->text(), QString());
        QCOMPARE(tab->Image1->image(), form().NoImageImage);
        // With no current row the journal button opens nothing, and the delete action asks no
        // question.
        tab->RxSpeedButton1->click();
        QCOMPARE(opened, QList<int>{2});
        tab->N11->trigger(); // nothing to delete, nothing asked
        QVERIFY(f->prompter.questions.isEmpty());
    }

    void editingSwitch_opensTheCardForChanges()
    {
        // The photo, copy, date and two edit-picker controls stay disabled until editing is on.
        const QList<QWidget*> controls{tab->FilenameEdit1, tab->SpeedButton2,  tab->CopyToBDSpeedButton,
                                       tab->DateEdit2,     tab->DBISAMDBGrid6, tab->DBISAMDBGrid5};
        for (QWidget* control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        editing();
        QVERIFY(!tab->GroupBox13->isHidden());
        QVERIFY(!tab->BitBtn2->isEnabled());
        for (QWidget* control : controls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        for (LabeledEdit* edit : {tab->LabeledEdit6, tab->LabeledEdit7, tab->LabeledEdit8, tab->LabeledEdit9})
            QVERIFY(!edit->edit()->isReadOnly());
        // New mode is chosen and text typed; switching editing off hides the mode group, makes the
        // fields read-only and disables the date, but keeps the mode and the typed text.
        tab->RadioButton2->click();
        tab->LabeledEdit6->setText(QStringLiteral("typed"));
        tab->CheckBox2->click(); // off: hidden, the mode and the text stay
        QVERIFY(tab->GroupBox13->isHidden());
        QVERIFY(tab->RadioButton2->isChecked());
        QCOMPARE(tab->LabeledEdit6->text(), QStringLiteral("typed"));
        QVERIFY(tab->LabeledEdit6->edit()->isReadOnly());
        QVERIFY(!tab->DateEdit2->isEnabled());
    }

    // The save button needs editing on and at least one of the two names.
    void saveButton_needsEditingAndAName_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("latin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both names") << true << "a"
                                    << "b" << true;
        QTest::newRow("Latin name only") << true << "a"
                                         << "" << true;
        QTest::newRow("trade name only") << true << ""
                                         << "b" << true;
        QTest::newRow("no name") << true << ""
                                 << "" << false;
        QTest::newRow("not editing") << false << "a"
                                     << "b" << false;
    }
    void saveButton_needsEditingAndAName()
    {
        QFETCH(bool, editing);
        QFETCH(QString, latin);
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        tab->CheckBox2->setChecked(editing);
        // The Latin field is first set to another text, so that its final setting always differs
        // from what it held; the button state is read after both names are in.
        tab->LabeledEdit6->setText(QStringLiteral("x"));
        tab->LabeledEdit7->setText(name);
        tab->LabeledEdit6->setText(latin);
        QCOMPARE(tab->BitBtn2->isEnabled(), enabled);
    }

    void correcting_needsBothNamesWhileNewTakesOne()
    {
        editing();
        // In correcting mode one name is enough to enable the button, but the save is refused with
        // word 1012 and the stored name is unchanged.
        tab->LabeledEdit7->setText(QString());
        QVERIFY(tab->BitBtn2->isEnabled());
        tab->BitBtn2->click();
        QCOMPARE(f->prompter.messages, QStringList{form().GetLanguageWord(1012)});
        QCOMPARE(stored(2, "NAME"), QStringLiteral("Рыба-клоун"));

        lists->CatEditQuery.locate(kCorals);
        // New mode: the button takes word 1523, the card clears, the date becomes today, the image
        // hides and the button stays off until a name is typed.
        tab->RadioButton2->click();
        QCOMPARE(tab->BitBtn2->text(), form().GetLanguageWord(1523));
        for (LabeledEdit* edit : {tab->LabeledEdit6, tab->LabeledEdit7, tab->LabeledEdit8, tab->LabeledEdit9})
            QCOMPARE(edit->text(), QString());
        QCOMPARE(tab->FilenameEdit1->fileName(), QString());
        QCOMPARE(tab->DateEdit2->dateTime(), f->clock.today());
        QVERIFY(tab->Image1->isHidden());
        QVERIFY(!tab->BitBtn2->isEnabled());
        QCOMPARE(lists->CatEditQuery.asInt(QStringLiteral("ID")), kCorals); // the pickers keep their rows

        // A Latin name alone saves row 5 with the same text as its trade name, under corals; the
        // list follows to row 5 and no further message appears.
        tab->LabeledEdit6->setText(QStringLiteral("Amphiprion ocellaris"));
        tab->BitBtn2->click();
        QCOMPARE(f->prompter.messages.size(), 1);
        QCOMPARE(stored(5, "NAME"), QStringLiteral("Amphiprion ocellaris"));
        QCOMPARE(stored(5, "CAT"), QStringLiteral("4"));
        QCOMPARE(list->asInt(QStringLiteral("ID")), 5);
        QCOMPARE(lists->CatQuery.asInt(QStringLiteral("ID")), kCorals);
        QCOMPARE(tab->LabeledEdit7->text(), QStringLiteral("Amphiprion ocellaris"));
        QVERIFY(!tab->Image1->isHidden());
        QVERIFY(tab->RadioButton2->isChecked()); // the next save adds again
        QVERIFY(tab->CheckBox2->isChecked());

        tab->LabeledEdit6->setText(QString());
        tab->LabeledEdit7->setText(QString());
        QVERIFY(!tab->BitBtn2->isEnabled());
        // The handler is called directly because the disabled button would ignore a click; with no
        // name it reports word 1013.
        tab->BitBtn2Click();
        QCOMPARE(f->prompter.messages.last(), form().GetLanguageWord(1013));
    }

    // Correcting row 1: the button reads word 1522, and after the save the filter lists, the
    // category grid's row and the list all follow the new words, corals and quarantine.
    void correcting_showsTheSavedInhabitantUnderItsWords()
    {
        list->locate(1);
        editing();
        tab->LabeledEdit8->setText(QStringLiteral("переехал в карантин"));
        lists->CatEditQuery.locate(kCorals);
        lists->StatusEditQuery.locate(kQuarantine);
        QVERIFY(tab->BitBtn2->isEnabled());
        QCOMPARE(tab->BitBtn2->text(), form().GetLanguageWord(1522));
        tab->BitBtn2->click();
        QCOMPARE(stored(1, "COMMENT"), QStringLiteral("переехал в карантин"));
        QCOMPARE(lists->CatQuery.asInt(QStringLiteral("ID")), kCorals);
        QCOMPARE(lists->StatusQuery.asInt(QStringLiteral("ID")), kQuarantine);
        QCOMPARE(tab->DBISAMDBGrid4->currentIndex().row(), lists->CatQuery.currentIndex());
        QCOMPARE(shown(), QList<int>{1});
        QCOMPARE(list->asInt(QStringLiteral("ID")), 1);
        // With nothing changed since the save, the button is disabled again.
        QVERIFY(!tab->BitBtn2->isEnabled());
    }

    // The edit fields hold no more than the table's columns, so what the
    // user sees is what is stored.
    void fields_holdNoMoreThanTheirColumns_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("letter");
        QTest::newRow("Latin name") << "LabeledEdit6"
                                    << "LATINNAME" << 50 << "a";
        QTest::newRow("trade name, Cyrillic") << "LabeledEdit7"
                                              << "NAME" << 50 << "ж";
        QTest::newRow("note") << "LabeledEdit8"
                              << "COMMENT" << 255 << "ü";
        QTest::newRow("link") << "LabeledEdit9"
                              << "HYPERLINK" << 255 << "w";
    }
    void fields_holdNoMoreThanTheirColumns()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(int, width);
        QFETCH(QString, letter);
        auto* edit = tab->findChild<LabeledEdit*>(field);
        QVERIFY(edit);
        editing();
        edit->edit()->clear();
        // Typing stops one short, then three more letters are typed: one fits and two are dropped,
        // and exactly the width is saved and shown.
        typeText(edit->edit(), letter.repeated(width - 1));
        QCOMPARE(edit->text().size(), width - 1);
        typeText(edit->edit(), letter.repeated(3)); // at the width, then beyond it
        QCOMPARE(edit->text(), letter.repeated(width));
        tab->BitBtn2->click();
        QCOMPARE(stored(2, column.toLatin1().constData()), letter.repeated(width));
        QCOMPARE(edit->text(), letter.repeated(width));
    }

    // Quotes, semicolons and the signs of statements in every field are stored as typed.
    void fields_keepHostileText()
    {
        editing();
        // A value mixing quotes, a delete statement, a comment mark, a plus sign and a non-Latin
        // symbol.
        const QString hostile = QStringLiteral("O'Hara\"; DELETE FROM HYDROBIONTS; -- +'x' ✓");
        for (LabeledEdit* edit : {tab->LabeledEdit6, tab->LabeledEdit7, tab->LabeledEdit8, tab->LabeledEdit9}) {
            edit->edit()->clear();
            typeText(edit->edit(), hostile);
        }
        // After the save, every column holds the value as typed, the database stays writable and
        // the list still shows both fish, so the statement inside was stored as text.
        tab->BitBtn2->click();
        for (const char* column : {"LATINNAME", "NAME", "COMMENT", "HYPERLINK"})
            QCOMPARE(stored(2, column), hostile);
        QCOMPARE(tab->LabeledEdit8->text(), hostile);
        QCOMPARE(form().database().isReadOnly(), false);
        QCOMPARE(shown().size(), 2);
    }

    // A line break stored by another program or an older version shows and
    // is stored again unchanged when the card is saved.
    void fields_keepStoredLineBreaks()
    {
        // The comment gets a real line break and the name a semicolon behind the card's back; the
        // list is reopened so the card shows them.
        form().database().execute(
            QStringLiteral("UPDATE HYDROBIONTS SET COMMENT='first\nsecond', NAME='a;b' WHERE ID=2"));
        list->reopen();
        QCOMPARE(tab->LabeledEdit8->text(), QStringLiteral("first\nsecond"));
        editing();
        // Only the Latin name changes, and the save writes the comment and the name back exactly
        // as they were.
        tab->LabeledEdit6->setText(QStringLiteral("Amphiprion percula"));
        tab->BitBtn2->click();
        QCOMPARE(stored(2, "COMMENT"), QStringLiteral("first\nsecond"));
        QCOMPARE(stored(2, "NAME"), QStringLiteral("a;b"));
    }

    void delete_refusedWhileTheJournalHasEntries()
    {
        // A journal entry for row 2, the current row, makes the delete show word 1004 without
        // asking anything.
        form().database().execute(QStringLiteral(
            "INSERT INTO HJOURNAL (ID, REF_HYDROBIONTS, EVENTTIME, EVENTMEMO) VALUES (1, 2, 46000, 'x')"));
        tab->N11->trigger();
        QCOMPARE(f->prompter.messages, QStringList{form().GetLanguageWord(1004)});
        QVERIFY(f->prompter.questions.isEmpty());
        QCOMPARE(shown(), (QList<int>{2, 1}));

        form().database().execute(QStringLiteral("DELETE FROM HJOURNAL"));
        // The next question is answered no, so the confirmation, word 1003, leaves both rows
        // listed.
        f->prompter.answerNext(false);
        tab->N11->trigger();
        QCOMPARE(f->prompter.questions, QStringList{form().GetLanguageWord(1003)});
        QCOMPARE(shown(), (QList<int>{2, 1}));
        // Row 1 is deleted on yes; the list keeps row 2, and the card shows it.
        list->locate(1);
        f->prompter.answerNext(true);
        tab->N11->trigger();
        QCOMPARE(shown(), QList<int>{2});
        QCOMPARE(tab->LabeledEdit6->text(), QStringLiteral("Amphiprion ocellaris"));
        QCOMPARE(tab->N11->shortcut(), QKeySequence(QKeySequence::Delete));
    }

    void journalButton_opensTheSelectedInhabitantsJournal()
    {
        // The opener records the identifier and both names of row 1, the row made current.
        QStringList opened;
        form().composition().inhabitants().setJournalOpener(
            [&opened](int id, const QString& latin, const QString& name) {
                opened << QString::number(id) << latin << name;
            });
        list->locate(1);
        tab->RxSpeedButton1->click();
        QCOMPARE(opened, (QStringList{QStringLiteral("1"), QStringLiteral("Zebrasoma flavescens"),
                                      QStringLiteral("Жёлтый хирург")}));
        // As wide as its strip less 7 pixels, however wide the strip.
        form().MainPageControl->setCurrentWidget(tab);
        // At two strip widths the journal button stays the strip's width less 7; posted events are
        // delivered first so the layout has applied the new sizes.
        for (int width : {257, 330}) {
            tab->Splitter1->setSizes({width, 600});
            QApplication::sendPostedEvents();
            QCOMPARE(tab->RxSpeedButton1->width(), tab->Panel44->width() - 7);
        }
    }

    // Each row gives the link typed, the address expected to open and whether word 1529 refuses
    // it.
    void link_opensWebAddressesOnly_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened"); // empty: nothing opens
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << ""
                               << "" << false;
        QTest::newRow("no scheme") << "www.example.org"
                                   << "http://www.example.org" << false;
        QTest::newRow("web address") << "https://example.org/fish"
                                     << "https://example.org/fish" << false;
        QTest::newRow("program on the disk") << "/bin/sh"
                                             << "" << true;
        QTest::newRow("script on a drive") << "C:\\Scripts\\run.bat"
                                           << "" << true;
        QTest::newRow("file address") << "file:///usr/bin/xterm"
                                      << "" << true;
    }
    void link_opensWebAddressesOnly()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(bool, refused);
        editing();
        tab->LabeledEdit9->setText(link);
        form().MainPageControl->setCurrentWidget(tab);
        // The label is activated twice, once by mouse and once by Return, so the expected address,
        // or the refusal, appears twice.
        QLabel* label = tab->LabeledEdit9->label();
        QTest::mouseClick(label, Qt::LeftButton);
        // The keyboard reaches it too.
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
        const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened), QUrl(opened)};
        QCOMPARE(f->shellOpen.opened, expected);
        const QString refusal = form().GetLanguageWord(1529);
        QCOMPARE(f->prompter.messages, refused ? (QStringList{refusal, refusal}) : QStringList());
    }

    // No reference shows NoImageImage. A reference to a missing file, or to a file that does not
    // decode, shows WrongWayImage, and neither case raises a message.
    void photo_previewShowsPlaceholders_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("named"); // a reference at all
        QTest::newRow("no photo") << QByteArray() << false;
        QTest::newRow("missing file") << QByteArray() << true;
        QTest::newRow("random bytes named jpg") << QByteArray(5000, '\x5a') << true;
        QTest::newRow("truncated jpeg") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10) << true;
    }
    void photo_previewShowsPlaceholders()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, named);
        const QString path = photos() + QStringLiteral("bad fish.jpg");
        // The missing-file row writes nothing, so the name refers to no file.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        form().database().execute(QStringLiteral("UPDATE HYDROBIONTS SET PHOTOFILE='%1' WHERE ID=1")
                                      .arg(named ? QStringLiteral("bad fish.jpg") : QString()));
        // The list is reopened to read the new reference, and the test waits for the queued
        // picture loading before reading the image.
        list->reopen();
        list->locate(1);
        waitForPictures();
        QCOMPARE(tab->Image1->image(), named ? form().WrongWayImage : form().NoImageImage);
        QVERIFY(f->prompter.messages.isEmpty() && f->prompter.errors.isEmpty());
    }

    // Bare names are looked up in the photos folder, which is known only
    // once the list has opened at start.
    void photo_bareNameOfTheFirstInhabitantFoundAtStart()
    {
        // A fresh window whose database folder holds Photos/clown.jpg, referenced by row 2 by its
        // bare name only.
        MainWindowFixture other;
        QVERIFY(QDir().mkpath(other.database.folder() + QStringLiteral("Photos")));
        writePicture(other.database.folder() + QStringLiteral("Photos/clown.jpg"), Qt::blue);
        other.database.exec(kSeed.arg(46000).arg(46000));
        other.database.exec(QStringLiteral("UPDATE HYDROBIONTS SET PHOTOFILE='clown.jpg' WHERE ID=2"));
        TMainForm& form = other.show();
        // Row 2 is first in the list at start; after the picture queue is idle, its blue picture
        // shows instead of WrongWayImage.
        QVERIFY(form.pictures().waitUntilIdle());
        PictureBox* image = form.component<InhabitantsTab>()->Image1;
        QVERIFY(image->image() != form.WrongWayImage);
        QVERIFY(image->image().pixelColor(10, 10).blue() > 200);
    }

    void photo_doubleClickShowsItOrChoosesOne()
    {
        QStringList shown;
        // The full-size viewer is replaced to record the paths it is asked to show.
        form().composition().photos().showFullSize = [&shown](const QString& path) { shown << path; };
        // Without a photo: editing goes on and the chooser opens.
        const QString chosen = photos() + QStringLiteral("clown.jpg");
        writePicture(chosen);
        // The next chooser returns a file inside the photos folder; a double-click without a photo
        // turns editing on and opens it.
        f->prompter.chooseNext(chosen);
        Q_EMIT tab->Image1->doubleClicked();
        QVERIFY(shown.isEmpty());
        QVERIFY(tab->CheckBox2->isChecked());
        QVERIFY(!tab->GroupBox13->isHidden());
        // A file chosen from the photos folder is kept as its bare name, the chooser's filter
        // includes *.jpeg, and the save button becomes enabled.
        QCOMPARE(tab->FilenameEdit1->fileName(), QStringLiteral("clown.jpg"));
        QVERIFY(f->prompter.filters.last().contains(QStringLiteral("*.jpeg")));
        QVERIFY(tab->BitBtn2->isEnabled());
        // With one, saved or not: the viewer.
        Q_EMIT tab->Image1->doubleClicked();
        QCOMPARE(shown, QStringList{chosen});
        tab->BitBtn2->click();
        QCOMPARE(stored(2, "PHOTOFILE"), QStringLiteral("clown.jpg"));

        // The chooser cancelled: the reference stays empty.
        tab->SpeedButton2->click();
        QCOMPARE(tab->FilenameEdit1->fileName(), QString());
        f->prompter.chooseNext(QString()); // cancelled
        Q_EMIT tab->Image1->doubleClicked();
        QCOMPARE(tab->FilenameEdit1->fileName(), QString());
        QCOMPARE(shown.size(), 1);
    }

    void photo_copiedIntoThePhotosFolderOnlyStoredOnSave()
    {
        editing();
        QTemporaryDir elsewhere;
        // A picture outside the photos folder keeps its full path when browsed.
        const QString source = elsewhere.filePath(QStringLiteral("reef fish.jpg"));
        writePicture(source);
        f->prompter.chooseNext(source);
        tab->FilenameEdit1->browse();
        QCOMPARE(tab->FilenameEdit1->fileName(), source);
        // The copy button asks word 1023; answered yes, it copies the file into the photos folder
        // and cuts the reference to its bare name, yet the table is written only by the save.
        f->prompter.answerNext(true);
        tab->CopyToBDSpeedButton->click();
        QCOMPARE(f->prompter.questions.last(), form().GetLanguageWord(1023));
        QVERIFY(QFile::exists(photos() + QStringLiteral("reef fish.jpg")));
        QCOMPARE(tab->FilenameEdit1->fileName(), QStringLiteral("reef fish.jpg"));
        QCOMPARE(stored(2, "PHOTOFILE"), QString());
        tab->BitBtn2->click();
        QCOMPARE(stored(2, "PHOTOFILE"), QStringLiteral("reef fish.jpg"));
    }

    // Stepping through the list with the arrow key shows each inhabitant's
    // photo decoded for the preview, not at its full size.
    void arrowKeys_showEachPhotoAtThePreviewsSize()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        // Every row becomes a fish in the aquarium, so the start filter lists all four.
        form().database().execute(QStringLiteral("UPDATE HYDROBIONTS SET STATUS=2, CAT=1"));
        for (int id = 1; id <= 3; ++id) {
            const QString name = QStringLiteral("big%1.jpg").arg(id);
            // Rows 1 to 3 get large pictures of different colours; row 4 keeps its empty reference
            // and shows NoImageImage.
            writePicture(photos() + name, colours[id - 1], QSize(3200, 2400));
            form().database().execute(
                QStringLiteral("UPDATE HYDROBIONTS SET PHOTOFILE='%1' WHERE ID=%2").arg(name).arg(id));
        }
        form().MainPageControl->setCurrentWidget(tab);
        list->reopen(); // 2 Amphiprion, 4 Euphyllia, 3 Paracanthurus, 1 Zebrasoma
        tab->DBGrid3->setFocus();
        const QList<int> order = shown();
        for (int row = 0; row < order.size(); ++row) {
            if (row > 0)
                QTest::keyClick(tab->DBGrid3, Qt::Key_Down);
            QCOMPARE(list->currentIndex(), row);
            waitForPictures();
            const int id = order[row];
            const QImage image = tab->Image1->image();
            if (id == 4) {
                QCOMPARE(image, form().NoImageImage);
                continue;
            }
            // The decoded image must fit the preview's box, taken as the widget size grown to at
            // least 400 × 300, rather than keep its 3200 × 2400 size.
            const QSize box = tab->Image1->size().expandedTo(QSize(400, 300));
            QVERIFY2(image.width() <= box.width() && image.height() <= box.height(),
                     qPrintable(QStringLiteral("%1 x %2 for a box of %3 x %4")
                                    .arg(image.width())
                                    .arg(image.height())
                                    .arg(box.width())
                                    .arg(box.height())));
            const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
            const QColor expected = colours[id - 1];
            // The centre colour may differ by up to 40 per channel from the colour written.
            QVERIFY(qAbs(centre.red() - expected.red()) < 40 && qAbs(centre.green() - expected.green()) < 40 &&
                    qAbs(centre.blue() - expected.blue()) < 40);
        }
    }

    void emptyStatusDictionary_listsEveryInhabitantUnsorted()
    {
        // A window whose status dictionary is emptied before start: the statement stays bare, with
        // no ORDER BY, and lists all four rows.
        MainWindowFixture other;
        other.database.exec(kSeed.arg(46000).arg(46000));
        other.database.exec(QStringLiteral("DELETE FROM REFERENCE WHERE REF_DIC=2"));
        TMainForm& form = other.show();
        DataSet& shownList = form.data().inhabitants().HydrobiontsQuery;
        QVERIFY(shownList.sql().endsWith(QStringLiteral("FROM Hydrobionts")));
        QCOMPARE(shownList.count(), 4);
        auto* inhabitants = form.component<InhabitantsTab>();
        // A save with no status word to position the filter on still succeeds, and the list shows
        // the saved comment.
        inhabitants->CheckBox2->setChecked(true);
        inhabitants->LabeledEdit8->setText(QStringLiteral("saved without a status"));
        inhabitants->BitBtn2->click();
        QVERIFY(other.prompter.errors.isEmpty());
        QCOMPARE(shownList.asString(QStringLiteral("COMMENT")), QStringLiteral("saved without a status"));
    }

    void captions_followTheLanguage()
    {
        // After N26Click, the link label, accessible names, delete action and journal button
        // caption follow the new language.
        form().N26Click();
        QCOMPARE(tab->LabeledEdit9->labelText(), form().GetLanguageWord(1514));
        QCOMPARE(tab->RxSpeedButton1->text(), QStringLiteral("Inhabitant\njournal"));
        QCOMPARE(tab->DBISAMDBGrid6->accessibleName(), form().GetLanguageWord(1520));
        QCOMPARE(tab->DBGrid3->accessibleName(), form().GetLanguageWord(2));
        QCOMPARE(tab->SpeedButton2->accessibleName(), form().GetLanguageWord(1527));
        QCOMPARE(tab->N11->text(), form().GetLanguageWord(3020));
        tab->CheckBox2->setChecked(true);
        // In new mode the button keeps word 1523 across the switch back by N25Click, while combo
        // entry 0 takes the Russian text.
        tab->RadioButton2->click();
        QCOMPARE(tab->BitBtn2->text(), form().GetLanguageWord(1523));
        form().N25Click();
        QCOMPARE(tab->BitBtn2->text(), form().GetLanguageWord(1523));
        QCOMPARE(tab->HydrobiontNameComboBox->itemText(0), QStringLiteral("Латинские названия"));
    }
};

// A full application is needed because the test builds and shows windows.
QTEST_MAIN(InhabitantsTabTest)
#include "InhabitantsTabTest.moc"
