#pragma once

#include "sim/windows/import_redirect.h"

namespace sim
{
// For its lifetime, the module is told that it runs on this version of Windows. A null module is the running program.
// There is one version at a time.
class WindowsVersion
{
public:
    WindowsVersion(HMODULE module, DWORD major, DWORD minor, DWORD platform = VER_PLATFORM_WIN32_NT, DWORD build = 0);

private:
    ImportRedirect m_getVersion;
};
} // namespace sim
