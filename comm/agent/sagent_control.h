#pragma once

#include "comm/agent/sagent_api.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/handles.h"
#include "core/base/string.h"
#include "core/base/thread.h"

#include <windows.h>

enum SAgentOperation : int
{
    SAGENT_OP_INSTALL = 1,
    SAGENT_OP_START = 2, // installs the agent, and starts it unless it runs
    SAGENT_OP_UNINSTALL = 3,
    SAGENT_OP_START_AND_ALLOW = 4, // and adds it to the firewall's allow list
};

// The result of a call that never reached the library.
constexpr int SAGENT_FAILED = -1;

// Results of ExecuteAsync, besides SAGENT_FAILED.
constexpr int SAGENT_HANDED_OVER = 0;
constexpr int SAGENT_DONE = 1;

// The agent-control library of one driver. Calls into it are made one at a time.
class CSAgentControl
{
public:
    // Loads the library unless it is loaded. False when the driver has none, or it lacks a function.
    bool Initialize(LPCWSTR driverName, LPCWSTR printerName);
    bool IsLoaded() const { return static_cast<bool>(m_hModule); }

    // The library's results; SAGENT_FAILED unless initialised.
    int InstallSAgent();
    int StartSAgent(BOOL start);
    int CheckSAgent(DWORD& state);
    int UninstallSAgent();

    bool AddFirewallAllowList();

    // Gives the result of the start or the removal, else 0. With a window and a message it also posts that message,
    // with the operation in wParam and the result in lParam.
    int DoOperation(SAgentOperation operation, HWND window, UINT message);

    // With a window and a message the operation runs on a worker, once the previous one has ended; else at once.
    int ExecuteAsync(SAgentOperation operation, HWND window, UINT message);

private:
    struct Functions
    {
        InstallSAgentFn* install = nullptr;
        StartSAgentFn* start = nullptr;
        CheckSAgentFn* check = nullptr;
        UninstallSAgentFn* uninstall = nullptr;
        IsAddedAllowListFn* isAllowed = nullptr;
        AddFirewallAllowListFn* allow = nullptr;
    };

    static CString FindAgentLibrary(LPCWSTR driverName, LPCWSTR printerName);
    bool LoadAgentLibrary(LPCWSTR fileName);

    template <typename Function, typename... Args>
    int Call(Function* function, Args... args);
    int RunOperation(SAgentOperation operation);
    int InstallAndStart(bool allowInFirewall);

    CString m_szName;
    bool m_bInit = false;
    CCriticalSection m_cs;
    UniqueModule m_hModule;
    Functions m_functions;
    CWorkerThread m_hThread; // last, so that it has ended before the library goes
};
