#include "comm/transport/kxapi_rpc_if.h"
#include "core/base/paths.h"
#include "core/base/registry_key.h"
#include "sim/printer/printer_control.h"
#include "sim/service/server_process.h"
#include "sim/windows/shared_printer.h"
#include "sim/windows/windows_version.h"
#include "tests/support/driver_fixture.h"

#include <filesystem>

namespace
{
using namespace std::string_literals;
using sim::INKJET_400;
using sim::Kx;
namespace library = sim::library;

class ServiceClient : public test::DriverTest
{
protected:
    static int Initialize(CKxapiRpcIF& client, const std::wstring& name = sim::SharedName(INKJET_400.name))
    {
        return client.PtpInitialize(name.c_str(), INKJET_400.driver, L"KXAPI32");
    }

    static int Open(CKxapiRpcIF& client)
    {
        return client.PtpKXOpenChannel(KXNAME_PRINTER, "\\\\PRINTSERVER\\Sample Inkjet 400", KXCH_D4_COMMAND);
    }

    sim::SharedPrinters m_shares;
};

TEST(VersionPair, IsWindows2000WithALaterWindowsNT)
{
    const struct
    {
        OsVersion one;
        OsVersion other;
        bool supported;
    } cases[] = {
        {{2, 5, 0}, {2, 5, 1}, true},  {{2, 5, 0}, {2, 6, 0}, true},  {{2, 5, 0}, {2, 5, 0}, false},
        {{2, 5, 1}, {2, 5, 1}, false}, {{2, 6, 0}, {2, 5, 2}, false}, {{2, 5, 0}, {2, 4, 90}, false},
        {{1, 5, 0}, {2, 5, 1}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(IsSupportedVersionPair(c.one, c.other), c.supported) << &c - cases;
        EXPECT_EQ(IsSupportedVersionPair(c.other, c.one), c.supported) << &c - cases;
    }
}

TEST_F(ServiceClient, RouteIsOnlyForAnotherComputersPrinterWhoseDriverNamesTheService)
{
    const sim::CommunicationService service;
    std::wstring thisComputer = GetThisComputerName().GetString();
    CharLowerW(thisComputer.data());

    CKxapiRpcIF client;
    for (const std::wstring& name :
         {std::wstring(INKJET_400.name), L"\\\\PRINTSERVER"s, sim::SharedName(INKJET_400.name, L""),
          sim::SharedName(INKJET_400.name, thisComputer), sim::SharedName(INKJET_400.name, std::wstring(260, L'S'))})
        EXPECT_EQ(Initialize(client, name), -1) << name;
    EXPECT_EQ(client.PtpDestroy(), -1);
    EXPECT_EQ(Open(client), -1);
    EXPECT_TRUE(library::Calls().empty());

    EXPECT_EQ(Initialize(client), 0);
    EXPECT_EQ(client.PtpDestroy(), 0);
    test::RemoveDriverValue(L"WMXSRV_KXINTERNALNAME");
    EXPECT_EQ(Initialize(client), -1);
}

TEST_F(ServiceClient, BothComputersVersionsDecide)
{
    const sim::CommunicationService server2003(5, 2);
    CKxapiRpcIF client;
    EXPECT_EQ(Initialize(client), -1);
    const sim::WindowsVersion windows2000(nullptr, 5, 0);
    EXPECT_EQ(Initialize(client), 0);
}

TEST_F(ServiceClient, CommandAndReplyCrossTheWire)
{
    const sim::CommunicationService service;
    const sim::Printer printer(INKJET_400.name);
    printer.Answer("ia", "a\0\xFFz"s);
    CKxapiRpcIF client;
    ASSERT_EQ(Initialize(client), 0);
    const int handle = Open(client);

    EXPECT_EQ(client.PtpKXSend(handle, AsBytes("ia\1\0\0"s)), 5);
    const KxBlock reply =
        ReadKxBlock([&](void* buffer, int* size) { return client.PtpKXReceive(handle, buffer, size, 4321); });
    EXPECT_EQ(printer.Sent(), std::vector{"ia\1\0\0"s});
    EXPECT_EQ(AsText(reply.bytes), "a\0\xFFz"s);
    EXPECT_EQ(library::Calls(Kx::Receive).at(1).timeoutMs, 4321u);

    EXPECT_EQ(client.PtpKXReceiveCancel(handle), 0);
    EXPECT_EQ(client.PtpKXCloseChannel(handle), 0);
    EXPECT_EQ(library::OpenChannels(), 0);
}

TEST_F(ServiceClient, OneClientsFailureOrEndLeavesAnotherConnected)
{
    const sim::CommunicationService service;
    CKxapiRpcIF client;
    ASSERT_EQ(Initialize(client), 0);
    {
        CKxapiRpcIF other;
        library::Fail(Kx::Initialize, 7, sim::Nth(1));
        EXPECT_EQ(Initialize(other), 7);
        EXPECT_EQ(other.PtpDestroy(), -1);
        EXPECT_EQ(Initialize(other), 0);
    }
    EXPECT_EQ(library::Initializations(), 1);
    EXPECT_GT(Open(client), 0);
}

TEST_F(ServiceClient, DeadServerIsAnErrorInTheLog)
{
    CRegistryKey(HKEY_CURRENT_USER, L"Software\\KOLVE\\WMX3", OPEN_OR_CREATE_KEY).SetDWORD(L"K_WKXRP", 1);
    const CString folder = JoinPath(GetCommonAppDataFolder(), L"KOLVE\\WMX3");
    std::filesystem::create_directories(folder.GetString());
    {
        CKxapiRpcIF client;
        {
            const sim::CommunicationService service;
            ASSERT_EQ(Initialize(client), 0);
        }
        EXPECT_EQ(Open(client), -1);
        EXPECT_EQ(client.PtpDestroy(), -1);
        EXPECT_EQ(client.GetContext(), nullptr);
    }

    const std::string log = test::ReadFileBytes(JoinPath(folder, L"KXAPI_RPC_C.LOG").GetString());
    size_t position = 0;
    for (const char* line :
         {"KXAPI_RPC_CLIENT START", "csServerName : PRINTSERVER", "csEntry : \\pipe\\KOLVE_KX_RPCV4_01",
          "Leave KXAPI_RPC_InitializeW", "Error KXAPI_RPC_KXOpenChannel", "KXAPI_RPC_CLIENT END"})
        ASSERT_NE(position = log.find(line, position), std::string::npos) << line << " in\n" << log;
}
} // namespace
