#include "comm/transport/kxapi.h"
#include "sim/windows/windows_version.h"
#include "tests/e2e/device_fixture.h"
#include "tests/e2e/monitoring_fixture.h"
#include "tests/support/window_driver.h"

#include <functional>
#include <winspool.h>

namespace
{
namespace library = sim::library;
using sim::Kx;

const std::string IDLE = "@BDC ST\r\nST:04;\f";

// What a status export gave.
struct Status
{
    int result = 0;
    std::string reply;
    DWORD verdict = 0;
};

// The call gets outputs that hold rubbish, and its block is released.
template <typename Verdict = BYTE, typename Call>
Status Take(Call call)
{
    auto* block = reinterpret_cast<BYTE*>(1);
    Verdict verdict = 77;
    Status status{call(&block, &verdict)};
    status.verdict = verdict;
    if (block)
    {
        status.reply.assign(reinterpret_cast<char*>(block), GlobalSize(block));
        EXPECT_TRUE(status.reply.ends_with('\0'));
        status.reply.pop_back();
    }
    EXPORTED(PrReleasePrinterStatus)(block);
    return status;
}

Status ReadStatus(LPCWSTR name)
{
    return Take([&](BYTE** block, BYTE*) { return EXPORTED(PrGetPrinterStatus)(ToAnsi(name).c_str(), block); });
}

Status ReadStatus2(LPCWSTR name)
{
    return Take([&](BYTE** block, BYTE* flag) { return EXPORTED(PrGetPrinterStatus2)(name, block, flag); });
}

Status ReadStatus3(LPCWSTR name, HANDLE printer = nullptr)
{
    return Take([&](BYTE** block, BYTE* flag) { return EXPORTED(PrGetPrinterStatus3)(name, block, flag, printer); });
}

Status ReadMask(LPCWSTR name)
{
    return Take<DWORD>([&](BYTE** block, DWORD* mask) { return EXPORTED(PrGetGenuineCartridge)(name, block, mask); });
}

using DirectStatus = test::DeviceTest;
using DirectStatusByRoute = test::DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, DirectStatusByRoute, DirectStatusByRoute::Routes(), DirectStatusByRoute::RouteName);

TEST_P(DirectStatusByRoute, EveryFormHandsOutTheReplyAndItsVerdict)
{
    const Status plain = ReadStatus(Name());
    EXPECT_TRUE(plain.reply.starts_with("@BDC ST2\r\n"));
    EXPECT_EQ(plain.result, static_cast<int>(plain.reply.size()));
    for (const Status& status : {ReadStatus2(Name()), ReadStatus3(Name())})
    {
        EXPECT_EQ(status.result, plain.result);
        EXPECT_EQ(status.reply, plain.reply);
        EXPECT_EQ(status.verdict, 2u);
    }

    m_printer.Change([](auto& state) { state.logoResult = sim::RefilledBit(2); });
    EXPECT_EQ(ReadStatus2(Name()).verdict, 1u);
    EXPECT_EQ(ReadStatus3(Name()).verdict, 1u);
    const Status mask = ReadMask(Name());
    EXPECT_EQ(mask.result, 4);
    EXPECT_EQ(mask.verdict, 0x4u);
    EXPECT_EQ(mask.reply.size(), plain.reply.size());
}

TEST_P(DirectStatusByRoute, StatusWithoutALogoResultIsJudgedByTheChips)
{
    m_printer.Change([](auto& state) { state.logoResult.reset(); });
    EXPECT_EQ(ReadStatus2(Name()).verdict, 2u);

    m_printer.Change([](auto& state) { state.inks[3].logo = "OTHER"; });
    EXPECT_EQ(ReadMask(Name()).verdict, 0x8u);

    // Chips that cannot be read have not passed.
    library::Fail(Kx::Send, KXER_FAILED);
    const Status flag = ReadStatus2(Name());
    EXPECT_GT(flag.result, 0);
    EXPECT_EQ(flag.verdict, 0u);
    const Status mask = ReadMask(Name());
    EXPECT_EQ(mask.result, 0);
    EXPECT_EQ(mask.verdict, 0u);
    EXPECT_EQ(mask.reply, flag.reply);
}

