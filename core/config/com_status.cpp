#include "core/config/com_status.h"

#include "core/config/monitoring_targets.h"
#include "core/config/registry_key.h"

namespace
{
constexpr wchar_t WINDOW_STATE[] = L"ComStatus";
constexpr wchar_t ALERT_STATE[] = L"ComStatus2";
constexpr wchar_t ZOOM_STATE[] = L"ComStatus3";

void SetState(LPCWSTR valueName, LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    const CString path = FindTargetKey(printerName, portName);
    if (!path.IsEmpty())
        CRegistryKey(HKEY_CURRENT_USER, path, OPEN_OR_CREATE_KEY).SetDWORD(valueName, state);
}

DWORD GetState(LPCWSTR valueName, LPCWSTR printerName, LPCWSTR portName)
{
    const CString path = FindTargetKey(printerName, portName);
    CRegistryKey key;
    if (path.IsEmpty() || !key.Open(HKEY_CURRENT_USER, path))
        return COMSTATUS_NEW;
    return key.GetDWORD(valueName, COMSTATUS_TAKEN);
}
} // namespace

StoreStatusResult SetStatusChannel(LPCWSTR printerName, LPCWSTR portName, ByteSpan reply, DWORD channel)
{
    const CString path = FindTargetKey(printerName, portName);
    if (path.IsEmpty())
        return StoreStatusResult::NoKey;
    CRegistryKey key(HKEY_CURRENT_USER, path, OPEN_OR_CREATE_KEY);
    if (!key.IsOpen())
        return StoreStatusResult::KeyNotOpened;
    key.SetBinary(REG_VALUE_STATUS, reply);
    key.SetDWORD(REG_VALUE_CHANNEL, channel);
    return StoreStatusResult::Stored;
}

StoredStatus GetStatusChannel(LPCWSTR keyPath)
{
    if (IsNullOrEmpty(keyPath))
        return {};
    const CRegistryKey key(HKEY_CURRENT_USER, keyPath);
    return {key.GetBinary(REG_VALUE_STATUS), key.GetDWORD(REG_VALUE_CHANNEL, 0)};
}

void SetComStatus(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(WINDOW_STATE, printerName, portName, state);
}

DWORD GetComStatus(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(WINDOW_STATE, printerName, portName);
}

void SetComStatus2(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(ALERT_STATE, printerName, portName, state);
}

DWORD GetComStatus2(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(ALERT_STATE, printerName, portName);
}

void SetComStatus3(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(ZOOM_STATE, printerName, portName, state);
}

DWORD GetComStatus3(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(ZOOM_STATE, printerName, portName);
}
