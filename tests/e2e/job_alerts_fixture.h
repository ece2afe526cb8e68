#pragma once

#include "core/base/handles.h"
#include "tests/support/status_window_fixture.h"

#include <atomic>

namespace test
{

// Counts the messages that bring an alert with the given control into view on the status window's thread, however
// briefly: a look from outside could miss an alert that shows for a moment. One at a time.
class AlertShows
{
public:
    AlertShows(DWORD thread, int control)
    {
        s_control = control;
        s_shows = 0;
        m_hook.reset(SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, thread));
    }

    bool IsWatching() const { return static_cast<bool>(m_hook); }
    int Count() const { return s_shows; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
    {
        if (code == HC_ACTION)
        {
            const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
            const bool shows = (sent.message == WM_SHOWWINDOW && sent.wParam) ||
                               (sent.message == WM_WINDOWPOSCHANGED &&
                                (reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_SHOWWINDOW));
            if (shows && GetDlgItem(sent.hwnd, s_control))
                ++s_shows;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline std::atomic<int> s_control = 0;
    static inline std::atomic<int> s_shows = 0;
    Unique<HHOOK, UnhookWindowsHookEx> m_hook;
};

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
