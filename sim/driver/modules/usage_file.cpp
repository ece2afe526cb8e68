#include "sim/driver/modules/usage_file.h"

#include "core/base/handles.h"

#include <shlobj.h>

namespace sim
{
namespace
{

// With a closing backslash. It is made when it is missing.
std::wstring UsageFolder()
{
    wchar_t appData[MAX_PATH] = L"";
    SHGetSpecialFolderPathW(nullptr, appData, CSIDL_COMMON_APPDATA, TRUE);
    const std::wstring folder = std::wstring(appData) + L"\\Sample Usage\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The path of the first file that matches; empty when there is none.
std::wstring FindUsageFile(const std::wstring& pattern)
{
    WIN32_FIND_DATAW found;
    const UniqueFind search(FindFirstFileW((UsageFolder() + pattern).c_str(), &found));
    return search ? UsageFolder() + found.cFileName : L"";
}

} // namespace

std::optional<UsageFile> ReadUsageFile(const std::wstring& model, const std::wstring& name)
{
    const std::wstring path = FindUsageFile(model + L" " + name);
    const UniqueStream stream(path.empty() ? nullptr : _wfopen(path.c_str(), L"r"));
    wchar_t version[16] = L"";
    if (!stream || fwscanf(stream.get(), L"<usage version=\"%15l[0-9.]\">", version) != 1)
        return std::nullopt;

    UsageFile file{version};
    for (DWORD counter = 0; fwscanf(stream.get(), L"%lu", &counter) == 1;)
        file.counters.push_back(counter);
    return file;
}

bool WriteUsageFile(const std::wstring& model, const std::wstring& name, const UsageFile& file)
{
    const UniqueStream stream(_wfopen((UsageFolder() + model + L" " + name).c_str(), L"w"));
    if (!stream)
        return false;

    std::wstring text = L"<usage version=\"" + file.version + L"\">";
    for (const DWORD counter : file.counters)
        text += L" " + std::to_wstring(counter);
    return fputws((text + L" </usage>\n").c_str(), stream.get()) >= 0;
}

void DeleteUsageFiles()
{
    while (DeleteFileW(FindUsageFile(L"*.xml").c_str()))
    {
    }
}

} // namespace sim
