#pragma once

#include "data/DateTime.h"
#include "data/Statement.h"

#include <QString>

class DataSet;

// Where a journal keeps its entries: the table, the field naming the entries'
// owner (none for the aquarium's own journal), and the statements that add,
// save and delete an entry, each under its program name.
struct JournalTable {
    struct NamedSql {
        const char* name;
        const char* sql;
    };
    const char* table;
    const char* ownerField;
    NamedSql add, update, remove;
};

// A journal's writes: dated entries with a text and at most one photo. Every
// writer of an entry goes through these operations (the journal tab, the
// measurement entry and the reminders for the aquarium's journal), and the
// list is re-opened where said so every view of it follows.
class Journal {
public:
    // The aquarium's journal (JOURNAL) and an inhabitant's (HJOURNAL).
    static const JournalTable Aquarium;
    static const JournalTable OfInhabitant;

    Journal(Database& db, const JournalTable& table, DataSet& list, DataSet& tempQuery);

    // The owner of a journal with owners: the list's parameter, and the owner
    // of the entries added from now on. The caller re-opens the list.
    void setOwner(int ownerId);

    // Adds an entry without a photo; returns its identifier. The list is re-opened, not positioned.
    int AddJournalEntry(DateTime eventTime, const QString& text);
    // Stores the text and photo reference of an entry; its moment never changes.
    void SaveJournalEntry(int id, const QString& text, const QString& photoReference);
    // Deletes the entry (its picture file stays) and re-opens the list.
    void DeleteJournalEntry(int id);

    DataSet& list() { return m_list; }

private:
    const JournalTable& m_table;
    DataSet& m_list;
    DataSet& m_tempQuery;
    Statement m_add;
    Statement m_update;
    Statement m_delete;
    int m_owner = 0;
};
