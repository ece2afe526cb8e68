#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"
#include "tests/e2e/device_fixture.h"

namespace
{
using namespace std::string_literals;
using test::CallerBuffer;

constexpr DWORD UNSET = 77;
const std::string HEADER_COMMAND = "cd\2\0\0\0"s;
const std::string REFUSAL = "@BDC PS\r\ncd:00:BUSY;\f";

std::string Counting(int first, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(first + i);
    return bytes;
}

// What the simulated printer holds.
const std::string RECORD = Counting(0, 31) + "SI4A012345" + Counting(41, 23);

std::string Blocks(int first, int count)
{
    return count == 0 ? "" : Counting(first, 128) + Blocks(first + 1, count - 1);
}

using Applet = test::DeviceTest;
using AppletByRoute = test::DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, AppletByRoute, AppletByRoute::Routes(), AppletByRoute::RouteName);

TEST_P(AppletByRoute, SizesAreProbedAndThenBothPartsRead)
{
    DWORD size = 0, exSize = 0, id = UNSET, exId = UNSET;
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(Name(), nullptr, &size, nullptr, &exSize, 2, &id));
    EXPECT_EQ(std::tuple(size, exSize, id), std::tuple(64u, 1024u, UNSET));
    size = exSize = 0;
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo2)(Name(), nullptr, &size, nullptr, &exSize, 2, &id, &exId));
    EXPECT_EQ(std::tuple(size, exSize, id, exId), std::tuple(64u, 1024u, 8u, UNSET));

    CallerBuffer record(70), expansion(1100);
    EXPECT_TRUE(
        EXPORTED(PrGetAppletInfo)(Name(), record.Data(), &record.size, expansion.Data(), &expansion.size, 2, &id));
    EXPECT_EQ(record.Written(), RECORD);
    EXPECT_EQ(expansion.Written(), Blocks(0x91, 8));
    EXPECT_EQ(std::tuple(record.size, expansion.size, id), std::tuple(70u, 1024u, 7u));

    record = CallerBuffer(64);
    expansion = CallerBuffer(1024);
    sim::library::ClearRecord();
    EXPECT_TRUE(EXPORTED(PrGetAppletInfo2)(Name(), record.Data(), &record.size, expansion.Data(), &expansion.size, 9,
                                           &id, &exId));
    EXPECT_EQ(record.Written(), RECORD);
    EXPECT_EQ(expansion.Written(), Blocks(0xF9, 8));
    EXPECT_EQ(std::tuple(id, exId), std::tuple(8u, 7u));
    EXPECT_EQ(m_printer.Commands("cd").back().bytes, "cd\2\0\0\1"s);
    EXPECT_EQ(sim::library::Calls(sim::Kx::OpenChannel).size(), 2u) << "one channel serves all blocks";
}

TEST_P(AppletByRoute, RunOfBlocksIsProbedAndRead)
{
    const auto read = EXPORTED(PrGetAppletInfoExBlock);
    m_printer.Change([](auto& state) { state.lastAppletBlock = 4; });
    DWORD size = 0, id = UNSET;
    EXPECT_FALSE(read(Name(), 2, 3, &size, nullptr, &id));
    EXPECT_EQ(size, 384u);

    CallerBuffer buffer(400);
    EXPECT_TRUE(read(Name(), 2, 3, &buffer.size, buffer.Data(), &id));
    EXPECT_EQ(buffer.Written(), Blocks(2, 3));
    EXPECT_EQ(std::tuple(buffer.size, id), std::tuple(384u, 7u));
}

TEST_F(Applet, ExpansionIdsCoverTheBlocksWithoutAGap)
{
    const DWORD counts[] = {0, 0x90, 8, 0x18, 8, 0x28, 8, 8, 8, 8, 0};
    for (DWORD exId = 0, first = 1; exId < std::size(counts); first += counts[exId++])
    {
        DWORD size = 0;
        EXPECT_FALSE(EXPORTED(PrGetAppletInfo2)(Name(), nullptr, nullptr, nullptr, &size, exId, nullptr, nullptr));
        EXPECT_EQ(size, counts[exId] * 128) << exId;

        // A buffer for one block gets the first, and the size tells how far the read came.
        CallerBuffer buffer(200);
        EXPECT_FALSE(
            EXPORTED(PrGetAppletInfo2)(Name(), nullptr, nullptr, buffer.Data(), &buffer.size, exId, nullptr, nullptr));
        EXPECT_EQ(buffer.Written(), Blocks(first, size ? 1 : 0)) << exId;
        EXPECT_EQ(buffer.size, size ? 128u : 200u);
    }
}

TEST_F(Applet, LayoutVersionGivesTheDataIds)
{
    const DWORD cases[][3] = {{0x08, 3, 2},   {0x09, 6, 5},     {0x11, 10, 9},   {0x12, 12, 11},
                              {0x13, 14, 13}, {0x29, 4, UNSET}, {0x14, 1, UNSET}};
    for (const auto& [layout, recordId, expansionId] : cases)
    {
        m_printer.Change([&](auto& state) { state.appletLayout = layout; });
        CallerBuffer record(64), expansion(1024);
        DWORD id = UNSET, exId = UNSET;
        EXPECT_TRUE(EXPORTED(PrGetAppletInfo2)(Name(), record.Data(), &record.size, expansion.Data(), &expansion.size,
                                               2, &id, &exId));
        EXPECT_EQ(std::tuple(id, exId), std::tuple(recordId, expansionId)) << layout;
        EXPECT_TRUE(record.Written().starts_with(Counting(0, 31))) << layout;
    }
}

