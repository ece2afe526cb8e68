#include "ui/framework/html_help.h"

#include "core/base/handles.h"
#include "core/base/library_loader.h"
#include "core/base/string.h"

#include <optional>
#include <string>

namespace
{
std::optional<std::string> GetHHCtrlPath()
{
    UniqueRegKey key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, HTML_HELP_SERVER_KEY, 0, KEY_READ, key.put()) != ERROR_SUCCESS)
        return std::nullopt;

    char path[MAX_PATH + 1] = {};
    DWORD size = MAX_PATH;
    if (RegQueryValueExA(key.get(), "", nullptr, nullptr, reinterpret_cast<BYTE*>(path), &size) != ERROR_SUCCESS)
        return std::nullopt;
    return path;
}

// The control is never freed: its windows outlive the calls that opened them.
HtmlHelpFn LoadHelpEntry()
{
    const std::optional<std::string> path = GetHHCtrlPath();
    HMODULE control = path ? LoadDriverLibrary(CString(path->c_str())).release() : nullptr;
    if (!control)
        control = LoadDriverLibrary(L"hhctrl.ocx").release();
    return GetExport<HtmlHelpFn>(control, MAKEINTRESOURCEA(HTML_HELP_ORDINAL));
}
} // namespace

HWND CallHtmlHelp(HWND window, LPCWSTR file, UINT command, DWORD_PTR data)
{
    static const HtmlHelpFn entry = LoadHelpEntry();
    return entry ? entry(window, file, command, data) : nullptr;
}
