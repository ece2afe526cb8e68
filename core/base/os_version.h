#pragma once

#include <cstdint>

// The Windows version as GetVersionExW reports it to the host program.
struct OsVersion
{
    static constexpr uint32_t PLATFORM_9X = 1;
    static constexpr uint32_t PLATFORM_NT = 2;

    uint32_t platform = 0;
    uint32_t major = 0;
    uint32_t minor = 0;
};

// All zero when the version cannot be read.
OsVersion GetOsVersion();

bool IsWinNT();
bool IsWin2000OrLater();
