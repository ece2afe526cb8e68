#include "core/base/thread.h"

#include <process.h>

namespace
{

using ThreadBody = std::function<void()>;

unsigned __stdcall RunBody(void* argument)
{
    const std::unique_ptr<ThreadBody> body(static_cast<ThreadBody*>(argument));
    try
    {
        (*body)();
        return 0;
    }
    catch (...)
    {
        return 1;
    }
}

} // namespace

bool CEvent::Wait(DWORD milliseconds) const
{
    const DWORD result = WaitForSingleObject(m_event.get(), milliseconds);
    // An event that could not be made must not turn its waiter's loop into a spin.
    if (result == WAIT_FAILED && milliseconds != INFINITE)
        Sleep(milliseconds);
    return result == WAIT_OBJECT_0;
}

bool CWorkerThread::Start(std::function<void()> body)
{
    Join();
    auto argument = std::make_unique<ThreadBody>(std::move(body));
    // Suspended, so that the body finds this object complete.
    m_thread.reset(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, RunBody, argument.get(), CREATE_SUSPENDED, &m_threadId)));
    if (!m_thread)
        return false;
    argument.release();
    ResumeThread(m_thread.get());
    return true;
}

void CWorkerThread::Join()
{
    if (!m_thread || IsCurrent())
        return;
    WaitForSingleObject(m_thread.get(), INFINITE);
    m_thread.reset();
}

bool CWorkerThread::IsRunning() const
{
    return m_thread && WaitForSingleObject(m_thread.get(), 0) == WAIT_TIMEOUT;
}
