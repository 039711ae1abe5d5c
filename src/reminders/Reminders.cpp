/*
 * Builds the one-time and the periodic reminders over the main window's lists, both sharing one
 * set of published moments, and re-opens the pending one-time list and the periodic list while a
 * flag marks the refresh as running.
 */
#include "reminders/Reminders.h"

#include "data/DataSet.h"
#include "reminders/ReminderDataSets.h"

namespace {

// Re-opens the list and positions it on the row that was current.
void reopenOnCurrentRow(DataSet& list)
{
    // The ID is taken before the re-opening so the same row can be found again afterwards.
    const int id = list.asInt(QStringLiteral("ID"));
    list.reopen();
    list.locate(id);
}

} // namespace

Reminders::Reminders(Database& db, ReminderDataSets& lists, DataSet& tempQuery, Journal& journal, const Clock& clock,
                     const WordLookup& word)
    : m_oneTime(db, lists.RazRemQuery, lists.RazRemDoneQuery, tempQuery, journal, m_moments, clock, word)
    , m_periodic(db, lists.PerRemQuery, lists.PerRemDoneQuery, tempQuery, journal, m_moments, clock, word)
{}

void Reminders::RefreshLists()
{
    // Down again however the re-opening ends.
    struct Refreshing {
        bool& flag;
        explicit Refreshing(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Refreshing() { flag = false; }
    } refreshing(m_refreshing);
    reopenOnCurrentRow(m_oneTime.pending());
    reopenOnCurrentRow(m_periodic.list());
}
