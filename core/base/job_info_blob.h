#pragma once

#include "core/base/bytes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Item types. The data of each is a decimal number as UTF-16 text.
constexpr uint32_t JOB_ITEM_JOB_ID = 10;
constexpr uint32_t JOB_ITEM_OPTIONS = 11;
constexpr uint32_t JOB_ITEM_DRIVER_JOB_ID = 12;

// Bytes that mean something anywhere in the extra data.
constexpr uint8_t JOB_EXTRA_PRINTS_TO_FILE = 7;
constexpr uint8_t JOB_EXTRA_NEEDS_NO_WINDOW = 8;

enum BlobResult
{
    BLOB_NO_SUCH_ITEM = -1, // the index is not below the item count
    BLOB_UNREADABLE = 0,    // what was asked for is absent or lies outside the block
    BLOB_OK = 1,
};

// A private copy of a tagged item block: job information from the driver, or a request from another process's status
// window. Nothing in the block is trusted, and one bad item leaves the others readable.
class CJobInfoBlob
{
public:
    // The bytes that a block says it has, for callers that were handed a pointer without a size. Empty for null.
    static ByteSpan StatedBytes(const void* block);

    // False, holding nothing, when the stated size is less than a header or more than was received.
    bool Attach(ByteSpan received);

    // The item count, cut down to the entries that the block has room for: the bound of a walk over the items.
    uint32_t GetCount() const;

    BlobResult GetItemInfo(uint32_t index, uint32_t& type, uint32_t& size) const;

    // Fills the whole destination from the item's data, or leaves it untouched.
    BlobResult GetItemData(uint32_t index, std::span<uint8_t> destination) const;

    // The item's data as text, up to its first zero unit if it has one. Nothing when it cannot be read.
    std::optional<std::wstring> GetItemText(uint32_t index) const;

    // Nothing when the extra data passes the end of the block.
    std::optional<Bytes> GetExtraData() const;

    // Whether the extra data can be read and holds one of the JOB_EXTRA_ bytes.
    bool HasExtraByte(uint8_t value) const;

private:
    struct Entry
    {
        uint32_t offset;
        uint32_t type;
        uint32_t size;
    };

    BlobResult ReadEntry(uint32_t index, Entry& entry) const;
    std::optional<ByteSpan> Slice(uint64_t offset, uint64_t size) const;

    uint32_t m_dwIndexOffset = 0;
    uint32_t m_dwIndexSize = 0;
    uint32_t m_dwExtraSize = 0;
    uint32_t m_dwCount = 0;
    Bytes m_block;
};
