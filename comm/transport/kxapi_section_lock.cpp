#include "comm/transport/kxapi_section_lock.h"

#include "core/app/app.h"

CKxapiSectionLock::CKxapiSectionLock(const CTraceScope& trace, LPCWSTR holder) : m_trace(trace), m_pszHolder(holder)
{
    Trace(L"--> Lock IN");
    G_KxapiSection.Lock();
    Trace(L"<-- Lock OUT");
}

CKxapiSectionLock::~CKxapiSectionLock()
{
    Trace(L"--> UnLock IN");
    G_KxapiSection.Unlock();
    Trace(L"<-- UnLock OUT");
}

void CKxapiSectionLock::Trace(LPCWSTR event) const
{
    if (m_pszHolder)
        m_trace.Write(L"%s G_KxapiSection %s\n", event, m_pszHolder);
    else
        m_trace.Write(L"%s G_KxapiSection\n", event);
}
