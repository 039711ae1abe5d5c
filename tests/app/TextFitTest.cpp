/*
 * Opens the main window at its first size in each of three languages and steps every tab and
 * several side windows through their states: pickers in place of the clock, the editing strip, new
 * mode, both alarm windows, and both reminder sub-tabs. In each state it gathers a message for
 * every text the checks find cut. cutTexts compares captions with their size hints and checks that
 * each widget lies inside every parent up to the root. cutTitles measures grid column titles
 * against their header sections, and cutEntries measures the entries of grids without a header
 * against the part of their column in view. The messages collect in one list, duplicates are
 * dropped, and the test fails with all of them, one per line.
 */
#include "MainWindowTestCase.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DataGrid.h"
#include "controls/MomentEntry.h"
#include "data/DataSet.h"
#include "inhabitants/InhabitantsTab.h"
#include "inhabitants/TEditReferenceForm.h"
#include "journal/Journal.h"
#include "journal/JournalDataSets.h"
#include "journal/JournalTab.h"
#include "journal/THydrobiontJournalForm.h"
#include "notes/Notes.h"
#include "notes/NotesTab.h"
#include "parameters/Measurements.h"
#include "parameters/ParametersTab.h"
#include "parameters/TWatterParametersForm.h"
#include "reminders/OneTimeReminderSheet.h"
#include "reminders/PeriodicReminderSheet.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/Reminders.h"
#include "reminders/RemindersTab.h"
#include "reminders/TPerRemForm.h"
#include "reminders/TRazRemForm.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

// At the window's first size and the panels' first widths, in each language,
// every caption, title, date and list entry is shown whole.
class TextFitTest : public MainWindowTestCase {
    Q_OBJECT

