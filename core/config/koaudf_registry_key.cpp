#include "core/config/koaudf_registry_key.h"

CKOAUDFRegistryKey::CKOAUDFRegistryKey(HKEY root, LPCWSTR subkey, KeyMode mode, REGSAM access)
{
    OpenOrCreate(root, subkey, mode, access);
}

CKOAUDFRegistryKey::~CKOAUDFRegistryKey()
{
    Close();
}

LONG CKOAUDFRegistryKey::CallOpen(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key)
{
    const auto library = KOAUDFRegistry::GetRoute();
    return library ? KeepIfOpened(library, library->KOAUDFRegOpenKeyEx(root, subkey, access, key))
                   : CRegistryKey::CallOpen(root, subkey, access, key);
}

LONG CKOAUDFRegistryKey::CallCreate(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key,
                                    DWORD* disposition)
{
    const auto library = KOAUDFRegistry::GetRoute();
    return library
               ? KeepIfOpened(library, library->KOAUDFRegCreateKeyEx(root, subkey, className, access, key, disposition))
               : CRegistryKey::CallCreate(root, subkey, className, access, key, disposition);
}

LONG CKOAUDFRegistryKey::CallQuery(LPCWSTR name, void* data, DWORD* size) const
{
    return m_pLibrary ? m_pLibrary->KOAUDFRegQueryValueEx(Get(), name, data, size)
                      : CRegistryKey::CallQuery(name, data, size);
}

LONG CKOAUDFRegistryKey::CallSet(LPCWSTR name, DWORD type, const void* data, DWORD size)
{
    return m_pLibrary ? m_pLibrary->KOAUDFRegSetValueEx(Get(), name, type, data, size)
                      : CRegistryKey::CallSet(name, type, data, size);
}

void CKOAUDFRegistryKey::CallClose()
{
    if (const auto library = std::exchange(m_pLibrary, nullptr))
        library->KOAUDFRegCloseKey(Get());
    else
        CRegistryKey::CallClose();
}

LONG CKOAUDFRegistryKey::KeepIfOpened(std::shared_ptr<const CKOAUDFBinder> library, LONG result)
{
    if (result == ERROR_SUCCESS)
        m_pLibrary = std::move(library);
    return result;
}
