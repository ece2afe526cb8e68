#include "ui/status/watchdog.h"

#include "core/base/object_names.h"
#include "core/log/trace.h"

namespace
{
constexpr DWORD MS_PER_SECOND = 1000;
}

void CWatchDog::SetPeriodSecond(int seconds)
{
    if (seconds > 0)
        m_iPeriodSecond = seconds;
}

void CWatchDog::ResetCounter()
{
    m_uCounter = 0;
    InterruptWait();
}

void CWatchDog::IncrementCounter()
{
    ++m_uCounter;
    InterruptWait();
}

void CWatchDog::Wakeup(LPCWSTR name, std::function<void()> callback)
{
    if (m_thread.IsStarted())
        return;
    m_callback = std::move(callback);
    m_hPeriodEvent.reset(CreateEventW(nullptr, TRUE, FALSE, L"WatchDogPeriodEvent_" + ReplaceBackslashes(name, L'/')));
    m_bRunning = true;
    if (!m_thread.Start([this] { WatchDogMain(); }))
        m_bRunning = false;
}

void CWatchDog::Shutdown()
{
    m_bRunning = false;
    InterruptWait();
    m_thread.Join();

    m_hPeriodEvent.reset();
    m_callback = nullptr;
    m_iPeriodSecond = DEFAULT_PERIOD_SECONDS;
    m_uCounter = 0;
}

void CWatchDog::WatchDogMain()
{
    const CTraceScope trace(L"CWatchDog::WatchDogMain");
    while (m_bRunning)
    {
        const unsigned counted = m_uCounter;
        if (WaitOutPeriod() && m_bRunning && m_uCounter == counted && m_callback)
            m_callback();
    }
    trace.Write(L"end of watch\n");
}

bool CWatchDog::WaitOutPeriod() const
{
    const int seconds = m_iPeriodSecond;
    if (m_hPeriodEvent)
    {
        // The reset may swallow the signal of Shutdown, but not its flag.
        ResetEvent(m_hPeriodEvent.get());
        if (!m_bRunning)
            return false;
        if (const DWORD result = WaitForSingleObject(m_hPeriodEvent.get(), seconds * MS_PER_SECOND);
            result != WAIT_FAILED)
            return result == WAIT_TIMEOUT;
    }

    for (int slept = 0; slept < seconds && m_bRunning; ++slept)
        Sleep(MS_PER_SECOND);
    return true;
}

void CWatchDog::InterruptWait() const
{
    if (m_hPeriodEvent)
        SetEvent(m_hPeriodEvent.get());
}
