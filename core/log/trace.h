#pragma once

#include "core/base/bytes.h"
#include "core/base/string.h"

// Set once, while the library loads.
extern bool g_bTraceEnable;
void SetTraceEnable(bool enable);

// Names a function in the trace file and indents the lines written while it runs. With tracing off, a scope or a line
// costs one test of the switch. Nothing here reports a failure.
class CTraceScope
{
public:
    explicit CTraceScope(LPCWSTR name, UINT kind = 0)
    {
        if (g_bTraceEnable)
            Open(name, kind);
    }
    CTraceScope(const CTraceScope&) = delete;
    CTraceScope& operator=(const CTraceScope&) = delete;
    ~CTraceScope()
    {
        if (m_bOpen)
            Close();
    }

    // One line with its prefix and indentation; the format brings its own line end. Arguments as for CString::Format.
    template <typename... Args>
    void Write(LPCWSTR format, const Args&... args) const
    {
        if (m_bOpen)
            WriteLine(FormatString(format, args...));
    }

    // A bare piece of text, which may interleave with other writers' lines.
    template <typename... Args>
    void WriteRaw(LPCWSTR format, const Args&... args) const
    {
        if (m_bOpen)
            Append(FormatString(format, args...));
    }

private:
    void Open(LPCWSTR name, UINT kind);
    void Close();
    void WriteLine(const CString& message) const;
    void Append(const CString& text) const;

    CString m_csPath;
    UINT m_nKind = 0;
    DWORD m_dwProcessId = 0;
    DWORD m_dwThreadId = 0;
    bool m_bOpen = false;
};

enum TraceDumpMode
{
    // The raw bytes are appended to "C:\<caption>.bin".
    TRACE_DUMP_FILE = 0,
    // One trace line: the caption and the bytes in hexadecimal.
    TRACE_DUMP_LINE = 1,
};

void TraceBinaryDump(const CTraceScope& scope, ByteSpan data, TraceDumpMode mode, LPCWSTR caption);
void TraceBinaryStatusReply(const CTraceScope& scope, ByteSpan data, TraceDumpMode mode);
// Rows of offset, sixteen bytes and their characters.
void TraceHexTable(const CTraceScope& scope, ByteSpan data, LPCWSTR caption);
