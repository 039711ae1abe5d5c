/*
 * Carries out the note writes the notes tab asks for, through four prepared statements on the
 * memos table, and leaves the shared notes list positioned afterwards. Creating and deleting
 * reopen the list. Saving text and renaming go through writeClosed, which closes the list around
 * the statement and opens it again on the note. The scratch query is used only by NextId when a
 * note is created.
 */
#include "notes/Notes.h"

#include "data/DataSet.h"
#include "data/DatabaseError.h"
#include "data/NextId.h"
#include "notes/NoteStatements.h"

namespace {
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

Notes::Notes(Database& db, DataSet& table, DataSet& tempQuery)
    : m_table(table)
    , m_tempQuery(tempQuery)
    , m_add(db, QStringLiteral("AddMemosQuery"), fromUtf8(NoteSql::AddMemosQuery))
    , m_updateText(db, QStringLiteral("UpdateMemosQuery"), fromUtf8(NoteSql::UpdateMemosQuery))
    , m_updateName(db, QStringLiteral("UpdateMemonameQuery"), fromUtf8(NoteSql::UpdateMemonameQuery))
    , m_delete(db, QStringLiteral("DeleteMemosQuery"), fromUtf8(NoteSql::DeleteMemosQuery))
{}

Notes::CreateResult Notes::CreateNote(const QString& name, DateTime now)
{
    // Nothing is written for an empty name; the caller shows text 1011.
    if (name.isEmpty())
        return {0, 1011};
    // The new identifier comes from NextId over the MEMOS table, read through the scratch query.
    const int id = NextId(m_tempQuery, fromUtf8(NoteSql::NotesTableName));
    m_add.setParam(QStringLiteral("ID"), id);
    m_add.setParam(QStringLiteral("MEMONAME"), name);
    m_add.setParam(QStringLiteral("MEMOS"), QString());
    m_add.setParam(QStringLiteral("LASTMODIFY"), now);
    m_add.execute();
    // Reopened so the new row is listed, then moved onto it so the tab shows the new empty note.
    m_table.reopen();
    m_table.locate(id);
    return {id, 0};
}

void Notes::SaveNoteText(int id, const QString& text, DateTime now)
{
    m_updateText.setParam(QStringLiteral("MEMOS"), text);
    m_updateText.setParam(QStringLiteral("LASTMODIFY"), now);
    m_updateText.setParam(QStringLiteral("ID"), id);
    writeClosed(m_updateText, id);
}

void Notes::RenameNote(int id, const QString& name)
{
    m_updateName.setParam(QStringLiteral("MEMONAME"), name);
    m_updateName.setParam(QStringLiteral("ID"), id);
    writeClosed(m_updateName, id);
}

void Notes::DeleteNote(int id)
{
    m_delete.setParam(QStringLiteral("ID"), id);
    m_delete.execute();
    // No locate follows, because the deleted row no longer exists.
    m_table.reopen();
}

QString Notes::DeleteQuestion(const QString& beginning, const QString& name)
{
    // Example: a name Tank gives the beginning followed by Tank, a double quote, a space and a
    // question mark.
    return beginning + name + QStringLiteral("\" ?");
}

void Notes::writeClosed(Statement& statement, int id)
{
    m_table.close();
    // A failed write must not leave the list closed and empty: the notes
    // would vanish from sight, and the next save would write nowhere.
    try {
        statement.execute();
    } catch (const DatabaseError&) {
        m_table.open();
        m_table.locate(id);
        // The same DatabaseError goes on to the caller once the list is back on the note.
        throw;
    }
    m_table.open();
    m_table.locate(id);
}
