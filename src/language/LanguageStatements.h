#pragma once

#include "data/NamedSql.h"

// The three views of the text table, one per language.
namespace LanguageSql {
inline constexpr char RLanguageQuery[] = "SELECT ID, RUSSIAN FROM resource";
inline constexpr char ELanguageQuery[] = "SELECT ID,ENGLISH FROM resource";
inline constexpr char DLanguageQuery[] = "SELECT ID, GERMAN FROM resource";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"RLanguageQuery", RLanguageQuery},
        {"ELanguageQuery", ELanguageQuery},
        {"DLanguageQuery", DLanguageQuery},
    };
}
} // namespace LanguageSql
