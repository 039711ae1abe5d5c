/*
 * Tests the full-size photo viewer TShowPhotoForm against a real PictureQueue and
 * StandaloneServices, with each test getting a fresh queue and form from init and losing them in
 * cleanup. The helper open shows the form the way the modal entry point would, then waits until
 * the window is exposed and the queue is idle, so the decoded picture is in Image1 before any
 * check runs. Pictures are solid Green files written into a temporary directory. Drawing is
 * checked by grabbing the form and sampling pixels. All expected rectangles assume the offscreen
 * platform's 800 x 800 screen, and initTestCase skips every test on any other size.
 */
#include "JpegWriter.h"
#include "StandaloneServices.h"

#include "language/CaptionTable.h"
#include "photos/PictureQueue.h"
#include "photos/ViewerPicture.h"
#include "photos/TShowPhotoForm.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using Mode = ViewerPicture::Mode;

namespace {

// Every written picture is filled with this colour; checks go through near because JPEG encoding
// and scaling shift the channels slightly.
const QColor Green(30, 160, 60);

// True when each channel is within 12 of the expected one; for example, (38, 150, 70) is near
// Green, with differences of 8, 10 and 10.
bool near(const QColor& actual, const QColor& expected)
{
    return qAbs(actual.red() - expected.red()) <= 12 && qAbs(actual.green() - expected.green()) <= 12 &&
           qAbs(actual.blue() - expected.blue()) <= 12;
}

} // namespace

