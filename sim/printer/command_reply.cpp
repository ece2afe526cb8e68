/*
 * Turns the bytes of a command into the simulated printer's answer. ExecuteCommand first screens
 * out a busy printer and a wrong length, then picks a reply by the first two letters; what no
 * branch takes ends as a short verdict. Applet data is made of counting bytes, over which the page
 * counters and the serial number are laid at places that depend on the layout.
 */
#include "sim/printer/replies.h"

#include "comm/transport/kxapi.h"

namespace sim
{
namespace
{
using namespace std::string_literals;

constexpr size_t COMMAND_HEADER_SIZE = 4;
constexpr char DATA_HEADER[] = "@BDC PS\r\n";
constexpr char END[] = ";\f";

constexpr size_t SHORT_SERIAL_LENGTH = 10;
constexpr size_t SERIAL_OFFSET = 31;
constexpr size_t LATER_SERIAL_OFFSET = 46;
constexpr size_t PAGES_OFFSET = 7;
constexpr size_t LATER_PAGES_OFFSET = 18;
constexpr size_t DISCS_OFFSET = 19;
constexpr size_t LATER_DISCS_OFFSET = 34;
constexpr uint8_t FIRST_LATER_LAYOUT = 0x11;
constexpr uint8_t SHORT_HEADER_LAYOUT = 0x29;
constexpr size_t BLOCK_SIZE = 128;

uint32_t ReadWord(const std::string& bytes, size_t offset)
{
    // Low byte first. The casts keep a char of 0x80 or more from being extended with its sign.
    // Both bytes must exist.
    return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
}

// Values wrap after 255, so 300 bytes from 0 end with 43.
std::string Counting(uint32_t first, size_t size)
{
    std::string bytes;
    while (bytes.size() < size)
        bytes += static_cast<char>(first++);
    return bytes;
}

// The short answer to a command: "OK", "NA" or "BUSY".
std::string Verdict(const std::string& letters, const char* word)
{
    // An accepted pe reads pe:01:OK before the end mark. For vi a zero byte follows the colon,
    // which the s suffix keeps from ending the literal; for cd the start is replaced altogether.
    std::string start = letters + ":";
    if (letters == "pe" || letters == "pj" || letters == "rs")
        start += "01:";
    else if (letters == "vi")
        start += "\0:"s;
    else if (letters == "cd")
        start = DATA_HEADER + "cd:00:"s;
    return start + word + END;
}

std::string CartridgeNames(const PrinterState& state)
{
    // An ink without a name still fills its place in the list, so positions keep matching the
    // inks.
    const auto name = [](const Ink& ink) { return ink.cartridgeName.empty() ? "NAVL"s : ink.cartridgeName.str(); };
    return DATA_HEADER + "IA:00;"s + Join(state.inks, ",", name) + END;
}

// Cartridges count from 1; a printer with one cartridge for all inks calls it 0.
std::string CartridgeChip(const PrinterState& state, uint8_t cartridge)
{
    // Both 0 and 1 lead to the first ink, and 3 leads to position 2.
    const size_t position = cartridge == 0 ? 0 : cartridge - 1;
    if (position >= state.inks.size())
        return Verdict("ii", "NA");

    const Ink& ink = state.inks[position];
    return DATA_HEADER + "II:01;PDY:"s + Hex(ink.year) + ";PDM:" + Hex(ink.month) + ";IC1:" + Hex(ink.chipCode1, 4) +
           ";IC2:" + Hex(ink.chipCode2, 4) + ";IK1:" + Hex(ink.code) + ";IK2:" + Hex(ink.color) +
           ";LOG:" + ink.logo.str() + END;
}

void PutCounters(std::string& data, const PageCounters& counters, bool laterLayout)
{
    // A field that would run past the end is left out whole, so the data keeps its length. With 20
    // bytes in the early layout the pages fit (7 + 8 = 15) but the discs do not (19 + 2 = 21).
    const auto put = [&](size_t offset, const std::string& bytes) {
        if (offset + bytes.size() <= data.size())
            data.replace(offset, bytes.size(), bytes);
    };
    const std::string pages = LittleEndian(counters.rear, 4) + LittleEndian(counters.front, 4);
    put(laterLayout ? LATER_PAGES_OFFSET : PAGES_OFFSET,
        laterLayout ? pages + LittleEndian(counters.secondFront, 4) : pages);
    put(laterLayout ? LATER_DISCS_OFFSET : DISCS_OFFSET, LittleEndian(counters.discs, 2));
}

// Header, "cd:00", length, data, "/", layout, end. A printer with a long serial number sends no "/" and no layout.
std::string AppletRecord(const PrinterState& state)
{
    const std::string serial = state.serialNumber.str();
    // A serial number of more than 10 characters also forces the early offsets, whatever
    // appletLayout says.
    const bool hasLayout = serial.size() <= SHORT_SERIAL_LENGTH;
    const size_t offset = hasLayout && state.appletLayout >= FIRST_LATER_LAYOUT ? LATER_SERIAL_OFFSET : SERIAL_OFFSET;

    std::string data = Counting(0, state.appletSize);
    // The serial number's offset doubles as the sign of the later layout, so counters and serial
    // number follow the same one.
    if (state.counters)
        PutCounters(data, *state.counters, offset == LATER_SERIAL_OFFSET);
    if (offset + serial.size() <= data.size())
        data.replace(offset, serial.size(), serial);

    const std::string header = state.appletLayout == SHORT_HEADER_LAYOUT ? "@BDC PS\n" : DATA_HEADER;
    const std::string layout = hasLayout ? "/" + Byte(state.appletLayout) : "";
    // The length covers the data alone, not the layout that follows.
    return header + "cd:00" + LittleEndian(data.size(), 2) + data + layout + END;
}

// Header, "cd:", block number, ":", highest block number, 32-bit length, data, "/", layout, end. Block 0 has no data.
std::string AppletBlock(const PrinterState& state, uint32_t block)
{
    // Block numbers run from 0 up to and including lastAppletBlock.
    if (block > state.lastAppletBlock)
        return Verdict("cd", "NA");

    // The data starts with the block's own number, so neighbouring blocks differ: block 3 begins
    // 3, 4, 5.
    const std::string data = Counting(block, block == 0 ? 0 : BLOCK_SIZE);
    return DATA_HEADER + "cd:"s + LittleEndian(block, 2) + ":" + LittleEndian(state.lastAppletBlock, 2) +
           LittleEndian(data.size(), 4) + data + "/" + Byte(state.appletLayout) + END;
}

void DropJob(PrinterState& state)
{
    state.job.reset();
    // Any other status, such as an error, outlasts the job.
    if (state.status == STATUS_PRINTING)
        state.status = STATUS_IDLE;
}
} // namespace

std::string ExecuteCommand(PrinterState& state, const std::string& command)
{
    const std::string letters = command.substr(0, 2);
    // Comes before the length check, so a busy printer answers BUSY even to a malformed command.
    if (state.condition == Condition::Busy)
        return Verdict(letters, "BUSY");
    // The word at offset 2 counts what follows the 4-byte header: a 5-byte command must hold 1
    // there. Testing the size first keeps ReadWord inside the command and guarantees at least one
    // parameter byte below.
    if (command.size() <= COMMAND_HEADER_SIZE || ReadWord(command, 2) != command.size() - COMMAND_HEADER_SIZE)
        return Verdict(letters, "NA");

    const std::string parameters = command.substr(COMMAND_HEADER_SIZE);
    if (letters == "st")
        return StatusReply(state, KXCH_D4_COMMAND);
    if (letters == "ia")
        return CartridgeNames(state);
    if (letters == "ii")
        return CartridgeChip(state, parameters.back());
    if (letters == "vi" && !state.firmware.empty())
        return "vi:00:" + state.firmware.str() + END;
    // One parameter byte asks for the whole record. Two or more begin with a block number, so
    // ReadWord has both its bytes.
    if (letters == "cd" && state.appletSize != 0)
        return parameters.size() == 1 ? AppletRecord(state) : AppletBlock(state, ReadWord(parameters, 0));
    if (letters == "rs" || letters == "rj")
    {
        DropJob(state);
        return Verdict(letters, "OK");
    }
    return Verdict(letters, letters == "pe" || letters == "pj" || letters == "ex" ? "OK" : "NA");
}
} // namespace sim
