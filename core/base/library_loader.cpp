#include "core/base/library_loader.h"

#include "core/base/paths.h"

UniqueModule LoadDriverLibrary(LPCWSTR path, DWORD flags)
{
    SetLastError(ERROR_MOD_NOT_FOUND);
    for (const CString& location : TrustedLocationsOf(path))
    {
        // The library's own imports are then looked for beside it.
        if (UniqueModule library{LoadLibraryExW(location, nullptr, flags | LOAD_WITH_ALTERED_SEARCH_PATH)})
            return library;
    }
    return {};
}
