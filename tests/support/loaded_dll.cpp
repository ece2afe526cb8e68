/*
 * Keeps the DLL and the print queue made from its module together, so that both are replaced on
 * each reload.
 */
#include "tests/support/loaded_dll.h"

#include "core/base/paths.h"
#include "core/base/registry_key.h"

namespace test
{

void LoadedDll::Load()
{
    m_hModule.reset(LoadLibraryW(FILE_NAME));
    if (!m_hModule)
        throw std::runtime_error("The DLL does not load: error " + std::to_string(GetLastError()));
    m_printQueue.emplace(Module());
}

void LoadedDll::Unload()
{
    if (!m_hModule)
        return;
    // The queue was made from the module, so it goes before the library is released.
    m_printQueue.reset();
    m_hModule.reset();
    // GetModuleHandleW adds no reference, so a handle here means that some other reference
    // remains.
    EXPECT_EQ(GetModuleHandleW(FILE_NAME), nullptr) << "Something keeps the DLL loaded";
}

void LoadedDll::Reload()
{
    Unload();
    Load();
}

std::filesystem::path LoadedDll::ReloadTracing()
{
    const std::filesystem::path log = JoinPath(GetCommonAppDataFolder(), L"KOLVE\\WMX3\\WMX4.LOG").GetString();
    std::filesystem::create_directories(log.parent_path());
    CRegistryKey(HKEY_CURRENT_USER, L"Software\\KOLVE\\WMX3", OPEN_OR_CREATE_KEY).SetDWORD(L"log", 1);
    Reload();
    return log;
}

} // namespace test
