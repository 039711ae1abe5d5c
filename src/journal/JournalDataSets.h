#pragma once

#include "data/DataSet.h"

// The main window's list of the aquarium journal's entries.
class JournalDataSets {
public:
    explicit JournalDataSets(Database& db);

    DataSet JournalQuery;
};
