/*
 * Reads and writes the usage files of a model, each a version followed by a row of counters, in a
 * folder under the common application data. Reader and writer share that folder and must agree on
 * the text format, as the reader scans for exactly the opening that the writer puts out.
 */
#include "sim/driver/modules/usage_file.h"

#include "core/base/handles.h"

#include <shlobj.h>

namespace sim
{
namespace
{

// With a closing backslash.
std::wstring UsageFolder(const std::wstring& model)
{
    wchar_t appData[MAX_PATH] = L"";
    SHGetSpecialFolderPathW(nullptr, appData, CSIDL_COMMON_APPDATA, TRUE);
    return std::wstring(appData) + L"\\KOLVE\\Usage\\" + model + L"\\";
}

} // namespace

std::optional<UsageFile> ReadUsageFile(const std::wstring& model, const std::wstring& name)
{
    WIN32_FIND_DATAW found;
    // A name with wildcards opens the first match. The search gives back a bare file name, so the
    // folder is put in front again.
    const UniqueFind search(FindFirstFileW((UsageFolder(model) + name).c_str(), &found));
    const UniqueStream stream(search ? _wfopen((UsageFolder(model) + found.cFileName).c_str(), L"r") : nullptr);
    wchar_t version[16] = L"";
    // Takes at most 15 characters, leaving one of the 16 for the terminator. A file that does not
    // open this way counts as missing.
    if (!stream || fwscanf(stream.get(), L"<usage version=\"%15l[0-9.]\">", version) != 1)
        return std::nullopt;

    UsageFile file{version};
    // Ends at the first thing that is not a number, normally the closing tag.
    for (DWORD counter = 0; fwscanf(stream.get(), L"%lu", &counter) == 1;)
        file.counters.push_back(counter);
    return file;
}

// The name must be a plain one, without wildcards. Missing folders are made first, and a file of
// that name is replaced as a whole.
bool WriteUsageFile(const std::wstring& model, const std::wstring& name, const UsageFile& file)
{
    SHCreateDirectoryExW(nullptr, UsageFolder(model).c_str(), nullptr);
    const UniqueStream stream(_wfopen((UsageFolder(model) + name).c_str(), L"w"));
    if (!stream)
        return false;

    std::wstring text = L"<usage version=\"" + file.version + L"\">";
    for (const DWORD counter : file.counters)
        text += L" " + std::to_wstring(counter);
    return fputws((text + L" </usage>\n").c_str(), stream.get()) >= 0;
}

} // namespace sim
