// However and whenever the status window ends, it leaves nothing behind.

#include "core/base/window_messages.h"
#include "tests/support/status_window_fixture.h"

#include <process.h>

#include <algorithm>
#include <mutex>

namespace
{
constexpr int QUIT_CODE = 77;

// The threads that the DLL has started.
struct
{
    std::mutex lock;
    std::vector<UniqueHandle> started;
    size_t failing = SIZE_MAX;
} g_threads;

uintptr_t BeginThread(void* security, unsigned stack, unsigned(WINAPI* body)(void*), void* argument, unsigned flags,
                      unsigned* id)
{
    const std::lock_guard lock(g_threads.lock);
    if (g_threads.started.size() == g_threads.failing)
    {
        g_threads.failing = SIZE_MAX;
        return 0;
    }
    const uintptr_t thread = _beginthreadex(security, stack, body, argument, flags, id);
    g_threads.started.emplace_back(OpenThread(SYNCHRONIZE, FALSE, *id));
    return thread;
}

size_t CountRunningThreads()
{
    const std::lock_guard lock(g_threads.lock);
    return std::ranges::count_if(g_threads.started, [](const UniqueHandle& thread) {
        return WaitForSingleObject(thread.get(), 0) == WAIT_TIMEOUT;
    });
}

struct Way
{
    const char* name;
    bool outlastsJobs; // ends the window although a job prints
    void (*end)(test::Window window);
};

const Way WAYS[] = {
    {"Close", false, [](test::Window window) { window.Close(); }},
    {"MainButton", false, [](test::Window window) { window.Post(WM_COMMAND, IDOK); }},
    {"EndOfSession", true, [](test::Window window) { window.Send(WM_ENDSESSION, FALSE); }},
    {"Suspend", true, [](test::Window window) { window.Send(WM_POWERBROADCAST, PBT_APMSUSPEND); }},
    {"Quit", true,
     [](test::Window window) {
         PostThreadMessageW(GetWindowThreadProcessId(window.Handle(), nullptr), WM_QUIT, QUIT_CODE, 0);
     }},
};

class StatusWindowEnd : public test::StatusWindowTest
{
protected:
    // Messages that were on their way must find nothing to act on.
    void EndAndExpectNothingLeft(const Way& way)
    {
        SCOPED_TRACE(way.name);
        EXPECT_GT(CountRunningThreads(), 0u);
        way.end(m_window);
        for (const UINT message : {WM_USERDETAIL, WM_PROGRESSIF_STATUS, WM_PROGRESSIF_WAIT, WM_RESULT_KXSTATUS,
                                   WM_RESULT_KXDEVICEID, WM_UPDATESTATUS, WM_KXSENDREV})
            m_window.Post(message, 1, 1);
        ASSERT_EQ(Result(), 0);
        ExpectNothingLeft();
    }

    void ExpectNothingLeft()
    {
        m_call.reset();
        EXPECT_FALSE(m_window);
        EXPECT_EQ(sim::library::OpenChannels(), 0);
        EXPECT_EQ(sim::library::Initializations(), 0);
        EXPECT_EQ(CountRunningThreads(), 0u);
        g_threads.started.clear();
        for (const LPCWSTR file : {sim::RESOURCE_LIBRARY, sim::COMMUNICATION_LIBRARY, KOMA_DEFAULT_LIBRARY})
            EXPECT_EQ(GetModuleHandleW(file), nullptr) << ToAnsi(file);
        for (const CString event : {L"WatchDogPeriodEvent_", L"SelWrongPrEvent_", L"WASTEPAD_EVENT_"})
            EXPECT_FALSE(UniqueHandle(OpenEventW(SYNCHRONIZE, FALSE, event + m_sample.name))) << ToAnsi(event);
        EXPECT_FALSE(UniqueHandle(OpenFileMappingW(FILE_MAP_READ, FALSE, L"WmxV7MapFile_Ink")));
    }

    const sim::ImportRedirect m_threadStarts{m_dll.Module(), "_beginthreadex", &BeginThread};
};

TEST_F(StatusWindowEnd, AsSoonAsItHasOpened)
{
    for (const Way& way : WAYS)
    {
        ASSERT_TRUE(Open());
        EndAndExpectNothingLeft(way);
    }
}

TEST_F(StatusWindowEnd, WhileACommandWaitsForASilentPrinter)
{
    m_printer.Change([](auto& state) { state.silenceMs = 600000; });
    m_printer.Answer("cd", "");
    for (const Way& way : WAYS)
    {
        sim::library::ClearRecord();
        ASSERT_TRUE(OpenReady());
        ASSERT_TRUE(test::WaitUntil([] { return !sim::library::Calls(sim::Kx::Receive).empty(); }));
        EndAndExpectNothingLeft(way);
    }
}

TEST_F(StatusWindowEnd, UnderAMessageBox)
{
    CRegistryKey problems(HKEY_LOCAL_MACHINE, L"Software\\KOLVE\\WMX3\\WMXCommon", OPEN_OR_CREATE_KEY);
    problems.SetDWORD(L"RST_FREPLACE", 1);
    problems.SetDWORD(L"ERR_OTHERS", 1);
    m_printer.Set(sim::Condition::Off);
    for (const Way& way : WAYS)
    {
        ASSERT_TRUE(Open());
        const test::Window box = test::WaitForDialogWith(test::IDC_MESSAGE_BOX_TEXT);
        ASSERT_TRUE(box);
        EndAndExpectNothingLeft(way);
        EXPECT_FALSE(box);
    }
}

TEST_F(StatusWindowEnd, WhileAJobPrintsWhichGoesOn)
{
    for (const Way& way : WAYS)
    {
        const sim::PrintJob job = sim::QueueJob();
        ASSERT_TRUE(OpenForJob(job));
        if (way.outlastsJobs)
            EndAndExpectNothingLeft(way);
        job.Finish();
        ASSERT_EQ(Result(), 0);
        ExpectNothingLeft();
        EXPECT_FALSE(job.IsFollowed());
        EXPECT_TRUE(job.Commands().empty());
    }
}

TEST_F(StatusWindowEnd, CallersQuitIsPassedOnAndItsOwnIsNot)
{
    const auto quitCodeAfter = [this](const Way& way) {
        const test::BlockingCall call([this] {
            StartView(WMX_VIEW_DETAIL);
            MSG message;
            return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) ? static_cast<int>(message.wParam) : -1;
        });
        const test::Window window = test::WaitForStatusWindow(call);
        window.Send(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND);
        EXPECT_TRUE(window.WaitForText(IDC_STATUS_MESSAGE, L"Ready to print"));
        way.end(window);
        return call.Result();
    };
    EXPECT_EQ(quitCodeAfter(WAYS[0]), -1);
    EXPECT_EQ(quitCodeAfter(WAYS[4]), QUIT_CODE);
}

TEST_F(StatusWindowEnd, WhenOneOfItsThreadsDoesNotStart)
{
    // It does without its watchdog, but needs the status thread and the four command channels.
    for (size_t failing = 0; failing <= 5; ++failing)
    {
        g_threads.failing = failing;
        EXPECT_EQ(Open(), failing == 0) << failing;
        EXPECT_EQ(Close(), 0);
        ExpectNothingLeft();
    }
}
} // namespace
