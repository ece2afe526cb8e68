#pragma once

// The driver's agent-control library, which looks after the status agent that monitors a shared printer for other
// computers. Every function is required.

#include <windows.h>

constexpr int SAGENT_OK = 0;

// What CheckSAgent reports. Generation 5 may give further states of a running agent.
enum SAgentState : DWORD
{
    SAGENT_STOPPED = 0,
    SAGENT_RUNNING = 1,
    SAGENT_RUNNING_OTHER = 2,
};

using InstallSAgentFn = int WINAPI(LPCWSTR driverName);
using StartSAgentFn = int WINAPI(LPCWSTR driverName, BOOL start);
using CheckSAgentFn = int WINAPI(LPCWSTR driverName, DWORD* state);
using UninstallSAgentFn = int WINAPI(LPCWSTR driverName);
using IsAddedAllowListFn = BOOLEAN WINAPI();
using AddFirewallAllowListFn = BOOLEAN WINAPI();

// The keys under HKEY_LOCAL_MACHINE by which the generations of the communication module tell of their sharing.
inline constexpr wchar_t REQUEST_ROUTER_KEY[] = L"Software\\KOLVE\\KXPrinter\\KXRequestRouter";
inline constexpr wchar_t SHARE4_KEY[] = L"Software\\KOLVE\\KXPrinter4\\SHARE4";
inline constexpr wchar_t SAGENT_KEY[] = L"Software\\KOLVE\\KXPrinter\\SAgent";
inline constexpr wchar_t SAGENT2_KEY[] = L"Software\\KOLVE\\KXPrinter\\SAgent2";
inline constexpr wchar_t SAGENT4_KEY[] = L"Software\\KOLVE\\KXPrinter4\\SAgent4";
// Where the module is installed, and its version texts.
inline constexpr wchar_t KXAPI_INFO_KEY[] = L"Software\\KOLVE\\KXAPIInfo";

// A number of the driver key: 0 for a driver that has no status agent.
inline constexpr wchar_t SAGENT_TYPE_VALUE[] = L"SAgentType";
