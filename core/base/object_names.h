#pragma once

#include "core/base/string.h"

// A printer's name as part of a kernel object's, which may hold no backslash. The other processes that use the object
// decide what stands in its place.
CString ReplaceBackslashes(const CString& name, wchar_t substitute);

// Whether any process keeps a mutex of that name, owned or not.
bool MutexExists(LPCWSTR name);
