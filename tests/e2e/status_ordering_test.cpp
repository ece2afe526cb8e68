// The programs that the status window starts by itself.

#include "core/base/window_messages.h"
#include "sim/driver/model/model_change.h"
#include "sim/driver/ordering/ordering_control.h"
#include "tests/e2e/status_buttons_fixture.h"
#include "ui/ordering/smart_ordering_api.h"

#include <ctime>
#include <winspool.h>

using namespace std::string_literals;

namespace
{
const std::wstring PRINTER_400 =
    L" /P \"Sample Inkjet 400\"\n /D \"Sample Inkjet 400 Series\"\n /M \"SI-400\"\n /O \"LPT1:\"\n";
const std::wstring PRINTER_600 =
    L" /P \"Sample Inkjet 600\"\n /D \"Sample Inkjet 600 Series\"\n /M \"SI-600\"\n /O \"LPT2:\"\n";

// The ordering program's mutex. It is made within the start, so that no poll comes between the two.
std::atomic<HANDLE> g_popupMutex;
BOOL WINAPI StartWithPopup(LPCWSTR program, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL,
                           DWORD flags, void*, LPCWSTR, STARTUPINFOW* startup, PROCESS_INFORMATION* started)
{
    g_popupMutex = CreateMutexW(nullptr, FALSE, L"K_WORD04_Sample Inkjet 400");
    return CreateProcessW(program, commandLine, nullptr, nullptr, FALSE, flags, nullptr, nullptr, startup, started);
}

class StatusOrdering : public test::ButtonTest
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

    // Does what the ordering program does with its file, and ends its pop-up.
    void AnswerPopup(LPCWSTR mode, int answer) const
    {
        sim::SetOrderingAnswer(answer);
        EXPORTED(PrSmrtDunekaPopUp)(m_sample.name, m_sample.driver, m_sample.port, m_sample.model, {.lpMode = mode});
        Settle();
        CloseHandle(g_popupMutex.exchange(nullptr));
    }

    void Follow(const sim::PrintJob& job) const
    {
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
        EXPECT_TRUE(test::WaitUntil([&] { return job.IsFollowed(); }));
    }

    std::wstring m_program;
    size_t m_starts = 0;
};

std::wstring InkFile(const std::wstring& mode, const std::wstring& levels, const std::wstring& conditions)
{
    return L" /ASMRT\n /T \"" + mode + L"\"\n" + PRINTER_400 + L"/L \"" + levels +
           L"\"\n/N \"01020304\"\n/IC \"11030405\"\n"
           L"/TC \"Black|SI4-BK,Cyan|SI4-C,Magenta|SI4-M,Yellow|SI4-Y\"\n/CN \"" +
           conditions + L"\"\n\0"s;
}

TEST_F(StatusOrdering, FallingInkStartsTheOrderingProgramOnceAtEachBorderLine)
{
    const sim::ImportRedirect starts(m_dll.Module(), "CreateProcessW", &StartWithPopup);
    InstallOrdering();
    PrinterKey().SetDWORD(L"IoEnablePopup", 1);
    m_printer.SetInk(sim::COLOR_CYAN, 20);
    ASSERT_TRUE(OpenReady());
    ExpectNoStart();

    const struct
    {
        uint8_t level;
        LPCWSTR mode;
        LPCWSTR levels;
        LPCWSTR conditions;
    } steps[] = {{19, L"AUTO20", L"5013325A", L"00000000"},
                 {9, L"AUTO10", L"5009325A", L"00010000"},
                 {4, L"AUTO05", L"5004325A", L"00010000"},
                 {0, L"AUTO00", L"5000325A", L"00020000"}};
    for (const auto& [level, mode, levels, conditions] : steps)
    {
        SCOPED_TRACE(mode);
        m_printer.SetInk(sim::COLOR_CYAN, level);
        ASSERT_EQ(TakeStart(), InkFile(mode, levels, conditions));
        AnswerPopup(mode, SMART_ANSWER_DECLINED);
        ExpectNoStart();
    }
}

TEST_F(StatusOrdering, PopUpThatIsSwitchedOffStartsNothingAndARefusalLastsForOneJob)
{
    const auto refusalIsLifted = [this] {
        return test::WaitUntil([this] { return PrinterKey().QueryDWORD(L"InkOrderDisable") == 0; });
    };
    InstallOrdering();
    m_printer.SetInk(sim::COLOR_CYAN, 15);
    PrinterKey().SetDWORD(L"InkOrderDisable", 1);
    const sim::PrintJob first = sim::QueueJob();
    const sim::PrintJob second = sim::QueueJob();
    ASSERT_TRUE(OpenForJob(first));
    EXPECT_TRUE(refusalIsLifted()) << "by the start";
    StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(second));
    ExpectNoStart();

    PrinterKey().SetDWORD(L"InkOrderDisable", 1);
    first.Finish();
    EXPECT_TRUE(refusalIsLifted()) << "by the next job";
    WaitForPolls();
    WaitForPolls();

    PrinterKey().SetDWORD(L"InkOrderDisable", 1);
    second.Finish();
    EXPECT_TRUE(Result());
    EXPECT_TRUE(refusalIsLifted()) << "by the end";
}

TEST_F(StatusOrdering, OnlyTheSimpleFormInvitesAndOnlyOnceForAJob)
{
    InstallOrdering();
    sim::SetInvitationLevel(2);
    ASSERT_TRUE(OpenReady());
    ExpectNoStart();
    ASSERT_TRUE(Close());

    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    ASSERT_TRUE(OpenReady());
    EXPECT_EQ(TakeStart(), InkFile(L"INVITE2", L"5041325A", L"00000000"));
    const sim::PrintJob first = sim::QueueJob();
    Follow(first);
    WaitForPolls();
    ExpectNoStart();

    first.Finish();
    ASSERT_TRUE(test::WaitUntil([&] { return !first.IsFollowed(); }));
    WaitForPolls();
    WaitForPolls();
    Follow(sim::QueueJob());
    EXPECT_EQ(TakeStart(), InkFile(L"INVITE2", L"5041325A", L"00000000"));
}

TEST_F(StatusOrdering, InkMonitorStartsOnceForEachStepWhileAJobPrints)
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

TEST_F(StatusOrdering, FullBoxStartsTheOrderingProgramAndTheWindowMakesWayForIt)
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
    EXPECT_EQ(StartView(WMX_VIEW_DETAIL), WMX_VIEW_DONE);
    EXPECT_EQ(TakeStart(), L" /WA\n" + PRINTER_600 + L'\0');
    EXPECT_FALSE(m_window.IsVisible());

    // The window comes back without waiting for a status.
    sim::library::Hold(sim::Kx::GetStatus);
    popup.reset();
    EXPECT_TRUE(WaitForStatus(L"box is full"));
}

TEST_F(StatusOrdering, PrinterOfTheSameDriverThatAnswersIsNamed)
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

TEST_F(StatusOrdering, PrintNotificationStartsTheRunnerAWeekAfterTheLast)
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
