#include "core/config/app.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        GetApp().m_hInstance = module;
        GetApp().m_hResModule = module;
    }
    return TRUE;
}
