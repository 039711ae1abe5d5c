#pragma once

#include "data/DateTime.h"
#include "data/HookList.h"
#include "data/Statement.h"
#include "reminders/ReminderTexts.h"

#include <functional>
#include <vector>

class Clock;
class DataSet;
class Journal;
struct ReminderMoments;

// A row of the reminder list as the alarm and completion window takes it.
struct PeriodicReminder {
    int id = 0;
    QString text;
    QString journalRecord;
    DateTime remindAt;
    int minPeriodHours = 0;
    int maxPeriodHours = 0;
    DateTime lastDone;
};

// Periodic reminders: a recurring task with the moment of its last
// completion, a minimum and a maximum period (whole hours) and the moment of
// its next reminder. The list (earliest next reminder first) carries the
// computed columns WARNING (the status mark), INTER, CINTER and LEFT, and
// publishes each time it opens the earliest next moment and the earliest
// critical moment with its reminder. Completions go to the history, which
// carries the computed column INTER.
class PeriodicReminders {
public:
    PeriodicReminders(Database& db, DataSet& list, DataSet& history, DataSet& tempQuery, Journal& journal,
                      ReminderMoments& moments, const Clock& clock, WordLookup word);
    PeriodicReminders(const PeriodicReminders&) = delete;
    PeriodicReminders& operator=(const PeriodicReminders&) = delete;

    // Adds a reminder; the list is re-opened (not positioned on it).
    int AddPeriodicReminder(const QString& text, DateTime remindAt, DateTime lastDone, qint64 minimumHours,
                            qint64 maximumHours, const QString& journalText);
    // Changes a reminder; the list is re-opened on it.
    void UpdatePeriodicReminder(int id, const QString& text, DateTime remindAt, DateTime lastDone, qint64 minimumHours,
                                qint64 maximumHours, const QString& journalText);
    // Deletes a reminder (its history stays); the list is re-opened.
    void DeletePeriodicReminder(int id);
    // Records a completion: a history row with the time since lastDone, the
    // reminder's last completion moved to doneAt and its next reminder to
    // nextAt, and an aquarium journal entry when journalText is not empty.
    // All of it or nothing is written. Then the warning is switched off; the
    // monitor shows it again if another reminder is still past its critical
    // moment. The history keeps the first 25 characters of each text. The
    // caller re-opens the lists.
    void CompletePeriodicReminder(int id, const QString& text, DateTime lastDone, DateTime doneAt, DateTime nextAt,
                                  const QString& journalText);
    // Moves only the next reminder. The caller re-opens the lists.
    void PostponePeriodicReminder(int id, DateTime remindAt);
    // Deletes a history row; the history is re-opened.
    void DeleteCompletionRecord(int id);

    // The list's current row (empty when it has none).
    PeriodicReminder current() const;

    // What switches the main window's blinking warning off, set by whoever shows it.
    void setWarningOff(std::function<void()> warningOff) { m_warningOff = std::move(warningOff); }

    // The window that completes a reminder, set by whoever builds it: shown
    // modally for a reminder, it returns once it has closed.
    using CompletionWindow = std::function<void(const PeriodicReminder&)>;
    void setCompletionWindow(CompletionWindow window) { m_completionWindow = std::move(window); }
    // Shows the completion window for the list's current row; once it has
    // closed, the history and then the list are re-opened. Without a window
    // or a row nothing happens. Returns whether the window was shown.
    bool ShowCompletionWindow();
    // Reads the history and then the list again, after a reminder was done
    // or postponed elsewhere.
    void reopenLists();

    DataSet& list() { return m_list; }
    DataSet& history() { return m_history; }

private:
    void beforeOpen();
    void computeRow();
    void publish();
    void computeHistoryRow();

    Database& m_db;
    DataSet& m_list;
    DataSet& m_history;
    DataSet& m_tempQuery;
    Journal& m_journal;
    ReminderMoments& m_moments;
    const Clock& m_clock;
    UnitWords m_listWords;
    UnitWords m_historyWords;
    DateTime m_openedAt;
    // The fields the hooks read and write, looked up at the first row of each opening.
    struct ListFields {
        int id = -1, reminder = -1, remindAt = -1, interval = -1, criticalInterval = -1, lastDone = -1, warning = -1,
            inter = -1, cinter = -1, left = -1;
    } m_fields;
    struct HistoryFields {
        int days = -1, hours = -1, inter = -1;
    } m_historyFields;
    Statement m_add, m_update, m_delete, m_remindLater, m_insertDone, m_complete, m_deleteDone;
    std::function<void()> m_warningOff;
    CompletionWindow m_completionWindow;
    std::vector<Subscription> m_hooks;
};
