#include "tests/support/loaded_dll.h"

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
    m_printQueue.reset();
    m_hModule.reset();
    EXPECT_EQ(GetModuleHandleW(FILE_NAME), nullptr) << "Something keeps the DLL loaded";
}

void LoadedDll::Reload()
{
    Unload();
    Load();
}

} // namespace test
