#include "comm/status/status_thread.h"

#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "core/config/com_status.h"
#include "tests/support/message_sink.h"
#include "tests/support/printer_fixture.h"

using sim::Kx;
using test::Posted;

FRESH_PROCESS_PER_CASE;

namespace
{
constexpr UINT DEVICE_ID = 0x428;
constexpr UINT CHANNEL = 0x429;
constexpr UINT STATUS = 0x42A;
const LPCWSTR NAME = sim::INKJET_400.name;
const LPCWSTR PORT = sim::INKJET_400.port;

class StatusThread : public test::PrinterTest
{
protected:
    void Reply(const char* status) const
    {
        printer.Change([&](auto& state) { state.rawStatus = status; });
    }

    // The first message of a fresh run.
    Posted RunOnce(CKxStatChannel& thread)
    {
        EXPECT_TRUE(thread.StartStatusThread(sink.Window()));
        const Posted first = sink.Next();
        thread.EndStatusThread(true);
        while (sink.Take())
        {
        }
        return first;
    }

    test::MessageSink sink;
};

TEST_F(StatusThread, ReadsOnceAndMustBeEndedBeforeTheNextStart)
{
    Reply("first");
    {
        CKxStatChannel thread(KXNAME_PRINTER, NAME);
        EXPECT_EQ(thread.GetPrinterStatus(), -1);
        ASSERT_TRUE(thread.StartStatusThread(sink.Window()));
        EXPECT_EQ(sink.Next(), (Posted{STATUS, 1}));
        EXPECT_EQ(AsText(thread.GetStatusData()), "first");
        EXPECT_FALSE(thread.StartStatusThread(sink.Window()));
        thread.EndStatusThread(false);

        Reply("second");
        std::vector<Posted> calls;
        ASSERT_TRUE(thread.StartStatusThread(nullptr, [&](UINT message, WPARAM wParam, LPARAM) {
            calls.push_back({message, static_cast<int>(wParam)});
        }));
        HANDLE handle = nullptr;
        EXPECT_TRUE(thread.GetThreadHandle(&handle));
        ASSERT_EQ(WaitForSingleObject(handle, test::DEADLINE_MS), WAIT_OBJECT_0);
        EXPECT_EQ(calls, (std::vector<Posted>{{STATUS, 1}}));
        EXPECT_EQ(AsText(thread.GetStatusData()), "second");
        EXPECT_EQ(sim::library::Calls(Kx::OpenChannel).size(), 1u);
    }
    EXPECT_EQ(sim::library::OpenChannels(), 0);
}

TEST_F(StatusThread, EachClassHasItsOwnChannelsAndReportsTheirFailure)
{
    printer.Change([](auto& state) { state.channels = {{0x2000001, 4}, {0x10000003, 4}, {0x10000005, 3}}; });
    {
        CKxStatChannel once(KXNAME_PRINTER, NAME);
        EXPECT_EQ(RunOnce(once), (Posted{CHANNEL, -1}));

        CDetailKxStatus detail(KXNAME_PRINTER, NAME);
        detail.Initialize(NAME, PORT, L"SI-400", NAME);
        sim::library::Fail(Kx::OpenChannel, -1);
        EXPECT_EQ(RunOnce(detail), (Posted{CHANNEL, 1}));
        sim::library::Heal();
        EXPECT_EQ(RunOnce(detail), (Posted{STATUS, 1}));
        EXPECT_EQ(detail.GetChannel(), 0x10000003u);
    }

    printer.Connect(sim::Connection::Local);
    sim::library::Fail(Kx::OpenChannel, -1);
    CKxStatChannel once(KXNAME_PRINTER, NAME);
    EXPECT_EQ(RunOnce(once), (Posted{CHANNEL, 0}));
}

class PollingThread : public StatusThread
{
protected:
    PollingThread() { EXPECT_TRUE(thread.Initialize(NAME, PORT, L"si-400", L"\\\\server\\share")); }

    static UniqueHandle FollowJob()
    {
        return UniqueHandle(
            CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4, L"K_WMXS_//server/share"));
    }

    static std::string Stored()
    {
        return std::string(AsText(CRegistryKey(HKEY_CURRENT_USER, FindTargetKey(NAME)).GetBinary(L"Status")));
    }

