// PrGetStatus, with the communication library in this process and behind a print server's service.

#include "sim/driver/model/model_change.h"
#include "sim/service/server_process.h"
#include "sim/windows/shared_printer.h"
#include "tests/e2e/monitoring_fixture.h"

#include <climits>

namespace
{
using namespace std::string_literals;
using sim::Kx;
using test::StatusAnswer;
using test::UNTOUCHED;
namespace library = sim::library;

// Result, pop-up, sound, printing state, real and simple status.
constexpr StatusAnswer NOT_MONITORING = {1};
// Here and in the next answer four outputs are set to zero but the simple status is not written at
// all, which the marker proves.
constexpr StatusAnswer NOTHING_READ = {0, 0, 0, 0, 0, UNTOUCHED};
constexpr StatusAnswer TRY_AGAIN = {-1, 0, 0, 0, 0, UNTOUCHED};
constexpr StatusAnswer READY = {1, 0, 0, 1, 1, 0};
constexpr StatusAnswer PRINTING = {1, 0, 0, 2, 2, 0};
constexpr StatusAnswer PAPER_OUT = {1, 1, 0, 1, 5, 12};
constexpr StatusAnswer COMMUNICATION_ERROR = {1, 1, 0, 0, 0, 11};
constexpr StatusAnswer GET_STATUS_ERROR = {1, 1, 0, 0, 0, 15};
constexpr StatusAnswer OTHER_PRINTER = {1, 1, 0, 0, 0, 12};

// The s suffix keeps the bytes behind the embedded zero; made from a plain pointer, the string
// would end there.
const std::string IDLE_REPLY = "@BDC ST2\r\n\x03\0\x01\x01\x04"s;

enum class Route
{
    Local,
    Service,
};

class MonitoredStatus : public test::MonitoringTest
{
protected:
    // Has to run before Start, which passes m_name on. The printer object was created with the
    // local name, so it still controls the same printer.
    void Share(LPCWSTR server = L"PRINTSERVER")
    {
        m_name = sim::SharedName(m_name, server);
        m_shares.emplace(m_dll.Module());
        m_service.emplace();
    }

    // Runs before the members are destroyed, so monitoring ends while the service and the shares
    // are still there.
    void TearDown() override { EXPORTED(PrMonitoringEnd)(); }

    void SetReply(const std::string& reply) const
    {
        m_printer.Change([&](auto& state) { state.rawStatus = reply; });
    }

    // A missing value reads as CRegistryKey::NO_VALUE, which the cases use to show that nothing
    // was written.
    static DWORD Stored(LPCWSTR name) { return PrinterKey().QueryDWORD(name); }

    // Members are destroyed in reverse order, so the service stops before the shares go.
    std::optional<sim::SharedPrinters> m_shares;
    std::optional<sim::CommunicationService> m_service;
};

class StatusByRoute : public MonitoredStatus, public testing::WithParamInterface<Route>
{
protected:
    void SetUp() override
    {
        if (GetParam() == Route::Service)
            Share();
    }

    // A route that is refused falls back to the other without a word.
    void TearDown() override
    {
        const DWORD expected = m_service ? m_service->Id() : GetCurrentProcessId();
        for (const sim::Call& call : library::Calls(Kx::GetStatus))
            ASSERT_EQ(call.processId, expected);
        MonitoredStatus::TearDown();
    }
};

INSTANTIATE_TEST_SUITE_P(, StatusByRoute, testing::Values(Route::Local, Route::Service),
                         [](const auto& info) { return info.param == Route::Local ? "Local" : "Service"; });

TEST_P(StatusByRoute, OutsideMonitoringNoOutputIsWritten)
{
    EXPECT_EQ(GetStatus(), NOT_MONITORING);
    // A failed Initialize makes the start return 1, and the status then answers as if no start had
    // been made.
    library::Fail(Kx::Initialize, -1);
    EXPECT_EQ(Start(), 1);
    EXPECT_EQ(GetStatus(), NOT_MONITORING);

    library::Heal();
    StartWithChannel();
    EXPECT_EQ(GetStatus(), READY);
    EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);
    EXPECT_EQ(GetStatus(), NOT_MONITORING);
    // Both counts at zero show that the failed start left nothing behind and that the end undid
    // the good one.
    EXPECT_EQ(library::OpenChannels(), 0);
    EXPECT_EQ(library::Initializations(), 0);
}

