#include "core/config/polling_intervals.h"

#include "core/base/registry_key.h"
#include "core/config/notify_settings.h"
#include "core/driver/dat_reader.h"
#include "core/driver/driver_paths.h"
#include "core/driver/resource_ids.h"

std::atomic<int> TIMERDEF = 0;

namespace
{
constexpr wchar_t USUAL_NETWORK_INTERVAL[] = L"30";

DWORD Seconds(LPCWSTR text)
{
    return _wtoi(text);
}
} // namespace

PollingIntervals GetPollingIntervals(LPCWSTR printer, LPCWSTR driver)
{
    const auto read = [&](LPCWSTR name, const CString& usual) {
        const CString text = CDatReader::GetPrivateRegString(printer, GetDriverKey(driver), name);
        return Seconds(text.IsEmpty() ? usual : text);
    };
    return {read(LOCAL_MONITORING_TIMER, LoadResourceString(IDS_POLLING_INTERVAL)),
            read(NETWORK_MONITORING_TIMER, USUAL_NETWORK_INTERVAL)};
}

PollingIntervals GetRegistryPollingIntervals(LPCWSTR driver)
{
    const CRegistryKey key(HKEY_LOCAL_MACHINE, GetDriverKey(driver));
    if (!key.IsOpen())
        return {static_cast<DWORD>(TIMERDEF), Seconds(USUAL_NETWORK_INTERVAL)};
    return {Seconds(key.GetString(LOCAL_MONITORING_TIMER, LoadResourceString(IDS_POLLING_INTERVAL))),
            Seconds(key.GetString(NETWORK_MONITORING_TIMER, USUAL_NETWORK_INTERVAL))};
}
