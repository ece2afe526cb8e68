#include "sim/agent/status_agent.h"

#include "comm/agent/sagent_api.h"
#include "core/base/handles.h"

namespace sim
{
namespace
{
constexpr wchar_t AGENT_KEY[] = L"Software\\KOLVE\\SampleAgent";
constexpr wchar_t STATE_VALUE[] = L"State";
constexpr wchar_t CALLS_VALUE[] = L"Calls";
constexpr size_t CALLS_CAPACITY = 4096;
} // namespace

StatusAgent GetStatusAgent()
{
    StatusAgent agent;
    DWORD size = sizeof agent;
    RegGetValueW(HKEY_LOCAL_MACHINE, AGENT_KEY, STATE_VALUE, RRF_RT_REG_BINARY, nullptr, &agent, &size);
    return agent;
}

void SetStatusAgent(const StatusAgent& agent)
{
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, AGENT_KEY, STATE_VALUE, REG_BINARY, &agent, sizeof agent);
}

std::wstring GetAgentCalls()
{
    wchar_t calls[CALLS_CAPACITY] = L"";
    DWORD size = sizeof calls;
    RegGetValueW(HKEY_LOCAL_MACHINE, AGENT_KEY, CALLS_VALUE, RRF_RT_REG_SZ, nullptr, calls, &size);
    return calls;
}

void RecordAgentCall(const wchar_t* function, const wchar_t* name)
{
    const std::wstring calls = GetAgentCalls() + function + L"(" + name + L") ";
    RegSetKeyValueW(HKEY_LOCAL_MACHINE, AGENT_KEY, CALLS_VALUE, REG_SZ, calls.c_str(),
                    (calls.size() + 1) * sizeof(wchar_t));
}

void MakeShareProvider()
{
    UniqueRegKey key;
    RegCreateKeyW(HKEY_LOCAL_MACHINE, SHARE4_KEY, key.put());
}

} // namespace sim