    // Where a widget is narrower than its text needs, or lies partly outside its parent.
    static QStringList cutTexts(QWidget* root)
    {
        // One message per problem found; the caller joins them all into the failure text.
        QStringList cut;
        // findChildren searches the whole tree, so widgets nested inside group boxes and splitters
        // are checked too.
        const QList<QWidget*> widgets = root->findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // Widgets hidden relative to the root, such as those on a page that is not current,
            // are skipped, so only what would be on screen is measured.
            if (!w->isVisibleTo(root))
                continue;
            QString text;
            int needed = 0;
            // A label that wraps matches none of the other branches either, so its text stays
            // empty and it is skipped below.
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) {
                text = label->text();
                // For a label that does not wrap, the size hint's width is the whole text on one
                // line plus the label's margins.
                needed = label->sizeHint().width();
            } else if (auto* tool = qobject_cast<QToolButton*>(w);
                       tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull()) {
                continue; // shows its picture, not its text
            } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                text = button->text();
                needed = button->sizeHint().width();
            } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
                text = group->title();
                // For a group box, the minimum size hint's width is taken as what its title needs.
                needed = group->minimumSizeHint().width();
            } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
                // Date and time editors are QAbstractSpinBoxes, so the moment pickers' shown texts
                // are measured here.
                text = spin->text();
                needed = spin->sizeHint().width();
            }
            // Widgets of any other type, and empty captions, end up here with no text and are not
            // checked.
            if (text.isEmpty())
                continue;
            const QString where = QStringLiteral("%1 \"%2\"").arg(w->objectName(), text);
            // A widget narrower than its hint shows its text elided or clipped.
            if (w->width() < needed)
                cut << QStringLiteral("%1 is %2 wide, needs %3").arg(where).arg(w->width()).arg(needed);
            // Inside every parent up to the root, or the parent cuts it off.
            for (QWidget* inner = w; inner != root; inner = inner->parentWidget()) {
                // Each step compares a widget's geometry, in its parent's coordinates, with the
                // parent's rect; the walk stops at the root, so the root's own place is not
                // checked, and it breaks at the first parent that cuts the widget so each widget
                // is reported once.
                if (!inner->parentWidget()->rect().contains(inner->geometry())) {
                    cut << QStringLiteral("%1 lies outside %2").arg(where, inner->parentWidget()->objectName());
                    break;
                }
            }
        }
        return cut;
    }

    // Column titles: each section holds its title (in the bold face of a
    // highlighted section), and the title as aligned lies inside the header.
    static QStringList cutTitles(DataGrid* grid)
    {
        QStringList cut;
        QHeaderView* header = grid->horizontalHeader();
        // A hidden header shows no titles; the grid's entries are then checked by cutEntries
        // instead.
        if (header->isHidden())
            return cut;
        // The titles are measured in bold because that is the widest face a section's title can
        // take; a title that fits in bold also fits in the normal face.
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        // The style's header margin is the space kept free at each side of a section's title.
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int logical = 0; logical < header->count(); ++logical) {
            if (header->isSectionHidden(logical))
                continue;
            // Titles come from the model, so the check follows whatever language the model was
            // filled in.
            const QString title = grid->model()->headerData(logical, Qt::Horizontal).toString();
            const int width = metrics.horizontalAdvance(title);
            // sectionViewportPosition is relative to the header's viewport, so a section that is
            // scrolled partly off the left starts below 0.
            const QRect section(header->sectionViewportPosition(logical), 0, header->sectionSize(logical),
                                header->height());
            // alignedRect puts a box of the title's size inside the section less its margins,
            // using the header's alignment and layout direction, which is where the title is
            // drawn.
            const QRect shown =
                QStyle::alignedRect(header->layoutDirection(), header->defaultAlignment(),
                                    QSize(width, metrics.height()), section.adjusted(margin, 0, -margin, 0));
            // Cut when the section is narrower than the title plus both margins, or the placed
            // title starts left of the header or ends past its right edge; for example, a title 60
            // wide with a margin of 4 needs a section of at least 68.
            if (section.width() < width + 2 * margin || shown.left() < 0 || shown.right() >= header->width())
                cut << QStringLiteral("%1: title \"%2\" %3 wide at %4 in a section of %5 at %6, header %7")
                           .arg(grid->objectName(), title)
                           .arg(width)
                           .arg(shown.left())
                           .arg(section.width())
                           .arg(section.left())
                           .arg(header->width());
        }
        return cut;
    }

    // A list without titles: every entry fits the part of its column in view.
    // (A grid with titles scrolls sideways to its longer texts.)
    static QStringList cutEntries(DataGrid* grid)
    {
        QStringList cut;
        QAbstractItemModel* model = grid->model();
        // The focus frame's margin plus one pixel is taken as the space at each side of an entry's
        // text.
        const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        for (int c = 0; c < model->columnCount(); ++c) {
            // The column's viewport position is negative when the column is scrolled partly off
            // the left.
            const int left = grid->columnViewportPosition(c);
            // The part of the column in view is its width clipped at the viewport's right edge,
            // less one pixel for the grid line when grid lines are shown; for example, a column at
            // 250 that is 100 wide in a viewport 300 wide has 50 in view, or 49 with grid lines.
            const int inView =
                qMin(grid->columnWidth(c), grid->viewport()->width() - left) - (grid->showGrid() ? 1 : 0);
            for (int r = 0; r < model->rowCount(); ++r) {
                const QString text = model->index(r, c).data().toString();
                // The room an entry needs is its text's width in the grid's font plus the margin
                // at both sides.
                const int needed = grid->fontMetrics().horizontalAdvance(text) + 2 * margin;
                // Every entry in a column scrolled off to the left counts as cut, whatever its
                // length.
                if (left < 0 || needed > inView)
                    cut << QStringLiteral("%1: \"%2\" needs %3, shown in %4")
                               .arg(grid->objectName(), text)
                               .arg(needed)
                               .arg(inView);
            }
        }
        return cut;
    }

    // Measures one tab as the user would see it, selected in the main page control.
    static QStringList cutInTab(TMainForm& form, QWidget* tab)
    {
        form.MainPageControl->setCurrentWidget(tab);
        // Switching pages posts layout requests; handling them first lets widgets take their final
        // sizes before they are measured.
        QApplication::sendPostedEvents();
        QStringList cut = cutTexts(tab);
        for (DataGrid* grid : tab->findChildren<DataGrid*>()) {
            if (!grid->isVisibleTo(tab))
                continue; // on a page of its own that is not shown
            cut << cutTitles(grid);
            // Only grids without titles have their entries checked, because a grid with titles
            // scrolls sideways to its longer texts.
            if (grid->horizontalHeader()->isHidden())
                cut << cutEntries(grid);
        }
        return cut;
    }

    // The test sets the default locale for each row, so it is put back to the system's after each
    // one.
    void cleanupFixture() override { QLocale::setDefault(QLocale::system()); }

