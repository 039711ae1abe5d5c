#pragma once

#include "data/DateTime.h"

struct HistoryPeriod {
    DateTime from;
    DateTime to;
};

// The moments the history shows: the whole history, or from midnight of the
// first day to 23:59:59 of the last.
HistoryPeriod HistoryBounds(bool wholeHistory, DateTime firstDay, DateTime lastDay);

// The moments the chart shows while the history is empty: the days of the
// pickers, from the earlier day's midnight to the end of the later day. In
// order, they are the history's bounds; for the whole history, whose bounds
// span the calendar, they are still the days the pickers show.
HistoryPeriod EmptyChartPeriod(DateTime firstDay, DateTime lastDay);
