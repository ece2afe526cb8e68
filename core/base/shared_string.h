#pragma once

#include "core/base/crit_sec_lock.h"
#include "core/base/string.h"

// A text that one thread may replace while others read it.
class CSharedString
{
public:
    CSharedString& operator=(const CString& text)
    {
        const CAutoLock hold(m_lock);
        m_csText = text;
        return *this;
    }

    CString Get() const
    {
        const CAutoLock hold(m_lock);
        return m_csText;
    }

private:
    mutable CCriticalSection m_lock;
    CString m_csText;
};
