#include "ControlTests.h"

#include "controls/SystemTrayIcon.h"

#include <QPixmap>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

namespace {
QIcon plain(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}
} // namespace

// The tray icon of the running program: its blinking follows whether it is
// shown and whether it is animated, and only a left click asks for the window.
class TrayIconTest : public QObject {
    Q_OBJECT
private slots:
    void blinksOnlyWhileShownAndAnimated()
    {
        SystemTrayIcon icon(plain(Qt::blue), plain(Qt::red), QStringLiteral("Reefnote"));
        QVERIFY(!icon.isActive());
        icon.setAnimated(true);
        QVERIFY(!icon.isBlinking());
        icon.setActive(true);
        QVERIFY(icon.isBlinking());
        icon.advance(); // what the 500 ms timer does
        QCOMPARE(icon.currentFrame(), 1);
        icon.advance();
        QCOMPARE(icon.currentFrame(), 0);
        icon.advance();

        // Inactive, it leaves the tray at rest but keeps its animation setting.
        icon.setActive(false);
        QVERIFY(!icon.isBlinking());
        QCOMPARE(icon.currentFrame(), 0);
        QVERIFY(icon.isAnimated());
        icon.setActive(true);
        QVERIFY(icon.isBlinking());

        icon.advance();
        icon.setAnimated(false);
        QVERIFY(!icon.isBlinking());
        QCOMPARE(icon.currentFrame(), 0);
        QVERIFY(icon.isActive());
    }

    void onlyTheLeftClickAsksForTheWindow()
    {
        SystemTrayIcon icon(plain(Qt::blue), plain(Qt::red), QStringLiteral("Reefnote"));
        auto* system = icon.findChild<QSystemTrayIcon*>();
        QVERIFY(system);
        QCOMPARE(system->toolTip(), QStringLiteral("Reefnote"));
        QSignalSpy clicked(&icon, &TrayIcon::clicked);
        Q_EMIT system->activated(QSystemTrayIcon::Context);
        Q_EMIT system->activated(QSystemTrayIcon::MiddleClick);
        QCOMPARE(clicked.count(), 0);
        Q_EMIT system->activated(QSystemTrayIcon::Trigger);
        Q_EMIT system->activated(QSystemTrayIcon::DoubleClick); // its first click already counted
        QCOMPARE(clicked.count(), 1);
    }
};

int runTrayIconTest(int argc, char** argv)
{
    TrayIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TrayIconTest.moc"
