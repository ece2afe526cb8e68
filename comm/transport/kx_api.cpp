/*
 * Gives each user an object that keeps the shared route to the printer open. Constructors add a
 * user and open the route if needed; the destructor takes the user away and lets the base close
 * the route after the last one. Lookups and opening go through the base with its caches and locks,
 * while calls on a channel handle go straight to the current route.
 */
#include "comm/transport/kx_api.h"

#include "comm/transport/kx_api_base.h"
#include "core/log/trace.h"

KxPrinterName ChooseKxPrinterName(const CString& printerName, const CString& portName)
{
    if (printerName.IsEmpty())
        return {KXNAME_PORT, portName};
    return {KXNAME_PRINTER, printerName};
}

CKxApi::CKxApi() : m_base(GetKxApiBase())
{
    // Counted first, so that another user's Destroy cannot close the route once it is open for
    // this one.
    m_base.IncrementUserCount();
    if (!m_base.IsEnable())
        m_base.Initialize();
}

CKxApi::CKxApi(const KxRoutePrinter& printer) : m_base(GetKxApiBase())
{
    m_base.IncrementUserCount();
    // A route that is open already is kept, whichever printer it was opened for.
    m_base.Initialize(printer);
}

CKxApi::~CKxApi()
{
    // Destroy acts only on a count of 0, so the last user has to be taken away before it.
    m_base.DecrementUserCount();
    m_base.Destroy();
}

bool CKxApi::IsEnable() const
{
    return m_base.IsEnable();
}

unsigned CKxApi::IncrementUserCount()
{
    return m_base.IncrementUserCount();
}

unsigned CKxApi::DecrementUserCount()
{
    return m_base.DecrementUserCount();
}

int CKxApi::GetLastError() const
{
    return m_base.GetDeviceIdResult();
}

int CKxApi::KXGetAvailableChannel(KxNameType nameType, LPCWSTR name)
{
    // A null name leaves the list of the previous call in place.
    return name ? m_base.KXGetAvailableChannel(nameType, name, m_channels) : KXER_NO_BASE;
}

CString CKxApi::KXGetDeviceID(KxNameType nameType, LPCWSTR name)
{
    return name ? m_base.KXGetDeviceID(nameType, name) : CString();
}

int CKxApi::KXOpenChannel(KxNameType nameType, LPCWSTR name, uint32_t channel)
{
    return m_base.KXOpenChannel(nameType, name, channel);
}

int CKxApi::KXCloseChannel(int handle)
{
    const CTraceScope trace(L"CKxApi::KXCloseChannel");
    // A handle belongs to the route that issued it, so it must be used while that route is open.
    return m_base.GetRoute().KXCloseChannel(handle);
}

int CKxApi::KXSend(int handle, ByteSpan data)
{
    const CTraceScope trace(L"CKxApi::KXSend");
    return m_base.GetRoute().KXSend(handle, data);
}

int CKxApi::KXReceive(int handle, void* buffer, int* size, uint32_t timeoutMs)
{
    const CTraceScope trace(L"CKxApi::KXReceive");
    return m_base.GetRoute().KXReceive(handle, buffer, size, timeoutMs);
}

int CKxApi::KXGetStatus(int handle, void* buffer, int* size)
{
    const CTraceScope trace(L"CKxApi::KXGetStatus");
    return m_base.GetRoute().KXGetStatus(handle, buffer, size);
}

int CKxApi::KXReceiveCancel(int handle)
{
    const CTraceScope trace(L"CKxApi::KXReceiveCancel");
    return m_base.GetRoute().KXReceiveCancel(handle);
}
