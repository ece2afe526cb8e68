#include "sim/driver/driver_folder.h"

#include "comm/agent/service_api.h"

#include <windows.h>
#include <filesystem>
#include <map>
#include <shlobj.h>
#include <tuple>
#include <winspool.h>

namespace sim
{
namespace
{

// The spooler's subfolder for user-mode drivers.
constexpr wchar_t DRIVER_VERSION_FOLDER[] = L"\\3";

// Size and time of the last write, which a copy keeps.
using FileStamp = std::tuple<DWORD, DWORD, DWORD>;

std::map<std::wstring, FileStamp> ListFiles(const std::wstring& folder)
{
    std::map<std::wstring, FileStamp> files;
    WIN32_FIND_DATAW file;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &file);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do
    {
        if (!(file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            files[file.cFileName] = {file.nFileSizeLow, file.ftLastWriteTime.dwHighDateTime,
                                     file.ftLastWriteTime.dwLowDateTime};
    } while (FindNextFileW(search, &file));
    FindClose(search);
    return files;
}

} // namespace

std::wstring DriverFolder()
{
    wchar_t folder[MAX_PATH] = L"";
    DWORD needed = 0;
    GetPrinterDriverDirectoryW(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder), sizeof folder, &needed);
    return folder + std::wstring(DRIVER_VERSION_FOLDER);
}

std::wstring DriverFile(const std::wstring& name)
{
    return DriverFolder() + L'\\' + name;
}

std::wstring ServiceFolder()
{
    wchar_t common[MAX_PATH] = L"";
    SHGetSpecialFolderPathW(nullptr, common, CSIDL_PROGRAM_FILES_COMMON, TRUE);
    return std::filesystem::path(common) / SERVICE_PROGRAM_FOLDER;
}

std::wstring BuildPath(const std::wstring& relativePath)
{
    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path().parent_path() / relativePath;
}

std::wstring SyncDriverFolder()
{
    const std::wstring source = BuildPath(L"driver");
    const std::wstring target = DriverFolder();
    const auto built = ListFiles(source);
    auto installed = ListFiles(target);

    for (const auto& [name, stamp] : installed)
    {
        if (!built.contains(name) && !DeleteFileW((target + L'\\' + name).c_str()))
            return name;
    }
    for (const auto& [name, stamp] : built)
    {
        if (installed[name] != stamp &&
            !CopyFileW((source + L'\\' + name).c_str(), (target + L'\\' + name).c_str(), FALSE))
            return name;
    }
    return {};
}

} // namespace sim
