#pragma once

#include <windows.h>

#include <string>

namespace sim
{

// Empty when the value is missing.
inline std::wstring ReadSetting(const std::wstring& file, const std::wstring& section, const std::wstring& key)
{
    wchar_t value[1024];
    GetPrivateProfileStringW(section.c_str(), key.c_str(), L"", value, ARRAYSIZE(value), file.c_str());
    return value;
}

// The path of `name` in the folder of `file`.
inline std::wstring Beside(const std::wstring& file, const std::wstring& name)
{
    return file.substr(0, file.rfind(L'\\') + 1) + name;
}

// Tells the size of the text with its terminator, and copies it when the buffer has room for that.
inline bool HandOutText(const std::wstring& text, void* buffer, DWORD* size)
{
    const bool fits = buffer && text.size() < *size;
    *size = text.size() + 1;
    if (fits)
        lstrcpyW(static_cast<LPWSTR>(buffer), text.c_str());
    return fits;
}

} // namespace sim
