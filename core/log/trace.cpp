#include "core/log/trace.h"

#include "core/base/handles.h"
#include "core/base/paths.h"
#include "core/base/scope_exit.h"
#include "core/log/tick_time.h"

#include <atomic>

constinit bool g_bTraceEnable = false;

namespace
{

constexpr UINT TRACE_KINDS = 3;
constexpr wchar_t BYTE_ORDER_MARK = 0xFEFF;
constexpr size_t BYTES_PER_ROW = 16;

// Shared by all threads, so a line is indented by the scopes open on any of them.
constinit std::atomic<UINT> g_nTraceNest[TRACE_KINDS] = {};

// Switching the trace on must not change what the traced code sees.
auto KeepLastError()
{
    return ScopeExit([error = GetLastError()] { SetLastError(error); });
}

CString HexBytes(ByteSpan data)
{
    constexpr wchar_t DIGITS[] = L"0123456789ABCDEF";
    std::wstring text;
    for (const uint8_t byte : data)
        text += {DIGITS[byte >> 4], DIGITS[byte & 0xF], L' '};
    return CString(text);
}

CString PrintableCharacters(ByteSpan data)
{
    CString text;
    for (const uint8_t byte : data)
        text += byte >= ' ' && byte <= '~' ? static_cast<wchar_t>(byte) : L'.';
    return text;
}

void AppendToDumpFile(ByteSpan data, LPCWSTR caption)
{
    const CString path = FormatString(L"C:\\%s.bin", caption);
    if (path.GetLength() > MAX_PATH)
        return;
    if (const UniqueStream file{_wfopen(path, L"a+b")})
        fwrite(data.data(), 1, data.size(), file.get());
}

} // namespace

void SetTraceEnable(bool enable)
{
    g_bTraceEnable = enable;
}

void CTraceScope::Open(LPCWSTR name, UINT kind)
{
    const auto keepError = KeepLastError();
    const CString folder = GetCommonAppDataFolder();
    m_csPath = folder.IsEmpty() ? CString(L"C:\\WMX4.LOG") : folder + L"\\KOLVE\\WMX3\\WMX4.LOG";
    m_dwProcessId = GetCurrentProcessId();
    m_dwThreadId = GetCurrentThreadId();
    m_nKind = kind < TRACE_KINDS ? kind : 0;
    m_bOpen = true;

    Write(L"\n");
    Write(L"---\n");
    if (name)
        Write(L"%s\n", name);
    ++g_nTraceNest[m_nKind];
}

void CTraceScope::Close()
{
    --g_nTraceNest[m_nKind];
}

void CTraceScope::WriteLine(const CString& message) const
{
    const auto keepError = KeepLastError();
    if (const UniqueHandle mutex{CreateMutexW(nullptr, FALSE, L"Global\\WMXNestLog")})
    {
        WaitForSingleObject(mutex.get(), INFINITE);
        const CString indentation(L' ', static_cast<int>(2 * g_nTraceNest[m_nKind]));
        Append(FormatString(L"%04X;%04X;", m_dwProcessId, m_dwThreadId) + FormatTickTime() + indentation + message);
        ReleaseMutex(mutex.get());
    }
}

void CTraceScope::Append(const CString& text) const
{
    const auto keepError = KeepLastError();
    const UniqueFile file(CreateFileW(m_csPath, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return;

    DWORD written = 0;
    if (GetFileSize(file.get(), nullptr) == 0)
        WriteFile(file.get(), &BYTE_ORDER_MARK, sizeof BYTE_ORDER_MARK, &written, nullptr);
    if (SetFilePointerEx(file.get(), {}, nullptr, FILE_END))
        WriteFile(file.get(), text.GetString(), text.GetLength() * sizeof(wchar_t), &written, nullptr);
}

void TraceBinaryDump(const CTraceScope& scope, ByteSpan data, TraceDumpMode mode, LPCWSTR caption)
{
    if (!g_bTraceEnable || data.empty() || IsNullOrEmpty(caption))
        return;
    if (mode != TRACE_DUMP_LINE)
    {
        AppendToDumpFile(data, caption);
        return;
    }
    CString bytes = HexBytes(data);
    bytes.TrimRight();
    scope.Write(L"%s%s\n", caption, bytes);
}

void TraceBinaryStatusReply(const CTraceScope& scope, ByteSpan data, TraceDumpMode mode)
{
    TraceBinaryDump(scope, data, mode, L"Binary Status Reply:");
}

void TraceHexTable(const CTraceScope& scope, ByteSpan data, LPCWSTR caption)
{
    if (!g_bTraceEnable || !data.data())
        return;

    scope.WriteRaw(L"\n%s", caption ? caption : L"");
    scope.WriteRaw(L"Addr     : 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F : 0123456789ABCDEF\n");
    scope.WriteRaw(L"---------+-------------------------------------------------+-----------------\n");
    for (size_t offset = 0; offset < data.size(); offset += BYTES_PER_ROW)
    {
        const ByteSpan row = data.subspan(offset, std::min(BYTES_PER_ROW, data.size() - offset));
        scope.WriteRaw(L"%08X : %-48s: %s\n", offset, HexBytes(row), PrintableCharacters(row));
    }
    scope.WriteRaw(L"\n");
}
