#include "core/base/desktop.h"

#include "core/base/library_loader.h"
#include "core/base/paths.h"

namespace
{
RECT GetForegroundWorkArea()
{
    const HWND window = GetForegroundWindow();
    const HMONITOR monitor = window ? MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST) : nullptr;
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info) || (info.dwFlags & MONITORINFOF_PRIMARY))
        return {};
    return info.rcWork;
}

bool AskConnectedState()
{
    using GetConnectedStateFn = BOOL WINAPI(DWORD * flags, DWORD reserved);
    const UniqueModule library = LoadDriverLibrary(JoinPath(GetSystemFolder(), L"WININET.DLL"));
    const auto getState = GetExport<GetConnectedStateFn*>(library.get(), "InternetGetConnectedState");
    DWORD flags = 0;
    return getState && getState(&flags, 0);
}
} // namespace

bool IsInternetConnected()
{
    // A first "no" is not trusted.
    return AskConnectedState() || AskConnectedState();
}

POINT GetForegroundMonitorWorkOrigin()
{
    const RECT area = GetForegroundWorkArea();
    return {area.left, area.top};
}

POINT GetForegroundMonitorWorkEnd()
{
    const RECT area = GetForegroundWorkArea();
    return {area.right, area.bottom};
}

SIZE GetPrimaryWorkSize()
{
    return {GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN) + GetSystemMetrics(SM_CYCAPTION)};
}
