#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"
#include "inhabitants/InhabitantListSql.h"

// Statements of the inhabitant list and card.
namespace InhabitantSql {
inline constexpr char HydrobiontsQuery[] =
    "SELECT *, (LATINNAME+' ('+NAME+')' ) AS N1, (NAME+' ('+LATINNAME+')' ) AS N2 FROM Hydrobionts";
inline constexpr char CatQuery[] = "select * from REFERENCE where REF_DIC=1 ORDER BY ID";
inline constexpr char StatusQuery[] = "select * from REFERENCE where REF_DIC=2 ORDER BY ID";
inline constexpr char CatEditQuery[] = "SELECT * FROM REFERENCE WHERE REF_DIC=1 ORDER BY ID";
inline constexpr char StatusEditQuery[] = "SELECT * FROM REFERENCE WHERE REF_DIC=2 ORDER BY ID";

// The card's writes.
inline constexpr char HydrobiontsTable[] = "HYDROBIONTS";
inline constexpr char AddHydrobiontQuery[] =
    "INSERT INTO HYDROBIONTS\n"
    "(ID, CAT,LATINNAME, NAME, FIRSTDATE, STATUS, COMMENT, PHOTOFILE, HYPERLINK) VALUES  (:ID, :CAT,:LATINNAME, "
    ":NAME, :FIRSTDATE, :STATUS, :COMMENT, :PHOTOFILE, :HYPERLINK)";
inline constexpr char UpdateHydrobiontQuery[] =
    "UPDATE HYDROBIONTS SET CAT=:CAT, LATINNAME=:LATINNAME, NAME=:NAME, FIRSTDATE=:FIRSTDATE, STATUS=:STATUS, "
    "COMMENT=:COMMENT, PHOTOFILE=:PHOTOFILE, HYPERLINK=:HYPERLINK WHERE ID=:ID";
inline constexpr char DeleteHydrobiontQuery[] = "DELETE FROM HYDROBIONTS WHERE ID=:ID";
// Followed by the inhabitant's identifier: its journal entries, which keep it from being deleted.
inline constexpr char JournalOfInhabitant[] = "SELECT * FROM HJOURNAL WHERE REF_HYDROBIONTS=";

// Fixed pieces of the inhabitant list's text, which follows the base text of
// HydrobiontsQuery; identifiers go between them.
inline constexpr char Where[] = " WHERE ";
inline constexpr char CategoryIs[] = "(CAT=";
inline constexpr char StatusIs[] = "(STATUS=";
inline constexpr char EndOfCondition[] = ")";
inline constexpr char And[] = " AND ";
inline constexpr char OrderByLatinName[] = " ORDER BY LATINNAME";
inline constexpr char OrderByName[] = " ORDER BY NAME";

// Every text above as the program runs it, for checks that walk them all;
// those built at run time with sample identifiers, joined as the program joins them.
inline QList<NamedSql> allTexts()
{
    return {
        {"HydrobiontsQuery", HydrobiontsQuery},
        {"CatQuery", CatQuery},
        {"StatusQuery", StatusQuery},
        {"CatEditQuery", CatEditQuery},
        {"StatusEditQuery", StatusEditQuery},
        {"AddHydrobiontQuery", AddHydrobiontQuery},
        {"UpdateHydrobiontQuery", UpdateHydrobiontQuery},
        {"DeleteHydrobiontQuery", DeleteHydrobiontQuery},
        {"inhabitant's journal", RuntimeSql(JournalOfInhabitant).id(4).text()},
        {"inhabitants filtered by both", BuildInhabitantListSql({1, 2, false, false, true})},
        {"inhabitants filtered by category", BuildInhabitantListSql({1, 2, false, true, false})},
        {"inhabitants filtered by status", BuildInhabitantListSql({1, 2, true, false, true})},
        {"inhabitants unfiltered", BuildInhabitantListSql({1, 2, true, true, false})},
    };
}
} // namespace InhabitantSql
