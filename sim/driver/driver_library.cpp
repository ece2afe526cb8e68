// What the DLL asks of the driver library. Like a real driver's, it does the work through the DLL's own exports.
// Section [SampleDriver] of the profile file is for tests: without the DLL, PrSetRegDefaultValue only notes its
// arguments in LastDefaults; CachedSerial or PrinterSerial replace the DLL's answer to PrGetSerialID2.

#include "core/base/library_loader.h"
#include "core/driver/driver_library_api.h"
#include "sim/driver/modules/module_support.h"
#include "sim/driver/sample_driver.h"

#include <algorithm>
#include <utility>

namespace sim
{
namespace
{

constexpr wchar_t TEST_SECTION[] = L"SampleDriver";
constexpr int SERIAL_ID_UNAVAILABLE = -60;

using MonitorSetRegDefaultValueFn = int __cdecl(LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR);

// Null in a program that has not loaded the DLL.
template <class Fn>
Fn* MonitorExport(LPCSTR name)
{
    return GetExport<Fn*>(GetModuleHandleW(L"K_RN73W2.dll"), name);
}

std::wstring ProfilePath()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(GetModuleHandleW(DRIVER_LIBRARY), path, MAX_PATH);
    return Beside(path, PROFILE_FILE);
}

int HandOutSerial(const std::wstring& text, BYTE* serial, DWORD* size)
{
    if (std::exchange(*size, text.size()) < text.size() || !serial)
        return SERIAL_ID_BUFFER_TOO_SMALL;
    std::ranges::transform(text, serial, [](wchar_t character) { return static_cast<BYTE>(character); });
    return static_cast<int>(text.size());
}

} // namespace

extern "C" int WINAPI PrSetRegDefaultValue(LPCWSTR printer, LPCWSTR driver, LPCWSTR port, LPCWSTR model,
                                           LPCWSTR profileFile, DWORD, DWORD)
{
    if (const auto setDefaults = MonitorExport<MonitorSetRegDefaultValueFn>("PrSetRegDefaultValue"))
        return setDefaults(printer, driver, port, model, profileFile);

    const std::wstring arguments = std::wstring(printer) + L"|" + driver + L"|" + port + L"|" + model;
    WritePrivateProfileStringW(TEST_SECTION, L"LastDefaults", arguments.c_str(), ProfilePath().c_str());
    return 0;
}

extern "C" int PrGetSerialID2(LPCWSTR printer, BYTE* serial, DWORD* size, BYTE* kind, BOOL useCache)
{
    const std::wstring cached = ReadSetting(ProfilePath(), TEST_SECTION, L"CachedSerial");
    const std::wstring fresh = ReadSetting(ProfilePath(), TEST_SECTION, L"PrinterSerial");
    if (useCache && !cached.empty())
        return HandOutSerial(cached, serial, size);
    if (!fresh.empty())
        return useCache ? SERIAL_ID_NOT_CACHED : HandOutSerial(fresh + L'\0', serial, size);

    const auto getSerial = MonitorExport<DriverGetSerialID2Fn>("PrGetSerialID2");
    return getSerial ? getSerial(printer, serial, size, kind, useCache) : SERIAL_ID_UNAVAILABLE;
}

} // namespace sim
