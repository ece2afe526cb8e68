// The monitoring sequence around PrGetStatus.

#include "tests/e2e/monitoring_fixture.h"

#include <functional>
#include <winspool.h>

namespace
{
using sim::INKJET_400;
using sim::Kx;
namespace library = sim::library;

class Monitoring : public test::MonitoringTest
{
protected:
    // The printer's name alone can be varied, since the cases try an empty name and a second
    // printer.
    static int SetDefaults(LPCWSTR printer = INKJET_400.name)
    {
        return EXPORTED(PrSetRegDefaultValue)(printer, INKJET_400.driver, INKJET_400.port, INKJET_400.model, nullptr);
    }

    static int End() { return EXPORTED(PrMonitoringEnd)(); }
    static bool IsLibraryLoaded() { return GetModuleHandleW(sim::COMMUNICATION_LIBRARY) != nullptr; }
};

TEST_F(Monitoring, DefaultsComeFromTheProfileAndKeepTheUsersNotifications)
{
    EXPECT_EQ(SetDefaults(L""), 1);
    test::SetProfileValue(INKJET_400.model, L"TrayIconSelected", L"2");
    EXPECT_EQ(SetDefaults(), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconSelected"), 2u);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 1u);

    // The two settings are treated differently: the second call sets the general sound switch back
    // to 0 but leaves the item the user turned off.
    PrinterKey().SetDWORD(L"SoundNotifyEnable", 1);
    PrinterKey(L"\\Notify").SetDWORD(L"012", 0);
    EXPECT_EQ(SetDefaults(), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"SoundNotifyEnable"), 0u);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 0u);

    EXPECT_EQ(SetDefaults(sim::INKJET_600.name), 1) << "only the process's first printer is registered";
    // An item count of zero in the profile has its own result, 4, apart from the 1 for a refused
    // name.
    test::SetProfileValue(INKJET_400.model, L"ITEMNUM", L"0");
    EXPECT_EQ(SetDefaults(), 4);

    EXPECT_EQ(EXPORTED(PrReleaseRegistry)(INKJET_400.name, INKJET_400.driver, INKJET_400.port, INKJET_400.model), 0);
    // PrReleaseRegistry gives back the names but leaves the per-user key in place, so the user's
    // settings last.
    EXPECT_TRUE(PrinterKey().IsOpen());
}

TEST_F(Monitoring, InstallersSwitchesApplyOnlyWithNewDefaults)
{
    // The tray icon and item 012 are off.
    BYTE switches[] = {1, 1, 1, 1, 0, 1, 0xFE, 0x03};
    HANDLE printer = nullptr;
    ASSERT_TRUE(OpenPrinterW(m_name.data(), &printer, nullptr));
    EXPECT_EQ(SetPrinterDataW(printer, std::wstring(L"KO_DISABLE_WMXFUNC").data(), REG_BINARY, switches, 8), 0u);
    ClosePrinter(printer);
    // The profile wants the icon on and the switches want it off; the 0 read after the start shows
    // that the switches win.
    test::SetProfileValue(INKJET_400.model, L"TrayIconEnable", L"1");

    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(PrinterKey().QueryDWORD(L"TrayIconEnable"), 0u);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 0u);
    // Now the item exists and the user has turned it on. The second SetDefaults must not apply the
    // switches to it again.
    PrinterKey(L"\\Notify").SetDWORD(L"012", 1);
    EXPECT_EQ(SetDefaults(), 0);
    EXPECT_EQ(PrinterKey(L"\\Notify").QueryDWORD(L"012"), 1u);
}

TEST_F(Monitoring, NothingAnswersBeforeTheStart)
{
    // The sevens show two ways to fail: PrGetChannel sets its output to 0, while PrGetTimerValue
    // leaves its output as it was.
    DWORD channel = 7;
    BOOL network = 7;
    EXPECT_EQ(SetDefaults(), 0);
    EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 1);
    EXPECT_EQ(channel, 0u);
    EXPECT_EQ(EXPORTED(PrCheckModelID)(), 0);
    EXPECT_EQ(EXPORTED(PrGetTimerValue)(0, &network), -1);
    EXPECT_EQ(network, 7);
    EXPECT_TRUE(library::Calls().empty());
}

