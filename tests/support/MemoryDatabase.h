#pragma once

#include "data/Database.h"

#include <memory>

// The bundled database's tables and first rows (without the interface texts),
// made in memory from the schema files: for logic tests that need no file.
std::unique_ptr<Database> memoryDatabase();
