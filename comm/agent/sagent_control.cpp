#include "comm/agent/sagent_control.h"

#include "core/base/library_loader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/ini_file.h"
#include "core/driver/printer_identity.h"

namespace
{
constexpr wchar_t AGENT_LIBRARY_VALUE[] = L"KXPShareDLL";
} // namespace

bool CSAgentControl::Initialize(LPCWSTR driverName, LPCWSTR printerName)
{
    m_szName.Empty();
    m_bInit = false;
    if (!IsLoaded() && !LoadAgentLibrary(FindAgentLibrary(driverName, printerName)))
        return false;
    if (SafeStrlen(driverName) >= MAX_PATH)
        return false;

    m_szName = driverName;
    m_bInit = true;
    return true;
}

CString CSAgentControl::FindAgentLibrary(LPCWSTR driverName, LPCWSTR printerName)
{
    if (GetDriverKey(driverName).GetLength() >= MAX_PATH || IsNullOrEmpty(printerName))
        return {};
    const CString dataFile = GetDriverDataFile(printerName);
    const CString name = ReadIniString(COMMON_DRIVER_SECTION, AGENT_LIBRARY_VALUE, dataFile);
    return name.IsEmpty() ? ReadIniString(USER_MODE_DRIVER_SECTION, AGENT_LIBRARY_VALUE, dataFile) : name;
}

bool CSAgentControl::LoadAgentLibrary(LPCWSTR fileName)
{
    UniqueModule library = LoadDriverLibrary(fileName);
    const HMODULE module = library.get();
    Functions functions;
    if (!BindExport(module, "InstallSAgent", functions.install) ||
        !BindExport(module, "StartSAgent", functions.start) || !BindExport(module, "CheckSAgent", functions.check) ||
        !BindExport(module, "UninstallSAgent", functions.uninstall) ||
        !BindExport(module, "IsAddedAllowList", functions.isAllowed) ||
        !BindExport(module, "AddFirewallAllowList", functions.allow))
        return false;

    m_hModule = std::move(library);
    m_functions = functions;
    return true;
}

template <typename Function, typename... Args>
int CSAgentControl::Call(Function* function, Args... args)
{
    if (!m_bInit)
        return SAGENT_FAILED;
    const CAutoLock lock(m_cs);
    return function(m_szName, args...);
}

int CSAgentControl::InstallSAgent()
{
    return Call(m_functions.install);
}

int CSAgentControl::StartSAgent(BOOL start)
{
    return Call(m_functions.start, start);
}

int CSAgentControl::CheckSAgent(DWORD& state)
{
    return Call(m_functions.check, &state);
}

int CSAgentControl::UninstallSAgent()
{
    return Call(m_functions.uninstall);
}

bool CSAgentControl::AddFirewallAllowList()
{
    const CAutoLock lock(m_cs);
    return m_functions.allow && m_functions.allow();
}

int CSAgentControl::InstallAndStart(bool allowInFirewall)
{
    InstallSAgent();
    DWORD state = SAGENT_STOPPED;
    if (CheckSAgent(state) != SAGENT_OK)
        return SAGENT_OK;

    const int result = state == SAGENT_STOPPED ? StartSAgent(TRUE) : SAGENT_OK;
    if (allowInFirewall)
        AddFirewallAllowList();
    return result;
}

int CSAgentControl::RunOperation(SAgentOperation operation)
{
    switch (operation)
    {
    case SAGENT_OP_INSTALL:
        InstallSAgent();
        break;
    case SAGENT_OP_START:
    case SAGENT_OP_START_AND_ALLOW:
        return InstallAndStart(operation == SAGENT_OP_START_AND_ALLOW);
    case SAGENT_OP_UNINSTALL:
        return UninstallSAgent();
    }
    return SAGENT_OK;
}

int CSAgentControl::DoOperation(SAgentOperation operation, HWND window, UINT message)
{
    const int result = RunOperation(operation);
    if (window && message)
        PostMessageW(window, message, operation, result);
    return result;
}

int CSAgentControl::ExecuteAsync(SAgentOperation operation, HWND window, UINT message)
{
    if (!m_bInit)
        return SAGENT_FAILED;
    if (!window || !message)
    {
        RunOperation(operation);
        return SAGENT_DONE;
    }
    const bool started = m_hThread.Start([=, this] { DoOperation(operation, window, message); });
    return started ? SAGENT_HANDED_OVER : SAGENT_FAILED;
}
