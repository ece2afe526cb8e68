#pragma once

#include "core/log/usage_counters.h"
#include "tests/support/status_window_fixture.h"
#include "ui/alerts/csic_resource_ids.h"

namespace test
{

// A printer whose status marks cyan and yellow as not genuine, and asks for all cartridges to be checked.
// It is 9 May 2013.
class CartridgeTest : public StatusWindowTest
{
protected:
    static constexpr wchar_t TODAY[] = L"2013,0005,0009";
    static constexpr wchar_t GERMANY[] = L"94";

    CartridgeTest()
    {
        DebugKey(HKEY_LOCAL_MACHINE).SetString(L"DebugSysTimeStr", L"2013,5,9");
        m_printer.Change([](auto& state) {
            state.logoResult = sim::ThirdPartyBit(1) | sim::RefilledBit(3);
            state.cartridgeFlags = 0;
        });
    }

    // Makes the model warn as that nation asks.
    static void LiveIn(LPCWSTR geoId)
    {
        SetProfileValue(L"CSIC", L"MKIWT", L"1");
        DebugKey(HKEY_CURRENT_USER).SetString(L"Debug_Nation", geoId);
    }

    static Window WaitForWarning() { return WaitForDialogWith(IDC_CSIC_CONTINUE); }
    CString LastWarning() const { return PrinterKey().GetString(L"CsicLastCheck"); }
    size_t Resets() const { return m_printer.Commands("ex").size(); }

private:
    static CRegistryKey DebugKey(HKEY root) { return {root, L"Software\\Kolve\\WMX3\\Debug", OPEN_OR_CREATE_KEY}; }
};

} // namespace test
