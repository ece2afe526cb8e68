#include "core/app/current_user_key.h"

#include "core/app/app.h"

CRegistryKey OpenCurrentUserKey(REGSAM access, KeyMode mode)
{
    const CString& path = GetApp().m_BaseInfo.m_csCurrentUserKey;
    if (path.IsEmpty())
        return {};
    return {HKEY_CURRENT_USER, path, mode, access};
}
