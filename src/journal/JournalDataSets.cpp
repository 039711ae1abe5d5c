/*
 * Builds the journal list's data set over its newest-first entry query.
 */
#include "journal/JournalDataSets.h"

#include "journal/JournalStatements.h"

JournalDataSets::JournalDataSets(Database& db)
    : JournalQuery(db, QStringLiteral("JournalQuery"), QString::fromUtf8(JournalSql::JournalQuery))
{}
