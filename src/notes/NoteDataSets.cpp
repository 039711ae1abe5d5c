/*
 * Opens the notes list over the whole memos table, built through DataSet::tableSql.
 */
#include "notes/NoteDataSets.h"

#include "notes/NoteStatements.h"

NoteDataSets::NoteDataSets(Database& db)
    : MemosTable(db, QStringLiteral("MemosTable"), DataSet::tableSql(QString::fromUtf8(NoteSql::MemosTable)))
{}
