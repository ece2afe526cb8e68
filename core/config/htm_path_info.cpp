#include "core/config/htm_path_info.h"

#include "core/base/registry_key.h"

void CHtmPathInfo::SetHtmPath(LPCWSTR path)
{
    m_csPath = path;
    if (path && CRegistryKey(HKEY_CLASSES_ROOT, L".HTM").IsOpen())
        m_bHtmReady = true;
}
