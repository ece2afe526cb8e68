#pragma once

#include "core/base/os_version.h"
#include "core/driver/dat_text_file.h"

// The meaning of an install-definition file's lines. A line that breaks a rule gives nothing.

inline constexpr std::wstring_view INSTALL_SECTION = L"Install";
inline constexpr std::wstring_view REGPATH_KEY = L"REGPATH";
inline constexpr std::wstring_view REGENTER_KEY = L"REGENTER";

// What the values and filters of a file depend on.
struct DatEnvironment
{
    std::wstring driverDirectory;
    std::wstring systemDirectory;
    OsVersion os;
};

// REGPATH=id,"HKEY_LOCAL_MACHINE\path"
struct CSADatPath
{
    static std::optional<CSADatPath> Parse(std::wstring_view line);

    std::wstring id;
    std::wstring path; // below HKEY_LOCAL_MACHINE
};

// REGENTER=id,"name",value[,filter...]
struct CSADatEntry
{
    // Nothing, too, for a line whose filters are all for other systems.
    static std::optional<CSADatEntry> Parse(std::wstring_view line, const DatEnvironment& environment);

    std::wstring pathId;
    std::wstring name;
    DatValueType type = DAT_STRING;
    std::wstring text;
    uint32_t number = 0;
};
