/*
 * Wraps the monitoring functions in an object: construction runs the start sequence and keeps the
 * channel and interval, and Poll asks for a status. Every step of the start is checked through
 * Require, so the first unexpected result stops the sequence with an exception.
 */
#include "sim/host/monitoring_session.h"

#include <k_rn73w2.h>
#include <stdexcept>
#include <string>

namespace sim
{
void Require(const char* function, int result, int expected)
{
    if (result != expected)
        throw std::runtime_error(std::string(function) + " gave " + std::to_string(result));
}

MonitoringSession::MonitoringSession(const SamplePrinter& printer) : m_printer(printer)
{
    try
    {
        Start();
    }
    catch (...)
    {
        // The destructor does not run for an object whose constructor throws, so a start that
        // fails halfway is ended here.
        End();
        throw;
    }
}

void MonitoringSession::Start()
{
    const SamplePrinter& printer = m_printer;
    Require("PrSetRegDefaultValue",
            PrSetRegDefaultValue(printer.name, printer.driver, printer.port, printer.model, nullptr), WMX_MONITOR_OK);
    Require("PrMonitoringStart",
            PrMonitoringStart(nullptr, printer.name, printer.driver, printer.port, printer.model, nullptr, nullptr,
                              nullptr),
            WMX_MONITOR_OK);
    Require("PrGetChannel", PrGetChannel(&m_channel), WMX_MONITOR_OK);
    Require("PrCheckModelID", PrCheckModelID(), WMX_MODEL_SAME);

    m_intervalSeconds = PrGetTimerValue(m_channel, &m_network);
    // Callers sleep for this interval between polls, so zero or less is refused.
    if (m_intervalSeconds <= 0)
        throw std::runtime_error("PrGetTimerValue gave no interval");
}

void MonitoringSession::End() const
{
    PrMonitoringEnd();
    PrReleaseRegistry(m_printer.name, m_printer.driver, m_printer.port, m_printer.model);
}

const MonitoredStatus& MonitoringSession::Poll()
{
    // A separate copy takes the outputs, so a call that does not give WMX_STATUS_DONE leaves the
    // last good status untouched.
    MonitoredStatus status;
    if (PrGetStatus(FALSE, &status.popup, &status.sound, &status.printing, &status.realStatus, &status.simpleStatus) ==
        WMX_STATUS_DONE)
        m_status = status;
    return m_status;
}
} // namespace sim
