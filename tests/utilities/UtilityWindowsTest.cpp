/*
 * Drives the new-version window, the about box and the stopwatch inside a shown main window, and
 * checks what each displays and opens. Version answers are handed in by the test through a fake
 * source whose recorded requests the tests inspect. Link clicks land in a recorded list of opened
 * addresses. Timers are advanced by emitting their timeout signal directly, so no test waits in
 * real time. The stopwatch tests share two helpers: stopwatchCounting opens the stopwatch and
 * starts it, and ticks fires its timer and records each display.
 */
#include "MainWindowTestCase.h"

#include "app/MainMenu.h"
#include "controls/LinkLabel.h"
#include "utilities/TAboutBox.h"
#include "utilities/TStopWatchForm.h"
#include "utilities/TVersionForm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QUrlQuery>

using OptionalText = std::optional<QString>;
// QFETCH and QTest data columns need the type registered with the meta-type system before
// std::optional<QString> can be stored in a row.
Q_DECLARE_METATYPE(OptionalText)

namespace {
// The address a check is expected to ask for when no address has been stored in the settings.
const QUrl kSiteFile(QStringLiteral("http://www.reefnote.org/lastver.dat"));

// One tick of a timer, as its interval passing would give it: no real wait.
void fire(QTimer* timer)
{
    // Emitting the signal by name runs every connected slot exactly as an elapsed interval would,
    // and QVERIFY records a failure if the timer has no such signal.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
}

QString accessibleName(QWidget* widget)
{
    // Returns an empty string when the widget has no accessibility interface, so the comparison
    // fails instead of dereferencing null.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

// The new-version window, the about window and the stopwatch in a running
// main window. The published version comes from a fake source the test
// answers; the timers tick when the test says.
class UtilityWindowsTest : public MainWindowTestCase {
    Q_OBJECT

    TVersionForm* version() const { return component<TVersionForm>(); }
    TStopWatchForm* stopwatch() const { return component<TStopWatchForm>(); }

    // The stopwatch shown and counting in the given direction from its set time.
    TStopWatchForm* stopwatchCounting(bool down, const QTime& setTime)
    {
        // The main window is shown first. The stopwatch is then looked up and opened through the
        // menu action, and only afterwards configured and started.
        f->show();
        TStopWatchForm* w = stopwatch();
        form().menu()->N29->trigger();
        (down ? w->RadioButton2 : w->RadioButton1)->click();
        w->DateTimePicker1->setTime(setTime);
        // BitBtn2 starts the count. The counting tests confirm this by finding Timer1 active right
        // after this click.
        w->BitBtn2->click();
        return w;
    }

    // The display and its colour after each of the ticks.
    static QStringList ticks(TStopWatchForm* w, int count)
    {
        // Each entry is the display as HH:mm:ss, with " red" appended when the display is red
        // after that tick. For example, counting up toward a set time of 00:00:03 gives "00:00:03"
        // and then "00:00:04 red".
        QStringList shown;
        for (int i = 0; i < count; ++i) {
            fire(w->Timer1);
            shown << w->DateTimePicker2->time().toString(QStringLiteral("HH:mm:ss")) +
                         (w->isDisplayRed() ? QStringLiteral(" red") : QString());
        }
        return shown;
    }

private Q_SLOTS:
    void showing_checksTheSiteOrTheStoredAddress_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QUrl>("asked");
        // An empty stored value means nothing is written, so the setting is missing and the
        // default address is expected.
        QTest::newRow("the site") << QString() << kSiteFile;
        QTest::newRow("a mirror") << "http://mirror.example.org/lastver.dat"
                                  << QUrl(QStringLiteral("http://mirror.example.org/lastver.dat"));
    }
    void showing_checksTheSiteOrTheStoredAddress()
    {
        QFETCH(QString, stored);
        QFETCH(QUrl, asked);
        if (!stored.isEmpty())
            f->settings->writeString(QStringLiteral("VERSIONURL"), stored);
        f->show();
        // Showing the window must produce exactly one request, to the address chosen above.
        QCOMPARE(f->versionSource.asked, QList<QUrl>{asked});
    }

    void everyShowingAndEveryDay_checkAgain()
    {
        TMainForm& form = f->show();
        // The first check is answered so it is no longer under way. Without this, restoring from
        // the tray would find a check pending and make no second request.
        f->versionSource.answer(std::nullopt);
        // Hidden into the tray and restored.
        form.hide();
        QCOMPARE(f->versionSource.asked.size(), 1);
        form.RestoreFromTray();
        QCOMPARE(f->versionSource.asked.size(), 2);
        // The second check is answered for the same reason, so that the timer tick below can start
        // a third request.
        f->versionSource.answer(std::nullopt);

        // 86400000 ms is 24 × 60 × 60 × 1000, one day.
        QCOMPARE(form.VersionTimer->interval(), 86400000);
        QVERIFY(form.VersionTimer->isActive());
        // This third request is left unanswered on purpose, so the next tick meets a check that is
        // still pending.
        fire(form.VersionTimer);
        QCOMPARE(f->versionSource.asked.size(), 3);
        // A check under way is not started again.
        fire(form.VersionTimer);
        QCOMPARE(f->versionSource.asked.size(), 3);
    }

    void differentVersion_showsTheWindowAboveAllForThirtySeconds()
    {
        TMainForm& form = f->show();
        f->versionSource.answer(QStringLiteral("1.14"));
        TVersionForm* w = version();
        QVERIFY(w->isVisible());
        // Label4 shows the running version, 1.13, and Label5 shows the published one.
        QCOMPARE(w->Label4->text(), QStringLiteral("1.13"));
        QCOMPARE(w->Label5->text(), QStringLiteral("1.14"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Reefnote"));
        // The window must stay above other windows and offer no close button. It is dismissed by
        // OK or by its timer.
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        // The main window goes on: nothing modal holds it.
        QVERIFY(!w->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(form.isEnabled());

        // 30000 ms is thirty seconds. A single fired tick must both hide the window and stop the
        // timer, so the timer does not go on firing while hidden.
        QCOMPARE(w->Timer1->interval(), 30000);
        QVERIFY(w->Timer1->isActive());
        fire(w->Timer1);
        QVERIFY(!w->isVisible());
        QVERIFY(!w->Timer1->isActive());
    }

    void sameVersionOrNone_showsNothing_data()
    {
        // The same version and an unreadable answer are both expected to leave the window hidden.
        QTest::addColumn<OptionalText>("published");
        QTest::newRow("the same") << OptionalText(QStringLiteral("1.13"));
        QTest::newRow("nothing read") << OptionalText();
    }
    void sameVersionOrNone_showsNothing()
    {
        QFETCH(OptionalText, published);
        f->show();
        f->versionSource.answer(published);
        QVERIFY(!version()->isVisible());
    }

    void checkWhileShown_updatesTheWindow()
    {
        TMainForm& form = f->show();
        f->versionSource.answer(QStringLiteral("1.14"));
        // A new check starts while the window for 1.14 is still shown. Its answer, 1.15, must
        // replace the published label in the same window.
        fire(form.VersionTimer);
        f->versionSource.answer(QStringLiteral("1.15"));
        QVERIFY(version()->isVisible());
        QCOMPARE(version()->Label5->text(), QStringLiteral("1.15"));
    }

    void ok_closesTheVersionWindow()
    {
        f->show();
        f->versionSource.answer(QStringLiteral("1.14"));
        // Besides hiding the window, OK must stop the thirty-second timer so it cannot fire later
        // on a hidden window.
        version()->Button1->click();
        QVERIFY(!version()->isVisible());
        QVERIFY(!version()->Timer1->isActive());
    }

    void publishedText_isShownAsItIs()
    {
        f->show();
        const QString markup = QStringLiteral("<img src=\"x\"><b>1.14</b>");
        f->versionSource.answer(markup);
        // Published text comes from a server, so it must be shown as plain text. The markup
        // appears literally instead of being rendered.
        QCOMPARE(version()->Label5->textFormat(), Qt::PlainText);
        QCOMPARE(version()->Label5->text(), markup);
    }

    void siteLink_opensTheSite()
    {
        f->show();
        f->versionSource.answer(QStringLiteral("1.14"));
        LinkLabel* link = version()->Label7;
        QCOMPARE(link->text(), QStringLiteral("www.reefnote.org"));
        QVERIFY(link->isLink());
        QTest::mouseClick(link, Qt::LeftButton);
        // The click must go through the recorded shell-open list as a single address, with no
        // browser started.
        QCOMPARE(f->shellOpen.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.reefnote.org"))});
    }

    void versionWindow_speaksTheInterfaceLanguage_data()
    {
        // The row names give the language each stored code selects.
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("German") << 3;
    }
    void versionWindow_speaksTheInterfaceLanguage()
    {
        QFETCH(int, language);
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), language);
        TMainForm& form = f->show();
        TVersionForm* w = version();
        // Labels are compared against the main form's word table, not against fixed strings, so
        // the test holds whatever the translations say.
        QCOMPARE(w->Label1->text(), form.GetLanguageWord(1150));
        QCOMPARE(w->Label2->text(), form.GetLanguageWord(1151));
        QCOMPARE(w->Label3->text(), form.GetLanguageWord(1152));
        QCOMPARE(w->Label6->text(), form.GetLanguageWord(1153));
        QCOMPARE(w->windowTitle(), QStringLiteral("Reefnote"));
    }

    void about_showsTheVersionModally()
    {
        TMainForm& form = f->show();
        form.N26Click(); // its texts stay as designed in every language
        auto* about = component<TAboutBox>();
        bool modal = false;
        // Triggering the menu action below blocks in the about box's modal loop. This zero-delay
        // callback runs inside that loop: it records whether the box is the active modal widget
        // and then clicks OK. Without that click, the trigger call would never return.
        QTimer::singleShot(0, about, [&] {
            modal = about->isVisible() && QApplication::activeModalWidget() == about;
            about->OKButton->click();
        });
        form.menu()->N3->trigger();
        QVERIFY(modal);
        QVERIFY(!about->isVisible());
        // Label1 carries the running version. The caption is expected in the designed language
        // even though no language was set.
        QCOMPARE(about->Label1->text(), QStringLiteral("1.13"));
        QCOMPARE(about->Version->text(), QStringLiteral("Версия"));
        QCOMPARE(about->ProductName->text(), QStringLiteral("Reefnote"));
        QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(about->OKButton->isDefault());
    }

    void mailLink_opensAMessageAboutTheProduct()
    {
        f->show();
        auto* about = component<TAboutBox>();
        QCOMPARE(about->Label4->text(), QStringLiteral("reefnote@reefnote.org"));
        QTest::mouseClick(about->Label4, Qt::LeftButton);
        QCOMPARE(f->shellOpen.opened.size(), 1);
        const QUrl mail = f->shellOpen.opened.first();
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), QStringLiteral("reefnote@reefnote.org"));
        // The mail address must carry a subject and a body. The values are compared fully decoded,
        // so percent-encoding in the address does not matter; the body decodes to a single
        // carriage return.
        const QUrlQuery query(mail);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Reefnote"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("\r"));
        // A successful open must raise no message.
        QVERIFY(f->prompter.messages.isEmpty());
    }

    void mailLink_withoutAMailProgram_saysFailed()
    {
        // Makes the recorded shell open report that no program handles the address. The click must
        // then produce the single message "Failed!".
        f->shellOpen.systemFindsAProgram = false;
        f->show();
        QTest::mouseClick(component<TAboutBox>()->Label4, Qt::LeftButton);
        QCOMPARE(f->prompter.messages, QStringList{QStringLiteral("Failed!")});
    }

    void stopwatch_opensBesideTheMainWindow()
    {
        TMainForm& form = f->show();
        QCOMPARE(form.menu()->N29->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        form.menu()->N29->trigger();
        TStopWatchForm* w = stopwatch();
        QVERIFY(w->isVisible());
        QVERIFY(!w->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Defaults: the timer ticks every 1000 ms but is stopped, the set time is five minutes,
        // the display starts at zero and counting up is selected.
        QCOMPARE(w->Timer1->interval(), 1000);
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->DateTimePicker1->time(), QTime(0, 5));
        QCOMPARE(w->DateTimePicker2->time(), QTime(0, 0));
        QVERIFY(w->RadioButton1->isChecked());
        // BitBtn2 (start) and BitBtn1 (reset) are enabled, and BitBtn3 (stop) is disabled until
        // counting begins.
        QVERIFY(w->BitBtn2->isEnabled() && !w->BitBtn3->isEnabled() && w->BitBtn1->isEnabled());
    }

    void countingUp_flashesOnceItPassesTheSetTime()
    {
        TStopWatchForm* w = stopwatchCounting(false, QTime(0, 0, 3));
        QVERIFY(w->Timer1->isActive());
        // Counting up toward 3 s, the display first turns red at 00:00:04, the first tick past the
        // set time. It then alternates colour on every tick.
        QCOMPARE(ticks(w, 6),
                 (QStringList{"00:00:01", "00:00:02", "00:00:03", "00:00:04 red", "00:00:05", "00:00:06 red"}));
    }

    void countingDown_flashesFromZeroOnPastMidnight()
    {
        TStopWatchForm* w = stopwatchCounting(true, QTime(0, 0, 3));
        // Counting down from 3 s, 00:00:00 is reached on the third tick and shows red. The count
        // wraps to 23:59:59 and keeps flashing on alternate ticks.
        QCOMPARE(ticks(w, 5), (QStringList{"00:00:02", "00:00:01", "00:00:00 red", "23:59:59", "23:59:58 red"}));
    }

    void countingUp_goesOnPastMidnight()
    {
        TStopWatchForm* w = stopwatchCounting(false, QTime(23, 59, 58));
        // Stops, moves the display to 23:59:57 and restarts. 23:59:58 equals the set time and
        // stays plain, 23:59:59 turns red, and after the wrap 00:00:00 and 00:00:01 keep
        // alternating.
        w->BitBtn3->click();
        w->DateTimePicker2->setTime(QTime(23, 59, 57));
        w->BitBtn2->click();
        // Past midnight the count is no longer later than the set time; the alarm stays.
        QCOMPARE(ticks(w, 4), (QStringList{"23:59:58", "23:59:59 red", "00:00:00", "00:00:01 red"}));
    }

    void stopAndStart_goOnFromTheDisplay_resetReturnsToTheStart_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<QStringList>("afterRestart");
        QTest::addColumn<QTime>("afterReset");
        // Two ticks up from zero reach 00:00:02, so the restart goes on to 00:00:03. Down from ten
        // minutes, two ticks reach 00:09:58, then 00:09:57. Reset returns up to zero and down to
        // the set time.
        QTest::newRow("up") << false << QStringList{"00:00:03"} << QTime(0, 0);
        QTest::newRow("down") << true << QStringList{"00:09:57"} << QTime(0, 10);
    }
    void stopAndStart_goOnFromTheDisplay_resetReturnsToTheStart()
    {
        QFETCH(bool, down);
        QFETCH(QStringList, afterRestart);
        QFETCH(QTime, afterReset);
        TStopWatchForm* w = stopwatchCounting(down, QTime(0, 10));
        ticks(w, 2);
        w->BitBtn3->click();
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(w->BitBtn2->isEnabled() && !w->BitBtn3->isEnabled() && w->BitBtn1->isEnabled());
        // While stopped, the direction and the set time become editable again. Starting disables
        // them so they cannot change mid-count.
        QVERIFY(w->RadioButton1->isEnabled() && w->RadioButton2->isEnabled() && w->DateTimePicker1->isEnabled());
        w->BitBtn2->click();
        QVERIFY(!w->BitBtn2->isEnabled() && w->BitBtn3->isEnabled() && w->BitBtn1->isEnabled());
        QVERIFY(!w->RadioButton1->isEnabled() && !w->RadioButton2->isEnabled() && !w->DateTimePicker1->isEnabled());
        QCOMPARE(ticks(w, 1), afterRestart);
        w->BitBtn1->click();
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->DateTimePicker2->time(), afterReset);
        QVERIFY(w->BitBtn2->isEnabled() && !w->BitBtn3->isEnabled());
        QVERIFY(w->DateTimePicker1->isEnabled());
    }

