#pragma once

#include "data/DataSet.h"

// The main window's lists of the water parameters and of the chosen parameter's measurements.
class ParameterDataSets {
public:
    explicit ParameterDataSets(Database& db);

    DataSet MeasuresTypeQuery, MeasuresQuery;
};
