#include "comm/direct/fy08_printer.h"

#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/base/scope_exit.h"
#include "sim/printer/printer_control.h"
#include "tests/support/driver_fixture.h"

namespace
{
using namespace std::string_literals;

// The result, the bytes that were written, and the kind.
using Serial = std::tuple<int, std::string, int>;
const Serial FROM_STATUS{10, "SI4A012345", 1};

class SerialReader : public test::DriverTest
{
protected:
    SerialReader() { CreatePrinterDependInfoManager(sim::INKJET_400.name); }
    ~SerialReader() override { DestroyPrinterDependInfoManager(); }

    Serial Read()
    {
        std::string buffer(19, '#');
        DWORD size = 19;
        BYTE kind = 77;
        const int result = m_reader.GetSerialID(sim::INKJET_400.name, buffer.data(), &size, &kind);
        EXPECT_EQ(size, result > 0 ? result + 1u : 19u);
        return {result, buffer.substr(0, buffer.find('#')), kind};
    }

    CFY08Printer m_reader;
    sim::Printer m_printer{sim::INKJET_400.name};
};

// 64 bytes with one serial number at 31 and another at 46.
std::string Record(const std::string& trailer, const std::string& first = "FIRST67890")
{
    return "@BDC PS\r\ncd:00\x40\0"s + std::string(31, '\0') + first + "abcdeLATER67890" + "12345678" + trailer;
}

TEST_F(SerialReader, TrailerOfTheRecordTellsWhereTheSerialNumberLies)
{
    const std::pair<std::string, Serial> cases[] = {
        {Record("/\x10;\f"), {10, "FIRST67890", 1}},
        {Record("/\x11;\f"), {10, "LATER67890", 1}},
        {Record("/\xF0;\f"), {10, "LATER67890", 1}},
        {Record(";\f"), {18, "FIRST67890abcdeLAT", 0}},
        {Record("/"), {10, "FIRST67890", 1}},
        {Record("").substr(0, 16 + 41), {10, "FIRST67890", 1}},
        {Record("").substr(0, 16 + 40), FROM_STATUS},
        {Record("/\x10;\f", "FIRST6789x"), FROM_STATUS},
        {"cd:00:BUSY;\f", FROM_STATUS},
        {"", FROM_STATUS},
    };
    for (const auto& row : cases)
    {
        m_printer.Answer("cd", row.first, 1);
        EXPECT_EQ(Read(), row.second) << &row - cases;
    }
}

TEST_F(SerialReader, SimulatedPrinterAnswersInEachForm)
{
    m_printer.Connect(sim::Connection::Network);
    m_printer.Change([](auto& state) {
        state.rawStatus = "@BDC ST\r\nST:04;\f";
        state.appletLayout = 0x12;
    });
    EXPECT_EQ(Read(), Serial(10, "SI4A012345", 1));
    m_printer.Change([](auto& state) { state.serialNumber = "ABCDEFGHIJ01234567"; });
    EXPECT_EQ(Read(), Serial(18, "ABCDEFGHIJ01234567", 0));
}

TEST_F(SerialReader, WithoutASerialNumberTheReasonIsGiven)
{
    m_printer.Change([](auto& state) { state.serialNumber = "SI4a012345"; });
    EXPECT_EQ(Read(), Serial(-60, "", 0xFF));
    const std::pair<std::string, int> cases[] = {
        {"cd:00:BUSY;\f", -61}, {"cd:00:NA;\f", -60}, {"cd:00\0\0"s, -60}, {"cd:00\1", -60}, {"", -10}};
    for (const auto& [reply, error] : cases)
    {
        m_printer.Answer("cd", reply, 1);
        EXPECT_EQ(Read(), Serial(error, "", 0xFF)) << reply;
    }
    m_printer.Change([](auto& state) { state.rawStatus = "nonsense"; });
    EXPECT_EQ(Read(), Serial(-56, "", 0xFF));

    sim::library::ClearRecord();
    m_printer.Set(sim::Condition::Busy);
    EXPECT_EQ(Read(), Serial(-17, "", 0xFF));
    m_printer.Set(sim::Condition::Silent);
    EXPECT_EQ(Read(), Serial(-60, "", 0xFF));
    EXPECT_TRUE(m_printer.Commands().empty());
}

TEST_F(SerialReader, ProfileCanForbidTheCommand)
{
    GetApp().m_nDisableCdCmd = 1;
    const ScopeExit allow([] { GetApp().m_nDisableCdCmd = 0; });
    EXPECT_EQ(Read(), FROM_STATUS);
    EXPECT_TRUE(m_printer.Commands().empty());
}

TEST_F(SerialReader, ArgumentsAreCheckedBeforeThePrinterIsAsked)
{
    char buffer[19];
    DWORD size = 18;
    EXPECT_EQ(m_reader.GetSerialID(nullptr, buffer, &size, nullptr), -50);
    EXPECT_EQ(m_reader.GetSerialID(sim::INKJET_400.name, buffer, nullptr, nullptr), -50);
    EXPECT_EQ(m_reader.GetSerialID(sim::INKJET_400.name, buffer, &size, nullptr), -59);
    EXPECT_EQ(size, 19u);
    EXPECT_EQ(m_reader.GetSerialID(sim::INKJET_400.name, nullptr, &size, nullptr), -59);
    EXPECT_TRUE(sim::library::Calls().empty());
}
} // namespace
