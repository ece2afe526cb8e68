#pragma once

#include "core/base/string.h"

#include <windows.h>

// The log of every guarded printer open and close. The library never creates it: it is written only when an
// administrator had created the file by the time this object was built.
class COpenPrinterLog
{
public:
    COpenPrinterLog();

    template <class... Args>
    void Write(LPCWSTR format, const Args&... args) const
    {
        if (m_bExist)
            AppendLine(FormatString(format, args...));
    }

private:
    void AppendLine(const CString& message) const;

    CString m_csPath;
    bool m_bExist = false;
};
