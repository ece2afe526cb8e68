// What else the status window does by itself: for the package pop-up, a full box, another printer and the notification.

#include "core/base/window_messages.h"
#include "sim/driver/model/model_change.h"
#include "tests/e2e/status_buttons_fixture.h"

#include <ctime>
#include <winspool.h>

using namespace std::string_literals;

namespace
{
using StatusPrograms = test::StartedProgramTest;

const std::wstring PRINTER_600 =
    L" /P \"Sample Inkjet 600\"\n /D \"Sample Inkjet 600 Series\"\n /M \"SI-600\"\n /O \"LPT2:\"\n";

TEST_F(StatusPrograms, InkMonitorStartsOnceForEachStepWhileAJobPrints)
{
    m_program = test::InstallRecorder(sim::INK_MONITOR_PROGRAM);
    CRegistryKey(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\Sample Inkjet 400 Series IC_JP", OPEN_OR_CREATE_KEY);
    ASSERT_TRUE(OpenForJob(sim::QueueJob()));
    for (const auto& [level, state] : {std::pair{10, L"L"s}, {5, L"LH"}, {0, L"E"}})
    {
        m_printer.SetInk(sim::COLOR_MAGENTA, level);
        EXPECT_EQ(TakeStart(), L"/PPOP\n /p\"Sample Inkjet 400\"\n /d\"Sample Inkjet 400 Series\"\n /o\"LPT1:\"\n"
                               L" /m\"SI-400\"\n /PS \"" +
                                   state + L"\"\n /X \"02\"\n\0"s);
    }
}

TEST_F(StatusPrograms, FullBoxStartsTheOrderingProgramAndTheWindowMakesWayForIt)
{
    UsePrinter(sim::INKJET_600);
    InstallOrdering();
    ASSERT_TRUE(OpenReady());
    m_printer.Change([](auto& state) {
        state.boxes[0].state = 1;
        state.status = sim::STATUS_ERROR;
        state.error = sim::FAULT_BOX1;
    });
    EXPECT_EQ(TakeStart(), L" /WA\n" + PRINTER_600 + L"/WPB \"050201010200\"\n\0"s);

    UniqueHandle popup(CreateMutexW(nullptr, FALSE, L"WASTEPAD_FY11_Sample Inkjet 600"));
    EXPECT_TRUE(test::WaitUntil([this] { return !m_window.IsVisible(); }));
    EXPECT_EQ(StartView(WMX_VIEW_DETAIL), 0);
    EXPECT_EQ(TakeStart(), L" /WA\n" + PRINTER_600 + L'\0');
    EXPECT_FALSE(m_window.IsVisible());

    // The window comes back without waiting for a status.
    sim::library::Hold(sim::Kx::GetStatus);
    popup.reset();
    EXPECT_TRUE(WaitForStatus(L"box is full"));
}

TEST_F(StatusPrograms, PrinterOfTheSameDriverThatAnswersIsNamed)
{
    static constexpr auto listTwin = [](DWORD, LPWSTR, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count)
                                         WINAPI -> BOOL {
        const PRINTER_INFO_2W twins[] = {{.pPrinterName = const_cast<LPWSTR>(sim::INKJET_400.name),
                                          .pDriverName = const_cast<LPWSTR>(sim::INKJET_400.driver)},
                                         {.pPrinterName = const_cast<LPWSTR>(sim::INKJET_600.name),
                                          .pDriverName = const_cast<LPWSTR>(sim::INKJET_400.driver)}};
        *needed = sizeof twins;
        *count = std::size(twins);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size >= sizeof twins && memcpy(buffer, twins, sizeof twins);
    };
    PrinterKey();
    const decltype(&EnumPrintersW) replacement = listTwin;
    const sim::ImportRedirect printers(m_dll.Module(), "EnumPrintersW", replacement);
    m_printer.Set(sim::Condition::Off);
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForStatus(L"Another printer is connected"));
    EXPECT_TRUE(m_window.WaitForText(IDC_STATUS_TITLE, L"Sample Inkjet 600"));

    sim::Printer(sim::INKJET_600.name).Set(sim::Condition::Off);
    EXPECT_TRUE(WaitForStatus(L"does not answer"));
    EXPECT_TRUE(Close());
}

TEST_F(StatusPrograms, PrintNotificationStartsTheRunnerAWeekAfterTheLast)
{
    const sim::ScopedModelChange change([](auto& model) { model.switches.m_PRINT_NOTIFY = 1; });
    const auto notifyAfterDays = [this](int days) {
        const int64_t last = _time64(nullptr) - days * 24 * 60 * 60;
        PrinterKey().SetBinary(L"PrintNotifyLastCheck", AsBytes(&last, sizeof last));
        m_window.Post(WM_PRINT_NOTIFY);
    };
    m_program = test::InstallRecorder(sim::RUNNER_PROGRAM);
    ASSERT_TRUE(OpenForJob(sim::QueueJob()));
    EXPECT_TRUE(test::WaitUntil([this] { return PrinterKey().GetValueSize(L"PrintNotifyLastCheck") == 8; }));
    notifyAfterDays(6);
    ExpectNoStart();
    {
        const UniqueHandle shown(CreateMutexW(nullptr, FALSE, L"PRINT_NOTIFY_DLG_MUOBJNAME_Sample Inkjet 400"));
        notifyAfterDays(8);
        ExpectNoStart();
    }
    notifyAfterDays(8);
    EXPECT_EQ(TakeStart(), L"/PN\n/P17 \"Sample Inkjet 400\"\0"s);
}
} // namespace
