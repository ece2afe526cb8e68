#pragma once

#include "core/base/handles.h"

#include <windows.h>

// The owner of a handle that can be waited for.
class CSyncHandle
{
public:
    virtual ~CSyncHandle() = default;

    // False after a time-out, for an abandoned mutex and without a handle.
    virtual bool Lock(DWORD timeoutMs);
    virtual bool Unlock() = 0;

    // For objects that count their holders. Any other has nothing to do and gives true.
    virtual bool Unlock(LONG count, LONG* previousCount);

protected:
    explicit CSyncHandle(HANDLE object) : m_hObject(object) {}

    UniqueHandle m_hObject;
};

class CMutexHandle : public CSyncHandle
{
public:
    // When the mutex cannot be created, Lock and Unlock give false.
    explicit CMutexHandle(bool initialOwner = false, LPCWSTR name = nullptr, SECURITY_ATTRIBUTES* security = nullptr);

    using CSyncHandle::Unlock;
    bool Unlock() override;
};

// Releases at the end of its scope what it has acquired. Without an object it does nothing.
class CScopedLock
{
public:
    explicit CScopedLock(CSyncHandle* object, bool lockNow = true);
    ~CScopedLock();
    CScopedLock(const CScopedLock&) = delete;
    CScopedLock& operator=(const CScopedLock&) = delete;

    // Whether the object is held now.
    bool Lock(DWORD timeoutMs);

private:
    CSyncHandle* m_pObject;
    bool m_bAcquired = false;
};
