#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"

// A printer's name as part of a kernel object's, which may hold no backslash. The other processes that use the object
// decide what stands in its place.
CString ReplaceBackslashes(const CString& name, wchar_t substitute);

// Whether any process keeps a mutex of that name, owned or not.
bool MutexExists(LPCWSTR name);

struct MutexClaim
{
    // Keeps the name claimed. Null when it was taken, or when the mutex cannot be made.
    UniqueHandle mutex;
    bool wasTaken = false;
};

// For a mutex that is never owned and acts by existing: of all who ask for a name at once, one gets it.
MutexClaim ClaimMutex(LPCWSTR name);
