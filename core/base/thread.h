#pragma once

#include "core/base/handles.h"

#include <functional>

// An unnamed manual-reset event. A worker that sleeps in Wait can be stopped at once.
class CEvent
{
public:
    CEvent() : m_event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

    void Set() { SetEvent(m_event.get()); }
    void Reset() { ResetEvent(m_event.get()); }
    bool IsSet() const { return Wait(0); }
    // True when the event is set, false when the time has passed.
    bool Wait(DWORD milliseconds = INFINITE) const;
    HANDLE GetHandle() const { return m_event.get(); }

private:
    UniqueHandle m_event;
};

// A thread that its owner waits for. Declare it after the members that its body uses, and ask the body to stop before
// the owner goes: the destructor waits without a limit.
class CWorkerThread
{
public:
    CWorkerThread() = default;
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    ~CWorkerThread() { Join(); }

    // Waits for an earlier run first. False when no thread could be made. An exception ends the body quietly.
    bool Start(std::function<void()> body);
    // Waits for the body's end. On the worker itself it returns at once.
    void Join();
    // Started and not yet joined.
    bool IsStarted() const { return static_cast<bool>(m_thread); }
    bool IsRunning() const;
    // Whether the caller is the worker itself.
    bool IsCurrent() const { return m_thread && m_threadId == GetCurrentThreadId(); }
    HANDLE GetHandle() const { return m_thread.get(); }

private:
    UniqueHandle m_thread;
    unsigned m_threadId = 0;
};
