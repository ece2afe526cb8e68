#include "core/base/crit_sec_lock.h"

#include "core/base/fault_guard.h"

bool CCritSecLock::Init()
{
    if (m_bInit)
        return true;
    // Before Windows Vista a lack of memory is reported by an exception.
    m_bInit = GuardedCall([this] { InitializeCriticalSection(&m_cs); });
    if (!m_bInit)
        m_cs = {};
    return m_bInit;
}

void CCritSecLock::Delete()
{
    if (!m_bInit)
        return;
    DeleteCriticalSection(&m_cs);
    m_cs = {};
    m_bInit = false;
    m_bLocked = false;
}

void CCritSecLock::Lock()
{
    if (!m_bInit)
        return;
    EnterCriticalSection(&m_cs);
    m_bLocked = true;
}

void CCritSecLock::Unlock()
{
    if (!m_bInit)
        return;
    m_bLocked = false;
    LeaveCriticalSection(&m_cs);
}
