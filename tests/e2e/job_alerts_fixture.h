#pragma once

#include "tests/support/status_window_fixture.h"

namespace test
{

// The status window with jobs that wait.
class JobAlerts : public StatusWindowTest
{
protected:
    // Hands the open window a job that waits from its start.
    sim::PrintJob Print(DWORD waits, DWORD id = 0) const
    {
        const sim::PrintJob job = sim::QueueJob({.id = id, .waits = waits});
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
        return job;
    }

    static bool IsSettled(const sim::PrintJob& job)
    {
        return WaitUntil([&] { return job.IsDeleted() || job.Waits() == 0; });
    }

    // Hidden or not.
    static Window FindAlert(int control)
    {
        return FindTopWindow([=](Window window) { return static_cast<bool>(window.Item(control)); });
    }

    void InstallThirdPartyCartridge() const
    {
        m_printer.Change([](auto& state) {
            state.cartridgeFlags = 0;
            state.logoResult = sim::ThirdPartyBit(sim::COLOR_CYAN);
        });
    }

    // The commands that alerts bring about.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> sent;
        for (const char* letters : {"ex", "rj", "rs"})
            for (const sim::Command& command : m_printer.Commands(letters))
                sent.push_back(command.bytes);
        return sent;
    }
};

} // namespace test