    void reset_endsTheFlashing()
    {
        TStopWatchForm* w = stopwatchCounting(false, QTime(0, 0, 1));
        QCOMPARE(ticks(w, 2), (QStringList{"00:00:01", "00:00:02 red"}));
        w->BitBtn1->click();
        QVERIFY(!w->isDisplayRed());
        QVERIFY(!w->isAlarmed());
        // Reset must restore the display's background to the window's button colour, leaving no
        // red behind.
        QCOMPARE(w->DateTimePicker2->palette().color(QPalette::Base), w->palette().color(QPalette::Button));
    }

    void setTime_movesTheDisplayOnlyWhenCountingDown()
    {
        f->show();
        TStopWatchForm* w = stopwatch();
        w->show();
        w->DateTimePicker1->setTime(QTime(0, 1));
        QCOMPARE(w->DateTimePicker2->time(), QTime(0, 0));
        w->RadioButton2->click();
        // Choosing down copies the set time into the display, and later changes to the set time
        // follow it. Going back to up resets the display to zero.
        QCOMPARE(w->DateTimePicker2->time(), QTime(0, 1));
        w->DateTimePicker1->setTime(QTime(1, 2, 3));
        QCOMPARE(w->DateTimePicker2->time(), QTime(1, 2, 3));
        w->RadioButton1->click();
        QCOMPARE(w->DateTimePicker2->time(), QTime(0, 0));
    }

