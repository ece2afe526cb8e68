#pragma once

#include <windows.h>

// Whether a result of ShellExecuteW is an error code.
inline bool IsShellError(HINSTANCE result)
{
    constexpr INT_PTR LAST_SHELL_ERROR = 32;
    return reinterpret_cast<INT_PTR>(result) <= LAST_SHELL_ERROR;
}