// The full-size viewer on the offscreen screen (800 x 800): where the picture
// goes in each mode, what is drawn, how it opens, closes and reopens.
class ShowPhotoFormTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    StandaloneServices m_services;
    std::unique_ptr<PictureQueue> m_pictures;
    // The form is built with a reference to *m_pictures, so cleanup destroys the form before the
    // queue.
    std::unique_ptr<TShowPhotoForm> m_form;

    // Writes a solid Green picture of the given size, in the format that QImage::save picks from
    // the file's extension, and stops the run if it cannot be written.
    QString picture(const QString& name, const QSize& size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Green);
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Opens the viewer as ShowPhotoFullSize does, short of the modal run, and
    // waits for its picture.
    TShowPhotoForm& open(const QString& path)
    {
        m_form->prepare(path);
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qWarning("viewer not exposed");
        // The picture is decoded on the queue's worker, so Image1 is empty until the queue is
        // idle; these warnings fail the test through failOnWarning set in init.
        if (!m_pictures->waitUntilIdle())
            qWarning("picture not decoded");
        return *m_form;
    }

    // Reads the primary screen, whose size the expected rectangles depend on: 800 x 800 on the
    // offscreen platform.
    static QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (screenSize() != QSize(800, 800))
            QSKIP("the rectangles below are for the offscreen platform's 800 x 800 screen");
    }
    void init()
    {
        // Any warning fails, but the offscreen platform's about popup menus.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support).*")));
        // A new queue and form for each test, so no mode, picture or pending decode carries over
        // from the previous one.
        m_pictures = std::make_unique<PictureQueue>();
        m_form = std::make_unique<TShowPhotoForm>(m_services.services, *m_pictures);
    }
    void cleanup()
    {
        m_form.reset();
        m_pictures.reset();
    }

    void pictureRect_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("natural");
        QTest::addColumn<QRect>("stretched");
        // Natural centres a picture that fits: (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
        // Stretched scales by min(800 / 200, 600 / 100) = 4 to 800 x 400, centred at y = 100.
        QTest::newRow("smaller") << QSize(200, 100) << QSize(800, 600) << QRect(300, 250, 200, 100)
                                 << QRect(0, 100, 800, 400);
        QTest::newRow("smaller, tall") << QSize(100, 300) << QSize(800, 600) << QRect(350, 150, 100, 300)
                                       << QRect(300, 0, 200, 600);
        QTest::newRow("exactly the area")
            << QSize(800, 600) << QSize(800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("larger, same shape")
            << QSize(1600, 1200) << QSize(800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        // A picture larger than the area shrinks to fit in both modes: 1000 * 800 / 3000 = 266.67
        // truncates to a height of 266, and its top is (600 - 266) / 2 = 167.
        QTest::newRow("larger, wide") << QSize(3000, 1000) << QSize(800, 600) << QRect(0, 167, 800, 266)
                                      << QRect(0, 167, 800, 266);
        QTest::newRow("wider only") << QSize(1000, 100) << QSize(800, 600) << QRect(0, 260, 800, 80)
                                    << QRect(0, 260, 800, 80);
        QTest::newRow("taller only") << QSize(100, 1200) << QSize(800, 600) << QRect(375, 0, 50, 600)
                                     << QRect(375, 0, 50, 600);
        // An empty picture or an empty area gives a null rectangle in both modes.
        QTest::newRow("no picture") << QSize() << QSize(800, 600) << QRect() << QRect();
        QTest::newRow("no area") << QSize(200, 100) << QSize(0, 0) << QRect() << QRect();
    }
    void pictureRect()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, area);
        QFETCH(QRect, natural);
        QFETCH(QRect, stretched);
        QCOMPARE(ViewerPicture::pictureRect(picture, area, Mode::Natural), natural);
        QCOMPARE(ViewerPicture::pictureRect(picture, area, Mode::Stretched), stretched);
    }

    // addCaptions registers identifiers 3002 to 3004 in the menu's order; each item keeps its
    // built-in Russian text until apply sets the text the lookup returns.
    void captions_renameTheMenu()
    {
        CaptionTable rows;
        m_form->addCaptions(rows);
        const std::vector<int> identifiers = rows.identifiers();
        QCOMPARE(QList<int>(identifiers.begin(), identifiers.end()), (QList<int>{3002, 3003, 3004}));
        QCOMPARE(m_form->PopupMenu1->actions(), (QList<QAction*>{m_form->N1001, m_form->N1, m_form->N2}));
        QCOMPARE(m_form->N1->text(), QStringLiteral("Растянуть"));
        const QMap<int, QString> texts{
            {3002, QStringLiteral("100 %")}, {3003, QStringLiteral("Stretch")}, {3004, QStringLiteral("Close")}};
        rows.apply([&texts](int identifier) { return texts.value(identifier); });
        QCOMPARE(m_form->N1001->text(), QStringLiteral("100 %"));
        QCOMPARE(m_form->N1->text(), QStringLiteral("Stretch"));
        QCOMPARE(m_form->N2->text(), QStringLiteral("Close"));
    }

    // The viewer fills the screen, loads no larger than the screen, and puts
    // and draws the picture where each mode says.
    void modes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("loaded");
        QTest::addColumn<QRect>("natural");
        QTest::addColumn<QRect>("stretched");
        // The loaded picture is at most the screen's size: 200 x 100 stays as it is, centred at
        // (300, 350) on 800 x 800, and stretched by 4 it becomes 800 x 400 at y = 200. 3000 x 1500
        // loads as 800 x 400, and 4000 x 3000 loads as 800 x 600 at y = 100.
        QTest::newRow("small PNG") << "small.png" << QSize(200, 100) << QRect(300, 350, 200, 100)
                                   << QRect(0, 200, 800, 400);
        QTest::newRow("large PNG") << "large.png" << QSize(800, 400) << QRect(0, 200, 800, 400)
                                   << QRect(0, 200, 800, 400);
        QTest::newRow("camera JPEG") << "camera.jpg" << QSize(800, 600) << QRect(0, 100, 800, 600)
                                     << QRect(0, 100, 800, 600);
    }
    void modes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, loaded);
        QFETCH(QRect, natural);
        QFETCH(QRect, stretched);
        const QMap<QString, QSize> sizes{
            {"small.png", {200, 100}}, {"large.png", {3000, 1500}}, {"camera.jpg", {4000, 3000}}};
        TShowPhotoForm& form = open(picture(file, sizes[file]));
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(form.windowState() & Qt::WindowMaximized);
        // Image1 covers the whole screen, so the picture's rectangle is also its position on
        // screen.
        QCOMPARE(form.Image1->geometry(), QRect(QPoint(0, 0), screenSize()));
        QCOMPARE(form.Image1->picture().size(), loaded);

        // Green at the centre and corners, with black just left of and above the rectangle, shows
        // the picture is drawn exactly there on a black background.
        const auto verifyDrawn = [&form](const QRect& at) {
            const QImage shown = form.grab().toImage();
            QVERIFY(near(shown.pixelColor(at.center()), Green));
            QVERIFY(near(shown.pixelColor(at.topLeft()), Green));
            QVERIFY(near(shown.pixelColor(at.bottomRight()), Green));
            if (at.left() > 0)
                QCOMPARE(shown.pixelColor(at.left() - 1, at.center().y()), QColor(Qt::black));
            if (at.top() > 0)
                QCOMPARE(shown.pixelColor(at.center().x(), at.top() - 1), QColor(Qt::black));
        };
        QCOMPARE(form.Image1->mode(), Mode::Natural);
        QCOMPARE(form.Image1->pictureRect(), natural);
        verifyDrawn(natural);
        // N1 switches to stretched and N1001 switches back to natural.
        form.N1->trigger();
        QCOMPARE(form.Image1->pictureRect(), stretched);
        verifyDrawn(stretched);
        form.N1001->trigger();
        QCOMPARE(form.Image1->pictureRect(), natural);
        verifyDrawn(natural);
    }

    // A photo taken upright on a phone, stored lying on its side with its
    // orientation tag, shows upright and fills the screen's height.
    void phonePhoto_showsUpright()
    {
        // A 4000 x 3000 stored picture whose top-left quarter is red, so its turn can be checked.
        QImage stored(4000, 3000, QImage::Format_RGB32);
        stored.fill(Green);
        for (int y = 0; y < 1500; ++y)
            for (int x = 0; x < 2000; ++x)
                stored.setPixel(x, y, qRgb(220, 30, 30)); // the top left quarter as stored
        const QString path = m_dir.filePath(QStringLiteral("phone.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Orientation 6 in the JPEG's EXIF data means turning the picture a quarter clockwise.
        // Turned, it is 3000 x 4000, which fits 800 x 800 as 600 x 800 at x = 100. The red quarter
        // lands at x 300 to 600 and y 0 to 400, so (450, 200) is red and (150, 200) is green.
        file.write(JpegWriter::withOrientation(JpegWriter::encode(stored, {}), 6));
        file.close();
        TShowPhotoForm& form = open(path);
        const QImage shown = form.Image1->picture();
        QCOMPARE(shown.size(), QSize(600, 800));
        // Turned a quarter clockwise, the stored top left is at the top right.
        QVERIFY(shown.pixelColor(450, 200).red() > 180 && shown.pixelColor(450, 200).green() < 80);
        QVERIFY(near(shown.pixelColor(150, 200), Green));
        QCOMPARE(form.Image1->pictureRect(), QRect(100, 0, 600, 800));
    }

    // Closing with a left click empties the picture and resets the mode to natural, so the
    // reopened viewer draws the small picture at (300, 350) again.
    void reopenedAfterStretched_startsNatural()
    {
        const QString path = picture(QStringLiteral("small.png"), {200, 100});
        TShowPhotoForm& form = open(path);
        form.N1->trigger();
        QCOMPARE(form.Image1->mode(), Mode::Stretched);
        QTest::mouseClick(form.Image1, Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QVERIFY(form.Image1->picture().isNull()); // released on closing
        QCOMPARE(form.Image1->mode(), Mode::Natural);

        open(path);
        QCOMPARE(form.Image1->mode(), Mode::Natural);
        QCOMPARE(form.Image1->pictureRect(), QRect(300, 350, 200, 100));
    }

    // ShowPhotoFullSize runs modally and returns once the viewer is closed
    // by any of its ways; a right click is the menu's, not a close.
    void showFullSize_returnsWhenClosed_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("click on the picture") << 0;
        QTest::newRow("menu item Закрыть") << 1;
        QTest::newRow("Escape") << 2;
    }
    void showFullSize_returnsWhenClosed()
    {
        QFETCH(int, way);
        TShowPhotoForm& form = *m_form;
        bool seenOpen = false, closedByRightClick = false;
        // With a delay of 0, this runs inside ShowPhotoFullSize's modal loop. The right click
        // opens the menu, and closing the menu must leave the viewer open before the chosen way
        // closes it.
        QTimer::singleShot(0, &form, [&] {
            m_pictures->waitUntilIdle();
            seenOpen = form.isVisible() && form.isModal() && form.Image1->picture().size() == QSize(200, 100);
            QTest::mouseClick(form.Image1, Qt::RightButton);
            form.PopupMenu1->close();
            closedByRightClick = !form.isVisible();
            if (closedByRightClick)
                return;
            if (way == 0)
                QTest::mouseClick(form.Image1, Qt::LeftButton);
            else if (way == 1)
                form.N2->trigger();
            else
                QTest::keyClick(&form, Qt::Key_Escape);
        });
        // Should the viewer stay open, this ends the run and the checks below fail.
        bool stuck = false;
        // After five seconds this ends a modal run that no close reached, and records whether the
        // viewer was still open.
        QTimer::singleShot(5000, &form, [&] {
            stuck = form.isVisible();
            form.reject();
        });
        // Blocks until the viewer is closed by one of the ways above or by the five-second timer.
        form.ShowPhotoFullSize(picture(QStringLiteral("small.png"), {200, 100}));
        QVERIFY(seenOpen);
        QVERIFY(!closedByRightClick);
        QVERIFY(!stuck);
        QVERIFY(!form.isVisible());
        QVERIFY(form.Image1->picture().isNull());
    }

    // The viewer opens at once, black; the picture comes when decoded. A
    // picture still on its way when the viewer closes never shows up later.
    void pictureArrivesAfterOpening()
    {
        // Shown without open's wait, so the picture must still be null right after show and arrive
        // only once the queue is idle.
        const QString path = picture(QStringLiteral("arriving.png"), {200, 100});
        m_form->prepare(path);
        m_form->show();
        QVERIFY(m_form->isVisible());
        QVERIFY(m_form->Image1->picture().isNull());
        QVERIFY(m_pictures->waitUntilIdle());
        QCOMPARE(m_form->Image1->picture().size(), QSize(200, 100));

        m_form->close();
        m_form->prepare(path);
        m_form->show();
        // Closed before the decode finished; the result that comes later must not reach Image1.
        m_form->close();
        QVERIFY(m_pictures->waitUntilIdle());
        QVERIFY(m_form->Image1->picture().isNull());
    }

    void contextMenu_opensOnThePicture()
    {
        TShowPhotoForm& form = open(picture(QStringLiteral("small.png"), {200, 100}));
        // A mouse context menu event at (10, 10) of Image1, with the matching global position, as
        // a right click would send it.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), form.Image1->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(form.Image1, &event);
        QVERIFY(form.PopupMenu1->isVisible());
        form.PopupMenu1->close();
        QVERIFY(form.isVisible());
    }

    // A file that does not load leaves the viewer open and black, with no box.
    void unloadable_staysBlackAndQuiet_data()
    {
        // A null array stands for no file at all, which differs from an empty file.
        QTest::addColumn<QByteArray>("bytes"); // null: no file
        QTest::newRow("random bytes named .jpg") << QByteArray("\x12\x34 not a picture at all", 24);
        QTest::newRow("missing file") << QByteArray();
    }
    void unloadable_staysBlackAndQuiet()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("broken.jpg"));
        // Both rows use the same path, so whatever the previous row wrote is removed first.
        QFile::remove(path);
        if (!bytes.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TShowPhotoForm& form = open(path);
        // Leaves time for a message box to appear if one were raised, so its absence below means
        // something.
        QTest::qWait(50); // a message box would show by now
        QVERIFY(form.isVisible());
        QVERIFY(form.Image1->picture().isNull());
        QVERIFY(form.Image1->pictureRect().isEmpty());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<QMessageBox*>(window) || !window->isVisible(), "a message box was shown");
        const QImage shown = form.grab().toImage();
        QCOMPARE(shown.size(), screenSize());
        // Samples the corners, the centre and one arbitrary point; all must be black when no
        // picture loaded.
        for (const QPoint at : {QPoint(0, 0), QPoint(400, 400), QPoint(799, 799), QPoint(123, 456)})
            QCOMPARE(shown.pixelColor(at), QColor(Qt::black));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets, menus and modal runs need.
QTEST_MAIN(ShowPhotoFormTest)
#include "ShowPhotoFormTest.moc"
