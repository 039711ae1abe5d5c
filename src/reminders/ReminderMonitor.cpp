/*
 * Raises the reminder alarms from a periodic tick, reading only the moments the lists last
 * published through the host and comparing them with the clock. The host shows or hides the
 * warning, opens an alarm window or blinks the tray icon.
 */
#include "reminders/ReminderMonitor.h"

#include "services/Clock.h"

ReminderMonitor::ReminderMonitor(const Clock& clock, MonitorHost& host)
    : m_clock(clock)
    , m_host(host)
{}

void ReminderMonitor::tick()
{
    warningStep();
    alarmStep(m_host.moments().oneTimePending, m_host.moments().nextOneTimeAt, [this] { m_host.showOneTimeAlarm(); });
    // Read again: the one-time window's closing re-opened the lists.
    alarmStep(m_host.moments().periodicPending, m_host.moments().nextPeriodicAt,
              [this] { m_host.showPeriodicAlarm(); });
    startMinimizedStep();
}

void ReminderMonitor::warningStep()
{
    const ReminderMoments& m = m_host.moments();
    // A moment exactly equal to now neither shows nor hides the warning.
    if (m.periodicPending && !m_host.isWarningShown() && m_clock.now() > m.criticalAt)
        m_host.showWarning(m.criticalText);
    // With no periodic reminder the critical moment lies beyond every date.
    if (m_host.isWarningShown() && m_clock.now() < m.criticalAt)
        m_host.hideWarning();
}

template <class ShowAlarm> void ReminderMonitor::alarmStep(bool pending, DateTime dueAfter, ShowAlarm showAlarm)
{
    if (!pending || !(m_clock.now() > dueAfter))
        return;
    if (m_host.isHiddenInTray())
        m_host.blinkTray();
    else
        showAlarm();
}

void ReminderMonitor::startMinimizedStep()
{
    if (!m_startMinimizedPending)
        return;
    // The flag is cleared before the setting is read, so the setting is applied on the first tick
    // only, whatever it holds.
    m_startMinimizedPending = false;
    if (m_host.startsMinimized())
        m_host.hideToTray();
}
