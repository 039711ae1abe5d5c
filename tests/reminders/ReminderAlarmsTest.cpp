/*
 * Drives a shown main window through its reminder monitor by setting a test clock and calling the
 * timer handler directly, one tick at a time. The alarm windows open modally inside a tick, so
 * each test queues answers on an AlarmScript before the tick that should open them, then checks
 * what the script recorded, the tray icon, the warning panel and the rows read straight from the
 * database. One-time reminders go through TRazRemForm and periodic ones through TPerRemForm, and
 * the helpers below press the matching buttons on either. Cleanup fails any test that left an
 * unexpected window or an unread error behind.
 */
#include "AlarmScript.h"
#include "HostileTexts.h"
#include "MainWindowTestCase.h"

#include "app/Composition.h"
#include "app/MainDataSets.h"
#include "controls/AnimatedPicture.h"
#include "controls/DatePicker.h"
#include "controls/LabeledEdit.h"
#include "controls/MomentEntry.h"
#include "controls/TimePicker.h"
#include "data/DataSet.h"
#include "journal/JournalDataSets.h"
#include "reminders/PeriodicReminderSheet.h"
#include "reminders/ReminderDataSets.h"
#include "reminders/ReminderTexts.h"
#include "reminders/Reminders.h"
#include "reminders/RemindersTab.h"
#include "reminders/TPerRemForm.h"
#include "reminders/TRazRemForm.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <tuple>

namespace {

// Builds a moment on the given day, hour, minute and second of one fixed month and year, so tests
// can name moments by day and time alone; at(11, 10) is the 11th at 10:00.
DateTime at(int day, int hour, int minute = 0, int second = 0)
{
    return DateTime::fromDateAndTime(QDate(2026, 12, day), QTime(hour, minute, second));
}

// One second as a fraction of a day, for DateTime::addDays; kTen.addDays(2 * kSecond) is 10:00:02
// on the 11th.
constexpr double kSecond = 1.0 / 86400;

// Presses the window's "done" button. Any window that is not a TRazRemForm is taken to be a
// TPerRemForm, the only other window the script watches.
void complete(AlarmWindow& window)
{
    if (auto* oneTime = qobject_cast<TRazRemForm*>(&window))
        oneTime->Button1->click();
    else
        static_cast<TPerRemForm&>(window).BitBtn1->click();
}

// Presses the window's postpone button, which differs between the two window types in the same way
// as in complete().
void postpone(AlarmWindow& window)
{
    if (auto* oneTime = qobject_cast<TRazRemForm*>(&window))
        oneTime->BitBtn1->click();
    else
        static_cast<TPerRemForm&>(window).BitBtn2->click();
}

// Closes the window as its close box would, without completing or postponing, so the reminder
// stays due.
void closeBox(AlarmWindow& window)
{
    window.close();
}

} // namespace

// The reminder monitor in a running main window: its alarm windows, the tray
// icon, the warning picture and the start-minimised setting, tick by tick
// against the test clock. The alarm windows are answered from inside their
// own loops by a script.
class ReminderAlarmsTest : public MainWindowTestCase {
    Q_OBJECT

    // Made with the test, not before main: the moments' epoch is made then too.
    const DateTime kTen = at(11, 10);
    // Made anew in showForm() and dropped in cleanupFixture(), so no answers queued by one test
    // reach another.
    std::unique_ptr<AlarmScript> script;

    // These accessors reach the live reminder lists and window components of the shown form, so
    // each test acts on the state the monitor reads.
    OneTimeReminders& oneTime() const { return form().composition().reminders().oneTime(); }
    PeriodicReminders& periodic() const { return form().composition().reminders().periodic(); }
    const ReminderMoments& moments() const { return form().composition().reminders().moments(); }
    TRazRemForm& razRem() const { return *component<TRazRemForm>(); }
    TPerRemForm& perRem() const { return *component<TPerRemForm>(); }

    // Moves the test clock; nothing reacts until the next tick().
    void setNow(DateTime moment) const { f->clock.set(moment); }
    // Runs the monitor's timer handler at once, so a test decides exactly which clock moments the
    // monitor sees.
    void tick() const { form().Timer1Timer(); }
    // The monitor's first tick, which also applies the start-minimised setting, is behind.
    void pastFirstTick() const
    {
        // The first tick may hide the window for the start-minimised setting; once it has run,
        // later ticks in the test only deal with reminders.
        tick();
        QVERIFY(!form().monitor().isStartMinimizedPending());
    }

    // Adds a periodic reminder with its next moment, last completion and period bounds in hours,
    // returning its ID.
    int addPeriodic(const QString& text, DateTime remindAt, DateTime lastDone, int minimumHours, int maximumHours,
                    const QString& journal = QString()) const
    {
        return periodic().AddPeriodicReminder(text, remindAt, lastDone, minimumHours, maximumHours, journal);
    }

    // Rows straight from the database, past every list.
    std::unique_ptr<DataSet> rows(const QString& sql) const
    {
        // A fresh data set on the form's own database, opened at once, so checks see what was
        // written regardless of what the form's lists have cached.
        auto rows = std::make_unique<DataSet>(form().database(), QStringLiteral("Rows"), sql);
        rows->open();
        return rows;
    }
    // Row count of a query, for checks that only need how many rows match.
    int count(const QString& sql) const { return rows(sql)->count(); }
    // Reads REMINDEDATE of one row; the table name and ID are put into the SQL text directly.
    DateTime remindAt(const QString& table, int id) const
    {
        return rows(QStringLiteral("SELECT * FROM %1 WHERE ID=%2").arg(table).arg(id))
            ->asDateTime(QStringLiteral("REMINDEDATE"));
    }

