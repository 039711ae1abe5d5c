/*
 * Tests the measurement chart in four layers: ChartRange's zoom, shift, reset and data-extent
 * arithmetic over four axes, TimeAxisTicks' choice of round moments and labels, ChartDecimator's
 * thinning of many points to a few per pixel column, and LineChart and TGraphForm as widgets. The
 * range tests start from hundredDaysFiftyUnits, so every expected number can be worked by hand
 * from a span of 100 and 50. The widget tests show charts offscreen and use drawnProblem to check
 * what reaches the Qt Charts line series and axes. Because the enlarged chart's picture file goes
 * through the current folder, init switches to a fresh temporary folder for each test. cleanup
 * deletes any chart windows left open and switches back.
 */
#include "FreshDatabase.h"

#include "controls/ChartDecimator.h"
#include "controls/ChartRange.h"
#include "controls/LineChart.h"
#include "controls/TimeAxisTicks.h"
#include "data/DataSet.h"
#include "data/Database.h"
#include "data/DateTime.h"
#include "parameters/ParameterStatements.h"
#include "parameters/TGraphForm.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCategoryAxis>
#include <QValueAxis>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPointer>
#include <QRandomGenerator>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

namespace {
// All four axes; the range tests loop over them so that top and right are checked to move with
// bottom and left.
constexpr ChartAxis kAxes[] = {ChartAxis::Bottom, ChartAxis::Top, ChartAxis::Left, ChartAxis::Right};
// NaN and infinity are fed to zoom, shift and tick placement as steps that must be refused or give
// nothing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

bool isHorizontal(ChartAxis a)
{
    // Bottom and top carry the moments; left and right carry the values.
    return a == ChartAxis::Bottom || a == ChartAxis::Top;
}

// Whether every point of part appears in whole, in the same order.
bool isSubsequence(const QVector<QPointF>& part, const QVector<QPointF>& whole)
{
    // A greedy match: for each point of part, whole is scanned forward from where the last match
    // ended, so order counts and a point repeated in part needs a match of its own; for example,
    // part {b, a} in whole {a, b} finds b at 1 and then no a after it, so it is not a subsequence.
    qsizetype at = 0;
    for (const QPointF& p : part) {
        while (at < whole.size() && whole[at] != p)
            ++at;
        if (at == whole.size())
            return false;
        ++at;
    }
    return true;
}

// count moments spread evenly over first..last, values from a seeded generator.
QVector<QPointF> noisyLine(int count, double first, double last, quint32 seed = 1)
{
    // The same seed gives the same values each run, so a failing case can be repeated.
    QRandomGenerator random(seed);
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i)
        points.append(QPointF(first + (last - first) * i / std::max(count - 1, 1), random.bounded(100.0)));
    return points;
}

QLineSeries* lineOf(const LineChart& chart)
{
    // The chart's first series as a line, or null when there is none or it is of another type.
    return qobject_cast<QLineSeries*>(chart.chart()->series().value(0));
}

QCategoryAxis* timeAxisOf(const LineChart& chart)
{
    // The first horizontal axis, which the chart is expected to make a category axis carrying the
    // time labels.
    return qobject_cast<QCategoryAxis*>(chart.chart()->axes(Qt::Horizontal).value(0));
}

QValueAxis* valueAxisOf(const LineChart& chart)
{
    return qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).value(0));
}

bool isAscending(const QVector<QPointF>& points)
{
    // std::is_sorted with a less-than comparison accepts equal moments side by side, so it tests
    // for non-decreasing order.
    return std::is_sorted(points.begin(), points.end(),
                          [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
}

bool looksLike(const QColor& color, int red, int green, int blue)
{
    // A difference of up to 3 in each channel is accepted, so rendered colours that are off by a
    // little still match.
    return std::abs(color.red() - red) <= 3 && std::abs(color.green() - green) <= 3 &&
           std::abs(color.blue() - blue) <= 3;
}

// A chart on screen (offscreen), laid out at its size.
void showAt(LineChart& chart, const QSize& size)
{
    chart.resize(size);
    chart.show();
    // QVERIFY inside this helper returns only from the helper; the failure is still recorded
    // against the running test.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
}

// What is wrong with the points a chart handed to its line; empty when nothing is.
QString drawnProblem(const LineChart& chart)
{
    // The chart is expected to cut the plot into one column per pixel, and the truncated width may
    // be one short of the column count.
    const int plotWidth = int(chart.chart()->plotArea().width());
    if (chart.drawnColumns() < plotWidth || chart.drawnColumns() > plotWidth + 1)
        return QStringLiteral("%1 columns for a plot %2 wide").arg(chart.drawnColumns()).arg(plotWidth);
    const QVector<QPointF>& drawn = chart.drawnPoints();
    // At most kPointsPerColumn points per column, plus one neighbour outside the view at each end.
    if (drawn.size() > ChartDecimator::kPointsPerColumn * chart.drawnColumns() + 2)
        return QStringLiteral("%1 points over %2 columns").arg(drawn.size()).arg(chart.drawnColumns());
    // What the chart says it drew must be exactly what the Qt line series holds.
    if (lineOf(chart)->count() != drawn.size())
        return QStringLiteral("the line has %1 points, not %2").arg(lineOf(chart)->count()).arg(drawn.size());
    // Thinning may only leave points out, never add, change or reorder them.
    if (!isSubsequence(drawn, chart.points()))
        return QStringLiteral("drawn points that are not the chart's, or out of order");
    // Inside the visible range but for one neighbour at each end.
    const ChartAxisRange& x = chart.range().axis(ChartAxis::Bottom);
    // The first and last drawn points are skipped because they may be the neighbours just outside
    // the view that connect the line to the plot's edges.
    for (qsizetype i = 1; i + 1 < drawn.size(); ++i) {
        if (drawn[i].x() < x.min || drawn[i].x() > x.max)
            return QStringLiteral("point %1 at %2 is outside %3..%4").arg(i).arg(drawn[i].x()).arg(x.min).arg(x.max);
    }
    return QString();
}

// Runs drawnProblem once and prints its text on failure; the do-while makes the macro a single
// statement.
#define VERIFY_DRAWN(chart)                                                                                            \
    do {                                                                                                               \
        const QString problem_ = drawnProblem(chart);                                                                  \
        QVERIFY2(problem_.isEmpty(), qPrintable(problem_));                                                            \
    } while (false)

bool near(double a, double b)
{
    // A relative tolerance of 1e-9 of b, but no less than 1e-9 near zero; for example, at b =
    // 45000 values within 4.5e-5 of it are accepted.
    return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b));
}

// The default locale for one test, back to the system's however the test ends.
struct DefaultLocale {
    // Sets the default locale for the life of the object; the destructor puts the system's back
    // even when a QVERIFY returns early.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
};

// Moments 100..200, values 0..50: the numbers below can be followed by hand.
ChartRange hundredDaysFiftyUnits()
{
    ChartRange range;
    // The arguments are the lowest and highest moment, then the lowest and highest value.
    range.setDataExtent(100, 200, 0, 50);
    return range;
}
} // namespace

