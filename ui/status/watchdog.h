#pragma once

#include "core/base/handles.h"
#include "core/base/thread.h"

#include <windows.h>

#include <atomic>
#include <functional>

// Calls back, on a thread of its own, whenever a whole period passes in which its owner counts nothing.
class CWatchDog
{
public:
    ~CWatchDog() { Shutdown(); }

    // Ignores a value that is not positive.
    void SetPeriodSecond(int seconds);

    // Each starts a new period.
    void ResetCounter();
    void IncrementCounter();

    // Starts the watch, unless it runs already. The name, a printer's, goes into that of an event.
    void Wakeup(LPCWSTR name, std::function<void()> callback);
    // Ends the watch, waits for its thread and puts the default period back. Not for the callback.
    void Shutdown();

private:
    static constexpr int DEFAULT_PERIOD_SECONDS = 180;

    void WatchDogMain();
    // False when the wait was cut short.
    bool WaitOutPeriod() const;
    void InterruptWait() const;

    std::atomic<bool> m_bRunning = false;
    std::atomic<int> m_iPeriodSecond = DEFAULT_PERIOD_SECONDS;
    std::atomic<unsigned> m_uCounter = 0;
    std::function<void()> m_callback;
    UniqueHandle m_hPeriodEvent;
    CWorkerThread m_thread;
};
