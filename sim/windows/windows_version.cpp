#include "sim/windows/windows_version.h"

namespace sim
{
namespace
{
OSVERSIONINFOW g_version;

BOOL WINAPI GetClaimedVersion(OSVERSIONINFOW* version)
{
    g_version.dwOSVersionInfoSize = version->dwOSVersionInfoSize;
    *version = g_version;
    return TRUE;
}
} // namespace

WindowsVersion::WindowsVersion(HMODULE module, DWORD major, DWORD minor, DWORD platform, DWORD build)
    : m_getVersion(module, "GetVersionExW", &GetClaimedVersion)
{
    g_version = {.dwMajorVersion = major, .dwMinorVersion = minor, .dwBuildNumber = build, .dwPlatformId = platform};
}
} // namespace sim
