// The maker's ordering program, and the smart-ordering library without which it has nothing to show.
#pragma once

#include "core/base/handles.h"
#include "core/base/string.h"

class CTraceScope;

// The paths that the driver names; empty when it names none. The program is that of the application's printer.
CString GetSmartOrderingPath(LPCWSTR printerName, LPCWSTR driverName);
CString GetOrderingProgramPath();

// Null when the library does not load.
UniqueModule LoadSmartOrderingLibrary(const CString& path, const CTraceScope& trace);

// Whether the application's driver has its ordering key and its smart-ordering library.
bool IsSmartOrderingInstalled(const CTraceScope& trace);

// Whether the program shows a pop-up for the printer, which it tells by a mutex whose name begins with the prefix.
bool IsOrderingPopupOpen(LPCWSTR mutexPrefix, LPCWSTR printerName, const CTraceScope& trace);

// The program's parameter file, one option to a line. The blank in front of some options is part of the format.
class COrderingRequest
{
public:
    void AddSwitch(LPCWSTR option);
    void AddOption(LPCWSTR option, LPCWSTR value);
    // The four names of the application's printer.
    void AddPrinter();

    // Gives the command line that was run. Empty, with no file left, when a value holds a quote or the start fails.
    CString Start(const CString& program, const CTraceScope& trace) const;

private:
    CString m_csText;
    bool m_bHoldsQuote = false;
};
