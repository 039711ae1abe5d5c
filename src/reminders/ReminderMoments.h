#pragma once

#include "data/DateTime.h"

#include <QString>

// What the reminder lists publish each time they are opened, for the monitor
// that raises their alarms: the earliest pending one-time moment, the
// earliest next periodic moment, and the earliest critical moment of the
// periodic reminders with the reminder that gave it. A moment is meaningful
// only while its list has rows.
struct ReminderMoments {
    // The critical moment when there is none: beyond every date.
    static constexpr DateTime kNoCriticalMoment{1e18};

    bool oneTimePending = false;
    DateTime nextOneTimeAt;
    bool periodicPending = false;
    DateTime nextPeriodicAt;
    DateTime criticalAt = kNoCriticalMoment;
    QString criticalText;
    int criticalId = 0;
};
