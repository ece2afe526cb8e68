#include "core/app/usage_log.h"

#include "sim/driver/modules/usage_file.h"
#include "tests/support/driver_fixture.h"

#include <map>

namespace
{

// The counters that are not 0, by index.
using Counts = std::map<size_t, DWORD>;

constexpr sim::SamplePrinter PRINTER = sim::INKJET_400;
constexpr wchar_t DETAIL_FILE[] = L"WMX_Detail_AB12.xml";
constexpr wchar_t PREFERENCE_FILE[] = L"WMX_Preferences_AB12.xml";

class UsageLog : public test::DriverTest
{
protected:
    UsageLog() { test::SetProfileValue(L"SampleDriver", L"PrinterSerial", L"AB12"); }

    int CountDetail(UINT index) { return m_log.Increment(_WMXLOG_DETAIL, index, PRINTER.name); }

    static Counts Stored(LPCWSTR name, size_t expectedSize)
    {
        const sim::UsageFile file = sim::ReadUsageFile(PRINTER.model, name).value();
        EXPECT_EQ(file.version, L"1.0.0.0");
        EXPECT_EQ(file.counters.size(), expectedSize);

        Counts counts;
        for (size_t index = 0; index < file.counters.size(); ++index)
        {
            if (file.counters[index] != 0)
                counts[index] = file.counters[index];
        }
        return counts;
    }

    CWmxUsageLog m_log;
};

TEST_F(UsageLog, EachEventIsWrittenOnce)
{
    EXPECT_EQ(m_log.WriteWmxLogFile(), -99);
    for (const UINT index : {4, 4, 56, 57})
        EXPECT_EQ(CountDetail(index), 0);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);

    CountDetail(4);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 0);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 0);
    EXPECT_EQ(Stored(DETAIL_FILE, 57), (Counts{{4, 3}, {56, 1}}));
}

TEST_F(UsageLog, SettingsReplaceWhileEventsAddAndTheFirstKindStays)
{
    sim::WriteUsageFile(PRINTER.model, PREFERENCE_FILE, {L"1.0.0.0", std::vector<DWORD>(18, 5)});
    m_log.SetValue(_WMXLOG_MONITORINGPREFERENCE, 1, 2, PRINTER.name);
    m_log.SetValue(_WMXLOG_MONITORINGPREFERENCE, 16, 1, PRINTER.name);
    CountDetail(17);

    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);
    EXPECT_EQ(Stored(PREFERENCE_FILE, 24), (Counts{{0, 5}, {1, 2}, {16, 1}, {17, 6}}));
}

// A promotion or entry-icon dialog counts into the preferences file without knowing the preferences.
TEST_F(UsageLog, EventsAloneKeepTheStoredSettings)
{
    // Added to the file as kinds 1 and 3 are (no call for the settings), or merged into a new file.
    const struct
    {
        LPCWSTR version;
        int result;
    } cases[] = {{L"1.0.0.0", 0}, {L"2.0.0.0", 1}};
    for (const auto [version, result] : cases)
    {
        std::vector<DWORD> stored(24, 0);
        stored[1] = 5;
        stored[8] = 7;
        stored[16] = 1;
        stored[17] = 2;
        sim::WriteUsageFile(PRINTER.model, PREFERENCE_FILE, {version, stored});

        CWmxUsageLog log;
        EXPECT_EQ(log.Increment(_WMXLOG_MONITORINGPREFERENCE, 22, PRINTER.name), 0);
        EXPECT_EQ(log.WriteWmxLogFile(), result) << version;
        EXPECT_EQ(Stored(PREFERENCE_FILE, 24), (Counts{{1, 5}, {8, 7}, {16, 1}, {17, 2}, {22, 1}})) << version;
    }
}

TEST_F(UsageLog, OlderFileIsReplacedAndLaterFileIsMerged)
{
    sim::WriteUsageFile(PRINTER.model, DETAIL_FILE, {L"0.9.0.0", {0, 0, 7}});
    CountDetail(2);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);
    EXPECT_EQ(Stored(DETAIL_FILE, 57), (Counts{{0, 1}, {2, 1}}));

    sim::WriteUsageFile(PRINTER.model, DETAIL_FILE, {L"2.0.0.0", {0, 3, 7}});
    CountDetail(2);
    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);
    EXPECT_EQ(Stored(DETAIL_FILE, 57), (Counts{{1, 3}, {2, 8}}));
}

TEST_F(UsageLog, CountsWaitForASerialNumberThatIsFitForAFileName)
{
    CountDetail(4);
    for (const LPCWSTR serial : {L"aB12", L"AB1\\", L"AB1:", L"..\\A"})
    {
        test::SetProfileValue(L"SampleDriver", L"CachedSerial", serial);
        EXPECT_EQ(m_log.WriteWmxLogFile(), -99);
    }
    EXPECT_FALSE(sim::ReadUsageFile(PRINTER.model, L"*"));

    test::SetProfileValue(L"SampleDriver", L"CachedSerial", L"CD34");
    EXPECT_EQ(m_log.WriteWmxLogFile(), 1);
    EXPECT_EQ(Stored(L"WMX_Detail_CD34.xml", 57), (Counts{{4, 1}}));
}

TEST_F(UsageLog, NothingIsCountedWithoutTheProfilesSwitchOrTheLibrary)
{
    EXPECT_EQ(m_log.Increment(_WMXLOG_NONE, 4, PRINTER.name), -99);
    EXPECT_EQ(m_log.Increment(_WMXLOG_DETAIL, 4, L"No Such Printer"), -99);

    test::SetProfileValue(PRINTER.model, L"WMX_LOG", nullptr);
    EXPECT_EQ(CountDetail(4), -97);
    EXPECT_EQ(m_log.WriteWmxLogFile(), -99);

    test::RemoveDriverFile(sim::USAGE_LOG_LIBRARY);
    EXPECT_EQ(CWmxUsageLog().Increment(_WMXLOG_DETAIL, 4, PRINTER.name), -99);
}

} // namespace
