#pragma once

#include "data/NamedSql.h"

// Statements of the one-time and periodic reminders.
namespace ReminderSql {
inline constexpr char RazRemQuery[] = "SELECT * FROM RAZREM WHERE DONE=FALSE ORDER BY REMINDEDATE";
inline constexpr char RazRemDoneQuery[] = "SELECT * FROM RAZREM WHERE DONE=TRUE ORDER BY DONEDATE";
inline constexpr char PerRemQuery[] = "SELECT *  FROM PERREM  ORDER BY REMINDEDATE";
inline constexpr char PerRemDoneQuery[] = "SELECT * FROM PERREMDONE ORDER BY REMINDEDATE DESC";

// One-time reminders.
inline constexpr char AddRazRemQuery[] =
    "INSERT INTO RAZREM (ID, REMINDER, REMINDEDATE, DONE) VALUES  (:ID, :REMINDER, :REMINDEDATE, FALSE)";
inline constexpr char UpdateRazRemQuery[] =
    "UPDATE RAZREM SET REMINDER=:REMINDER, REMINDEDATE=:REMINDEDATE WHERE ID=:ID";
// Marks a reminder done (the main window's and the alarm window's statement alike).
inline constexpr char RazRemBeforeTimeQuery[] = "UPDATE RAZREM SET DONE=:DONE, DONEDATE=:DONEDATE   WHERE ID=:ID";
// Moves a reminder's moment (the alarm window's DBISAMQuery2).
inline constexpr char PostponeRazRemQuery[] = "UPDATE RAZREM SET  REMINDEDATE=:REMINDEDATE   WHERE ID=:ID";
// Deletes a pending or a done reminder.
inline constexpr char DeleteRazRemQuery[] = "DELETE FROM RAZREM WHERE ID=:ID";

// Periodic reminders.
inline constexpr char AddPerRemQuery[] =
    "INSERT INTO PERREM\n"
    "(ID, REMINDER,REMINDEDATE,  INTERVAL, JOURNALRECORD,LASTDONE,CRITICALINTERVAL)\n"
    "VALUES\n"
    "(:ID, :REMINDER,:REMINDEDATE, :INTERVAL, :JOURNALRECORD,:LASTDONE,:CRITICALINTERVAL)";
inline constexpr char UpdatePerRemQuery[] =
    "UPDATE perrem SET REMINDER=:REMINDER, INTERVAL=:INTERVAL, CRITICALINTERVAL=:CRITICALINTERVAL, "
    "REMINDEDATE=:REMINDEDATE, LASTDONE=:LASTDONE,  JOURNALRECORD=:JOURNALRECORD   WHERE ID=:ID";
inline constexpr char DeletePerRemQuery[] = "DELETE FROM PERREM WHERE ID=:ID";
// Moves only the next reminder (the alarm window's RemindLaterQuery).
inline constexpr char RemindLaterQuery[] = "UPDATE PERREM SET REMINDEDATE=:REMINDEDATE WHERE ID=:ID";
// A completion: the history row, then the reminder's two moments (the completion window's UpdatePerRemQuery).
inline constexpr char InsertPerRemDoneQuery[] = "INSERT INTO PERREMDONE\n"
                                                "(ID, REMINDER, JOURNALRECORD,REMINDEDATE, DAYS, HOURS)\n"
                                                "VALUES\n"
                                                "(:ID, :REMINDER, :JOURNALRECORD , :REMINDEDATE, :DAYS, :HOURS)";
inline constexpr char CompletePerRemQuery[] =
    "UPDATE PERREM SET REMINDEDATE=:REMINDEDATE,  LASTDONE=:LASTDONE WHERE ID=:ID";
inline constexpr char DeletePerRemDoneQuery[] = "DELETE FROM PERREMDONE WHERE ID=:ID";

// Every text above as the program runs it, for checks that walk them all.
inline QList<NamedSql> allTexts()
{
    return {
        {"RazRemQuery", RazRemQuery},
        {"RazRemDoneQuery", RazRemDoneQuery},
        {"PerRemQuery", PerRemQuery},
        {"PerRemDoneQuery", PerRemDoneQuery},
        {"AddRazRemQuery", AddRazRemQuery},
        {"UpdateRazRemQuery", UpdateRazRemQuery},
        {"RazRemBeforeTimeQuery, DBISAMQuery1", RazRemBeforeTimeQuery},
        {"DBISAMQuery2", PostponeRazRemQuery},
        {"DeleteRazRemQuery, DeleteRazRemDoneQuery", DeleteRazRemQuery},
        {"AddPerRemQuery", AddPerRemQuery},
        {"UpdatePerRemQuery of the main window", UpdatePerRemQuery},
        {"DeletePerRemQuery", DeletePerRemQuery},
        {"RemindLaterQuery", RemindLaterQuery},
        {"InsertPerRemDoneQuery", InsertPerRemDoneQuery},
        {"UpdatePerRemQuery of TPerRemForm", CompletePerRemQuery},
        {"DeletePerRemDoneQuery", DeletePerRemDoneQuery},
    };
}
} // namespace ReminderSql
