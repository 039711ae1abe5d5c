/*
 * Drives ReminderMonitor tick by tick against a TestClock and a RecordingHost that plays the main
 * window, then compares the ordered log of host calls each tick produced. Each test sets the
 * published ReminderMoments and the host flags, usually gets a monitor whose first tick is already
 * done through running(), moves the clock, ticks and checks the log. The host's alarm callbacks
 * let a test change the clock or the moments in the middle of a tick, which shows what the later
 * steps of that same tick read. init() resets the clock and the host before each test, so every
 * test starts at kTen with an empty log.
 */
#include "TestClock.h"

#include "reminders/ReminderMonitor.h"

#include <QTest>

#include <functional>
#include <optional>

namespace {

// The fixed moment every test starts from; the critical and reminder moments are placed relative
// to it.
const DateTime kTen = DateTime::fromDateAndTime(QDate(2026, 12, 11), QTime(10, 0));
// One second as a fraction of a day, because DateTime::addDays takes days: 120 * kSecond moves the
// clock two minutes.
const double kSecond = 1.0 / 86400;

// The main window as a tick sees it: the published moments, the tray and
// the warning picture, with every action written to a log. An alarm window
// "closes" by running what the test gives it, as the user's answer and the
// re-opened lists would change the moments.
class RecordingHost : public MonitorHost {
public:
    // What a tick reads through moments(); tests write it directly or through publish().
    ReminderMoments published;
    bool hiddenInTray = false;
    bool warningShown = false;
    // Returned by startsMinimized(); each read is logged as "read setting", so a test can count
    // how often the monitor asks.
    bool startMinimizedSetting = false;
    // Runs after the "one-time" entry is logged and stands for the alarm window's answer. The
    // default does nothing, so the reminder stays pending and comes back on the next tick.
    std::function<void()> oneTimeWindow = [] {};
    std::function<void()> periodicWindow = [] {};
    // Every host call appends one entry in call order, and tests compare the whole list, so an
    // extra or reordered call fails the test.
    QStringList log;

    const ReminderMoments& moments() const override { return published; }
    bool isHiddenInTray() const override { return hiddenInTray; }
    bool isWarningShown() const override { return warningShown; }
    void showWarning(const QString& hint) override
    {
        // The flag is kept as well as logged, so the next tick sees the warning as already shown.
        warningShown = true;
        log << QStringLiteral("warning ") + hint;
    }
    void hideWarning() override
    {
        warningShown = false;
        log << QStringLiteral("no warning");
    }
    void blinkTray() override { log << QStringLiteral("blink"); }
    // The entry is logged before the callback runs, so the log keeps the order in which the
    // monitor opened the windows.
    void showOneTimeAlarm() override
    {
        log << QStringLiteral("one-time");
        oneTimeWindow();
    }
    void showPeriodicAlarm() override
    {
        log << QStringLiteral("periodic");
        periodicWindow();
    }
    bool startsMinimized() override
    {
        log << QStringLiteral("read setting");
        return startMinimizedSetting;
    }
    void hideToTray() override
    {
        hiddenInTray = true;
        log << QStringLiteral("to tray");
    }
};

} // namespace

// The monitor's decisions, tick by tick, against a test clock.
class ReminderMonitorTest : public QObject {
    Q_OBJECT

    TestClock clock{kTen};
    RecordingHost host;

    // A monitor whose first tick (the start-minimised step) is behind it.
    // The first rows of the lists: a moment for each list that has rows.
    void publish(std::optional<DateTime> oneTime, std::optional<DateTime> periodic)
    {
        // Starts from a default ReminderMoments so criticalAt and other fields from earlier setup
        // cannot leak in. A nullopt list gets pending false and a default DateTime.
        host.published = ReminderMoments();
        host.published.oneTimePending = oneTime.has_value();
        host.published.nextOneTimeAt = oneTime.value_or(DateTime());
        host.published.periodicPending = periodic.has_value();
        host.published.nextPeriodicAt = periodic.value_or(DateTime());
    }

    // The first tick uses up the start-minimised step (the setting is off by default, so it only
    // reads it). Clearing the log then leaves a test only the entries of its own ticks, including
    // any alarms that step raised.
    ReminderMonitor running()
    {
        ReminderMonitor monitor(clock, host);
        monitor.tick();
        host.log.clear();
        return monitor;
    }

private Q_SLOTS:
    // Runs before every test function and data row. Assigning a fresh RecordingHost also resets
    // the callbacks, the flags and the log.
    void init()
    {
        clock.set(kTen);
        host = RecordingHost();
    }

