/*
 * Turns the whole-history switch and the two pickers' days into the moments used by the history
 * query and by the empty chart.
 */
#include "parameters/HistoryBounds.h"

#include <algorithm>

namespace {
// Past 31 December 9999, so every stored moment falls inside.
constexpr double kEndOfTime = 2958467.0083333333;
constexpr double kOneSecond = 1.0 / 86400.0;
} // namespace

HistoryPeriod HistoryBounds(bool wholeHistory, DateTime firstDay, DateTime lastDay)
{
    if (wholeHistory)
        return {DateTime(0.0), DateTime(kEndOfTime)};
    // Example: a last day D at 14:30 becomes D+1 at 14:30, then D+1 at midnight, then one second
    // less, D at 23:59:59.
    return {firstDay.datePart(), DateTime(lastDay.addDays(1).datePart().days() - kOneSecond)};
}

HistoryPeriod EmptyChartPeriod(DateTime firstDay, DateTime lastDay)
{
    // Pickers set the wrong way round are swapped, so the earlier day is always the start.
    return HistoryBounds(false, std::min(firstDay, lastDay), std::max(firstDay, lastDay));
}
