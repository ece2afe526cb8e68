#pragma once

#include "core/base/registry_key.h"

// The per-user key of the process's printer. It is not open when the base information knows of none.
CRegistryKey OpenCurrentUserKey(REGSAM access = KEY_READ, KeyMode mode = OPEN_EXISTING_KEY);
