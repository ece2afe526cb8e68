#pragma once

#include "core/base/library_loader.h"
#include "tests/support/driver_fixture.h"

#include <filesystem>
#include <k_rn73w2.h>
#include <optional>
#include <stdexcept>

// An export of the loaded DLL, with the type that the public header gives it:  EXPORTED(PrGetChannel)(&channel)
#define EXPORTED(name) test::LoadedDll::Find<decltype(&::name)>(#name)

namespace test
{

// The built DLL, loaded as a driver loads it. Each load starts with fresh globals.
class LoadedDll
{
public:
    LoadedDll() { Load(); }
    ~LoadedDll() { Unload(); }

    // Throws when the DLL does not load.
    void Load();

    // Fails the test when the DLL stays in the process.
    void Unload();

    // For what the DLL reads only when it is loaded, or once per process.
    void Reload();

    // Switches the trace on, which the DLL reads when it is loaded, loads it anew and gives the trace file.
    std::filesystem::path ReloadTracing();

    HMODULE Module() const { return m_hModule.get(); }

    // Throws when the DLL is not loaded or lacks the export.
    template <typename FunctionPointer>
    static FunctionPointer Find(const char* name)
    {
        const auto function = GetExport<FunctionPointer>(GetModuleHandleW(FILE_NAME), name);
        if (!function)
            throw std::runtime_error(std::string("No export ") + name);
        return function;
    }

private:
    static constexpr wchar_t FILE_NAME[] = L"K_RN73W2.dll";

    UniqueModule m_hModule;
    std::optional<sim::PrintQueue> m_printQueue;
};

// A case with the sample driver put back and the DLL newly loaded.
class DllTest : public DriverTest
{
protected:
    LoadedDll m_dll;
};

} // namespace test
