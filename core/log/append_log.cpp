#include "core/log/append_log.h"

#include "core/base/crit_sec_lock.h"
#include "core/base/handles.h"
#include "core/base/string.h"
#include "core/log/tick_time.h"

#include <atomic>

namespace
{

constinit std::atomic<bool> g_bEnabled = false;
constinit wchar_t g_szPath[MAX_PATH] = {};

// Made on first use, since global constructors already write to the log.
CCritSecLock& LogLock()
{
    static CCriticalSection lock;
    return lock;
}

bool IsSwitchedOn(LPCWSTR switchName)
{
    UniqueRegKey key;
    DWORD value = 0;
    DWORD size = sizeof value;
    return RegOpenKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\KOLVE\\WMX3", 0, KEY_READ, key.put()) == ERROR_SUCCESS &&
           RegQueryValueExW(key.get(), switchName, nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) ==
               ERROR_SUCCESS &&
           size == sizeof value && value != 0;
}

template <typename... Args>
bool WriteLine(LPCWSTR format, const Args&... args)
{
    if (!g_bEnabled)
        return false;

    const CString line =
        FormatString(L"%04X;", GetCurrentProcessId()) + FormatTickTime() + FormatString(format, args...);
    const CAutoLock hold(LogLock());
    const UniqueStream file(g_bEnabled ? _wfopen(g_szPath, L"a+") : nullptr);
    return file && fputs(ToAnsi(line).c_str(), file.get()) >= 0;
}

} // namespace

bool InitAppendLog(LPCWSTR path, LPCWSTR switchName)
{
    const bool usable = !IsNullOrEmpty(path) && SafeStrlen(path) < MAX_PATH;
    const CAutoLock hold(LogLock());
    wcscpy(g_szPath, usable ? path : L"");
    g_bEnabled = usable && IsSwitchedOn(switchName);
    return g_bEnabled;
}

bool WriteAppendLog(LPCWSTR text)
{
    return text && WriteLine(L"%s\n", text);
}

bool WriteAppendLogStr(LPCWSTR name, LPCWSTR text)
{
    return name && text && WriteLine(L"%s : %s\n", name, text);
}

bool WriteAppendLogInt(LPCWSTR name, int number)
{
    return name && WriteLine(L"%s : %d\n", name, number);
}

bool CloseAppendLog()
{
    const CAutoLock hold(LogLock());
    return true;
}
