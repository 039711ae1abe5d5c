#pragma once

#include "services/ControlValues.h"

#include <span>

// Every number the main window reads at its first showing and writes back at
// close, one row each, in the order they are read. The strings (the photos
// folder, the program's folder) have rules of their own.
std::span<const StoredSetting> storedSettings();
