#pragma once

// The Nth call of the communication library goes wrong, for N = 1, 2, ... until a run makes fewer calls than that.
// Every answer is then a documented code, the stored settings stay, the next run works, and the process holds what it
// held before the sweep.

#include "comm/transport/kxapi.h"
#include "sim/service/server_process.h"
#include "sim/windows/shared_printer.h"
#include "tests/bench/held_resources.h"
#include "tests/e2e/monitoring_fixture.h"
#include "tests/e2e/pinned_libraries.h"

#include <functional>
#include <set>

namespace test
{
constexpr int LIBRARY_ERROR = -3;

struct Mishap
{
    const char* name;
    void (*arrange)(int n);
};

inline constexpr Mishap MISHAPS[] = {
    {"Error", [](int n) { sim::library::Fail(sim::Kx::Any, LIBRARY_ERROR, sim::Nth(n)); }},
    {"Busy", [](int n) { sim::library::Fail(sim::Kx::Any, KXER_BUSY, sim::Nth(n)); }},
    {"Fault", [](int n) { sim::library::Fault(sim::Kx::Any, sim::Nth(n)); }},
};

inline std::string MishapName(const testing::TestParamInfo<Mishap>& info)
{
    return info.param.name;
}

enum class Route
{
    Local,
    Network, // the same library, speaking SNMP on channel 4
    Service, // a print server's communication service, over RPC
};

inline void ExpectOneOf(const char* function, int result, const std::set<int>& documented)
{
    EXPECT_TRUE(documented.contains(result)) << function << " gave " << result;
}

// The library's own code (a negative number above -50), or one of the device queries'.
inline void ExpectDeviceFailure(int result)
{
    if (result < 0 && result > WMX_DEVICE_NO_NAME)
        return;
    ExpectOneOf("the query", result,
                {WMX_DEVICE_NO_LIBRARY, WMX_DEVICE_NO_CHANNEL, WMX_DEVICE_WRONG_MODEL, WMX_DEVICE_NOT_AVAILABLE,
                 WMX_DEVICE_BUSY, WMX_DEVICE_EXCEPTION});
}

inline bool Grew(const HeldResources& growth)
{
    return growth.handles > 0 || growth.gdiObjects > 0 || growth.heapBlocks > 0 || growth.heapBytes > 0;
}

class FailureSweep : public MonitoringTest, public testing::WithParamInterface<Mishap>
{
protected:
    void Use(Route route)
    {
        if (route == Route::Network)
            m_printer.Connect(sim::Connection::Network);
        if (route == Route::Service)
        {
            m_name = sim::SharedName(m_name);
            m_shares.emplace(m_dll.Module());
            m_service.emplace();
        }
    }

    // `run` checks its own results, and tells whether everything worked. A first sweep warms up every path that a
    // failure takes; after the second the process must hold no more than before it.
    void Sweep(const char* what, const std::function<bool()>& run)
    {
        const HeldResources growth = SweepTwice(what, run);
        if (m_countHeld)
        {
            EXPECT_FALSE(Grew(growth)) << what << " left " << growth;
        }
    }

    HeldResources SweepTwice(const char* what, const std::function<bool()>& run)
    {
        EXPECT_TRUE(run()) << what;
        FailEachCall(what, run);
        // The model's libraries stay for the DLL's lifetime.
        const std::vector<std::wstring> libraries = m_pins.HeldByDll();
        DropTheStandInsState();
        const HeldResources before = HeldResources::Now();
        m_measuring = true;
        FailEachCall(what, run);
        m_measuring = false;
        DropTheStandInsState();
        EXPECT_EQ(m_pins.HeldByDll(), libraries) << what;
        return HeldResources::Now() - before;
    }

    void FailEachCall(const char* what, const std::function<bool()>& run)
    {
        sim::library::ClearRecord();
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
            ASSERT_TRUE(run()) << "the next call does not work";
        }
        EXPECT_GT(n, 3) << what;
    }

    // What the stand-ins keep is theirs: a channel whose closing failed stays open in the communication library, and
    // the usage-information library notes every call until it is asked for them.
    static void DropTheStandInsState()
    {
        const auto close = GetExport<KXCloseChannelFn*>(GetModuleHandleW(sim::COMMUNICATION_LIBRARY), "KXCloseChannel");
        for (const sim::Call& call : sim::library::Calls(sim::Kx::OpenChannel))
        {
            if (close && call.result > 0)
                close(*call.result);
        }
        ForgetUsageInfoCalls();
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

    void SweepMonitoring()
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

    // The status, a command and the device ID: each takes its own way through the library.
    void SweepDeviceQueries()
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
    }

    // These exchange commands as PrSendReceiveD4Command does, and add a cache and the printer's counters.
    void SweepSerialAndUsage()
    {
        const LPCWSTR name = m_name.c_str();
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

    PinnedLibraries m_pins{m_dll.Module()};
    bool m_countHeld = true;
    bool m_measuring = false; // during the second sweep
    std::optional<sim::SharedPrinters> m_shares;
    std::optional<sim::CommunicationService> m_service;
};
} // namespace test
