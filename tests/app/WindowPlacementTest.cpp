/*
 * Table-driven check of WindowPlacement::fit, which places the main window from its stored
 * position and size. Each row gives the stored bounds, the screens' available rectangles, the
 * frame's margins, and the rectangle expected, and fit is called with a minimum size of 886 by
 * 703. The rows cover a window raised to the minimum, one shrunk to a screen, one pulled back from
 * far off, choices among three screens, extreme int values, and no screens at all.
 */
#include "app/WindowPlacement.h"

#include <QTest>

#include <limits>

// Where the main window goes when its stored bounds are restored.
class WindowPlacementTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fit_data()
    {
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("placed");

        const QSize minimum(886, 703);
        const QList<QRect> one{QRect(0, 0, 1920, 1040)};
        // A second screen to the right, lower and smaller, and one above the first.
        const QList<QRect> three{QRect(0, 0, 1920, 1040), QRect(1920, 200, 1280, 984), QRect(0, -1024, 1280, 1024)};
        const QMargins none;
        // A frame of 4 at the sides and bottom and 30 at the top takes 8 from the width and 34
        // from the height that a screen leaves: 1920 by 1040 leaves a client area of 1912 by 1006.
        const QMargins frame(4, 30, 4, 4);
        constexpr int kMax = std::numeric_limits<int>::max();
        constexpr int kMin = std::numeric_limits<int>::min();

        QTest::newRow("default bounds stay")
            << QPoint(100, 100) << QSize(914, 705) << one << none << QRect(100, 100, 914, 705);
        QTest::newRow("below the minimum: raised")
            << QPoint(40, 30) << QSize(500, 100) << one << none << QRect(40, 30, 886, 703);
        QTest::newRow("larger than the screen: the screen's size")
            << QPoint(100, 100) << QSize(100000, 100000) << one << none << QRect(0, 0, 1920, 1040);
        QTest::newRow("larger than the screen, with a frame")
            << QPoint(100, 100) << QSize(100000, 100000) << one << frame << QRect(0, 0, 1912, 1006);
        QTest::newRow("far off to the top left")
            << QPoint(-100000, -100000) << QSize(914, 705) << one << none << QRect(0, 0, 914, 705);
        // Pulled back so that the whole frame lies on the screen: x is 1920 − 914 − 8 = 998 and y
        // is 1040 − 705 − 34 = 301.
        QTest::newRow("far off to the bottom right")
            << QPoint(100000, 100000) << QSize(914, 705) << one << frame << QRect(1920 - 922, 1040 - 739, 914, 705);
        QTest::newRow("partly off the right edge")
            << QPoint(1500, 200) << QSize(914, 705) << one << none << QRect(1920 - 914, 200, 914, 705);
        // The width is cut to the 1912 the framed screen allows, the height is raised to the
        // minimum of 703, and y is 1040 − 703 − 34 = 303.
        QTest::newRow("extreme numbers") << QPoint(kMin, kMax) << QSize(kMax, kMin) << one << frame
                                         << QRect(0, 1040 - 737, 1912, 703);
        QTest::newRow("on the second screen: stays there")
            << QPoint(2000, 300) << QSize(914, 705) << three << none << QRect(2000, 300, 914, 705);
        // The window is moved to the second screen's top left corner, at 1920,200.
        QTest::newRow("mostly on the second screen: moved onto it")
            << QPoint(1800, 100) << QSize(914, 705) << three << none << QRect(1920, 200, 914, 705);
        QTest::newRow("larger than the second screen: its size")
            << QPoint(2000, 300) << QSize(3000, 3000) << three << none << QRect(1920, 200, 1280, 984);
        QTest::newRow("on the screen above")
            << QPoint(50, -900) << QSize(914, 705) << three << none << QRect(50, -900, 914, 705);
        // The nearest screen is the second one, whose bottom right corner is at 3200,1184, so the
        // window ends at that corner.
        QTest::newRow("off every screen: the nearest")
            << QPoint(3500, 600) << QSize(914, 705) << three << none << QRect(3200 - 914, 1184 - 705, 914, 705);
        // The framed screen allows only 792 by 566, both below the minimum, and the screen wins
        // over the minimum.
        QTest::newRow("screen smaller than the minimum: as large as it allows")
            << QPoint(100, 100) << QSize(914, 705) << QList<QRect>{QRect(0, 0, 800, 600)} << frame
            << QRect(0, 0, 792, 566);
        // With no screens to fit to, the stored position is kept and only the size is raised to
        // the minimum.
        QTest::newRow("no screens known: as stored, raised to the minimum")
            << QPoint(-5000, 7) << QSize(10, 10) << QList<QRect>() << none << QRect(QPoint(-5000, 7), minimum);
    }
    void fit()
    {
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(QList<QRect>, screens);
        QFETCH(QMargins, frame);
        QFETCH(QRect, placed);
        QCOMPARE(WindowPlacement::fit(position, size, QSize(886, 703), screens, frame), placed);
    }
};

QTEST_GUILESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
