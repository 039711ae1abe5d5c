/*
 * Builds the parameter list and the measurement history data sets, each carrying its member's name
 * and running its ParameterSql statement.
 */
#include "parameters/ParameterDataSets.h"

#include "parameters/ParameterStatements.h"

ParameterDataSets::ParameterDataSets(Database& db)
    : MeasuresTypeQuery(db, QStringLiteral("MeasuresTypeQuery"), QString::fromUtf8(ParameterSql::MeasuresTypeQuery))
    , MeasuresQuery(db, QStringLiteral("MeasuresQuery"), QString::fromUtf8(ParameterSql::MeasuresQuery))
{}
