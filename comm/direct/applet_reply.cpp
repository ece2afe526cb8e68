#include "comm/direct/applet_reply.h"

#include <algorithm>

namespace
{
constexpr std::string_view RECORD_HEADING = "cd:00";

constexpr uint8_t LAYOUT_MARK = '/';
constexpr size_t LAYOUT_TRAILER_SIZE = 2;
constexpr size_t LAYOUT_FROM_END = 3;
constexpr uint8_t FIRST_LAYOUT_WITH_LATER_SERIAL = 0x11;
constexpr size_t SERIAL_OFFSET = 31;
constexpr size_t LATER_SERIAL_OFFSET = 46;

constexpr size_t HIGHEST_BLOCK_OFFSET = 15;
constexpr size_t BLOCK_DATA_OFFSET = 21;

struct Layout
{
    uint8_t version;
    uint32_t recordId;
    std::optional<uint32_t> expansionId;
};

constexpr Layout LAYOUTS[] = {
    {0x08, 3, 2},
    {0x09, 6, 5},
    {0x10, 8, 7},
    {0x11, 10, 9},
    {0x12, 12, 11},
    {0x13, 14, 13},
    {0x29, APPLET_ID_SHORT_HEADER, std::nullopt},
};
constexpr Layout UNKNOWN_LAYOUT = {0, APPLET_ID_UNKNOWN, std::nullopt};

ByteReader ReaderAt(ByteSpan bytes, size_t offset)
{
    ByteReader reader(bytes);
    reader.Skip(offset);
    return reader;
}

template <typename Value>
std::optional<Value> IfRead(Value value, const ByteReader& reader)
{
    return reader.Ok() ? std::optional(value) : std::nullopt;
}
} // namespace

AppletData FindReplyData(ByteSpan reply)
{
    const size_t heading = AsText(reply).find(RECORD_HEADING);
    if (heading == std::string_view::npos)
        return {};

    ByteReader reader = ReaderAt(reply, heading + RECORD_HEADING.size());
    if (reader.Match(":NA"))
        return {AppletAnswer::NotAvailable};
    if (reader.Match(":BUSY"))
        return {AppletAnswer::Busy};
    const uint16_t length = reader.U16();
    if (length == 0)
        return {AppletAnswer::NotAvailable};
    return {AppletAnswer::Data, length, reader.Rest()};
}

ByteSpan ExtractSerial(const AppletData& data, SerialKind kind)
{
    if (kind == SERIAL_KIND_LONG)
        return ReaderAt(data.rest, SERIAL_OFFSET).Read(LONG_SERIAL_LENGTH);

    size_t offset = SERIAL_OFFSET;
    if (ByteReader trailer = ReaderAt(data.rest, data.length); trailer.Remaining() >= LAYOUT_TRAILER_SIZE)
    {
        if (trailer.U8() != LAYOUT_MARK)
            return {};
        if (trailer.U8() >= FIRST_LAYOUT_WITH_LATER_SERIAL)
            offset = LATER_SERIAL_OFFSET;
    }
    return ReaderAt(data.rest, offset).Read(SHORT_SERIAL_LENGTH);
}

bool IsSerialNumber(ByteSpan serial)
{
    const auto isAllowed = [](uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); };
    return serial.size() >= SHORT_SERIAL_LENGTH && std::ranges::all_of(serial.first(SHORT_SERIAL_LENGTH), isAllowed);
}

AppletAnswer ClassifyAppletReply(ByteSpan reply)
{
    if (AsText(reply).ends_with(":NA;\f"))
        return AppletAnswer::NotAvailable;
    return AsText(reply).ends_with(":BUSY;\f") ? AppletAnswer::Busy : AppletAnswer::Data;
}

bool CheckVersion(uint32_t& dataId, ByteSpan reply, AppletPart part)
{
    if (reply.size() < LAYOUT_FROM_END)
        return false;
    const Layout* found = std::ranges::find(LAYOUTS, reply[reply.size() - LAYOUT_FROM_END], &Layout::version);
    const Layout& layout = found != std::end(LAYOUTS) ? *found : UNKNOWN_LAYOUT;
    dataId = part == AppletPart::Record ? layout.recordId : layout.expansionId.value_or(dataId);
    return true;
}

std::optional<ByteSpan> ReadAppletRecord(ByteSpan reply, size_t lengthOffset)
{
    ByteReader reader = ReaderAt(reply, lengthOffset);
    return IfRead(reader.Read(reader.U16()), reader);
}

std::optional<ByteSpan> ReadAppletBlock(ByteSpan reply)
{
    ByteReader reader = ReaderAt(reply, BLOCK_DATA_OFFSET);
    return IfRead(reader.Read(APPLET_BLOCK_SIZE), reader);
}

std::optional<uint16_t> GetMaxBlocks(ByteSpan reply)
{
    ByteReader reader = ReaderAt(reply, HIGHEST_BLOCK_OFFSET);
    return IfRead(reader.U16(), reader);
}
