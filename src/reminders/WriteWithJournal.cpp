#include "reminders/WriteWithJournal.h"

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "data/Transaction.h"
#include "journal/Journal.h"

void WriteWithJournal(Database& db, Journal& journal, const std::function<void()>& writes)
{
    try {
        Transaction transaction(db);
        writes();
        transaction.commit();
    } catch (const DatabaseError&) {
        // Rolled back by now: the transaction's scope has ended.
        DataSet& list = journal.list();
        if (list.isOpen()) {
            try {
                list.reopen();
            } catch (const DatabaseError&) {
                // The first error is the one to tell.
            }
        }
        throw;
    }
}
