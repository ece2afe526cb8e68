#include "comm/agent/check_bid.h"

#include "comm/agent/sagent_control.h"
#include "comm/transport/kx_library.h"
#include "core/base/registry_key.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/log/append_log.h"

namespace
{

struct KnownModule
{
    DWORD version;
    LPCWSTR namePart;
    BidGeneration generation;
};

// In the order in which a file name is searched.
constexpr KnownModule KNOWN_MODULES[] = {
    {7, L"KXAPI7", BID_GENERATION_5}, {4, L"KXAPI4", BID_GENERATION_4}, {3, L"KXAPI3", BID_GENERATION_3},
    {2, L"KXAPI2", BID_GENERATION_2}, {1, L"KXAPI", BID_GENERATION_1},
};

constexpr DWORD MAX_ROUTE_BYTES = 64;

BidGeneration GenerationOfVersion(DWORD version)
{
    for (const KnownModule& module : KNOWN_MODULES)
    {
        if (module.version == version)
            return module.generation;
    }
    return BID_GENERATION_4;
}

BidGeneration GenerationOfFile(const CString& fileName)
{
    for (const KnownModule& module : KNOWN_MODULES)
    {
        if (fileName.Find(module.namePart) >= 0)
            return module.generation;
    }
    return BID_GENERATION_1;
}

bool MachineKeyExists(LPCWSTR path)
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, path).IsOpen();
}

bool KeyAllowsMonitoring(LPCWSTR path)
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, path).GetDWORD(L"AllowMonitoring", FALSE) != FALSE;
}

// "KXP" and two digits.
bool IsProviderName(std::wstring_view name)
{
    constexpr std::wstring_view PREFIX = L"KXP";
    return name.size() == PREFIX.size() + 2 && name.starts_with(PREFIX) &&
           name.find_first_not_of(L"0123456789", PREFIX.size()) == name.npos;
}

bool RouterHasShareProvider()
{
    const CRegistryKey router(HKEY_LOCAL_MACHINE, REQUEST_ROUTER_KEY);
    for (DWORD index = 0;; ++index)
    {
        const CString name = router.EnumValue(index);
        if (name.IsEmpty())
            return false;
        if (IsProviderName(name.View()) && router.GetString(name, L"", MAX_ROUTE_BYTES).CompareNoCase(L"SHARE") == 0)
            return true;
    }
}

} // namespace

CCheckBid::CCheckBid(LPCWSTR driverName, LPCWSTR printerName) : m_csDriver(driverName), m_csPrinter(printerName)
{
    WriteAppendLogStr(L"CCheckBid::CCheckBid : lpDriverName", m_csDriver);
    WriteAppendLogStr(L"CCheckBid::CCheckBid : lpPrinterName", m_csPrinter);
    JudgementBiDirectionalModule();
}

void CCheckBid::JudgementBiDirectionalModule()
{
    const DWORD version = GetKxapiVersion(m_csDriver, m_csPrinter);
    WriteAppendLogInt(L"CCheckBid::JudgementBiDirectionalModule : KXAPI Version", version);
    if (version != 0)
        m_nGeneration = GenerationOfVersion(version);
    else
        m_nGeneration =
            GenerationOfFile(CDatReader::GetPrivateRegString(m_csPrinter, GetDriverKey(m_csDriver), KXAPI_FILE_VALUE));
}

bool CCheckBid::IsAllowMonitoring() const
{
    switch (m_nGeneration)
    {
    case BID_GENERATION_5:
        return IsRunningAgent7();
    case BID_GENERATION_4:
        return IsAllowMonitoring4();
    case BID_GENERATION_3:
        return false;
    case BID_GENERATION_2:
        return KeyAllowsMonitoring(SAGENT2_KEY);
    default:
        return MachineKeyExists(SAGENT_KEY);
    }
}

bool CCheckBid::IsRunningAgent7() const
{
    CSAgentControl agent;
    agent.Initialize(m_csDriver, m_csPrinter);
    DWORD state = SAGENT_STOPPED;
    const bool running = agent.CheckSAgent(state) == SAGENT_OK && state != SAGENT_STOPPED;
    WriteAppendLogInt(L"IsRunningAgent7 : bRunning", running);
    return running;
}

bool CCheckBid::IsAllowMonitoring4() const
{
    CSAgentControl agent;
    agent.Initialize(m_csDriver, m_csPrinter);
    if (!agent.IsLoaded())
        return KeyAllowsMonitoring(SAGENT4_KEY);

    DWORD state = SAGENT_STOPPED;
    agent.CheckSAgent(state);
    return state == SAGENT_RUNNING || state == SAGENT_RUNNING_OTHER;
}

bool CCheckBid::IsEntryShareProvider() const
{
    switch (m_nGeneration)
    {
    case BID_GENERATION_5:
        return IsEntryShareProvider7();
    case BID_GENERATION_4:
        return MachineKeyExists(SHARE4_KEY);
    case BID_GENERATION_3:
        return false;
    default:
        return RouterHasShareProvider();
    }
}

bool CCheckBid::IsEntryShareProvider7()
{
    WriteAppendLog(L"CCheckBid::IsEntryShareProvider7");
    return true;
}
