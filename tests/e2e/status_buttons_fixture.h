#pragma once

#include "sim/driver/ordering/ordering_control.h"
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

// For the starts of one program, which the recorder stands in for.
class StartedProgramTest : public ButtonTest
{
protected:
    void InstallOrdering()
    {
        m_program = test::InstallRecorder(sim::ORDERING_PROGRAM);
        sim::InstallOrderingKey(m_sample);
    }

    // The parameter file of the one program that has been started since the last call. No other follows it.
    std::wstring TakeStart()
    {
        const auto starts = [this] {
            auto runs = sim::ReadRecordedRuns();
            std::erase_if(runs, [this](const auto& run) { return run.program != m_program; });
            return runs;
        };
        ++m_starts;
        if (!test::WaitUntil([&] { return starts().size() >= m_starts; }))
            return L"nothing was started";
        ExpectNoStart();
        return starts()[m_starts - 1].paramFile;
    }

    // A start leaves its file before the window goes on.
    void ExpectNoStart() const
    {
        WaitForPolls();
        EXPECT_EQ(test::ListParamFiles().size(), m_starts);
    }

    std::wstring m_program;
    size_t m_starts = 0;
};

} // namespace test
