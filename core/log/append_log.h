#pragma once

#include <windows.h>

// A second, simpler log beside the trace: plain ANSI lines with the process id and the tick time. The file is open only
// while a line is written, and any thread may write.

// Names the file and reads the switch, a value under the user's "SOFTWARE\KOLVE\WMX3". True when the log is on.
bool InitAppendLog(LPCWSTR path, LPCWSTR switchName);

// True when the line was written.
bool WriteAppendLog(LPCWSTR text);
bool WriteAppendLogStr(LPCWSTR name, LPCWSTR text);
bool WriteAppendLogInt(LPCWSTR name, int number);

// Returns once no line is being written, and so with the file closed. The log stays on. Always true.
bool CloseAppendLog();
