#include "comm/direct/status_queue.h"

#include "core/base/object_names.h"
#include "core/log/trace.h"

namespace
{
constexpr wchar_t MAPPING_PREFIX[] = L"PrGetPrintSt3_";
constexpr DWORD STEP_MS = 1000;

// For its lifetime the thread acts as the process, and not as a client that it impersonates.
class CImpersonationPause
{
public:
    explicit CImpersonationPause(const CTraceScope& trace) : m_trace(trace)
    {
        if (!OpenThreadToken(GetCurrentThread(), TOKEN_IMPERSONATE, TRUE, m_hToken.put()))
            return;
        m_trace.Write(L"bOpenToken = TRUE\n");
        m_bPaused = SetThreadToken(nullptr, nullptr);
        if (m_bPaused)
            m_trace.Write(L"bCancelImpersonation = TRUE\n");
    }

    ~CImpersonationPause()
    {
        if (m_bPaused)
        {
            SetThreadToken(nullptr, m_hToken.get());
            m_trace.Write(L"SetThreadToken(NULL, hToken)\n");
        }
        if (m_hToken)
            m_trace.Write(L"CloseHandle(hToken)\n");
    }

private:
    const CTraceScope& m_trace;
    UniqueHandle m_hToken;
    bool m_bPaused = false;
};
} // namespace

CStatusQueue::CStatusQueue(LPCWSTR printerName)
{
    while (!TryToEnter(printerName))
    {
        m_pView.reset();
        m_hMapping.reset();
        Sleep(STEP_MS);
    }
}

bool CStatusQueue::TryToEnter(LPCWSTR printerName)
{
    const CTraceScope trace(L"CStatusQueue::TryToEnter");
    const CString name = MAPPING_PREFIX + ReplaceBackslashes(printerName, L'/');
    if (name.GetLength() >= MAX_PATH)
        return true;
    trace.Write(L"PrGetPrintSt3MapName = %s\n", name);

    // A new mapping holds 0.
    if (!OpenMapping(trace, name) || !m_pView)
        return true;

    trace.Write(L"processing for already exists\n");
    if (!IsTaken())
    {
        Sleep(STEP_MS);
        if (!IsTaken())
        {
            trace.Write(L"In case of null mapfile pointer\n");
            return true;
        }
    }
    trace.Write(L"In case of existing mapfile\n");
    return false;
}

bool CStatusQueue::OpenMapping(const CTraceScope& trace, const CString& name)
{
    const CImpersonationPause pause(trace);
    const HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(DWORD), name);
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    m_hMapping.reset(mapping);
    trace.Write(L"MapFile Already Exists %s\n", existed ? L"TRUE" : L"FALSE");
    if (mapping)
        m_pView.reset(MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(DWORD)));
    return existed;
}

bool CStatusQueue::IsTaken() const
{
    return *static_cast<const volatile DWORD*>(m_pView.get()) != 0;
}
