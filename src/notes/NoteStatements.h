#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"

// Statements of the notes.
namespace NoteSql {
inline constexpr char MemosTable[] = "memos";
inline constexpr char NotesTableName[] = "MEMOS";
inline constexpr char AddMemosQuery[] =
    "INSERT INTO memos (ID, MEMONAME, MEMOS, LASTMODIFY) VALUES  (:ID, :MEMONAME, :MEMOS, :LASTMODIFY)";
inline constexpr char UpdateMemosQuery[] = "UPDATE MEMOS SET MEMOS=:MEMOS, LASTMODIFY=:LASTMODIFY WHERE ID=:ID";
inline constexpr char UpdateMemonameQuery[] = "UPDATE MEMOS SET MEMONAME=:MEMONAME WHERE ID=:ID";
inline constexpr char DeleteMemosQuery[] = "DELETE FROM MEMOS WHERE ID=:ID";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"MemosTable", RuntimeSql::wholeTable(QString::fromUtf8(MemosTable))},
        {"AddMemosQuery", AddMemosQuery},
        {"UpdateMemosQuery", UpdateMemosQuery},
        {"UpdateMemonameQuery", UpdateMemonameQuery},
        {"DeleteMemosQuery", DeleteMemosQuery},
    };
}
} // namespace NoteSql
