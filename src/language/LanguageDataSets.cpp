/*
 * Builds the three per-language views of the text table, each a data set that carries its member's
 * name and runs that member's statement from LanguageSql.
 */
#include "language/LanguageDataSets.h"

#include "language/LanguageStatements.h"

LanguageDataSets::LanguageDataSets(Database& db)
    : RLanguageQuery(db, QStringLiteral("RLanguageQuery"), QString::fromUtf8(LanguageSql::RLanguageQuery))
    , ELanguageQuery(db, QStringLiteral("ELanguageQuery"), QString::fromUtf8(LanguageSql::ELanguageQuery))
    , DLanguageQuery(db, QStringLiteral("DLanguageQuery"), QString::fromUtf8(LanguageSql::DLanguageQuery))
{}
