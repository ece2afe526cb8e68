// The replies of the simulated printer, byte for byte: every other test takes them on trust.

#include "comm/transport/kxapi.h"
#include "core/base/library_loader.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"

using namespace std::string_literals;

namespace
{
// Talks to the communication library through its exports. The helpers turn an outcome into one
// string: a positive result is the reply's length, while zero or less becomes its decimal text, so
// that tests compare replies and errors alike.
class SimulatedPrinter : public test::DriverTest
{
protected:
    // The members are initialized before this body runs, so the library is already loaded.
    SimulatedPrinter() { Export<KXInitializeFn>("KXInitialize")(); }

    template <typename Function>
    Function* Export(const char* name) const
    {
        return GetExport<Function*>(library.get(), name);
    }

    int Open(uint32_t channel = KXCH_D4_COMMAND) const
    {
        return Export<KXOpenChannelFn>("KXOpenChannel")(KXNAME_PRINTER, "\\\\server\\Sample Inkjet 600", channel);
    }

    std::string Status(uint32_t channel = KXCH_D4_COMMAND) const
    {
        char reply[512];
        int size = sizeof reply;
        const int result = Export<KXGetStatusFn>("KXGetStatus")(Open(channel), reply, &size);
        // The explicit length keeps zero bytes inside the reply, which the binary forms contain.
        return result > 0 ? std::string(reply, result) : std::to_string(result);
    }

    // The command is sent by its length, so it may contain zero bytes. Sending and receiving share
    // one handle.
    std::string Ask(const std::string& command, uint32_t timeoutMs = test::DEADLINE_MS) const
    {
        char reply[512];
        int size = sizeof reply;
        const int handle = Open();
        Export<KXSendFn>("KXSend")(handle, command.data(), command.size());
        const int result = Export<KXReceiveFn>("KXReceive")(handle, reply, &size, timeoutMs);
        return result > 0 ? std::string(reply, result) : std::to_string(result);
    }

    // The base class has already put the driver's files back when this loads one of them.
    const UniqueModule library{LoadLibraryW(sim::DriverFile(sim::COMMUNICATION_LIBRARY).c_str())};
    const sim::Printer printer{sim::INKJET_600.name};
};

// In the binary form the two bytes after the header line give the length of the rest, low byte
// first: 0x42 is 66 bytes. Each field is then a tag, a length and that many bytes. Ink 1 at level
// 5 shows up as \3\1\5, and 0x0102 as \2\1.
TEST_F(SimulatedPrinter, SpeaksThreeStatusForms)
{
    printer.StartPrinting(0x0102);
    printer.SetInk(1, 5);
    printer.SetInk(2, sim::LEVEL_UNRECOGNIZED);
    EXPECT_EQ(Status(), "@BDC ST2\r\n\x42\0"
                        "\1\1\0"
                        "\2\1\5"
                        "\4\1\x11"
                        "\x0D\2\x4B\x3C"
                        "\x0F\x13\3\x0B\0\x50\3\1\5\4\2i\5\3\x5A\6\4\x46\7\5\x28"
                        "\x19\5\0\2\1\0\0"
                        "\x1F\x0ASI6A012345"
                        "\x24\4\0\0\0\0"
                        "\x37\5\2\1\0\2\0"s);

    // The same levels now take two characters each: 5 is written 05, and the unrecognized one CI.
    printer.Change([](auto& state) { state.form = sim::StatusForm::Ascii; });
    EXPECT_EQ(Status(), "@BDC ST\r\nST:00;ER:05;IQ:5005CI5A4628;WR:11;INK:000B,0003,0004,0005,0006,0007;\f");

    printer.Connect(sim::Connection::StatusNumberOnly);
    EXPECT_EQ(Status(KXCH_LOCAL_STATUS_3), "hbm\xFE\1\1\xFF");
}

// A command is two letters, a two-byte length with the low byte first, and that many bytes: ii,
// then 2 and 0, then the two bytes 1 and 2.
TEST_F(SimulatedPrinter, AnswersQueries)
{
    EXPECT_EQ(Ask("vi\1\0\0"s), "vi:00:SI6.1.07;\f");
    EXPECT_EQ(Ask("ii\2\0\1\2"s), "@BDC PS\r\nII:01;PDY:18;PDM:05;IC1:025A;IC2:0001;IK1:03;IK2:01;LOG:KOLVE;\f");

    // The header line takes 9 bytes, and cd:00 with the two-byte length takes 7, so the data
    // starts at 16. Its length is 0x40, so the tail starts at 16 + 64 = 80.
    const std::string record = Ask("cd\1\0\0"s);
    EXPECT_EQ(record.substr(9, 7), "cd:00\x40\0"s);
    EXPECT_EQ(record.substr(16 + 31, 10), "SI6A012345");
    EXPECT_EQ(record.substr(16 + 64), "/\x10;\f");
    // Another layout moves the serial number from offset 31 of the data to offset 46.
    printer.Change([](auto& state) { state.appletLayout = 0x11; });
    EXPECT_EQ(Ask("cd\1\0\0"s).substr(16 + 46, 10), "SI6A012345");

    EXPECT_EQ(Ask("cd\2\0\0\0"s).substr(15, 2), "\0\1"s);
    // The block fills 128 bytes from offset 21, so the tail starts at 149. Its first byte is the 7
    // that was asked for.
    const std::string block = Ask("cd\2\0\7\0"s);
    EXPECT_EQ(block.substr(21, 2), "\7\x08");
    EXPECT_EQ(block.substr(21 + 128), "/\x11;\f");
    EXPECT_EQ(Ask("cd\2\0\1\1"s), "@BDC PS\r\ncd:00:NA;\f");
}

TEST_F(SimulatedPrinter, CanBeBusyLateSilentOrOff)
{
    // A busy printer still answers a command, but with a BUSY reply; only the status call gives an
    // error number.
    printer.Set(sim::Condition::Busy);
    EXPECT_EQ(Status(), "-17");
    EXPECT_EQ(Ask("vi\1\0\0"s), "vi:\0:BUSY;\f"s);

    printer.Set(sim::Condition::Ready);
    printer.Change([](auto& state) { state.replyDelayMs = 300; });
    EXPECT_EQ(Ask("pe\1\0\1"s), "pe:01:OK;\f");
    // An hour's delay can't fit in the 50 ms allowed below, so receiving gives -10.
    printer.Change([](auto& state) { state.replyDelayMs = 3600000; });
    EXPECT_EQ(Ask("pe\1\0\1"s, 50), "-10");

    printer.Set(sim::Condition::Silent);
    EXPECT_EQ(Status(), "0");
    EXPECT_EQ(Ask("pe\1\0\1"s), "-10");

    // Unlike a silent printer, which gives an empty status, one that is off can't even be opened.
    printer.Set(sim::Condition::Off);
    EXPECT_EQ(Open(), -1);
}
} // namespace
