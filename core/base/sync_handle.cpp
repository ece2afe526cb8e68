#include "core/base/sync_handle.h"

bool CSyncHandle::Lock(DWORD timeoutMs)
{
    return WaitForSingleObject(m_hObject.get(), timeoutMs) == WAIT_OBJECT_0;
}

bool CSyncHandle::Unlock(LONG /*count*/, LONG* /*previousCount*/)
{
    return true;
}

CMutexHandle::CMutexHandle(bool initialOwner, LPCWSTR name, SECURITY_ATTRIBUTES* security)
    : CSyncHandle(CreateMutexW(security, initialOwner, name))
{
}

bool CMutexHandle::Unlock()
{
    return m_hObject && ReleaseMutex(m_hObject.get());
}

CScopedLock::CScopedLock(CSyncHandle* object, bool lockNow) : m_pObject(object)
{
    if (lockNow)
        Lock(INFINITE);
}

CScopedLock::~CScopedLock()
{
    if (m_bAcquired)
        m_pObject->Unlock();
}

bool CScopedLock::Lock(DWORD timeoutMs)
{
    // The destructor releases once, so the object is acquired once.
    if (m_pObject && !m_bAcquired)
        m_bAcquired = m_pObject->Lock(timeoutMs);
    return m_bAcquired;
}
