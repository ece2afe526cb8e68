#pragma once

#include "core/base/registry_key.h"
#include "sim/jobs/job_request.h"
#include "sim/printer/printer_control.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/status_window_driver.h"

#include <optional>

namespace test
{

// The status window, through PrStartView of the built DLL. Change the driver, the model and the printer first:
//
//     const sim::PrintJob job = sim::QueueJob();
//     ASSERT_TRUE(OpenForJob(job));
//     m_printer.RaiseError(sim::FAULT_PAPER_OUT);
//     ASSERT_TRUE(WaitForStatus(L"Out of paper"));
//     m_window.Click(IDOK);
//
// The printer is polled every second. A window that is still open at the end of the case is ended by WM_QUIT.
class StatusWindowTest : public DllTest
{
protected:
    explicit StatusWindowTest(const sim::SamplePrinter& sample = sim::INKJET_400);
    ~StatusWindowTest() override;

    // In place of the constructor's printer, before the first call of the DLL.
    void UsePrinter(const sim::SamplePrinter& sample);

    // Calls PrStartView on this thread: for a request that is handed over or refused.
    int StartView(int type, const Bytes& request = {}) const;

    // The same in another process, for the four-ink printer; nothing when that does not end.
    static std::optional<int> StartViewElsewhere(int type, const std::optional<sim::PrintJob>& job = {});

    // Calls it on a thread of its own, and waits until the window, hidden or not, takes messages. False when the
    // call returns instead.
    [[nodiscard]] bool Open(int type = WMX_VIEW_DETAIL, const Bytes& request = {});
    // Opens the detail form and waits until it shows the idle printer.
    [[nodiscard]] bool OpenReady();
    // Opens the hidden window that follows the job, and waits until it does.
    [[nodiscard]] bool OpenForJob(const sim::PrintJob& job);

    // Until the window is visible, in any form but zoom, and its headline contains the text.
    [[nodiscard]] testing::AssertionResult WaitForStatus(LPCWSTR headline) const;
    // Until the window has dealt with what was posted to it before, or runs a dialog's loop over it.
    void Settle() const;

    // Hands the window a request block, as another process would.
    void SendRequest(const Bytes& request) const;

    // Waits for PrStartView to return; nothing when it does not.
    std::optional<int> Result() const { return m_call->Result(); }
    // Sends WM_CLOSE first.
    std::optional<int> Close() const;

    // The printer's per-user key or a subkey, made with its defaults when the DLL has not registered it yet.
    CRegistryKey PrinterKey(LPCWSTR subkey = L"") const;

    // A counter of the usage file, which the window writes when it ends.
    DWORD Usage(size_t counter) const;

    sim::SamplePrinter m_sample;
    sim::Printer m_printer;
    std::optional<BlockingCall> m_call;
    Window m_window;
};

} // namespace test
