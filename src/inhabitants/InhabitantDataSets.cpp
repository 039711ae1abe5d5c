/*
 * Builds the main window's five data sets, each on the given database under the same name as its
 * member, with the InhabitantSql statement of that name as its text.
 */
#include "inhabitants/InhabitantDataSets.h"

#include "inhabitants/InhabitantStatements.h"

InhabitantDataSets::InhabitantDataSets(Database& db)
    : HydrobiontsQuery(db, QStringLiteral("HydrobiontsQuery"), QString::fromUtf8(InhabitantSql::HydrobiontsQuery))
    , CatQuery(db, QStringLiteral("CatQuery"), QString::fromUtf8(InhabitantSql::CatQuery))
    , StatusQuery(db, QStringLiteral("StatusQuery"), QString::fromUtf8(InhabitantSql::StatusQuery))
    , CatEditQuery(db, QStringLiteral("CatEditQuery"), QString::fromUtf8(InhabitantSql::CatEditQuery))
    , StatusEditQuery(db, QStringLiteral("StatusEditQuery"), QString::fromUtf8(InhabitantSql::StatusEditQuery))
{}
