/*
 * Places time-axis marks by trying fixed steps from finest to coarsest. place skips any step whose
 * estimated mark count exceeds the 20-pixel slots, momentsOf lists the step's round moments as day
 * numbers, and ticksOf labels them. The first step whose widest label fits with gaps wins.
 */
#include "controls/TimeAxisTicks.h"

#include "data/DateTime.h"
#include "data/LocaleFormat.h"

#include <algorithm>
#include <cmath>

namespace {
// The order of Unit indexes kDays and, for its first three units, kUnitSeconds; reordering it
// breaks both tables.
enum class Unit { Second, Minute, Hour, Day, Week, Month, Year };

struct Step {
    Unit unit;
    int count;
};

// The usual steps, finest first.
constexpr Step kSteps[] = {
    {Unit::Second, 1},  {Unit::Second, 2},  {Unit::Second, 5}, {Unit::Second, 10}, {Unit::Second, 15},
    {Unit::Second, 30}, {Unit::Minute, 1},  {Unit::Minute, 2}, {Unit::Minute, 5},  {Unit::Minute, 10},
    {Unit::Minute, 15}, {Unit::Minute, 30}, {Unit::Hour, 1},   {Unit::Hour, 2},    {Unit::Hour, 3},
    {Unit::Hour, 6},    {Unit::Hour, 12},   {Unit::Day, 1},    {Unit::Day, 2},     {Unit::Week, 1},
    {Unit::Week, 2},    {Unit::Month, 1},   {Unit::Month, 2},  {Unit::Month, 3},   {Unit::Month, 6},
    {Unit::Year, 1},    {Unit::Year, 2},    {Unit::Year, 5},   {Unit::Year, 10},   {Unit::Year, 20},
    {Unit::Year, 50},   {Unit::Year, 100},  {Unit::Year, 200}, {Unit::Year, 500},  {Unit::Year, 1000},
    {Unit::Year, 2000}, {Unit::Year, 5000},
};

// No label is narrower than this: steps that would need more marks are not tried.
constexpr double kNarrowestSlot = 20.0;
constexpr qint64 kSecondsPerDay = 86400;
// A moment read back from days is a round moment give or take this much (days
// hold about a microsecond at today's dates): a mark at either end of the range
// is not lost to it.
constexpr double kSlackSeconds = 1e-3;
constexpr double kSlackDays = kSlackSeconds / kSecondsPerDay;

double approximateDays(Step step)
{
    // Months and years use average lengths here: these only estimate the mark count, and the marks
    // themselves come from momentsOf.
    static constexpr double kDays[] = {1.0 / 86400, 1.0 / 1440, 1.0 / 24, 1, 7, 30.44, 365.25};
    return kDays[int(step.unit)] * step.count;
}

qint64 floorMod(qint64 a, qint64 b)
{
    // C++ % keeps the sign of a, so -9 % 7 is -2; adding b gives 5, which lies in 0..b-1 for a
    // positive b.
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

double daysOf(const QDate& date)
{
    return DateTime::fromDate(date).days();
}

// The round moments of a step from..to, in days.
QVector<double> momentsOf(Step step, double from, double to, const QLocale& locale)
{
    QVector<double> moments;
    switch (step.unit) {
    case Unit::Second:
    case Unit::Minute:
    case Unit::Hour: {
        // Whole multiples of the step from 1899-12-30 00:00 fall on whole multiples from every midnight.
        static constexpr qint64 kUnitSeconds[] = {1, 60, 3600};
        const qint64 stepSeconds = kUnitSeconds[int(step.unit)] * step.count;
        // Example: from 0.26 days is 22464 s; with 1-hour steps, ceil(22464 / 3600) is 7, so the
        // first mark is at 25200 s, 07:00.
        const double first = from * kSecondsPerDay - kSlackSeconds, last = to * kSecondsPerDay + kSlackSeconds;
        for (auto k = qint64(std::ceil(first / stepSeconds)); double(k * stepSeconds) <= last; ++k)
            moments.append(double(k * stepSeconds) / kSecondsPerDay);
        break;
    }
    case Unit::Day:
    case Unit::Week: {
        const qint64 stepDays = step.unit == Unit::Week ? 7 * step.count : step.count;
        // 1899-12-30, day 0, was a Saturday: the first day of a week is this many days later.
        const qint64 anchor = step.unit == Unit::Week ? floorMod(int(locale.firstDayOfWeek()) - Qt::Saturday, 7) : 0;
        const auto first = qint64(std::ceil(from - kSlackDays));
        // Moves first forward to a day congruent to anchor. From 10.5 with weekly steps, first is
        // 11 and floorMod(2 - 11, 7) is 5, giving day 16. Day steps use anchor 0.
        for (qint64 day = first + floorMod(anchor - first, stepDays); double(day) <= to + kSlackDays; day += stepDays)
            moments.append(double(day));
        break;
    }
    case Unit::Month: {
        const QDate start = DateTime(from).date();
        QDate month(start.year(), start.month(), 1);
        // The first of from's month lies before the range unless from falls on it, and then the
        // next month starts the search.
        if (daysOf(month) < from - kSlackDays)
            month = month.addMonths(1);
        // Rounds up to a month whose number minus one is a multiple of the step: with 3-month
        // steps, May moves on floorMod(-4, 3) = 2 months to July.
        month = month.addMonths(int(floorMod(1 - month.month(), step.count)));
        for (; month.isValid() && daysOf(month) <= to + kSlackDays; month = month.addMonths(step.count))
            moments.append(daysOf(month));
        break;
    }
    case Unit::Year: {
        int year = DateTime(from).date().year();
        if (daysOf(QDate(year, 1, 1)) < from - kSlackDays)
            ++year;
        // Rounds up to a multiple of the step: a year ending in 3 with 5-year steps moves on
        // floorMod(-year, 5) = 2 years.
        year += int(floorMod(-year, step.count));
        for (QDate date(year, 1, 1); date.isValid() && daysOf(date) <= to + kSlackDays;
             date = date.addYears(step.count))
            moments.append(daysOf(date));
        break;
    }
    }
    return moments;
}

QVector<TimeTick> ticksOf(Step step, double from, double to, const QLocale& locale)
{
    const QVector<double> moments = momentsOf(step, from, to, locale);
    QVector<TimeTick> ticks;
    ticks.reserve(moments.size());
    const QString dateFormat = LocaleFormat::shortDate(locale);
    const QString timeFormat = step.unit == Unit::Second
                                   ? LocaleFormat::longTime(locale)
                                   : LocaleFormat::withoutTimeZone(locale.timeFormat(QLocale::ShortFormat));
    // previous starts as a null QDate, which differs from the first mark's date, so the first time
    // label gets its date too.
    QDate previous;
    for (double moment : moments) {
        const DateTime at(moment);
        const QDate date = at.date();
        QString label;
        switch (step.unit) {
        case Unit::Year:
            label = locale.toString(date, QStringLiteral("yyyy"));
            break;
        case Unit::Month:
            label = locale.standaloneMonthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    locale.toString(date, QStringLiteral("yyyy"));
            break;
        case Unit::Week:
        case Unit::Day:
            label = locale.toString(date, dateFormat);
            break;
        default:
            label = locale.toString(at.time(), timeFormat);
            if (date != previous)
                label += QLatin1Char('\n') + locale.toString(date, dateFormat);
            break;
        }
        previous = date;
        ticks.append({moment, label});
    }
    return ticks;
}
} // namespace

QVector<TimeTick> TimeAxisTicks::place(double from, double to, double pixels, const LabelWidth& labelWidth,
                                       const QLocale& locale)
{
    if (!std::isfinite(from) || !std::isfinite(to) || !(from < to) || !(pixels > 0))
        return {};
    const double mostSlots = pixels / kNarrowestSlot;
    for (const Step step : kSteps) {
        // Over one day, 1-hour steps estimate 24 + 1 = 25 marks, which fits 40 slots (800 pixels),
        // while 30-minute steps estimate 49 and are skipped.
        if ((to - from) / approximateDays(step) + 1 > mostSlots)
            continue;
        QVector<TimeTick> ticks = ticksOf(step, from, to, locale);
        double widest = 0.0;
        for (const TimeTick& tick : ticks)
            widest = std::max(widest, labelWidth(tick.label));
        // With 50-pixel labels, 25 hourly marks need 26 × 74 = 1924 pixels, too many for 800;
        // 3-hour steps give 9 marks needing 740 and are chosen.
        if ((ticks.size() + 1) * (widest + kGap) <= pixels)
            return ticks;
    }
    return {};
}
