#pragma once

#include "data/DateTime.h"
#include "reminders/ReminderTexts.h"

#include <QString>

// A period as the editor shows it: whole days and hours beyond them. It is
// stored as one count of hours, days × 24 + hours.
struct Period {
    int days = 0;
    int hours = 0;

    // The stored count, rounded to a whole number of hours.
    static qint64 hoursOf(double days, double hours);
    qint64 totalHours() const { return qint64(days) * 24 + hours; }
    // The stored count shown back: days = hours div 24, hours = hours mod 24.
    static Period fromHours(qint64 hours);

    friend bool operator==(const Period&, const Period&) = default;
};

// The limits of each period in the editor.
namespace PeriodLimits {
inline constexpr int kMaxDays = 10000;
inline constexpr int kMaxHours = 23;
} // namespace PeriodLimits

// After the user changed one of the two periods, the minimum never exceeds
// the maximum: the other period takes the changed one's days and hours.
enum class ChangedPeriod { Minimum, Maximum };
void CouplePeriods(Period& minimum, Period& maximum, ChangedPeriod changed);

// The moments a periodic reminder derives from its last completion.
DateTime MinimumMoment(DateTime lastDone, qint64 intervalHours);
DateTime CriticalMoment(DateTime lastDone, qint64 criticalHours);

// The status mark: "!!!" past the critical moment, otherwise "!" past the
// minimum moment, otherwise empty. Both comparisons are strict.
QString StatusMark(DateTime now, DateTime lastDone, qint64 intervalHours, qint64 criticalHours);

// The days and hours a completion records: from the last completion to this one.
DaysAndHours CompletionElapsed(DateTime lastDone, DateTime doneAt);
