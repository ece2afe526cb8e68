#include "comm/agent/check_bid.h"
#include "comm/agent/sagent_control.h"
#include "core/base/registry_key.h"
#include "sim/agent/status_agent.h"
#include "sim/windows/import_redirect.h"
#include "tests/support/driver_fixture.h"
#include "tests/support/message_sink.h"

#include <process.h>

namespace
{
constexpr UINT DONE = WM_USER + 1;

CRegistryKey ModuleKey(LPCWSTR path)
{
    return {HKEY_LOCAL_MACHINE, CString(L"Software\\KOLVE\\") + path, OPEN_OR_CREATE_KEY};
}

CCheckBid Judge(int version)
{
    test::SetDriverNumber(L"KXAPI_VERSION", version);
    return {sim::INKJET_400.driver, sim::INKJET_400.name};
}

using CheckBid = test::DriverTest;

TEST_F(CheckBid, TheVersionDecidesTheGenerationAndElseTheFileName)
{
    test::SetDriverText(L"KXAPI32", L"KXAPI2.DLL");
    for (const auto& [version, generation] : {std::pair{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 4}, {7, 5}, {8, 4}})
        EXPECT_EQ(Judge(version).GetGeneration(), generation) << version;

    const std::pair<LPCWSTR, int> files[] = {
        {L"E_KXAPI7.DLL", 5}, {L"KXAPI2_KXAPI4.DLL", 4}, {L"KXAPI3.DLL", 3}, {L"KXAPI2.DLL", 2}, {L"kxapi4.dll", 1}};
    for (const auto& [file, generation] : files)
    {
        test::SetDriverText(L"KXAPI32", file);
        EXPECT_EQ(Judge(0).GetGeneration(), generation) << file;
    }
}

TEST_F(CheckBid, EachGenerationHasItsOwnSignOfTheAgent)
{
    const auto allowed = [] {
        std::string versions;
        for (const int version : {1, 2, 3, 4, 7})
            versions += Judge(version).IsAllowMonitoring() ? std::to_string(version) : "";
        return versions;
    };
    ModuleKey(L"KXPrinter\\SAgent2").SetDWORD(L"AllowMonitoring", 0);
    ModuleKey(L"KXPrinter4\\SAgent4").SetDWORD(L"AllowMonitoring", 1);
    EXPECT_EQ(allowed(), "");
    sim::SetStatusAgent({.state = 2});
    EXPECT_EQ(allowed(), "47");
    sim::SetStatusAgent({.state = 3});
    ModuleKey(L"KXPrinter\\SAgent");
    EXPECT_EQ(allowed(), "17");
    sim::SetStatusAgent({.state = 1, .checkResult = 5});
    ModuleKey(L"KXPrinter\\SAgent2").SetDWORD(L"AllowMonitoring", 2);
    EXPECT_EQ(allowed(), "12");
    test::SetInfoValue(L"CommonDrvInfo", L"KXPShareDLL", nullptr);
    EXPECT_EQ(allowed(), "124");
}

TEST_F(CheckBid, EachGenerationHasItsOwnSignOfAShareProvider)
{
    CRegistryKey router = ModuleKey(L"KXPrinter\\KXRequestRouter");
    for (const LPCWSTR name : {L"KXP1", L"KXP001", L"KXPx1", L"kxp02"})
        router.SetString(name, L"SHARE");
    router.SetString(L"KXP00", L"LOCAL");
    EXPECT_FALSE(Judge(1).IsEntryShareProvider());
    router.SetString(L"KXP01", L"share");
    EXPECT_TRUE(Judge(1).IsEntryShareProvider());
    EXPECT_TRUE(Judge(2).IsEntryShareProvider());
    EXPECT_FALSE(Judge(4).IsEntryShareProvider());
    EXPECT_TRUE(Judge(7).IsEntryShareProvider());
    ModuleKey(L"KXPrinter4\\SHARE4");
    EXPECT_TRUE(Judge(4).IsEntryShareProvider());
    EXPECT_FALSE(Judge(3).IsEntryShareProvider());
}

class AgentControl : public test::DriverTest
{
protected:
    bool Initialize() { return m_control.Initialize(L"D", sim::INKJET_400.name); }

    test::MessageSink m_sink;
    CSAgentControl m_control;
};

TEST_F(AgentControl, NeedsALibraryWithEveryFunction)
{
    test::SetInfoValue(L"CommonDrvInfo", L"KXPShareDLL", L"agent_without_firewall.dll");
    EXPECT_FALSE(Initialize());
    EXPECT_FALSE(GetModuleHandleW(L"agent_without_firewall.dll"));
    EXPECT_EQ(m_control.InstallSAgent(), -1);
    EXPECT_FALSE(m_control.AddFirewallAllowList());
    EXPECT_EQ(m_control.ExecuteAsync(SAGENT_OP_START, m_sink.Window(), DONE), -1);

    test::SetInfoValue(L"CommonDrvInfo", L"KXPShareDLL", nullptr);
    EXPECT_FALSE(Initialize());
    test::SetInfoValue(L"User Mode Printer Driver Information", L"KXPShareDLL", L"SAMPLE_AGENT_CONTROL.DLL");
    EXPECT_TRUE(Initialize());
}

TEST_F(AgentControl, EachOperationMakesItsCallsAndPostsItsResultOnce)
{
    const struct
    {
        int operation;
        sim::StatusAgent agent;
        int result;
        LPCWSTR calls;
    } cases[] = {
        {1, {}, 0, L"Install(D) "},
        {2, {.startResult = 7}, 7, L"Install(D) Start(D) "},
        {2, {.state = 1, .startResult = 7}, 0, L"Install(D) "},
        {3, {.uninstallResult = 8}, 8, L"Uninstall(D) "},
        {4, {.startResult = 7}, 7, L"Install(D) Start(D) Allow() "},
        {4, {.state = 1}, 0, L"Install(D) Allow() "},
        {4, {.checkResult = 5}, 0, L"Install(D) "},
        {5, {}, 0, L""},
    };
    ASSERT_TRUE(Initialize());
    for (const auto& row : cases)
    {
        const size_t earlier = sim::GetAgentCalls().size();
        sim::SetStatusAgent(row.agent);
        EXPECT_EQ(m_control.ExecuteAsync(static_cast<SAgentOperation>(row.operation), m_sink.Window(), DONE), 0);
        EXPECT_EQ(m_sink.Next(), (test::Posted{DONE, row.operation, row.result}));
        EXPECT_EQ(sim::GetAgentCalls().substr(earlier), row.calls);
    }

    EXPECT_EQ(m_control.ExecuteAsync(SAGENT_OP_START, m_sink.Window(), 0), 1);
    EXPECT_EQ(sim::GetStatusAgent().state, 1u);
    EXPECT_FALSE(m_sink.Take());
}

TEST_F(AgentControl, AWorkerThatDoesNotStartIsAFailure)
{
    ASSERT_TRUE(Initialize());
    const auto refuse = [](void*, unsigned, _beginthreadex_proc_type, void*, unsigned, unsigned*) -> uintptr_t {
        return 0;
    };
    const sim::ImportRedirect threads(nullptr, "_beginthreadex", +refuse);
    EXPECT_EQ(m_control.ExecuteAsync(SAGENT_OP_START, m_sink.Window(), DONE), -1);
}
} // namespace