    void closedWhileCounting_goesOnAndShowingEndsTheAlarm_data()
    {
        QTest::addColumn<bool>("down");
        QTest::addColumn<QTime>("setTime");
        QTest::addColumn<QStringList>("afterShowing");
        // Counting up past the set time meets the alarm again at once; down past 00:00:00 does not.
        QTest::newRow("up") << false << QTime(0, 0, 1) << QStringList{"00:00:04 red", "00:00:05"};
        QTest::newRow("down") << true << QTime(0, 0, 2) << QStringList{"23:59:58", "23:59:57"};
    }
    void closedWhileCounting_goesOnAndShowingEndsTheAlarm()
    {
        QFETCH(bool, down);
        QFETCH(QTime, setTime);
        QFETCH(QStringList, afterShowing);
        // Up from 1 s: tick 1 gives 00:00:01, and the closed ticks alarm at 00:00:02 and go plain
        // at 00:00:03. Down from 2 s: tick 1 gives 00:00:01, and the closed ticks give red
        // 00:00:00, then plain 23:59:59.
        TStopWatchForm* w = stopwatchCounting(down, setTime);
        ticks(w, 1);
        w->close();
        // Two ticks while closed: the alarm, then the other colour.
        QCOMPARE(ticks(w, 2).constLast().endsWith(QLatin1String("red")), false);
        QVERIFY(w->isAlarmed());
        QVERIFY(!w->isDisplayRed());
        // Triggering the menu action shows the stopwatch again, and that alone is expected to
        // clear the alarm flag.
        form().menu()->N29->trigger();
        QVERIFY(!w->isAlarmed());
        QCOMPARE(ticks(w, 2), afterShowing);
    }

    void stopwatch_speaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Russian") << 1;
        QTest::newRow("English") << 2;
        QTest::newRow("German") << 3;
    }
    void stopwatch_speaksTheInterfaceLanguage()
    {
        QFETCH(int, language);
        f->settings->writeInteger(QStringLiteral("LANGUAGE"), language);
        TMainForm& form = f->show();
        TStopWatchForm* w = stopwatch();
        QCOMPARE(w->windowTitle(), form.GetLanguageWord(2000));
        QCOMPARE(w->RadioButton1->text(), form.GetLanguageWord(2001));
        QCOMPARE(w->BitBtn1->text(), form.GetLanguageWord(2003));
        // The two time editors are checked through the name their accessibility interface reports.
        QCOMPARE(accessibleName(w->DateTimePicker1), form.GetLanguageWord(2006));
        QCOMPARE(accessibleName(w->DateTimePicker2), form.GetLanguageWord(2007));
    }
};

// A full QApplication is needed because the tests create and click widgets. The moc include is
// required since the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(UtilityWindowsTest)
#include "UtilityWindowsTest.moc"
