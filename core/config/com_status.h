// What the processes that watch one printer share under its per-user key: the latest status reply, and whether it is
// new. The key is found by the printer's name, or by its port's when that is null or empty.
#pragma once

#include "core/base/bytes.h"
#include "core/base/registry_key.h"

#include <windows.h>

constexpr wchar_t REG_VALUE_STATUS[] = L"Status";
constexpr wchar_t REG_VALUE_CHANNEL[] = L"Channel";

// The values of the three communication states. The monitoring program writes them; a status thread answers
// COMSTATUS_NEW with COMSTATUS_TAKEN.
constexpr DWORD COMSTATUS_FAILED = 0;
constexpr DWORD COMSTATUS_NEW = 1;
constexpr DWORD COMSTATUS_TAKEN = 2;
constexpr DWORD COMSTATUS_WRONG_MODEL = 3;
constexpr DWORD COMSTATUS_ERROR = 4; // Failed, and the monitoring program wants that reported.
constexpr DWORD COMSTATUS_OTHER_ERROR = 5;

enum class StoreStatusResult
{
    Stored = 0,
    NoKey = 1,
    KeyNotOpened = 2,
};

// Stores a status reply and the channel that it was read on. Call it before announcing COMSTATUS_NEW.
StoreStatusResult SetStatusChannel(LPCWSTR printerName, LPCWSTR portName, ByteSpan reply, DWORD channel);

struct StoredStatus
{
    Bytes reply;       // empty when the key or the value is missing
    DWORD channel = 0; // 0 when none was stored
};

// What SetStatusChannel stored under a printer's key.
StoredStatus GetStatusChannel(LPCWSTR keyPath);

// Opens a printer's key once for the several values of one status, with full access. False when it has no key.
bool OpenTargetKey(CRegistryKey& key, LPCWSTR printerName, LPCWSTR portName);

// The same as SetStatusChannel, SetComStatus... and GetComStatus, on a key that OpenTargetKey opened.
void SetStatusChannel(CRegistryKey& key, ByteSpan reply, DWORD channel);
enum class ComState
{
    Window,
    Alert,
    Zoom,
};
void SetComState(CRegistryKey& key, ComState which, DWORD state);
DWORD GetComState(const CRegistryKey& key, ComState which);

// The state for the status window, for an alert dialog (2) and for the window's zoom form (3).
void SetComStatus(LPCWSTR printerName, LPCWSTR portName, DWORD state);
void SetComStatus2(LPCWSTR printerName, LPCWSTR portName, DWORD state);
void SetComStatus3(LPCWSTR printerName, LPCWSTR portName, DWORD state);

// COMSTATUS_TAKEN when the value is missing; COMSTATUS_NEW when the printer has no key.
DWORD GetComStatus(LPCWSTR printerName, LPCWSTR portName);
DWORD GetComStatus2(LPCWSTR printerName, LPCWSTR portName);
DWORD GetComStatus3(LPCWSTR printerName, LPCWSTR portName);