TEST_P(DirectStatusByRoute, FailuresGiveTheirCodeAndNoBlock)
{
    const auto change = [this](std::function<void(sim::PrinterState&)> how) {
        return [=, this] { m_printer.Change(how); };
    };
    const bool service = GetParam() == test::DeviceRoute::Service;
    const std::pair<int, std::function<void()>> cases[] = {
        {-57, change([](auto& state) { state.model = "si-400"; })},
        {-57, change([](auto& state) { state.deviceId = "MFG:KOLVE;MDL:SI-400"; })},
        {service ? -57 : 0, [] { library::Fail(Kx::GetDeviceID, 0); }},
        {-4, [] { library::Misreport(Kx::GetDeviceID, 9, 0); }},
        {-55, change([](auto& state) {
             state.channels = {{KXCH_D4_COMMAND, 3}, {77, 7}};
         })},
        {-9, [] { library::Fail(Kx::GetAvailableChannel, -9, sim::Nth(2)); }},
        {-8, [] { library::Fail(Kx::OpenChannel, -8); }},
        {-17, [this] { m_printer.Set(sim::Condition::Busy); }},
        {0, [this] { m_printer.Set(sim::Condition::Silent); }},
        {-7, [] { library::Fail(Kx::GetStatus, -7, sim::Nth(2)); }},
    };
    const sim::PrinterState healthy = m_printer.State();
    for (const auto& row : cases)
    {
        SCOPED_TRACE(&row - cases);
        row.second();
        const Status status = ReadStatus2(Name());
        EXPECT_EQ(status.result, row.first);
        EXPECT_EQ(status.reply, "");
        EXPECT_EQ(status.verdict, 0u);
        library::Heal();
        m_printer.Change([&](auto& state) { state = healthy; });
    }
}

TEST_P(DirectStatusByRoute, CountsFromTheLibraryAreNeitherTakenForResultsNorTrusted)
{
    m_printer.Change([](auto& state) { state.rawStatus = IDLE; });
    for (const Kx function : {Kx::GetDeviceID, Kx::GetAvailableChannel, Kx::GetStatus})
    {
        library::Misreport(function, 1, {}, sim::Nth(1));
        library::Misreport(function, 50000, {}, sim::Nth(2));
    }
    const Status status = ReadStatus(Name());
    EXPECT_EQ(status.result, static_cast<int>(IDLE.size()));
    EXPECT_EQ(status.reply, IDLE);
}

TEST_F(DirectStatus, BadArgumentsLoadNothing)
{
    EXPECT_EQ(ReadStatus(L"").result, -50);
    EXPECT_EQ(ReadStatus2(nullptr).result, -50);
    EXPECT_EQ(ReadStatus3(nullptr).result, -50);
    EXPECT_EQ(ReadMask(L"").result, 0);
    EXPECT_EQ(EXPORTED(PrGetPrinterStatus)(nullptr, nullptr), -50);
    EXPECT_EQ(EXPORTED(PrGetPrinterStatus)("Sample Inkjet 400", nullptr), -51);
    EXPECT_EQ(EXPORTED(PrGetPrinterStatus2)(Name(), nullptr, nullptr), -51);
    EXPECT_EQ(EXPORTED(PrGetPrinterStatus3)(Name(), nullptr, nullptr, nullptr), -51);
    EXPECT_EQ(ReadStatus(L"No such printer").result, -53);
    // Too long a name for the queue.
    EXPECT_EQ(ReadStatus3(std::wstring(300, L'x').c_str()).result, -53);
    EXPECT_TRUE(library::Calls().empty());
}

TEST_F(DirectStatus, MaskHasABitForEachInkOfTheModel)
{
    sim::Printer(sim::INKJET_600.name).Change([](auto& state) {
        state.logoResult = sim::ThirdPartyBit(1) | sim::RefilledBit(4) | sim::ThirdPartyBit(6);
    });
    const Status status = ReadMask(sim::INKJET_600.name);
    EXPECT_EQ(status.result, 6);
    EXPECT_EQ(status.verdict, 0x12u);
}

