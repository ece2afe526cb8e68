#pragma once

#include "core/base/string.h"
#include "sim/printer/printer_control.h"
#include "sim/service/server_process.h"
#include "sim/windows/shared_printer.h"
#include "tests/support/loaded_dll.h"

namespace test
{
// A caller's buffer that shows what a call wrote: its bytes start as FILL, and so do some beyond its size.
struct CallerBuffer
{
    static constexpr char FILL = '\xEE';
    static constexpr size_t GUARD_SIZE = 16;

    explicit CallerBuffer(DWORD capacity) : size(capacity), bytes(capacity + GUARD_SIZE, FILL) {}
    void* Data() { return bytes.data(); }
    // Up to the last byte that was changed.
    std::string Written() const { return bytes.substr(0, bytes.find_last_not_of(FILL) + 1); }

    DWORD size;
    std::string bytes;
};

// The device queries, put to the four-ink printer. After each case nothing may be left open or loaded.
class DeviceTest : public DllTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(sim::library::OpenChannels(), 0);
        EXPECT_EQ(sim::library::Initializations(), 0);
        EXPECT_FALSE(GetModuleHandleW(L"SAMPLE_KX.DLL"));
    }

    LPCWSTR Name() const { return m_name.c_str(); }

    std::wstring m_name = sim::INKJET_400.name;
    sim::Printer m_printer{sim::INKJET_400.name};
};

enum class DeviceRoute
{
    Local,
    Network,
    Service,
};

// The same over each way to the printer.
class DeviceByRouteTest : public DeviceTest, public testing::WithParamInterface<DeviceRoute>
{
public:
    static auto Routes() { return testing::Values(DeviceRoute::Local, DeviceRoute::Network, DeviceRoute::Service); }
    static std::string RouteName(const testing::TestParamInfo<DeviceRoute>& info)
    {
        constexpr const char* NAMES[] = {"Local", "Network", "Service"};
        return NAMES[static_cast<int>(info.param)];
    }

protected:
    void SetUp() override
    {
        if (GetParam() == DeviceRoute::Network)
            m_printer.Connect(sim::Connection::Network);
        if (GetParam() == DeviceRoute::Service)
        {
            m_name = sim::SharedName(m_name);
            m_shares.emplace(m_dll.Module());
            m_service.emplace();
        }
    }

    // A service that is refused gives way to the local library without a word.
    void TearDown() override
    {
        for (const sim::Call& call : sim::library::Calls())
            ASSERT_EQ(call.processId, m_service ? m_service->Id() : GetCurrentProcessId());
        DeviceTest::TearDown();
    }

private:
    std::optional<sim::SharedPrinters> m_shares;
    std::optional<sim::CommunicationService> m_service;
};
} // namespace test
