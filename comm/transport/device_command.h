#pragma once

// The commands that a printer executes: two letters, a 16-bit little-endian parameter length, and the parameters.

#include "core/base/bytes.h"

#include <cstdint>
#include <string_view>

constexpr uint8_t COMMAND_INK_RETURN[] = {'p', 'e', 1, 0, 1};
constexpr uint8_t COMMAND_DISCHARGE_PAPER[] = {'p', 'j', 1, 0, 1};
constexpr uint8_t COMMAND_STOP[] = {'r', 's', 1, 0, 1};
constexpr uint8_t COMMAND_CARTRIDGE_CODES[] = {'i', 'a', 1, 0, 0};
constexpr uint8_t COMMAND_APPLET_DATA[] = {'c', 'd', 1, 0, 0};
constexpr uint8_t COMMAND_STATUS[] = {'s', 't', 1, 0, 1};
constexpr uint8_t COMMAND_FIRMWARE_VERSION[] = {'v', 'i', 1, 0, 0};
constexpr uint8_t COMMAND_REPLACEMENT_RESET[] = {'e', 'x', 6, 0, 0, 0, 0, 0, 0x19, 0};

// How a printer's reply to a command begins when the printer has carried the command out, and when it turns it down.
// The printer may answer in either letter case.
constexpr std::string_view REPLY_INK_RETURN_DONE = "pe:01:";
constexpr std::string_view REPLY_DISCHARGE_PAPER_DONE = "pj:01:";
constexpr std::string_view REPLY_STOP_DONE = "rs:01:";
constexpr std::string_view REPLY_JOB_RESET_DONE = "rj:OK;";
constexpr std::string_view REPLY_JOB_RESET_NOT_AVAILABLE = "rj:NA;";
constexpr std::string_view REPLY_JOB_RESET_BUSY = "rj:BUSY;";

// Whether a printer's reply begins with the text, in any letter case.
bool ReplyBeginsWith(ByteSpan reply, std::string_view text);

// Whether MakeInkInfoCommand has a command for this ink of a model with `inkCount` inks.
bool HasInkInfoCommand(int inkCount, int index);
// "ii", the chip of one cartridge; empty when there is no such command. `inkCountRemain` is the number of ink levels
// that the model reports, which matters only to a model with one cartridge.
Bytes MakeInkInfoCommand(int inkCount, int index, int inkCountRemain);

// "cd" for one block of expansion information. Block 0 is their header.
Bytes MakeAppletBlockCommand(uint16_t block);

// "rj", which drops one job; empty when the job name is too long.
Bytes MakeJobResetCommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName);
