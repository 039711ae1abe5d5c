#pragma once

#include "reminders/OneTimeReminders.h"
#include "reminders/PeriodicReminders.h"
#include "reminders/ReminderMoments.h"

class ReminderDataSets;

// The reminders' logic as the main window holds it: the one-time and the
// periodic reminders over the main window's lists, the moments those lists
// publish for the monitor, and the refresh that keeps their computed columns
// current.
class Reminders {
public:
    Reminders(Database& db, ReminderDataSets& lists, DataSet& tempQuery, Journal& journal, const Clock& clock,
              const WordLookup& word);
    Reminders(const Reminders&) = delete;
    Reminders& operator=(const Reminders&) = delete;

    OneTimeReminders& oneTime() { return m_oneTime; }
    PeriodicReminders& periodic() { return m_periodic; }
    const ReminderMoments& moments() const { return m_moments; }

    // True only while RefreshLists runs: the editors of the reminders tab then
    // keep what the user has typed instead of following the current rows.
    bool refreshing() const { return m_refreshing; }
    // Re-opens the pending one-time list and then the periodic list, each
    // back on the row that was current, so their computed columns and the
    // published moments follow the time. The done lists are left alone.
    void RefreshLists();

private:
    ReminderMoments m_moments;
    OneTimeReminders m_oneTime;
    PeriodicReminders m_periodic;
    bool m_refreshing = false;
};
