#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"

// Statements of the notes.
namespace NoteSql {
inline constexpr char MemosTable[] = "memos";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"MemosTable", RuntimeSql::wholeTable(QString::fromUtf8(MemosTable))},
    };
}
} // namespace NoteSql
