#include "core/config/com_status.h"

#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"

namespace
{
// By ComState.
constexpr LPCWSTR STATE_VALUES[] = {L"ComStatus", L"ComStatus2", L"ComStatus3"};

void SetState(ComState which, LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    CRegistryKey key(HKEY_CURRENT_USER, FindTargetKey(printerName, portName), OPEN_OR_CREATE_KEY);
    SetComState(key, which, state);
}

DWORD GetState(ComState which, LPCWSTR printerName, LPCWSTR portName)
{
    const CString path = FindTargetKey(printerName, portName);
    CRegistryKey key;
    if (!key.Open(HKEY_CURRENT_USER, path))
        return COMSTATUS_NEW;
    return GetComState(key, which);
}
} // namespace

bool OpenTargetKey(CRegistryKey& key, LPCWSTR printerName, LPCWSTR portName)
{
    const CString path = FindTargetKey(printerName, portName);
    key.Create(HKEY_CURRENT_USER, path, nullptr, KEY_ALL_ACCESS);
    // A key that may be read but not written still answers.
    return key.IsOpen() || key.Open(HKEY_CURRENT_USER, path);
}

void SetStatusChannel(CRegistryKey& key, ByteSpan reply, DWORD channel)
{
    key.SetBinary(REG_VALUE_STATUS, reply);
    key.SetDWORD(REG_VALUE_CHANNEL, channel);
}

void SetComState(CRegistryKey& key, ComState which, DWORD state)
{
    key.SetDWORD(STATE_VALUES[static_cast<int>(which)], state);
}

DWORD GetComState(const CRegistryKey& key, ComState which)
{
    return key.IsOpen() ? key.GetDWORD(STATE_VALUES[static_cast<int>(which)], COMSTATUS_TAKEN) : COMSTATUS_NEW;
}

StoreStatusResult SetStatusChannel(LPCWSTR printerName, LPCWSTR portName, ByteSpan reply, DWORD channel)
{
    const CString path = FindTargetKey(printerName, portName);
    if (path.IsEmpty())
        return StoreStatusResult::NoKey;
    CRegistryKey key(HKEY_CURRENT_USER, path, OPEN_OR_CREATE_KEY);
    if (!key.IsOpen())
        return StoreStatusResult::KeyNotOpened;
    SetStatusChannel(key, reply, channel);
    return StoreStatusResult::Stored;
}

StoredStatus GetStatusChannel(LPCWSTR keyPath)
{
    const CRegistryKey key(HKEY_CURRENT_USER, keyPath);
    return {key.GetBinary(REG_VALUE_STATUS), key.GetDWORD(REG_VALUE_CHANNEL, 0)};
}

void SetComStatus(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(ComState::Window, printerName, portName, state);
}

DWORD GetComStatus(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(ComState::Window, printerName, portName);
}

void SetComStatus2(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(ComState::Alert, printerName, portName, state);
}

DWORD GetComStatus2(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(ComState::Alert, printerName, portName);
}

void SetComStatus3(LPCWSTR printerName, LPCWSTR portName, DWORD state)
{
    SetState(ComState::Zoom, printerName, portName, state);
}

DWORD GetComStatus3(LPCWSTR printerName, LPCWSTR portName)
{
    return GetState(ComState::Zoom, printerName, portName);
}
