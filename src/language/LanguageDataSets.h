#pragma once

#include "data/DataSet.h"

// The three views of the text table, one per language.
class LanguageDataSets {
public:
    explicit LanguageDataSets(Database& db);

    DataSet RLanguageQuery, ELanguageQuery, DLanguageQuery;
};