private Q_SLOTS:

    // Each row pairs the number written to the LANGUAGE setting with the locale of the language
    // that names the row, so captions and date formats change together.
    void defaultSizes_showEveryTextWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Russian") << 1 << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("English") << 2 << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << 3 << QLocale(QLocale::German, QLocale::Germany);
    }
    void defaultSizes_showEveryTextWhole()
    {
        QFETCH(int, language);
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // The setting is written before the window is shown below, so the window opens in the
        // row's language.
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), language);
        // Moments whose texts are long: two-digit days and hours, no midnight.
        f->clock.set(DateTime::fromDateAndTime(QDate(2026, 12, 28), QTime(22, 48, 58)));
        // A parameter with a long name, so the parameters tab has a long entry to show.
        f->database.exec(QStringLiteral("INSERT INTO p_type (ID, PARAM, DEF, STEP, TEMPLATE) "
                                        "VALUES (7, 'Жёсткость общая', 8, 1, '$$ = %%')"));
        // One inhabitant, so the inhabitants tab has an entry to show.
        f->database.exec(QStringLiteral("INSERT INTO HYDROBIONTS (ID, CAT, LATINNAME, NAME, FIRSTDATE, STATUS) VALUES "
                                        "(1, 1, 'Paracanthurus hepatus', 'Голубой хирург', 46000, 2)"));
        TMainForm& form = f->show();
        // The window must open at its first size; every measurement below is made at that size.
        QCOMPARE(form.size(), QSize(914, 705));
        // Entries fall on day 28 minus the hour modulo 7: hour 23 gives the 26th, hour 20 the
        // 22nd, and hour 0 the 28th, each at 58:48 past the hour.
        for (int hour : {23, 20, 0}) {
            form.composition().journal().AddJournalEntry(
                DateTime::fromDateAndTime(QDate(2026, 12, 28 - hour % 7), QTime(hour, 58, 48)),
                QStringLiteral("entry"));
        }
        // Puts the journal's data set on its first record before the journal tab is measured.
        form.data().journal().JournalQuery.first();
        // A measurement with a fractional value and a comment, so the parameters tab's history has
        // a row to show.
        Measurements::Entry measurement;
        measurement.parameterId = 1;
        measurement.value = 8.25;
        measurement.moment = DateTime::fromDateAndTime(QDate(2026, 12, 27), QTime(20, 48, 58));
        measurement.comment = QStringLiteral("after the water change");
        form.composition().measurements().AddMeasurement(measurement);

        // Messages from every tab and window gather here and are checked once at the end, so one
        // run reports every cut text.
        QStringList cut;
        ParametersTab* parameters = form.component<ParametersTab>();
        cut << cutInTab(form, parameters);
        parameters->moment->nowBox()->click(); // the pickers in place of today's date and the clock
        // The same tab measured again with the pickers showing, since they take the place of the
        // clock's texts.
        cut << cutInTab(form, parameters);

        JournalTab* journal = form.component<JournalTab>();
        cut << cutInTab(form, journal);
        journal->moment->nowBox()->click();
        cut << cutInTab(form, journal);

        InhabitantsTab* inhabitants = form.component<InhabitantsTab>();
        cut << cutInTab(form, inhabitants);
        inhabitants->CheckBox2->click(); // the editing strip
        // The tab measured again with the editing strip shown.
        cut << cutInTab(form, inhabitants);
        inhabitants->RadioButton2->click(); // new mode: the save button reads "add"
        cut << cutInTab(form, inhabitants);

        // With a note, so that the moment of its last save is shown.
        NotesTab* notesTab = form.component<NotesTab>();
        cut << cutInTab(form, notesTab);
        // The note is created after the first measurement, so the notes tab is checked both
        // without a note and with one.
        form.composition().notes().CreateNote(QStringLiteral("Корм и свет"), f->clock.now());
        QApplication::processEvents(); // the strip makes room for the moment shown
        cut << cutInTab(form, notesTab);

        // The definitions window is a window of its own, so it is shown, measured with cutTexts
        // and cutTitles directly, and hidden again.
        TWatterParametersForm* definitions = form.component<TWatterParametersForm>();
        definitions->show();
        QApplication::sendPostedEvents();
        cut << cutTexts(definitions) << cutTitles(definitions->DBISAMDBGrid1);
        definitions->RadioButton2->click(); // new mode: the save button reads "add"
        QApplication::sendPostedEvents();
        cut << cutTexts(definitions);
        definitions->hide();

        // The alarm windows take the size their texts need.
        {
            // The alarms are set for the same moment as the test's clock.
            const DateTime alarmAt = DateTime::fromDateAndTime(QDate(2026, 12, 28), QTime(22, 48, 58));
            TRazRemForm* oneTime = form.component<TRazRemForm>();
            oneTime->setReminder({1, QStringLiteral("Check the return pump"), alarmAt});
            TPerRemForm* periodic = form.component<TPerRemForm>();
            periodic->setReminder({2, QStringLiteral("Water change"), QStringLiteral("20 %"), alarmAt, 10000 * 24 + 23,
                                   10000 * 24 + 23, alarmAt});
            // Each alarm window is measured with its now box checked and with it unchecked, being
            // shown for each measurement and hidden after.
            for (AlarmWindow* alarm : std::initializer_list<AlarmWindow*>{oneTime, periodic}) {
                for (bool now : {true, false}) {
                    alarm->show();
                    alarm->moment->nowBox()->setChecked(now);
                    QApplication::sendPostedEvents();
                    cut << cutTexts(alarm);
                    alarm->hide();
                }
            }
        }

        // Both reminder sub-tabs, with rows whose texts are long, in new mode and in edit mode.
        Reminders& logic = form.composition().reminders();
        // The moment given to each reminder added here.
        const DateTime moment = DateTime::fromDateAndTime(QDate(2026, 12, 20), QTime(20, 48, 58));
        // A reminder that is completed at once, so the list of done one-time reminders has a row.
        const int done = logic.oneTime().AddOneTimeReminder(QStringLiteral("Заменить лампу"), moment);
        logic.oneTime().CompleteOneTimeReminder(done, moment);
        logic.oneTime().AddOneTimeReminder(QStringLiteral("Купить корм для мальков и проверить запас"), moment);
        const int periodic =
            logic.periodic().AddPeriodicReminder(QStringLiteral("Подмена 20 % воды"), moment, moment.addDays(-12),
                                                 10000 * 24 + 23, 10000 * 24 + 23, QStringLiteral("Подменено"));
        logic.periodic().CompletePeriodicReminder(periodic, QStringLiteral("Подмена 20 % воды"), moment.addDays(-12),
                                                  moment, moment, QStringLiteral("Подменено"));
        // The lists are refreshed and the done queries reopened, so the new and completed
        // reminders appear in the grids before they are measured.
        logic.RefreshLists();
        form.data().reminders().RazRemDoneQuery.reopen();
        form.data().reminders().PerRemDoneQuery.reopen();
        RemindersTab* reminders = form.component<RemindersTab>();
        // Both reminder sub-tabs are measured in turn.
        for (int page : {0, 1}) {
            reminders->RemPageControl->setCurrentIndex(page);
            cut << cutInTab(form, reminders);
        }
        // A radio button on the sub-tab that is showing is clicked, and the tab is measured in
        // that state; the same is then done on the first sub-tab.
        reminders->TabSheet7->RadioButton10->click();
        cut << cutInTab(form, reminders);
        reminders->RemPageControl->setCurrentIndex(0);
        reminders->TabSheet5->RadioButton6->click();
        cut << cutInTab(form, reminders);
        // The window's two grids have no titles, so their entries are checked against their
        // columns.
        TEditReferenceForm* dictionaries = form.component<TEditReferenceForm>();
        dictionaries->show();
        QApplication::sendPostedEvents();
        cut << cutTexts(dictionaries) << cutEntries(dictionaries->DBISAMDBGrid4)
            << cutEntries(dictionaries->DBISAMDBGrid1);
        dictionaries->hide();

        // At its first size and at its least, with the clock and with the pickers.
        THydrobiontJournalForm* inhabitantJournal = form.component<THydrobiontJournalForm>();
        // prepare must succeed for the window to have an inhabitant and a journal to show.
        QVERIFY(inhabitantJournal->prepare(1, QStringLiteral("Betta splendens"), QStringLiteral("Петушок")));
        // Hour 23 falls on the 26th and hour 20 on the 22nd, as in the main journal.
        for (int hour : {23, 20})
            inhabitantJournal->journal().AddJournalEntry(
                DateTime::fromDateAndTime(QDate(2026, 12, 28 - hour % 7), QTime(hour, 58, 48)), QString());
        inhabitantJournal->show();
        // The window is measured at the size it opens with and at its minimum size.
        for (const QSize& size : {inhabitantJournal->size(), inhabitantJournal->minimumSize()}) {
            inhabitantJournal->resize(size);
            // Each click switches between the clock and the pickers, so both states are measured
            // at each size and the two clicks leave the window as it was.
            for (int now = 0; now < 2; ++now) {
                inhabitantJournal->moment->nowBox()->click();
                QApplication::sendPostedEvents();
                cut << cutTexts(inhabitantJournal) << cutEntries(inhabitantJournal->DBISAMDBGrid10);
            }
        }
        inhabitantJournal->hide();

        // The same cut text is found again in later states of a tab, so each message is kept once.
        cut.removeDuplicates();
        // The failure message lists every cut text, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
