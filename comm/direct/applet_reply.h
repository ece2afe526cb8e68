#pragma once

// The replies to the device command "cd": the applet record, which holds the serial number among other things, and the
// blocks of expansion information. The spans that come back point into the reply.

#include "core/base/bytes.h"

#include <optional>

enum class AppletAnswer
{
    Unknown, // The reply is no answer to this command.
    NotAvailable,
    Busy,
    Data,
};

// The applet record, as found by its heading "cd:00".
struct AppletData
{
    AppletAnswer answer = AppletAnswer::Unknown;
    uint16_t length = 0; // As the printer declares it; the reply may be shorter.
    ByteSpan rest;       // From the record's first byte to the end of the reply.
};

// A record whose length is 0 or cut off counts as not available.
AppletData FindReplyData(ByteSpan reply);

// The values are stored in the registry and handed to callers.
enum SerialKind : uint8_t
{
    SERIAL_KIND_LONG = 0,
    SERIAL_KIND_SHORT = 1,
    SERIAL_KIND_NONE = 0xFF,
};

constexpr size_t SHORT_SERIAL_LENGTH = 10;
constexpr size_t LONG_SERIAL_LENGTH = 18;

// The bytes where a serial number of that kind lies. Empty when the record is of the other kind or ends too early.
ByteSpan ExtractSerial(const AppletData& data, SerialKind kind);

// Whether it begins with ten digits and capital letters.
bool IsSerialNumber(ByteSpan serial);

// NotAvailable or Busy for a reply that ends with such a refusal, else Data.
AppletAnswer ClassifyAppletReply(ByteSpan reply);

// The data ids tell callers the layout of what was read.
constexpr uint32_t APPLET_ID_UNKNOWN = 1;
constexpr uint32_t APPLET_ID_SHORT_HEADER = 4;

enum class AppletPart
{
    Record,
    Expansion,
};

// Sets the data id from the reply's layout version; a layout without expansion blocks leaves theirs unchanged. False
// when the reply is too short to have a version.
bool CheckVersion(uint32_t& dataId, ByteSpan reply, AppletPart part);

// Where the record's 16-bit length lies in the reply. The data follows it.
constexpr size_t APPLET_LENGTH_OFFSET = 14;
constexpr size_t APPLET_SHORT_HEADER_LENGTH_OFFSET = 13;

constexpr size_t APPLET_BLOCK_SIZE = 128;

// Each gives nothing when the reply ends before what it is to hold.
std::optional<ByteSpan> ReadAppletRecord(ByteSpan reply, size_t lengthOffset);
std::optional<ByteSpan> ReadAppletBlock(ByteSpan reply);
// The highest block number, from the reply for block 0.
std::optional<uint16_t> GetMaxBlocks(ByteSpan reply);
