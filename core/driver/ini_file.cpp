/*
 * Reads single values, numbers and whole sections through the Windows profile functions, checking
 * the names first.
 */
#include "core/driver/ini_file.h"

namespace
{

constexpr DWORD SECTION_CAPACITY = 32767;

// What GetPrivateProfileSectionW returns when it had to cut the section short.
constexpr DWORD SECTION_CUT_SHORT = SECTION_CAPACITY - 2;

} // namespace

CString ReadIniString(LPCWSTR section, LPCWSTR key, LPCWSTR file, DWORD capacity)
{
    if (IsNullOrEmpty(section) || IsNullOrEmpty(key) || IsNullOrEmpty(file))
        return {};

    std::wstring value(capacity, L'\0');
    GetPrivateProfileStringW(section, key, L"", value.data(), capacity, file);
    // Going through c_str() ends the copy at the terminator and drops the unused rest of the
    // buffer.
    return value.c_str();
}

int ReadIniInt(LPCWSTR section, LPCWSTR key, int defaultValue, LPCWSTR file)
{
    if (IsNullOrEmpty(section) || IsNullOrEmpty(key) || IsNullOrEmpty(file))
        return defaultValue;
    return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, file));
}

std::optional<std::vector<std::wstring>> ReadIniSection(LPCWSTR section, LPCWSTR file)
{
    std::vector<std::wstring> lines;
    if (IsNullOrEmpty(section) || IsNullOrEmpty(file))
        return lines;

    std::wstring text(SECTION_CAPACITY, L'\0');
    const DWORD length = GetPrivateProfileSectionW(section, text.data(), SECTION_CAPACITY, file);
    // A section of exactly this length looks the same as a cut one and is refused too.
    if (length == SECTION_CUT_SHORT)
        return std::nullopt;

    // Each line has its own terminator, so "a=1" and "b=2" start at 0 and 4, and the loop ends at
    // 8.
    for (size_t start = 0; start < length; start += lines.back().size() + 1)
        lines.emplace_back(&text[start]);
    return lines;
}