    // Skips the polls that were under way.
    bool Reports(const Posted& expected) const
    {
        return test::WaitUntil([&] { return sink.Take() == expected; });
    }

    CDetailKxStatus thread{KXNAME_PRINTER, NAME};
};

TEST_F(PollingThread, FailedReadsGiveEachClassItsCodeAndKeepTheLastReply)
{
    CKxStatChannel once(KXNAME_PRINTER, NAME);
    ASSERT_EQ(once.OpenStatusChannel(), 1);
    ASSERT_EQ(thread.OpenStatusChannel(), 1);
    Reply("good");
    ASSERT_EQ(once.GetPrinterStatus(), 1);
    ASSERT_EQ(thread.GetPrinterStatus(), 1);

    Reply("never seen");
    const struct
    {
        int nth, code, once, polling;
    } cases[] = {{1, 0, 0, 0}, {1, -17, -17, -2}, {1, -7, -7, -1}, {2, 0, 0, 0}, {2, -17, -17, -1}};
    for (const auto& each : cases)
    {
        sim::library::Fail(Kx::GetStatus, each.code, sim::Nth(each.nth));
        EXPECT_EQ(once.GetPrinterStatus(), each.once) << each.nth << " " << each.code;
        sim::library::Fail(Kx::GetStatus, each.code, sim::Nth(each.nth));
        EXPECT_EQ(thread.GetPrinterStatus(), each.polling) << each.nth << " " << each.code;
    }
    EXPECT_EQ(AsText(once.GetStatusData()), "good");
    EXPECT_EQ(Stored(), "good");

    Reply("short");
    sim::library::Misreport(Kx::GetStatus, 900, 900, sim::Nth(2));
    EXPECT_EQ(thread.GetPrinterStatus(), 1);
    EXPECT_EQ(Stored(), "short");
}

TEST_F(PollingThread, StoresEachReplyUnderAKeyThatItMakesIfNeeded)
{
    ASSERT_TRUE(DeleteRegKeyTree(FindTargetKey(NAME)));
    Reply("idle");
    thread.SetInterval(1, 0);
    ASSERT_TRUE(thread.StartStatusThread(sink.Window()));
    EXPECT_FALSE(thread.Initialize(L"other", nullptr, nullptr, nullptr));
    EXPECT_EQ(sink.Next(), (Posted{STATUS, 1}));
    EXPECT_EQ(Stored(), "idle");
    EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER, FindTargetKey(NAME)).QueryDWORD(L"Channel"), 0x10000005u);

    printer.Set(sim::Condition::Busy);
    EXPECT_TRUE(Reports({STATUS, -2}));
    Reply("printing");
    printer.Set(sim::Condition::Ready);
    EXPECT_TRUE(Reports({STATUS, 1}));
    EXPECT_EQ(Stored(), "printing");
}

TEST_F(PollingThread, ModelIsCheckedUntilItCanBeRead)
{
    printer.Set(sim::Condition::Off);
    thread.SetInterval(1, 1);
    ASSERT_TRUE(thread.StartStatusThread(sink.Window()));
    EXPECT_EQ(sink.Next(), (Posted{DEVICE_ID, -1}));
    printer.Set(sim::Condition::Ready);
    EXPECT_TRUE(Reports({STATUS, 1}));
    thread.EndStatusThread(true);
}

TEST_F(PollingThread, AnotherModelIsNeverRead)
{
    ASSERT_TRUE(thread.Initialize(L"", sim::INKJET_600.port, nullptr, nullptr));
    EXPECT_EQ(RunOnce(thread), (Posted{DEVICE_ID, -2}));
    EXPECT_TRUE(sim::library::Calls(Kx::GetStatus).empty());
}

