#include "ui/framework/dib.h"

#include <cstdlib>

namespace
{
constexpr uint32_t CORE_HEADER_SIZE = 12;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr uint32_t CORE_COLOR_SIZE = 3;
constexpr uint32_t INFO_COLOR_SIZE = 4;
constexpr uint32_t BIT_FIELD_MASKS_SIZE = 12;
constexpr uint16_t MOST_INDEXED_BITS = 8;

enum Compression : uint32_t
{
    UNCOMPRESSED = 0,
    RUN_LENGTH_8 = 1,
    RUN_LENGTH_4 = 2,
    BIT_FIELDS = 3,
};

struct Header
{
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 0;
    uint32_t compression = UNCOMPRESSED;
    uint32_t imageSize = 0;
    uint32_t colorsUsed = 0;
};

std::optional<Header> ReadHeader(ByteSpan bytes)
{
    ByteReader reader(bytes);
    Header header;
    header.size = reader.U32();
    const bool core = header.size == CORE_HEADER_SIZE;
    header.width = static_cast<int32_t>(core ? reader.U16() : reader.U32());
    header.height = static_cast<int32_t>(core ? reader.U16() : reader.U32());
    reader.Skip(sizeof(uint16_t)); // planes
    header.bitCount = reader.U16();
    if (!core)
    {
        header.compression = reader.U32();
        header.imageSize = reader.U32();
        reader.Skip(2 * sizeof(uint32_t)); // resolution
        header.colorsUsed = reader.U32();
    }
    if (!reader.Ok() || (!core && header.size < INFO_HEADER_SIZE))
        return std::nullopt;
    if (header.width <= 0 || header.height == 0 || header.height == INT32_MIN)
        return std::nullopt;
    return header;
}

bool IsKnownFormat(const Header& header)
{
    const uint16_t bits = header.bitCount;
    switch (header.compression)
    {
    case UNCOMPRESSED:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case RUN_LENGTH_8:
        return bits == 8 && header.imageSize != 0;
    case RUN_LENGTH_4:
        return bits == 4 && header.imageSize != 0;
    case BIT_FIELDS:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

uint32_t ColorCount(const Header& header)
{
    if (header.colorsUsed != 0)
        return header.colorsUsed;
    return header.bitCount <= MOST_INDEXED_BITS ? 1u << header.bitCount : 0;
}

uint64_t BitsSize(const Header& header)
{
    if (header.compression == RUN_LENGTH_8 || header.compression == RUN_LENGTH_4)
        return header.imageSize;

    // Rows are padded to whole 32-bit words.
    const uint64_t rowSize = (static_cast<uint64_t>(header.width) * header.bitCount + 31) / 32 * sizeof(uint32_t);
    return rowSize * static_cast<uint64_t>(std::abs(header.height));
}
} // namespace

std::optional<Dib> ParseDib(ByteSpan bytes)
{
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header || !IsKnownFormat(*header))
        return std::nullopt;

    Dib dib;
    dib.width = header->width;
    dib.height = std::abs(header->height);
    dib.bitCount = header->bitCount;
    dib.colorCount = ColorCount(*header);
    dib.colorEntrySize = header->size == CORE_HEADER_SIZE ? CORE_COLOR_SIZE : INFO_COLOR_SIZE;

    // The longer headers hold the masks themselves.
    const bool masksFollow =
        header->compression == BIT_FIELDS && header->size < INFO_HEADER_SIZE + BIT_FIELD_MASKS_SIZE;
    const uint64_t tableStart = uint64_t{header->size} + (masksFollow ? BIT_FIELD_MASKS_SIZE : 0);
    const uint64_t bitsStart = tableStart + uint64_t{dib.colorCount} * dib.colorEntrySize;
    const uint64_t bitsSize = BitsSize(*header);
    if (bitsStart > bytes.size() || bitsSize > bytes.size() - bitsStart)
        return std::nullopt;

    dib.info = bytes.first(static_cast<size_t>(bitsStart));
    dib.colorTable = dib.info.subspan(static_cast<size_t>(tableStart));
    dib.bits = bytes.subspan(dib.info.size(), static_cast<size_t>(bitsSize));
    return dib;
}