    // Starts every test a day before kTen, so reminders set for kTen are not due until a test
    // moves the clock.
    void initFixture() override { f->clock.set(kTen.addDays(-1)); }
    // Tests call this themselves, after writing settings or setting the clock where they need to,
    // as the start-minimised tests do; the script then watches the form's two alarm windows.
    void showForm()
    {
        f->show();
        script = std::make_unique<AlarmScript>(std::initializer_list<AlarmWindow*>{&razRem(), &perRem()});
    }
    // Any window the script had no answer for, or any error the prompter still holds, fails the
    // test here; tests that expect an error check it and clear the list first.
    void cleanupFixture() override
    {
        if (script)
            QVERIFY2(script->unexpected.isEmpty(), qPrintable(script->unexpected.join('\n')));
        script.reset();
        QVERIFY2(f->prompter.errors.isEmpty(), qPrintable(f->prompter.errors.join('\n')));
    }

private Q_SLOTS:
    // Traces one reminder due at kTen: a tick three seconds before and a tick at exactly kTen show
    // nothing, because it must be strictly past its moment; a tick two seconds after shows it.
    void oneTime_isShownAtTheFirstTickAfterItsMoment()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Feed the fry"), kTen);
        setNow(kTen.addDays(-3 * kSecond));
        tick();
        setNow(kTen);
        tick(); // at the moment: not yet due
        QCOMPARE(script->shown, QStringList());

