#include "sim/windows/internet_connection.h"

#include <string_view>

namespace sim
{
namespace
{

bool g_connected;

BOOL WINAPI GetConnectedState(DWORD*, DWORD)
{
    return g_connected;
}

void* WINAPI FindExport(HMODULE module, LPCSTR name)
{
    if (!IS_INTRESOURCE(name) && std::string_view(name) == "InternetGetConnectedState")
        return reinterpret_cast<void*>(&GetConnectedState);
    return reinterpret_cast<void*>(GetProcAddress(module, name));
}

} // namespace

InternetConnection::InternetConnection(HMODULE module, bool connected)
    : m_getProcAddress(module, "GetProcAddress", &FindExport)
{
    g_connected = connected;
}

} // namespace sim