TEST_F(DirectStatus, NothingIsJudgedWithoutAnOutputOrFromAReplyThatIsNotUnderstood)
{
    m_printer.Change([](auto& state) { state.logoResult.reset(); });
    EXPECT_GT(Take([&](BYTE** block, BYTE*) { return EXPORTED(PrGetPrinterStatus2)(Name(), block, nullptr); }).result,
              0);
    const Status noMask =
        Take([&](BYTE** block, BYTE*) { return EXPORTED(PrGetGenuineCartridge)(Name(), block, nullptr); });
    EXPECT_EQ(noMask.result, 0);
    EXPECT_NE(noMask.reply, "");
    EXPECT_TRUE(m_printer.Commands().empty());

    m_printer.Change([](auto& state) { state.rawStatus = "nonsense"; });
    const Status status = ReadStatus3(Name());
    EXPECT_EQ(status.result, 8);
    EXPECT_EQ(status.verdict, 0u);
}

TEST_F(DirectStatus, MostPreferredStatusChannelIsOpened)
{
    m_printer.Change([](auto& state) {
        state.channels = {{0x2000001, 4}, {0x10000003, 4}, {4, 0x8003}, {0x10010003, 4}};
    });
    EXPECT_GT(ReadStatus(Name()).result, 0);
    EXPECT_EQ(library::Calls(Kx::OpenChannel).at(0).channel, 0x10010003u);
}

TEST_F(DirectStatus, FaultInAnyCallOfTheLibraryIsSurvived)
{
    for (int n = 1; n <= 8; ++n)
    {
        library::Fault(Kx::Any, sim::Nth(n));
        EXPECT_EQ(ReadStatus(Name()).result, -99) << n;
    }
    EXPECT_EQ(library::OpenChannels(), 0);

    library::Fault(Kx::CloseChannel);
    EXPECT_GT(ReadStatus(Name()).result, 0);
    EXPECT_EQ(library::Initializations(), 0);
    sim::ResetPrinters();
}

TEST_F(DirectStatus, DriverWithoutAModelMatchesNoPrinter)
{
    test::RemoveDriverValue(L"ModelID");
    m_printer.Change([](auto& state) { state.deviceId = "MFG:KOLVE;"; });
    EXPECT_EQ(ReadStatus(Name()).result, -57);
}

TEST_F(DirectStatus, LibraryNeedsNineFunctions)
{
    test::UseVariant(L"kx_old");
    EXPECT_GT(ReadStatus(Name()).result, 0);
    test::UseVariant(L"kx_incomplete");
    EXPECT_EQ(ReadStatus(Name()).result, -54);
    test::RemoveDriverFile(L"SAMPLE_KX.DLL");
    EXPECT_EQ(ReadStatus(Name()).result, -53);
}

std::wstring g_loadedPath;

HMODULE WINAPI NoteLoad(LPCWSTR path, HANDLE, DWORD)
{
    g_loadedPath = path;
    return nullptr;
}

TEST_F(DirectStatus, OnlyNewerLibrariesComeFromTheInstallFolder)
{
    const auto isFromFolder = [this](const std::wstring& file) {
        const sim::ImportRedirect load(m_dll.Module(), "LoadLibraryExW", &NoteLoad);
        g_loadedPath.clear();
        EXPECT_EQ(ReadStatus2(Name()).result, -53);
        EXPECT_TRUE(g_loadedPath.ends_with(L"\\" + file)) << g_loadedPath;
        return g_loadedPath == L"C:\\Elsewhere\\" + file;
    };
    test::SetDriverText(L"InstallPath", L"C:\\Elsewhere");
    EXPECT_TRUE(isFromFolder(L"SAMPLE_KX.DLL"));
    {
        const sim::WindowsVersion nt4(m_dll.Module(), 4, 0);
        EXPECT_FALSE(isFromFolder(L"SAMPLE_KX.DLL"));
    }
    test::SetDriverText(L"KXAPI32", L"kxapi4.dll");
    test::SetDriverNumber(L"KXAPI_VERSION", 3);
    EXPECT_FALSE(isFromFolder(L"kxapi4.dll"));
    test::RemoveDriverValue(L"KXAPI_VERSION");
    EXPECT_TRUE(isFromFolder(L"kxapi4.dll"));
    test::RemoveDriverValue(L"KXAPI32");
    EXPECT_FALSE(isFromFolder(L"KXAPI.DLL"));

    // Without a folder the drive's root must not stand in.
    test::SetDriverNumber(L"KXAPI_VERSION", 4);
    test::RemoveDriverValue(L"InstallPath");
    const sim::ImportRedirect load(m_dll.Module(), "LoadLibraryExW", &NoteLoad);
    g_loadedPath.clear();
    EXPECT_EQ(ReadStatus2(Name()).result, -53);
    EXPECT_EQ(g_loadedPath, L"");
}