    // For both kinds, the alarm fires only when now is strictly after the moment: a second early
    // or exactly at the moment logs nothing. The expected entry is the kind's name as the host
    // logs it.
    void reminder_isDueOnlyAfterItsMoment_data()
    {
        QTest::addColumn<bool>("periodic");
        QTest::addColumn<double>("secondsAfter");
        QTest::addColumn<QStringList>("expected");
        for (bool periodic : {false, true}) {
            const QString kind = periodic ? QStringLiteral("periodic") : QStringLiteral("one-time");
            const QByteArray name = kind.toUtf8();
            QTest::newRow(name + ", a second early") << periodic << -1.0 << QStringList();
            QTest::newRow(name + ", at the moment") << periodic << 0.0 << QStringList();
            QTest::newRow(name + ", a second late") << periodic << 1.0 << QStringList{kind};
        }
    }
    void reminder_isDueOnlyAfterItsMoment()
    {
        QFETCH(bool, periodic);
        QFETCH(double, secondsAfter);
        QFETCH(QStringList, expected);
        // running() comes first, so its first tick sees no pending list; only the chosen kind is
        // then made pending at kTen.
        ReminderMonitor monitor = running();
        (periodic ? host.published.periodicPending : host.published.oneTimePending) = true;
        (periodic ? host.published.nextPeriodicAt : host.published.nextOneTimeAt) = kTen;
        // secondsAfter of -1, 0 or 1 puts now one second before, at, or after the reminder's
        // moment.
        clock.set(kTen.addDays(secondsAfter * kSecond));
        monitor.tick();
        QCOMPARE(host.log, expected);
    }

    void emptyLists_nothingHappens()
    {
        // The moments lie a day in the past but both pending flags stay false, so the monitor must
        // go by the flags, not by the moments.
        host.published.nextOneTimeAt = kTen.addDays(-1); // left over: nothing is pending
        host.published.nextPeriodicAt = kTen.addDays(-1);
        ReminderMonitor monitor = running();
        for (int i = 0; i < 3; ++i)
            monitor.tick();
        QCOMPARE(host.log, QStringList());
    }

    void bothDue_oneTimeFirstThenPeriodicInTheSameTick()
    {
        // Both moments equal kTen and a second has passed, so both are due in the same tick, the
        // one-time window first.
        publish(kTen, kTen);
        ReminderMonitor monitor = running();
        clock.set(kTen.addDays(kSecond));
        monitor.tick();
        QCOMPARE(host.log, (QStringList{"one-time", "periodic"}));
    }

    // The periodic step reads the moments and the clock after the one-time
    // window has closed: what that window changed counts at once.
    void periodicStep_readsTheValuesLeftByTheOneTimeAlarm()
    {
        // The periodic moment is a minute after kTen, so at kTen plus one second it is not yet due
        // when the tick starts.
        publish(kTen, kTen.addDays(60 * kSecond));
        ReminderMonitor monitor = running();
        clock.set(kTen.addDays(kSecond));
        // The user reads the alarm for two minutes, then completes it: the list is empty now.
        host.oneTimeWindow = [this] {
            // Two minutes is past the periodic moment at one minute, so the periodic step of this
            // same tick now finds it due.
            clock.set(kTen.addDays(120 * kSecond));
            host.published.oneTimePending = false;
        };
        monitor.tick();
        QCOMPARE(host.log, (QStringList{"one-time", "periodic"}));

        // Completing the periodic reminder too leaves nothing for the next tick.
        host.log.clear();
        // With both flags false the next tick logs nothing, which also shows the cleared one-time
        // flag was honoured.
        host.published.periodicPending = false;
        monitor.tick();
        QCOMPARE(host.log, QStringList());
    }

    void closedWithoutAnswer_comesBackEveryTick()
    {
        // The callback stays at its default, as if the window closed without an answer, so the
        // one-time reminder fires again three seconds later.
        publish(kTen, std::nullopt);
        ReminderMonitor monitor = running();
        clock.set(kTen.addDays(kSecond));
        monitor.tick();
        clock.set(kTen.addDays(4 * kSecond));
        monitor.tick();
        QCOMPARE(host.log, (QStringList{"one-time", "one-time"}));
    }

    // While the window is in the tray, each due list gives a blink instead of a window, so two due
    // lists give two blinks. Once restored, the same moments open both windows in the usual order.
    void hiddenInTray_onlyBlinksUntilRestored()
    {
        publish(kTen, kTen);
        host.hiddenInTray = true;
        ReminderMonitor monitor = running();
        clock.set(kTen.addDays(kSecond));
        monitor.tick();
        QCOMPARE(host.log, (QStringList{"blink", "blink"}));
        host.log.clear();
        host.hiddenInTray = false; // restored from the tray
        monitor.tick();
        QCOMPARE(host.log, (QStringList{"one-time", "periodic"}));
    }

