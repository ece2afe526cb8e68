// The monitoring of a shared printer: the option, the status agent behind it, and the two services that follow the
// agent.

#include "ui/preferences/wmx_env_dlg.h"

#include "core/base/bytes.h"
#include "core/base/program_starter.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/log/trace.h"
#include "ui/framework/resource_ids.h"
#include "ui/preferences/resource_ids.h"
#include "ui/preferences/wait_dlg.h"

#include <algorithm>
#include <span>

namespace
{

constexpr DWORD MODEL_TYPE_CAPACITY = 32;

// From this version of the communication library on, the receiver program switches the agent.
constexpr DWORD FIRST_RECEIVER_VERSION = 7;

UniqueHandle OpenCallerToken()
{
    UniqueHandle token;
    if (!OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, token.put()) && GetLastError() == ERROR_NO_TOKEN)
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put());
    return token;
}

bool IsAdministratorsGroup(const SID_AND_ATTRIBUTES& group)
{
    constexpr SID_IDENTIFIER_AUTHORITY NT = SECURITY_NT_AUTHORITY;
    return memcmp(GetSidIdentifierAuthority(group.Sid), &NT, sizeof NT) == 0 &&
           *GetSidSubAuthorityCount(group.Sid) == 2 &&
           *GetSidSubAuthority(group.Sid, 0) == SECURITY_BUILTIN_DOMAIN_RID &&
           *GetSidSubAuthority(group.Sid, 1) == DOMAIN_ALIAS_RID_ADMINS;
}

// Not CheckTokenMembership: an administrator who has yet to elevate counts too, and is asked to at OK.
bool IsAdministrator()
{
    const UniqueHandle token = OpenCallerToken();
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
    Bytes buffer(size);
    if (size == 0 || !GetTokenInformation(token.get(), TokenGroups, buffer.data(), size, &size))
        return false;
    const auto* groups = reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    return std::ranges::any_of(std::span(groups->Groups, groups->GroupCount), IsAdministratorsGroup);
}

} // namespace

void CWmxEnvDlg::InitSharedCheck()
{
    if (!m_bSharedCheckShown)
        return;

    const bool smartModel =
        ReadIniString(m_target.model, L"KOWTYPE", m_target.dataFile, MODEL_TYPE_CAPACITY).CompareNoCase(L"SMART") == 0;
    if (!CCheckBid(m_target.driver, m_target.printer).IsEntryShareProvider() || (!IsEnableSharedCheck() && smartModel))
    {
        Item(IDC_SHARED_CHECK).EnableWindow(false);
        return;
    }

    if (m_osVersion.IsNT())
    {
        if (!IsAdministrator())
            Item(IDC_SHARED_CHECK).EnableWindow(false);
        SynchronizeServices();
    }
    else if (RefuseSharingWithIpx())
    {
        RunKxapiSetup(false, nullptr);
        m_bInitialSharedMonitoring = false;
    }
}

bool CWmxEnvDlg::IsEnableSharedCheck() const
{
    const CTraceScope trace(L"CWmxEnvDlg::IsEnableSharedCheck");
    if (CDatReader::GetPrivateRegDword(m_target.printer, GetDriverKey(m_target.driver), SAGENT_TYPE_VALUE) != 0)
        return true;
    trace.Write(L"0 == SAgentType\n");
    return false;
}

// Only the first generation minds.
bool CWmxEnvDlg::IsIpxInstalled() const
{
    return m_nGeneration < BID_GENERATION_2 && CRegistryKey(HKEY_LOCAL_MACHINE, L"Enum\\Network\\NWLINK").IsOpen();
}

// Whether the option was on and had to be turned off, as the user has then been told.
bool CWmxEnvDlg::RefuseSharingWithIpx()
{
    if (!m_bSharedMonitoring || m_osVersion.platform != OsVersion::PLATFORM_9X || !IsIpxInstalled())
        return false;
    MessageBoxRtl(m_window.GetHwnd(), LoadText(IDS_IPX_NOT_SUPPORTED), LoadText(IDS_STATUS_MONITOR), MB_OK);
    m_bSharedMonitoring = false;
    return true;
}

void CWmxEnvDlg::OnSharedCheck()
{
    UpdateData(FROM_CONTROLS);
    SendMessageW(Item(IDOK).GetHwnd(), BCM_SETSHIELD, 0, m_bSharedMonitoring != m_bInitialSharedMonitoring);
    if (RefuseSharingWithIpx())
        UpdateData(TO_CONTROLS);
}

void CWmxEnvDlg::SwitchSharedMonitoring(bool on, const CTraceScope& trace) const
{
    const DWORD version = GetKxapiVersion(m_target.driver, m_target.printer);
    trace.Write(L"dwKxapiVer = %d\n", version);

    bool switchStarted = false;
    if (version >= FIRST_RECEIVER_VERSION)
        SetSAgent7(on);
    else
    {
        CWaitDlg wait(m_target.driver, m_target.printer, m_target.resourceLibrary, m_window.GetHwnd());
        switchStarted = wait.Run(on ? CWaitDlg::MODE_ON : CWaitDlg::MODE_OFF);
    }
    if (m_osVersion.IsNT())
        SwitchServices(on, switchStarted);
}

void CWmxEnvDlg::SetSAgent7(bool on) const
{
    const CTraceScope trace(L"CWmxEnvDlg::SetSAgent7");
    const CString receiver = GetReceiverExePath(m_target.driver, m_target.model, m_target.printer);
    if (receiver.IsEmpty() || HoldsQuote({m_target.printer, m_target.driver}))
        return;

    const CString arguments =
        FormatString(L"%s /P:\"%s\" /D:\"%s\"", on ? L"/SI" : L"/SU", m_target.printer, m_target.driver);
    trace.Write(L"FileName=%s, Param=%s\n", receiver, arguments);
    const bool started = ExecuteProgramThroughShell(m_window.GetHwnd(), receiver, arguments);
    trace.Write(L"bRet = %d, GetLastError[%d]\n", started, GetLastError());
}

bool CWmxEnvDlg::IsAgentOn() const
{
    return CCheckBid(m_target.driver, m_target.printer).IsAllowMonitoring();
}

// The services are to exist, and be up to date, exactly while the agent is on.
void CWmxEnvDlg::SynchronizeServices() const
{
    const bool agentOn = IsAgentOn();
    for (const CServiceProgram& service : m_services)
    {
        const ServiceState state = service.ChkSRP();
        const bool installed = state >= ServiceState::Installed;
        if (agentOn && installed)
            service.UpdateServiceProgram();
        else if (agentOn ? state == ServiceState::NotInstalled : installed)
            service.SetSRP(agentOn);
    }
}

// A switch that was started may not have reached the agent yet.
void CWmxEnvDlg::SwitchServices(bool on, bool switchStarted) const
{
    const bool agentOn = IsAgentOn();
    for (const CServiceProgram& service : m_services)
    {
        if (service.ChkSRP() == ServiceState::NotInstalled)
        {
            if (agentOn || (switchStarted && on))
                service.SetSRP(true);
        }
        else if (!agentOn || (switchStarted && !on))
            service.SetSRP(false);
    }
}
