#pragma once

#include "core/base/handles.h"

// The one way in which the library loads another: from its trusted locations (see paths.h), so never from the current
// directory. Null when it is not there or does not load. The flags are LoadLibraryExW's.
UniqueModule LoadDriverLibrary(LPCWSTR path, DWORD flags = 0);

// An export by name or by MAKEINTRESOURCEA(ordinal), as the given pointer type. Null without a module.
template <typename FunctionPointer>
FunctionPointer GetExport(HMODULE module, LPCSTR name)
{
    return module ? reinterpret_cast<FunctionPointer>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)))
                  : nullptr;
}

// Sets the pointer, and tells whether the export exists.
template <typename FunctionPointer>
bool BindExport(HMODULE module, LPCSTR name, FunctionPointer& function)
{
    function = GetExport<FunctionPointer>(module, name);
    return function != nullptr;
}
