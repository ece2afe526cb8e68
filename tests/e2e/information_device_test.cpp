/*
 * Asks the DLL for ink levels, chip data and the monitoring interval of simulated printers, and
 * compares both the answers and the bytes written to the caller's buffers. The early tests cover
 * good answers on each route, then buffer sizes, failing printers and the mutex that lets one
 * query in at a time. A refused or failed query must leave the arrays as they were and the mutex
 * gone. The last group runs the same queries while a monitoring session is open, and then checks
 * that the session still sees its own printer.
 */
#include "core/base/object_names.h"
#include "sim/driver/model/model_change.h"
#include "tests/e2e/information_fixture.h"
#include "tests/e2e/monitoring_fixture.h"
#include "tests/support/window_driver.h"

namespace test
{
namespace
{
using namespace std::string_literals;

// The tests look for this name to see whether a query still holds the device, and create it
// themselves to keep queries out.
constexpr wchar_t DEVICE_LOCK[] = L"WMXPIC_MUTEX_KXAPI";
const LPCWSTR SIX_INKS = sim::INKJET_600.name;

// Name, colour code, level, condition and whether it is genuine.
using InkFacts = std::tuple<std::wstring, DWORD, int, int, int>;

InkFacts FactsOf(const IcStatus& ink)
{
    return {ink.szName, ink.dwColorCode, ink.byRemain, ink.byCondition, ink.byGenuine};
}

// Name, colour code, logo, whether it is genuine, year and month.
using ChipFacts = std::tuple<std::wstring, DWORD, std::wstring, int, int, int>;

ChipFacts FactsOf(const IcStatusEx& ink)
{
    return {ink.szName, ink.dwColorCode, ink.Logo, ink.byGenuine, ink.byYear, ink.byMonth};
}

using InkStatusByRoute = DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, InkStatusByRoute, InkStatusByRoute::Routes(), InkStatusByRoute::RouteName);

// Level 8 gives condition 1, while 80 and 90 give 0. The cartridge marked as not genuine reports
// the character 'g' as its level, with condition 6.
TEST_P(InkStatusByRoute, EachInkComesWithItsLevelAndCondition)
{
    m_printer.SetInk(1, 8);
    m_printer.Change([](auto& state) {
        for (sim::Ink& ink : state.inks)
            ink.info = 2;
        state.inks[1].info = 3;
        state.inks[2].level = sim::LEVEL_NOT_GENUINE;
        state.inks[3].code = 99; // known by its colour all the same
        state.logoResult = sim::ThirdPartyBit(2);
    });
    InkStatusQuery query(5);
    ASSERT_EQ(query.Run(Name()), 0);
    EXPECT_EQ(FactsOf(query.inks[0]), InkFacts(L"SI4-BK", 0x01, 80, 0, 1));
    EXPECT_EQ(FactsOf(query.inks[1]), InkFacts(L"SI4-C", 0x04, 8, 1, 1));
    EXPECT_EQ(FactsOf(query.inks[2]), InkFacts(L"SI4-M", 0x08, 'g', 6, 0));
    EXPECT_EQ(FactsOf(query.inks[3]), InkFacts(L"SI4-Y", 0x10, 90, 0, 1));
    EXPECT_EQ(query.inks[1].byCapacity, 3);
    // There is room for five records, but only the four inks are written: 192 bytes of 240.
    EXPECT_EQ(query.inks.Written().size(), 4u * 48);

    const std::string header = query.header.Written();
    // After the first byte three bytes stay untouched, then comes the size 0xC0, which is 192 or 4
    // * 48, low byte first. Bytes 8 to 11 are left out of the comparison.
    EXPECT_EQ(header.substr(0, 8), "\1\xEE\xEE\xEE\xC0\0\0\0"s);
    EXPECT_EQ(header.substr(12, 16), "SI4A012345\xEE\xEE\0\0\0\0"s);
    EXPECT_EQ(query.tanks.Written(), "");
}

TEST_P(InkStatusByRoute, ChipsAreReadAndSpareSlotsAreZero)
{
    // The model now allows five inks while the printer has four. The caller offers six slots: four
    // are filled, the fifth is zeroed and the sixth stays untouched.
    const sim::ScopedModelChange change([](auto& model) { model.inkCountMax = 5; });
    m_printer.Change([](auto& state) {
        state.inks[1].logo = "A rather different maker";
        state.inks[2].year = 23;
        state.inks[2].month = 12;
        state.inks[3].code = 99; // known by its colour all the same
    });
    ChipQuery query(6);
    ASSERT_EQ(query.Run(Name()), 0);
    EXPECT_EQ(FactsOf(query.inks[0]), ChipFacts(L"SI4-BK", 0x01, L"KOLVE", 1, 24, 5));
    // The maker's name is cut after 19 characters, which leaves the trailing space.
    EXPECT_EQ(FactsOf(query.inks[1]), ChipFacts(L"SI4-C", 0x04, L"A rather different ", 0, 24, 5));
    EXPECT_EQ(FactsOf(query.inks[2]), ChipFacts(L"SI4-M", 0x08, L"KOLVE", 1, 23, 12));
    EXPECT_EQ(FactsOf(query.inks[3]), ChipFacts(L"SI4-Y", 0x10, L"KOLVE", 1, 24, 5));
    EXPECT_EQ(query.inks.Written().substr(4 * 92), std::string(92, 0));
    EXPECT_EQ(query.header->dwCheckedCount, 4u);
    EXPECT_EQ(query.header->dwIcStatusExSize, 5u * 92);
}

TEST_P(InkStatusByRoute, TheIntervalIsThatOfTheConnection)
{
    const bool network = GetParam() == DeviceRoute::Network;
    EXPECT_EQ(GetMonitorTimer(Name()), MonitorTimer(0, network, network ? 5 : 2));
    // Without the stored values the interval falls back to 10 locally and 30 on the network, in
    // place of 2 and 5.
    RemoveDriverValue(L"LocalMonitoringTimer");
    RemoveDriverValue(L"NetworkMonitoringTimer");
    EXPECT_EQ(GetMonitorTimer(Name()), MonitorTimer(0, network, network ? 30 : 10));
}

using InkStatus = DeviceTest;

TEST_F(InkStatus, TanksAreReportedOnlyAsAPair)
{
    sim::Printer(SIX_INKS).Change([](auto& state) {
        state.warnings = {sim::WARNING_BOX2_NEARLY_FULL};
        state.logoResult.reset();
    });
    InkStatusQuery pair(6, 2);
    // Two tank records take 4 bytes. A size of 5 is accepted and corrected to 4.
    pair.header->dwTankStatusSize = 5;
    ASSERT_EQ(pair.Run(SIX_INKS), 0);
    EXPECT_EQ(pair.tanks.Written(), "\x4B\0\x3C\1"s);
    EXPECT_EQ(pair.header->dwTankStatusSize, 4u);
    EXPECT_EQ(pair.header->byLogoChecked, 0);
    // With no logo result the ink counts as neither genuine nor foreign, so the field is 0xFF and
    // not 0 or 1.
    EXPECT_EQ(FactsOf(pair.inks[5]), InkFacts(L"SI6-LM", 0x40, 40, 0, 0xFF));

    InkStatusQuery three(6, 3);
    ASSERT_EQ(three.Run(SIX_INKS), 0);
    // Room for three tanks is no error, but each record then holds 0xFF and 0 and no level, and a
    // null tank array is accepted too.
    EXPECT_EQ(three.tanks.Written(), "\xFF\0\xFF\0\xFF\0"s);
    three.header->pTankStatus = nullptr;
    EXPECT_EQ(three.Run(SIX_INKS), 0);
}

TEST_F(InkStatus, ArraysThatAreTooSmallGetTheirSizesBeforeAStatusIsRead)
{
    // First the ink array is one record short, then the tank array. Either way both needed sizes
    // come back, so a caller can correct them in one go.
    for (const auto& [inks, tanks] : {std::pair{5, 3}, {7, 1}})
    {
        InkStatusQuery query(inks, tanks);
        query.header.size = 40;
        EXPECT_EQ(query.Run(SIX_INKS), -57);
        EXPECT_EQ(query.header.size, 32u);
        EXPECT_EQ(query.header->dwIcStatusSize, 6u * 48);
        EXPECT_EQ(query.header->dwTankStatusSize, 4u);
        EXPECT_EQ(query.inks.Written() + query.tanks.Written(), "");
    }

    ChipQuery chips(5);
    chips.header.size = 40;
    EXPECT_EQ(chips.Run(SIX_INKS), -57);
    EXPECT_EQ(chips.header.size, 12u);
    EXPECT_EQ(chips.header->dwIcStatusExSize, 6u * 92);
    // The sizes come from the model alone, so no channel was opened for any of these calls.
    EXPECT_TRUE(sim::library::Calls(sim::Kx::OpenChannel).empty());

    chips.header->pIcStatusEx = nullptr;
    EXPECT_EQ(chips.Run(SIX_INKS), -50);
    InkStatusQuery query(6, 2);
    query.header->pIcStatus = nullptr;
    EXPECT_EQ(query.Run(SIX_INKS), -50);
}

TEST_F(InkStatus, NoMoreIsWrittenThanTheSizeThatWasChecked)
{
    // The printer still reports four inks, but the limit of three sizes the arrays. Writing the
    // fourth would run past the caller's memory.
    const sim::ScopedModelChange change([](auto& model) { model.inkCountMax = 3; });
    InkStatusQuery query(3);
    ASSERT_EQ(query.Run(Name()), 0);
    EXPECT_EQ(query.inks.Written().size(), 3u * 48);
    ChipQuery chips(3);
    ASSERT_EQ(chips.Run(Name()), 0);
    EXPECT_EQ(chips.inks.Written().size(), 3u * 92);
}

TEST_F(InkStatus, APrinterThatCannotBeAskedLeavesTheArraysAloneAndTheLockFree)
{
    using Results = std::array<int, 3>;
    const auto ask = [&] {
        InkStatusQuery query(4);
        ChipQuery chips(4);
        // The braces run the three queries in this order, and the results below are listed in the
        // same order.
        const Results results = {query.Run(Name()), chips.Run(Name()), std::get<0>(GetMonitorTimer(Name()))};
        EXPECT_EQ(query.inks.Written() + chips.inks.Written(), "");
        EXPECT_FALSE(MutexExists(DEVICE_LOCK));
        return results;
    };

    // A library error passes through unchanged, whereas a channel that cannot be opened becomes
    // -61 below.
    sim::library::Fail(sim::Kx::GetDeviceID, -17);
    EXPECT_EQ(ask(), (Results{-17, -17, -17}));
    sim::library::Heal();
    m_printer.Set(sim::Condition::Busy);
    // A busy printer stops the two ink queries, but the interval can still be told.
    EXPECT_EQ(ask(), (Results{-63, -63, 0}));
    sim::library::Fail(sim::Kx::OpenChannel, -1);
    EXPECT_EQ(ask(), (Results{-61, -61, -61}));
    sim::library::Heal();
    m_printer.Connect(sim::Connection::StatusNumberOnly);
    EXPECT_EQ(GetMonitorTimer(Name()), MonitorTimer(-61, 77, 77));

    m_dll.Reload();
    m_printer.Change([](auto& state) { state.model = "SI-900"; });
    EXPECT_EQ(ask(), (Results{-1, -55, -1}));

    DWORD value = 0;
    EXPECT_EQ(EXPORTED(PrGetWmxMonitorTimer)(Name(), nullptr, &value), -50);
    EXPECT_EQ(EXPORTED(PrGetWmxMonitorTimer)(Name(), &value, nullptr), -50);
    EXPECT_EQ(EXPORTED(PrGetWmxMonitorTimer)(L"", &value, &value), -51);
}

TEST_F(InkStatus, AFailedChipCheckGivesItsOwnResultAndLeavesTheArrayAlone)
{
    const auto askChips = [this] {
        ChipQuery query(4);
        const int result = query.Run(Name());
        EXPECT_EQ(query.inks.Written(), "");
        EXPECT_FALSE(MutexExists(DEVICE_LOCK));
        return result;
    };
    // The three failures of the chip check keep separate codes: -65 for a refused command, -66 for
    // a reply that makes no sense and -64 for refused tables.
    m_printer.Answer("ii", "", 1);
    EXPECT_EQ(askChips(), -65);

    m_printer.Connect(sim::Connection::Network);
    m_printer.Answer("ii\2\0\1\1"s, "babble");
    EXPECT_EQ(askChips(), -66);

    // The process keeps the tables of the model that it met first.
    const sim::ScopedModelChange change([](auto& model) { model.refusedTables = sim::TABLE_CSIC_CHECK; });
    m_dll.Reload();
    EXPECT_EQ(askChips(), -64);
}

TEST_F(InkStatus, AnyHolderOfTheMutexKeepsAllThreeOut)
{
    // The mutex is created without an owner. That it exists is enough to refuse a query, and
    // closing this last handle removes it and lets the next one in.
    UniqueHandle other(CreateMutexW(nullptr, FALSE, DEVICE_LOCK));
    InkStatusQuery query(4);
    EXPECT_EQ(query.Run(Name()), -72);
    EXPECT_EQ(ChipQuery(4).Run(Name()), -72);
    EXPECT_EQ(GetMonitorTimer(Name()), MonitorTimer(-72, 77, 77));
    EXPECT_TRUE(sim::library::Calls().empty());

    other.reset();
    EXPECT_EQ(query.Run(Name()), 0);
}

// Zero means that the timer has not asked yet. The refusal expected here is not zero, so the test
// can wait for a change.
std::atomic<int> g_nestedResult;

void CALLBACK AskFromTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Until the outer query has reached GetStatus it may not hold the lock, so the timer waits for
    // another turn.
    if (sim::library::Calls(sim::Kx::GetStatus).empty())
        return;
    KillTimer(nullptr, timer);
    g_nestedResult = std::get<0>(GetMonitorTimer(sim::INKJET_400.name));
}

