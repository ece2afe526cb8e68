#pragma once

// The printer's "@BDC PS" reply to the "ii" command: what the chip of one cartridge holds.

#include "core/base/bytes.h"

#include <cstdint>
#include <string>

// A number that the reply does not carry, or not in hexadecimal digits, is all ones.
struct CsicCartridgeRecord
{
    static constexpr uint8_t NO_BYTE = 0xFF;
    static constexpr uint16_t NO_CODE = 0xFFFF;

    // Whether the logo text is one of those that the maker's own cartridges carry.
    bool HasAcceptedLogo() const;

    uint8_t formatVersion = NO_BYTE;
    uint8_t year = NO_BYTE; // of production
    uint8_t month = NO_BYTE;
    uint16_t cartridgeCode1 = NO_CODE;
    uint16_t cartridgeCode2 = NO_CODE;
    uint8_t inkCode1 = NO_BYTE;
    uint8_t inkCode2 = NO_BYTE;
    std::wstring logo;
};

// The trace shows the positive ones by number.
enum class CartridgeReplyError
{
    None = 0,
    CutBeforeCommand = 1,
    CutInVersion = 2,
    CutAfterVersion = 3,
    NoSeparator = 4,
    OtherCommand = 6,
    OtherHeader = -1,
    BrokenField = -2,
    NoEnd = -3,
};

// Leaves the record alone for OtherHeader. After any other error it holds the fields that came before the error.
CartridgeReplyError ParseCartridgeReply(ByteSpan reply, CsicCartridgeRecord& record);
