#pragma once

#include "data/DateTime.h"
#include "data/Statement.h"

#include <QString>

class DataSet;

// The notes' logic: named plain texts with the moment of their last save.
// Names need not be unique. Every write leaves the table of notes open on
// the note written (on its first note after a delete).
class Notes {
public:
    // The identifier of the new note, or the text of the message that refused it.
    struct CreateResult {
        int id = 0;
        int refusedWith = 0;
        bool created() const { return refusedWith == 0; }
    };

    // table: the main window's MemosTable; tempQuery: its scratch query.
    Notes(Database& db, DataSet& table, DataSet& tempQuery);

    // A new empty note under this name, made at `now`; refused with text
    // 1011 when the name is empty.
    CreateResult CreateNote(const QString& name, DateTime now);
    // Stores the note's text and `now` as its last change. The table is
    // closed while the text is written and opened again on the note, also
    // when the write fails (the error goes on to the caller).
    void SaveNoteText(int id, const QString& text, DateTime now);
    // Gives the note another name; its last change stays. The table is
    // opened again on the note, as for a save.
    void RenameNote(int id, const QString& name);
    // Deletes the note and opens the table again on its first note.
    void DeleteNote(int id);

    // The question before a delete: its beginning (text 1010) followed by
    // the note's name, a double quote, a space and a question mark.
    static QString DeleteQuestion(const QString& beginning, const QString& name);

    DataSet& table() { return m_table; }

private:
    // Closes the table, runs the statement and opens the table on the note
    // again, whether the statement ran or failed.
    void writeClosed(Statement& statement, int id);

    DataSet& m_table;
    DataSet& m_tempQuery;
    Statement m_add;
    Statement m_updateText;
    Statement m_updateName;
    Statement m_delete;
};
