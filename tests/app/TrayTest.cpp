#include "MainWindowTestCase.h"

#include "app/MainMenu.h"
#include "app/ProgramRun.h"
#include "controls/TrayIcon.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Hiding the main window into the tray and bringing it back, on a desktop
// with a notification area and on one without.
class TrayTest : public MainWindowTestCase {
    Q_OBJECT

    FakeTrayIcon& tray() const { return f->tray; }

    // Lets the window system and the queued calls catch up.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void trayMenu_restoreSeparatorExit()
    {
        TMainForm& form = f->show();
        QCOMPARE(tray().menu(), form.TrayPopupMenu);
        const QList<QAction*> items = form.TrayPopupMenu->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->objectName(), QStringLiteral("N18"));
        QCOMPARE(items[0]->text(), QStringLiteral("Восстановить"));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->objectName(), QStringLiteral("N17"));
        QCOMPARE(items[2]->text(), QStringLiteral("Выход"));
        QCOMPARE(items[2]->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
        form.N26Click();
        QCOMPARE(form.N18->text(), QStringLiteral("Restore"));
        QCOMPARE(form.N17->text(), QStringLiteral("Exit"));
        QVERIFY(!tray().isActive()); // shown only while the window is hidden
    }

    void hideAndRestore_keepBoundsAndMaximisedState_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<QString>("restoreBy");
        for (bool maximised : {false, true}) {
            const QByteArray state = maximised ? "maximised" : "normal";
            QTest::newRow(state + ", left click") << maximised << QStringLiteral("click");
            QTest::newRow(state + ", menu") << maximised << QStringLiteral("N18");
            QTest::newRow(state + ", second start") << maximised << QStringLiteral("second start");
        }
    }
    void hideAndRestore_keepBoundsAndMaximisedState()
    {
        QFETCH(bool, maximised);
        QFETCH(QString, restoreBy);
        TMainForm& form = f->show();
        form.setGeometry(150, 120, 1000, 760);
        if (maximised)
            form.showMaximized();
        settle();
        const QRect bounds = form.geometry();

        form.menu()->ray1->trigger(); // F12
        QVERIFY(form.isHidden());
        QVERIFY(!form.isMinimized());
        QVERIFY(tray().isActive());

        if (restoreBy == QLatin1String("click"))
            tray().click();
        else if (restoreBy == QLatin1String("N18"))
            form.N18->trigger();
        else
            form.BringToFront();
        settle();
        QVERIFY(form.isVisible());
        QVERIFY(!tray().isActive());
        QCOMPARE(form.isMaximized(), maximised);
        QVERIFY(!form.isMinimized());
        QCOMPARE(form.geometry(), bounds);
    }

    void minimiseButton_hidesIntoTheTray()
    {
        TMainForm& form = f->show();
        form.showMinimized();
        settle();
        QVERIFY(form.isHidden());
        QVERIFY(tray().isActive());
        // What comes back is the window as it was, not a minimised one.
        tray().click();
        QVERIFY(form.isVisible());
        QVERIFY(!form.isMinimized());
    }

    // A desktop without a notification area would leave a hidden window
    // nothing to come back by: the window is minimised as usual instead.
    void noNotificationArea_minimisesInstead()
    {
        tray().available = false;
        TMainForm& form = f->show();
        form.menu()->ray1->trigger();
        settle();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        QVERIFY(!tray().isActive());
        form.BringToFront();
        QVERIFY(!form.isMinimized());
        form.showMinimized(); // the minimise button
        settle();
        QVERIFY(form.isVisible());
        QVERIFY(form.isMinimized());
        QVERIFY(!tray().isActive());
    }

    // The icon says a reminder is due; once the window is back, the window
    // itself says so, and the icon that shows at the next hiding is still.
    void restore_stopsTheBlinking()
    {
        TMainForm& form = f->show();
        form.HideToTray();
        tray().setAnimated(true);
        tray().click();
        QVERIFY(!tray().isAnimated());
        form.HideToTray();
        QVERIFY(tray().isActive());
        QVERIFY(!tray().isBlinking());
    }

    void exitFromTheTrayMenu_endsTheProgramAndWritesTheBounds()
    {
        TMainForm& form = f->show();
        form.setGeometry(210, 160, 990, 740);
        settle();
        const int left = form.x(), width = form.width();
        form.HideToTray();
        QSignalSpy closed(&form, &TMainForm::closed);
        form.N17->trigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!tray().isActive());
        QVERIFY(!form.Timer1->isActive());
        const auto store = f->reopenedSettings();
        QCOMPARE(store->readInteger(QStringLiteral("MAINFORMLEFT")), std::optional<int>(left));
        QCOMPARE(store->readInteger(QStringLiteral("MAINFORMWIDTH")), std::optional<int>(width));
    }

    // A message box that closes while the window is hidden in the tray (an
    // error in a timer's handler, say) is the only window on the screen; its
    // closing must not end the program, which would end without its settings.
    void messageClosedWhileHidden_leavesTheProgramRunning()
    {
        bool stillRunning = false;
        QTimer::singleShot(0, qApp, [&] {
            TMainForm* form = visibleMainForm();
            if (!form)
                return QCoreApplication::quit();
            form->HideToTray();
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Reefnote"), QStringLiteral("database is locked."));
            QTimer::singleShot(0, &box, &QMessageBox::accept);
            box.exec();
            QTimer::singleShot(50, form, [&stillRunning, form] {
                stillRunning = true;
                form->N17->trigger();
            });
        });
        QCOMPARE(runProgram(*qApp, f->services), 0);
        QVERIFY(stillRunning);
        QCOMPARE(f->reopenedSettings()->readInteger(QStringLiteral("LANGUAGE")), std::optional<int>(1));
    }

    void closeButton_endsTheProgramNeverHides()
    {
        TMainForm& form = f->show();
        QSignalSpy closed(&form, &TMainForm::closed);
        form.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!tray().isActive());
    }
};

QTEST_MAIN(TrayTest)
#include "TrayTest.moc"
