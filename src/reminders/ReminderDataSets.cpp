/*
 * Builds the four reminder lists on one database: pending and done, for one-time and for periodic
 * reminders. Each is a named DataSet over its SELECT text from ReminderSql.
 */
#include "reminders/ReminderDataSets.h"

#include "reminders/ReminderStatements.h"

ReminderDataSets::ReminderDataSets(Database& db)
    : RazRemQuery(db, QStringLiteral("RazRemQuery"), QString::fromUtf8(ReminderSql::RazRemQuery))
    , RazRemDoneQuery(db, QStringLiteral("RazRemDoneQuery"), QString::fromUtf8(ReminderSql::RazRemDoneQuery))
    , PerRemQuery(db, QStringLiteral("PerRemQuery"), QString::fromUtf8(ReminderSql::PerRemQuery))
    , PerRemDoneQuery(db, QStringLiteral("PerRemDoneQuery"), QString::fromUtf8(ReminderSql::PerRemDoneQuery))
{}
