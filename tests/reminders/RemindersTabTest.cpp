/*
 * Runs the reminders tab inside a shown main window on a fresh database and drives its one-time
 * and periodic sheets through their widgets, then checks the stored rows, the computed texts and
 * the questions asked. Rows are inserted straight into RAZREM, PERREM and PERREMDONE before
 * start(), which sets the test clock, shows the window and keeps the sheets and the four data sets
 * the checks read. Questions and errors go through f->prompter, whose queued answers decide each
 * confirmation. Moving the clock and calling Timer2Timer exercises a refresh. The default locale
 * is C for the fixture and goes back to the system one afterwards.
 */
#include "MainWindowTestCase.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/DataGrid.h"
#include "controls/DatePicker.h"
#include "controls/LabeledEdit.h"
#include "controls/SpinEdit.h"
#include "controls/TimePicker.h"
#include "data/DataSet.h"
#include "journal/JournalDataSets.h"
#include "reminders/OneTimeReminderSheet.h"
#include "reminders/PeriodicReminderSheet.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/Reminders.h"
#include "reminders/RemindersTab.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>

namespace {

DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DateTime::fromDateAndTime(QDate(year, month, day), QTime(hour, minute, second));
}

// A moment is stored as the day count DateTime::days() returns, printed with 17 significant digits
// so the double reads back from SQL unchanged.
QString days(DateTime moment)
{
    return QString::number(moment.days(), 'g', 17);
}

const QString kId = QStringLiteral("ID");

} // namespace

// The reminders tab in a running main window: the one-time and the periodic
// sub-tabs, their editors, questions and lists, on a fresh database.
class RemindersTabTest : public MainWindowTestCase {
    Q_OBJECT

    RemindersTab* tab = nullptr;
    // The one-time sheet; set with the other pointers in start() and null before it.
    OneTimeReminderSheet* one = nullptr;
    PeriodicReminderSheet* per = nullptr;
    // The pending one-time list (RazRemQuery). done, list and history are the completed one-time,
    // periodic and periodic-completion lists.
    DataSet* pending = nullptr;
    DataSet* done = nullptr;
    DataSet* list = nullptr;
    DataSet* history = nullptr;

    // Now, in every test: 11 December 2026, 12:00.
    static DateTime now() { return at(2026, 12, 11, 12, 0); }

    // Inserts a pending one-time row (DONE 0) straight into RAZREM. Call it before start(), so the
    // first opening of the lists reads it.
    void addPending(int id, const QString& text, DateTime remindAt) const
    {
        f->database.exec(QStringLiteral("INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE) VALUES (%1, '%2', %3, 0)")
                             .arg(id)
                             .arg(text, days(remindAt)));
    }
    // A completed one-time row: DONE 1, with both the reminder moment and the completion moment.
    void addDone(int id, const QString& text, DateTime remindAt, DateTime doneAt) const
    {
        f->database.exec(
            QStringLiteral(
                "INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE, DONEDATE) VALUES (%1, '%2', %3, 1, %4)")
                .arg(id)
                .arg(text, days(remindAt), days(doneAt)));
    }
    // The minimum period in hours goes to "INTERVAL" and the maximum to CRITICALINTERVAL. INTERVAL
    // is quoted because it is an SQL keyword. The arg calls fill %1 to %7 in order.
    void addPeriodic(int id, const QString& text, DateTime next, DateTime lastDone, int minimumHours, int maximumHours,
                     const QString& journalText = QString()) const
    {
        f->database.exec(QStringLiteral("INSERT INTO PERREM (ID, REMINDER, REMINDEDATE, \"INTERVAL\", JOURNALRECORD, "
                                        "LASTDONE, CRITICALINTERVAL) VALUES (%1, '%2', %3, %4, '%5', %6, %7)")
                             .arg(id)
                             .arg(text, days(next))
                             .arg(minimumHours)
                             .arg(journalText, days(lastDone))
                             .arg(maximumHours));
    }
    // A periodic history row with its stored day and hour gap and an empty journal text.
    void addCompletion(int id, const QString& text, DateTime doneAt, int daysSince, int hoursSince) const
    {
        f->database.exec(QStringLiteral("INSERT INTO PERREMDONE (ID, REMINDER, JOURNALRECORD, REMINDEDATE, DAYS, "
                                        "HOURS) VALUES (%1, '%2', '', %3, %4, %5)")
                             .arg(id)
                             .arg(text, days(doneAt))
                             .arg(daysSince)
                             .arg(hoursSince));
    }

    void start()
    {
        // The clock is set before showing, so the pickers pick up now() on the first showing.
        f->clock.set(now());
        f->show();
        tab = component<RemindersTab>();
        one = tab->TabSheet5;
        per = tab->TabSheet7;
        ReminderDataSets& lists = form().data().reminders();
        pending = &lists.RazRemQuery;
        done = &lists.RazRemDoneQuery;
        list = &lists.PerRemQuery;
        history = &lists.PerRemDoneQuery;
        // Fails the test at once if opening the window raised any error.
        QVERIFY(f->prompter.errors.isEmpty());
    }
    QString word(int id) const { return form().GetLanguageWord(id); }
    Reminders& reminders() const { return form().composition().reminders(); }

    // The C locale is the default for the fixture; cleanupFixture restores the system locale.
    void initFixture() override { QLocale::setDefault(QLocale::c()); }
    void cleanupFixture() override { QLocale::setDefault(QLocale::system()); }

private Q_SLOTS:

    // On first showing, every date and time picker holds now(), both sheets are in new mode, and
    // the save buttons are off until text is typed. The periods start at 30 days 0 hours and 40
    // days 0 hours.
    void firstShowing_picksNowAndTheDesignState()
    {
        start();
        for (DatePicker* date : {one->DateTimePicker3, per->DateTimePicker5, per->DateTimePicker11})
            QCOMPARE(date->date(), QDate(2026, 12, 11));
        for (TimePicker* time : {one->DateTimePicker4, per->DateTimePicker6, per->DateTimePicker12})
            QCOMPARE(time->time(), QTime(12, 0));
        QVERIFY(one->RadioButton7->isChecked());
        QVERIFY(!one->RadioButton6->isEnabled()); // no pending reminder to edit
        QVERIFY(!one->BitBtn11->isEnabled());
        QCOMPARE(one->BitBtn11->text(), QStringLiteral("Добавить напоминание"));
        QVERIFY(per->RadioButton9->isChecked());
        QVERIFY(!per->BitBtn4->isEnabled());
        QVERIFY(!per->BitBtn12->isEnabled());
        QCOMPARE(per->RxSpinEdit1->value(), 30.0);
        QCOMPARE(per->RxSpinEdit2->value(), 0.0);
        QCOMPARE(per->RxSpinEdit3->value(), 40.0);
        QCOMPARE(per->RxSpinEdit4->value(), 0.0);
        QCOMPARE(tab->RemPageControl->currentIndex(), 1); // the periodic sub-tab by default
        // 511 matches the text columns' width, which hostileText_isStoredAsTyped checks.
        QCOMPARE(one->LabeledEdit1->maxLength(), 511);
        QCOMPARE(per->LabeledEdit2->maxLength(), 511);
        QCOMPARE(per->LabeledEdit4->maxLength(), 511);
    }

    // One-time reminders.

    void oneTime_add_needsATextAndKeepsTheMoment()
    {
        start();
        one->DateTimePicker3->setDate(QDate(2026, 12, 24));
        QVERIFY(!one->BitBtn11->isEnabled()); // a moment without a text
        one->LabeledEdit1->setText(QStringLiteral("Купить корм"));
        // The add button follows the text alone: it is enabled with text and disabled again when
        // the text is emptied.
        QVERIFY(one->BitBtn11->isEnabled());
        one->LabeledEdit1->setText(QString());
        QVERIFY(!one->BitBtn11->isEnabled());
        one->LabeledEdit1->setText(QStringLiteral("Купить корм"));
        one->DateTimePicker4->setTime(QTime(9, 30));
        one->BitBtn11->click();
        QCOMPARE(pending->count(), 1);
        QCOMPARE(pending->asString(QStringLiteral("REMINDER")), QStringLiteral("Купить корм"));
        QCOMPARE(pending->asDateTime(QStringLiteral("REMINDEDATE")), at(2026, 12, 24, 9, 30));
        // From noon to 09:30 thirteen days later is 12 days 21.5 hours, shown truncated as 12 days
        // 21 hours.
        QCOMPARE(pending->asString(QStringLiteral("LEFT")), QStringLiteral("12 сут. 21 ч."));
        QCOMPARE(one->LabeledEdit1->text(), QString());
        QVERIFY(!one->BitBtn11->isEnabled());
        QCOMPARE(one->DateTimePicker3->date(), QDate(2026, 12, 24)); // kept for the next one
        QVERIFY(one->RadioButton6->isEnabled());
        QVERIFY(one->N13->isEnabled());
        // Adding publishes the new moment to the monitor straight away.
        QVERIFY(reminders().moments().oneTimePending);

        // A second one, earlier: the list stands on it.
        one->LabeledEdit1->setText(QStringLiteral("Позвонить"));
        one->DateTimePicker3->setDate(QDate(2026, 12, 12));
        one->BitBtn11->click();
        QCOMPARE(pending->count(), 2);
        // The added reminder, due earlier, becomes the first row and the current one.
        QCOMPARE(pending->currentIndex(), 0);
        QCOMPARE(pending->asString(QStringLiteral("REMINDER")), QStringLiteral("Позвонить"));
    }

    // In edit mode the editor loads the current row and keeps save disabled until something
    // changes. Saving writes the row back and returns to new mode with an empty text.
    void oneTime_editMode_followsTheRowAndSavesBackToNewMode()
    {
        addPending(1, QStringLiteral("первое"), at(2026, 12, 12, 8, 0));
        addPending(2, QStringLiteral("второе"), at(2026, 12, 13, 9, 15));
        start();
        one->RadioButton6->click();
        QCOMPARE(one->BitBtn11->text(), QStringLiteral("Записать изменения"));
        QCOMPARE(one->LabeledEdit1->text(), QStringLiteral("первое"));
        QCOMPARE(one->DateTimePicker3->date(), QDate(2026, 12, 12));
        QCOMPARE(one->DateTimePicker4->time(), QTime(8, 0));
        QVERIFY(!one->BitBtn11->isEnabled());

        // Moving to ID 2 reloads the editor from that row and disables save again.
        QVERIFY(pending->locate(2));
        QCOMPARE(one->LabeledEdit1->text(), QStringLiteral("второе"));
        QCOMPARE(one->DateTimePicker4->time(), QTime(9, 15));
        QVERIFY(!one->BitBtn11->isEnabled());
        one->DateTimePicker4->setTime(QTime(10, 0));
        QVERIFY(one->BitBtn11->isEnabled());
        one->LabeledEdit1->setText(QStringLiteral("второе, позже"));
        one->BitBtn11->click();

        // reopen reads the table again, so the checks see what was stored.
        pending->reopen();
        QVERIFY(pending->locate(2));
        QCOMPARE(pending->asString(QStringLiteral("REMINDER")), QStringLiteral("второе, позже"));
        QCOMPARE(pending->asDateTime(QStringLiteral("REMINDEDATE")), at(2026, 12, 13, 10, 0));
        QVERIFY(one->RadioButton7->isChecked());
        QCOMPARE(one->LabeledEdit1->text(), QString());
        QCOMPARE(one->BitBtn11->text(), QStringLiteral("Добавить напоминание"));
        QVERIFY(!one->BitBtn11->isEnabled());
    }

