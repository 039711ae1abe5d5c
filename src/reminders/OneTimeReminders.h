#pragma once

#include "data/DateTime.h"
#include "data/HookList.h"
#include "data/Statement.h"
#include "reminders/ReminderTexts.h"

#include <vector>

class Clock;
class DataSet;
class Journal;
struct ReminderMoments;

// A row of the pending list as the alarm window takes it.
struct OneTimeReminder {
    int id = 0;
    QString text;
    DateTime remindAt;
};

// One-time reminders: a text and a moment, pending until completed, then kept
// in the history. The pending list (earliest moment first) carries the
// computed column LEFT and publishes the earliest pending moment each time it
// opens; the done list holds the completed ones.
class OneTimeReminders {
public:
    OneTimeReminders(Database& db, DataSet& pending, DataSet& done, DataSet& tempQuery, Journal& journal,
                     ReminderMoments& moments, const Clock& clock, WordLookup word);
    OneTimeReminders(const OneTimeReminders&) = delete;
    OneTimeReminders& operator=(const OneTimeReminders&) = delete;

    // Adds a pending reminder; the pending list is re-opened on it.
    int AddOneTimeReminder(const QString& text, DateTime remindAt);
    // Changes a pending reminder; the pending list is re-opened on it.
    void UpdateOneTimeReminder(int id, const QString& text, DateTime remindAt);
    // Marks the reminder done at doneAt. The caller re-opens the lists.
    void CompleteOneTimeReminder(int id, DateTime doneAt);
    // The same, and an aquarium journal entry at doneAt when the text is not
    // empty: both or neither are written.
    void CompleteOneTimeReminder(int id, DateTime doneAt, const QString& journalText);
    // Moves a pending reminder's moment. The caller re-opens the lists.
    void PostponeOneTimeReminder(int id, DateTime remindAt);
    // Deletes a pending or a done reminder. The caller re-opens the list it deleted from.
    void DeleteOneTimeReminder(int id);

    // The pending list's current row (empty when it has none).
    OneTimeReminder current() const;

    DataSet& pending() { return m_pending; }
    DataSet& done() { return m_done; }

private:
    void computeLeft();
    void publish();

    DataSet& m_pending;
    DataSet& m_done;
    DataSet& m_tempQuery;
    Journal& m_journal;
    ReminderMoments& m_moments;
    const Clock& m_clock;
    UnitWords m_words;
    DateTime m_openedAt;
    // The fields the hook reads and writes, looked up at the first row of each opening.
    int m_remindAtField = -1;
    int m_leftField = -1;
    Statement m_add, m_update, m_complete, m_postpone, m_delete;
    std::vector<Subscription> m_hooks;
};