TEST_F(Applet, RecordCountsForMoreThanItsExpansion)
{
    const auto read = [this](DWORD capacity) {
        CallerBuffer record(capacity), expansion(1024);
        DWORD id = UNSET;
        const BOOL done =
            EXPORTED(PrGetAppletInfo)(Name(), record.Data(), &record.size, expansion.Data(), &expansion.size, 2, &id);
        return std::tuple(done, record.size, expansion.size, id);
    };
    EXPECT_EQ(read(63), std::tuple(FALSE, 64u, 1024u, UNSET));
    m_printer.Answer("cd\1", "@BDC PS\r\ncd:00\1\0x/\x29;\f"s, 1);
    EXPECT_EQ(read(64), std::tuple(TRUE, 64u, 1024u, 4u));
    CallerBuffer small(63);
    DWORD exSize = 0, id = 0;
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo2)(Name(), small.Data(), &small.size, nullptr, &exSize, 2, &id, nullptr));
    EXPECT_TRUE(m_printer.Commands("cd\2").empty());

    m_printer.Answer(HEADER_COMMAND, REFUSAL, 1);
    EXPECT_EQ(read(64), std::tuple(TRUE, 64u, 0u, 8u));
    m_printer.Answer("cd\2\0\x93"s, REFUSAL, 1);
    EXPECT_EQ(read(64), std::tuple(TRUE, 64u, 256u, 7u));
}

TEST_F(Applet, RecordThatIsRefusedOrCutShortIsNotCopied)
{
    for (const std::string& reply : {REFUSAL, "@BDC PS\r\ncd:00\2\0ab:NA;\f"s, "@BDC PS\r\ncd:00\x09\0abcd/\x10;\f"s,
                                     "@BDC PS\r\ncd:00\1"s, "ab"s, ""s})
    {
        m_printer.Answer("cd", reply, 2);
        CallerBuffer buffer(100);
        DWORD id = 0;
        EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(Name(), buffer.Data(), &buffer.size, nullptr, nullptr, 0, &id));
        EXPECT_FALSE(
            EXPORTED(PrGetAppletInfo2)(Name(), buffer.Data(), &buffer.size, nullptr, nullptr, 0, &id, nullptr));
        EXPECT_EQ(buffer.Written(), "") << reply;
        EXPECT_EQ(buffer.size, reply.empty() ? 0u : 100u);
    }
}

TEST_F(Applet, RunOfBlocksMustLieWithinThePrintersAndTheBuffer)
{
    const auto read = [this](DWORD first, DWORD count) {
        CallerBuffer buffer(300);
        const BOOL done = EXPORTED(PrGetAppletInfoExBlock)(Name(), first, count, &buffer.size, buffer.Data(), nullptr);
        return std::tuple(done, buffer.size, buffer.Written().size());
    };
    EXPECT_EQ(read(0xFF, 3), std::tuple(FALSE, 0u, 0u));
    EXPECT_EQ(read(3, 0xFFFFFFFF), std::tuple(FALSE, 0u, 0u));
    EXPECT_EQ(read(1, 3), std::tuple(FALSE, 300u, 256u));

    m_printer.Answer("cd\2\0\2"s, REFUSAL, 1);
    EXPECT_EQ(read(1, 2), std::tuple(FALSE, 0u, 128u));
    m_printer.Answer("cd\2\0\1"s, std::string(148, 'x'), 1);
    EXPECT_EQ(read(1, 2), std::tuple(FALSE, 300u, 0u));
    m_printer.Answer(HEADER_COMMAND, std::string(16, 'x'), 1);
    EXPECT_EQ(read(1, 2), std::tuple(FALSE, 0u, 0u));

    // Without a header the blocks are read all the same, but a number beyond 16 bits is not taken for another.
    m_printer.Answer(HEADER_COMMAND, "");
    EXPECT_EQ(read(1, 2), std::tuple(TRUE, 256u, 256u));
    EXPECT_EQ(read(0x10001, 1), std::tuple(FALSE, 0u, 0u));
}

TEST_F(Applet, SomeCallsNeedNoPrinter)
{
    DWORD size = 0, id = 0;
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(nullptr, nullptr, &size, nullptr, nullptr, 0, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(Name(), nullptr, nullptr, nullptr, nullptr, 0, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(Name(), nullptr, &size, nullptr, nullptr, 0, nullptr));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo)(Name(), nullptr, &size, nullptr, nullptr, 1, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo2)(nullptr, nullptr, nullptr, nullptr, nullptr, 0, &id, &id));
    EXPECT_TRUE(EXPORTED(PrGetAppletInfo2)(Name(), nullptr, nullptr, nullptr, nullptr, 0, &id, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfoExBlock)(Name(), 0, 1, &size, nullptr, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfoExBlock)(Name(), 1, 0, &size, nullptr, &id));
    EXPECT_FALSE(EXPORTED(PrGetAppletInfoExBlock)(Name(), 1, 1, nullptr, nullptr, &id));

    CString key;
    ASSERT_EQ(AddMonitoringTarget(Name(), false, key), TARGET_OK);
    CRegistryKey(HKEY_CURRENT_USER, key, OPEN_OR_CREATE_KEY).SetDWORD(L"AppletSize", 600);
    EXPECT_FALSE(EXPORTED(PrGetAppletInfo2)(Name(), nullptr, &size, nullptr, nullptr, 0, &id, nullptr));
    EXPECT_EQ(size, 600u);
    EXPECT_TRUE(sim::library::Calls().empty());
}
} // namespace
