#include "comm/transport/kxapi.h"
#include "tests/e2e/device_fixture.h"

#include <filesystem>
#include <set>

namespace
{
using namespace std::string_literals;
namespace library = sim::library;
using sim::Kx;
using test::CallerBuffer;

const std::string PAPER_OUT = "pj\1\0\1"s;
const std::string PAPER_OUT_DONE = "pj:01:OK;\f";

using Outcome = std::pair<int, std::string>;

template <typename Export>
Outcome ExchangeBy(Export exchange, LPCWSTR name, const std::string& command)
{
    auto* block = reinterpret_cast<BYTE*>(1);
    DWORD size = 77;
    const int result = exchange(name, command.data(), command.size(), &block, &size);
    EXPECT_EQ(block != nullptr, size != 0);
    const std::string reply = block ? std::string(reinterpret_cast<char*>(block), size) : "";
    EXPECT_TRUE(!block || block[size] == 0);
    EXPORTED(PrD4ReplyFree)(block);
    return {result, reply};
}

Outcome Exchange(LPCWSTR name, const std::string& command = PAPER_OUT)
{
    return ExchangeBy(EXPORTED(PrSendReceiveD4Command), name, command);
}

using DirectCommand = test::DeviceTest;
using DirectCommandByRoute = test::DeviceByRouteTest;
INSTANTIATE_TEST_SUITE_P(, DirectCommandByRoute, DirectCommandByRoute::Routes(), DirectCommandByRoute::RouteName);

TEST_P(DirectCommandByRoute, CommandArrivesAndItsReplyComesBack)
{
    const bool network = GetParam() == test::DeviceRoute::Network;
    m_printer.Answer("zz", "zz\0\xFF;"s);
    EXPECT_EQ(Exchange(Name(), "zz\1\0\xA3"s), Outcome(0, "zz\0\xFF;"s));
    EXPECT_EQ(m_printer.Commands("zz").at(0).bytes, "zz\1\0\xA3"s);
    EXPECT_TRUE(m_printer.Sent().back().ends_with(network ? "zz\1\0\x81\x23\5\0"s : "zz\1\0\xA3"s));
    EXPECT_EQ(m_printer.Commands("st\1\0\1"s).size(), network ? 1u : 0u);
    EXPECT_EQ(library::Calls(Kx::Receive).back().timeoutMs, network ? 2000u : 20000u);

    EXPECT_EQ(ExchangeBy(EXPORTED(PrGetD4CommandResponse), Name(), PAPER_OUT), Outcome(1, PAPER_OUT_DONE));
}

TEST_P(DirectCommandByRoute, OnlyTheNetworkTriesAgain)
{
    const bool network = GetParam() == test::DeviceRoute::Network;
    m_printer.Answer("pj", "", network ? 5 : 1);
    EXPECT_EQ(Exchange(Name()), Outcome(-10, ""));
    EXPECT_EQ(m_printer.Commands("pj").size(), network ? 3u : 1u);
    EXPECT_EQ(Exchange(Name()), Outcome(0, PAPER_OUT_DONE));
}

TEST_P(DirectCommandByRoute, CountsFromTheLibraryAreNotTrusted)
{
    library::Misreport(Kx::Receive, 5000);
    EXPECT_EQ(Exchange(Name()), Outcome(0, PAPER_OUT_DONE));
}

TEST_P(DirectCommandByRoute, FirmwareVersionIsTheMiddleOfTheReply)
{
    const auto read = EXPORTED(PrGetFirmwareVersion);
    DWORD size = 0;
    EXPECT_TRUE(read(Name(), nullptr, &size));
    EXPECT_EQ(size, 8u);
    EXPECT_EQ(m_printer.Commands("vi").at(0).bytes, "vi\1\0\0"s);

    for (const DWORD capacity : {7, 8, 20})
    {
        CallerBuffer buffer(capacity);
        EXPECT_EQ(read(Name(), buffer.Data(), &buffer.size), capacity >= 8);
        EXPECT_EQ(buffer.Written(), capacity >= 8 ? "SI4.1.07" : "");
        EXPECT_EQ(buffer.size, capacity);
    }
}

TEST_P(DirectCommandByRoute, DeviceIdAndModelTellTheirSize)
{
    const std::string deviceId = "MFG:KOLVE;MDL:Any 1;CLS:PRINTER;";
    m_printer.Change([&](auto& state) { state.deviceId = deviceId; });
    DWORD size = 0;
    EXPECT_TRUE(EXPORTED(PrGetDeviceID)(Name(), nullptr, &size));
    EXPECT_EQ(size, deviceId.size());
    for (const DWORD capacity : {size - 1, size, size + 9})
    {
        CallerBuffer buffer(capacity);
        EXPECT_EQ(EXPORTED(PrGetDeviceID)(Name(), buffer.Data(), &buffer.size), capacity >= size);
        EXPECT_EQ(buffer.Written(), capacity >= size ? deviceId : "");
        EXPECT_EQ(buffer.size, size);
    }

    const auto readModel = EXPORTED(PrGetModelIdByComminication);
    size = 0;
    EXPECT_EQ(readModel(Name(), nullptr, &size), 0);
    EXPECT_EQ(size, 6u);
    std::wstring model(8, L'#');
    size = 5;
    EXPECT_EQ(readModel(Name(), model.data(), &size), 0);
    EXPECT_EQ(readModel(Name(), model.data(), &size), 1);
    EXPECT_EQ(model, L"Any 1\0##"s);
    EXPECT_EQ(size, 6u);
}

TEST_F(DirectCommand, BadArgumentsReachNoPrinter)
{
    const auto exchange = EXPORTED(PrSendReceiveD4Command);
    BYTE* block = nullptr;
    DWORD size = 1;
    EXPECT_EQ(exchange(Name(), nullptr, 1, nullptr, nullptr), -62);
    EXPECT_EQ(Exchange(Name(), "p"), Outcome(-63, ""));
    EXPECT_EQ(exchange(Name(), "pj", 2, nullptr, nullptr), -64);
    EXPECT_EQ(exchange(Name(), "pj", 2, nullptr, &size), -51);
    EXPECT_EQ(Exchange(L""), Outcome(-50, ""));
    EXPECT_EQ(EXPORTED(PrGetD4CommandResponse)(Name(), nullptr, 5, &block, &size), 0);
    EXPECT_FALSE(EXPORTED(PrGetDeviceID)(Name(), nullptr, nullptr));
    EXPECT_FALSE(EXPORTED(PrGetDeviceID)(nullptr, nullptr, &size));
    EXPECT_FALSE(EXPORTED(PrGetFirmwareVersion)(Name(), nullptr, nullptr));
    size = 9;
    EXPECT_EQ(EXPORTED(PrGetModelIdByComminication)(Name(), nullptr, &size), 0);
    EXPECT_TRUE(library::Calls().empty());
}

TEST_F(DirectCommand, ExchangeThatBringsNothingIsNoSuccess)
{
    library::Fail(Kx::Send, 0, sim::Nth(1));
    EXPECT_EQ(Exchange(Name()), Outcome(-60, ""));
    library::Fail(Kx::GetAvailableChannel, 0, sim::Nth(2));
    EXPECT_EQ(Exchange(Name()), Outcome(-60, ""));
    library::Fault(Kx::Receive, sim::Nth(1));
    EXPECT_EQ(Exchange(Name()), Outcome(-99, ""));
    library::Fault(Kx::Receive, sim::Nth(2));
    EXPECT_EQ(Exchange(Name()), Outcome(-60, ""));
    for (const auto connection : {sim::Connection::StatusNumberOnly, sim::Connection::OlderNetwork})
    {
        m_printer.Connect(connection);
        EXPECT_EQ(Exchange(Name()), Outcome(-60, ""));
    }
    EXPECT_EQ(ExchangeBy(EXPORTED(PrGetD4CommandResponse), Name(), PAPER_OUT), Outcome(0, ""));
}

TEST_F(DirectCommand, NetworkChannelThatFailsTheProbeGivesWayToTheLocalOne)
{
    m_printer.Change([](auto& state) {
        state.channels = {{KXCH_D4_COMMAND, 3}, {KXCH_SNMP, 0x8003}};
        state.answersMibD4 = false;
    });
    EXPECT_EQ(Exchange(Name()), Outcome(0, PAPER_OUT_DONE));
    EXPECT_EQ(library::Calls(Kx::OpenChannel).at(0).channel, 4u);
    EXPECT_EQ(m_printer.Sent().back(), PAPER_OUT);

    m_printer.Change([](auto& state) { state.channels[0].mode = 0x8003; });
    EXPECT_EQ(Exchange(Name()), Outcome(-60, ""));
}

TEST_F(DirectCommand, NetworkCommandMustFitTheIdentifier)
{
    test::SetDriverNumber(L"SnmpEnterprise", 300);
    m_printer.Change([](auto& state) {
        state.Connect(sim::Connection::Network);
        state.enterprise = 300;
    });
    EXPECT_EQ(Exchange(Name(), std::string(113, 'z')), Outcome(0, "zz:NA;\f"));
    EXPECT_EQ(Exchange(Name(), std::string(112, 'z') + '\x80'), Outcome(-60, ""));
    EXPECT_EQ(m_printer.Commands("zz").size(), 1u);
}

// A response with this error status and a binding for each value.
std::string Response(char errorStatus, std::initializer_list<std::string> values)
{
    const auto element = [](char tag, const std::string& content) { return tag + (char(content.size()) + content); };
    std::string bindings;
    for (const std::string& value : values)
        bindings += element(0x30, "\6\1\x2B" + element(4, value));
    const std::string pdu = "\2\1\1\2\1"s + errorStatus + "\2\1\0"s + element(0x30, bindings);
    return element(0x30, "\2\1\0\4\6duzuvu"s + element('\xA2', pdu));
}

TEST_F(DirectCommand, ReplyIsTheLastValueOfACleanResponse)
{
    m_printer.Connect(sim::Connection::Network);
    m_printer.AnswerRaw("pj", Response(2, {"-error"}), 1);
    m_printer.AnswerRaw("pj", Response(0, {"-"}), 1);
    m_printer.AnswerRaw("pj", Response(0, {"-first", "-second", "-"}), 1);
    EXPECT_EQ(Exchange(Name()), Outcome(0, "second"));
}

TEST_F(DirectCommand, CommunityStaysOutOfTheTrace)
{
    const std::filesystem::path log = m_dll.ReloadTracing();
    m_printer.Connect(sim::Connection::Network);
    EXPECT_EQ(Exchange(Name()).first, 0);

    std::string text = test::ReadFileBytes(log);
    std::erase(text, '\0');
    for (const char* line : {"*** SEND(packet) ***", "*** RECIEVE(packet) ***", "pj:01:OK;"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    for (const char* secret : {"duzuvu", "64 75 7A"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

TEST_F(DirectCommand, FirmwareRefusalsAndScrapsAreNoVersion)
{
    const std::pair<std::string, std::optional<DWORD>> cases[] = {
        {"vi:\0:NA;\f"s, {}}, {"vi:\0:BUSY;\f"s, {}}, {"vi:00:;", {}}, {"", {}}, {"vi:00:;\f", 0}};
    for (const auto& [reply, length] : cases)
    {
        m_printer.Answer("vi", reply, 1);
        DWORD size = 77;
        EXPECT_EQ(EXPORTED(PrGetFirmwareVersion)(Name(), nullptr, &size), length.has_value()) << reply;
        EXPECT_EQ(size, length.value_or(77));
    }
}

TEST_F(DirectCommand, OnlyTheModelQueryHeedsTheLibrarysRefusal)
{
    m_printer.Change([](auto& state) { state.local = 1; });
    wchar_t model[20] = L"stale";
    DWORD size = std::size(model);
    EXPECT_EQ(EXPORTED(PrGetModelIdByComminication)(Name(), model, &size), 0);
    EXPECT_STREQ(model, L"");
    EXPECT_EQ(Exchange(Name()).first, 0);
    EXPECT_TRUE(EXPORTED(PrGetDeviceID)(Name(), nullptr, &size));

    m_printer.Change([](auto& state) {
        state.local = 0;
        state.deviceId = "MFG:KOLVE;";
    });
    size = 0;
    EXPECT_EQ(EXPORTED(PrGetModelIdByComminication)(Name(), nullptr, &size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(EXPORTED(PrGetModelIdByComminication)(Name(), model, nullptr), 0);
}

TEST_F(DirectCommand, RegionComesFromTheLanguageModule)
{
    const auto read = EXPORTED(PrGetREGION);
    wchar_t region[8] = {};
    DWORD size = 0;
    EXPECT_EQ(read(Name(), nullptr, &size), -6);
    EXPECT_EQ(read(Name(), region, &size), 1);
    EXPECT_STREQ(region, L"W");
    EXPECT_EQ(read(Name(), region, nullptr), 0);
    EXPECT_EQ(read(nullptr, region, &size), -1);
    EXPECT_EQ(read(L"No such printer", region, &size), -1);
    EXPECT_TRUE(library::Calls().empty());
}

std::set<HGLOBAL> g_blocks;

HGLOBAL WINAPI NoteAllocation(UINT flags, SIZE_T size)
{
    return *g_blocks.insert(GlobalAlloc(flags, size)).first;
}

HGLOBAL WINAPI NoteRelease(HGLOBAL block)
{
    EXPECT_EQ(g_blocks.erase(block), 1u);
    return GlobalFree(block);
}

TEST_F(DirectCommand, EveryBlockIsFreedByItsReleaseExport)
{
    const sim::ImportRedirect allocations(m_dll.Module(), "GlobalAlloc", &NoteAllocation);
    const sim::ImportRedirect releases(m_dll.Module(), "GlobalFree", &NoteRelease);
    BYTE* reply = nullptr;
    BYTE* status = nullptr;
    EXPECT_EQ(EXPORTED(PrGetD4CommandResponse)(Name(), PAPER_OUT.data(), 5, nullptr, nullptr), 1);
    EXPECT_EQ(EXPORTED(PrGetD4CommandResponse)(Name(), PAPER_OUT.data(), 5, &reply, nullptr), 1);
    EXPECT_GT(EXPORTED(PrGetPrinterStatus2)(Name(), &status, nullptr), 0);
    EXPECT_EQ(g_blocks, (std::set<HGLOBAL>{reply, status}));

    EXPORTED(PrD4ReplyFree)(reply);
    EXPORTED(PrReleasePrinterStatus)(status);
    EXPECT_TRUE(g_blocks.empty());
}
} // namespace
