#include "core/driver/sadat_records.h"

#include <algorithm>
#include <cwchar>

namespace
{

constexpr auto NONE = std::wstring_view::npos;
constexpr std::wstring_view ROOT_PREFIX = L"HKEY_LOCAL_MACHINE\\";
constexpr size_t PATH_ID_FIELD = 0;
constexpr size_t PATH_FIELD = 1;

std::wstring TakeField(std::wstring_view& line)
{
    return std::wstring(CDatTextFile::Trim(CDatTextFile::TakeCsvField(line)));
}

// A string value is "text", a folder's word in any letter case, or WORD+"text" with the word in capitals.
std::wstring ExpandDirMacros(std::wstring_view value, const DatEnvironment& environment)
{
    const std::pair<std::wstring_view, std::wstring_view> macros[] = {
        {DRIVER_DIR_MACRO, environment.driverDirectory},
        {SYSTEM_DIR_MACRO, environment.systemDirectory},
    };
    for (const auto& [word, directory] : macros)
    {
        if (CDatTextFile::EqualNoCase(value, word))
            return std::wstring(directory);

        const size_t found = value.find(word);
        if (found == NONE)
            continue;
        const std::wstring_view rest = value.substr(found + word.size());
        if (!rest.starts_with(L'+'))
            return {};
        const std::wstring_view tail = CDatTextFile::Trim(CDatTextFile::StripQuotes(rest.substr(1)));
        return tail.empty() ? std::wstring() : std::wstring(directory).append(tail);
    }
    return std::wstring(CDatTextFile::StripQuotes(value));
}

// Signed and saturating: 0xFFFFFFFF is 0x7FFFFFFF, and only -1 sets every bit.
uint32_t ParseDword(const std::wstring& value)
{
    const long long number = value.starts_with(L"0x") || value.starts_with(L"0X")
                                 ? std::wcstoll(value.c_str() + 2, nullptr, 16)
                                 : std::wcstoll(value.c_str(), nullptr, 10);
    return static_cast<uint32_t>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

bool MatchOsFilter(std::wstring_view word, const OsVersion& os)
{
    const std::pair<std::wstring_view, bool> filters[] = {
        {L"ALL", true},
        {L"WIN9X", os.platform == OsVersion::PLATFORM_9X},
        {L"WINNT", os.IsNT()},
        {L"WINNT40", os.IsNT() && os.major == OsVersion::MAJOR_NT4},
        {L"WIN2000", os.IsAtLeastNT(OsVersion::MAJOR_2000, OsVersion::MINOR_2000)},
        {L"WIN2KLATER", os.IsAtLeastNT(OsVersion::MAJOR_XP, OsVersion::MINOR_XP)},
        {L"BUILD32", true},
        {L"BUILD64", false},
    };
    return std::ranges::any_of(
        filters, [&](const auto& filter) { return filter.second && CDatTextFile::EqualNoCase(word, filter.first); });
}

// The filters end at the first empty field. No filter at all lets every system in.
bool PassesFilters(std::wstring_view fields, const OsVersion& os)
{
    bool filtered = false;
    for (std::wstring word; !(word = TakeField(fields)).empty(); filtered = true)
    {
        if (MatchOsFilter(word, os))
            return true;
    }
    return !filtered;
}

} // namespace

std::optional<CSADatPath> CSADatPath::Parse(std::wstring_view line)
{
    const std::wstring idField = CDatTextFile::GetCsvField(line, PATH_ID_FIELD);
    const std::wstring pathField = CDatTextFile::GetCsvField(line, PATH_FIELD);
    const std::wstring_view id = CDatTextFile::Trim(idField);
    const std::wstring_view fullPath = CDatTextFile::StripQuotes(CDatTextFile::Trim(pathField));

    const size_t root = fullPath.find(ROOT_PREFIX);
    if (id.empty() || root == NONE || root + ROOT_PREFIX.size() == fullPath.size())
        return std::nullopt;
    return CSADatPath{std::wstring(id), std::wstring(fullPath.substr(root + ROOT_PREFIX.size()))};
}

std::optional<CSADatEntry> CSADatEntry::Parse(std::wstring_view line, const DatEnvironment& environment)
{
    CSADatEntry entry;
    entry.pathId = TakeField(line);
    entry.name = CDatTextFile::StripQuotes(TakeField(line));
    const std::wstring value = TakeField(line);
    if (entry.pathId.empty() || entry.name.empty() || value.empty() || !PassesFilters(line, environment.os))
        return std::nullopt;

    entry.type = CDatTextFile::GetEntryValueType(value);
    if (entry.type == DAT_DWORD)
    {
        entry.number = ParseDword(value);
        return entry;
    }
    entry.text = ExpandDirMacros(value, environment);
    return entry.text.empty() ? std::nullopt : std::optional(entry);
}