TEST_P(StatusByRoute, InvalidNamesEndTheAnswers)
{
    // Without a resource library the names are taken anew from each call.
    test::SetProfileValue(L"Language", nullptr, nullptr);
    test::RemoveDriverFile(sim::RESOURCE_LIBRARY);
    test::SetInfoValue(L"CommonDrvInfo", L"LMWModule", nullptr);
    StartWithChannel();
    // The call is refused with 1 and still takes effect: the monitoring begun above no longer
    // answers.
    EXPECT_EQ(EXPORTED(PrReleaseRegistry)(L"", L"", L"", L""), 1);
    EXPECT_EQ(GetStatus(), NOT_MONITORING);
}

TEST_P(StatusByRoute, FollowsThePrinterInEachForm)
{
    EXPECT_EQ(StartWithChannel(), 0x10000005u);
    EXPECT_EQ(EXPORTED(PrCheckModelID)(), 1);
    // Each step changes the expected answer, so a status left over from the step before would fail
    // the next check.
    for (const sim::StatusForm form : {sim::StatusForm::Binary, sim::StatusForm::Ascii})
    {
        m_printer.Change([&](auto& state) { state.form = form; });
        m_printer.StartPrinting();
        EXPECT_EQ(GetStatus(), PRINTING);
        m_printer.RaiseError(sim::FAULT_PAPER_OUT);
        EXPECT_EQ(GetStatus(), PAPER_OUT);
        m_printer.BecomeIdle();
        EXPECT_EQ(GetStatus(), READY);
    }
}

TEST_P(StatusByRoute, GoodReplyIsStoredForOtherProcesses)
{
    m_printer.Connect(sim::Connection::Network);
    StartWithChannel();
    SetReply("@BDC ST2\r\n\x09\0\x01\x01\x04\x0F\x04\x03\x0B\0\x65"s);
    EXPECT_EQ(GetStatus(), READY);

    // The level of 101 has become 100.
    EXPECT_EQ(AsText(PrinterKey().GetBinary(L"Status")), "@BDC ST2\r\n\x09\0\x01\x01\x04\x0F\x04\x03\x0B\0\x64"s);
    // Channel 4 belongs to the network connection chosen above; the default connection gives
    // 0x10000005.
    EXPECT_EQ(Stored(L"Channel"), 4u);
    for (const LPCWSTR state : {L"ComStatus", L"ComStatus2", L"ComStatus3"})
        EXPECT_EQ(Stored(state), 1u) << state;
}

TEST_P(StatusByRoute, EachAnswerOfTheLibraryHasItsResultAndTheNextCallWorks)
{
    // One reading calls the library's GetStatus twice, and each row misreports one of the two,
    // some with a false size. For example, -4 from the first call with INT_MAX as the size means
    // try again, while -4 with a size of -5 is a communication error. A size of 100000 from the
    // second call does no harm: the answer is still READY.
    const struct
    {
        int call;
        int result;
        std::optional<int> size;
        StatusAnswer expected;
    } cases[] = {
        {1, 0, {}, NOTHING_READ},
        {2, 0, {}, NOTHING_READ},
        {1, -17, {}, TRY_AGAIN},
        {2, -17, {}, TRY_AGAIN},
        {1, -4, INT_MAX, TRY_AGAIN},
        {1, -3, {}, COMMUNICATION_ERROR},
        {2, -3, {}, COMMUNICATION_ERROR},
        {2, -4, {}, COMMUNICATION_ERROR},
        {1, -4, -5, COMMUNICATION_ERROR},
        {2, 1, -5, COMMUNICATION_ERROR},
        {1, 1, {}, READY},
        {2, 1, 100000, READY},
    };
    // A good reply has to be stored first, because each row then checks that a bad answer leaves
    // it in place.
    StartWithChannel();
    SetReply(IDLE_REPLY);
    ASSERT_EQ(GetStatus(), READY);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        library::Heal();
        library::Misreport(Kx::GetStatus, c.result, c.size, sim::Nth(c.call));
        EXPECT_EQ(GetStatus(), c.expected);
        // Only a communication error sets ComStatus to 0. The other rows expect the 1 that the
        // last good reading left.
        EXPECT_EQ(Stored(L"ComStatus"), c.expected == COMMUNICATION_ERROR ? 0u : 1u);
        EXPECT_EQ(AsText(PrinterKey().GetBinary(L"Status")), IDLE_REPLY);
        // Besides proving recovery, this good reading puts ComStatus back to 1, which the next
        // row's check relies on.
        EXPECT_EQ(GetStatus(), READY);
    }
}

