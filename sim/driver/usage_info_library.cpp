// The usage-information library: it passes each call on to the registry, so its key handles are real ones.

#include "sim/driver/usage_info_library.h"

#include "core/driver/usage_info_api.h"

#include <mutex>
#include <string>
#include <utility>

namespace sim
{
namespace
{

// Guards both texts below, since calls may come from several threads.
std::mutex g_lock;
std::wstring g_calls;
// Owns the text last handed out, so that the returned pointer stays valid while new calls gather
// in g_calls.
std::wstring g_takenCalls;

// Each call ends with a space, so an open and a close give "open(null) close ".
void Note(const std::wstring& call)
{
    std::lock_guard lock(g_lock);
    g_calls += call + L' ';
}

// A null argument is written as the word null, because a null pointer cannot be appended to a
// string.
void Note(const std::wstring& call, LPCWSTR argument)
{
    Note(call + L'(' + (argument ? argument : L"null") + L')');
}

} // namespace

extern "C" {
// Declaring the exports through the API's function types gives the definitions below C linkage.
KOAUDFCreateKeyFn CreateKey;
KOAUDFOpenKeyFn OpenKey;
KOAUDFCloseKeyFn CloseKey;
KOAUDFQueryValueFn QueryValue;
KOAUDFSetValueFn SetValue;
TakeUsageInfoCallsFn TakeUsageInfoCalls;

// Stands behind the ordinals that must exist and that nobody calls.
LONG NotOffered()
{
    return ERROR_CALL_NOT_IMPLEMENTED;
}
}

LONG WINAPI CreateKey(HKEY root, LPCWSTR subkey, DWORD reserved, LPWSTR className, DWORD options, REGSAM access,
                      SECURITY_ATTRIBUTES* security, HKEY* key, DWORD* disposition)
{
    // Noted before the registry is asked, so a call that fails is in the record too.
    Note(L"create", subkey);
    // RegCreateKeyExW does not accept a null subkey, unlike RegOpenKeyExW, so null becomes the
    // empty name here.
    return RegCreateKeyExW(root, subkey ? subkey : L"", reserved, className, options, access, security, key,
                           disposition);
}

LONG WINAPI OpenKey(HKEY root, LPCWSTR subkey, DWORD options, REGSAM access, HKEY* key)
{
    Note(L"open", subkey);
    return RegOpenKeyExW(root, subkey, options, access, key);
}

LONG WINAPI CloseKey(HKEY key)
{
    Note(L"close");
    return RegCloseKey(key);
}

LONG WINAPI QueryValue(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size)
{
    Note(L"query", name);
    return RegQueryValueExW(key, name, reserved, type, data, size);
}

LONG WINAPI SetValue(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data, DWORD size)
{
    Note(L"set", name);
    return RegSetValueExW(key, name, reserved, type, data, size);
}

const wchar_t* TakeUsageInfoCalls()
{
    std::lock_guard lock(g_lock);
    // Taking and emptying happen under one lock, so no call is lost or reported twice. This
    // replaces the text returned by the previous request.
    g_takenCalls = std::exchange(g_calls, {});
    return g_takenCalls.c_str();
}

} // namespace sim
