#include "core/base/object_names.h"

CString ReplaceBackslashes(const CString& name, wchar_t substitute)
{
    CString replaced = name;
    replaced.Replace(L"\\", CString(substitute, 1));
    return replaced;
}

bool MutexExists(LPCWSTR name)
{
    return static_cast<bool>(UniqueHandle(OpenMutexW(MUTEX_ALL_ACCESS, FALSE, name)));
}

MutexClaim ClaimMutex(LPCWSTR name)
{
    UniqueHandle mutex(CreateMutexW(nullptr, FALSE, name));
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        return {.wasTaken = true};
    return {.mutex = std::move(mutex)};
}