        // Captured from inside the window's own loop, while the window is open: the tray blinks
        // and the monitor's timer is stopped.
        bool blinking = false, monitorRunning = true, now = false;
        QString moment;
        script->then([&](AlarmWindow& w) {
            blinking = f->tray.isBlinking();
            monitorRunning = form().Timer1->isActive();
            moment = w.LabeledEdit1->text();
            now = w.moment->isNow();
            complete(w);
        });
        // Two seconds past the moment; the completion date stored below is this clock time, not
        // the reminder's own moment.
        setNow(kTen.addDays(2 * kSecond));
        tick();
        QCOMPARE(script->shown, QStringList{QStringLiteral("TRazRemForm: Feed the fry")});
        QVERIFY(blinking);
        QVERIFY(!monitorRunning);
        QCOMPARE(moment, kTen.toText());
        QVERIFY(now);
        // Closed: the icon is gone and still, the monitor runs, the reminder is done.
        QVERIFY(!f->tray.isActive());
        QVERIFY(!f->tray.isAnimated());
        QVERIFY(form().Timer1->isActive());
        QVERIFY(!moments().oneTimePending);
        const auto done = rows(QStringLiteral("SELECT * FROM RAZREM WHERE DONE=TRUE"));
        QCOMPARE(done->count(), 1);
        QCOMPARE(done->asDateTime(QStringLiteral("DONEDATE")), kTen.addDays(2 * kSecond));
        // A further tick with the reminder done must not open the window again.
        tick();
        QCOMPARE(script->shown.size(), 1);
    }

    // Two one-time reminders at the same moment come one per tick: the first at kTen plus one
    // second, the second at the next tick three seconds later, in the order the pending list holds
    // them.
    void twoDueTogether_areShownOneAfterTheOtherInListOrder()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Clean the glass"), kTen);
        oneTime().AddOneTimeReminder(QStringLiteral("Top up the water"), kTen);
        // The expected order is read from the pending list itself rather than assumed from the
        // order of insertion.
        QStringList listed;
        DataSet& list = oneTime().pending();
        list.first();
        for (int row = 0; row < list.count(); ++row, list.next())
            listed << QStringLiteral("TRazRemForm: ") + list.asString(QStringLiteral("REMINDER"));
        script->then(complete);
        script->then(complete);
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(script->shown, listed.mid(0, 1));
        setNow(kTen.addDays(4 * kSecond));
        tick();
        QCOMPARE(script->shown, listed);
    }

    // A one-time and a periodic reminder due at once both open in the same tick, the one-time
    // window first.
    void oneTimeAndPeriodicDue_bothInOneTickOneTimeFirst()
    {
        showForm();
        pastFirstTick();
        addPeriodic(QStringLiteral("Change the filter floss"), kTen, kTen.addDays(-1), 24, 48);
        oneTime().AddOneTimeReminder(QStringLiteral("Buy salt"), kTen);
        script->then(complete);
        script->then(complete);
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(script->shown, (QStringList{QStringLiteral("TRazRemForm: Buy salt"),
                                             QStringLiteral("TPerRemForm: Change the filter floss")}));
    }

    // While the form is hidden in the tray, due reminders only make the icon blink; clicking the
    // icon restores the form and ends the blinking, and only the tick after that opens the window.
    void hiddenInTheTray_onlyBlinksUntilRestored()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Dose iron"), kTen);
        form().HideToTray();
        setNow(kTen.addDays(kSecond));
        tick();
        tick();
        QCOMPARE(script->shown, QStringList());
        QVERIFY(f->tray.isBlinking());
        QVERIFY(form().isHidden());

        f->tray.click();
        QVERIFY(!f->tray.isActive());
        script->then(complete);
        setNow(kTen.addDays(4 * kSecond));
        tick();
        QCOMPARE(script->shown, QStringList{QStringLiteral("TRazRemForm: Dose iron")});
    }

    // Closing with the close box records nothing: the same reminder opens again at the next tick,
    // so two answers are queued, and after both it is still pending and undone.
    void closeBox_leavesTheReminderDue()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Test the nitrate"), kTen);
        script->then(closeBox);
        script->then(closeBox);
        setNow(kTen.addDays(kSecond));
        tick();
        QVERIFY(!f->tray.isActive());
        setNow(kTen.addDays(4 * kSecond));
        tick();
        QCOMPARE(script->shown.size(), 2);
        QVERIFY(moments().oneTimePending);
        QCOMPARE(count(QStringLiteral("SELECT * FROM RAZREM WHERE DONE=FALSE")), 1);
        QVERIFY(form().Timer1->isActive());
    }

    // Opened two seconds after kTen, the default postpone stores that opening moment plus one day.
    void oneTimePostpone_byDefaultTheSameTimeTomorrow()
    {
        showForm();
        pastFirstTick();
        const int id = oneTime().AddOneTimeReminder(QStringLiteral("Clean the skimmer"), kTen);
        const DateTime opened = kTen.addDays(2 * kSecond);
        script->then(postpone);
        setNow(opened);
        tick();
        QCOMPARE(remindAt(QStringLiteral("RAZREM"), id).toQDateTime(), opened.addDays(1).toQDateTime());
        // The monitor's cached next moment must not lie at or before the opening, or the next tick
        // would show the reminder again.
        QVERIFY(!moments().oneTimePending || moments().nextOneTimeAt > opened);
        tick();
        QCOMPARE(script->shown.size(), 1);
    }

    // The three postpone choices of the periodic window, each with the next moment it must store.
    void periodicPostpone_choices_data()
    {
        QTest::addColumn<int>("choice"); // 1 a day, 2 the maximum period, 3 a moment of one's own
        QTest::addColumn<DateTime>("expected");
        const DateTime opened = kTen.addDays(kSecond);
        QTest::newRow("by one day") << 1 << opened.addDays(1);
        QTest::newRow("to the maximum period")
            << 2 << DateTime::fromDateAndTime(QDate(2027, 1, 19), QTime(15, 0)); // 40 days 5 hours on
        // For the free choice the test types this moment, the 20th at 18:30, into both pickers.
        QTest::newRow("a moment of one's own") << 3 << at(20, 18, 30);
    }
    // Checks that the free date and time pickers are enabled only once the third choice is
    // clicked, and that postponing moves the reminder without adding a completion.
    void periodicPostpone_choices()
    {
        QFETCH(int, choice);
        QFETCH(DateTime, expected);
        showForm();
        pastFirstTick();
        const int id = addPeriodic(QStringLiteral("Clean the pump"), kTen, kTen.addDays(-1), 30 * 24, 40 * 24 + 5);
        bool freeBefore = true, freeAfter = false;
        script->then([&](AlarmWindow& w) {
            TPerRemForm& window = static_cast<TPerRemForm&>(w);
            freeBefore = window.DateTimePicker3->isEnabled();
            QRadioButton* buttons[] = {window.RadioButton1, window.RadioButton2, window.RadioButton3};
            // The data column numbers the choices from 1, so the index is one less.
            buttons[choice - 1]->click();
            freeAfter = window.DateTimePicker3->isEnabled() && window.DateTimePicker4->isEnabled();
            if (choice == 3) {
                window.DateTimePicker3->setDateTime(expected);
                window.DateTimePicker4->setDateTime(expected);
            }
            postpone(w);
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(script->shown.size(), 1);
        QVERIFY(!freeBefore);
        QCOMPARE(freeAfter, choice == 3);
        QCOMPARE(remindAt(QStringLiteral("PERREM"), id).toQDateTime(), expected.toQDateTime());
        // Only the next reminder moved: no completion was recorded.
        QCOMPARE(count(QStringLiteral("SELECT * FROM PERREMDONE")), 0);
    }

    // The completion moment in the periodic window: left at "now", or unchecked and moved back by
    // hand, with the next reminder proposed at the completion plus the minimum period.
    void periodicCompletion_proposesTheNextMoment_data()
    {
        QTest::addColumn<bool>("now");
        QTest::addColumn<double>("daysBack");  // the completion date moved back by hand
        QTest::addColumn<QTime>("timeByHand"); // the completion time set by hand; invalid: left
        QTest::addColumn<int>("minimumHours");
        QTest::addColumn<DateTime>("doneAt");
        QTest::addColumn<DateTime>("nextAt");
        const DateTime opened = kTen.addDays(kSecond);
        QTest::newRow("now") << true << 0.0 << QTime() << 24 << opened << opened.addDays(1);
        // Completed two days before the opening with a 24-hour minimum, so the next moment is one
        // day before the opening.
        QTest::newRow("done two days ago") << false << 2.0 << QTime() << 24 << opened.addDays(-2) << opened.addDays(-1);
        // A period with hours that runs past midnight ends on the day it reaches.
        QTest::newRow("late, with a period of days and hours")
            << false << 1.0 << QTime(22, 0) << 30 << at(10, 22) << at(12, 4);
    }
    // Completion writes LASTDONE and REMINDEDATE on the reminder, one history row and one journal
    // row carrying the reminder's journal text.
    void periodicCompletion_proposesTheNextMoment()
    {
        QFETCH(bool, now);
        QFETCH(double, daysBack);
        QFETCH(QTime, timeByHand);
        QFETCH(int, minimumHours);
        QFETCH(DateTime, doneAt);
        QFETCH(DateTime, nextAt);
        showForm();
        pastFirstTick();
        const int id = addPeriodic(QStringLiteral("Water change"), kTen, kTen.addDays(-3), minimumHours, 48,
                                   QStringLiteral("20 % water changed"));
        QString journalText;
        script->then([&](AlarmWindow& w) {
            journalText = w.LabeledEdit2->text();
            // Unchecking "now" first, so the date and time pickers take effect before they are
            // changed.
            if (!now) {
                w.moment->nowBox()->click();
                DatePicker* date = w.moment->datePicker();
                date->setDateTime(date->dateTime().addDays(-daysBack));
                if (timeByHand.isValid())
                    w.moment->timePicker()->setTime(timeByHand);
            }
            complete(w);
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(journalText, QStringLiteral("20 % water changed"));
        const auto reminder = rows(QStringLiteral("SELECT * FROM PERREM WHERE ID=%1").arg(id));
        QCOMPARE(reminder->asDateTime(QStringLiteral("LASTDONE")).toQDateTime(), doneAt.toQDateTime());
        QCOMPARE(reminder->asDateTime(QStringLiteral("REMINDEDATE")).toQDateTime(), nextAt.toQDateTime());
        QCOMPARE(count(QStringLiteral("SELECT * FROM PERREMDONE")), 1);
        QCOMPARE(count(QStringLiteral("SELECT * FROM JOURNAL WHERE EVENTMEMO='20 % water changed'")), 1);
        QVERIFY(f->prompter.errors.isEmpty());
    }

    // "Сейчас" is offered again at every showing of the one-time window; the
    // periodic window keeps what the user left.
    void nowBox_oneTimeCheckedAgainPeriodicKept()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Clean the lights"), kTen);
        addPeriodic(QStringLiteral("Clean the intake"), kTen, kTen.addDays(-1), 24, 48);
        QList<bool> shownNow;
        // Records whether "now" was checked on showing, then unchecks it and closes, so the
        // reminder stays due and both windows open again on the next tick.
        const auto uncheckAndClose = [&](AlarmWindow& w) {
            shownNow << w.moment->isNow();
            w.moment->nowBox()->setChecked(false);
            w.close();
        };
        for (int i = 0; i < 4; ++i)
            script->then(uncheckAndClose);
        setNow(kTen.addDays(kSecond));
        tick();
        tick();
        QCOMPARE(script->shown.size(), 4);
        // One-time and periodic at the first tick, then again at the second: the one-time window
        // is checked again, the periodic one still shows the unchecked box.
        QCOMPARE(shownNow, (QList<bool>{true, true, true, false}));
    }

    // periodText writes whole days and, when the remainder is not zero, hours: 29 hours is 1 day 5
    // hours, and 720 hours is 30 days with no hours part.
    void periodWords_areTheWindowsOwn()
    {
        QCOMPARE(TPerRemForm::periodText(30 * 24), QStringLiteral("30 дн. "));
        QCOMPARE(TPerRemForm::periodText(29), QStringLiteral("1 дн. 5 ч."));
        QCOMPARE(TPerRemForm::periodText(5), QStringLiteral("0 дн. 5 ч."));
        showForm();
        pastFirstTick();
        // After this call the window titles and some buttons have English texts, while the period
        // words and the periodic "done" button keep their own.
        form().N26Click(); // the words stay as they are in English
        addPeriodic(QStringLiteral("Feed"), kTen, kTen.addDays(-1), 29, 30 * 24);
        QString minimum, maximum, title, done, later;
        script->then([&](AlarmWindow& w) {
            TPerRemForm& window = static_cast<TPerRemForm&>(w);
            minimum = window.LabeledEdit4->text();
            maximum = window.LabeledEdit5->text();
            title = window.windowTitle();
            done = window.BitBtn1->text();
            later = window.BitBtn2->text();
            closeBox(w);
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(minimum, QStringLiteral("1 дн. 5 ч."));
        QCOMPARE(maximum, QStringLiteral("30 дн. "));
        QCOMPARE(title, QStringLiteral("Periodic reminder"));
        QCOMPARE(done, QStringLiteral("Готово"));
        QCOMPARE(later, QStringLiteral("Postpone reminder"));
        QCOMPARE(razRem().Button1->text(), QStringLiteral("Done"));
        QCOMPARE(razRem().windowTitle(), QStringLiteral("One-time reminder"));
    }

    // A completion is all or nothing: a statement that fails leaves the
    // reminder as it was, says why, and keeps the window open.
    void failingCompletion_showsTheErrorAndKeepsTheWindowOpen_data()
    {
        QTest::addColumn<bool>("periodicWindow");
        QTest::newRow("one-time") << false;
        QTest::newRow("periodic") << true;
    }
    // A trigger that aborts every journal insert makes the completion fail; the answer sets
    // journal text so an insert is attempted, records whether the window stayed open, then closes
    // it itself.
    void failingCompletion_showsTheErrorAndKeepsTheWindowOpen()
    {
        QFETCH(bool, periodicWindow);
        showForm();
        pastFirstTick();
        if (periodicWindow)
            addPeriodic(QStringLiteral("Dose calcium"), kTen, kTen.addDays(-1), 24, 48, QStringLiteral("Ca dosed"));
        else
            oneTime().AddOneTimeReminder(QStringLiteral("Dose calcium"), kTen);
        // Installed after the reminder is added, so only the completion's own journal insert hits
        // it.
        f->database.exec(QStringLiteral(
            "CREATE TRIGGER broken BEFORE INSERT ON JOURNAL BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
        bool openAfterError = false;
        script->then([&](AlarmWindow& w) {
            w.LabeledEdit2->setText(QStringLiteral("Ca dosed"));
            complete(w);
            openAfterError = w.isVisible();
            closeBox(w);
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QVERIFY(openAfterError);
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("disk I/O error")));
        // Cleared so cleanupFixture does not count the expected error.
        f->prompter.errors.clear();
        QCOMPARE(count(QStringLiteral("SELECT * FROM JOURNAL")), 0);
        QCOMPARE(count(QStringLiteral("SELECT * FROM RAZREM WHERE DONE=TRUE")), 0);
        QCOMPARE(count(QStringLiteral("SELECT * FROM PERREMDONE")), 0);
        QVERIFY(form().Timer1->isActive());
        // Still due: it comes back.
        script->then(closeBox);
        // The clock is unchanged, so the still-due reminder opens again at once.
        tick();
        QCOMPARE(script->shown.size(), 2);
    }

    // The warning picture appears once a periodic reminder passes its critical moment, the last
    // completion plus the maximum period, and clicking it opens the reminders tab on that
    // reminder.
    void warning_showsPastTheCriticalMomentAndLeadsToItsReminder()
    {
        showForm();
        pastFirstTick();
        form().MainPageControl->setCurrentIndex(0);
        // Last done 30 days back with a 28-day maximum, so critical at kTen minus 2 days, not yet
        // reached at the clock set below.
        addPeriodic(QStringLiteral("Service the skimmer"), kTen.addDays(10), kTen.addDays(-30), 24, 28 * 24);
        const int late = addPeriodic(QStringLiteral("Clean the overflow"), kTen.addDays(20), kTen.addDays(-10), 24, 96);
        AnimatedPicture* picture = form().WarningRxGIFAnimator;
        // Last done 10 days back with a 96-hour maximum gives kTen minus 6 days; the panel appears
        // only one second later, strictly past it.
        setNow(kTen.addDays(-6)); // four days after the last completion: at the critical moment
        tick();
        QVERIFY(form().WarningPanel->isHidden());
        setNow(kTen.addDays(-6).addDays(kSecond));
        tick();
        QVERIFY(!form().WarningPanel->isHidden());
        QVERIFY(picture->isRunning());
        QCOMPARE(picture->toolTip(), QStringLiteral("Clean the overflow"));
        // The marks were computed again as the warning came up.
        DataSet& list = periodic().list();
        QVERIFY(list.locate(late));
        QCOMPARE(list.asString(QStringLiteral("WARNING")), QStringLiteral("!!!"));
        // Moved away from the late reminder so the click below is seen to select it again.
        list.first();

        QTest::mouseClick(picture, Qt::LeftButton);
        auto* tab = component<RemindersTab>();
        QCOMPARE(form().MainPageControl->currentWidget(), tab);
        QCOMPARE(tab->RemPageControl->currentWidget(), tab->TabSheet7);
        QCOMPARE(list.asInt(QStringLiteral("ID")), late);

        // Completed with the sub-tab's "Выполнено": the warning goes at once and does not come back.
        script->then(complete);
        // This button opens the periodic window, which the script completes; the warning panel
        // goes at once, not at the next tick.
        tab->TabSheet7->BitBtn12->click();
        QCOMPARE(count(QStringLiteral("SELECT * FROM PERREMDONE WHERE REMINDER='Clean the overflow'")), 1);
        QVERIFY(form().WarningPanel->isHidden());
        QVERIFY(!picture->isRunning());
        tick();
        QVERIFY(form().WarningPanel->isHidden());
    }

    // Last done 10 days back with a 48-hour maximum, the reminder is critical at the first tick;
    // after deletion the next tick hides the panel and clears the tooltip.
    void warning_goesAtTheNextTickOnceTheLastPeriodicReminderIsDeleted()
    {
        showForm();
        pastFirstTick();
        const int id = addPeriodic(QStringLiteral("Clean the sump"), kTen.addDays(5), kTen.addDays(-10), 24, 48);
        tick();
        QVERIFY(!form().WarningPanel->isHidden());
        periodic().DeletePeriodicReminder(id);
        tick();
        QVERIFY(form().WarningPanel->isHidden());
        QVERIFY(form().WarningRxGIFAnimator->toolTip().isEmpty());
    }

    // The periodic sub-tab's "Выполнено": only completing is offered, the
    // monitor waits while the window is open, and the lists show the result.
    void completionWindow_withoutPostponingWhileTheMonitorWaits()
    {
        showForm();
        pastFirstTick();
        addPeriodic(QStringLiteral("Check the heater"), kTen.addDays(3), kTen.addDays(-1), 24, 48);
        const int id = addPeriodic(QStringLiteral("Check the cooler"), kTen.addDays(4), kTen.addDays(-1), 24, 48);
        auto* tab = component<RemindersTab>();
        form().MainPageControl->setCurrentWidget(tab);
        // Selects the reminder the sub-tab's button will open.
        tab->showPeriodicReminder(id);
        bool postponing = true, monitorRunning = true;
        QString shown;
        script->then([&](AlarmWindow& w) {
            // isVisibleTo checks the postpone group against the window itself, since only its own
            // visibility decides whether postponing is offered.
            postponing = static_cast<TPerRemForm&>(w).GroupBox3->isVisibleTo(&w);
            monitorRunning = form().Timer1->isActive();
            shown = w.Memo1->toPlainText();
            complete(w);
        });
        tab->TabSheet7->BitBtn12->click();
        QCOMPARE(shown, QStringLiteral("Check the cooler"));
        QVERIFY(!postponing);
        QVERIFY(!monitorRunning);
        QVERIFY(form().Timer1->isActive());
        // The postpone group is shown again for the next alarm window after this completion.
        QVERIFY(!perRem().GroupBox3->isHidden());
        // Both lists were read again: the history has the row, the list the new moments.
        QCOMPARE(periodic().history().count(), 1);
        QCOMPARE(periodic().history().asString(QStringLiteral("REMINDER")), QStringLiteral("Check the cooler"));
        QVERIFY(periodic().list().locate(id));
        QCOMPARE(periodic().current().lastDone, f->clock.now());
        // The 24-hour minimum gives the next moment one day after the completion.
        QCOMPARE(periodic().current().remindAt, f->clock.now().addDays(1));
        // While the window was open no tick ran: the tray never blinked for it.
        QVERIFY(!f->tray.isActive());
    }

    // One-time reminders dated far back are due at once, those in the last
    // year a date holds never are; both show their moments as they are stored.
    void oneTime_farInThePastAndInTheYear9999()
    {
        // The clock is a day before kTen here, so the far-back reminder is due at the first tick
        // and the far-ahead one is not.
        showForm();
        pastFirstTick();
        const DateTime farBack = DateTime::fromDateAndTime(QDate(1900, 1, 1), QTime(8, 0));
        const DateTime farAhead = DateTime::fromDateAndTime(QDate(9999, 12, 31), QTime(23, 0));
        oneTime().AddOneTimeReminder(QStringLiteral("Far ahead"), farAhead);
        const int back = oneTime().AddOneTimeReminder(QStringLiteral("Far back"), farBack);
        QString moment;
        script->then([&](AlarmWindow& w) {
            moment = w.LabeledEdit1->text();
            postpone(w);
        });
        tick();
        QCOMPARE(script->shown, QStringList{QStringLiteral("TRazRemForm: Far back")});
        QCOMPARE(moment, farBack.toText());
        // Postponed from the moment it was shown, not from its own date.
        QCOMPARE(remindAt(QStringLiteral("RAZREM"), back).toQDateTime(), f->clock.now().addDays(1).toQDateTime());
        // Ten ticks at the same clock moment must not reopen the postponed reminder.
        for (int i = 0; i < 10; ++i)
            tick();
        QCOMPARE(script->shown.size(), 1);
        QVERIFY(moments().oneTimePending);

        // The clock jumps to the far-ahead moment, past the postponed one, which opens and is
        // completed; the far-ahead one needs one more second.
        setNow(farAhead); // at its moment: not yet
        script->then(complete);
        tick();
        QCOMPARE(script->shown.size(), 2); // the postponed one
        tick();
        QCOMPARE(script->shown.size(), 2);
        script->then(complete);
        setNow(farAhead.addDays(kSecond));
        tick();
        QCOMPARE(script->shown.last(), QStringLiteral("TRazRemForm: Far ahead"));
        QCOMPARE(count(QStringLiteral("SELECT * FROM RAZREM WHERE DONE=FALSE")), 0);
    }

    // Periodic reminders with their periods at the editor's limits and their
    // moments far apart: the window shows them, completes and postpones them.
    void periodic_farMomentsAndPeriodLimits_data()
    {
        // Periods of 0 and 10000 days 23 hours, completed or postponed to the maximum period, with
        // the last completion far back or in the last year a date holds.
        QTest::addColumn<DateTime>("lastDone");
        QTest::addColumn<int>("periodHours"); // minimum and maximum alike
        QTest::addColumn<QString>("periodText");
        QTest::addColumn<bool>("critical");
        QTest::addColumn<int>("choice");        // 0 complete now, 2 postpone to the maximum period
        QTest::addColumn<DateTime>("expected"); // the next reminder afterwards
        const DateTime farBack = DateTime::fromDateAndTime(QDate(1900, 1, 1), QTime(8, 0));
        const DateTime lastYear = DateTime::fromDate(QDate(9999, 12, 31));
        const DateTime opened = kTen.addDays(kSecond);
        // 10000 days and 23 hours, written as "10000 дн. 23 ч." by periodText.
        const int longest = 10000 * 24 + 23;
        QTest::newRow("period 0, completed") << farBack << 0 << "0 дн. " << true << 0 << opened;
        // With a zero period the maximum period ends at the last completion itself, so postponing
        // stores the far-back moment.
        QTest::newRow("period 0, postponed") << farBack << 0 << "0 дн. " << true << 2 << farBack;
        QTest::newRow("longest period, completed")
            << farBack << longest << "10000 дн. 23 ч." << true << 0 << opened.addHours(longest);
        // 10000 days after the far-back completion is still about 27 years after it and long past,
        // so the reminder stays critical.
        QTest::newRow("longest period, postponed")
            << farBack << longest << "10000 дн. 23 ч." << true << 2 << farBack.addHours(longest);
        QTest::newRow("done in 9999, completed")
            << lastYear << longest << "10000 дн. 23 ч." << false << 0 << opened.addHours(longest);
        // The end of the maximum period lies past the last day a date holds: postponed to that day.
        QTest::newRow("done in 9999, postponed")
            << lastYear << longest << "10000 дн. 23 ч." << false << 2 << lastYear.addHours(23);
    }
    // Checks the texts shown for the periods and the last completion, the stored next moment, and
    // for completion the history's day count and the warning.
    void periodic_farMomentsAndPeriodLimits()
    {
        QFETCH(DateTime, lastDone);
        QFETCH(int, periodHours);
        QFETCH(QString, periodText);
        QFETCH(bool, critical);
        QFETCH(int, choice);
        QFETCH(DateTime, expected);
        showForm();
        pastFirstTick();
        const int id = addPeriodic(QStringLiteral("Far"), kTen, lastDone, periodHours, periodHours);
        QString minimum, maximum, last;
        script->then([&](AlarmWindow& w) {
            TPerRemForm& window = static_cast<TPerRemForm&>(w);
            minimum = window.LabeledEdit4->text();
            maximum = window.LabeledEdit5->text();
            last = window.LabeledEdit3->text();
            if (choice == 0) {
                complete(w);
            } else {
                // The second choice postpones to the end of the maximum period.
                window.RadioButton2->click();
                postpone(w);
            }
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(script->shown, QStringList{QStringLiteral("TPerRemForm: Far")});
        QCOMPARE(minimum, periodText);
        QCOMPARE(maximum, periodText);
        QCOMPARE(last, lastDone.toText());
        QCOMPARE(remindAt(QStringLiteral("PERREM"), id).toQDateTime(), expected.toQDateTime());
        if (choice == 0) {
            // The days since the last completion, negative when it lay ahead.
            const auto history = rows(QStringLiteral("SELECT * FROM PERREMDONE"));
            QCOMPARE(history->count(), 1);
            // Whole days from the last completion to now, truncated toward zero, so a completion
            // in the last year a date holds gives a negative count.
            const qint64 days = qint64(std::trunc(f->clock.now().days() - lastDone.days()));
            QCOMPARE(history->asInt(QStringLiteral("DAYS")), days);
            // Completed, the warning is down until the new critical moment has passed.
            QVERIFY(form().WarningPanel->isHidden());
        } else {
            // Postponing does not change the last completion, so the warning follows only whether
            // its critical moment has passed.
            QCOMPARE(form().WarningPanel->isHidden(), !critical);
        }
    }

    // Texts with quotes, semicolons, line breaks, non-Latin letters and the
    // full 511 characters reach the windows, the journal and the history as
    // they were typed.
    void hostileText_throughTheAlarmWindows_data()
    {
        QTest::addColumn<QString>("text");
        // Each row is named after the first 12 characters of its text, HTML-escaped.
        for (const QString& text : hostileTexts())
            QTest::newRow(qPrintable(text.left(12).toHtmlEscaped())) << text;
    }
    void hostileText_throughTheAlarmWindows()
    {
        QFETCH(QString, text);
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(text, kTen);
        // The same text serves as the periodic reminder's journal text, so the periodic window
        // opens with it filled in.
        const int id = addPeriodic(text, kTen, kTen.addDays(-1), 24, 48, text);
        QStringList memos, journalFields;
        const auto answer = [&](AlarmWindow& w) {
            memos << w.Memo1->toPlainText();
            journalFields << w.LabeledEdit2->text();
            w.LabeledEdit2->setText(text);
            complete(w);
        };
        script->then(answer);
        script->then(answer);
        setNow(kTen.addDays(kSecond));
        tick();
        // The reminder's own line breaks show as line breaks.
        const QString shown = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(memos, (QStringList{shown, shown}));
        // The one-time window opens with an empty journal field, the periodic one with the
        // reminder's journal text.
        QCOMPARE(journalFields, (QStringList{QString(), text}));
        const auto journal = rows(QStringLiteral("SELECT * FROM JOURNAL ORDER BY ID"));
        QCOMPARE(journal->count(), 2);
        journal->first();
        for (int row = 0; row < journal->count(); ++row, journal->next())
            QCOMPARE(journal->asString(QStringLiteral("EVENTMEMO")), text);
        const auto history = rows(QStringLiteral("SELECT * FROM PERREMDONE"));
        // The history keeps the reminder and journal texts cut to width 25.
        QCOMPARE(history->asString(QStringLiteral("REMINDER")), CutToWidth(text, 25));
        QCOMPARE(history->asString(QStringLiteral("JOURNALRECORD")), CutToWidth(text, 25));
        const auto reminder = rows(QStringLiteral("SELECT * FROM PERREM WHERE ID=%1").arg(id));
        QCOMPARE(reminder->asString(QStringLiteral("REMINDER")), text);
        QCOMPARE(reminder->asString(QStringLiteral("JOURNALRECORD")), text);
        QCOMPARE(count(QStringLiteral("SELECT * FROM RAZREM WHERE DONE=TRUE")), 1);
    }

    // How the stored start-minimised setting is read: integer 1 and boolean true hide the form
    // into the tray at the first tick, while 0, false, an absent value and the text "1" leave it
    // shown.
    void startMinimized_appliedOnceAtTheFirstTickAfterItsAlarm_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("hides");
        QTest::newRow("1, nothing due") << QVariant(1) << false << true;
        QTest::newRow("1, a reminder due") << QVariant(1) << true << true;
        QTest::newRow("0") << QVariant(0) << false << false;
        QTest::newRow("absent") << QVariant() << false << false;
        QTest::newRow("stored as text") << QVariant(QStringLiteral("1")) << false << false;
        // As the settings window stores its check box.
        QTest::newRow("checked in the settings") << QVariant(true) << false << true;
        QTest::newRow("unchecked in the settings") << QVariant(false) << false << false;
    }
    void startMinimized_appliedOnceAtTheFirstTickAfterItsAlarm()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, due);
        QFETCH(bool, hides);
        // Writes the value with the setter matching its type; an invalid variant writes nothing,
        // leaving the setting absent.
        if (stored.metaType().id() == QMetaType::Int)
            f->settings->writeInteger(QStringLiteral("STARTTRAYMINIMIZED"), stored.toInt());
        else if (stored.metaType().id() == QMetaType::Bool)
            f->settings->writeBool(QStringLiteral("STARTTRAYMINIMIZED"), stored.toBool());
        else if (stored.isValid())
            f->settings->writeString(QStringLiteral("STARTTRAYMINIMIZED"), stored.toString());
        // Clock and settings are set before the form shows, so its first tick sees them.
        setNow(kTen);
        showForm();
        if (due)
            oneTime().AddOneTimeReminder(QStringLiteral("Already due"), kTen.addDays(-1));
        bool shownOverTheWindow = false;
        // A reminder due at the first tick opens over the still visible form, before the setting
        // hides it.
        script->then([&](AlarmWindow& w) {
            shownOverTheWindow = form().isVisible();
            complete(w);
        });
        tick();
        QCOMPARE(script->shown.size(), due ? 1 : 0);
        QCOMPARE(shownOverTheWindow, due);
        QCOMPARE(form().isHidden(), hides);
        QCOMPARE(f->tray.isActive(), hides);
        // Restoring from the tray and ticking again must not hide the form a second time.
        f->tray.click();
        tick(); // never again in this run
        QVERIFY(form().isVisible());
    }

    // Without a notification area the window is minimised, and a reminder
    // that falls due opens its window as usual: nothing would blink anywhere.
    void noNotificationArea_alarmsStillOpenTheirWindows()
    {
        // With no notification area the setting minimises the form instead, and the tray icon is
        // never shown.
        f->tray.available = false;
        f->settings->writeInteger(QStringLiteral("STARTTRAYMINIMIZED"), 1);
        setNow(kTen);
        showForm();
        tick();
        QVERIFY(form().isMinimized());
        QVERIFY(!f->tray.isActive());
        oneTime().AddOneTimeReminder(QStringLiteral("Feed the corals"), kTen);
        script->then(complete);
        setNow(kTen.addDays(kSecond));
        tick();
        QCOMPARE(script->shown, QStringList{QStringLiteral("TRazRemForm: Feed the corals")});
    }

    // Minimised into the tray while an alarm window is open, the window
    // keeps its icon there when the alarm closes.
    void hiddenDuringAnAlarm_keepsItsTrayIcon()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Clean the fan"), kTen);
        // Hiding into the tray from inside the alarm's loop; after the window is completed the
        // icon must stay, since the form is still hidden.
        script->then([&](AlarmWindow& w) {
            form().HideToTray();
            complete(w);
        });
        setNow(kTen.addDays(kSecond));
        tick();
        QVERIFY(form().isHidden());
        QVERIFY(f->tray.isActive());
        f->tray.click();
        QVERIFY(form().isVisible());
    }

    // An error while the lists are read again after an alarm is shown, and the
    // monitor goes on: it is never left switched off for the rest of the run.
    void failingReopenAfterAnAlarm_leavesTheMonitorRunning()
    {
        showForm();
        pastFirstTick();
        oneTime().AddOneTimeReminder(QStringLiteral("Check the return pump"), kTen);
        script->then([&](AlarmWindow& w) {
            // Renaming the table makes the lists' re-read after the alarm fail, while the alarm
            // window itself is already open.
            f->database.exec(QStringLiteral("ALTER TABLE RAZREM RENAME TO RAZREM_GONE"));
            closeBox(w);
        });
        setNow(kTen.addDays(kSecond));
        // As the timer runs it: under the handlers' guard.
        form().guard().run([this] { tick(); });
        QCOMPARE(script->shown.size(), 1);
        QCOMPARE(f->prompter.errors.size(), 1);
        QVERIFY(f->prompter.errors[0].contains(QStringLiteral("RAZREM")));
        f->prompter.errors.clear();
        // The monitor timer, stopped while the window was open, must run again despite the
        // failure.
        QVERIFY(form().Timer1->isActive());
        QVERIFY(!f->tray.isActive());
    }

    // The monitor reads only what the lists published: a tick with nothing
    // due, with the warning standing, runs no statement.
    void tickWithNothingDue_runsNoStatement()
    {
        showForm();
        pastFirstTick();
        // Due tomorrow, so not reached in the 50 minutes below.
        oneTime().AddOneTimeReminder(QStringLiteral("Tomorrow"), kTen.addDays(1));
        // Last done 30 days back with a 48-hour maximum, so critical at the first tick.
        addPeriodic(QStringLiteral("Overdue for long"), kTen.addDays(2), kTen.addDays(-30), 24, 48);
        tick(); // the warning comes up, the list is re-opened
        QVERIFY(!form().WarningPanel->isHidden());
        const quint64 before = form().database().statementsRun();
        for (int i = 0; i < 1000; ++i) {
            setNow(f->clock.now().addDays(3 * kSecond));
            tick();
        }
        QCOMPARE(form().database().statementsRun(), before);
        QCOMPARE(script->shown, QStringList());
    }

    // A week of ticks every 3 seconds, with the 70-second refresh, one-time
    // reminders falling due throughout and three periodic ones answered as a
    // user would: every alarm comes at the first tick after its moment, once,
    // and the program holds no more objects at the end than after the first day.
    void week_everyAlarmOnceInOrderAndMemoryFlat()
    {
        // Midnight of the 14th, with a week of ticks from there.
        const DateTime start = at(14, 0);
        setNow(start);
        showForm();
        pastFirstTick();

        QList<std::pair<DateTime, QString>> oneTimeDue;
        for (int i = 0; i < 30; ++i) {
            // The i-th reminder falls 5.3 × i + 1 hours and seven seconds after the start, so the
            // last one, at 154.7 hours, lies within the week's 168.
            const DateTime moment = start.addHours(5.3 * i + 1).addDays(7 * kSecond);
            oneTimeDue.append({moment, QStringLiteral("One-time %1").arg(i)});
        }
        // A second reminder at the same moment as the eleventh, to be shown at the tick after it.
        oneTimeDue.append({oneTimeDue[10].first, QStringLiteral("One-time together")});
        for (const auto& [moment, text] : oneTimeDue)
            oneTime().AddOneTimeReminder(text, moment);
        // Stable, so the added reminder stays after the one it shares a moment with and the
        // expected order matches the pending list.
        std::stable_sort(oneTimeDue.begin(), oneTimeDue.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });

        struct Periodic {
            QString text;
            int minimumHours;
            bool postponed; // answered by "a day later" rather than completed
            DateTime next;
        };
        // Each periodic reminder's first due moment; after each answer the script moves it to the
        // next expected one.
        QList<Periodic> periodicDue{{QStringLiteral("Feed the clams"), 24, false, start.addHours(6)},
                                    {QStringLiteral("Water change"), 36, false, start.addHours(20.5)},
                                    {QStringLiteral("Clean the skimmer cup"), 24, true, start.addHours(9)}};
        for (const Periodic& p : periodicDue)
            addPeriodic(p.text, p.next, start.addDays(-1), p.minimumHours, 48);
        // The postponed one is never completed: two days after its last completion it is critical.
        const DateTime critical = start.addDays(1);

        QStringList late;
        QStringList oneTimeShown;
        DateTime previousOneTime;
        int periodicShown = 0;
        // Every window in this test gets this answer, since no answers are queued with then().
        script->otherwise([&](AlarmWindow& w) {
            const DateTime now = f->clock.now();
            const QString text = w.Memo1->toPlainText();
            if (qobject_cast<TRazRemForm*>(&w)) {
                oneTimeShown << text;
                const auto due = std::find_if(oneTimeDue.cbegin(), oneTimeDue.cend(),
                                              [&](const auto& d) { return d.second == text; });
                // At the first tick after its moment, or after the one before it, due with it.
                if (due == oneTimeDue.cend() || !(now > due->first) ||
                    now > std::max(due->first, previousOneTime).addDays(3 * kSecond))
                    late << text + QStringLiteral(" at ") + now.toText();
                previousOneTime = now;
                complete(w);
                return;
            }
            ++periodicShown;
            for (Periodic& p : periodicDue) {
                if (p.text != text)
                    continue;
                if (!(now > p.next) || now > p.next.addDays(3 * kSecond))
                    late << text + QStringLiteral(" at ") + now.toText() + QStringLiteral(", due ") + p.next.toText();
                if (p.postponed) {
                    // A day later from the showing, as the postpone button stores by default.
                    p.next = now.addDays(1);
                    postpone(w);
                } else {
                    // Completing now proposes the next moment at now plus the minimum period, as
                    // the completion test checks.
                    p.next = now.addHours(p.minimumHours);
                    complete(w);
                }
            }
        });

        // Qt's own animations of a focus change come and go with the dialogs; they are not counted.
        // The hooks are those of the lists the monitor, the windows and the tabs share.
        const auto objects = [this] {
            // Counts the form's child objects except animations, all application widgets, and the
            // hooks registered on the journal and reminder lists; the week must end with the same
            // three counts as after its first day.
            const QList<QObject*> all = form().findChildren<QObject*>();
            const auto lasting = std::count_if(all.cbegin(), all.cend(),
                                               [](QObject* o) { return !qobject_cast<QAbstractAnimation*>(o); });
            ReminderDataSets& lists = form().data().reminders();
            qsizetype hooks = form().data().journal().JournalQuery.hookCount();
            for (const DataSet* list :
                 {&lists.RazRemQuery, &lists.RazRemDoneQuery, &lists.PerRemQuery, &lists.PerRemDoneQuery})
                hooks += list->hookCount();
            return std::tuple(qsizetype(lasting), QApplication::allWidgets().size(), hooks);
        };
        std::tuple<qsizetype, qsizetype, qsizetype> afterFirstDay;
        DateTime warningAt;
        quint64 idleStatements = 0;
        // 201,600 ticks: three seconds each over seven days.
        const int ticks = 7 * 86400 / 3;
        for (int i = 1; i <= ticks; ++i) {
            const DateTime now = start.addDays(3 * i * kSecond);
            setNow(now);
            // True for one tick in each 70 seconds of clock time, where the refresh timer's
            // handler runs before the tick.
            if ((3 * i) % 70 < 3)
                form().Timer2Timer();
            const qsizetype shownBefore = script->shown.size();
            const bool warningBefore = !form().WarningPanel->isHidden();
            const quint64 statementsBefore = form().database().statementsRun();
            tick();
            const bool warning = !form().WarningPanel->isHidden();
            // A completion of another reminder switches it off until the next tick.
            if (warning && !warningBefore && warningAt == DateTime())
                warningAt = now;
            // A tick that opened no window and did not change the warning must run no statement.
            if (script->shown.size() == shownBefore && warning == warningBefore)
                idleStatements += form().database().statementsRun() - statementsBefore;
            // Tick 28,800 is the last of the first day.
            if (i == 86400 / 3)
                afterFirstDay = objects();
        }

        QVERIFY2(late.isEmpty(), qPrintable(late.join('\n')));
        QStringList expectedOrder;
        for (const auto& due : oneTimeDue)
            expectedOrder << due.second;
        QCOMPARE(oneTimeShown, expectedOrder);
        // The three periodic reminders come back at least daily over the week, so at least 15
        // windows are expected.
        QVERIFY(periodicShown >= 15);
        QCOMPARE(idleStatements, quint64(0));
        // The warning first appears at the first tick strictly past the critical moment, within
        // three seconds of it.
        QVERIFY2(warningAt > critical && warningAt <= critical.addDays(3 * kSecond), qPrintable(warningAt.toText()));
        QVERIFY(!form().WarningPanel->isHidden());
        // Only the reminder that is always postponed reaches its critical moment and stays in the
        // warning.
        QCOMPARE(form().WarningRxGIFAnimator->toolTip(), QStringLiteral("Clean the skimmer cup"));
        QVERIFY(std::get<2>(afterFirstDay) > 0);
        QCOMPARE(objects(), afterFirstDay);
    }
};

// Creates the application the widgets need and runs every private slot above as a test.
QTEST_MAIN(ReminderAlarmsTest)
#include "ReminderAlarmsTest.moc"
