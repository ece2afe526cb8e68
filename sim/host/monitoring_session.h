#pragma once

#include "sim/driver/sample_driver.h"

#include <windows.h>

namespace sim
{
// Throws, naming the function, unless it gave the expected result.
void Require(const char* function, int result, int expected);

// The outputs of PrGetStatus.
struct MonitoredStatus
{
    BOOL popup = FALSE;
    BOOL sound = FALSE;
    int printing = 0;
    int realStatus = 0;
    int simpleStatus = 0;
};

// The monitoring sequence as a resident program runs it: the constructor goes up to the first status request, and the
// destructor ends it.
class MonitoringSession
{
public:
    explicit MonitoringSession(const SamplePrinter& printer);
    MonitoringSession(const MonitoringSession&) = delete;
    MonitoringSession& operator=(const MonitoringSession&) = delete;
    ~MonitoringSession() { End(); }

    DWORD Channel() const { return m_channel; }
    bool IsNetwork() const { return m_network; }
    int IntervalSeconds() const { return m_intervalSeconds; }

    // Asks the printer. The latest status stands while the printer is busy or has nothing to say.
    const MonitoredStatus& Poll();

private:
    void Start();
    void End() const;

    const SamplePrinter m_printer;
    DWORD m_channel = 0;
    BOOL m_network = FALSE;
    int m_intervalSeconds = 0;
    MonitoredStatus m_status;
};
} // namespace sim
