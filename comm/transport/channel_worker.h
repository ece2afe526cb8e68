#pragma once

#include "core/base/thread.h"

#include <windows.h>

#include <atomic>
#include <functional>

// Takes the messages of a channel that has no window to post to. Runs on the channel's thread.
using ChannelCallback = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

// The thread of a command or status channel, with its run flag and the owner that it reports to.
class CChannelWorker
{
public:
    // How long a thread leaves to its owner before its first step.
    static constexpr DWORD START_DELAY_MS = 500;

    // The thread before must have been joined.
    bool Start(HWND window, ChannelCallback callback, std::function<void()> body);
    // Clears the run flag and ends the thread's pause.
    void RequestStop();
    // Waits for the thread and closes its handle; false when the time ran out. On the thread itself it does nothing.
    bool Join(DWORD timeoutMs = INFINITE);

    // True from Start until RequestStop, also when the body has returned.
    bool IsRunning() const { return m_bRun; }
    // For the thread: sleeps, and returns the run flag.
    bool Pause(DWORD milliseconds);

    // Posts to the window, or without one calls the callback.
    void Report(UINT message, WPARAM wParam, LPARAM lParam = 0) const;
    // Posts to the window, if there is one.
    void Post(UINT message, WPARAM wParam, LPARAM lParam = 0) const;

    // Writes the thread's handle, which stays ours, unless `handle` is null. True when there is no window.
    bool GetThreadHandle(HANDLE* handle) const;

private:
    HWND m_hWnd = nullptr;
    ChannelCallback m_callback;
    std::atomic<bool> m_bRun = false;
    CEvent m_stopEvent;
    CWorkerThread m_thread;
};
