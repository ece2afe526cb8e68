#pragma once

#include "core/base/registry_key.h"
#include "sim/printer/printer_control.h"
#include "tests/support/loaded_dll.h"

#include <ostream>

namespace test
{
// What the outputs of PrGetStatus hold before the call.
constexpr int UNTOUCHED = -77;

struct StatusAnswer
{
    int result;
    BOOL popup = UNTOUCHED;
    BOOL sound = UNTOUCHED;
    int printing = UNTOUCHED;
    int real = UNTOUCHED;
    int simple = UNTOUCHED;

    bool operator==(const StatusAnswer&) const = default;
    friend void PrintTo(const StatusAnswer& a, std::ostream* out)
    {
        *out << "result " << a.result << ", popup " << a.popup << ", sound " << a.sound << ", printing " << a.printing
             << ", real " << a.real << ", simple " << a.simple;
    }
};

// The monitoring exports, for the four-ink printer.
class MonitoringTest : public DllTest
{
protected:
    int Start(const void* jobInfo = nullptr) const
    {
        return EXPORTED(PrMonitoringStart)(nullptr, m_name.c_str(), sim::INKJET_400.driver, sim::INKJET_400.port,
                                           sim::INKJET_400.model, nullptr, nullptr, jobInfo);
    }

    // Gives the channel's number.
    DWORD StartWithChannel() const
    {
        DWORD channel = 0;
        EXPECT_EQ(Start(), 0);
        EXPECT_EQ(EXPORTED(PrGetChannel)(&channel), 0);
        return channel;
    }

    static StatusAnswer GetStatus(int enableGetStatusErr = 0)
    {
        StatusAnswer a{};
        a.result = EXPORTED(PrGetStatus)(enableGetStatusErr, &a.popup, &a.sound, &a.printing, &a.real, &a.simple);
        return a;
    }

    // The per-user key of the first printer that is registered, or a subkey of it.
    static CRegistryKey PrinterKey(LPCWSTR subkey = L"")
    {
        return {HKEY_CURRENT_USER, CString(L"Software\\KOLVE\\WMX3\\WMXData\\KOLTarget\\P0000000000000000") + subkey,
                OPEN_EXISTING_KEY, KEY_ALL_ACCESS};
    }

    std::wstring m_name = sim::INKJET_400.name;
    sim::Printer m_printer{sim::INKJET_400.name};
};
} // namespace test
