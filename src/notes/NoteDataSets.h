#pragma once

#include "data/DataSet.h"

// The main window's table of notes.
class NoteDataSets {
public:
    explicit NoteDataSets(Database& db);

    DataSet MemosTable;
};