TEST_F(PollingThread, WhileAJobIsFollowedEachStoredStatusIsTakenOnce)
{
    const UniqueHandle job = FollowJob();
    SetComStatus(NAME, PORT, 1);
    EXPECT_EQ(RunOnce(thread), (Posted{STATUS, -1}));
    SetStatusChannel(NAME, PORT, AsBytes("stored"), 4);

    const struct
    {
        bool alert, zoom;
        DWORD after[3];
    } forms[] = {{false, false, {2, 1, 1}}, {true, true, {1, 2, 1}}, {false, true, {1, 1, 2}}};
    for (const auto& form : forms)
    {
        for (const auto set : {SetComStatus, SetComStatus2, SetComStatus3})
            set(NAME, PORT, 1);
        thread.SetWaitAlertFlag(form.alert);
        thread.SetInkZModeFlag(form.zoom);
        EXPECT_EQ(RunOnce(thread), (Posted{STATUS, 1}));
        EXPECT_EQ(GetComStatus(NAME, PORT), form.after[0]);
        EXPECT_EQ(GetComStatus2(NAME, PORT), form.after[1]);
        EXPECT_EQ(GetComStatus3(NAME, PORT), form.after[2]);
    }
    EXPECT_EQ(Stored(), "stored");
    EXPECT_TRUE(sim::library::Calls(Kx::GetStatus).empty());
    EXPECT_TRUE(sim::library::Calls(Kx::GetDeviceID).empty());
}

TEST_F(PollingThread, NothingNewOpensTheChannelButPostsNoStatus)
{
    const UniqueHandle job = FollowJob();
    SetComStatus(NAME, PORT, 2);
    sim::library::Fail(Kx::OpenChannel, -1, sim::Nth(1));
    ASSERT_TRUE(thread.StartStatusThread(sink.Window()));
    EXPECT_EQ(sink.Next(), (Posted{CHANNEL, 0}));
    ASSERT_TRUE(test::WaitUntil([&] { return thread.IsChannelOpen(); }));
    SetComStatus(NAME, PORT, 4);
    EXPECT_EQ(sink.Next(), (Posted{DEVICE_ID, -3}));
    EXPECT_EQ(thread.GetInterval(), 1u);
}

TEST_F(PollingThread, StoredStatesMapToResults)
{
    const int first[] = {-1, 1, 0, -2, -3, -4, 0};
    const int others[] = {-1, 1, 0, 0, 0, 0, 0};
    for (DWORD state = 0; state < std::size(first); ++state)
    {
        for (const auto set : {SetComStatus, SetComStatus2, SetComStatus3})
            set(NAME, PORT, state);
        EXPECT_EQ(thread.CheckPrintingComStatus(), 0);
        const UniqueHandle job = FollowJob();
        EXPECT_EQ(thread.CheckPrintingComStatus(), first[state]) << state;
        EXPECT_EQ(thread.CheckRegComStatus2(), others[state]) << state;
        EXPECT_EQ(thread.CheckRegComStatus3(), others[state]) << state;
    }
}

TEST_F(PollingThread, NetworkChannelHasTheLongInterval)
{
    printer.Connect(sim::Connection::Network);
    thread.SetInterval(0, 0);
    EXPECT_EQ(thread.GetInterval(), 5u);
    ASSERT_EQ(thread.OpenStatusChannel(), 1);
    EXPECT_EQ(thread.GetInterval(), 30u);
}

TEST_F(StatusThread, CanBeDestroyedAtAnyPointOfItsCycle)
{
    constexpr DWORD AN_HOUR = 3600;
    for (const Kx busyIn : {Kx::Initialize, Kx::GetDeviceID, Kx::OpenChannel, Kx::GetStatus, Kx::Any})
    {
        sim::library::ClearRecord();
        {
            CDetailKxStatus thread(KXNAME_PRINTER, NAME);
            thread.Initialize(NAME, PORT, L"SI-400", NAME);
            thread.SetInterval(AN_HOUR, AN_HOUR);
            if (busyIn != Kx::Any)
                sim::library::Delay(busyIn, 300);
            ASSERT_TRUE(thread.StartStatusThread(sink.Window()));
            if (busyIn == Kx::Any)
                EXPECT_EQ(sink.Next(), (Posted{STATUS, 1}));
            else
                ASSERT_TRUE(test::WaitUntil([&] { return !sim::library::Calls(busyIn).empty(); }));
        }
        sim::library::Heal();
        EXPECT_EQ(sim::library::OpenChannels(), 0);
        EXPECT_EQ(sim::library::Initializations(), 0);
    }
}
} // namespace