std::atomic<int> g_pauses;

void WINAPI CountPause(DWORD milliseconds)
{
    g_pauses += milliseconds == 1000;
    Sleep(1);
}

TEST_F(DirectStatus, QueueWaitsOnceForCompanyAndForAsLongAsThePrinterIsTaken)
{
    const sim::SharedPrinters shares(m_dll.Module());
    const sim::ImportRedirect sleep(m_dll.Module(), "Sleep", &CountPause);
    const auto read = [] { return ReadStatus3(L"\\\\HOST\\Sample Inkjet 400").result; };
    g_pauses = 0;
    EXPECT_GT(read(), 0);
    EXPECT_GT(read(), 0);
    EXPECT_EQ(g_pauses, 0);

    const UniqueHandle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, 4,
                                                  L"PrGetPrintSt3_//HOST/Sample Inkjet 400"));
    const UniqueMappedView view(MapViewOfFile(mapping.get(), FILE_MAP_WRITE, 0, 0, 0));
    EXPECT_GT(read(), 0);
    EXPECT_EQ(g_pauses, 1);

    auto& taken = *static_cast<volatile DWORD*>(view.get());
    taken = 1;
    library::ClearRecord();
    const test::BlockingCall call(read);
    EXPECT_TRUE(test::WaitUntil([] { return g_pauses > 5; }));
    EXPECT_TRUE(library::Calls().empty());
    taken = 0;
    EXPECT_GT(call.Result().value_or(0), 0);
}

bool IsImpersonating()
{
    UniqueHandle token;
    return OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, token.put());
}

std::optional<bool> g_impersonatedForQueue;

HANDLE WINAPI RefuseMapping(HANDLE, SECURITY_ATTRIBUTES*, DWORD, DWORD, DWORD, LPCWSTR)
{
    g_impersonatedForQueue = IsImpersonating();
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

TEST_F(DirectStatus, QueueIsJoinedWithoutImpersonationAndIsNotInsistedOn)
{
    Unique<HANDLE, ClosePrinter> printer;
    ASSERT_TRUE(OpenPrinterW(m_name.data(), printer.put(), nullptr));
    const sim::ImportRedirect refuse(m_dll.Module(), "CreateFileMappingW", &RefuseMapping);

    ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
    EXPECT_EQ(ReadStatus3(Name(), printer.get()).verdict, 2u);
    EXPECT_EQ(g_impersonatedForQueue, false);
    EXPECT_TRUE(IsImpersonating());
    RevertToSelf();
    EXPECT_TRUE(ClosePrinter(printer.release())) << "the caller's handle stays open";
}

using BesideAMonitor = test::MonitoringTest;

TEST_F(BesideAMonitor, QueriesAboutEitherPrinterDisturbNothing)
{
    const LPCWSTR other = sim::INKJET_600.name;
    sim::Printer(other).RaiseError(sim::FAULT_PAPER_OUT);
    StartWithChannel();

    // The first of these comes before the monitor has needed its model.
    EXPECT_NE(ReadStatus(other).reply.find("SI6A012345"), std::string::npos);
    EXPECT_EQ(EXPORTED(PrCheckModelID)(), 1);
    const test::StatusAnswer idle = GetStatus();
    EXPECT_EQ(idle.printing, 1);
    EXPECT_EQ(ReadMask(m_name.c_str()).result, 4);

    const test::BlockingCall queries([&] {
        int answered = 0;
        for (const LPCWSTR name : {other, m_name.c_str(), other})
        {
            DWORD size = 0;
            answered += ReadStatus3(name).result > 0 && EXPORTED(PrGetFirmwareVersion)(name, nullptr, &size);
        }
        return answered;
    });
    EXPECT_TRUE(test::WaitUntil([&] {
        EXPECT_EQ(GetStatus(), idle);
        return queries.HasReturned();
    }));
    EXPECT_EQ(queries.Result(), 3);

    EXPECT_EQ(GetStatus(), idle);
    EXPECT_NE(AsText(PrinterKey().GetBinary(L"Status")).find("SI4A012345"), std::string::npos);
    EXPECT_EQ(library::OpenChannels(), 1);
    EXPECT_EQ(EXPORTED(PrMonitoringEnd)(), 0);
    EXPECT_EQ(library::Initializations(), 0);
}
} // namespace
