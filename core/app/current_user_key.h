#pragma once

#include "core/base/registry_key.h"

// The per-user key of the process's printer. It is not open when the base information knows of none: an empty path
// would be the root of the user's registry.
CRegistryKey OpenCurrentUserKey(REGSAM access = KEY_READ, KeyMode mode = OPEN_EXISTING_KEY);
