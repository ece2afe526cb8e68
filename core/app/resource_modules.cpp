/*
 * Tracks which resource and bitmap libraries are current while overlapping owners load and release
 * them. Each load keeps the library in g_libraries and claims one or more slots; Release withdraws
 * the owner's claims, which puts the previous module back. g_lock guards the slots and the list
 * together.
 */
#include "core/app/resource_modules.h"

#include "core/app/app.h"
#include "core/base/crit_sec_lock.h"
#include "core/base/library_loader.h"
#include "core/base/string.h"

#include <algorithm>
#include <vector>

namespace
{

// One of the process's current modules, and the owners that have set it.
class CModuleSlot
{
public:
    CModuleSlot(HMODULE (*get)(), void (*set)(HMODULE)) : m_get(get), m_set(set) {}

    void Claim(const CResourceModules* owner, HMODULE module)
    {
        // Only the first claim saves the outside module; later ones would save another owner's.
        if (m_claims.empty())
            m_unclaimed = m_get();
        m_claims.push_back({owner, module});
        m_set(module);
    }

    void Withdraw(const CResourceModules* owner)
    {
        // If A claims and then B, withdrawing A leaves B's module set, and withdrawing B then
        // restores m_unclaimed. An owner without claims changes nothing.
        if (std::erase_if(m_claims, [&](const OwnersModule& claim) { return claim.owner == owner; }) != 0)
            m_set(m_claims.empty() ? m_unclaimed : m_claims.back().module);
    }

    bool IsClaimed() const { return !m_claims.empty(); }

private:
    struct OwnersModule
    {
        const CResourceModules* owner;
        HMODULE module;
    };

    HMODULE (*m_get)();
    void (*m_set)(HMODULE);
    HMODULE m_unclaimed = nullptr;
    std::vector<OwnersModule> m_claims;
};

CCriticalSection g_lock;
CModuleSlot g_application(GetResourceModule, [](HMODULE module) { GetApp().m_hResModule = module; });
CModuleSlot g_strings(GetStringResourceModule, SetStringResourceModule);
CModuleSlot g_bitmaps([] { return GetApp().m_hBmpModule.load(); }, SetBitmapModule);

// A running export may have picked up another's module while that was current, so every library stays loaded until
// the last owner is gone.
std::vector<UniqueModule> g_libraries;

HMODULE KeepLoaded(UniqueModule library)
{
    const HMODULE module = library.get();
    // Call with g_lock held. A module already listed is not moved in, so the extra `library` ends
    // with this call and the first one stays.
    if (std::ranges::none_of(g_libraries, [&](const UniqueModule& kept) { return kept.get() == module; }))
        g_libraries.push_back(std::move(library));
    return module;
}

} // namespace

bool CResourceModules::LoadResources(LPCWSTR path, ResourceUse use)
{
    UniqueModule library = LoadDriverLibrary(path);
    if (!library)
        return false;

    // Held over both keeping and claiming; otherwise a Release on another thread could clear
    // g_libraries before the claim counts.
    const CAutoLock hold(g_lock);
    m_hResources = KeepLoaded(std::move(library));
    if (use != ResourceUse::Application)
        g_strings.Claim(this, m_hResources);
    if (use != ResourceUse::Strings)
    {
        g_application.Claim(this, m_hResources);
        SetResourceModule(m_hResources); // for the per-model manager
    }
    return true;
}

bool CResourceModules::LoadBitmaps(LPCWSTR path)
{
    UniqueModule library = LoadDriverLibrary(path);
    if (!library)
        return false;

    const CAutoLock hold(g_lock);
    m_hBitmaps = KeepLoaded(std::move(library));
    g_bitmaps.Claim(this, m_hBitmaps);
    return true;
}

void CResourceModules::Release()
{
    const CAutoLock hold(g_lock);
    bool inUse = false;
    // All slots are withdrawn before the list is cleared, so no slot still points to a library
    // that is being unloaded.
    for (CModuleSlot* slot : {&g_application, &g_strings, &g_bitmaps})
    {
        slot->Withdraw(this);
        inUse |= slot->IsClaimed();
    }
    if (!inUse)
        g_libraries.clear();

    m_hResources = nullptr;
    m_hBitmaps = nullptr;
}
