#pragma once

#include "core/app/usage_counters.h"
#include "tests/support/status_window_fixture.h"
#include "ui/alerts/csic_resource_ids.h"

#include <filesystem>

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

    // Loads the library anew with its trace switched on.
    void TraceFromNowOn() { m_traceFile = m_dll.ReloadTracing(); }

    std::wstring TraceText() const
    {
        const std::string bytes = ReadFileBytes(m_traceFile);
        return {reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)};
    }

    // Each line is found after the one before. Gives where the last one was found.
    size_t ExpectTraceLines(std::initializer_list<LPCWSTR> lines, size_t from = 0)
    {
        const std::wstring text = TraceText();
        for (const LPCWSTR line : lines)
        {
            from = text.find(line, from);
            EXPECT_NE(from, text.npos) << ToAnsi(line);
        }
        return from;
    }

    static Window WaitForWarning() { return WaitForDialogWith(IDC_CSIC_CONTINUE); }
    CString LastWarning() const { return PrinterKey().GetString(L"CsicLastCheck"); }
    size_t Resets() const { return m_printer.Commands("ex").size(); }

    static CRegistryKey DebugKey(HKEY root) { return {root, L"Software\\Kolve\\WMX3\\Debug", OPEN_OR_CREATE_KEY}; }

private:
    std::filesystem::path m_traceFile;
};

} // namespace test