// A Windows mutex lets its owning thread in again, so waiting on it would not stop a nested call.
// This one is refused with -72, and the refusal must not release the outer call's lock.
TEST_F(InkStatus, ACallThatIsRefusedLeavesTheLockToItsHolderEvenOnTheSameThread)
{
    sim::library::Hold(sim::Kx::GetStatus);
    const BlockingCall holder([&] {
        // A timer belongs to the thread that sets it, so it is set inside the holder's call for
        // the nested query to run on that same thread.
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, AskFromTimer);
        return InkStatusQuery(4).Run(Name());
    });
    EXPECT_TRUE(WaitUntil([] { return g_nestedResult != 0; }));
    EXPECT_EQ(g_nestedResult, -72);
    EXPECT_EQ(ChipQuery(4).Run(Name()), -72);
    EXPECT_TRUE(MutexExists(DEVICE_LOCK));

    sim::library::Heal();
    EXPECT_EQ(holder.Result(), 0);
    EXPECT_FALSE(MutexExists(DEVICE_LOCK));
}

// A test starts monitoring with a channel, makes its queries and calls the check last, because the
// check ends the session.
class BesideMonitor : public MonitoringTest
{
protected:
    // The reply that the monitor has stored is the four-ink printer's, in the state that it is put into.
    void ExpectMonitorUndisturbed()
    {
        // With the old reply deleted, the one found below must come from the next poll. Paper out
        // makes that poll differ from the earlier ones.
        PrinterKey().DeleteValue(L"Status");
        m_printer.RaiseError(sim::FAULT_PAPER_OUT);
        EXPECT_EQ(GetStatus().real, 5);
        EXPECT_NE(AsText(PrinterKey().GetBinary(L"Status")).find("SI4A012345"), std::string_view::npos);
        EXPECT_EQ(EXPORTED(PrCheckModelID)(), 1);
        DWORD size = 0;
        EXPECT_EQ(EXPORTED(PrGetStaticInkInfo)(m_name.c_str(), 1, nullptr, nullptr, &size), -57);
        // Four records of 44 bytes show that the four-ink model is still the one in use.
        EXPECT_EQ(size, 4u * 44);

        const CRegistryKey targets(HKEY_CURRENT_USER, L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget");
        // A second subkey would mean that a query had registered its own printer as a target.
        EXPECT_EQ(targets.EnumKey(1), L"");
        EXPECT_EQ(sim::library::OpenChannels(), 1);
        EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);
        EXPECT_EQ(sim::library::Initializations(), 0);
    }
};

