#include "core/base/job_info_blob.h"

#include <algorithm>

namespace
{

constexpr uint32_t HEADER_SIZE = 24;
constexpr uint32_t ENTRY_SIZE = 16;

} // namespace

ByteSpan CJobInfoBlob::StatedBytes(const void* block)
{
    return block ? AsBytes(block, ByteReader(AsBytes(block, sizeof(uint32_t))).U32()) : ByteSpan();
}

bool CJobInfoBlob::Attach(ByteSpan received)
{
    *this = {};
    const uint32_t totalSize = ByteReader(received).U32();
    if (totalSize < HEADER_SIZE || totalSize > received.size())
        return false;

    try
    {
        m_block = ToBytes(received.first(totalSize));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }

    ByteReader header(m_block);
    header.Skip(sizeof totalSize);
    m_dwIndexOffset = header.U32();
    m_dwIndexSize = header.U32();
    header.Skip(sizeof(uint32_t)); // reserved
    m_dwCount = header.U32();
    m_dwExtraSize = header.U32();
    return true;
}

uint32_t CJobInfoBlob::GetCount() const
{
    const uint32_t totalSize = static_cast<uint32_t>(m_block.size());
    const uint32_t room = totalSize - std::min(m_dwIndexOffset, totalSize);
    return std::min(m_dwCount, std::min(m_dwIndexSize, room) / ENTRY_SIZE);
}

BlobResult CJobInfoBlob::GetItemInfo(uint32_t index, uint32_t& type, uint32_t& size) const
{
    Entry entry{};
    const BlobResult result = ReadEntry(index, entry);
    if (result == BLOB_OK)
    {
        type = entry.type;
        size = entry.size;
    }
    return result;
}

BlobResult CJobInfoBlob::GetItemData(uint32_t index, std::span<uint8_t> destination) const
{
    Entry entry{};
    if (const BlobResult result = ReadEntry(index, entry); result != BLOB_OK)
        return result;

    const auto data = Slice(entry.offset, destination.size());
    if (entry.offset == 0 || !data)
        return BLOB_UNREADABLE;
    std::ranges::copy(*data, destination.begin());
    return BLOB_OK;
}

std::optional<std::wstring> CJobInfoBlob::GetItemText(uint32_t index) const
{
    Entry entry{};
    if (ReadEntry(index, entry) != BLOB_OK || entry.offset == 0)
        return std::nullopt;
    const auto data = Slice(entry.offset, entry.size);
    if (!data)
        return std::nullopt;

    std::wstring text;
    ByteReader units(*data);
    while (const wchar_t unit = units.U16())
        text += unit;
    return text;
}

std::optional<Bytes> CJobInfoBlob::GetExtraData() const
{
    const auto data = Slice(uint64_t{m_dwIndexOffset} + m_dwIndexSize, m_dwExtraSize);
    return data ? std::optional(ToBytes(*data)) : std::nullopt;
}

bool CJobInfoBlob::HasExtraByte(uint8_t value) const
{
    const auto data = GetExtraData();
    return data && std::ranges::find(*data, value) != data->end();
}

BlobResult CJobInfoBlob::ReadEntry(uint32_t index, Entry& entry) const
{
    if (index >= m_dwCount)
        return BLOB_NO_SUCH_ITEM;
    if (index >= GetCount())
        return BLOB_UNREADABLE;

    ByteReader fields(ByteSpan(m_block).subspan(m_dwIndexOffset + index * ENTRY_SIZE, ENTRY_SIZE));
    entry = {.offset = fields.U32(), .type = fields.U32(), .size = fields.U32()};
    return BLOB_OK;
}

// The sum of two 32-bit words from the block cannot wrap in 64 bits.
std::optional<ByteSpan> CJobInfoBlob::Slice(uint64_t offset, uint64_t size) const
{
    if (offset + size > m_block.size())
        return std::nullopt;
    return ByteSpan(m_block).subspan(offset, size);
}
