#pragma once

#include "comm/jobs/progress_meter.h"
#include "core/app/app.h"
#include "core/base/window_messages.h"
#include "tests/comm/jobs/job_fixture.h"

namespace test
{

// A progress meter with a notice window whose messages are collected.
class MeterTest : public JobTest
{
protected:
    static constexpr DWORD OPTION_WORD = 7;

    MeterTest()
    {
        const sim::SamplePrinter& printer = sim::INKJET_400;
        GetApp().m_BaseInfo.SetPrinterInformation(printer.name, printer.driver, printer.port, printer.model);
        s_notices.clear();
        SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Collect));
        m_meter.ExchangeNoticeWindow(m_window);
    }

    ~MeterTest() override
    {
        m_meter.Destroy();
        DestroyWindow(m_window);
    }

    // Queues a job and hands it to the meter.
    sim::PrintJob Print(const sim::JobState& state = {})
    {
        const sim::PrintJob job = sim::QueueJob(state);
        m_meter.Initialize(state.printer.text, sim::INKJET_400.port);
        EXPECT_TRUE(m_meter.AddPMJob(job.Id(), OPTION_WORD, job.SpoolId()));
        return job;
    }

    // How often the window has had that message for that job.
    size_t Notices(UINT message, DWORD jobId = 0) const
    {
        for (MSG posted; PeekMessageW(&posted, m_window, 0, 0, PM_REMOVE);)
            DispatchMessageW(&posted);
        return std::ranges::count(s_notices, std::pair<UINT, LPARAM>(message, jobId));
    }

    // Waits for a pass that began after this call, so it has seen every change made before.
    [[nodiscard]] bool WaitForWholePass(const sim::PrintJob& job) const
    {
        const size_t before = Notices(WM_PROGRESSIF_STATUS, job.Id());
        return WaitUntil([&] { return Notices(WM_PROGRESSIF_STATUS, job.Id()) >= before + 2; });
    }

    [[nodiscard]] bool WaitForReason() const
    {
        return WaitUntil([&] { return m_meter.GetWaitReason().has_value(); });
    }

    [[nodiscard]] bool WaitForEmptyList() const
    {
        return WaitUntil([&] { return m_meter.GetJobCount() == 0; });
    }

    CProgressMeter m_meter;

private:
    static LRESULT CALLBACK Collect(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        s_notices.emplace_back(message, lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline std::vector<std::pair<UINT, LPARAM>> s_notices;
    HWND m_window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
};

} // namespace test
