#pragma once

#include "comm/status/printer_status.h"
#include "core/base/registry_key.h"
#include "core/log/trace.h"
#include "sim/driver/ordering/ordering_control.h"
#include "tests/support/model_fixture.h"

#include <algorithm>
#include <set>

namespace test
{

using Texts = std::vector<std::wstring>;

// The four-ink printer with ordering installed and the recorder as its ordering and ink-monitor programs.
class OrderTest : public ModelTest
{
protected:
    void SetUp() override
    {
        sim::InstallOrderingKey();
        InstallRecorder(sim::ORDERING_PROGRAM);
        InstallRecorder(sim::INK_MONITOR_PROGRAM);
        UsePrinter();
        G_csCommonKey = Base().m_csWmxDriverKey;
        m_key = Base().m_csCurrentUserKey;
    }

    static CBaseInfo& Base() { return GetApp().m_BaseInfo; }

    CRegistryKey UserKey(LPCWSTR subkey = L"") const
    {
        return CRegistryKey(HKEY_CURRENT_USER, m_key + subkey, OPEN_OR_CREATE_KEY);
    }

    static CRegistryKey DriverKey(LPCWSTR suffix = L"IO_URL")
    {
        return CRegistryKey(HKEY_LOCAL_MACHINE, CString(L"Software\\KOLVE\\Sample Inkjet 400 Series ") + suffix,
                            OPEN_OR_CREATE_KEY);
    }

    // An idle printer with the sample's cartridges.
    static CStatusBuff Inks(std::initializer_list<uint8_t> levels)
    {
        CStatusBuff record;
        record.m_StatusList = {ST_IDLE};
        record.m_byInkRemainNum = record.m_byInkCodeNum = levels.size();
        std::ranges::copy(levels, record.m_byInkRemain.begin());
        record.m_wInkCode = {11, 3, 4, 5, 6, 7};
        return record;
    }

    static CPrinterStatus StatusOf(const CStatusBuff& record) { return CPrinterStatus({.pStatusBuff = &record}); }

    // The parameter files that have been left for programs since the last call, sorted.
    Texts NewFiles()
    {
        Texts files;
        for (const std::wstring& path : ListParamFiles())
        {
            if (m_seen.insert(path).second)
                files.push_back(sim::ReadUtf16File(path));
        }
        std::ranges::sort(files);
        return files;
    }

    // Of each such file, what stands in the quotes after these options, joined by blanks.
    Texts NewValues(std::initializer_list<std::wstring> options)
    {
        Texts values;
        for (const std::wstring& file : NewFiles())
        {
            std::wstring joined;
            for (const std::wstring& option : options)
            {
                const size_t start = file.find(option + L" \"") + option.size() + 2;
                joined += (joined.empty() ? L"" : L" ") + file.substr(start, file.find(L'"', start) - start);
            }
            values.push_back(joined);
        }
        return values;
    }

    CString m_key;
    const CTraceScope m_trace{nullptr};

private:
    std::set<std::wstring> m_seen;
};

} // namespace test
