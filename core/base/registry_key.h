#pragma once

#include "core/base/bytes.h"
#include "core/base/string.h"

#include <windows.h>
#include <span>

// Where a driver's developer sets the values that stand in for the machine's own: the date, the nation, and more.
inline constexpr wchar_t DEBUG_KEY[] = L"Software\\Kolve\\WMX3\\Debug";

enum KeyMode
{
    OPEN_EXISTING_KEY,
    OPEN_OR_CREATE_KEY,
};

// One registry key, closed with the object. While it is not open, reads give their default and writes give false.
class CRegistryKey
{
public:
    // What QueryDWORD gives for a value that it cannot read.
    static constexpr DWORD NO_VALUE = 0xFFFFFFFF;

    CRegistryKey() = default;

    // Access 0 is KEY_READ for opening and KEY_ALL_ACCESS for creating.
    CRegistryKey(HKEY root, LPCWSTR subkey, KeyMode mode = OPEN_EXISTING_KEY, REGSAM access = 0);

    virtual ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // Both close an open key first. Open tells whether the key is open; Create tells whether it is NEW, so ask IsOpen.
    // Neither opens anything for a path that names no key below the root: an empty one, which Windows would take for
    // the root itself, or one that begins with a backslash, as a path joined to an empty parent does.
    bool Open(HKEY root, LPCWSTR subkey, REGSAM access = 0);
    bool Create(HKEY root, LPCWSTR subkey, LPCWSTR className, REGSAM access);
    void Close();

    // A second handle of the root itself, which Open refuses to give for an empty path.
    bool OpenRoot(HKEY root, REGSAM access = 0);

    bool IsOpen() const { return m_hKey != nullptr; }
    HKEY Get() const { return m_hKey; }

    // The name at the index; empty past the last one.
    CString EnumKey(DWORD index, CString* className = nullptr) const;
    CString EnumValue(DWORD index) const;

    // Takes a value of any type as text. One larger than `maxBytes` (0: no limit) gives the default.
    CString GetString(LPCWSTR name, LPCWSTR defaultText = L"", DWORD maxBytes = 0) const;
    DWORD GetDWORD(LPCWSTR name, DWORD defaultValue) const;
    DWORD QueryDWORD(LPCWSTR name) const;

    // In bytes; 0 for a missing value.
    DWORD GetValueSize(LPCWSTR name) const;

    // Empty for a missing value.
    Bytes GetBinary(LPCWSTR name) const;

    // False, writing nothing, for a value that is missing, empty or larger than the buffer.
    bool GetBinaryTo(std::span<uint8_t> buffer, LPCWSTR name) const;

    bool SetString(LPCWSTR name, LPCWSTR text);
    bool SetDWORD(LPCWSTR name, DWORD value);
    bool SetBinary(LPCWSTR name, ByteSpan data);
    bool DeleteValue(LPCWSTR name);

    // Deletes the subkey with everything below it.
    bool DeleteKeyTree(LPCWSTR subkey);

protected:
    void OpenOrCreate(HKEY root, LPCWSTR subkey, KeyMode mode, REGSAM access);

    // The calls that a subclass may send another way. Enumeration, deletion, SetString, QueryDWORD and GetBinary
    // always go straight to Windows.
    virtual LONG CallOpen(HKEY root, LPCWSTR subkey, REGSAM access, HKEY* key);
    virtual LONG CallCreate(HKEY root, LPCWSTR subkey, LPWSTR className, REGSAM access, HKEY* key, DWORD* disposition);
    virtual LONG CallQuery(LPCWSTR name, void* data, DWORD* size) const;
    virtual LONG CallSet(LPCWSTR name, DWORD type, const void* data, DWORD size);
    virtual void CallClose();

private:
    bool OpenPath(HKEY root, LPCWSTR subkey, REGSAM access);

    HKEY m_hKey = nullptr;
    REGSAM m_samDesired = 0;
};
