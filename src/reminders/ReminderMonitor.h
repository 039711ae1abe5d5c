#pragma once

#include "data/DateTime.h"
#include "reminders/ReminderMoments.h"

#include <QString>

class Clock;

// What a tick of the monitor acts on: the warning picture, the tray, the
// alarm windows and the start-minimised setting. The main window provides it.
class MonitorHost {
public:
    virtual ~MonitorHost() = default;

    // As the lists last published them; an alarm window re-opens the lists,
    // so a later step reads new values.
    virtual const ReminderMoments& moments() const = 0;
    // The main window is hidden in the tray, where only the icon can tell.
    virtual bool isHiddenInTray() const = 0;
    virtual bool isWarningShown() const = 0;
    // Shows the blinking warning with the hint, then re-opens the periodic
    // list so that its status marks are computed again.
    virtual void showWarning(const QString& hint) = 0;
    virtual void hideWarning() = 0;
    // A reminder is due while the window is hidden: the icon blinks.
    virtual void blinkTray() = 0;
    // Shows the alarm window of the first reminder of that list and returns
    // once it has closed and the lists are open again.
    virtual void showOneTimeAlarm() = 0;
    virtual void showPeriodicAlarm() = 0;
    // The stored start-minimised setting: true only for the number 1.
    virtual bool startsMinimized() = 0;
    virtual void hideToTray() = 0;
};

// The reminder monitor: every few seconds it compares the current moment
// with the published moments, shows the warning picture past a critical
// moment and puts the earliest due reminder in front of the user. Its first
// tick also applies the start-minimised setting. It only reads what the lists
// published, so a tick with nothing due costs no database work.
class ReminderMonitor {
public:
    ReminderMonitor(const Clock& clock, MonitorHost& host);

    // One tick, in this order: the warning picture; a due one-time reminder;
    // a due periodic reminder (after a one-time alarm of the same tick, on
    // the values its closing published); the start-minimised setting, once,
    // after any alarm of this tick. A moment equal to now is not yet due.
    void tick();

    bool isStartMinimizedPending() const { return m_startMinimizedPending; }

private:
    void warningStep();
    // Shows or signals the alarm when the list has a reminder past its moment.
    template <class ShowAlarm> void alarmStep(bool pending, DateTime dueAfter, ShowAlarm showAlarm);
    void startMinimizedStep();

    const Clock& m_clock;
    MonitorHost& m_host;
    bool m_startMinimizedPending = true;
};
