#include "core/config/serial_cache.h"

namespace
{
constexpr wchar_t REG_VALUE_SERIAL[] = L"SerialID_Data";
constexpr wchar_t REG_VALUE_KIND[] = L"SerialID_Kind";
} // namespace

CSerialCache::CSerialCache(LPCWSTR driverName, LPCWSTR printerName, KeyMode mode)
    : m_key(HKEY_LOCAL_MACHINE, GetKeyPath(driverName, printerName), mode,
            mode == OPEN_OR_CREATE_KEY ? KEY_WRITE : KEY_READ)
{
}

CString CSerialCache::GetKeyPath(LPCWSTR driverName, LPCWSTR printerName)
{
    return FormatString(L"SOFTWARE\\KOLVE\\PRINTER\\%s\\%s", driverName, printerName);
}

DWORD CSerialCache::GetSerialSize() const
{
    return m_key.GetValueSize(REG_VALUE_SERIAL);
}

DWORD CSerialCache::GetKindSize() const
{
    return m_key.GetValueSize(REG_VALUE_KIND);
}

bool CSerialCache::Read(std::span<uint8_t> serial, uint8_t& kind) const
{
    return m_key.GetBinaryTo(serial, REG_VALUE_SERIAL) && m_key.GetBinaryTo({&kind, 1}, REG_VALUE_KIND);
}

void CSerialCache::Write(ByteSpan serial, uint8_t kind)
{
    m_key.SetBinary(REG_VALUE_SERIAL, serial);
    m_key.SetBinary(REG_VALUE_KIND, {&kind, 1});
}
