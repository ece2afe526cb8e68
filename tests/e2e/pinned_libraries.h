#pragma once

#include "sim/windows/import_redirect.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace test
{

// Keeps every library that the DLL loads in the process, and counts the DLL's own references to each. Loading a
// library that is not loaded yet costs handles and heap in the loader and the runtime, whatever the library does, so a
// leak check keeps the loads from counting; the balance of the DLL's references still shows a library that it never
// frees. One at a time, for the DLL that is loaded when it is made.
class PinnedLibraries
{
public:
    explicit PinnedLibraries(HMODULE dll);
    ~PinnedLibraries();
    PinnedLibraries(const PinnedLibraries&) = delete;
    PinnedLibraries& operator=(const PinnedLibraries&) = delete;

    // The file names of the libraries that the DLL took and has not given back.
    std::vector<std::wstring> HeldByDll() const;

    // For a new load of the DLL; the libraries stay pinned.
    void Follow(HMODULE dll);

private:
    static HMODULE WINAPI LoadW(LPCWSTR name);
    static HMODULE WINAPI LoadExW(LPCWSTR name, HANDLE file, DWORD flags);
    static BOOL WINAPI Free(HMODULE module);
    void Taken(HMODULE module);

    static PinnedLibraries* s_pActive;
    mutable std::mutex m_lock;
    std::map<HMODULE, int> m_held; // by the DLL
    std::map<HMODULE, HMODULE> m_pins;
    std::optional<sim::ImportRedirect> m_load;
    std::optional<sim::ImportRedirect> m_loadEx;
    std::optional<sim::ImportRedirect> m_free;
};

} // namespace test
