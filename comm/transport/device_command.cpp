/*
 * Builds the printer commands whose parameters vary and compares the beginnings of replies. Each
 * builder writes the two letters, the length with its low byte first, and then the parameters. The
 * ink and job builders return no bytes for input that they cannot express, so their callers have
 * to test for that.
 */
#include "comm/transport/device_command.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr int INK_COUNTS_WITH_A_CHIP_EACH[] = {2, 4, 5, 6, 7, 8, 9, 11};
constexpr uint8_t CARTRIDGE_OF_SEVERAL_INKS = 0;
constexpr uint8_t FIRST_CARTRIDGE = 1;

// A zero byte, the name type and the four bytes of the job ID. The longest name brings the
// parameters to 6 + 246 = 252 bytes, which fits the low length byte, so the high one stays 0.
constexpr size_t JOB_RESET_FIXED_PARAMETERS = 6;
constexpr size_t MAX_JOB_NAME = 246; // makes a command of 256 bytes
} // namespace

// Compared byte by byte, because a reply is not a terminated string.
bool ReplyBeginsWith(ByteSpan reply, std::string_view text)
{
    // Folds only A to Z, on both sides, so "RJ:ok;" matches "rj:OK;" whatever the locale.
    const auto lower = [](uint8_t letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return reply.size() >= text.size() && std::ranges::equal(reply.first(text.size()), AsBytes(text), {}, lower, lower);
}

bool HasInkInfoCommand(int inkCount, int index)
{
    // `index` is ignored for a single cartridge.
    if (inkCount == 1)
        return true;
    return std::ranges::count(INK_COUNTS_WITH_A_CHIP_EACH, inkCount) != 0 && index >= 0 && index < inkCount;
}

Bytes MakeInkInfoCommand(int inkCount, int index, int inkCountRemain)
{
    if (!HasInkInfoCommand(inkCount, index))
        return {};

    // One cartridge with 3 ink levels gives 0 and with 1 level gives 1; of 6 inks, index 2 gives
    // cartridge 3.
    uint8_t cartridge = inkCountRemain > 1 ? CARTRIDGE_OF_SEVERAL_INKS : FIRST_CARTRIDGE;
    if (inkCount > 1)
        cartridge = static_cast<uint8_t>(FIRST_CARTRIDGE + index);
    return {'i', 'i', 2, 0, 1, cartridge};
}

Bytes MakeAppletBlockCommand(uint16_t block)
{
    return {'c', 'd', 2, 0, static_cast<uint8_t>(block), static_cast<uint8_t>(block >> CHAR_BIT)};
}

Bytes MakeJobResetCommand(uint32_t jobId, uint8_t jobNameType, ByteSpan jobName)
{
    if (jobName.size() > MAX_JOB_NAME)
        return {};

    const auto parameterLength = static_cast<uint8_t>(JOB_RESET_FIXED_PARAMETERS + jobName.size());
    Bytes command{'r', 'j', parameterLength, 0, 0, jobNameType};
    // Lowest byte first: job 0x01020304 is appended as 4, 3, 2, 1.
    for (size_t i = 0; i < sizeof jobId; ++i)
        command.push_back(static_cast<uint8_t>(jobId >> i * CHAR_BIT));
    AppendBytes(command, jobName);
    return command;
}
