#include "core/log/open_printer_log.h"

#include "core/base/paths.h"
#include "core/base/scope_exit.h"
#include "core/base/sync_handle.h"

#include <share.h>

namespace
{

// Shared, misspelling and all, with the driver's other writers of this log.
constexpr wchar_t LOG_MUTEX_NAME[] = L"Global\\KoOpnePrinterLogMutex";

CString GetCommonAppDataPath()
{
    return GetCommonAppDataFolder(/*create=*/true);
}

CString GetModuleBaseName()
{
    const CString path = GetModulePath(nullptr);
    return path.Find(L'\\') >= 0 ? FileNameOfPath(path) : CString();
}

CString FormatLineHead()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return FormatString(L"%04d/%02d/%02d %02d:%02d:%02d PrcID=%08ld ThrID=%08ld MName=%s: ", now.wYear, now.wMonth,
                        now.wDay, now.wHour, now.wMinute, now.wSecond, GetCurrentProcessId(), GetCurrentThreadId(),
                        GetModuleBaseName());
}

} // namespace

COpenPrinterLog::COpenPrinterLog()
    : m_csPath(JoinPath(GetCommonAppDataPath(), L"KOLVE\\KOOPENPRINTER.log")), m_bExist(FileExists(m_csPath))
{
}

void COpenPrinterLog::AppendLine(const CString& message) const
{
    // Callers report why their printer did not open after the line has been written.
    const ScopeExit keepError([error = GetLastError()] { SetLastError(error); });
    const std::string line = ToAnsi(FormatLineHead() + message);

    // Not a CScopedLock: a mutex abandoned by a writer that died is acquired too, and must be released.
    CMutexHandle mutex(false, LOG_MUTEX_NAME);
    mutex.Lock(INFINITE);
    if (const UniqueStream file{_wfsopen(m_csPath, L"a+", _SH_DENYWR)})
        fputs(line.c_str(), file.get());
    mutex.Unlock();
}
