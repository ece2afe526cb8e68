#include "core/base/paths.h"

#include <shlobj.h>

namespace
{

bool IsSeparator(wchar_t character)
{
    return character == L'\\' || character == L'/';
}

// For the functions that fill a buffer and give the length, or a larger number when it does not fit.
template <typename Query>
CString QueryPath(Query query)
{
    wchar_t path[MAX_PATH];
    const DWORD length = query(path, MAX_PATH);
    return length < MAX_PATH ? CString(std::wstring_view(path, length)) : CString();
}

CString NormalisePath(LPCWSTR absolutePath)
{
    return QueryPath([=](LPWSTR path, DWORD size) { return GetFullPathNameW(absolutePath, size, path, nullptr); });
}

} // namespace

bool IsAbsolutePath(LPCWSTR path)
{
    if (SafeStrlen(path) < 3)
        return false;
    return (path[1] == L':' && IsSeparator(path[2])) || (IsSeparator(path[0]) && IsSeparator(path[1]));
}

bool FileExists(LPCWSTR path)
{
    const DWORD attributes = IsNullOrEmpty(path) ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

CString FolderOfPath(const CString& path)
{
    return path.Left(path.ReverseFind(L'\\') + 1);
}

CString FileNameOfPath(const CString& path)
{
    return path.Mid(path.ReverseFind(L'\\') + 1);
}

CString JoinPath(const CString& folder, const CString& name)
{
    if (folder.IsEmpty())
        return {};
    return IsSeparator(folder.View().back()) ? folder + name : folder + L"\\" + name;
}

CString GetModulePath(HMODULE module)
{
    return QueryPath([=](LPWSTR path, DWORD size) { return GetModuleFileNameW(module, path, size); });
}

CString GetSystemFolder()
{
    return QueryPath(GetSystemDirectoryW);
}

CString GetWindowsFolder()
{
    return QueryPath(GetWindowsDirectoryW);
}

CString GetCommonAppDataFolder(bool create)
{
    wchar_t path[MAX_PATH];
    return SHGetSpecialFolderPathW(nullptr, path, CSIDL_COMMON_APPDATA, create) ? CString(path) : CString();
}

CString GetCommonProgramFilesFolder()
{
    wchar_t path[MAX_PATH];
    return SHGetSpecialFolderPathW(nullptr, path, CSIDL_PROGRAM_FILES_COMMON, FALSE) ? CString(path) : CString();
}

CString GetTempFolder()
{
    return QueryPath([](LPWSTR path, DWORD size) { return GetTempPathW(size, path); });
}

std::vector<CString> TrustedLocationsOf(LPCWSTR path)
{
    std::vector<CString> locations;
    if (IsAbsolutePath(path))
        locations.push_back(NormalisePath(path));
    else if (!IsNullOrEmpty(path) && !IsSeparator(path[0]) && path[1] != L':')
    {
        for (const CString& folder : {FolderOfPath(GetModulePath(nullptr)), GetSystemFolder(), GetWindowsFolder()})
            locations.push_back(NormalisePath(JoinPath(folder, path)));
    }

    // What an unknown folder or an overlong path leaves. The loader would search for it, as the name ".dll".
    std::erase_if(locations, [](const CString& location) { return location.IsEmpty(); });
    return locations;
}
