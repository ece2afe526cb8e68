#include "sim/windows/queue_state.h"

#include <winspool.h>

#include <atomic>

namespace sim
{
namespace
{
constexpr DWORD FULL_INFO_LEVEL = 2;

std::atomic<bool> g_offline;
std::atomic<bool> g_paused;

BOOL WINAPI GetQueue(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed)
{
    const BOOL read = GetPrinterW(printer, level, buffer, size, needed);
    if (read && level == FULL_INFO_LEVEL)
    {
        auto& info = *reinterpret_cast<PRINTER_INFO_2W*>(buffer);
        info.Attributes |= g_offline ? PRINTER_ATTRIBUTE_WORK_OFFLINE : 0;
        info.Status |= g_paused ? PRINTER_STATUS_PAUSED : 0;
    }
    return read;
}

BOOL WINAPI SetQueue(HANDLE printer, DWORD level, BYTE* buffer, DWORD command)
{
    if (command == PRINTER_CONTROL_PAUSE || command == PRINTER_CONTROL_RESUME)
        g_paused = command == PRINTER_CONTROL_PAUSE;
    else if (level == FULL_INFO_LEVEL)
        g_offline = reinterpret_cast<PRINTER_INFO_2W*>(buffer)->Attributes & PRINTER_ATTRIBUTE_WORK_OFFLINE;
    else
        return SetPrinterW(printer, level, buffer, command);
    return TRUE;
}
} // namespace

QueueState::QueueState(HMODULE module)
    : m_get(module, "GetPrinterW", &GetQueue), m_set(module, "SetPrinterW", &SetQueue)
{
    g_offline = false;
    g_paused = false;
}

void QueueState::SetOffline(bool offline) const
{
    g_offline = offline;
}

void QueueState::SetPaused(bool paused) const
{
    g_paused = paused;
}

bool QueueState::IsOffline() const
{
    return g_offline;
}

bool QueueState::IsPaused() const
{
    return g_paused;
}

} // namespace sim
