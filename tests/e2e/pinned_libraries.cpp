#include "tests/e2e/pinned_libraries.h"

namespace test
{

PinnedLibraries* PinnedLibraries::s_pActive = nullptr;

PinnedLibraries::PinnedLibraries(HMODULE dll)
{
    s_pActive = this;
    Follow(dll);
}

PinnedLibraries::~PinnedLibraries()
{
    m_free.reset();
    m_loadEx.reset();
    m_load.reset();
    s_pActive = nullptr;
    for (const auto& [module, pin] : m_pins)
        FreeLibrary(pin);
}

void PinnedLibraries::Follow(HMODULE dll)
{
    m_free.reset();
    m_loadEx.reset();
    m_load.reset();
    m_load.emplace(dll, "LoadLibraryW", &LoadW);
    m_loadEx.emplace(dll, "LoadLibraryExW", &LoadExW);
    m_free.emplace(dll, "FreeLibrary", &Free);
}

std::vector<std::wstring> PinnedLibraries::HeldByDll() const
{
    const std::lock_guard lock(m_lock);
    std::vector<std::wstring> names;
    for (const auto& [module, references] : m_held)
    {
        wchar_t path[MAX_PATH] = L"";
        GetModuleFileNameW(module, path, MAX_PATH);
        const std::wstring_view file(path);
        names.emplace_back(file.substr(file.find_last_of(L'\\') + 1));
    }
    return names;
}

void PinnedLibraries::Taken(HMODULE module)
{
    if (!module)
        return;
    const std::lock_guard lock(m_lock);
    ++m_held[module];
    if (!m_pins.contains(module))
    {
        HMODULE pin = nullptr;
        if (GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(module), &pin))
            m_pins[module] = pin;
    }
}

HMODULE WINAPI PinnedLibraries::LoadW(LPCWSTR name)
{
    const HMODULE module = LoadLibraryW(name);
    s_pActive->Taken(module);
    return module;
}

HMODULE WINAPI PinnedLibraries::LoadExW(LPCWSTR name, HANDLE file, DWORD flags)
{
    const HMODULE module = LoadLibraryExW(name, file, flags);
    // A library mapped as data is no module, and costs nothing to map again.
    if (!(flags & (LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)))
        s_pActive->Taken(module);
    return module;
}

BOOL WINAPI PinnedLibraries::Free(HMODULE module)
{
    {
        const std::lock_guard lock(s_pActive->m_lock);
        if (const auto held = s_pActive->m_held.find(module); held != s_pActive->m_held.end())
        {
            if (--held->second == 0)
                s_pActive->m_held.erase(held);
        }
    }
    return FreeLibrary(module);
}

} // namespace test
