#pragma once

#include <windows.h>

// Who is to load from a resource library.
enum class ResourceUse
{
    Application, // GetResourceModule; creates the per-model manager, as SetResourceModule does
    Strings,     // CString::LoadString without a module
    Both,
};

// The driver's resource and bitmap libraries for the duration of one export:
//
//     CResourceModules modules;
//     if (!modules.LoadResources(baseInfo.m_csResDllName))
//         return failure;
//     modules.LoadBitmaps(baseInfo.m_csBmpResName);
//
// Exports may overlap on several threads and end in any order. The current module is always that of the latest owner
// that is still alive, and after the last one it is what it was before the first.
class CResourceModules
{
public:
    CResourceModules() = default;
    CResourceModules(const CResourceModules&) = delete;
    CResourceModules& operator=(const CResourceModules&) = delete;
    ~CResourceModules() { Release(); }

    // Each loads a library and makes it current. False, with nothing changed, when it does not load.
    bool LoadResources(LPCWSTR path, ResourceUse use = ResourceUse::Both);
    bool LoadBitmaps(LPCWSTR path);

    // This owner's own libraries; null when not loaded.
    HMODULE Resources() const { return m_hResources; }
    HMODULE Bitmaps() const { return m_hBitmaps; }

    // Gives both libraries up before the scope ends.
    void Release();

private:
    HMODULE m_hResources = nullptr;
    HMODULE m_hBitmaps = nullptr;
};
