#pragma once

#include "tests/support/status_window_fixture.h"

namespace test
{

// The status window, for cases that press its buttons or watch what it starts.
class ButtonTest : public StatusWindowTest
{
protected:
    using Counts = std::vector<DWORD>;

    // Presses a button whether the present form shows it or not, and waits for its handler.
    void Command(int id) const
    {
        m_window.Post(WM_COMMAND, id);
        Settle();
    }

    // Until the window has dealt with a status that was read after the call began.
    void WaitForPolls() const
    {
        // Each read is two calls, and its result is posted before the next begins.
        const size_t enough = sim::library::Calls(sim::Kx::GetStatus).size() + 4;
        EXPECT_TRUE(WaitUntil([&] { return sim::library::Calls(sim::Kx::GetStatus).size() >= enough; }));
        Settle();
    }

    // Ends the window, whatever it has yet to do, and gives these usage counters.
    Counts CloseAndCount(std::initializer_list<size_t> counters) const
    {
        m_window.Post(WM_ENDSESSION, TRUE);
        EXPECT_TRUE(Result());
        Counts counts;
        for (const size_t counter : counters)
            counts.push_back(Usage(counter));
        return counts;
    }
};

} // namespace test