TEST_F(Monitoring, EachStartKeepsTheLibraryUntilItsEnd)
{
    StartWithChannel();
    // Two starts need two ends. The first end already closes the channel but keeps the library
    // loaded, the second unloads it, and a third changes nothing and still returns 0.
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(GetStatus().real, 1) << "the second start leaves the channel open";
    EXPECT_EQ(End(), 0);
    EXPECT_EQ(library::OpenChannels(), 0);
    EXPECT_TRUE(IsLibraryLoaded());

    for (int end = 0; end < 2; ++end)
    {
        EXPECT_EQ(End(), 0);
        EXPECT_FALSE(IsLibraryLoaded());
    }
    EXPECT_EQ(library::Calls(Kx::CloseChannel).size(), 1u);
    EXPECT_EQ(library::Initializations(), 0);
}

TEST_F(Monitoring, UnloadingReleasesTheLibrary)
{
    StartWithChannel();
    // No PrMonitoringEnd comes first, so unloading itself has to undo the start.
    m_dll.Unload();
    EXPECT_EQ(library::Initializations(), 0);
    EXPECT_FALSE(IsLibraryLoaded());
}

TEST_F(Monitoring, MissingLibraryFailsStartAndEnd)
{
    test::RemoveDriverFile(sim::COMMUNICATION_LIBRARY);
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(End(), 1);
}

TEST_F(Monitoring, JobThatPrintsToAFileIsNotMonitored)
{
    // The members follow each other without gaps: 24 bytes of header, two entries of 16 and 4
    // extra bytes put ids at 60. Each entry begins with the offset of its own pair of characters,
    // 60 and 64, and the header begins with the total, 68.
    struct
    {
        uint32_t header[6] = {68, 24, 32, 0, 2, 4};
        uint32_t jobIdEntry[4] = {60, 10, 4, 0};
        uint32_t driverJobIdEntry[4] = {64, 12, 4, 0};
        uint8_t extra[4] = {1, 7};
        wchar_t ids[4] = {L'4', L'1', L'4', L'2'};
    } const toFile;

    EXPECT_EQ(Start(&toFile), 1);
    EXPECT_EQ(EXPORTED(PrGetChannel)(nullptr), 1);
    EXPECT_TRUE(library::Calls().empty());

    // Each copy differs from the refused block in one number, and that is enough for the start to
    // go ahead.
    auto toPrinter = toFile;
    toPrinter.extra[1] = 8;
    auto withoutId = toFile;
    withoutId.driverJobIdEntry[1] = 11;
    auto hugeItem = toFile;
    // Added in 32 bits, 60 + 0xFFFFFFF0 wraps to 44, which would seem to lie inside the 68 bytes.
    // Such a block must count as no file job, not be read at that size.
    hugeItem.jobIdEntry[2] = 0xFFFFFFF0;
    auto hugeExtra = toFile;
    hugeExtra.header[5] = 0xFFFFFFF0;
    for (const auto& block : {toPrinter, withoutId, hugeItem, hugeExtra})
        EXPECT_EQ(Start(&block), 0);
}

TEST_F(Monitoring, FirstStatusChannelOfTheFixedOrderIsOpened)
{
    // 0x2000001 comes first in the printer's list, yet 0x10000003 is opened, so the order is the
    // driver's own. The entry with 0x8003 is no status channel, and alone it leaves nothing to
    // open.
    m_printer.Change([](auto& state) { state.channels = {{0x2000001, 4}, {0x10000003, 4}, {4, 0x8003}}; });
    EXPECT_EQ(StartWithChannel(), 0x10000003u);
    const sim::Call open = library::Calls(Kx::OpenChannel).at(0);
    EXPECT_EQ(open.name, "Sample Inkjet 400");
    EXPECT_EQ(open.nameType, 1);

    End();
    m_printer.Change([](auto& state) { state.channels = {{4, 0x8003}}; });
    DWORD channel = 7;
    Start();
    EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 1);
    EXPECT_EQ(channel, 0u);
}

TEST_F(Monitoring, PrinterWithoutAChannelListGetsNoChannel)
{
    const std::function<void()> refusals[] = {
        [&] { m_printer.Change([](auto& state) { state.channels.clear(); }); },
        [] { library::Fail(Kx::GetAvailableChannel, -1); },
    };
    for (const auto& refuse : refusals)
    {
        sim::ResetPrinters();
        ASSERT_EQ(Start(), 0);
        // The list is asked for by PrGetChannel, so spoiling it after the start is early enough.
        refuse();
        DWORD channel = 7;
        EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 1);
        EXPECT_EQ(channel, 0u);
        EXPECT_TRUE(library::Calls(Kx::OpenChannel).empty());

        library::Heal();
        sim::ResetPrinters();
        EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 0) << "a refused list is not kept";
        EXPECT_EQ(channel, 0x10000005u);
        End();
    }
}

