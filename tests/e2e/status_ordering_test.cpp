// When the status window has the ordering program offer ink.

#include "tests/e2e/status_buttons_fixture.h"
#include "ui/ordering/smart_ordering_api.h"

using namespace std::string_literals;

namespace
{
// The part of the parameter file that names the printer, driver, model and port, the same for
// every mode.
const std::wstring PRINTER_400 =
    L" /P \"Sample Inkjet 400\"\n /D \"Sample Inkjet 400 Series\"\n /M \"SI-400\"\n /O \"LPT1:\"\n";

// The ordering program's mutex. It is made within the start, so that no poll comes between the two.
std::atomic<HANDLE> g_popupMutex;
BOOL WINAPI StartWithPopup(LPCWSTR program, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*, BOOL,
                           DWORD flags, void*, LPCWSTR, STARTUPINFOW* startup, PROCESS_INFORMATION* started)
{
    g_popupMutex = CreateMutexW(nullptr, FALSE, L"K_WORD04_Sample Inkjet 400");
    return CreateProcessW(program, commandLine, nullptr, nullptr, FALSE, flags, nullptr, nullptr, startup, started);
}

class StatusOrdering : public test::StartedProgramTest
{
protected:
    // Does what the ordering program does with its file, and ends its pop-up.
    void AnswerPopup(LPCWSTR mode, int answer) const
    {
        // The answer is set before the call that asks for it. The mutex is closed only after the
        // answer has been recorded and the window has settled, so the window does not see the
        // pop-up end with the old values still in place.
        sim::SetOrderingAnswer(answer);
        EXPORTED(PrSmrtDunekaPopUp)(m_sample.name, m_sample.driver, m_sample.port, m_sample.model, {.lpMode = mode});
        Settle();
        CloseHandle(g_popupMutex.exchange(nullptr));
    }

    void Follow(const sim::PrintJob& job) const
    {
        StartView(WMX_VIEW_PROGRESS, sim::MakeJobRequest(job));
        // Returning only when the job is followed keeps a later Finish from ending a job that the
        // window never took up.
        EXPECT_TRUE(test::WaitUntil([&] { return job.IsFollowed(); }));
    }
};

std::wstring InkFile(const std::wstring& mode, const std::wstring& levels, const std::wstring& conditions)
{
    // The levels are two hexadecimal digits for each ink, so 5013325A means 80, 19, 50 and 90. The
    // s suffix keeps the closing null character that the file contains.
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
    // A level of exactly 20 must not start anything. The first step goes to 19, which is the first
    // value below the line.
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
    // Each step crosses one border and has to start the program once. Declining is recorded before
    // the second check, so the unchanged level must then stay silent until the next border is
    // crossed.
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
    // IoEnablePopup is not set here, unlike in the test before, so cyan at 15 starts nothing. The
    // refusal flag must still be cleared at each of the three points.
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
    // Polling twice lets the window move on to the second job before the flag is set again, so
    // that the last clearing can only come from the end.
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

    // The form is switched while the window is closed, and the same ink levels that brought no
    // start before now lead to an invitation. Cyan is at 41, or 65, far above the automatic
    // borders.
    PrinterKey().SetDWORD(L"EnableSimpleStatus", 1);
    ASSERT_TRUE(OpenReady());
    EXPECT_EQ(TakeStart(), InkFile(L"INVITE2", L"5041325A", L"00000000"));
    const sim::PrintJob first = sim::QueueJob();
    Follow(first);
    WaitForPolls();
    ExpectNoStart();

    first.Finish();
    ASSERT_TRUE(test::WaitUntil([&] { return !first.IsFollowed(); }));
    // The window must notice that no job is left before the next one arrives. Only then does the
    // new job bring a second invitation.
    WaitForPolls();
    WaitForPolls();
    Follow(sim::QueueJob());
    EXPECT_EQ(TakeStart(), InkFile(L"INVITE2", L"5041325A", L"00000000"));
}
} // namespace
