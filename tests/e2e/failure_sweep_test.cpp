// The Nth call of the communication library goes wrong, for N = 1, 2, ... until a run makes fewer calls than that.

#include "comm/transport/kxapi.h"
#include "tests/e2e/monitoring_fixture.h"

#include <set>

namespace test
{
namespace
{
constexpr int LIBRARY_ERROR = -3;

struct Mishap
{
    const char* name;
    void (*arrange)(int n);
};

constexpr Mishap MISHAPS[] = {
    {"Error", [](int n) { sim::library::Fail(sim::Kx::Any, LIBRARY_ERROR, sim::Nth(n)); }},
    {"Busy", [](int n) { sim::library::Fail(sim::Kx::Any, KXER_BUSY, sim::Nth(n)); }},
    {"Fault", [](int n) { sim::library::Fault(sim::Kx::Any, sim::Nth(n)); }},
};

void ExpectOneOf(const char* function, int result, const std::set<int>& documented)
{
    EXPECT_TRUE(documented.contains(result)) << function << " gave " << result;
}

// The library's own code, or one of the device queries'.
void ExpectDeviceFailure(int result)
{
    ExpectOneOf("the query", result,
                {LIBRARY_ERROR, KXER_BUSY, WMX_DEVICE_NO_LIBRARY, WMX_DEVICE_NO_CHANNEL, WMX_DEVICE_WRONG_MODEL,
                 WMX_DEVICE_NOT_AVAILABLE, WMX_DEVICE_BUSY, WMX_DEVICE_EXCEPTION});
}

class FailureSweep : public MonitoringTest, public testing::WithParamInterface<Mishap>
{
protected:
    // `run` checks its own results, and tells whether everything worked.
    void Sweep(const char* what, const std::function<bool()>& run)
    {
        ASSERT_TRUE(run()) << what;
        int n = 1;
        for (;; ++n)
        {
            SCOPED_TRACE(testing::Message() << what << ", call " << n);
            const int scripted = sim::library::ScriptedCalls();
            GetParam().arrange(n);
            run();
            sim::library::Heal();
            if (sim::library::ScriptedCalls() == scripted)
                break;
            EXPECT_FALSE(GetModuleHandleW(sim::COMMUNICATION_LIBRARY));
            ASSERT_TRUE(run()) << "the next call does not work";
        }
        EXPECT_GT(n, 3) << what;
    }

    bool Monitor() const
    {
        const int started = Start();
        const int channel = EXPORTED(PrGetChannel)(nullptr);
        const int model = EXPORTED(PrCheckModelID)();
        const StatusAnswer status = GetStatus();
        const int ended = EXPORTED(PrMonitoringEnd)();
        for (const int result : {started, channel, ended})
            ExpectOneOf("a step", result, {WMX_MONITOR_OK, WMX_MONITOR_FAILED});
        ExpectOneOf("PrCheckModelID", model, {WMX_MODEL_SAME, WMX_MODEL_UNREADABLE});
        ExpectOneOf("PrGetStatus", status.result, {WMX_STATUS_DONE, WMX_STATUS_TRY_AGAIN});
        return started == WMX_MONITOR_OK && model == WMX_MODEL_SAME && status.real == 1;
    }
};

INSTANTIATE_TEST_SUITE_P(, FailureSweep, testing::ValuesIn(MISHAPS), [](const auto& info) { return info.param.name; });

TEST_P(FailureSweep, TheMonitoringSequenceRecoversWithItsSettings)
{
    ASSERT_TRUE(Monitor());
    PrinterKey().SetDWORD(L"SoundNotifyEnable", 5);
    const Bytes stored = PrinterKey().GetBinary(L"Status");

    Sweep("monitoring", [&] {
        const bool worked = Monitor();
        EXPECT_EQ(PrinterKey().QueryDWORD(L"SoundNotifyEnable"), 5u);
        EXPECT_EQ(PrinterKey().GetBinary(L"Status"), stored);
        return worked;
    });
}

TEST_P(FailureSweep, TheDeviceQueriesRecover)
{
    const LPCWSTR name = m_name.c_str();
    Sweep("PrGetPrinterStatus2", [&] {
        BYTE* reply = nullptr;
        const int size = EXPORTED(PrGetPrinterStatus2)(name, &reply, nullptr);
        EXPECT_EQ(reply != nullptr, size > 0);
        if (size <= 0)
            ExpectDeviceFailure(size);
        EXPORTED(PrReleasePrinterStatus)(reply);
        return size > 0;
    });
    Sweep("PrSendReceiveD4Command", [&] {
        BYTE* reply = nullptr;
        DWORD size = 0;
        const int result = EXPORTED(PrSendReceiveD4Command)(name, "pj\1\0\1", 5, &reply, &size);
        EXPECT_EQ(std::string(reply, reply + size), result == 0 ? "pj:01:OK;\f" : "");
        if (result != 0)
            ExpectDeviceFailure(result);
        EXPORTED(PrD4ReplyFree)(reply);
        return result == 0;
    });
    Sweep("PrGetDeviceID", [&] {
        char text[512] = {};
        DWORD size = sizeof text;
        const bool read = EXPORTED(PrGetDeviceID)(name, text, &size);
        EXPECT_EQ(strstr(text, "MDL:SI-400") != nullptr, read);
        return read;
    });
    Sweep("PrGetSerialID", [&] {
        // After the first run the cache answers for a printer that does not.
        char serial[WMX_SERIAL_BUFFER_SIZE] = {};
        DWORD size = sizeof serial;
        EXPECT_EQ(EXPORTED(PrGetSerialID)(name, reinterpret_cast<BYTE*>(serial), &size, nullptr), 10);
        return std::string_view(serial, 10) == "SI4A012345";
    });
    Sweep("PrGetPrinterUsage", [&] {
        PrinterUsageInfo usage{};
        DWORD size = sizeof usage;
        const int result = EXPORTED(PrGetPrinterUsage)(name, WMX_INFO_LEVEL, nullptr, &usage, &size);
        ExpectOneOf("PrGetPrinterUsage", result, {WMX_INFO_OK, WMX_INFO_NO_COUNTERS});
        return result == WMX_INFO_OK;
    });
}
} // namespace
} // namespace test
