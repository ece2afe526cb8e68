#include "comm/transport/kx_api_ex.h"

#include "core/base/thread.h"
#include "tests/support/printer_fixture.h"

using namespace std::string_literals;
using sim::Connection;
using sim::Kx;

FRESH_PROCESS_PER_CASE;

namespace
{
const std::string STOP = "rs\1\0\1"s;
const std::string EX = "ex\6\0\0\0\0\0\x19\0"s;

struct OpenExchange : CKxApiEx2
{
    explicit OpenExchange(uint32_t channel, KxNameType nameType = KXNAME_PRINTER, LPCWSTR name = sim::INKJET_400.name)
        : CKxApiEx2(nameType, name, channel)
    {
        EXPECT_GT(OpenChannel(), 0);
    }

    std::pair<int, std::string> Ask(const std::string& command)
    {
        Bytes reply{'?'};
        const int result = CommonKXSend(AsBytes(command), reply);
        return {result, std::string(AsText(reply))};
    }
};

using Exchange = test::PrinterTest;

TEST_F(Exchange, GivesReplyOrNothingOrTheLibrarysCode)
{
    {
        OpenExchange exchange(KXCH_D4_COMMAND);
        EXPECT_EQ(exchange.Ask(STOP), std::pair(10, "rs:01:OK;\f"s));
        EXPECT_EQ(sim::library::Calls(Kx::Receive).back().timeoutMs, 5000u);

        const struct
        {
            Kx function;
            int nth, code, result;
        } failures[] = {
            {Kx::Send, 1, -7, -7},    {Kx::Receive, 1, -10, 0}, {Kx::Receive, 1, -17, -17},
            {Kx::Receive, 2, -10, 0}, {Kx::Receive, 2, -3, -3},
        };
        for (const auto& failure : failures)
        {
            sim::library::Fail(failure.function, failure.code, sim::Nth(failure.nth));
            EXPECT_EQ(exchange.Ask(STOP), std::pair(failure.result, ""s)) << failure.code;
        }

        sim::library::Fault(Kx::Receive, sim::Nth(2));
        EXPECT_EQ(exchange.Ask(STOP).first, -99);
        sim::library::Misreport(Kx::Receive, 5000, 5000, sim::Nth(2));
        EXPECT_EQ(exchange.Ask(STOP), std::pair(10, "rs:01:OK;\f"s));
    }
    EXPECT_EQ(sim::library::OpenChannels(), 0);

    Bytes reply;
    EXPECT_EQ(CKxApiEx2(KXNAME_PRINTER, sim::INKJET_400.name, KXCH_D4_COMMAND).CommonKXSend(AsBytes(STOP), reply), -16);
}

TEST_F(Exchange, NoCommandComesBetweenAnotherAndItsReply)
{
    printer.Change([](auto& state) { state.replyDelayMs = 50; });
    OpenExchange first(KXCH_D4_COMMAND), second(KXCH_D4_COMMAND);
    sim::library::ClearRecord();

    const auto askOften = [](OpenExchange& exchange) {
        for (int i = 0; i < 5; ++i)
            exchange.Ask(STOP);
    };
    CWorkerThread other;
    ASSERT_TRUE(other.Start([&] { askOften(second); }));
    askOften(first);
    other.Join();

    const std::vector<sim::Call> calls = sim::library::Calls();
    ASSERT_EQ(calls.size(), 30u);
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i].handle, calls[i - i % 3].handle) << i;
}

TEST_F(Exchange, NetworkReplyIsTheValueOfTheOneBinding)
{
    printer.Connect(Connection::Network);
    OpenExchange exchange(KXCH_SNMP);
    const auto response = [](char status, char index, const std::string& list) {
        const auto length = [&](int more) { return static_cast<char>(list.size() + more); };
        return "\x30"s + length(19) + "\2\1\0\4\1c\xA2"s + length(11) + "\2\1\1\2\1" + status + "\2\1" + index +
               "\x30" + length(0) + list;
    };
    const std::string binding = "\x30\x08\6\1\x2B\4\3?OK";

    const struct
    {
        std::string packet, reply;
        int errorStatus;
    } cases[] = {
        {response(0, 0, binding), "OK", 0},
        {response(2, 0, binding), "", 2},
        {"not SNMP", "", 2},
        {response(0, 1, binding), "", 0},
        {response(0, 0, binding + binding), "", 0},
        {response(0, 0, ""), "", 0},
        {response(0, 0, "\x30\6\6\1\x2B\4\1\0"s), "", 0},
    };
    for (const auto& [packet, reply, errorStatus] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(packet));
        printer.AnswerRaw("rs", packet, 1);
        EXPECT_EQ(exchange.Ask(STOP), std::pair(static_cast<int>(reply.size()), reply));
        EXPECT_EQ(exchange.GetLastSnmpErrorStatus(), errorStatus);
    }
}

