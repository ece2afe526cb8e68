#include "core/base/registry_key.h"
#include "sim/driver/modules/usage_file.h"
#include "tests/e2e/device_fixture.h"
#include "tests/support/status_window_fixture.h"
#include "ui/status/resource_ids.h"

namespace test
{
namespace
{
// The result, the bytes written, the size and the kind.
using Answer = std::tuple<int, std::string, DWORD, int>;

constexpr BYTE KIND_UNTOUCHED = 0x77;

Answer Ask(LPCWSTR name, DWORD capacity, std::optional<bool> useCache = {})
{
    CallerBuffer buffer(capacity);
    BYTE* const bytes = static_cast<BYTE*>(buffer.Data());
    BYTE kind = KIND_UNTOUCHED;
    const int result = useCache ? EXPORTED(PrGetSerialID2)(name, bytes, &buffer.size, &kind, *useCache)
                                : EXPORTED(PrGetSerialID)(name, bytes, &buffer.size, &kind);
    return {result, buffer.Written(), buffer.size, kind};
}

CRegistryKey CacheKey()
{
    return {HKEY_LOCAL_MACHINE, L"SOFTWARE\\KOLVE\\PRINTER\\Sample Inkjet 400 Series\\Sample Inkjet 400",
            OPEN_OR_CREATE_KEY};
}

using SerialByRoute = DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, SerialByRoute, SerialByRoute::Routes(), SerialByRoute::RouteName);

TEST_P(SerialByRoute, ThePrintersAnswerIsKeptForWhenItIsOff)
{
    EXPECT_EQ(Ask(Name(), 18), Answer(-59, "", 19, 0xFF));
    EXPECT_EQ(Ask(Name(), 19), Answer(10, "SI4A012345", 11, 1));

    m_printer.Set(sim::Condition::Off);
    EXPECT_EQ(Ask(Name(), 19), Answer(10, "SI4A012345", 10, 1));
    EXPECT_EQ(Ask(Name(), 19, false), Answer(10, "SI4A012345", 10, 1));
    EXPECT_EQ(Ask(Name(), 18), Answer(-59, "", 19, 0xFF));
}

using SerialNumber = DeviceTest;

TEST_F(SerialNumber, ALongOneIsStoredWithItsKindAlsoWhenTheCallerDoesNotAskForThat)
{
    m_printer.Change([](auto& state) { state.serialNumber = "SI4A0123456789ABCD"; });
    BYTE serial[19];
    DWORD size = sizeof(serial);
    EXPECT_EQ(EXPORTED(PrGetSerialID)(Name(), serial, &size, nullptr), 18);
    EXPECT_EQ(AsText(CacheKey().GetBinary(L"SerialID_Data")), "SI4A0123456789ABCD");
    EXPECT_EQ(CacheKey().GetBinary(L"SerialID_Kind"), Bytes{0});

    m_printer.Set(sim::Condition::Off);
    EXPECT_EQ(EXPORTED(PrGetSerialID)(Name(), serial, &size, nullptr), 18);
    EXPECT_EQ(Ask(Name(), 19), Answer(18, "SI4A0123456789ABCD", 18, 0));
}

TEST_F(SerialNumber, WithoutAUsableCopyTheReadersFailureStands)
{
    m_printer.Change([](auto& state) { state.serialNumber = "not valid!"; });
    EXPECT_EQ(Ask(Name(), 19), Answer(-60, "", 19, 0xFF));

    CacheKey().SetBinary(L"SerialID_Data", Bytes(20, 'A'));
    CacheKey().SetBinary(L"SerialID_Kind", Bytes{1});
    m_printer.Set(sim::Condition::Busy);
    EXPECT_EQ(Ask(Name(), 19), Answer(-17, "", 19, 0xFF));

    EXPECT_EQ(Ask(L"No Such Printer", 19), Answer(-52, "", 19, 0xFF));
    BYTE serial[20];
    BYTE kind = KIND_UNTOUCHED;
    EXPECT_EQ(EXPORTED(PrGetSerialID)(Name(), serial, nullptr, nullptr), -50);
    EXPECT_EQ(EXPORTED(PrGetSerialID)(Name(), serial, nullptr, &kind), -50);
    EXPECT_EQ(kind, 0xFF);
}

TEST_F(SerialNumber, ABusyAppletAnswerFallsBackToTheStatus)
{
    using namespace std::string_literals;
    struct Case
    {
        const char* printer;
        std::function<void(sim::PrinterState&)> change;
        Answer expected;
    } const cases[] = {
        {"its serial is not valid", [](auto& state) { state.serialNumber = "not valid!"; }, {-61, "", 19, 0xFF}},
        {"its status cannot be decoded", [](auto& state) { state.rawStatus = "nonsense"s; }, {-56, "", 19, 0xFF}},
        // Last, as it fills the cache.
        {"its status is good", [](auto&) {}, {10, "SI4A012345", 11, 1}},
    };
    for (const auto& [printer, change, expected] : cases)
    {
        sim::ResetPrinters();
        m_printer.Change(change);
        m_printer.Answer("cd", "@BDC PS\r\ncd:00:BUSY;\f");
        EXPECT_EQ(Ask(Name(), 19), expected) << printer;
    }
}

TEST_F(SerialNumber, ACacheThatCannotBeWrittenDoesNotChangeTheAnswer)
{
    RemoveDriverFile(sim::USAGE_INFO_LIBRARY);
    EXPECT_EQ(Ask(Name(), 19), Answer(10, "SI4A012345", 11, 1));
    EXPECT_EQ(CacheKey().GetValueSize(L"SerialID_Data"), 0u);
    EXPECT_EQ(std::get<0>(Ask(Name(), 19, true)), -60);
}

TEST_F(SerialNumber, TheCacheAloneAnswersWithoutThePrinter)
{
    const auto failure = [](int result, DWORD size = 19) { return Answer(result, "", size, KIND_UNTOUCHED); };
    EXPECT_EQ(Ask(nullptr, 19, true), failure(-50));
    EXPECT_EQ(Ask(L"No Such Printer", 19, true), failure(-52));
    EXPECT_EQ(Ask(Name(), 19, true), failure(-60));
    CRegistryKey key = CacheKey();
    EXPECT_EQ(Ask(Name(), 19, true), failure(-65));

    key.SetBinary(L"SerialID_Data", AsBytes("CACHED0001"));
    EXPECT_EQ(std::get<0>(Ask(Name(), 19, true)), -60) << "without the kind";
    key.SetBinary(L"SerialID_Kind", Bytes{1});
    EXPECT_EQ(Ask(Name(), 9, true), failure(-59, 10));
    EXPECT_EQ(Ask(Name(), 10, true), Answer(10, "CACHED0001", 10, 1));

    BYTE serial[10];
    BYTE kind = 0;
    DWORD size = sizeof(serial);
    EXPECT_EQ(EXPORTED(PrGetSerialID2)(Name(), serial, nullptr, &kind, TRUE), -59);
    EXPECT_EQ(EXPORTED(PrGetSerialID2)(Name(), nullptr, &size, &kind, TRUE), -51);
    EXPECT_EQ(EXPORTED(PrGetSerialID2)(Name(), serial, &size, nullptr, TRUE), -51);
    EXPECT_TRUE(sim::library::Calls().empty());
}

TEST_F(SerialNumber, SettingSerialDataTellsWhetherThereIsAny)
{
    EXPECT_EQ(EXPORTED(PrSetSerialData)(L"SI4A012345"), 1);
    EXPECT_EQ(EXPORTED(PrSetSerialData)(L""), 0);
    EXPECT_EQ(EXPORTED(PrSetSerialData)(nullptr), 0);
}

// The usage log asks the driver library, which asks the DLL.
class SerialForUsageLog : public StatusWindowTest
{
protected:
    SerialForUsageLog()
    {
        SetProfileValue(L"SampleDriver", nullptr, nullptr);
        // Or the window would fill the cache itself.
        SetProfileValue(m_sample.model, L"DisableCdCmd", L"1");
    }

    bool WindowWritesUsageFile(LPCWSTR name)
    {
        // A window that has counted nothing writes no file.
        if (!OpenReady() || !m_window.Click(IDC_QUEUE_BTN))
            return false;
        Settle();
        return Close() && sim::ReadUsageFile(m_sample.model, name);
    }
};

TEST_F(SerialForUsageLog, TheFileIsNamedAfterTheCachedSerialNumber)
{
    CacheKey().SetBinary(L"SerialID_Data", AsBytes("CACHED0001"));
    CacheKey().SetBinary(L"SerialID_Kind", Bytes{1});
    EXPECT_TRUE(WindowWritesUsageFile(L"WMX_Detail_CACHED0001.xml"));
}

TEST_F(SerialForUsageLog, WithAnEmptyCacheThePrinterIsAsked)
{
    ASSERT_TRUE(CacheKey().IsOpen());
    EXPECT_TRUE(WindowWritesUsageFile(L"WMX_Detail_SI4A012345.xml"));
}
} // namespace
} // namespace test
