/*
 * Lays out a request as one contiguous block: header, index, extra data, then the texts. The index
 * and the texts grow side by side, and the header is written last because it needs their final
 * sizes. Offsets count from the start of the block, so the block can be copied elsewhere
 * unchanged.
 */
#include "sim/jobs/job_request.h"

namespace sim
{
namespace
{
struct Header
{
    uint32_t totalSize;
    uint32_t indexOffset;
    uint32_t indexSize;
    uint32_t reserved;
    uint32_t itemCount;
    uint32_t extraSize;
};

struct IndexEntry
{
    uint32_t offset;
    uint32_t type;
    uint32_t size;
    uint32_t reserved;
};
} // namespace

Bytes MakeRequest(const std::vector<RequestItem>& items, const Bytes& extraData)
{
    const uint32_t indexSize = items.size() * sizeof(IndexEntry);
    // Three items without extra data give 24 + 3 * 16 = 72, the place of the first text.
    const uint32_t textOffset = sizeof(Header) + indexSize + extraData.size();

    Bytes index;
    Bytes texts;
    for (const RequestItem& item : items)
    {
        // The size is in bytes and includes the terminating zero: "7" takes 4 bytes.
        const ByteSpan text = AsBytes(item.text.c_str(), (item.text.size() + 1) * sizeof(wchar_t));
        // Must come before the text is appended, while texts.size() is still where this text will
        // begin.
        const IndexEntry entry = {.offset = textOffset + texts.size(), .type = item.type, .size = text.size()};
        AppendBytes(index, AsBytes(&entry, sizeof entry));
        AppendBytes(texts, text);
    }

    const Header header = {.totalSize = textOffset + texts.size(),
                           .indexOffset = sizeof(Header),
                           .indexSize = indexSize,
                           .itemCount = items.size(),
                           .extraSize = extraData.size()};
    Bytes block = ToBytes(AsBytes(&header, sizeof header));
    for (const ByteSpan part : {ByteSpan(index), ByteSpan(extraData), ByteSpan(texts)})
        AppendBytes(block, part);
    return block;
}

Bytes MakeJobRequest(const PrintJob& job, int option)
{
    return MakeRequest({{JOB_ITEM_JOB_ID, std::to_wstring(job.Id())},
                        {JOB_ITEM_OPTIONS, std::to_wstring(option)},
                        {JOB_ITEM_DRIVER_JOB_ID, std::to_wstring(job.SpoolId())}});
}

} // namespace sim
