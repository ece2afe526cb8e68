#include "core/driver/profile_language.h"

#include "core/base/paths.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/profile_lines.h"

#include <vector>

namespace
{

constexpr LANGID US_ENGLISH = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

using LanguageTable = std::vector<LanguageEntry>;

LanguageTable ReadLanguageTable(LPCWSTR profileFile)
{
    LanguageTable table;
    if (const auto lines = ReadIniSection(L"Language", profileFile))
    {
        for (const std::wstring& line : *lines)
            table.push_back(ParseLanguageEntry(line));
    }
    return table;
}

// Whether the section's resource library lies beside the profile file.
bool IsResDllPresent(LPCWSTR section, const CString& profileFile)
{
    const CString library = ReadIniString(section, L"ResDll", profileFile);
    return !library.IsEmpty() && IsFileExist(FolderOfPath(profileFile) + library);
}

CString GetLanguageEntryName(const LanguageTable& table, LANGID language)
{
    return PickLanguageEntry(table, language).section.c_str();
}

CString GetFirstLanguageWithResDll(const LanguageTable& table, LPCWSTR profileFile)
{
    for (const LanguageEntry& entry : table)
    {
        if (IsResDllPresent(entry.section.c_str(), profileFile))
            return entry.section.c_str();
    }
    return {};
}

} // namespace

std::optional<CString> SelectLanguageSection(LPCWSTR profileFile, LANGID language)
{
    const LanguageTable table = ReadLanguageTable(profileFile);
    if (table.empty())
        return std::nullopt;

    for (const LANGID candidate : {language, US_ENGLISH})
    {
        const CString section = GetLanguageEntryName(table, candidate);
        if (IsResDllPresent(section, profileFile))
            return section;
    }
    return GetFirstLanguageWithResDll(table, profileFile);
}

CString GetLanguageProfileString(LPCWSTR key, LPCWSTR profileFile)
{
    const auto section = SelectLanguageSection(profileFile);
    return section ? ReadIniString(*section, key, profileFile) : CString();
}

CString GetLanguageProfileStringChecked(LPCWSTR key, LPCWSTR profileFile)
{
    return key && profileFile ? GetLanguageProfileString(key, profileFile) : CString();
}

int GetLanguageProfileInt(LPCWSTR key, int defaultValue, LPCWSTR profileFile)
{
    const auto section = SelectLanguageSection(profileFile);
    return section ? ReadIniInt(*section, key, defaultValue, profileFile) : NO_LANGUAGE_SECTION;
}
