#pragma once

#include "tests/support/fresh_process.h"
#include "tests/support/model_fixture.h"
#include "tests/support/window_driver.h"
#include "ui/status/dialog_view.h"
#include "ui/status/resource_ids.h"

#include <optional>
#include <set>

namespace test
{

// What a printer says in a binary status reply.
struct Reply
{
    uint8_t status = 0x04;
    std::optional<uint8_t> error;
    Bytes warnings;
    Bytes inks = {80, 65, 50, 35};
    Bytes boxes;
    uint8_t logoResult = 0;
    Bytes job; // the id, little-endian, and the host information
};

// What an ink meter was told last, and the level that it was given with it.
struct MeterOrder
{
    uint32_t code = 0;
    int level = 0;
    int paramA = 0;
    int paramB = 0;
};

// The status window's template with its views, and nothing else of the window. Everything runs on the test's thread.
// A file with these tests needs FRESH_PROCESS_PER_CASE.
class ViewHost : public ModelTest
{
protected:
    ~ViewHost() override { Close(); }

    // Change the driver and the model first.
    void Open(DialogType type, const sim::SamplePrinter& printer = sim::INKJET_400);
    void Close();

    static std::unique_ptr<CPrinterStatus> Decode(const Reply& reply);
    void Show(const Reply& reply);
    void ShowSubstitute(int statusNo);

    // Job 7, a quarter done.
    static PM_JOB_INFO SampleJob();
    void ShowJob(const PM_JOB_INFO& job, const Reply& reply = {.status = 0x03});

    Window Item(int id) const { return window.Item(id); }
    CString Text(int id) const { return Item(id).Text(); }
    RECT PlaceOf(int id) const;
    // The controls that the user can see, at least in part.
    std::set<int> ShownControls() const;
    bool CanClose() const;
    static MeterOrder Meter(int id);
    static MeterOrder Ink(int ink) { return Meter(IDC_INK_METER_FIRST + ink); }

    // Checks that nothing is clipped or overlaps, and keeps a screenshot.
    void ExpectTidy(LPCWSTR name);
    static void PumpMessages();

    std::optional<CDialogView> view;
    CProgressInfo progress;
    Window window;
};

} // namespace test
