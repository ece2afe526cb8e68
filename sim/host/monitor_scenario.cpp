/*
 * Takes the four-ink printer through a fixed list of events and prints what the monitoring
 * functions report after each one. An event changes the simulated printer, the loop waits one
 * polling interval, and then the session is polled for the row to print.
 */
#include "sim/host/monitoring_session.h"
#include "sim/host/scenarios.h"
#include "sim/printer/printer_control.h"

#include <cstdio>
#include <k_rn73w2.h>

namespace sim
{
namespace
{
constexpr DWORD MS_PER_SECOND = 1000;
constexpr uint8_t LOW_LEVEL = 8;
constexpr uint8_t FULL_LEVEL = 100;

struct Event
{
    const char* description;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // the table be constexpr.
    void (*happen)(const Printer& printer);
};

// The order matters, as each event builds on the state that the earlier ones left: cyan stays at 8
// from the third event until the last one sets it to 100.
constexpr Event EVENTS[] = {
    {"The printer is idle", [](const Printer& printer) { printer.BecomeIdle(); }},
    {"A job starts", [](const Printer& printer) { printer.StartPrinting(); }},
    {"Cyan runs low", [](const Printer& printer) { printer.SetInk(COLOR_CYAN, LOW_LEVEL); }},
    {"The paper runs out", [](const Printer& printer) { printer.RaiseError(FAULT_PAPER_OUT); }},
    {"Paper is loaded", [](const Printer& printer) { printer.StartPrinting(); }},
    {"The job ends", [](const Printer& printer) { printer.BecomeIdle(); }},
    {"Cyan is replaced", [](const Printer& printer) { printer.SetInk(COLOR_CYAN, FULL_LEVEL); }},
};

void PrintRow(const char* event, const MonitoredStatus& status)
{
    const auto yesOrNo = [](bool value) { return value ? "yes" : "no"; };
    std::printf("%-20s %6d %6d  %-8s  %-6s  %s\n", event, status.realStatus, status.simpleStatus,
                yesOrNo(status.printing == WMX_PRINTING_ACTIVE), yesOrNo(status.popup), yesOrNo(status.sound));
}
} // namespace

void RunMonitorScenario()
{
    const Printer printer(INKJET_400.name);
    MonitoringSession session(INKJET_400);
    std::printf("Monitoring %ls on %s channel %#lx, every %d seconds.\n\n", INKJET_400.name,
                session.IsNetwork() ? "network" : "local", session.Channel(), session.IntervalSeconds());

    std::printf("%-20s %6s %6s  %-8s  %-6s  %s\n", "", "status", "simple", "printing", "pop-up", "sound");
    for (const Event& event : EVENTS)
    {
        event.happen(printer);
        // The interval is in seconds and Sleep takes milliseconds: 5 seconds would give 5000.
        Sleep(session.IntervalSeconds() * MS_PER_SECOND);
        // When the poll brings nothing new, the row repeats the status of the previous one.
        PrintRow(event.description, session.Poll());
    }
}
} // namespace sim
