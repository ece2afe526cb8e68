#pragma once

#include "sim/printer/fixed_list.h"
#include "sim/printer/printer_codes.h"

#include <optional>

namespace sim
{
enum class Condition
{
    Ready,
    Busy,   // KXGetStatus gives KXER_BUSY, and commands are answered with "BUSY"
    Silent, // KXGetStatus gives 0, and commands get no answer
    Off,    // every call about the printer fails
};

enum class Connection
{
    Local,           // channel 0x10000005, mode 7
    Network,         // channel 4, mode 0x8007; answers the MIB D4 form and the counted form
    OlderNetwork,    // channel 4, mode 7; refuses the MIB D4 form
    StatusNumberOnly // channel 0x2000001, mode 4; the "hbm" form, and no commands
};

// The form of status replies on every channel but 0x2000001.
enum class StatusForm
{
    Binary,
    Ascii,
};

struct Channel
{
    uint32_t number = 0;
    uint16_t mode = 0;
};

struct Ink
{
    uint8_t code = 0;
    uint8_t color = 0;
    uint8_t level = 100;         // percent, or an InkLevel
    std::optional<uint8_t> info; // when the first ink has it, the entries are four bytes long

    FixedText<24> cartridgeName; // for "ia"; empty gives "NAVL"

    // The cartridge's chip, for "ii".
    uint16_t chipCode1 = 0;
    uint16_t chipCode2 = 0;
    uint8_t year = 24;
    uint8_t month = 5;
    FixedText<24> logo = GENUINE_LOGO;
};

struct MaintenanceBox
{
    uint8_t number = 0;
    uint8_t state = 0;
};

struct Job
{
    uint32_t id = 0;
    FixedText<40> host{};
};

// What has been printed from each source. All ones stand for a counter that the printer does not keep.
struct PageCounters
{
    uint32_t rear = 0;
    uint32_t front = 0;
    uint32_t secondFront = 0; // only in the later layouts
    uint16_t discs = 0;
};

// All that one printer is. Empty lists and absent values are left out of its status replies.
struct PrinterState
{
    static constexpr size_t MAX_INKS = 24;
    static constexpr size_t MAX_REPLY = 2048;

    // Sets the channels that go with a kind of connection.
    void Connect(Connection connection);

    FixedText<64> port;
    FixedText<64> model;                    // "MDL:" of the device ID
    FixedText<64> commandSets = "BDC,D4";   // "CMD:" of the device ID
    std::optional<FixedText<512>> deviceId; // in place of the whole device ID
    FixedText<32> serialNumber;             // 10 or 18 characters
    FixedText<32> firmware;                 // empty: "vi" is not available
    int local = 0;                          // the result of KXGetLocal

    Condition condition = Condition::Ready;
    FixedList<Channel, 8> channels;
    bool answersMibD4 = true;
    FixedText<64> community = "duzuvu"; // requests of another community get no answer
    uint32_t enterprise = 32473;
    uint32_t replyDelayMs = 0; // how long after a command its reply can be received
    // With no reply on its way, KXReceive gives up after this or the caller's time-out, whichever is shorter.
    uint32_t silenceMs = 100;

    StatusForm form = StatusForm::Binary;
    uint8_t status = STATUS_IDLE;
    std::optional<uint8_t> error;
    FixedList<uint8_t, 24> warnings;
    FixedList<Ink, MAX_INKS> inks;
    FixedList<MaintenanceBox, 4> boxes;
    FixedList<uint8_t, 4> tanks; // a percentage or an InkLevel each
    std::optional<Job> job;
    bool cancelled = false;
    std::optional<uint8_t> statusDetail;
    std::optional<uint8_t> fatalError;
    std::optional<uint16_t> paperPath;
    std::optional<uint8_t> paperSource;
    std::optional<uint32_t> logoResult = 0; // ThirdPartyBit and RefilledBit
    std::optional<uint32_t> cartridgeFlags;
    FixedText<256> extraFields;                    // appended to the fields as they are
    std::optional<FixedText<MAX_REPLY>> rawStatus; // in place of the whole reply
    uint8_t statusNumber = 1;                      // all that the "hbm" form reports

    // "cd". Byte i of the applet record is i, except where the serial number and the counters lie; byte i of
    // expansion block n is n + i.
    uint16_t appletSize = 64; // 0: "cd" is not available
    uint8_t appletLayout = 0x10;
    uint16_t lastAppletBlock = 0x100;
    std::optional<PageCounters> counters;
};
} // namespace sim
