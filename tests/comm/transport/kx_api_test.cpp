#include "comm/transport/kx_api_base.h"
#include "comm/transport/kx_api_channel.h"
#include "comm/transport/kx_library.h"
#include "core/app/app.h"
#include "core/base/paths.h"
#include "sim/printer/printer_control.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"

#include <climits>
#include <filesystem>
#include <thread>

namespace
{
using sim::INKJET_400;
using sim::INKJET_600;
using sim::Kx;
namespace library = sim::library;

bool IsLibraryLoaded()
{
    return GetModuleHandleW(sim::COMMUNICATION_LIBRARY) != nullptr;
}

class KxApi : public test::DriverTest
{
protected:
    KxApi()
    {
        GetApp().m_BaseInfo.SetPrinterInformation(INKJET_400.name, INKJET_400.driver, INKJET_400.port,
                                                  INKJET_400.model);
    }

    sim::Printer m_printer{INKJET_400.name};
};

TEST_F(KxApi, LibraryIsLoadedOnceAndGoesWithItsLastUser)
{
    for (size_t round = 1; round <= 2; ++round)
    {
        {
            const CKxApi first;
            EXPECT_TRUE(CKxApi().IsEnable());
            EXPECT_TRUE(first.IsEnable());
            EXPECT_EQ(library::Calls(Kx::Initialize).size(), round);
        }
        EXPECT_EQ(library::Initializations(), 0);
        EXPECT_FALSE(IsLibraryLoaded());
    }
}

TEST_F(KxApi, UsersOnManyThreadsNeverLoseTheLibrary)
{
    std::atomic<int> failures = 0;
    const auto use = [&] {
        for (int round = 0; round < 15; ++round)
        {
            CKxApiChannel channel(KXNAME_PRINTER, INKJET_400.name, KXCH_D4_COMMAND);
            int size = 0;
            if (channel.OpenChannel() <= 0 || channel.GetStatus(nullptr, &size) != KXER_BUFFERSIZE)
                ++failures;
            channel.CloseChannel();
        }
    };
    {
        const std::jthread threads[] = {std::jthread(use), std::jthread(use), std::jthread(use), std::jthread(use)};
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(library::Calls(Kx::Release).size(), library::Calls(Kx::Initialize).size());
    EXPECT_FALSE(IsLibraryLoaded());
}

TEST_F(KxApi, NegativeInitialisationIsTriedAgainAndPositiveOneOnlyAfterRelease)
{
    library::Fail(Kx::Initialize, KXER_BUSY, sim::Nth(1));
    library::Fault(Kx::Initialize, sim::Nth(2));
    library::Fail(Kx::Initialize, 1, sim::Nth(3));
    {
        const CKxApi users[4];
        EXPECT_FALSE(users[0].IsEnable());
        EXPECT_EQ(library::Calls(Kx::Initialize).size(), 3u);
    }
    EXPECT_TRUE(CKxApi().IsEnable());
}

TEST_F(KxApi, FaultingReleaseStillLetsTheNextUserStartAfresh)
{
    library::Fault(Kx::Release, sim::Nth(1));
    EXPECT_TRUE(CKxApi().IsEnable());
    EXPECT_FALSE(IsLibraryLoaded());
    EXPECT_TRUE(CKxApi().IsEnable());
    EXPECT_EQ(library::Calls(Kx::Initialize).size(), 2u);
}

TEST_F(KxApi, IncompleteLibraryIsNeverCalled)
{
    test::UseVariant(L"kx_incomplete");
    {
        CKxApi api;
        EXPECT_FALSE(api.IsEnable());
        EXPECT_EQ(api.KXCloseChannel(1), -99);
        EXPECT_EQ(CKxApiChannel(KXNAME_PRINTER, INKJET_400.name).SelectChannel(KXCH_D4_COMMAND, KXMODE_STATUS), -1);
    }
    EXPECT_TRUE(library::Calls().empty());
}

const char* g_missingExport = "";
decltype(&GetProcAddress) g_getProcAddress;

FARPROC WINAPI LookUpAllBut(HMODULE module, LPCSTR name)
{
    const bool missing = HIWORD(name) && strcmp(name, g_missingExport) == 0;
    return missing ? nullptr : g_getProcAddress(module, name);
}

TEST_F(KxApi, OnlyTheSharedLibraryNeedsTheOptionsAndTheCancel)
{
    const struct
    {
        const char* missing;
        bool shared;
        bool direct;
    } cases[] = {
        {"", true, true},
        {"KXGetLocal", true, true},
        {"KXSetOption", false, true},
        {"KXGetOption", false, true},
        {"KXReceiveCancel", false, true},
        {"KXInitialize", false, false},
        {"KXGetDeviceID", false, false},
        {"KXReceive", false, false},
    };
    const sim::ImportRedirect lookUp(nullptr, "GetProcAddress", &LookUpAllBut);
    g_getProcAddress = lookUp.Original<FARPROC WINAPI(HMODULE, LPCSTR)>();
    for (const auto& c : cases)
    {
        g_missingExport = c.missing;
        const auto binds = [](KxLibraryUse use) {
            CKxLibrary loaded(use);
            loaded.Attach(UniqueModule(LoadLibraryW(sim::DriverFile(sim::COMMUNICATION_LIBRARY).c_str())));
            return loaded.BindEntryPoints() && loaded.IsBound();
        };
        EXPECT_EQ(binds(KxLibraryUse::Shared), c.shared) << c.missing;
        EXPECT_EQ(binds(KxLibraryUse::Direct), c.direct) << c.missing;
        EXPECT_EQ(CKxApi().IsEnable(), c.shared) << c.missing;
    }
    EXPECT_EQ(library::Calls(Kx::Initialize).size(), 2u);
}

TEST_F(KxApi, DriverThatNamesNoLibraryGetsTheSystemsOwn)
{
    test::RemoveDriverValue(L"KXAPI32");
    EXPECT_FALSE(CKxApi().IsEnable());

    const CString path = JoinPath(GetSystemFolder(), L"KXAPI.DLL");
    ASSERT_TRUE(CopyFileW(sim::DriverFile(sim::COMMUNICATION_LIBRARY).c_str(), path, FALSE));
    EXPECT_TRUE(CKxApi().IsEnable());
    EXPECT_TRUE(DeleteFileW(path));
}

TEST_F(KxApi, EveryCallSurvivesAFault)
{
    CKxApiChannel channel(KXNAME_PRINTER, INKJET_400.name, KXCH_D4_COMMAND);
    const int handle = channel.OpenChannel();
    library::Fault(Kx::Any);

    int size = 0;
    EXPECT_EQ(channel.Send(AsBytes("st")), -99);
    EXPECT_EQ(channel.Receive(nullptr, &size, 0), -99);
    EXPECT_EQ(channel.GetStatus(nullptr, &size), -99);
    EXPECT_EQ(channel.ReceiveCancel(), -99);
    EXPECT_EQ(channel.KXCloseChannel(handle), -99);
    EXPECT_EQ(channel.KXOpenChannel(KXNAME_PRINTER, INKJET_400.name, KXCH_D4_COMMAND), -99);
    EXPECT_EQ(CKxApi().KXGetAvailableChannel(KXNAME_PRINTER, INKJET_600.name), -99);
    EXPECT_EQ(channel.KXGetDeviceID(KXNAME_PRINTER, INKJET_600.name), L"");
    EXPECT_EQ(channel.GetLastError(), -99);

    library::Heal();
    EXPECT_EQ(channel.GetStatus(nullptr, &size), KXER_BUFFERSIZE);
}

TEST_F(KxApi, FaultIsNamedInTheTrace)
{
    const CString folder = JoinPath(GetCommonAppDataFolder(), L"KOLVE\\WMX3");
    std::filesystem::create_directories(folder.GetString());
    CKxApi api;
    library::Fault(Kx::Send);
    library::Fault(Kx::GetAvailableChannel, sim::Nth(2));
    SetTraceEnable(true);
    api.KXSend(1, AsBytes("st"));
    api.KXGetAvailableChannel(KXNAME_PRINTER, INKJET_400.name);
    SetTraceEnable(false);

    const std::string bytes = test::ReadFileBytes(JoinPath(folder, L"WMX4.LOG").GetString());
    const std::wstring_view trace(reinterpret_cast<LPCWSTR>(bytes.data()), bytes.size() / sizeof(wchar_t));
    for (const LPCWSTR line : {L"Exception Error : KXSend\n", L"Exception Error : KXGetAvailableChannel(2nd)\n",
                               L"<-- UnLock OUT G_KxapiSection CKxApiBase::KXGetAvailableChannel\n"})
        EXPECT_NE(trace.find(line), std::wstring_view::npos) << line;
}

TEST_F(KxApi, CachesServeOnlyThePrinterTheyWereReadFor)
{
    sim::Printer(INKJET_600.name).Connect(sim::Connection::Network);
    CKxApiBase base(true);
    KxChannelList channels;
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_GE(base.KXGetDeviceID(KXNAME_PRINTER, INKJET_400.name).Find(L"MDL:SI-400;"), 0);
        EXPECT_GE(base.KXGetDeviceID(KXNAME_PRINTER, INKJET_600.name).Find(L"MDL:SI-600;"), 0);
        ASSERT_EQ(base.KXGetAvailableChannel(KXNAME_PRINTER, INKJET_400.name, channels), 1);
        EXPECT_EQ(channels[0].channel, 0x10000005u);
        ASSERT_EQ(base.KXGetAvailableChannel(KXNAME_PORT, INKJET_600.port, channels), 1);
        EXPECT_EQ(channels[0].channel, 4u);
    }
    EXPECT_EQ(library::Calls(Kx::GetDeviceID).size(), 4u);
    EXPECT_EQ(library::Calls(Kx::GetAvailableChannel).size(), 4u);
    EXPECT_EQ(base.KXGetDeviceID(KXNAME_PORT, INKJET_400.name), L"");

    // Device IDs outlive the library; channel lists do not.
    base.Destroy();
    ASSERT_TRUE(base.Initialize());
    m_printer.Set(sim::Condition::Off);
    EXPECT_NE(base.KXGetDeviceID(KXNAME_PRINTER, INKJET_400.name), L"");
    EXPECT_EQ(base.KXGetAvailableChannel(KXNAME_PRINTER, INKJET_400.name, channels), -1);
}

TEST_F(KxApi, ChannelCountIsNotTakenOnTrust)
{
    const struct
    {
        const char* what;
        int call;
        int result;
        std::optional<int> size;
        int expected;
    } cases[] = {
        {"no channels", 1, 0, {}, 0},
        {"a count without a list", 1, 3, {}, -1},
        {"a size of 0", 1, -4, 0, -4},
        {"a size that cannot be allocated", 1, -4, INT_MAX, -4},
        {"an empty list", 2, 0, {}, -1},
        {"a list that is refused", 2, -17, {}, -1},
        {"more records than bytes", 2, 1000, {}, 1},
        {"more bytes than the buffer", 2, 1000, 8000, 1},
        {"half a record", 2, 1, 4, -1},
    };
    for (const auto& c : cases)
    {
        library::Heal();
        library::Misreport(Kx::GetAvailableChannel, c.result, c.size, sim::Nth(c.call));
        CKxApi api;
        EXPECT_EQ(api.KXGetAvailableChannel(KXNAME_PRINTER, INKJET_400.name), c.expected) << c.what;
        EXPECT_EQ(api.GetChannelList().size(), c.expected > 0 ? 1u : 0u) << c.what;
    }
    EXPECT_EQ(CKxApi().KXGetAvailableChannel(KXNAME_PRINTER, nullptr), -15);
}

TEST_F(KxApi, ChannelIsSelectedByItsFirstRecordAndOnlyWhileClosed)
{
    m_printer.Change([](auto& state) { state.channels = {{4, 0x8007}, {0x10000005, 3}, {0x10000005, 7}}; });
    CKxApiChannel channel(KXNAME_PRINTER, INKJET_400.name);
    EXPECT_EQ(channel.SelectChannel(0x10000005, 4), 0);
    EXPECT_EQ(channel.GetChannel(), 0u);
    EXPECT_EQ(channel.OpenChannel(), 0);
    EXPECT_TRUE(library::Calls(Kx::OpenChannel).empty());

    EXPECT_EQ(channel.SelectChannel(4, 3), 1);
    EXPECT_EQ(channel.GetChannelMode(), 0x8007);
    const int handle = channel.OpenChannel();
    EXPECT_GT(handle, 0);
    EXPECT_EQ(channel.GetChannelHandle(), handle);
    EXPECT_EQ(channel.SelectChannel(0x10000005, 3), -1);
    EXPECT_EQ(channel.GetChannel(), 4u);

    channel.CloseChannel();
    channel.CloseChannel();
    EXPECT_EQ(library::Calls(Kx::CloseChannel).size(), 1u);
    EXPECT_EQ(channel.SelectChannel(0x10000005, 3), 1);
}

TEST_F(KxApi, OpenThatGivesNoHandleLeavesTheChannelClosed)
{
    CKxApiChannel channel(KXNAME_PRINTER, INKJET_400.name, KXCH_D4_COMMAND);
    for (const int result : {0, -17})
    {
        library::Fail(Kx::OpenChannel, result, sim::Nth(1));
        EXPECT_EQ(channel.OpenChannel(), result);
        EXPECT_FALSE(channel.IsChannelOpen());
        EXPECT_EQ(channel.GetChannelHandle(), 0);
    }
}
} // namespace
