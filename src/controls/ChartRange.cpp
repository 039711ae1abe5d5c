/*
 * Keeps the four shown axis ranges of a chart. Data changes go through followData, which
 * recomputes the automatic axes from the stored extent or, after resetAndZoom, redoes the whole
 * fit. Every zoom and shift goes through showFixed, which either fixes an axis at the new range or
 * refuses the step. m_fitPercent marks the chart's own fit and is dropped by any step by hand that
 * moves an axis.
 */
#include "controls/ChartRange.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr ChartAxis kAllAxes[] = {ChartAxis::Bottom, ChartAxis::Top, ChartAxis::Left, ChartAxis::Right};
}

ChartRange::ChartRange()
{
    followData();
}

void ChartRange::setDataExtent(double xMin, double xMax, double yMin, double yMax)
{
    m_hasData = true;
    m_xMin = std::min(xMin, xMax);
    m_xMax = std::max(xMin, xMax);
    m_yMin = std::min(yMin, yMax);
    m_yMax = std::max(yMin, yMax);
    followData();
}

void ChartRange::clearData()
{
    m_hasData = false;
    m_xMin = m_emptyXMin;
    m_xMax = m_emptyXMax;
    m_yMin = 0.0;
    m_yMax = 1.0;
    followData();
}

void ChartRange::setEmptyExtent(double xMin, double xMax)
{
    m_emptyXMin = std::min(xMin, xMax);
    m_emptyXMax = std::max(xMin, xMax);
    // Only an empty chart uses the new moments at once; a chart with data keeps them until the
    // next clearData.
    if (!m_hasData)
        clearData();
}

void ChartRange::setHorizontalLimits(double lowest, double highest, double smallestSpan)
{
    m_horizontal = {lowest, highest, smallestSpan};
}

void ChartRange::setVerticalLimits(double lowest, double highest, double smallestSpan)
{
    m_vertical = {lowest, highest, smallestSpan};
}

void ChartRange::zoom(double percent)
{
    if (zoomAxes(percent))
        m_fitPercent.reset();
}

bool ChartRange::zoomAxes(double percent)
{
    bool moved = false;
    for (ChartAxis which : kAllAxes) {
        const ChartAxisRange& shown = axis(which);
        // For example, a range of 0..10 at 110 % gives d = 1 and a new range of 1..9, while 90 %
        // gives d = -1 and a new range of -1..11.
        const double d = shown.span() * (percent - 100.0) / 100.0;
        moved |= showFixed(which, shown.min + d, shown.max - d);
    }
    return moved;
}

void ChartRange::reset()
{
    m_fitPercent.reset();
    for (ChartAxisRange& a : m_axes)
        a.automatic = true;
    followData();
}

void ChartRange::resetAndZoom(double percent)
{
    reset();
    // zoomAxes is called directly rather than zoom(), so m_fitPercent, which is set just after, is
    // not reset here.
    zoomAxes(percent);
    m_fitPercent = percent;
}

void ChartRange::shiftHorizontal(double percent)
{
    shift(ChartAxis::Bottom, ChartAxis::Top, percent);
}

void ChartRange::shiftVertical(double percent)
{
    shift(ChartAxis::Left, ChartAxis::Right, percent);
}

void ChartRange::shift(ChartAxis first, ChartAxis second, double percent)
{
    bool moved = false;
    // Each axis of the pair moves by its own span, so each keeps its own range. For example, 0..10
    // shifted by +5 becomes 0.5..10.5.
    for (ChartAxis which : {first, second}) {
        const ChartAxisRange& shown = axis(which);
        const double s = shown.span() * percent / 100.0;
        moved |= showFixed(which, shown.min + s, shown.max + s);
    }
    if (moved)
        m_fitPercent.reset();
}

bool ChartRange::showFixed(ChartAxis which, double min, double max)
{
    const Limits& limits = limitsOf(which);
    // min < max also rejects NaN; the limits reject the infinities.
    if (!(min < max) || min < limits.lowest || max > limits.highest || !std::isfinite(max - min) ||
        max - min < limits.smallestSpan)
        return false;
    m_axes[index(which)] = {min, max, false};
    return true;
}

void ChartRange::followData()
{
    // Every axis, fixed or not, is recomputed and zoomed again. A zoom the limits refuse leaves
    // that axis at its automatic range.
    if (m_fitPercent) {
        // The chart's own view: shown again for the new data as it was made.
        for (ChartAxis which : kAllAxes)
            m_axes[index(which)] = automaticRange(which);
        zoomAxes(*m_fitPercent);
        return;
    }
    for (ChartAxis which : kAllAxes) {
        if (axis(which).automatic)
            m_axes[index(which)] = automaticRange(which);
    }
}

ChartAxisRange ChartRange::automaticRange(ChartAxis which) const
{
    const bool horizontal = isHorizontal(which);
    const double lo = horizontal ? m_xMin : m_yMin;
    const double hi = horizontal ? m_xMax : m_yMax;
    // For example, a single value of 20 on a value axis gives half = 1 and a range of 19..21. A
    // single moment of 45000 on a date axis gives 44999.5..45000.5.
    if (lo < hi)
        return {lo, hi, true};
    double half = horizontal ? kHalfDaySpan : std::abs(lo) * kRelativeValueSpan;
    // 0 (or a value so small that 5 % of it vanishes) still needs a span.
    if (!(lo - half < hi + half))
        half = kZeroValueSpan;
    return {lo - half, hi + half, true};
}

const ChartRange::Limits& ChartRange::limitsOf(ChartAxis which) const
{
    return isHorizontal(which) ? m_horizontal : m_vertical;
}
