// The driver's agent-control library.

#include "comm/agent/sagent_api.h"
#include "sim/agent/status_agent.h"

extern "C" {
InstallSAgentFn InstallSAgent;
StartSAgentFn StartSAgent;
CheckSAgentFn CheckSAgent;
UninstallSAgentFn UninstallSAgent;
IsAddedAllowListFn IsAddedAllowList;
AddFirewallAllowListFn AddFirewallAllowList;
}

namespace
{
constexpr DWORD HOLD_STEP_MS = 20;

int ChangeState(int result, DWORD state)
{
    sim::StatusAgent agent = sim::GetStatusAgent();
    agent.state = state;
    if (result == SAGENT_OK)
        sim::SetStatusAgent(agent);
    return result;
}
} // namespace

int WINAPI InstallSAgent(LPCWSTR driverName)
{
    sim::RecordAgentCall(L"Install", driverName);
    while (sim::GetStatusAgent().held)
        Sleep(HOLD_STEP_MS);
    return SAGENT_OK;
}

int WINAPI StartSAgent(LPCWSTR driverName, BOOL start)
{
    sim::RecordAgentCall(L"Start", driverName);
    return ChangeState(sim::GetStatusAgent().startResult, start ? SAGENT_RUNNING : SAGENT_STOPPED);
}

int WINAPI CheckSAgent(LPCWSTR, DWORD* state)
{
    const sim::StatusAgent agent = sim::GetStatusAgent();
    if (agent.checkResult == SAGENT_OK)
        *state = agent.state;
    return agent.checkResult;
}

int WINAPI UninstallSAgent(LPCWSTR driverName)
{
    sim::RecordAgentCall(L"Uninstall", driverName);
    return ChangeState(sim::GetStatusAgent().uninstallResult, SAGENT_STOPPED);
}

BOOLEAN WINAPI IsAddedAllowList()
{
    return sim::GetStatusAgent().allowedInFirewall;
}

BOOLEAN WINAPI AddFirewallAllowList()
{
    sim::RecordAgentCall(L"Allow", L"");
    sim::StatusAgent agent = sim::GetStatusAgent();
    agent.allowedInFirewall = true;
    sim::SetStatusAgent(agent);
    return TRUE;
}
