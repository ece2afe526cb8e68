#include "core/config/icon_param_file.h"

#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "core/base/temp_data_file.h"
#include "core/log/trace.h"

namespace
{
// The text between the first two quotes after "/F"; empty when there is none.
CString ParamFileOf(const CString& commandLine)
{
    const int option = commandLine.Find(L"/F");
    const int open = option < 0 ? -1 : commandLine.Find(L"\"", option);
    const int close = open < 0 ? -1 : commandLine.Find(L"\"", open + 1);
    return close < 0 ? CString() : commandLine.Mid(open + 1, close - open - 1);
}

// Windows takes a slash for a backslash, so one must not hide the real name behind a harmless one.
bool IsOwnTempFile(CString path)
{
    path.Replace(L"/", L"\\");
    return FileNameOfPath(path).Left(SafeStrlen(TEMP_FILE_PREFIX)).CompareNoCase(TEMP_FILE_PREFIX) == 0;
}
} // namespace

void DelOldIconRegFile(HKEY root, LPCWSTR subKey, LPCWSTR valueName)
{
    const CTraceScope trace(L"DelOldIconRegFile");
    trace.Write(L"SubKey = %s\n", subKey);
    trace.Write(L"Entry = %s\n", valueName);

    const CRegistryKey key(root, subKey, OPEN_OR_CREATE_KEY);
    const CString commandLine = key.GetString(valueName, L"", MAX_PATH * sizeof(wchar_t));
    trace.Write(L"csParam = %s\n", commandLine);

    const CString path = ParamFileOf(commandLine);
    trace.Write(L"Path = %s\n", path);
    if (IsOwnTempFile(path) && FileExists(path))
        DeleteFileW(path);
}
