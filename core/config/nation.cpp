#include "core/config/nation.h"

#include "core/base/registry_key.h"

#include <cstdlib>

namespace
{
CString ReadUserText(LPCWSTR keyPath, LPCWSTR valueName)
{
    return CRegistryKey(HKEY_CURRENT_USER, keyPath).GetString(valueName, L"", MAX_PATH * sizeof(wchar_t));
}
} // namespace

int GetNationGeoID()
{
    CString nation = ReadUserText(DEBUG_KEY, L"Debug_Nation");
    if (nation.IsEmpty())
        nation = ReadUserText(L"Control Panel\\International\\Geo", L"Nation");
    return nation.IsEmpty() ? NATION_UNKNOWN : _wtoi(nation);
}
