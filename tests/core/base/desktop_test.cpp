#include "core/base/desktop.h"

#include "sim/windows/import_redirect.h"

#include <gtest/gtest.h>

namespace
{

HWND g_foreground;
DWORD g_monitorFlags;

HWND WINAPI GetFakeForeground()
{
    return g_foreground;
}

BOOL WINAPI GetFakeMonitorInfo(HMONITOR, MONITORINFO* info)
{
    info->rcMonitor = {-1280, 0, 0, 1024};
    info->rcWork = {-1280, 30, -40, 1024};
    info->dwFlags = g_monitorFlags;
    return TRUE;
}

std::vector<LONG> Corners(HWND foreground, DWORD monitorFlags)
{
    g_foreground = foreground;
    g_monitorFlags = monitorFlags;
    const POINT origin = GetForegroundMonitorWorkOrigin();
    const POINT end = GetForegroundMonitorWorkEnd();
    return {origin.x, origin.y, end.x, end.y};
}

TEST(Desktop, OnlyASecondaryMonitorHasWorkAreaCorners)
{
    const sim::ImportRedirect window(nullptr, "GetForegroundWindow", &GetFakeForeground);
    const sim::ImportRedirect monitor(nullptr, "GetMonitorInfoW", &GetFakeMonitorInfo);
    EXPECT_EQ(Corners(GetDesktopWindow(), 0), (std::vector<LONG>{-1280, 30, -40, 1024}));
    EXPECT_EQ(Corners(GetDesktopWindow(), MONITORINFOF_PRIMARY), std::vector<LONG>(4));
    EXPECT_EQ(Corners(nullptr, 0), std::vector<LONG>(4));
}

int g_questions;
int g_connectedFrom;

BOOL WINAPI GetFakeConnectedState(DWORD*, DWORD)
{
    return ++g_questions >= g_connectedFrom;
}

void* WINAPI FindFakeExport(HMODULE, LPCSTR name)
{
    return strcmp(name, "InternetGetConnectedState") == 0 ? reinterpret_cast<void*>(&GetFakeConnectedState) : nullptr;
}

TEST(Desktop, ConnectionIsAskedForTwiceAtMost)
{
    const sim::ImportRedirect exports(nullptr, "GetProcAddress", &FindFakeExport);
    for (g_connectedFrom = 1; g_connectedFrom <= 3; ++g_connectedFrom)
    {
        g_questions = 0;
        EXPECT_EQ(IsInternetConnected(), g_connectedFrom <= 2);
        EXPECT_EQ(g_questions, std::min(g_connectedFrom, 2));
    }
}

} // namespace
