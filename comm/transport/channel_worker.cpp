/*
 * Runs a channel's body on its own thread and carries the body's messages to the owner. Start
 * stores the targets and raises the run flag before the thread exists. The body is expected to
 * loop on Pause, which RequestStop cuts short, and Join then collects the thread.
 */
#include "comm/transport/channel_worker.h"

#include <utility>

bool CChannelWorker::Start(HWND window, ChannelCallback callback, std::function<void()> body)
{
    m_hWnd = window;
    m_callback = std::move(callback);
    // Done before the thread starts, because a stop event left over from the last run would cut
    // its first Pause short.
    m_stopEvent.Reset();
    m_bRun = true;
    if (m_thread.Start(std::move(body)))
        return true;

    m_bRun = false;
    return false;
}

void CChannelWorker::RequestStop()
{
    m_bRun = false;
    m_stopEvent.Set();
}

bool CChannelWorker::Join(DWORD timeoutMs)
{
    const bool mustWait = m_thread.IsStarted() && !m_thread.IsCurrent();
    if (mustWait && WaitForSingleObject(m_thread.GetHandle(), timeoutMs) == WAIT_TIMEOUT)
        return false;

    m_thread.Join();
    return true;
}

bool CChannelWorker::Pause(DWORD milliseconds)
{
    // The wait's outcome is not needed: RequestStop clears the flag before it sets the event, so
    // the flag tells a stop from a time-out.
    m_stopEvent.Wait(milliseconds);
    return m_bRun;
}

void CChannelWorker::Report(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_hWnd)
        Post(message, wParam, lParam);
    else if (m_callback)
        m_callback(message, wParam, lParam);
}

void CChannelWorker::Post(UINT message, WPARAM wParam, LPARAM lParam) const
{
    if (m_hWnd)
        PostMessageW(m_hWnd, message, wParam, lParam);
}

bool CChannelWorker::GetThreadHandle(HANDLE* handle) const
{
    if (handle)
        *handle = m_thread.GetHandle();
    return m_hWnd == nullptr;
}
