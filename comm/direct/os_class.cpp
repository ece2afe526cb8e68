#include "comm/direct/os_class.h"

#include "core/base/os_version.h"
#include "core/log/trace.h"

namespace
{
constexpr WORD LAST_WIN95_BUILD = 1000;

// By OsClass.
constexpr LPCWSTR OS_NAMES[] = {L"Other", L"Win95", L"Win95 OSR2", L"Win98", L"WinNT3.51", L"WinNT4.0", L"Win2000/XP"};

OsClass Classify(const OsVersion& version)
{
    if (version.platform == OsVersion::PLATFORM_9X)
    {
        if (version.minor > 0)
            return OS_WIN98;
        return LOWORD(version.build) <= LAST_WIN95_BUILD ? OS_WIN95 : OS_WIN95_OSR2;
    }
    if (version.IsAtLeastNT(OsVersion::MAJOR_2000, OsVersion::MINOR_2000))
        return OS_WIN2000_OR_LATER;
    if (version.IsAtLeastNT(OsVersion::MAJOR_NT4, OsVersion::MINOR_NT4))
        return OS_WINNT4;
    return version.IsAtLeastNT(OsVersion::MAJOR_NT3, OsVersion::MINOR_NT351) ? OS_WINNT351 : OS_OTHER;
}
} // namespace

OsClass CheckOSVersion()
{
    const CTraceScope trace(L"CheckOSVersion");
    const OsVersion version = GetOsVersion();
    const OsClass osClass = Classify(version);
    if (version.major != 0)
        trace.Write(L"OS : %s\n", OS_NAMES[osClass]);
    return osClass;
}