TEST_P(StatusByRoute, FaultInsideTheLibraryIsAFailedRead)
{
    StartWithChannel();
    for (const int call : {1, 2})
    {
        library::Fault(Kx::GetStatus, sim::Nth(call));
        // With the argument 1 a failed read gives simple status 15 and stores 4, where the cases
        // that pass 0 get 11 and a stored 0.
        EXPECT_EQ(GetStatus(1), GET_STATUS_ERROR);
        EXPECT_EQ(Stored(L"ComStatus"), 4u);
        EXPECT_EQ(GetStatus(1), READY);
    }
}

TEST_P(StatusByRoute, ReplyThatIsNoStatusIsNotStored)
{
    StartWithChannel();
    m_printer.RaiseError(sim::FAULT_INTERFACE);
    EXPECT_EQ(GetStatus(), COMMUNICATION_ERROR);
    SetReply("@BDC XY\r\n");
    EXPECT_EQ(GetStatus(), COMMUNICATION_ERROR);
    // No good reading came before, so the missing values show that neither refused reply was
    // stored.
    EXPECT_EQ(PrinterKey().GetValueSize(L"Status"), 0u);
    EXPECT_EQ(Stored(L"ComStatus2"), CRegistryKey::NO_VALUE);
}

TEST_P(StatusByRoute, WithoutAChannelTheStoredStateIsOnlyRead)
{
    // Start alone opens no channel; that takes PrGetChannel, which this case leaves out on
    // purpose.
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(GetStatus(0), COMMUNICATION_ERROR);
    EXPECT_EQ(GetStatus(1), GET_STATUS_ERROR);
    EXPECT_EQ(Stored(L"ComStatus"), CRegistryKey::NO_VALUE);
    // Planted by hand in place of another process. The stored 3 turns the answer into
    // OTHER_PRINTER and must survive the call.
    PrinterKey().SetDWORD(L"ComStatus", 3);
    EXPECT_EQ(GetStatus(1), OTHER_PRINTER);
    EXPECT_EQ(Stored(L"ComStatus"), 3u);
}

TEST_P(StatusByRoute, ModelWithoutSubstituteStatusesAsksToTryAgain)
{
    // Stays in force until the case ends, so the table is refused during the start as well as
    // during the reading.
    const sim::ScopedModelChange change([](auto& model) { model.refusedTables = sim::TABLE_STATUS_INFO; });
    StartWithChannel();
    m_printer.Set(sim::Condition::Off);
    EXPECT_EQ(GetStatus(), TRY_AGAIN);
}

TEST_F(MonitoredStatus, DeadServerIsAFailedReadAndMonitoringCanStartAgain)
{
    // Wine never drops its association with a server that died under it, and later cases must not inherit that one.
    Share(L"DYINGSERVER");
    StartWithChannel();
    EXPECT_EQ(GetStatus(), READY);
    // Ends the service while monitoring still depends on it. Both later readings must fail in the
    // same way, and the end must still succeed.
    m_service.reset();
    EXPECT_EQ(GetStatus(), COMMUNICATION_ERROR);
    EXPECT_EQ(GetStatus(), COMMUNICATION_ERROR);
    EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);

    const auto monitorAgain = [&] {
        StartWithChannel();
        EXPECT_EQ(GetStatus(), READY);
        EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);
        return library::Calls(Kx::GetStatus).back().processId;
    };
    // With no service running the start falls back to the library in this process; once a service
    // exists again, the next start goes there.
    EXPECT_EQ(monitorAgain(), GetCurrentProcessId());
    m_service.emplace();
    EXPECT_EQ(monitorAgain(), m_service->Id());
}

TEST_F(MonitoredStatus, ServiceThatRefusesLeavesTheLocalLibrary)
{
    Share();
    // Only the first Initialize fails, and that one is made in the service. The second is made in
    // this process and succeeds, so the start as a whole still returns 0.
    library::Fail(Kx::Initialize, 7, sim::Nth(1));
    StartWithChannel();
    EXPECT_EQ(GetStatus(), READY);
    EXPECT_EQ(library::Calls(Kx::Initialize).at(0).processId, m_service->Id());
    EXPECT_EQ(library::Calls(Kx::Initialize).at(1).processId, GetCurrentProcessId());
}

