#pragma once

#include "data/NamedSql.h"
#include "data/RuntimeSql.h"

// Statements of the water parameters and their measurements.
namespace ParameterSql {
inline constexpr char MeasuresTypeQuery[] = "SELECT * FROM p_type order by ID";
inline constexpr char MeasuresQuery[] = "SELECT * FROM MEASURES WHERE (REF_P_TYPE=:REF_P_TYPE)AND(WHEN>=:FROMDATE)AND("
                                        "WHEN<=:TODATE) ORDER BY WHEN DESC";
// The main window's AddQuery.
inline constexpr char AddMeasureQuery[] = "INSERT INTO MEASURES\n(ID, REF_P_TYPE, VALUE, WHEN, COMMENT)\nVALUES\n(:ID, "
                                          ":REF_P_TYPE, :VALUE, :WHEN, :COMMENT)";
inline constexpr char UpdateMeasuresQuery[] = "UPDATE MEASURES  SET VALUE=:VALUE, COMMENT=:COMMENT  WHERE ID=:ID";
// Followed by the measurement's identifier.
inline constexpr char DeleteMeasure[] = "DELETE FROM MEASURES WHERE ID=";

// The parameter definitions editor.
inline constexpr char ParameterTable[] = "p_type";
inline constexpr char p_type_Query[] = "SELECT * FROM p_type order by ID";
inline constexpr char AddQuery[] = "INSERT INTO p_type\n"
                                   "(ID, PARAM, COMMENT, DEF, STEP, TEMPLATE)\n"
                                   "VALUES\n"
                                   "(:ID, :PARAM, :COMMENT, :DEF, :STEP, :TEMPLATE)";
inline constexpr char UpdateQuery[] =
    "UPDATE p_type SET PARAM=:PARAM, COMMENT=:COMMENT, DEF=:DEF, STEP=:STEP, TEMPLATE=:TEMPLATE WHERE ID=:ID";

// Fixed pieces of the texts built at run time; identifiers go between them.
inline constexpr char DeleteMeasuresOfParameter[] = "DELETE FROM MEASURES WHERE REF_P_TYPE=";
inline constexpr char DeleteParameter[] = "DELETE FROM p_type  WHERE ID=";
inline constexpr char ParkParameter[] = "UPDATE p_type set ID=0 WHERE ID=";
inline constexpr char ParkMeasures[] = "UPDATE measures set REF_P_TYPE=0 WHERE REF_P_TYPE=";
inline constexpr char SetParameterId[] = "UPDATE p_type set ID=";
inline constexpr char SetMeasuresParameter[] = "UPDATE measures set REF_P_TYPE=";
inline constexpr char WhereId[] = " WHERE ID=";
inline constexpr char WhereParameter[] = " WHERE REF_P_TYPE=";
inline constexpr char WhereIdParked[] = " WHERE ID=0";
inline constexpr char WhereParameterParked[] = " WHERE REF_P_TYPE=0";

// Every text above as the program runs it, for checks that walk them all;
// those built at run time with sample identifiers, joined as the program joins them.
inline QList<NamedSql> allTexts()
{
    return {
        {"MeasuresTypeQuery", MeasuresTypeQuery},
        {"MeasuresQuery", MeasuresQuery},
        {"AddQuery of MEASURES", AddMeasureQuery},
        {"UpdateMeasuresQuery", UpdateMeasuresQuery},
        {"measurement delete", RuntimeSql(DeleteMeasure).id(5).text()},
        {"p_type_Query", p_type_Query},
        {"AddQuery of p_type", AddQuery},
        {"UpdateQuery of p_type", UpdateQuery},
        {"parameter's measurements delete", RuntimeSql(DeleteMeasuresOfParameter).id(3).text()},
        {"parameter delete", RuntimeSql(DeleteParameter).id(3).text()},
        {"parameter park", RuntimeSql(ParkParameter).id(3).text()},
        {"measurements park", RuntimeSql(ParkMeasures).id(3).text()},
        {"parameter move", RuntimeSql(SetParameterId).id(3).fixed(WhereId).id(2).text()},
        {"measurements move", RuntimeSql(SetMeasuresParameter).id(3).fixed(WhereParameter).id(2).text()},
        {"parameter unpark", RuntimeSql(SetParameterId).id(2).fixed(WhereIdParked).text()},
        {"measurements unpark", RuntimeSql(SetMeasuresParameter).id(2).fixed(WhereParameterParked).text()},
    };
}
} // namespace ParameterSql
