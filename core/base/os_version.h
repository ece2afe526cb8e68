#pragma once

#include <cstdint>

// The Windows version as GetVersionExW reports it to the host program.
struct OsVersion
{
    static constexpr uint32_t PLATFORM_9X = 1;
    static constexpr uint32_t PLATFORM_NT = 2;
    static constexpr uint32_t MAJOR_NT3 = 3;
    static constexpr uint32_t MINOR_NT351 = 51;
    static constexpr uint32_t MAJOR_NT4 = 4;
    static constexpr uint32_t MINOR_NT4 = 0;
    static constexpr uint32_t MAJOR_2000 = 5;
    static constexpr uint32_t MINOR_2000 = 0;
    static constexpr uint32_t MAJOR_XP = 5;
    static constexpr uint32_t MINOR_XP = 1;

    uint32_t platform = 0;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;

    bool IsNT() const { return platform == PLATFORM_NT; }
    bool IsAtLeastNT(uint32_t wantedMajor, uint32_t wantedMinor) const
    {
        return IsNT() && (major > wantedMajor || (major == wantedMajor && minor >= wantedMinor));
    }
};

// All zero when the version cannot be read.
OsVersion GetOsVersion();

bool IsWinNT();
bool IsWin2000OrLater();
