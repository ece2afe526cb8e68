#pragma once

#include <windows.h>

#include <string>

// The status agent behind the sample agent-control library. All that it is lies in the machine's registry, so every
// process sees the same agent.
namespace sim
{

struct StatusAgent
{
    DWORD state = 0; // as CheckSAgent reports it
    bool allowedInFirewall = false;
    int checkResult = 0;
    int startResult = 0; // an agent starts only with 0
    int uninstallResult = 0;
    bool held = false; // InstallSAgent does not return meanwhile
};

StatusAgent GetStatusAgent();
void SetStatusAgent(const StatusAgent& agent);

// The calls that change the agent, such as "Install(Some Driver) Start(Some Driver) ".
std::wstring GetAgentCalls();
void RecordAgentCall(const wchar_t* function, const wchar_t* name);

// Makes the computer one that publishes its printers, without which the preferences do not offer the agent.
void MakeShareProvider();

} // namespace sim
