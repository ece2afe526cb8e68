#include "core/base/registry_key.h"

#include <vector>

namespace
{

constexpr DWORD NAME_CAPACITY = 256;

bool NamesSubkey(LPCWSTR subkey)
{
    return !IsNullOrEmpty(subkey) && subkey[0] != L'\\';
}

} // namespace

CRegistryKey::CRegistryKey(HKEY root, LPCWSTR subkey, KeyMode mode, REGSAM access)
{
    OpenOrCreate(root, subkey, mode, access);
}

CRegistryKey::~CRegistryKey()
{
    Close();
}

void CRegistryKey::OpenOrCreate(HKEY root, LPCWSTR subkey, KeyMode mode, REGSAM access)
{
    if (mode == OPEN_OR_CREATE_KEY)
        Create(root, subkey, nullptr, access ? access : KEY_ALL_ACCESS);
    else
        Open(root, subkey, access);
}

bool CRegistryKey::Open(HKEY root, LPCWSTR subkey, REGSAM access)
{
    Close();
    return NamesSubkey(subkey) && OpenPath(root, subkey, access);
}

bool CRegistryKey::OpenRoot(HKEY root, REGSAM access)
{
    Close();
    return OpenPath(root, nullptr, access);
}

bool CRegistryKey::OpenPath(HKEY root, LPCWSTR subkey, REGSAM access)
{
    m_samDesired = access ? access : KEY_READ;
    HKEY key = nullptr;
    if (CallOpen(root, subkey, m_samDesired, &key) == ERROR_SUCCESS)
        m_hKey = key;
    return IsOpen();
}

bool CRegistryKey::Create(HKEY root, LPCWSTR subkey, LPCWSTR className, REGSAM access)
{
    Close();
    m_samDesired = access;
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (NamesSubkey(subkey) &&
        CallCreate(root, subkey, const_cast<LPWSTR>(className), access, &key, &disposition) == ERROR_SUCCESS)
        m_hKey = key;
    return IsOpen() && disposition == REG_CREATED_NEW_KEY;
}

void CRegistryKey::Close()
{
    if (IsOpen())
        CallClose();
    m_hKey = nullptr;
}

CString CRegistryKey::EnumKey(DWORD index, CString* className) const
{
    wchar_t name[NAME_CAPACITY];
    wchar_t keyClass[NAME_CAPACITY] = L"";
    DWORD nameLength = NAME_CAPACITY;
    DWORD classLength = NAME_CAPACITY;
    if (!IsOpen() ||
        RegEnumKeyExW(m_hKey, index, name, &nameLength, nullptr, keyClass, &classLength, nullptr) != ERROR_SUCCESS)
        return {};

    if (className)
        *className = keyClass;
    return name;
}

CString CRegistryKey::EnumValue(DWORD index) const
{
    wchar_t name[NAME_CAPACITY];
    DWORD length = NAME_CAPACITY;
    if (!IsOpen() || RegEnumValueW(m_hKey, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return {};
    return name;
}

CString CRegistryKey::GetString(LPCWSTR name, LPCWSTR defaultText, DWORD maxBytes) const
{
    if (!IsOpen())
        return defaultText;

    // Room to end a value that was stored without a terminator, even one of an odd size.
    DWORD size = maxBytes ? maxBytes : GetValueSize(name);
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 2);
    return CallQuery(name, text.data(), &size) == ERROR_SUCCESS ? text.data() : defaultText;
}

DWORD CRegistryKey::GetDWORD(LPCWSTR name, DWORD defaultValue) const
{
    DWORD value = defaultValue;
    DWORD size = sizeof value;
    return IsOpen() && CallQuery(name, &value, &size) == ERROR_SUCCESS ? value : defaultValue;
}

DWORD CRegistryKey::QueryDWORD(LPCWSTR name) const
{
    DWORD value = NO_VALUE;
    DWORD size = sizeof value;
    return IsOpen() && CRegistryKey::CallQuery(name, &value, &size) == ERROR_SUCCESS ? value : NO_VALUE;
}

DWORD CRegistryKey::GetValueSize(LPCWSTR name) const
{
    DWORD size = 0;
    return IsOpen() && CallQuery(name, nullptr, &size) == ERROR_SUCCESS ? size : 0;
}

Bytes CRegistryKey::GetBinary(LPCWSTR name) const
{
    // Another process may store a longer value between the question for the size and the read.
    Bytes data;
    for (DWORD size = 0; IsOpen(); data.resize(size))
    {
        const LONG result = CRegistryKey::CallQuery(name, data.empty() ? nullptr : data.data(), &size);
        if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA)
            break;
        if (size <= data.size())
        {
            data.resize(size);
            return data;
        }
    }
    return {};
}

bool CRegistryKey::GetBinaryTo(std::span<uint8_t> buffer, LPCWSTR name) const
{
    DWORD size = GetValueSize(name);
    return size != 0 && size <= buffer.size() && CallQuery(name, buffer.data(), &size) == ERROR_SUCCESS;
}

bool CRegistryKey::SetString(LPCWSTR name, LPCWSTR text)
{
    const DWORD size = (SafeStrlen(text) + 1) * sizeof(wchar_t);
    return IsOpen() && CRegistryKey::CallSet(name, REG_SZ, text ? text : L"", size) == ERROR_SUCCESS;
}

bool CRegistryKey::SetDWORD(LPCWSTR name, DWORD value)
{
    return IsOpen() && CallSet(name, REG_DWORD, &value, sizeof value) == ERROR_SUCCESS;
}

bool CRegistryKey::SetBinary(LPCWSTR name, ByteSpan data)
{
    return IsOpen() && CallSet(name, REG_BINARY, data.data(), data.size()) == ERROR_SUCCESS;
}

bool CRegistryKey::DeleteValue(LPCWSTR name)
{
    return IsOpen() && RegDeleteValueW(m_hKey, name) == ERROR_SUCCESS;
}

bool CRegistryKey::DeleteKeyTree(LPCWSTR subkey)
{
    // To Windows an empty name is this key itself.
    if (!IsOpen() || !NamesSubkey(subkey))
        return false;

    CRegistryKey tree(m_hKey, subkey, OPEN_EXISTING_KEY, m_samDesired);
    for (CString child; !(child = tree.EnumKey(0)).IsEmpty();)
    {
        if (!tree.DeleteKeyTree(child))
            return false;
    }
    tree.Close();
    return RegDeleteKeyW(m_hKey, subkey) == ERROR_SUCCESS;
}

LONG CRegistryKey::CallOpen(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key)
{
    return RegOpenKeyExW(root, subkey, 0, access, key);
}

LONG CRegistryKey::CallCreate(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key, DWORD* disposition)
{
    return RegCreateKeyExW(root, subkey, 0, className, 0, access, nullptr, key, disposition);
}

LONG CRegistryKey::CallQuery(LPCWSTR name, void* data, DWORD* size) const
{
    return RegQueryValueExW(m_hKey, name, nullptr, nullptr, static_cast<BYTE*>(data), size);
}

LONG CRegistryKey::CallSet(LPCWSTR name, DWORD type, const void* data, DWORD size)
{
    return RegSetValueExW(m_hKey, name, 0, type, static_cast<const BYTE*>(data), size);
}

void CRegistryKey::CallClose()
{
    RegCloseKey(m_hKey);
}