TEST_F(Exchange, PrintServerIsKnownByItsAnswerToTheStatusRequest)
{
    Bytes reply;
    printer.Connect(Connection::OlderNetwork);
    OpenExchange exchange(KXCH_SNMP);
    EXPECT_EQ(exchange.CheckPrintServer(), 0);
    EXPECT_EQ(exchange.GetCsicReplacementReset(reply), -1);

    printer.Connect(Connection::Network);
    EXPECT_EQ(exchange.CheckPrintServer(), 1);
    EXPECT_EQ(exchange.GetCsicReplacementReset(reply), 7);

    const std::vector<sim::Command> commands = printer.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].bytes, "st\1\0\1"s);
    EXPECT_EQ(commands[2].bytes, EX);
    EXPECT_EQ(commands[2].form, sim::Command::Form::MibD4);
}

TEST_F(Exchange, PrintServerIsNotAskedLocallyOrWithoutD4)
{
    EXPECT_EQ(OpenExchange(KXCH_D4_COMMAND).CheckPrintServer(), -1);

    printer.Connect(Connection::Network);
    printer.Change([](auto& state) { state.deviceId = "CMD:BDC;MDL:D4;"; });
    EXPECT_EQ(OpenExchange(KXCH_SNMP).CheckPrintServer(), -1);
    EXPECT_TRUE(printer.Sent().empty());
}

TEST_F(Exchange, ReplacementResetIsPlainOnlyOnTheCommandChannel)
{
    printer.Change([](auto& state) { state.channels.push_back({0x10000003, 7}); });
    Bytes reply;
    EXPECT_EQ(OpenExchange(0x10000003).GetCsicReplacementReset(reply), -1);
    EXPECT_EQ(OpenExchange(KXCH_D4_COMMAND).GetCsicReplacementReset(reply), 7);
    EXPECT_EQ(printer.Sent(), std::vector{EX});
}

TEST_F(Exchange, FiveByteFormsEscapeOnlyTheLastByte)
{
    CKxApiEx2 exchange(KXNAME_PRINTER, sim::INKJET_400.name, KXCH_SNMP);
    const std::string command = "\x81\x82\1\0\x80"s;
    EXPECT_EQ(AsText(exchange.BuildNetWkMibD4(AsBytes(command))),
              "\x30\x34\2\1\0\4\6duzuvu\xA0\x27\2\1\1\2\1\0\2\1\0\x30\x1C\x30\x1A\6\x16"
              "\x2B\6\1\4\1\x81\xFD\x59\1\2\2\x2C\1\1\2\1\x81\x82\1\0\x81\0\5\0"s);
    EXPECT_EQ(AsText(exchange.BuildNetWk(AsBytes(command))),
              "\x30\x37\2\1\0\4\6duzuvu\xA0\x2A\2\1\1\2\1\0\2\1\0\x30\x1F\x30\x1D\6\x19"
              "\x2B\6\1\4\1\x81\xFD\x59\1\2\2\x28\1\1\2\x08\x08\0\5\x81\x82\1\0\x81\0\5\0"s);
    for (const std::string& other : {"ia\1\0"s, "ii\2\0\1\3"s})
    {
        EXPECT_TRUE(exchange.BuildNetWk(AsBytes(other)).empty()) << other.size();
        EXPECT_TRUE(exchange.BuildNetWkMibD4(AsBytes(other)).empty()) << other.size();
    }
}

TEST_F(Exchange, CommunityAndEnterpriseComeFromTheDriverKey)
{
    printer.Change([](auto& state) {
        state.Connect(Connection::Network);
        state.community = "second floor";
        state.enterprise = 5000000;
    });
    EXPECT_EQ(OpenExchange(KXCH_SNMP).CheckPrintServer(), 0);

    test::SetDriverText(L"SnmpCommunity", L"second floor");
    test::SetDriverNumber(L"SnmpEnterprise", 5000000);
    EXPECT_EQ(OpenExchange(KXCH_SNMP).CheckPrintServer(), 1);
    EXPECT_EQ(OpenExchange(KXCH_SNMP, KXNAME_PORT, sim::INKJET_400.port).CheckPrintServer(), 1);
}
} // namespace
