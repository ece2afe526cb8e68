#pragma once

#include "core/log/trace.h"

// Holds the process-wide communication lock, G_KxapiSection, for its lifetime, and traces the waits for it.
// The holder must not ask for a channel list or a device ID: their cache locks come first.
class CKxapiSectionLock
{
public:
    // `holder` names the function in the trace lines; it may be null.
    explicit CKxapiSectionLock(const CTraceScope& trace, LPCWSTR holder = nullptr);
    CKxapiSectionLock(const CKxapiSectionLock&) = delete;
    CKxapiSectionLock& operator=(const CKxapiSectionLock&) = delete;
    ~CKxapiSectionLock();

private:
    void Trace(LPCWSTR event) const;

    const CTraceScope& m_trace;
    LPCWSTR m_pszHolder;
};
