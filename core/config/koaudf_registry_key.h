#pragma once

#include "core/base/registry_key.h"
#include "core/driver/usage_info_library.h"

#include <memory>

// A key that goes through the usage-information library if KOAUDFRegistry is on when the key is opened, and is a plain
// CRegistryKey otherwise. It keeps to that way, and keeps the library loaded, until it is closed.
class CKOAUDFRegistryKey : public CRegistryKey
{
public:
    CKOAUDFRegistryKey() = default;
    CKOAUDFRegistryKey(HKEY root, LPCWSTR subkey, KeyMode mode = OPEN_EXISTING_KEY, REGSAM access = 0);
    ~CKOAUDFRegistryKey() override;

private:
    LONG CallOpen(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key) override;
    LONG CallCreate(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key, DWORD* disposition) override;
    LONG CallQuery(LPCWSTR name, void* data, DWORD* size) const override;
    LONG CallSet(LPCWSTR name, DWORD type, const void* data, DWORD size) override;
    void CallClose() override;

    LONG KeepIfOpened(std::shared_ptr<const CKOAUDFBinder> library, LONG result);

    std::shared_ptr<const CKOAUDFBinder> m_pLibrary;
};