TEST_F(BesideMonitor, QueriesAboutTheMonitoredPrinterDisturbNeither)
{
    StartWithChannel();
    InkStatusQuery query(4);
    EXPECT_EQ(query.Run(m_name.c_str()), 0);
    EXPECT_EQ(query.inks[0].byRemain, 80);
    EXPECT_EQ(ChipQuery(4).Run(m_name.c_str()), 0);
    EXPECT_EQ(GetMonitorTimer(m_name.c_str()), MonitorTimer(0, 0, 2));
    ExpectMonitorUndisturbed();
}

TEST_F(BesideMonitor, QueriesAboutASecondPrinterDisturbNeitherWhileTheMonitorPolls)
{
    // Of this printer type the cartridge codes are kept under the process's printer's key.
    const sim::ScopedModelChange change([](auto& model) { model.printerTypeId = 340; });
    const sim::Printer second(SIX_INKS);
    second.Connect(sim::Connection::Network);
    // The second printer gets the first one's cartridges but its own level 33 and counter 7, so an
    // answer taken from the wrong printer shows.
    second.Change([](auto& state) {
        state.inks = sim::Printer(sim::INKJET_400.name).State().inks;
        state.inks[0].level = 33;
        state.counters = {.rear = 7};
    });
    StartWithChannel();

    // Before the first poll no model has been loaded yet.
    CallerRecords<WmxSpecInfo> info;
    EXPECT_EQ(info.Fill(EXPORTED(PrGetWmxSpec), SIX_INKS), 0);
    EXPECT_STREQ(info->szDriver, L"Sample Inkjet 600 Series");

    std::atomic<bool> asking = true;
    // The polls run beside the queries below and count each wrong answer, so a single mix-up makes
    // the total differ from 0.
    const BlockingCall monitor([&] {
        int wrongPolls = 0;
        for (; asking; Sleep(20))
            wrongPolls += GetStatus().real != 1 || EXPORTED(PrCheckModelID)() != 1;
        return wrongPolls;
    });
    InkStatusQuery query(4, 2);
    EXPECT_EQ(query.Run(SIX_INKS), 0);
    EXPECT_EQ(FactsOf(query.inks[0]), InkFacts(L"SI6-BK", 0x01, 33, 0, 1));
    EXPECT_EQ(GetMonitorTimer(SIX_INKS), MonitorTimer(0, 1, 5));
    CallerRecords<PrinterUsageInfo> usage;
    EXPECT_EQ(usage.Fill(EXPORTED(PrGetPrinterUsage), SIX_INKS), 0);
    EXPECT_EQ(usage->dwNumOfPrintTotal, 7u);
    CallerRecords<BYTE> serial(19);
    EXPECT_EQ(EXPORTED(PrGetSerialID)(SIX_INKS, serial.Array(), &serial.size, nullptr), 10);
    EXPECT_EQ(serial.Written(), "SI6A012345");
    int size = 0;
    LPWSTR url = nullptr;
    EXPECT_EQ(EXPORTED(PrGetGoKolveUrlForDriver)(SIX_INKS, 3, 0, &size, &url), 0);
    EXPECT_STREQ(url, L"https://support.example/go?page=3&printer=Sample+Inkjet+600");
    EXPORTED(PrGoKolveUrlFreeForDriver)(url);
    // The loop ends only when this is cleared, so it must come before the wait for the result.
    asking = false;

    EXPECT_EQ(monitor.Result(), 0);
    EXPECT_EQ(PrinterKey().GetValueSize(L"CartridgeCode"), 0u);
    ExpectMonitorUndisturbed();
}

TEST_F(BesideMonitor, AfterMonitoringASecondPrinterIsReachedThroughItsOwnDriver)
{
    StartWithChannel();
    EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);
    // Only the first printer's driver now names a library that does not exist. The second still
    // answers, so its query loads the library named by its own driver.
    SetDriverText(L"KXAPI32", L"MISSING.DLL");
    EXPECT_EQ(GetMonitorTimer(SIX_INKS), MonitorTimer(0, 0, 2));
    EXPECT_EQ(GetMonitorTimer(m_name.c_str()), MonitorTimer(-1, 77, 77));
}
} // namespace
} // namespace test
