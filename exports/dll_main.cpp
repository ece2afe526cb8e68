#include "core/app/app.h"

#include <windows.h>

namespace __gnu_cxx
{
void __freeres();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        GetApp().m_hInstance = module;
        GetApp().m_hResModule = module;
    }
    return TRUE;
}

namespace
{
// The C++ run time keeps a reserve for exceptions, which each unload would otherwise leave in the process.
[[gnu::destructor]] void FreeExceptionReserve()
{
    __gnu_cxx::__freeres();
}
} // namespace
