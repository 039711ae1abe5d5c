#pragma once

#include "data/NamedSql.h"

// Statements of the aquarium's journal and of the inhabitants' journals.
namespace JournalSql {
inline constexpr char JournalQuery[] = "SELECT * FROM JOURNAL ORDER BY EVENTTIME DESC";
inline constexpr char AddJournalQuery[] =
    "INSERT INTO JOURNAL (ID, EVENTTIME, EVENTMEMO, PHOTOFILE) VALUES  (:ID, :EVENTTIME, :EVENTMEMO, :PHOTOFILE)";
inline constexpr char UpdateJournalQuery[] =
    "UPDATE JOURNAL SET EVENTMEMO=:EVENTMEMO, PHOTOFILE=:PHOTOFILE WHERE ID=:ID";
inline constexpr char DeleteJournalQuery[] = "DELETE FROM JOURNAL WHERE ID=:ID";

// The journal of one inhabitant.
inline constexpr char HJournalQuery[] =
    "SELECT * FROM HJOURNAL WHERE REF_HYDROBIONTS=:REF_HYDROBIONTS ORDER BY EVENTTIME DESC";
inline constexpr char AddHJournalQuery[] =
    "INSERT INTO HJOURNAL (ID, REF_HYDROBIONTS, EVENTTIME, EVENTMEMO, PHOTOFILE) "
    "VALUES  (:ID, :REF_HYDROBIONTS, :EVENTTIME, :EVENTMEMO, :PHOTOFILE)";
inline constexpr char UpdateHJournalQuery[] =
    "UPDATE HJOURNAL SET EVENTMEMO=:EVENTMEMO, PHOTOFILE=:PHOTOFILE WHERE ID=:ID";
inline constexpr char DeleteHJournalQuery[] = "DELETE FROM HJOURNAL WHERE ID=:ID";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"JournalQuery", JournalQuery},
        {"AddJournalQuery", AddJournalQuery},
        {"UpdateJournalQuery", UpdateJournalQuery},
        {"DeleteJournalQuery", DeleteJournalQuery},
        {"HJournalQuery", HJournalQuery},
        {"AddHJournalQuery", AddHJournalQuery},
        {"UpdateHJournalQuery", UpdateHJournalQuery},
        {"DeleteHJournalQuery", DeleteHJournalQuery},
    };
}
} // namespace JournalSql
