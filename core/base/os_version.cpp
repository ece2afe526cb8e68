#include "core/base/os_version.h"

#include <windows.h>

static_assert(OsVersion::PLATFORM_9X == VER_PLATFORM_WIN32_WINDOWS && OsVersion::PLATFORM_NT == VER_PLATFORM_WIN32_NT);

OsVersion GetOsVersion()
{
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    if (!GetVersionExW(&version))
        return {};
    return {version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber};
}

bool IsWinNT()
{
    return GetOsVersion().IsNT();
}

bool IsWin2000OrLater()
{
    return GetOsVersion().IsAtLeastNT(OsVersion::MAJOR_2000, OsVersion::MINOR_2000);
}