TEST_F(Monitoring, SecondChannelReplacesTheFirstOnlyOnceItIsOpen)
{
    m_printer.Change([](auto& state) { state.channels.push_back({0x10000003, 4}); });
    StartWithChannel();
    // A result of 0 means here that the channel was not opened. The output then names the channel
    // still in use, not 0 as when there is none.
    library::Fail(Kx::OpenChannel, 0, sim::Nth(1));
    DWORD channel = 0;
    EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 1);
    EXPECT_EQ(channel, 0x10000005u);
    EXPECT_EQ(GetStatus().real, 1);

    EXPECT_EQ(EXPORTED(PrGetChannel)(nullptr), 0);
    // One open channel after a successful change means that the old one was closed.
    EXPECT_EQ(library::OpenChannels(), 1);
    EXPECT_EQ(GetStatus().real, 1);
}

TEST_F(Monitoring, ModelIsTheClosedFieldOfTheDeviceId)
{
    // Case is ignored, so si-400 matches with 1. The first MDL field decides, so SI-4000 gives 2
    // although SI-400 follows. A field that is empty, absent or lacks its closing semicolon gives
    // 0.
    const std::pair<const char*, int> cases[] = {
        {"MFG:KOLVE;MDL:si-400;", 1}, {"MDL:SI-4000;MDL:SI-400;", 2}, {"MDL:SI-400", 0}, {"MDL:;", 0}, {"CMD:D4;", 0},
    };
    for (const auto& [deviceId, expected] : cases)
    {
        // A fresh driver for each row keeps a model read earlier from answering for the next one.
        m_dll.Reload();
        m_printer.Change([&](auto& state) { state.deviceId = deviceId; });
        ASSERT_EQ(Start(), 0);
        EXPECT_EQ(EXPORTED(PrCheckModelID)(), expected) << deviceId;
    }
}

TEST_F(Monitoring, IntervalIsTheDriversElseTheResourceLibrarys)
{
    const auto interval = [](DWORD channel, BOOL expectedNetwork) {
        BOOL network = test::UNTOUCHED;
        const int seconds = EXPORTED(PrGetTimerValue)(channel, &network);
        EXPECT_EQ(network, expectedNetwork);
        return seconds;
    };
    m_printer.Connect(sim::Connection::Network);
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(EXPORTED(PrGetTimerValue)(0, nullptr), -1);

    // While no channel is open, the caller's is looked up.
    test::SetDriverText(L"NetworkMonitoringTimer", L"45,3");
    EXPECT_EQ(interval(4, TRUE), 45);
    EXPECT_EQ(interval(0x10000005, test::UNTOUCHED), -1);
    EXPECT_EQ(interval(0, FALSE), 2);
    // A text that is no number gives -1 at once; the resource library's 10 applies only after the
    // value has been removed.
    test::SetDriverText(L"LocalMonitoringTimer", L"soon");
    EXPECT_EQ(interval(0, FALSE), -1);

    test::RemoveDriverValue(L"LocalMonitoringTimer");
    test::RemoveDriverValue(L"NetworkMonitoringTimer");
    EXPECT_EQ(interval(0, FALSE), 10);
    ASSERT_EQ(EXPORTED(PrGetChannel)(nullptr), 0);
    EXPECT_EQ(interval(4, TRUE), 30);
    // With a channel open the network flag comes from that channel, but the seconds still follow
    // the argument: 10 for channel 0, 30 for channel 4.
    EXPECT_EQ(interval(0, TRUE), 10);
    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);
    EXPECT_EQ(interval(4, TRUE), -1);
}

TEST_F(Monitoring, FaultInAnyCallOfTheSequenceLeavesTheNextSequenceWorking)
{
    const auto run = [&] {
        // The chain stops at the first call that fails, but the end follows in either case, as a
        // program would do it.
        const bool worked = Start() == 0 && EXPORTED(PrGetChannel)(nullptr) == 0 && EXPORTED(PrCheckModelID)() == 1 &&
                            GetStatus().real == 1;
        End();
        return worked;
    };
    int call = 1;
    for (;; ++call)
    {
        m_dll.Reload();
        sim::ResetPrinters();
        library::Fault(Kx::Any, sim::Nth(call));
        run();
        // No call met the fault, so the sequence is shorter than the number tried and every
        // position has been covered.
        if (library::ScriptedCalls() == 0)
            break;
        EXPECT_FALSE(IsLibraryLoaded()) << "call " << call;
        EXPECT_TRUE(run()) << "call " << call;
    }
    EXPECT_EQ(call, 11) << "a sequence makes ten calls";
}
} // namespace
