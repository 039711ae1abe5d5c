#pragma once

#include "data/DataSet.h"

// The main window's lists of one-time and periodic reminders, pending and done.
class ReminderDataSets {
public:
    explicit ReminderDataSets(Database& db);

    DataSet RazRemQuery, RazRemDoneQuery, PerRemQuery, PerRemDoneQuery;
};