// Compares an axis's shown range, naming the axis and both ranges on failure.
#define COMPARE_AXIS(range, which, lo, hi)                                                                             \
    do {                                                                                                               \
        const ChartAxisRange& shown_ = (range).axis(which);                                                            \
        const double lo_ = (lo), hi_ = (hi);                                                                           \
        QVERIFY2(near(shown_.min, lo_) && near(shown_.max, hi_),                                                       \
                 qPrintable(QStringLiteral("axis %1 shows %2..%3, expected %4..%5")                                    \
                                .arg(int(which))                                                                       \
                                .arg(shown_.min, 0, 'g', 17)                                                           \
                                .arg(shown_.max, 0, 'g', 17)                                                           \
                                .arg(lo_, 0, 'g', 17)                                                                  \
                                .arg(hi_, 0, 'g', 17)));                                                               \
    } while (false)

// The line chart of the measurement history: its zoom, reset and shift
// arithmetic, the thinning of many points, the control, and the enlarged
// chart window.
class ChartTest : public QObject {
    Q_OBJECT

    // The enlarged chart's picture travels through the current folder: a fresh one per test.
    std::unique_ptr<QTemporaryDir> m_folder;
    // The folder current before init, restored in cleanup.
    QString m_previousFolder;

    // Counts the enlarged chart windows that are open as top-level windows.
    static int graphFormCount()
    {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            count += qobject_cast<TGraphForm*>(w) != nullptr;
        return count;
    }
    // The picture file is looked for by its name in the current folder, which init has made a
    // fresh temporary one.
    static bool pictureFileExists() { return QFileInfo::exists(QDir::current().filePath("tmpgraph.bmp")); }

private Q_SLOTS:
    void init()
    {
        m_previousFolder = QDir::currentPath();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // From here on the picture file is written into and read from the temporary folder.
        QVERIFY(QDir::setCurrent(m_folder->path()));
    }
    void cleanup()
    {
        // Windows a failed test left open would count in the next one.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Enlarged windows a failed test left open are deleted so that graphFormCount starts
            // from zero in the next test.
            if (qobject_cast<TGraphForm*>(w))
                delete w;
        }
        // The old folder is made current before the temporary one is removed, so the process never
        // stands in a deleted folder.
        QDir::setCurrent(m_previousFolder);
        m_folder.reset();
    }

    // --- Range arithmetic ---

    void zoom_data()
    {
        QTest::addColumn<QList<double>>("percents");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("yMax");
        // Zoom 110 takes 10 % of the span off each end: 100..200 becomes 110..190, and 0..50
        // becomes 5..45.
        QTest::newRow("110 takes a tenth off each end") << QList<double>{110} << 110.0 << 190.0 << 5.0 << 45.0;
        // The second zoom works on the span of 80 left by the first, taking 8 from each end to
        // give 118..182; on values the span of 40 loses 4 at each end, giving 9..41.
        QTest::newRow("110 twice leaves 0.64") << QList<double>{110, 110} << 118.0 << 182.0 << 9.0 << 41.0;
        QTest::newRow("90 adds a tenth at each end") << QList<double>{90} << 90.0 << 210.0 << -5.0 << 55.0;
        // Zoom 90 widens 100..200 to 90..210; zoom 110 then takes 12 of that span of 120 from each
        // end, giving 102..198, and on values −5..55 it gives 1..49.
        QTest::newRow("90 then 110 works on the widened range")
            << QList<double>{90, 110} << 102.0 << 198.0 << 1.0 << 49.0;
        QTest::newRow("100 keeps the range") << QList<double>{100} << 100.0 << 200.0 << 0.0 << 50.0;
    }
    void zoom()
    {
        QFETCH(QList<double>, percents);
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(double, yMin);
        QFETCH(double, yMax);
        ChartRange range = hundredDaysFiftyUnits();
        for (double percent : percents)
            range.zoom(percent);
        for (ChartAxis a : kAxes) {
            if (isHorizontal(a))
                COMPARE_AXIS(range, a, xMin, xMax);
            else
                COMPARE_AXIS(range, a, yMin, yMax);
            // Any zoom turns every axis to a range fixed by hand, which new data no longer moves.
            QVERIFY(!range.axis(a).automatic);
        }
    }

    void shift_data()
    {
        QTest::addColumn<double>("zoomFirst");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        // A shift moves the range by that percentage of its span: 5 % of 100 moves 100..200 to
        // 105..205, and 5 % of 50 moves 0..50 up by 2.5.
        QTest::newRow("later") << 100.0 << true << 5.0 << 105.0 << 205.0;
        QTest::newRow("earlier") << 100.0 << true << -5.0 << 95.0 << 195.0;
        QTest::newRow("higher") << 100.0 << false << 5.0 << 2.5 << 52.5;
        QTest::newRow("lower") << 100.0 << false << -5.0 << -2.5 << 47.5;
        // After zoom 110 the range is 110..190; 5 % of its span of 80 is 4, giving 114..194.
        QTest::newRow("later, by 5 % of the zoomed range") << 110.0 << true << 5.0 << 114.0 << 194.0;
        // After zoom 90 the values run −5..55; −5 % of that span of 60 is −3, giving −8..52.
        QTest::newRow("lower, by 5 % of the widened range") << 90.0 << false << -5.0 << -8.0 << 52.0;
    }
    void shift()
    {
        QFETCH(double, zoomFirst);
        QFETCH(bool, horizontal);
        QFETCH(double, percent);
        QFETCH(double, min);
        QFETCH(double, max);
        ChartRange range = hundredDaysFiftyUnits();
        range.zoom(zoomFirst);
        const ChartRange before = range;
        if (horizontal)
            range.shiftHorizontal(percent);
        else
            range.shiftVertical(percent);
        for (ChartAxis a : kAxes) {
            if (isHorizontal(a) == horizontal) {
                COMPARE_AXIS(range, a, min, max);
                QVERIFY(!range.axis(a).automatic);
            } else {
                // A shift leaves the other direction's axes exactly as they were.
                QCOMPARE(range.axis(a), before.axis(a));
            }
        }
    }

    // Only the axes a step fixed keep their range; the values' axes stayed automatic and follow
    // the new data's 10..20.
    void fixedAxesKeepTheirRangeWhenTheDataChanges()
    {
        ChartRange range = hundredDaysFiftyUnits();
        range.shiftHorizontal(5);
        range.setDataExtent(300, 400, 10, 20);
        COMPARE_AXIS(range, ChartAxis::Bottom, 105, 205);
        COMPARE_AXIS(range, ChartAxis::Top, 105, 205);
        COMPARE_AXIS(range, ChartAxis::Left, 10, 20);
        COMPARE_AXIS(range, ChartAxis::Right, 10, 20);
        QVERIFY(range.axis(ChartAxis::Left).automatic);
    }

    void resetThenWidenShowsTheDataWithMargins()
    {
        ChartRange range = hundredDaysFiftyUnits();
        range.zoom(110);
        range.shiftHorizontal(5);
        range.shiftVertical(-5);
        range.setDataExtent(100, 300, 0, 60);
        // Reset returns every axis to automatic on the data's current extent, 100..300 and 0..60.
        range.reset();
        for (ChartAxis a : kAxes)
            QVERIFY(range.axis(a).automatic);
        COMPARE_AXIS(range, ChartAxis::Bottom, 100, 300);
        COMPARE_AXIS(range, ChartAxis::Right, 0, 60);
        // The widening is worked from the reset range: 10 % of 200 is 20, giving 80..320, and 10 %
        // of 60 is 6, giving −6..66.
        range.zoom(90);
        COMPARE_AXIS(range, ChartAxis::Bottom, 80, 320);
        COMPARE_AXIS(range, ChartAxis::Top, 80, 320);
        COMPARE_AXIS(range, ChartAxis::Left, -6, 66);
        COMPARE_AXIS(range, ChartAxis::Right, -6, 66);
    }

    // Data with no extent along an axis still gets a range that zooms.
    void degenerateData_data()
    {
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QPointF>("lowest");
        QTest::addColumn<QPointF>("highest");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("yMax");
        // One point: half a day at each side of its moment, and 5 % of its value at each side,
        // 0.41 of 8.2.
        QTest::newRow("one measurement: a day around it, 5 % of the value")
            << true << QPointF(45000.25, 8.2) << QPointF(45000.25, 8.2) << 44999.75 << 45000.75 << 7.79 << 8.61;
        // A constant value of 420 gets 21 at each side; the moments keep their own extent.
        QTest::newRow("a value that never changed")
            << true << QPointF(45000, 420) << QPointF(45010, 420) << 45000.0 << 45010.0 << 399.0 << 441.0;
        // The 5 % is taken of the value's size, 0.2 here, so a negative value gets a range in the
        // right order.
        QTest::newRow("a negative value")
            << true << QPointF(45000, -4) << QPointF(45010, -4) << 45000.0 << 45010.0 << -4.2 << -3.8;
        QTest::newRow("a value of 0: half a unit")
            << true << QPointF(45000, 0) << QPointF(45010, 0) << 45000.0 << 45010.0 << -0.5 << 0.5;
        // The row name states that 5 % of this value is too small to be used, so the range is half
        // a unit at each side, as for 0.
        QTest::newRow("a value too small for 5 %")
            << true << QPointF(45000, 5e-324) << QPointF(45010, 5e-324) << 45000.0 << 45010.0 << -0.5 << 0.5;
        // Without data both directions show 0..1.
        QTest::newRow("no points") << false << QPointF() << QPointF() << 0.0 << 1.0 << 0.0 << 1.0;
    }
    void degenerateData()
    {
        QFETCH(bool, hasData);
        QFETCH(QPointF, lowest);
        QFETCH(QPointF, highest);
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(double, yMin);
        QFETCH(double, yMax);
        ChartRange range = hundredDaysFiftyUnits();
        if (hasData)
            range.setDataExtent(lowest.x(), highest.x(), lowest.y(), highest.y());
        else
            range.clearData();
        QCOMPARE(range.hasData(), hasData);
        COMPARE_AXIS(range, ChartAxis::Bottom, xMin, xMax);
        COMPARE_AXIS(range, ChartAxis::Left, yMin, yMax);
        // A zoom in and out afterwards must still leave every range in order.
        range.zoom(110);
        range.zoom(90);
        for (ChartAxis a : kAxes)
            QVERIFY(range.axis(a).min < range.axis(a).max);
    }

    // A step that would leave nothing, or nothing sensible, to show is refused.
    void refusedSteps_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("percent");
        // Zoom 200 takes 100 % of the span off each end and leaves nothing; 250 would put min past
        // max.
        QTest::newRow("zoom 200 leaves nothing") << "zoom" << 200.0;
        QTest::newRow("zoom 250 turns the range round") << "zoom" << 250.0;
        QTest::newRow("zoom by NaN") << "zoom" << kNaN;
        QTest::newRow("zoom by infinity") << "zoom" << kInf;
        QTest::newRow("shift by NaN") << "horizontal" << kNaN;
        QTest::newRow("shift by infinity") << "vertical" << kInf;
        // 150 % of the span of 100 would move the moments to 250..350, past the horizontal limit
        // of 250.
        QTest::newRow("shift past the horizontal limit") << "horizontal" << 150.0;
        // −50 % of the span of 50 would move the values to −25..25, below the vertical limit of
        // −20.
        QTest::newRow("shift past the vertical limit") << "vertical" << -50.0;
        QTest::newRow("zoom narrower than allowed") << "zoom" << 149.5;
        // Zoom 40 adds 60 at each end, giving 40..260, wider than the limits of 50..250.
        QTest::newRow("zoom wider than the limits") << "zoom" << 40.0;
    }
    void refusedSteps()
    {
        QFETCH(QString, step);
        QFETCH(double, percent);
        ChartRange range = hundredDaysFiftyUnits();
        // The limits, together with the steps below, are chosen so that each row asks for a range
        // the limits or the arithmetic refuse.
        range.setHorizontalLimits(50, 250, 2);
        range.setVerticalLimits(-20, 70, 2);
        // Copied so that a refused step can be shown to have changed nothing, the automatic flags
        // included.
        const ChartRange before = range;
        if (step == QLatin1String("zoom"))
            range.zoom(percent);
        else if (step == QLatin1String("horizontal"))
            range.shiftHorizontal(percent);
        else
            range.shiftVertical(percent);
        // A refused step must leave every axis as it was.
        for (ChartAxis a : kAxes)
            QCOMPARE(range.axis(a), before.axis(a));
    }

    void repeatedZoomNeitherCollapsesNorOverflows()
    {
        ChartRange range = hundredDaysFiftyUnits();
        // Each zoom 110 keeps 0.8 of the span, so a thousand of them would shrink it to nothing
        // without a floor.
        for (int i = 0; i < 1000; ++i)
            range.zoom(110);
        for (ChartAxis a : kAxes)
            QVERIFY(range.axis(a).min < range.axis(a).max);
        range.reset();
        // Each zoom 90 multiplies the span by 1.2, so ten thousand of them would overflow a double
        // without a ceiling.
        for (int i = 0; i < 10000; ++i)
            range.zoom(90);
        for (ChartAxis a : kAxes)
            QVERIFY(std::isfinite(range.axis(a).span()));
    }

    // A reset and zoom is the chart's own view: new data is shown alike until the user steps by hand.
    void resetAndZoom_showsNewDataAlikeUntilAStepByHand_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<double>("percent");
        QTest::addColumn<bool>("follows");
        QTest::newRow("no step") << QString() << 0.0 << true;
        QTest::newRow("zoom in by hand") << "zoom" << 110.0 << false;
        QTest::newRow("zoom out by hand") << "zoom" << 90.0 << false;
        QTest::newRow("earlier by hand") << "horizontal" << -5.0 << false;
        QTest::newRow("higher by hand") << "vertical" << 5.0 << false;
        QTest::newRow("a refused zoom changes nothing") << "zoom" << 200.0 << true;
        QTest::newRow("reset and zoom after a step") << "reset" << 90.0 << true;
        QTest::newRow("a plain reset follows the data unzoomed") << "plain reset" << 0.0 << false;
    }
    void resetAndZoom_showsNewDataAlikeUntilAStepByHand()
    {
        QFETCH(QString, step);
        QFETCH(double, percent);
        QFETCH(bool, follows);
        ChartRange range = hundredDaysFiftyUnits();
        // resetAndZoom makes the range follow the data, zoomed by the same percentage, whenever
        // the data changes.
        range.resetAndZoom(90);
        QVERIFY(range.followsData());
        if (step == QLatin1String("zoom")) {
            range.zoom(percent);
        } else if (step == QLatin1String("horizontal")) {
            range.shiftHorizontal(percent);
        } else if (step == QLatin1String("vertical")) {
            range.shiftVertical(percent);
        } else if (step == QLatin1String("reset")) {
            range.zoom(110);
            // A manual zoom stops the following, and a second resetAndZoom starts it again.
            range.resetAndZoom(percent);
        } else if (step == QLatin1String("plain reset")) {
            // A plain reset leaves the axes automatic but does not keep the zoom for new data.
            range.reset();
        }
        QCOMPARE(range.followsData(), follows);
        const ChartRange before = range;

        range.setDataExtent(300, 400, 10, 20);
        if (follows) {
            // New data of 300..400 and 10..20, zoomed 90 as before: 10 % of each span is added at
            // each end.
            COMPARE_AXIS(range, ChartAxis::Bottom, 290, 410);
            COMPARE_AXIS(range, ChartAxis::Top, 290, 410);
            COMPARE_AXIS(range, ChartAxis::Left, 9, 21);
            COMPARE_AXIS(range, ChartAxis::Right, 9, 21);
            // With no data the extent is 0..1, and widening it by 10 % at each end gives
            // −0.1..1.1.
            range.clearData(); // no points: the empty chart's moments, zoomed alike
            COMPARE_AXIS(range, ChartAxis::Bottom, -0.1, 1.1);
            COMPARE_AXIS(range, ChartAxis::Left, -0.1, 1.1);
        } else if (step == QLatin1String("plain reset")) {
            COMPARE_AXIS(range, ChartAxis::Bottom, 300, 400);
            COMPARE_AXIS(range, ChartAxis::Left, 10, 20);
        } else {
            for (ChartAxis a : kAxes)
                QCOMPARE(range.axis(a), before.axis(a));
        }
    }

    void emptyChart_showsTheMomentsSetForIt()
    {
        ChartRange range;
        // Moments given in either order are put in order.
        range.setEmptyExtent(45010, 45000); // either order
        COMPARE_AXIS(range, ChartAxis::Bottom, 45000, 45010);
        COMPARE_AXIS(range, ChartAxis::Top, 45000, 45010);
        // An empty chart shows values 0..1.
        COMPARE_AXIS(range, ChartAxis::Left, 0, 1);
        range.resetAndZoom(90);
        // Widening the span of 10 by 10 % gives one day at each end.
        COMPARE_AXIS(range, ChartAxis::Bottom, 44999, 45011);

        // With points the points decide; once they are gone, the moments set come back.
        range.setDataExtent(45003, 45004, 8, 9);
        // The data's span of 1 is widened by 0.1 at each end; the moments set for the empty chart
        // play no part while there is data.
        COMPARE_AXIS(range, ChartAxis::Bottom, 45002.9, 45004.1);
        range.setEmptyExtent(46000, 46010);
        // New moments for the empty chart are stored but do not move a range that shows data.
        COMPARE_AXIS(range, ChartAxis::Bottom, 45002.9, 45004.1);
        range.clearData();
        // Once the data is cleared, the stored 46000..46010 returns, widened by one day at each
        // end.
        COMPARE_AXIS(range, ChartAxis::Bottom, 45999, 46011);
        QVERIFY(!range.hasData());
    }

    // --- Marks along the time axis ---

    // Labels 7 pixels a character (their widest line), on a plot 700 pixels wide.
    void timeTicks_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QList<QDateTime>>("moments");
        QTest::addColumn<QStringList>("labels");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale american(QLocale::English, QLocale::UnitedStates);
        // Builds a moment from its parts, with the time parts defaulting to midnight.
        const auto at = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, min, s));
        };

        // The week marks start on the locale's first day of the week: Monday for Germany, Sunday
        // for the United States.
        QTest::newRow("a month: weeks from Monday")
            << german << at(2026, 11, 11) << at(2026, 12, 11, 23, 59, 59)
            << QList<QDateTime>{at(2026, 11, 16), at(2026, 11, 23), at(2026, 11, 30), at(2026, 12, 7)}
            << QStringList{"16.11.2026", "23.11.2026", "30.11.2026", "07.12.2026"};
        QTest::newRow("a month: weeks from Sunday")
            << american << at(2026, 11, 11) << at(2026, 12, 11, 23, 59, 59)
            << QList<QDateTime>{at(2026, 11, 15), at(2026, 11, 22), at(2026, 11, 29), at(2026, 12, 6)}
            << QStringList{"11/15/2026", "11/22/2026", "11/29/2026", "12/6/2026"};
        // The date is added under the time only at midnight.
        QTest::newRow("two days: every twelve hours, dates at midnight")
            << german << at(2026, 12, 10) << at(2026, 12, 12)
            << QList<QDateTime>{at(2026, 12, 10), at(2026, 12, 10, 12), at(2026, 12, 11), at(2026, 12, 11, 12),
                                at(2026, 12, 12)}
            << QStringList{"00:00\n10.12.2026", "12:00", "00:00\n11.12.2026", "12:00", "00:00\n12.12.2026"};
        // The date is shown under the first mark even though it is not at midnight.
        QTest::newRow("hours: even hours, the date on the first")
            << german << at(2026, 12, 10, 7, 20) << at(2026, 12, 10, 15, 50)
            << QList<QDateTime>{at(2026, 12, 10, 8), at(2026, 12, 10, 10), at(2026, 12, 10, 12), at(2026, 12, 10, 14)}
            << QStringList{"08:00\n10.12.2026", "10:00", "12:00", "14:00"};
        QTest::newRow("half an hour: ten minutes")
            << german << at(2026, 12, 10, 10, 5) << at(2026, 12, 10, 10, 35)
            << QList<QDateTime>{at(2026, 12, 10, 10, 10), at(2026, 12, 10, 10, 20), at(2026, 12, 10, 10, 30)}
            << QStringList{"10:10\n10.12.2026", "10:20", "10:30"};
        QTest::newRow("seconds, with seconds shown")
            << german << at(2026, 12, 10, 10, 0, 0) << at(2026, 12, 10, 10, 0, 20)
            << QList<QDateTime>{at(2026, 12, 10, 10), at(2026, 12, 10, 10, 0, 5), at(2026, 12, 10, 10, 0, 10),
                                at(2026, 12, 10, 10, 0, 15), at(2026, 12, 10, 10, 0, 20)}
            << QStringList{"10:00:00\n10.12.2026", "10:00:05", "10:00:10", "10:00:15", "10:00:20"};
        // Month marks fall on the first of the month and take the locale's short month names.
        QTest::newRow("a year: every other month")
            << german << at(2026, 1, 15) << at(2027, 1, 20)
            << QList<QDateTime>{at(2026, 3, 1), at(2026, 5, 1),  at(2026, 7, 1),
                                at(2026, 9, 1), at(2026, 11, 1), at(2027, 1, 1)}
            << QStringList{"Mär 2026", "Mai 2026", "Jul 2026", "Sep 2026", "Nov 2026", "Jan 2027"};
        QList<QDateTime> years;
        QStringList yearLabels;
        for (int y = 2020; y <= 2030; ++y) {
            years << at(y, 1, 1);
            yearLabels << QString::number(y);
        }
        QTest::newRow("ten years") << german << at(2020, 1, 1) << at(2030, 1, 1) << years << yearLabels;
        QList<QDateTime> millennia;
        QStringList millenniumLabels;
        for (int y = 1000; y <= 9000; y += 1000) {
            millennia << at(y, 1, 1);
            millenniumLabels << QString::number(y);
        }
        // The whole calendar, years 1 to 9999, gets a mark every thousand years.
        QTest::newRow("the whole calendar")
            << german << at(1, 1, 1) << at(9999, 12, 31) << millennia << millenniumLabels;
    }
    void timeTicks()
    {
        QFETCH(QLocale, locale);
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QList<QDateTime>, moments);
        QFETCH(QStringList, labels);
        // A label's width is that of its longest line, so a date under a time costs no extra
        // width.
        const auto width = [](const QString& label) {
            qsizetype widest = 0;
            for (const QString& line : label.split(u'\n'))
                widest = std::max(widest, line.size());
            return 7.0 * widest;
        };
        // place works in days, as DateTime holds them, and is given the plot's width in pixels, a
        // width function for labels, and the locale.
        const QVector<TimeTick> ticks = TimeAxisTicks::place(DateTime::fromQDateTime(from).days(),
                                                             DateTime::fromQDateTime(to).days(), 700, width, locale);
        QList<QDateTime> placed;
        QStringList placedLabels;
        for (const TimeTick& tick : ticks) {
            placed << DateTime(tick.moment).toQDateTime();
            placedLabels << tick.label;
        }
        QCOMPARE(placedLabels, labels);
        QCOMPARE(placed, moments);
    }

    // Whatever the range and width: marks in order, inside the range, at round moments, labels that fit.
    void timeTicks_anyRange()
    {
        // A fixed seed makes the 2000 random cases the same each run.
        QRandomGenerator random(7);
        const QLocale locale(QLocale::Russian, QLocale::Russia);
        const auto width = [](const QString& label) {
            qsizetype widest = 0;
            for (const QString& line : label.split(u'\n'))
                widest = std::max(widest, line.size());
            return 6.5 * widest;
        };
        for (int i = 0; i < 2000; ++i) {
            const double from = 40000 + random.bounded(10000.0);
            // The exponent runs over [−5, 4), so spans go from 1e-5 of a day, under a second, to
            // nearly 1e4 days, about 27 years.
            const double span = std::pow(10.0, random.bounded(9.0) - 5.0); // about a second to thirty years
            const double pixels = 100 + random.bounded(1900.0);
            const QVector<TimeTick> ticks = TimeAxisTicks::place(from, from + span, pixels, width, locale);
            double widest = 0;
            for (qsizetype t = 0; t < ticks.size(); ++t) {
                const TimeTick& tick = ticks[t];
                // A millisecond expressed in days, allowed at each end of the range.
                const double slack = 1e-3 / 86400; // a millisecond
                QVERIFY(tick.moment >= from - slack && tick.moment <= from + span + slack);
                QVERIFY(t == 0 || tick.moment > ticks[t - 1].moment);
                const QTime time = DateTime(tick.moment).time();
                // Marks fall on whole seconds.
                QCOMPARE(time.msec(), 0);
                // Labels without a colon are dates, months or years, and such marks must fall at
                // midnight.
                if (!tick.label.contains(u':')) // a date, a month or a year: midnight
                    QCOMPARE(time, QTime(0, 0));
                widest = std::max(widest, width(tick.label));
            }
            // The spacing rule: the marks plus one more slot, each as wide as the widest label
            // plus the gap, must fit into the plot's width.
            QVERIFY((ticks.size() + 1) * (widest + TimeAxisTicks::kGap) <= pixels);
            // A range of some days on a common plot always gets some marks.
            if (span > 2 && pixels > 600)
                QVERIFY2(ticks.size() >= 2, qPrintable(QStringLiteral("%1 days, %2 px").arg(span).arg(pixels)));
        }
    }

    void timeTicks_nothingToMark_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("pixels");
        // Rows that give no mark: an empty or reversed range, a moment that is NaN or infinite, no
        // width, or a plot too narrow for any label.
        QTest::newRow("an empty range") << 45000.0 << 45000.0 << 700.0;
        QTest::newRow("a range turned round") << 45001.0 << 45000.0 << 700.0;
        QTest::newRow("not a number") << kNaN << 45000.0 << 700.0;
        QTest::newRow("infinite") << 45000.0 << kInf << 700.0;
        QTest::newRow("no width") << 45000.0 << 45030.0 << 0.0;
        QTest::newRow("too narrow for any label") << 45000.0 << 45030.0 << 50.0;
    }
    void timeTicks_nothingToMark()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, pixels);
        // Here a label's width counts all of its characters, and place is called without a locale.
        const auto width = [](const QString& label) { return 7.0 * label.size(); };
        QVERIFY(TimeAxisTicks::place(from, to, pixels, width).isEmpty());
    }

    // --- Thinning ---

    void decimation_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<int>("columns");

        QTest::newRow("noise") << noisyLine(1000, 0, 20) << 0.0 << 20.0 << 20;
        QVector<QPointF> rising;
        for (int i = 0; i < 1000; ++i)
            rising.append(QPointF(i, i));
        // On a rising line, the first and last point of each column are also its lowest and
        // highest.
        QTest::newRow("rising: first and last are the extremes") << rising << 0.0 << 999.0 << 10;
        QVector<QPointF> spikes(1000);
        for (int i = 0; i < 1000; ++i)
            spikes[i] = QPointF(i / 10.0, i == 537 ? 100.0 : i == 538 ? -100.0 : 0.0);
        QTest::newRow("a spike and a dip side by side") << spikes << 0.0 << 100.0 << 10;
        QTest::newRow("fewer points than columns") << noisyLine(10, 0, 9) << 0.0 << 9.0 << 100;
        // Zoomed to 30.05..60.05, the points on either side of the view must be kept as its
        // neighbours.
        QTest::newRow("zoomed in: neighbours outside kept") << noisyLine(1000, 0, 100) << 30.05 << 60.05 << 10;
        QTest::newRow("all points before the visible range") << noisyLine(50, 0, 10) << 20.0 << 30.0 << 10;
        QTest::newRow("all points after the visible range") << noisyLine(50, 40, 50) << 20.0 << 30.0 << 10;
        // 100000 points over 3652 days lie about 53 minutes apart, far more than 700 columns can
        // show.
        QTest::newRow("ten years, one point every 53 minutes")
            << noisyLine(100000, 43831, 43831 + 3652) << 43831.0 << 43831.0 + 3652 << 700;
        QTest::newRow("no points") << QVector<QPointF>() << 0.0 << 1.0 << 10;
    }
    void decimation()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(int, columns);
        // decimate is given the points, the visible moments and the column count.
        const QVector<QPointF> kept = ChartDecimator::decimate(points, xMin, xMax, columns);
        QVERIFY(isSubsequence(kept, points));

        // Outside the visible range: only the nearest point at each end.
        QVector<QPointF> visible;
        // before ends as the last point left of the view and after as the first point right of it,
        // which are the neighbours the thinning keeps.
        const QPointF* before = nullptr;
        const QPointF* after = nullptr;
        for (const QPointF& p : points) {
            if (p.x() < xMin)
                before = &p;
            else if (p.x() > xMax && !after)
                after = &p;
            else if (p.x() >= xMin && p.x() <= xMax)
                visible.append(p);
        }
        QVector<QPointF> keptVisible = kept;
        if (before) {
            // When a point lies before the view, the thinned list must begin with the nearest such
            // point.
            QVERIFY(!kept.isEmpty());
            QCOMPARE(kept.front(), *before);
            keptVisible.removeFirst();
        }
        if (after) {
            QVERIFY(!keptVisible.isEmpty());
            QCOMPARE(keptVisible.back(), *after);
            keptVisible.removeLast();
        }
        for (const QPointF& p : keptVisible)
            QVERIFY(p.x() >= xMin && p.x() <= xMax);

        // Per pixel column: first, last, lowest and highest kept, at most four in all.
        QVector<QVector<QPointF>> inColumn(columns), keptInColumn(columns);
        // A point's column is floor((x − xMin) / (xMax − xMin) × columns), clamped so that x =
        // xMax falls into the last column; over 0..20 in 20 columns, x = 7.5 goes to column 7 and
        // x = 20 to column 19.
        const auto columnOf = [&](double x) {
            return std::clamp(int(std::floor((x - xMin) / (xMax - xMin) * columns)), 0, columns - 1);
        };
        for (const QPointF& p : visible)
            inColumn[columnOf(p.x())].append(p);
        for (const QPointF& p : keptVisible)
            keptInColumn[columnOf(p.x())].append(p);
        for (int c = 0; c < columns; ++c) {
            const QVector<QPointF>& all = inColumn[c];
            const QVector<QPointF>& drawn = keptInColumn[c];
            QVERIFY(drawn.size() <= ChartDecimator::kPointsPerColumn);
            if (all.isEmpty()) {
                QVERIFY(drawn.isEmpty());
                continue;
            }
            // Two or fewer points in a column are kept as they are.
            if (all.size() <= 2)
                QCOMPARE(drawn, all);
            // Otherwise the first and last point of each column are kept, along with its lowest
            // and highest value.
            QCOMPARE(drawn.front(), all.front());
            QCOMPARE(drawn.back(), all.back());
            const auto byY = [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); };
            QCOMPARE(std::min_element(drawn.begin(), drawn.end(), byY)->y(),
                     std::min_element(all.begin(), all.end(), byY)->y());
            QCOMPARE(std::max_element(drawn.begin(), drawn.end(), byY)->y(),
                     std::max_element(all.begin(), all.end(), byY)->y());
        }
    }

    // --- The chart control ---

    void chart_drawsInTimeOrder_data()
    {
        QTest::addColumn<QVector<QPointF>>("input");
        QTest::addColumn<QVector<QPointF>>("inOrder");
        const QPointF a(45000.5, 8.1), b(45001.25, 8.3), c(45003, 7.9), d(45010, 8.0);
        // Newest first is how the history lists measurements; the chart sorts them by moment.
        QTest::newRow("newest first, as the history lists them")
            << QVector<QPointF>{d, c, b, a} << QVector<QPointF>{a, b, c, d};
        QTest::newRow("any order") << QVector<QPointF>{c, a, d, b} << QVector<QPointF>{a, b, c, d};
        QTest::newRow("already in order") << QVector<QPointF>{a, b, c, d} << QVector<QPointF>{a, b, c, d};
        const QPointF sameMoment(c.x(), 9.0);
        // The sort is stable: of two points at one moment, the one given first stays first.
        QTest::newRow("two at one moment keep their order")
            << QVector<QPointF>{a, sameMoment, c, b} << QVector<QPointF>{a, b, sameMoment, c};
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Points with a NaN or infinite moment or value, and the point at 3e6, are dropped.
        QTest::newRow("what cannot be drawn is left out")
            << QVector<QPointF>{d, QPointF(nan, 1), QPointF(45002, nan), QPointF(45002, kInf),
                                c, QPointF(3e6, 1), QPointF(-kInf, 1),   a}
            << QVector<QPointF>{a, c, d};
        QTest::newRow("nothing") << QVector<QPointF>() << QVector<QPointF>();
    }
    void chart_drawsInTimeOrder()
    {
        QFETCH(QVector<QPointF>, input);
        QFETCH(QVector<QPointF>, inOrder);
        LineChart chart;
        chart.resize(600, 300);
        chart.setPoints(input);
        QCOMPARE(chart.points(), inOrder);
        // Few points: every one reaches the line, in days along the time axis.
        QCOMPARE(lineOf(chart)->points(), QList<QPointF>(inOrder.cbegin(), inOrder.cend()));
        if (!inOrder.isEmpty()) {
            // Without a zoom, the time axis runs exactly from the first moment to the last.
            QCOMPARE(timeAxisOf(chart)->min(), inOrder.front().x());
            QCOMPARE(timeAxisOf(chart)->max(), inOrder.back().x());
        }
    }

    // The bottom axis marks round moments and says what they are.
    void chart_marksRoundMoments()
    {
        // The chart takes QLocale(), which is now German, so its labels use German date formats.
        const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        LineChart chart;
        chart.setLocale(QLocale());
        // A month of measurements at odd moments: the axis must not inherit their times of day.
        chart.setPoints(noisyLine(40, 46000.9375, 46030.4));
        // The zoom adds 10 % at each end, so the axis runs past the first and last moments.
        chart.resetAndZoom(90);
        showAt(chart, QSize(800, 300));
        QCategoryAxis* axis = timeAxisOf(chart);
        QVERIFY(axis);
        // Labels are placed at the category boundaries, so each tick's moment is where its label
        // shows.
        QCOMPARE(axis->labelsPosition(), QCategoryAxis::AxisLabelsPositionOnValue);
        const QVector<TimeTick>& ticks = chart.ticks();
        QVERIFY2(ticks.size() >= 3, qPrintable(QString::number(ticks.size())));
        const QStringList categories = axis->categoriesLabels();
        QCOMPARE(categories.size(), ticks.size());
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            const QDateTime moment = DateTime(ticks[i].moment).toQDateTime();
            QCOMPARE(moment.time(), QTime(0, 0));
            // Day marks carry only the date, in the dd.MM.yyyy form checked for German here.
            QCOMPARE(ticks[i].label, QLocale().toString(moment.date(), QStringLiteral("dd.MM.yyyy")));
            // Each category ends at its tick's moment, and the first starts at the axis minimum,
            // so the labels line up with the ticks.
            QCOMPARE(axis->endValue(categories[i]), ticks[i].moment);
            QVERIFY(ticks[i].moment >= axis->min() && ticks[i].moment <= axis->max());
        }
        QCOMPARE(axis->startValue(categories.front()), axis->min());

        // Two days on a wide plot: marks within the day, the same time on two days is two marks.
        chart.resize(1600, 300);
        chart.setPoints(noisyLine(10, 46000, 46002));
        // QTRY waits until the resize has been laid out and the chart has redrawn over more than
        // 1400 columns.
        QTRY_VERIFY(chart.drawnColumns() > 1400);
        QStringList labels;
        for (const TimeTick& tick : chart.ticks()) {
            QCOMPARE(DateTime(tick.moment).time().minute(), 0);
            labels << tick.label;
        }
        QVERIFY(labels.front().contains(u'\n')); // the date under the first time
        // The same hour on two days gives two labels of the same text, so there are fewer distinct
        // labels than marks.
        QVERIFY2(QSet<QString>(labels.begin(), labels.end()).size() < labels.size(), qPrintable(labels.join('|')));
        QCOMPARE(timeAxisOf(chart)->categoriesLabels().size(), labels.size());
    }

    void chart_withoutPointsShowsTheMomentsSetForItAndNoValues()
    {
        LineChart chart;
        // The month ends at its last second, 86399 of the 86400 seconds of the last day.
        const double first = 46000, last = 46030 + 86399.0 / 86400; // a month to its last second
        chart.setEmptyRange(first, last);
        chart.resetAndZoom(90);
        showAt(chart, QSize(800, 300));
        // A tenth of the span, the margin the 90 % zoom adds at each end.
        const double margin = (last - first) / 10;
        COMPARE_AXIS(chart.range(), ChartAxis::Bottom, first - margin, last + margin);
        QCOMPARE(timeAxisOf(chart)->min(), first - margin);
        QVERIFY(!chart.ticks().isEmpty());
        // With no points there are no values, so the value axis hides its labels.
        QVERIFY(!valueAxisOf(chart)->labelsVisible());

        // The first point shows at once, with its value.
        chart.setPoints({QPointF(46010.5, 8.2)});
        QVERIFY(valueAxisOf(chart)->labelsVisible());
        QVERIFY(chart.range().followsData());
        // One point gets half a day at each side, widened by a tenth of that span at each end: 0.6
        // in all; its values 8.2 ± 0.41 are widened alike to ± 0.492.
        COMPARE_AXIS(chart.range(), ChartAxis::Bottom, 46010.5 - 0.6, 46010.5 + 0.6);
        COMPARE_AXIS(chart.range(), ChartAxis::Left, 8.2 - 0.41 * 1.2, 8.2 + 0.41 * 1.2);
        QCOMPARE(lineOf(chart)->count(), 1);
    }

    void chart_drawsNoMoreThanThePlotShows()
    {
        LineChart chart;
        // Reversed, so the chart must sort 100000 points before thinning them.
        QVector<QPointF> tenYears = noisyLine(100000, 43831, 43831 + 3652);
        std::reverse(tenYears.begin(), tenYears.end());
        chart.setPoints(tenYears);
        showAt(chart, QSize(800, 300));
        QVERIFY(isAscending(chart.points()));

        VERIFY_DRAWN(chart);
        const int wide = chart.drawnColumns();
        // At 800 pixels wide, the plot must have more than 600 columns.
        QVERIFY(wide > 600);

        chart.resize(400, 300);
        // QTRY waits until the resize has been laid out and the chart redrawn.
        QTRY_VERIFY(chart.drawnColumns() < wide);
        VERIFY_DRAWN(chart);

        // Earlier: the last 5 % of the points leave the view, the nearest of them still drawn.
        chart.shiftHorizontal(-5);
        VERIFY_DRAWN(chart);
        // The last drawn point lies past the view's end: it is the neighbour that carries the line
        // to the edge.
        QVERIFY(chart.drawnPoints().back().x() > chart.range().axis(ChartAxis::Bottom).max);

        // Zoomed in to a fortnight, there is room for every point there.
        for (int i = 0; i < 25; ++i) {
            chart.zoom(110);
            VERIFY_DRAWN(chart);
        }
        const ChartAxisRange& x = chart.range().axis(ChartAxis::Bottom);
        QVERIFY(x.span() < 15);
        const auto visible = std::count_if(chart.points().begin(), chart.points().end(),
                                           [&](const QPointF& p) { return p.x() >= x.min && p.x() <= x.max; });
        // Every visible point is drawn, plus one neighbour at each end.
        QCOMPARE(chart.drawnPoints().size(), visible + 2);
    }

    void chart_followsItsDataSet()
    {
        FreshDatabase fresh;
        QVERIFY(fresh.isValid());
        Database db(fresh.path());
        // Inserts one measurement; the moment is written with six decimals, and the value as SQL,
        // so NULL can be passed.
        const auto measure = [&](int id, int parameter, const QString& value, double when) {
            db.execute(QStringLiteral("INSERT INTO MEASURES (ID, REF_P_TYPE, \"VALUE\", \"WHEN\", \"COMMENT\") "
                                      "VALUES (%1, %2, %3, %4, '')")
                           .arg(id)
                           .arg(parameter)
                           .arg(value)
                           .arg(when, 0, 'f', 6));
        };
        measure(1, 1, QStringLiteral("8.1"), 45000.25);
        measure(2, 1, QStringLiteral("8.3"), 45002.5);
        // A measurement without a value is left out of the chart.
        measure(3, 1, QStringLiteral("NULL"), 45003);
        measure(4, 1, QStringLiteral("7.9"), 45001);
        // The second parameter's measurement, which the chart shows only after switching below.
        measure(5, 2, QStringLiteral("420"), 45001);

        DataSet history(db, QStringLiteral("MeasuresQuery"), QString::fromUtf8(ParameterSql::MeasuresQuery));
        // The parameter and the moment range of the query; the range covers every measurement
        // inserted here.
        history.setParam(QStringLiteral("REF_P_TYPE"), 1);
        history.setParam(QStringLiteral("FROMDATE"), DateTime(0));
        history.setParam(QStringLiteral("TODATE"), DateTime(2958467.0083333333));
        history.open();
        LineChart chart;
        chart.bindTo(&history, QStringLiteral("WHEN"), QStringLiteral("VALUE"));
        const QVector<QPointF> first{{45000.25, 8.1}, {45001, 7.9}, {45002.5, 8.3}};
        // Sorted by moment, with the measurement that has no value and the one of the other
        // parameter left out.
        QCOMPARE(chart.points(), first);

        measure(6, 1, QStringLiteral("8.0"), 45004);
        // Reopening the data set is enough for the chart to take up the new measurement.
        history.reopen();
        QCOMPARE(chart.points().size(), 4);
        QCOMPARE(chart.points().back(), QPointF(45004, 8.0));

        history.setParam(QStringLiteral("REF_P_TYPE"), 2);
        history.reopen();
        QCOMPARE(chart.points(), QVector<QPointF>{QPointF(45001, 420)});
        history.close();
        // Closing the data set empties the chart.
        QVERIFY(chart.points().isEmpty());

        // Unbound, the chart no longer follows the data set when it opens again.
        chart.bindTo(nullptr, QString(), QString());
        history.open();
        QVERIFY(chart.points().isEmpty());

        // A data set that goes first leaves the chart usable.
        auto shortLived =
            std::make_unique<DataSet>(db, QStringLiteral("Other"), QString::fromUtf8(ParameterSql::MeasuresQuery));
        chart.bindTo(shortLived.get(), QStringLiteral("WHEN"), QStringLiteral("VALUE"));
        // The data set is destroyed while the chart is still bound to it; setPoints afterwards
        // must work.
        shortLived.reset();
        chart.setPoints(first);
        QCOMPARE(chart.points(), first);
    }

    void chart_title()
    {
        LineChart chart;
        // The title the chart has before one is set.
        QCOMPARE(chart.title(), QStringLiteral("Reef"));
        chart.setTitle(QStringLiteral("pH"));
        QCOMPARE(chart.title(), QStringLiteral("pH"));
        QCOMPARE(chart.chart()->title(), QStringLiteral("pH"));
    }

    void chart_renderToImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the chart's own size") << QSize(600, 300) << true;
        QTest::newRow("larger") << QSize(900, 450) << true;
        QTest::newRow("never shown") << QSize(600, 300) << false;
    }
    void chart_renderToImage()
    {
        QFETCH(QSize, size);
        QFETCH(bool, shown);
        LineChart chart;
        chart.setPoints(noisyLine(50, 45000, 45100));
        if (shown)
            showAt(chart, QSize(600, 300));
        else
            chart.resize(600, 300);
        // The image is drawn at the size asked for, even for a chart that was never shown.
        const QImage image = chart.renderToImage(size);
        QCOMPARE(image.size(), size);
        // The background starts from (138, 138, 255) at the top.
        QVERIFY(looksLike(image.pixelColor(2, 2), 138, 138, 255));
        QVERIFY(!looksLike(image.pixelColor(2, size.height() - 3), 138, 138, 255));
        // The line runs across the whole plot.
        int redLeft = 0, redRight = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (looksLike(image.pixelColor(x, y), 255, 0, 0))
                    ++(x < image.width() / 2 ? redLeft : redRight);
            }
        }
        QVERIFY2(redLeft > 100 && redRight > 100, qPrintable(QStringLiteral("%1 %2").arg(redLeft).arg(redRight)));
    }

    void chart_doubleClickIsSignalled()
    {
        LineChart chart;
        showAt(chart, QSize(400, 200));
        QSignalSpy spy(&chart, &LineChart::doubleClicked);
        // The double click is sent to the view's viewport, at its centre.
        QTest::mouseDClick(chart.view()->viewport(), Qt::LeftButton, {}, QPoint(200, 100));
        QCOMPARE(spy.count(), 1);
    }

    // However often the buttons are clicked, the time axis shows real moments in order.
    void chart_repeatedZoomKeepsTheDateAxisUsable_data()
    {
        QTest::addColumn<double>("percent");
        QTest::newRow("narrower") << 110.0;
        QTest::newRow("wider") << 90.0;
    }
    void chart_repeatedZoomKeepsTheDateAxisUsable()
    {
        QFETCH(double, percent);
        LineChart chart;
        chart.setPoints(noisyLine(30, 45000, 45030));
        chart.resize(600, 300);
        // 400 zooms in either direction run into the range's floor or ceiling.
        for (int i = 0; i < 400; ++i)
            chart.zoom(percent);
        const QCategoryAxis* axis = timeAxisOf(chart);
        QVERIFY(axis->min() < axis->max());
        // The axis ends must stay dates of the calendar, years 1 to 9999.
        QVERIFY(DateTime(axis->min()).date().year() >= 1 && DateTime(axis->max()).date().year() <= 9999);
        for (const TimeTick& tick : chart.ticks()) {
            QVERIFY(tick.moment >= axis->min() && tick.moment <= axis->max());
            QVERIFY(!tick.label.isEmpty());
        }
    }

    // --- The enlarged chart ---

    void enlarged_eachOpeningIsAWindowOfItsOwn()
    {
        LineChart chart;
        chart.setTitle(QStringLiteral("pH"));
        chart.setPoints(noisyLine(40, 45000, 45060));
        showAt(chart, QSize(520, 260));
        QWidget owner;

        // Each call opens a new window, with or without an owner, and none leaves the picture file
        // behind.
        QPointer<TGraphForm> first = TGraphForm::openEnlarged(chart, QStringLiteral("pH"), nullptr);
        QVERIFY(first);
        QVERIFY(!pictureFileExists());
        QPointer<TGraphForm> second = TGraphForm::openEnlarged(chart, QStringLiteral("pH"), &owner);
        QVERIFY(second);
        QVERIFY(first != second);
        QVERIFY(!pictureFileExists());
        QCOMPARE(graphFormCount(), 2);
        QCOMPARE(second->parentWidget(), &owner);

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        for (TGraphForm* form : {first.data(), second.data()}) {
            QVERIFY(form->isVisible());
            QVERIFY(form->isWindow());
            QVERIFY(!form->isModal());
            QCOMPARE(form->windowTitle(), QStringLiteral("pH"));
            QCOMPARE(form->size(), chart.size() + QSize(2, 28));
            // Equal minimum and maximum sizes fix the window's size.
            QCOMPARE(form->minimumSize(), form->maximumSize());
            QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
            QVERIFY(form->windowFlags() & Qt::WindowSystemMenuHint);
            // The frame's centre lies within 2 pixels, measured as Manhattan length, of the centre
            // of the available area of the primary screen.
            QVERIFY2((form->frameGeometry().center() - screen.center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 on %5,%6 %7x%8")
                                    .arg(form->x())
                                    .arg(form->y())
                                    .arg(form->frameGeometry().width())
                                    .arg(form->frameGeometry().height())
                                    .arg(screen.x())
                                    .arg(screen.y())
                                    .arg(screen.width())
                                    .arg(screen.height())));
            // The picture is the chart as drawn.
            const QImage picture = form->Image1->pixmap().toImage();
            // The picture shown is the chart's own size, whatever the window's frame adds.
            QCOMPARE(picture.size(), chart.size());
            QVERIFY(looksLike(picture.pixelColor(2, 2), 138, 138, 255));
        }

        // Closing releases the window.
        first->close();
        // Closing schedules a deferred delete; handling it destroys the window, and the QPointer
        // then reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second);
        second->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        // No file is left in the current folder once both windows are gone.
        QVERIFY(QDir::current().isEmpty());
    }

    void enlarged_windowLoadsAndDeletesThePictureFile()
    {
        QImage green(120, 80, QImage::Format_RGB32);
        green.fill(QColor(0, 160, 0));
        // The picture is written where the window reads it before the window is made; the
        // constructor loads it and deletes the file.
        QVERIFY(green.save(TGraphForm::pictureFilePath(), "BMP"));
        TGraphForm form(QStringLiteral("Ca"), QSize(120, 80));
        QVERIFY(!pictureFileExists());
        QVERIFY(form.hasPicture());
        QCOMPARE(form.Image1->size(), QSize(120, 80));
        QCOMPARE(form.Image1->pixmap().toImage().pixelColor(60, 40), QColor(0, 160, 0));
        // The window is the picture's 120 by 80 plus 2 and 28, as for the opened windows above.
        QCOMPARE(form.size(), QSize(122, 108));
        QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::black));

        // No file: an empty window, and no crash.
        TGraphForm empty(QStringLiteral("Ca"), QSize(120, 80));
        // Without the file the window is made without a picture.
        QVERIFY(!empty.hasPicture());
    }

    void enlarged_pictureThatCannotBeWrittenShowsNothing_data()
    {
        QTest::addColumn<bool>("folderInTheWay");
        QTest::addColumn<QSize>("chartSize");
        QTest::newRow("a folder of that name") << true << QSize(400, 200);
        QTest::newRow("a chart with no size") << false << QSize(0, 0);
    }
    void enlarged_pictureThatCannotBeWrittenShowsNothing()
    {
        QFETCH(bool, folderInTheWay);
        QFETCH(QSize, chartSize);
        // A folder with the picture file's name makes the file impossible to write.
        if (folderInTheWay)
            QVERIFY(QDir::current().mkdir(QStringLiteral("tmpgraph.bmp")));
        LineChart chart;
        chart.setPoints(noisyLine(40, 45000, 45060));
        chart.resize(chartSize);
        // When the picture cannot be written, no window is opened, none is left counted, and no
        // file of that name appears.
        QCOMPARE(TGraphForm::openEnlarged(chart, QStringLiteral("pH"), nullptr), nullptr);
        QCOMPARE(graphFormCount(), 0);
        QCOMPARE(QFileInfo(TGraphForm::pictureFilePath()).isFile(), false);
    }
};

QTEST_MAIN(ChartTest)
#include "ChartTest.moc"
