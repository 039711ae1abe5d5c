#pragma once

#include "services/SettingsStore.h"

#include <memory>

// The store of the current user on this system (the registry on Windows, a
// typed file in the user's configuration folder elsewhere).
std::unique_ptr<SettingsStore> createUserSettingsStore();
