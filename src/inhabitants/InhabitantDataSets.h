#pragma once

#include "data/DataSet.h"

// The main window's lists of the inhabitants and of the categories and statuses that filter and describe them.
class InhabitantDataSets {
public:
    explicit InhabitantDataSets(Database& db);

    DataSet HydrobiontsQuery, CatQuery, StatusQuery, CatEditQuery, StatusEditQuery;
};
