#pragma once

#include "core/base/bytes.h"
#include "core/base/string.h"
#include "core/config/koaudf_registry_key.h"

// A printer's serial number as it was last read, for the times when the printer cannot be asked. It lies under
// HKEY_LOCAL_MACHINE, so switch KOAUDFRegistry on first.
class CSerialCache
{
public:
    // OPEN_EXISTING_KEY for reading, OPEN_OR_CREATE_KEY for writing.
    CSerialCache(LPCWSTR driverName, LPCWSTR printerName, KeyMode mode = OPEN_EXISTING_KEY);

    static CString GetKeyPath(LPCWSTR driverName, LPCWSTR printerName);

    bool IsOpen() const { return m_key.IsOpen(); }

    // In bytes; 0 for a value that is missing.
    DWORD GetSerialSize() const;
    DWORD GetKindSize() const;

    // False unless both values were read.
    bool Read(std::span<uint8_t> serial, uint8_t& kind) const;
    void Write(ByteSpan serial, uint8_t kind);

private:
    CKOAUDFRegistryKey m_key;
};
