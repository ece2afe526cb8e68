#include "core/app/current_user_key.h"

#include "core/app/app.h"

CRegistryKey OpenCurrentUserKey(REGSAM access, KeyMode mode)
{
    return {HKEY_CURRENT_USER, GetApp().m_BaseInfo.m_csCurrentUserKey, mode, access};
}