    // Going back to new mode empties only the text; the pickers keep the moment loaded from the
    // row.
    void oneTime_newMode_emptiesTheTextAndKeepsTheMoment()
    {
        addPending(1, QStringLiteral("первое"), at(2026, 12, 12, 8, 0));
        start();
        one->RadioButton6->click();
        one->RadioButton7->click();
        QCOMPARE(one->LabeledEdit1->text(), QString());
        QCOMPARE(one->DateTimePicker3->date(), QDate(2026, 12, 12));
        QCOMPARE(one->BitBtn11->text(), QStringLiteral("Добавить напоминание"));
    }

    void oneTime_done_movesTheRowToTheHistoryAtNow()
    {
        addPending(1, QStringLiteral("первое"), at(2026, 12, 12, 8, 0));
        addPending(2, QStringLiteral("второе"), at(2026, 12, 13, 8, 0));
        start();
        QVERIFY(pending->locate(2));
        // The clock is moved before pressing done, so DONEDATE comes from the clock at completion,
        // not from the reminder's moment.
        f->clock.set(at(2026, 12, 11, 12, 34, 56));
        one->BitBtn13->click();
        QCOMPARE(pending->count(), 1);
        QCOMPARE(done->count(), 1);
        QCOMPARE(done->asInt(kId), 2);
        QCOMPARE(done->asDateTime(QStringLiteral("DONEDATE")), at(2026, 12, 11, 12, 34, 56));
        // With the row gone, the grid lands on the remaining row 0, and the history menu items are
        // now enabled.
        QCOMPARE(one->RxDBGrid1->currentIndex().row(), 0);
        QVERIFY(one->N10->isEnabled());
        QVERIFY(one->N14->isEnabled());
        QCOMPARE(f->database.path().isEmpty(), false);
    }

