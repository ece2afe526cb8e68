#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The files of the sample usage-log library, for the library itself and for tests.
namespace sim
{

// Names that match a model's file whatever the printer's serial number.
inline constexpr wchar_t DETAIL_USAGE_FILE[] = L"WMX_Detail_*.xml";
inline constexpr wchar_t PREFERENCE_USAGE_FILE[] = L"WMX_Preferences_*.xml";

struct UsageFile
{
    std::wstring version;
    std::vector<DWORD> counters;
};

// Nothing when there is no such file. `name` may hold wildcards.
std::optional<UsageFile> ReadUsageFile(const std::wstring& model, const std::wstring& name);

bool WriteUsageFile(const std::wstring& model, const std::wstring& name, const UsageFile& file);

} // namespace sim
