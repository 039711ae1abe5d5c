#include "reminders/ReminderPeriods.h"

#include <cmath>

namespace {

// Later by a millisecond or more, the finest a moment holds: a moment worked
// out as the last completion plus a period equals the same moment read from
// the clock or the pickers, though the two doubles may differ in their last bit.
bool isLater(DateTime moment, DateTime than)
{
    return SpanMilliseconds(moment.days() - than.days()) > 0;
}

} // namespace

qint64 Period::hoursOf(double days, double hours)
{
    return std::llround(days * 24.0 + hours);
}

Period Period::fromHours(qint64 hours)
{
    return {int(hours / 24), int(hours % 24)};
}

void CouplePeriods(Period& minimum, Period& maximum, ChangedPeriod changed)
{
    if (minimum.totalHours() <= maximum.totalHours())
        return;
    if (changed == ChangedPeriod::Minimum)
        maximum = minimum;
    else
        minimum = maximum;
}

DateTime MinimumMoment(DateTime lastDone, qint64 intervalHours)
{
    return lastDone.addHours(double(intervalHours));
}

DateTime CriticalMoment(DateTime lastDone, qint64 criticalHours)
{
    return lastDone.addHours(double(criticalHours));
}

QString StatusMark(DateTime now, DateTime lastDone, qint64 intervalHours, qint64 criticalHours)
{
    if (isLater(now, CriticalMoment(lastDone, criticalHours)))
        return QStringLiteral("!!!");
    if (isLater(now, MinimumMoment(lastDone, intervalHours)))
        return QStringLiteral("!");
    return QString();
}

DaysAndHours CompletionElapsed(DateTime lastDone, DateTime doneAt)
{
    return SplitDays(doneAt.days() - lastDone.days());
}