    void oneTime_lastDoneInEditMode_fallsBackToNewMode()
    {
        addPending(1, QStringLiteral("единственное"), at(2026, 12, 12, 8, 0));
        start();
        one->RadioButton6->click();
        one->BitBtn13->click();
        // With the last pending reminder completed, edit mode has nothing to show: the sheet goes
        // back to new mode, the edit choice and delete are disabled, and the monitor sees no
        // pending one-time reminder.
        QVERIFY(pending->isEmpty());
        QVERIFY(one->RadioButton7->isChecked());
        QVERIFY(!one->RadioButton6->isEnabled());
        QCOMPARE(one->LabeledEdit1->text(), QString());
        QVERIFY(!one->N13->isEnabled());
        QVERIFY(!reminders().moments().oneTimePending);
        // Pressed again with nothing pending: nothing is completed, the lists are read again.
        one->BitBtn13->click();
        // The history still holds just the one completed row, and no error was reported.
        QCOMPARE(done->count(), 1);
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void oneTime_deletePending_asksWithItsMomentAndText()
    {
        addPending(1, QStringLiteral("первое \"в кавычках\""), at(2026, 12, 12, 8, 0));
        start();
        // The question is word 1007, the moment, a blank, the text as typed with its own quotes,
        // and a closing quote and question mark.
        const QString question =
            word(1007) + at(2026, 12, 12, 8, 0).toText() + QStringLiteral(" первое \"в кавычках\"\" ?");
        f->prompter.answerNext(false);
        one->N13->trigger();
        QCOMPARE(f->prompter.questions, QStringList{question});
        // The first answer is no, so the row stays and only one question was asked.
        QCOMPARE(pending->count(), 1);
        f->prompter.answerNext(true);
        one->N13->trigger();
        QVERIFY(pending->isEmpty());
    }

    void oneTime_deleteDone_asksTheFixedRussianQuestion()
    {
        addDone(1, QStringLiteral("старое"), at(2026, 12, 1, 8, 0), at(2026, 12, 1, 9, 0));
        start();
        form().N26Click(); // English: the question stays Russian
        // The history question is fixed Russian text with the stored moment and text, whatever the
        // language.
        f->prompter.answerNext(true);
        one->N10->trigger();
        QCOMPARE(f->prompter.questions, QStringList{QStringLiteral("Удалить старое напоминание \"") +
                                                    at(2026, 12, 1, 8, 0).toText() + QStringLiteral(" старое\" ?")});
        QVERIFY(done->isEmpty());
        // With the history empty, its delete and repeat items are disabled.
        QVERIFY(!one->N10->isEnabled());
        QVERIFY(!one->N14->isEnabled());
    }

    void oneTime_repeat_takesTheTextAndLeavesTheMoment()
    {
        addPending(1, QStringLiteral("ждущее"), at(2026, 12, 12, 8, 0));
        addDone(2, QStringLiteral("сделанное"), at(2026, 12, 1, 8, 0), at(2026, 12, 1, 9, 0));
        start();
        one->RadioButton6->click(); // the pickers now hold the pending one's moment
        // Repeat switches to new mode and copies only the completed row's text. The pickers keep
        // the pending row's moment that edit mode loaded.
        one->N14->trigger();
        QVERIFY(one->RadioButton7->isChecked());
        QCOMPARE(one->LabeledEdit1->text(), QStringLiteral("сделанное"));
        QVERIFY(one->BitBtn11->isEnabled());
        QCOMPARE(one->BitBtn11->text(), QStringLiteral("Добавить напоминание"));
        QCOMPARE(one->DateTimePicker3->date(), QDate(2026, 12, 12));
        QCOMPARE(one->DateTimePicker4->time(), QTime(8, 0));
        one->DateTimePicker3->setDate(QDate(2026, 12, 20));
        one->BitBtn11->click();
        QCOMPARE(pending->count(), 2);
        // Adding the repeated text creates a new pending row and leaves the completed one where it
        // is.
        QCOMPARE(done->count(), 1); // the completed one stays in the history
    }

    void oneTime_refresh_keepsTheEditorAndTheRows()
    {
        addPending(1, QStringLiteral("первое"), at(2026, 12, 12, 12, 0));
        addPending(2, QStringLiteral("второе"), at(2026, 12, 13, 12, 0));
        start();
        one->RadioButton6->click();
        QVERIFY(pending->locate(2));
        one->LabeledEdit1->setText(QStringLiteral("пишу"));
        one->DateTimePicker4->setTime(QTime(7, 7));
        // After 25 hours, the reminder due a day later at noon has 23 hours left, and the refresh
        // recomputes that text without touching the editor or the current row.
        f->clock.advanceHours(25);
        form().Timer2Timer();
        QCOMPARE(pending->asInt(kId), 2);
        QCOMPARE(one->RxDBGrid2->currentIndex().row(), 1);
        QCOMPARE(pending->asString(QStringLiteral("LEFT")), QStringLiteral("0 сут. 23 ч."));
        QCOMPARE(one->LabeledEdit1->text(), QStringLiteral("пишу"));
        QCOMPARE(one->DateTimePicker4->time(), QTime(7, 7));
        QVERIFY(one->BitBtn11->isEnabled());
        // The refreshing flag is off again once the timer handler returns.
        QVERIFY(!reminders().refreshing());
        // A row chosen afterwards is loaded as before.
        QVERIFY(pending->locate(1));
        QCOMPARE(one->LabeledEdit1->text(), QStringLiteral("первое"));
    }

    void hostileText_isStoredAsTyped()
    {
        start();
        // Quotes, semicolons, SQL-like words and non-Latin letters must come back from the
        // database exactly as typed.
        const QString hostile = QStringLiteral("'; DROP TABLE RAZREM; -- \"x\" ; Водоросли, Straße, 水草");
        one->LabeledEdit1->setText(hostile);
        one->BitBtn11->click();
        QCOMPARE(pending->asString(QStringLiteral("REMINDER")), hostile);

        // The fields hold the columns' 511 characters, no more.
        const QString longest(512, QChar(u'ж'));
        one->LabeledEdit1->setText(longest);
        // maxLength cuts the 512 characters to 511 as they are set.
        QCOMPARE(one->LabeledEdit1->text().size(), 511);
        per->LabeledEdit2->setText(hostile + longest);
        per->LabeledEdit4->setText(hostile);
        per->BitBtn4->click();
        // LabeledEdit2 keeps only the first 511 characters of the combined string, and that prefix
        // is what gets stored.
        QCOMPARE(list->asString(QStringLiteral("REMINDER")), (hostile + longest).left(511));
        QCOMPARE(list->asString(QStringLiteral("JOURNALRECORD")), hostile);
    }

    void columnsAndWords_followTheLanguage()
    {
        addPending(1, QStringLiteral("первое"), at(2026, 12, 12, 18, 0));
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12, 18, 0), at(2026, 12, 1), 29, 48);
        addCompletion(1, QStringLiteral("стёкла"), at(2026, 12, 1), 2, 5);
        // Language 2 is stored before start(), so the first opening already uses its words: 30
        // hours left shows as "1 d 6 h", the 29-hour minimum as "1 d 5 h", and the 48-hour maximum
        // as "2 d " without an hour part.
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), 2);
        start();
        QCOMPARE(pending->fields()[pending->fieldIndex(QStringLiteral("LEFT"))].displayLabel,
                 QStringLiteral("Time left"));
        QCOMPARE(pending->asString(QStringLiteral("LEFT")), QStringLiteral("1 d 6 h"));
        QCOMPARE(list->asString(QStringLiteral("INTER")), QStringLiteral("1 d 5 h"));
        QCOMPARE(list->asString(QStringLiteral("CINTER")), QStringLiteral("2 d "));
        // The history speaks the stored language from the start ...
        QCOMPARE(history->asString(QStringLiteral("INTER")), QStringLiteral("2 d 5 h"));
        form().N27Click();
        // After N27Click the pending list and the buttons use the new language's words at once.
        QCOMPARE(pending->asString(QStringLiteral("LEFT")), QStringLiteral("1 Tg. 6 Std."));
        QCOMPARE(per->BitBtn4->text(), word(1643));
        QCOMPARE(list->fields()[list->fieldIndex(QStringLiteral("WARNING"))].displayLabel, QStringLiteral("   "));
        // ... and keeps its words through a change of language until it is next opened.
        QCOMPARE(history->asString(QStringLiteral("INTER")), QStringLiteral("2 d 5 h"));
    }

    void storedHistoryHeights_areShown()
    {
        f->settings->writeInteger(QStringLiteral("RAZREMGROUPBOXHEIGHT"), 150);
        f->settings->writeInteger(QStringLiteral("PERREMGROUPBOXHEIGHT"), 120);
        f->settings->writeInteger(QStringLiteral("MAINPAGECONTROLTABINDEX"), 1);
        start();
        // Posting events applies the layout, so the stored heights become the group boxes' real
        // heights.
        QApplication::sendPostedEvents();
        QCOMPARE(per->PerRemGroupBox->height(), 120);
        tab->RemPageControl->setCurrentIndex(0);
        QApplication::sendPostedEvents();
        QCOMPARE(one->RazRemGroupBox->height(), 150);
        form().close();
        // Closing writes both heights back to the settings.
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("RAZREMGROUPBOXHEIGHT")), std::optional<int>(150));
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("PERREMGROUPBOXHEIGHT")), std::optional<int>(120));
    }

    // Periodic reminders.

    void statusMark_showsCentredInBoldRed()
    {
        // Last done a month earlier with a 48-hour maximum is far past the critical moment, so the
        // mark is "!!!".
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12), at(2026, 11, 1), 24, 48);
        start();
        const QModelIndex mark =
            per->PerRemGrid->model()->index(0, per->PerRemGrid->columnOf(QStringLiteral("WARNING")));
        QCOMPARE(mark.data().toString(), QStringLiteral("!!!"));
        QCOMPARE(mark.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(mark.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(mark.data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::Alignment(Qt::AlignCenter));
        const QModelIndex text =
            per->PerRemGrid->model()->index(0, per->PerRemGrid->columnOf(QStringLiteral("REMINDER")));
        QVERIFY(!text.data(Qt::ForegroundRole).isValid());
        // The mark column is moved to the first visual position; the text column has no colour of
        // its own.
        QCOMPARE(per->PerRemGrid->horizontalHeader()->visualIndex(mark.column()), 0); // the first column shown
    }

    void periodic_add_keepsTheEditorAndTheListOnItsFirstRow()
    {
        // The existing row is due sooner, so the list stays on it after the add.
        addPeriodic(1, QStringLiteral("раньше"), at(2026, 12, 12), at(2026, 12, 1), 24, 48);
        start();
        per->LabeledEdit2->setText(QStringLiteral("Подмена воды"));
        QVERIFY(per->BitBtn4->isEnabled());
        per->LabeledEdit4->setText(QStringLiteral("Подменено 20 %"));
        per->DateTimePicker5->setDate(QDate(2026, 12, 18));
        per->DateTimePicker6->setTime(QTime(10, 0));
        per->DateTimePicker11->setDate(QDate(2026, 12, 4));
        per->DateTimePicker12->setTime(QTime(9, 30));
        per->RxSpinEdit1->setValue(7);
        per->RxSpinEdit2->setValue(5);
        per->RxSpinEdit4->setValue(23);
        per->BitBtn4->click();
        QVERIFY(!per->BitBtn4->isEnabled());
        QCOMPARE(list->count(), 2);
        // The list stays on its first row; the new reminder is found with locate(2).
        QCOMPARE(list->asInt(kId), 1); // not positioned on the new one
        QVERIFY(list->locate(2));
        const PeriodicReminder added = reminders().periodic().current();
        QCOMPARE(added.text, QStringLiteral("Подмена воды"));
        QCOMPARE(added.journalRecord, QStringLiteral("Подменено 20 %"));
        QCOMPARE(added.remindAt, at(2026, 12, 18, 10, 0));
        QCOMPARE(added.lastDone, at(2026, 12, 4, 9, 30));
        // Periods are stored in hours: 7 days 5 hours is 173, and the maximum keeps its 40 design
        // days plus 23 hours, 983.
        QCOMPARE(added.minPeriodHours, 7 * 24 + 5);
        QCOMPARE(added.maxPeriodHours, 40 * 24 + 23);
        // The editor keeps its contents as the template of the next one.
        QCOMPARE(per->LabeledEdit2->text(), QStringLiteral("Подмена воды"));
        QCOMPARE(per->RxSpinEdit1->value(), 7.0);
    }

    void periodic_editMode_showsTheStoredPeriodsExactly()
    {
        // A minimum above the maximum, as stored: loading leaves both as they are.
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12, 9, 0), at(2026, 12, 1, 8, 0), 41 * 24 + 10,
                    40 * 24 + 5, QStringLiteral("чисто"));
        // 0 to 240023 hours spans the editors' full range, 0 to 10000 days 23 hours.
        addPeriodic(2, QStringLiteral("фильтр"), at(2026, 12, 13), at(2026, 11, 1), 0, 10000 * 24 + 23);
        start();
        // The 3 typed into the minimum is overwritten once edit mode loads the row.
        per->RxSpinEdit1->setValue(3);
        per->RadioButton10->click();
        QCOMPARE(per->BitBtn4->text(), QStringLiteral("Записать изменения"));
        QCOMPARE(per->LabeledEdit2->text(), QStringLiteral("стёкла"));
        QCOMPARE(per->LabeledEdit4->text(), QStringLiteral("чисто"));
        QCOMPARE(per->DateTimePicker5->date(), QDate(2026, 12, 12));
        QCOMPARE(per->DateTimePicker6->time(), QTime(9, 0));
        QCOMPARE(per->DateTimePicker11->date(), QDate(2026, 12, 1));
        QCOMPARE(per->DateTimePicker12->time(), QTime(8, 0));
        QCOMPARE(per->RxSpinEdit1->value(), 41.0);
        QCOMPARE(per->RxSpinEdit2->value(), 10.0);
        QCOMPARE(per->RxSpinEdit3->value(), 40.0);
        // Loading shows the minimum 41 d 10 h above the maximum 40 d 5 h as stored, so the
        // coupling rule does not act on loading.
        QCOMPARE(per->RxSpinEdit4->value(), 5.0);
        // Nothing has changed yet, so save is off while done is on for the loaded row.
        QVERIFY(!per->BitBtn4->isEnabled());
        QVERIFY(per->BitBtn12->isEnabled());

        QVERIFY(list->locate(2));
        QCOMPARE(per->RxSpinEdit1->value(), 0.0);
        QCOMPARE(per->RxSpinEdit2->value(), 0.0);
        QCOMPARE(per->RxSpinEdit3->value(), 10000.0);
        QCOMPARE(per->RxSpinEdit4->value(), 23.0);
    }

    // Starting from 30 d 0 h and 40 d 5 h, a change that breaks the order drags the other period
    // to it. Raising the maximum to 50 days leaves the minimum alone.
    void periodic_periodRule_data()
    {
        QTest::addColumn<bool>("minimumChanged");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QList<int>>("periods"); // minimum days, hours, maximum days, hours
        QTest::newRow("minimum raised past the maximum") << true << 41 << 10 << QList<int>{41, 10, 41, 10};
        QTest::newRow("maximum lowered below the minimum") << false << 12 << 7 << QList<int>{12, 7, 12, 7};
        QTest::newRow("minimum within the maximum") << true << 40 << 5 << QList<int>{40, 5, 40, 5};
        QTest::newRow("maximum above the minimum") << false << 50 << 0 << QList<int>{30, 0, 50, 0};
    }
    void periodic_periodRule()
    {
        QFETCH(bool, minimumChanged);
        QFETCH(int, days);
        QFETCH(int, hours);
        QFETCH(QList<int>, periods);
        start();
        per->RxSpinEdit4->setValue(5); // the maximum is 40 days 5 hours
        per->LabeledEdit2->setText(QStringLiteral("x"));
        // Save is disabled by hand, so the final check shows a period change enabled it again.
        per->BitBtn4->setEnabled(false);
        SpinEdit* dayEditor = minimumChanged ? per->RxSpinEdit1 : per->RxSpinEdit3;
        SpinEdit* hourEditor = minimumChanged ? per->RxSpinEdit2 : per->RxSpinEdit4;
        // Hours first when lowering, days first when raising: each step is one change by the user.
        if (minimumChanged) {
            dayEditor->setValue(days);
            hourEditor->setValue(hours);
        } else {
            hourEditor->setValue(hours);
            dayEditor->setValue(days);
        }
        const QList<int> shown{int(per->RxSpinEdit1->value()), int(per->RxSpinEdit2->value()),
                               int(per->RxSpinEdit3->value()), int(per->RxSpinEdit4->value())};
        QCOMPARE(shown, periods);
        QVERIFY(per->BitBtn4->isEnabled()); // a change with a text enables the save
    }

    void periodic_typingAPeriod_actsOnTheWholeNumber()
    {
        start();
        per->show();
        per->RxSpinEdit3->setFocus();
        per->RxSpinEdit3->selectAll();
        // Typed digit by digit, the maximum passes through 3 days on its way to 35.
        QTest::keyClicks(per->RxSpinEdit3, QStringLiteral("35"));
        QTest::keyClick(per->RxSpinEdit3, Qt::Key_Return);
        QCOMPARE(per->RxSpinEdit3->value(), 35.0);
        QCOMPARE(per->RxSpinEdit1->value(), 30.0);
        // A number typed and saved without Enter counts, and the rule acts on it.
        per->LabeledEdit2->setText(QStringLiteral("x"));
        per->RxSpinEdit1->setFocus();
        per->RxSpinEdit1->selectAll();
        QTest::keyClicks(per->RxSpinEdit1, QStringLiteral("36"));
        // Saving takes the unfinished 36 in the minimum and applies the rule, so both periods
        // become 36 days, 864 hours.
        per->BitBtn4->click();
        QVERIFY(list->locate(1));
        QCOMPARE(reminders().periodic().current().minPeriodHours, 36 * 24);
        QCOMPARE(reminders().periodic().current().maxPeriodHours, 36 * 24);
    }

    void periodic_saveInEditMode_asksFirst()
    {
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12, 9, 0), at(2026, 12, 1, 8, 0), 24, 48);
        start();
        per->RadioButton10->click();
        per->LabeledEdit2->setText(QStringLiteral("окна"));
        per->LabeledEdit4->setText(QStringLiteral("вымыты"));
        // 3 days is above the loaded one-day minimum, so the coupling rule leaves the minimum
        // alone.
        per->RxSpinEdit3->setValue(3);

        f->prompter.answerNext(false);
        per->BitBtn4->click();
        // A no answer asks only this question and leaves the stored row and edit mode unchanged.
        QCOMPARE(f->prompter.questions, QStringList{QStringLiteral("Сохранить изменения?")});
        list->reopen();
        QCOMPARE(reminders().periodic().current().text, QStringLiteral("стёкла"));
        QVERIFY(per->RadioButton10->isChecked());

        // Read again, the list reloaded the editor: type once more.
        per->LabeledEdit2->setText(QStringLiteral("окна"));
        per->LabeledEdit4->setText(QStringLiteral("вымыты"));
        per->RxSpinEdit3->setValue(3);
        f->prompter.answerNext(true);
        per->BitBtn4->click();
        const PeriodicReminder saved = reminders().periodic().current();
        QCOMPARE(list->asInt(kId), 1);
        QCOMPARE(saved.text, QStringLiteral("окна"));
        QCOMPARE(saved.journalRecord, QStringLiteral("вымыты"));
        // The save writes the edited row back (3 days is 72 hours) and returns to an empty new
        // mode.
        QCOMPARE(saved.maxPeriodHours, 3 * 24);
        QVERIFY(per->RadioButton9->isChecked());
        QCOMPARE(per->LabeledEdit2->text(), QString());
        QCOMPARE(per->LabeledEdit4->text(), QString());
        QVERIFY(!per->BitBtn4->isEnabled());
        QCOMPARE(per->BitBtn4->text(), QStringLiteral("Добавить напоминание"));
    }

    // Periodic new mode keeps the loaded reminder as a template, unlike one-time new mode, which
    // empties the text.
    void periodic_newMode_keepsTheLoadedReminderAsATemplate()
    {
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12, 9, 0), at(2026, 12, 1, 8, 0), 24, 48);
        start();
        per->RadioButton10->click();
        per->RadioButton9->click();
        QCOMPARE(per->LabeledEdit2->text(), QStringLiteral("стёкла"));
        QCOMPARE(per->BitBtn4->text(), QStringLiteral("Добавить напоминание"));
    }

    void periodic_lastDeletedInEditMode_fallsBackToNewMode()
    {
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12, 9, 0), at(2026, 12, 1, 8, 0), 24, 48);
        start();
        per->RadioButton10->click();
        f->prompter.answerNext(true);
        // Confirmed delete of the only reminder: edit mode, done and delete switch off, while the
        // editor keeps the deleted text.
        per->N15->trigger();
        QVERIFY(list->isEmpty());
        // Editing is gone with the last reminder: a save would change none.
        QVERIFY(per->RadioButton9->isChecked());
        QVERIFY(!per->RadioButton10->isEnabled());
        QVERIFY(!per->BitBtn12->isEnabled());
        QVERIFY(!per->N15->isEnabled());
        QCOMPARE(per->LabeledEdit2->text(), QStringLiteral("стёкла"));
        per->LabeledEdit2->setText(QStringLiteral("стёкла снова"));
        per->BitBtn4->click(); // adds a new one
        // The save in new mode adds a row, so the list holds one reminder again.
        QCOMPARE(list->count(), 1);
    }

    void periodic_refresh_keepsTheEditorAndTheRow()
    {
        addPeriodic(1, QStringLiteral("первое"), at(2026, 12, 12), at(2026, 12, 10, 10, 0), 24, 48);
        addPeriodic(2, QStringLiteral("второе"), at(2026, 12, 13), at(2026, 12, 10, 10, 0), 24, 48);
        start();
        per->RadioButton10->click();
        QVERIFY(list->locate(2));
        per->LabeledEdit2->setText(QStringLiteral("пишу"));
        per->RxSpinEdit1->setValue(1);
        // Last done at 10:00 the day before with a one-day minimum: at noon that minimum is past
        // but the two-day critical moment is not, so the mark is "!".
        QCOMPARE(list->asString(QStringLiteral("WARNING")), QStringLiteral("!"));
        f->clock.advanceHours(25);
        form().Timer2Timer();
        QCOMPARE(list->asInt(kId), 2);
        QCOMPARE(per->PerRemGrid->currentIndex().row(), 1);
        // 25 hours later it is 13:00 the next day, past the critical moment at 10:00, so the mark
        // becomes "!!!" while the row and the editor stay.
        QCOMPARE(list->asString(QStringLiteral("WARNING")), QStringLiteral("!!!"));
        QCOMPARE(per->LabeledEdit2->text(), QStringLiteral("пишу"));
        QCOMPARE(per->RxSpinEdit1->value(), 1.0);
    }

    void periodic_deleteQuestions_data()
    {
        QTest::addColumn<bool>("fromHistory");
        QTest::newRow("reminder") << false;
        QTest::newRow("history row") << true;
    }
    void periodic_deleteQuestions()
    {
        QFETCH(bool, fromHistory);
        addPeriodic(1, QStringLiteral("стёкла"), at(2026, 12, 12), at(2026, 12, 1), 24, 48);
        addCompletion(1, QStringLiteral("стёкла"), at(2026, 12, 1), 2, 5);
        start();
        QAction* item = fromHistory ? per->MenuItem1 : per->N15;
        // Deleting a reminder asks word 1008, its text and a closing quote and question mark;
        // deleting a history row asks word 1002 alone.
        const QString question = fromHistory ? word(1002) : word(1008) + QStringLiteral("стёкла\" ?");
        f->prompter.answerNext(false);
        item->trigger();
        QCOMPARE(f->prompter.questions, QStringList{question});
        QCOMPARE(list->count(), 1);
        QCOMPARE(history->count(), 1);
        f->prompter.answerNext(true);
        item->trigger();
        // Each list loses its row; a reminder's history stays, and a history row's reminder.
        QCOMPARE(list->count(), fromHistory ? 1 : 0);
        QCOMPARE(history->count(), fromHistory ? 0 : 1);
        // The history's delete item is enabled only while the history has a row.
        QCOMPARE(per->MenuItem1->isEnabled(), !fromHistory);
    }

    void periodic_done_completesTheCurrentRowInTheWindow()
    {
        addPeriodic(1, QStringLiteral("первое"), at(2026, 12, 12), at(2026, 12, 1), 24, 48);
        addPeriodic(2, QStringLiteral("второе"), at(2026, 12, 13), at(2026, 12, 2), 24, 48, QStringLiteral("готово"));
        start();
        QList<int> shown;
        // The completion window is replaced by a callback that records the row and completes it at
        // now(), with the next moment one minimum period later.
        reminders().periodic().setCompletionWindow([&](const PeriodicReminder& row) {
            shown << row.id;
            reminders().periodic().CompletePeriodicReminder(row.id, row.text, row.lastDone, now(),
                                                            now().addHours(row.minPeriodHours), row.journalRecord);
        });
        QVERIFY(list->locate(2));
        per->BitBtn12->click();
        QCOMPARE(shown, QList<int>{2});
        QCOMPARE(history->count(), 1);
        // From midnight nine and a half days before now() to noon is 9 days 12 hours; the journal
        // gets the reminder's journal text.
        QCOMPARE(history->asString(QStringLiteral("INTER")), QStringLiteral("9 сут. 12 ч."));
        QVERIFY(list->locate(2));
        QCOMPARE(reminders().periodic().current().lastDone, now());
        QCOMPARE(form().data().journal().JournalQuery.asString(QStringLiteral("EVENTMEMO")), QStringLiteral("готово"));
    }

    void periodic_done_failingCompletion_showsTheErrorAndWritesNothing()
    {
        addPeriodic(1, QStringLiteral("первое"), at(2026, 12, 12), at(2026, 12, 1), 24, 48, QStringLiteral("готово"));
        start();
        reminders().periodic().setCompletionWindow([&](const PeriodicReminder& row) {
            reminders().periodic().CompletePeriodicReminder(row.id, row.text, row.lastDone, now(), now().addDays(1),
                                                            row.journalRecord);
        });
        // The trigger aborts every update of PERREM, so the completion fails midway.
        f->database.exec(
            QStringLiteral("CREATE TRIGGER full BEFORE UPDATE ON PERREM BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        per->BitBtn12->click();
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY2(f->prompter.errors[0].contains(QStringLiteral("disk full")), qPrintable(f->prompter.errors[0]));
        history->reopen();
        list->reopen();
        // After reopening, the history, lastDone and the journal show that none of the
        // completion's writes remained.
        QVERIFY(history->isEmpty());
        QCOMPARE(reminders().periodic().current().lastDone, at(2026, 12, 1));
        QVERIFY(form().data().journal().JournalQuery.isEmpty());
    }

    void periodic_done_withoutAWindow_doesNothing()
    {
        addPeriodic(1, QStringLiteral("первое"), at(2026, 12, 12), at(2026, 12, 1), 24, 48);
        start();
        // An empty function as the window: done then writes nothing and reports no error.
        reminders().periodic().setCompletionWindow({});
        per->BitBtn12->click();
        QVERIFY(history->isEmpty());
        QVERIFY(f->prompter.errors.isEmpty());
    }

    void showPeriodicReminder_opensTheSubTabOnIt()
    {
        addPeriodic(1, QStringLiteral("первое"), at(2026, 12, 12), at(2026, 12, 1), 24, 48);
        addPeriodic(2, QStringLiteral("второе"), at(2026, 12, 13), at(2026, 11, 1), 24, 48);
        f->settings->writeInteger(QStringLiteral("REMPAGECONTROLTABINDEX"), 0);
        start();
        QCOMPARE(tab->RemPageControl->currentIndex(), 0);
        // Both maximums are 48 hours, and the second row was last done a month earlier, so its
        // critical moment comes first and it becomes criticalId.
        QCOMPARE(reminders().moments().criticalId, 2);
        // Opens the periodic sub-tab from the one-time one and selects that reminder's row.
        tab->showPeriodicReminder(reminders().moments().criticalId);
        QCOMPARE(tab->RemPageControl->currentWidget(), per);
        QCOMPARE(list->asInt(kId), 2);
        QCOMPARE(per->PerRemGrid->currentIndex().row(), 1);
    }
};

// QTEST_MAIN creates a full application, because these tests show the main window.
QTEST_MAIN(RemindersTabTest)
#include "RemindersTabTest.moc"
