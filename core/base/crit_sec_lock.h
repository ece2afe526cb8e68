#pragma once

#include <windows.h>

// A re-entrant lock that is usable between Init and Delete. Outside that time Lock and Unlock do nothing.
class CCritSecLock
{
public:
    CCritSecLock() = default;
    CCritSecLock(const CCritSecLock&) = delete;
    CCritSecLock& operator=(const CCritSecLock&) = delete;
    virtual ~CCritSecLock() { Delete(); }

    // False when there is no memory for the section.
    bool Init();
    void Delete();
    void Lock();
    void Unlock();
    bool IsInitialized() const { return m_bInit; }
    // As last set by Lock and Unlock: no test of ownership.
    bool IsLocked() const { return m_bLocked; }

private:
    CRITICAL_SECTION m_cs{};
    bool m_bInit = false;
    bool m_bLocked = false;
};

// A lock that is usable for its whole life.
class CCriticalSection : public CCritSecLock
{
public:
    CCriticalSection() { Init(); }
};

class [[nodiscard]] CAutoLock
{
public:
    explicit CAutoLock(CCritSecLock& lock) : m_lock(lock) { m_lock.Lock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;
    ~CAutoLock() { m_lock.Unlock(); }

private:
    CCritSecLock& m_lock;
};
