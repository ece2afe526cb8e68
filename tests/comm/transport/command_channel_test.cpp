#include "comm/transport/command_channel.h"

#include "comm/transport/device_command.h"
#include "core/base/paths.h"
#include "tests/support/message_sink.h"
#include "tests/support/printer_fixture.h"

#include <atomic>
#include <chrono>
#include <filesystem>

using namespace std::string_literals;
using sim::Connection;
using sim::Kx;
using Form = sim::Command::Form;

FRESH_PROCESS_PER_CASE;

namespace
{
constexpr uint32_t TABLE[] = {4, 0x10000005, 0};
constexpr DWORD INTERVAL_MS = 10;

class CommandChannel : public test::PrinterTest
{
protected:
    void Start(bool trustChannelMode = false)
    {
        ASSERT_TRUE(channel.StartBlockingThread(sink.Window(), TABLE, INTERVAL_MS, {}, trustChannelMode));
    }

    void StartOnNetwork(Connection connection, bool trustChannelMode = false)
    {
        printer.Connect(connection);
        Start(trustChannelMode);
        ASSERT_TRUE(test::WaitUntil([&] { return channel.GetPrintServerType() != PRINT_SERVER_UNKNOWN; }));
    }

    CCmdChnlData TakeReply()
    {
        const test::Posted posted = sink.Next();
        const CCmdChnlData record = channel.GetReply().value();
        channel.RemoveFirstReply();
        EXPECT_EQ(posted, (test::Posted{0x414, channel.GetChannelHandle(), record.result}));
        return record;
    }

    // Queues every command; `query` is the form expected of "ia", "cd" and "rj", `chip` that of "ii" and "ex".
    void ExpectAllCommands(Form query, Form chip)
    {
        sim::library::ClearRecord();
        channel.RequestInkReturn();
        channel.RequestDischargePaper();
        channel.RequestStop();
        channel.GetCsicCartridgeInfoIA00();
        channel.GetAppletData();
        EXPECT_TRUE(channel.ResetPrinterRJ(0xA30102, 2, AsBytes("PC\xE9\0"s)));
        EXPECT_TRUE(channel.RequestInkInfoII(6, 2));
        channel.RequestCsicReplacementReset();

        const struct
        {
            std::string bytes;
            Form form;
            std::string replyStart;
        } expected[] = {
            {"pe\1\0\1"s, Form::Plain, "pe:01:"},
            {"pj\1\0\1"s, Form::Plain, "pj:01:"},
            {"rs\1\0\1"s, Form::Plain, "rs:01:"},
            {"ia\1\0\0"s, query, "@BDC PS\r\nIA:00;SI4-BK,SI4-C,SI4-M,SI4-Y;\f"},
            {"cd\1\0\0"s, query, "@BDC PS\r\ncd:00\x40\0\0\1\2"s},
            {"rj\x0A\0\0\2\2\1\xA3\0PC\xE9\0"s, query, "rj:OK;"},
            {"ii\2\0\1\3"s, chip, "@BDC PS\r\nII:01;"},
            {"ex\6\0\0\0\0\0\x19\0"s, chip, "ex:OK;"},
        };
        for (size_t i = 0; i < std::size(expected); ++i)
        {
            SCOPED_TRACE(expected[i].bytes.substr(0, 2));
            const CCmdChnlData record = TakeReply();
            EXPECT_EQ(record.ReplyText().substr(0, expected[i].replyStart.size()), expected[i].replyStart);
            EXPECT_EQ(record.result, static_cast<int>(record.reply.size()));
            EXPECT_EQ(AsText(record.sent), printer.Sent().at(i));
            EXPECT_EQ(printer.Commands().at(i).bytes, expected[i].bytes);
            EXPECT_EQ(printer.Commands().at(i).form, expected[i].form);
        }
        EXPECT_FALSE(channel.GetReply());
    }