TEST_F(MonitoredStatus, ReplyCutAtAnyByteIsRefusedOrDecoded)
{
    StartWithChannel();
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    for (const sim::StatusForm form : {sim::StatusForm::Binary, sim::StatusForm::Ascii})
    {
        m_printer.Change([&](auto& state) {
            state.form = form;
            // A raw reply left by the previous form would hide the new form, so it is dropped
            // before the full reply is read.
            state.rawStatus.reset();
        });
        ASSERT_EQ(GetStatus(), PAPER_OUT);
        // Kept as a copy, because a shortened reply that still decodes may be stored over the
        // registry value.
        const std::string whole(AsText(PrinterKey().GetBinary(L"Status")));
        for (size_t length = 1; length < whole.size(); ++length)
        {
            SetReply(whole.substr(0, length));
            const StatusAnswer answer = GetStatus();
            // Two answers are right: a cut before the deciding part is refused, and a cut behind
            // it still yields the paper fault.
            EXPECT_TRUE(answer == COMMUNICATION_ERROR || answer == PAPER_OUT)
                << length << " bytes: " << testing::PrintToString(answer);
        }
    }
}

TEST_F(MonitoredStatus, StatusNumberChannelHasNoPrintingState)
{
    m_printer.Connect(sim::Connection::StatusNumberOnly);
    EXPECT_EQ(StartWithChannel(), 0x2000001u);
    m_printer.Change([](auto& state) { state.statusNumber = 5; });
    // The real and simple status match PAPER_OUT, but the printing state is 0 because this channel
    // delivers just a number.
    EXPECT_EQ(GetStatus(), (StatusAnswer{1, 1, 0, 0, 5, 12}));
}

TEST_F(MonitoredStatus, UnchangedWarningOfAnIdlePrinterIsAnnouncedOnce)
{
    constexpr StatusAnswer ANNOUNCED = {1, 1, 1, 1, 32, 13};
    constexpr StatusAnswer QUIET = {1, 0, 0, 1, 32, 13};
    StartWithChannel();
    // The sound takes two settings, the general switch and the item's own value, here 013 for
    // simple status 13.
    PrinterKey().SetDWORD(L"SoundNotifyEnable", 1);
    PrinterKey(L"\\Notify").SetDWORD(L"013", 1);
    m_printer.Change([](auto& state) { state.warnings = {sim::WARNING_BOX1_NEARLY_FULL}; });
    EXPECT_EQ(GetStatus(), ANNOUNCED);
    EXPECT_EQ(GetStatus(), QUIET);

    // A failed reading in between must not make the known warning count as new.
    library::Fail(Kx::GetStatus, -1, sim::Nth(1));
    EXPECT_EQ(GetStatus().simple, 11);
    EXPECT_EQ(GetStatus(), QUIET);

    m_printer.StartPrinting();
    EXPECT_TRUE(GetStatus().popup);
    m_printer.RaiseError(sim::FAULT_PAPER_OUT);
    // The first answer after the fault is passed over; the check on the second shows that an error
    // keeps popping up, unlike a warning.
    GetStatus();
    EXPECT_TRUE(GetStatus().popup);
    m_printer.BecomeIdle();
    // Printing and the fault came in between, so the same warning is announced again once the
    // printer is idle.
    EXPECT_EQ(GetStatus(), ANNOUNCED);
}

TEST_F(MonitoredStatus, NoSoundWithoutItemSettings)
{
    StartWithChannel();
    PrinterKey().SetDWORD(L"SoundNotifyEnable", 1);
    ASSERT_TRUE(PrinterKey().DeleteKeyTree(L"Notify"));
    m_printer.Change([](auto& state) { state.warnings = {sim::WARNING_BOX1_NEARLY_FULL}; });
    // Without the Notify key the pop-up is missing too, although this is the first reading of the
    // warning.
    EXPECT_EQ(GetStatus(), (StatusAnswer{1, 0, 0, 1, 32, 13}));
}

TEST_F(MonitoredStatus, EveryOutputIsRequired)
{
    StartWithChannel();
    for (int missing = 0; missing < 5; ++missing)
    {
        int value = UNTOUCHED;
        // The outputs that are given share one variable, so a single check proves that none was
        // written before the null pointer was noticed.
        const auto out = [&](int index) { return index == missing ? nullptr : &value; };
        EXPECT_EQ(EXPORTED(PrGetStatus)(0, out(0), out(1), out(2), out(3), out(4)), -1);
        EXPECT_EQ(value, UNTOUCHED);
    }
}
} // namespace