    // The warning appears only when now is strictly past criticalAt while a periodic reminder is
    // pending. When it is already shown it is left alone at the moment, and it is hidden when now
    // falls before it. The hint passed to showWarning is criticalText.
    void warning_showsAfterTheCriticalMomentAndGoesWhenNoneIsPast_data()
    {
        QTest::addColumn<bool>("periodicPending");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<double>("secondsAfter"); // now, against the critical moment
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("a second past: shown with the hint")
            << true << false << 1.0 << QStringList{QStringLiteral("warning Change the filter")};
        QTest::newRow("at the moment: not yet") << true << false << 0.0 << QStringList();
        QTest::newRow("already shown: left alone") << true << true << 1.0 << QStringList();
        QTest::newRow("shown, at the moment: left alone") << true << true << 0.0 << QStringList();
        QTest::newRow("shown, a second early: hidden") << true << true << -1.0 << QStringList{"no warning"};
        QTest::newRow("no periodic reminder: never shown") << false << false << 1.0 << QStringList();
    }
    void warning_showsAfterTheCriticalMomentAndGoesWhenNoneIsPast()
    {
        QFETCH(bool, periodicPending);
        QFETCH(bool, shown);
        QFETCH(double, secondsAfter);
        QFETCH(QStringList, expected);
        host.published = ReminderMoments();
        host.published.periodicPending = periodicPending;
        // The periodic moment is thirty days ahead, so no periodic alarm joins the log and only
        // warning actions appear.
        host.published.nextPeriodicAt = kTen.addDays(30);
        host.published.criticalAt = kTen;
        host.published.criticalText = QStringLiteral("Change the filter");
        host.published.criticalId = 4;
        host.warningShown = shown;
        ReminderMonitor monitor = running();
        // Set again after the first tick, so the measured tick starts from the row's state
        // whatever that tick did with the flag.
        host.warningShown = shown;
        clock.set(kTen.addDays(secondsAfter * kSecond));
        monitor.tick();
        QCOMPARE(host.log, expected);
    }

    void warning_goesWhenTheLastPeriodicReminderIsDeleted()
    {
        host.published = ReminderMoments();
        host.published.periodicPending = true;
        host.published.nextPeriodicAt = kTen.addDays(30);
        host.published.criticalAt = kTen;
        // A day past the critical moment, so the first tick already shows the warning. The monitor
        // is built directly rather than through running() so that this tick's effect is kept.
        clock.set(kTen.addDays(1));
        ReminderMonitor monitor(clock, host);
        monitor.tick();
        QVERIFY(host.warningShown);
        host.published = ReminderMoments(); // the list re-opened empty
        host.log.clear();
        monitor.tick();
        // The defaults have periodicPending false, so the next tick hides the warning although the
        // clock did not move.
        QCOMPARE(host.log, QStringList{"no warning"});
    }

    // The setting is read on the first tick only, after that tick's alarms, and "to tray" follows
    // only when it is on. The due rows use a one-time moment a day in the past.
    void startMinimized_readOnceAtTheFirstTickAfterItsAlarms_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("due");
        QTest::addColumn<QStringList>("firstTick");
        QTest::newRow("on, nothing due") << true << false << QStringList{"read setting", "to tray"};
        QTest::newRow("on, a reminder due") << true << true << QStringList{"one-time", "read setting", "to tray"};
        QTest::newRow("off") << false << false << QStringList{"read setting"};
        QTest::newRow("off, a reminder due") << false << true << QStringList{"one-time", "read setting"};
    }
    void startMinimized_readOnceAtTheFirstTickAfterItsAlarms()
    {
        QFETCH(bool, setting);
        QFETCH(bool, due);
        QFETCH(QStringList, firstTick);
        host.startMinimizedSetting = setting;
        publish(due ? std::optional(kTen.addDays(-1)) : std::nullopt, std::nullopt);
        // The window completes the reminder, so it cannot fire again on the second tick; that
        // tick's empty log shows the setting is not read twice.
        host.oneTimeWindow = [this] { host.published.oneTimePending = false; };
        ReminderMonitor monitor(clock, host);
        QVERIFY(monitor.isStartMinimizedPending());
        monitor.tick();
        QCOMPARE(host.log, firstTick);
        QVERIFY(!monitor.isStartMinimizedPending());
        host.log.clear();
        // hideToTray left the flag set; clearing it makes sure the second tick's empty log does
        // not come from the tray.
        host.hiddenInTray = false;
        monitor.tick();
        QCOMPARE(host.log, QStringList());
    }
};

// QTEST_GUILESS_MAIN builds main() on a QCoreApplication, because these tests show no widgets.
QTEST_GUILESS_MAIN(ReminderMonitorTest)
#include "ReminderMonitorTest.moc"