    test::MessageSink sink;
    CKxCmdChnl channel{KXNAME_PRINTER, sim::INKJET_400.name};
};

TEST_F(CommandChannel, LocalCommandsArePlain)
{
    Start();
    EXPECT_FALSE(channel.StartBlockingThread(sink.Window(), INTERVAL_MS));
    EXPECT_FALSE(channel.GetThreadHandle());
    ExpectAllCommands(Form::Plain, Form::Plain);
}

TEST_F(CommandChannel, QuolbinGetsTheMibD4Form)
{
    StartOnNetwork(Connection::Network);
    EXPECT_EQ(printer.Commands("st").size(), 1u);
    ExpectAllCommands(Form::MibD4, Form::MibD4);
}

TEST_F(CommandChannel, OtherPrintServersGetTheCountedForm)
{
    StartOnNetwork(Connection::OlderNetwork, true);
    ExpectAllCommands(Form::Counted, Form::Plain);
}

TEST_F(CommandChannel, TrustedModeSavesTheQuestionAndTheTraceHidesTheCommunity)
{
    const std::filesystem::path log = (GetCommonAppDataFolder() + L"\\KOLVE\\WMX3\\WMX4.LOG").GetString();
    std::filesystem::create_directories(log.parent_path());
    SetTraceEnable(true);
    StartOnNetwork(Connection::Network, true);
    EXPECT_EQ(channel.GetPrintServerType(), 1);
    EXPECT_TRUE(printer.Sent().empty());

    channel.GetAppletData();
    TakeReply();
    channel.EndBlockingThread(true);
    const std::string bytes = test::ReadFileBytes(log);
    const std::wstring_view trace(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    EXPECT_NE(trace.find(L"04 06 2A 2A 2A 2A 2A 2A A0"), std::wstring::npos);
}

TEST_F(CommandChannel, FormIsChosenWhenTheRequestIsQueued)
{
    printer.Connect(Connection::Network);
    sim::library::Hold(Kx::OpenChannel);
    Start();
    channel.GetCsicCartridgeInfoIA00();
    sim::library::Heal();
    EXPECT_EQ(AsText(TakeReply().sent), "ia\1\0\0"s);
}

TEST_F(CommandChannel, RequestsWaitForAChannelAndFailuresAreReported)
{
    sim::library::Fail(Kx::OpenChannel, 0, {.times = 3});
    sim::library::Fail(Kx::Send, -7, sim::Nth(1));
    Start();
    channel.RequestStop();
    channel.RequestStop();
    EXPECT_EQ(TakeReply().result, -7);
    EXPECT_EQ(TakeReply().result, 10);
    EXPECT_EQ(sim::library::Calls(Kx::OpenChannel).size(), 4u);
}

TEST_F(CommandChannel, ImpossibleCommandsSendNothing)
{
    StartOnNetwork(Connection::Network, true);
    EXPECT_FALSE(channel.ResetPrinterRJ(1, 2, Bytes(72, 'x')));
    EXPECT_FALSE(channel.ResetPrinterRJ(1, 2, Bytes(36, 0xE9)));
    EXPECT_FALSE(channel.ResetPrinterRJ(1, 2, Bytes(255, 'x')));
    EXPECT_FALSE(channel.RequestInkInfoII(3, 0));
    EXPECT_EQ(TakeReply().result, 0);
    EXPECT_TRUE(printer.Sent().empty());

    EXPECT_TRUE(channel.ResetPrinterRJ(1, 2, Bytes(71, 'x')));
    EXPECT_EQ(TakeReply().ReplyText(), "rj:OK;\f");
}

TEST(DeviceCommand, CartridgeNumbersAndLimits)
{
    const struct
    {
        int inkCount, index, inkCountRemain, cartridge;
    } cases[] = {{1, 5, 1, 1},   {1, 0, 4, 0},  {2, 1, 2, 2},    {11, 10, 11, 11}, {4, 4, 4, -1},
                 {4, -1, 4, -1}, {0, 0, 0, -1}, {10, 0, 10, -1}, {12, 0, 12, -1}};
    for (const auto& [inkCount, index, inkCountRemain, cartridge] : cases)
    {
        EXPECT_EQ(AsText(MakeInkInfoCommand(inkCount, index, inkCountRemain)),
                  cartridge < 0 ? "" : "ii\2\0\1"s + static_cast<char>(cartridge))
            << inkCount << " " << index;
    }
    EXPECT_EQ(MakeJobResetCommand(1, 2, Bytes(246, 'x')).size(), 256u);
    EXPECT_TRUE(MakeJobResetCommand(1, 2, Bytes(247, 'x')).empty());
}

TEST_F(CommandChannel, QueuedRequestsGoOneAnIntervalEachReplyQueuedBeforeItsNotice)
{
    constexpr DWORD INTERVAL = 200;
    constexpr auto SLACK = std::chrono::milliseconds(20);
    ASSERT_EQ(channel.SelectChannel(KXCH_D4_COMMAND, KXMODE_COMMAND), 1);
    ASSERT_GT(channel.OpenChannel(), 0);

    std::vector<std::chrono::steady_clock::time_point> noticed;
    std::vector<std::string> replies;
    std::atomic<size_t> count = 0;
    ASSERT_TRUE(channel.StartBlockingThread(nullptr, INTERVAL, [&](UINT, WPARAM, LPARAM result) {
        noticed.push_back(std::chrono::steady_clock::now());
        const std::optional<CCmdChnlData> reply = channel.GetReply();
        replies.push_back(reply && reply->result == result ? std::string(reply->ReplyText()) : "no reply record");
        channel.RemoveFirstReply();
        ++count;
    }));
    channel.RequestStop();
    channel.RequestInkReturn();
    channel.RequestDischargePaper();

    ASSERT_TRUE(test::WaitUntil([&] { return count == 3; }));
    EXPECT_EQ(replies, (std::vector<std::string>{"rs:01:OK;\f", "pe:01:OK;\f", "pj:01:OK;\f"}));
    for (size_t i = 1; i < noticed.size(); ++i)
        EXPECT_GE(noticed[i] - noticed[i - 1], std::chrono::milliseconds(INTERVAL) - SLACK) << i;
}

TEST_F(CommandChannel, CallbackMayEndItsOwnThread)
{
    ASSERT_EQ(channel.SelectChannel(KXCH_D4_COMMAND, KXMODE_COMMAND), 1);
    const int handle = channel.OpenChannel();
    std::vector<test::Posted> calls;
    ASSERT_TRUE(channel.StartBlockingThread(nullptr, INTERVAL_MS, [&](UINT message, WPARAM wParam, LPARAM lParam) {
        calls.push_back({message, static_cast<int>(wParam), static_cast<int>(lParam)});
        channel.EndBlockingThread(true);
    }));
    channel.RequestStop();

    HANDLE thread = nullptr;
    EXPECT_TRUE(channel.GetThreadHandle(&thread));
    ASSERT_EQ(WaitForSingleObject(thread, test::DEADLINE_MS), WAIT_OBJECT_0);
    EXPECT_EQ(calls, (std::vector<test::Posted>{{0x414, handle, 10}}));
}

TEST_F(CommandChannel, EndCutsThePauseShortAndARestartDropsOldRequests)
{
    constexpr DWORD AN_HOUR = 3600000;
    ASSERT_TRUE(channel.StartBlockingThread(sink.Window(), TABLE, AN_HOUR));
    ASSERT_TRUE(test::WaitUntil([&] { return channel.IsChannelOpen(); }));
    channel.EndBlockingThread(true);

    channel.RequestStop();
    ASSERT_TRUE(channel.StartBlockingThread(sink.Window(), INTERVAL_MS));
    channel.RequestInkReturn();
    EXPECT_EQ(AsText(TakeReply().sent), "pe\1\0\1"s);
}

TEST_F(CommandChannel, EndDoesNotWaitOutASilentPrinter)
{
    printer.Change([](auto& state) {
        state.condition = sim::Condition::Silent;
        state.silenceMs = INFINITE;
    });
    sim::library::Hold(Kx::Receive);
    Start();
    channel.RequestStop();
    ASSERT_TRUE(test::WaitUntil([] { return !sim::library::Calls(Kx::Receive).empty(); }));

    // The receive is held until the channel has asked for its end, however slow the machine is.
    CWorkerThread library;
    ASSERT_TRUE(library.Start([] {
        EXPECT_TRUE(test::WaitUntil([] { return !sim::library::Calls(Kx::ReceiveCancel).empty(); }));
        sim::library::Heal();
    }));
    channel.EndBlockingThread(true);
    EXPECT_FALSE(sink.Take());
    EXPECT_FALSE(channel.GetReply());
}
} // namespace
