#include "core/config/current_user_key.h"

#include "core/config/app.h"

CRegistryKey OpenCurrentUserKey(REGSAM access, KeyMode mode)
{
    return {HKEY_CURRENT_USER, GetApp().m_BaseInfo.m_csCurrentUserKey, mode, access};
}
