#include "comm/direct/applet_info.h"

#include "comm/direct/get_printer_model_id.h"
#include "comm/transport/device_command.h"
#include "core/app/monitoring_targets.h"
#include "core/base/registry_key.h"

#include <k_rn73w2.h>

#include <algorithm>
#include <cstdint>

static_assert(WMX_APPLET_BLOCK_SIZE == APPLET_BLOCK_SIZE);

namespace
{
constexpr uint16_t HEADER_BLOCK = 0;

struct BlockRange
{
    DWORD first;
    DWORD count;
};

constexpr BlockRange Blocks(DWORD first, DWORD last)
{
    return {first, last - first + 1};
}

// By expansion id.
constexpr BlockRange EXPANSION_RANGES[APPINFO_EX_RESERVED + 1] = {
    {},
    Blocks(0x01, 0x90),
    Blocks(0x91, 0x98),
    Blocks(0x99, 0xB0),
    Blocks(0xB1, 0xB8),
    Blocks(0xB9, 0xE0),
    Blocks(0xE1, 0xE8),
    Blocks(0xE9, 0xF0),
    Blocks(0xF1, 0xF8),
    Blocks(0xF9, 0x100),
};

// The two readers of blocks name things differently in the trace.
struct BlockTraceLines
{
    LPCWSTR sizeTooSmall;
    LPCWSTR blockNumber;
};

constexpr BlockTraceLines RANGE_LINES = {L"*lpdwExpansionInfoSize=%d, dwExpectedSize=%d\n", L"wIndex = %d\n"};
constexpr BlockTraceLines RUN_LINES = {L"*lpdwAppletExBlockSize=%d, dwExpectedSize=%d\n", L"dwParam = %d\n"};

bool Fail(const CTraceScope& trace, LPCWSTR line)
{
    trace.Write(line);
    return false;
}

bool FailForSize(const CTraceScope& trace)
{
    return Fail(trace, L"[E] Check Size Error \n");
}

bool CopyToBuffer(const CTraceScope& trace, ByteSpan data, void* buffer)
{
    if (!buffer)
        return Fail(trace, L"[E] lpstBuf is NULL \n");
    std::ranges::copy(data, static_cast<uint8_t*>(buffer));
    return true;
}

bool IsParamError(ByteSpan reply)
{
    const CTraceScope trace(L"IsParamError");
    const AppletAnswer answer = ClassifyAppletReply(reply);
    if (answer == AppletAnswer::Data)
        return Fail(trace, L"Param is not Error\n");
    trace.Write(answer == AppletAnswer::Busy ? L"[E] Cd Error BUSY \n" : L"[E] Cd Error NA \n");
    return true;
}

bool StoreDataId(DWORD* dataId, ByteSpan reply, AppletPart part)
{
    uint32_t id = dataId ? *dataId : 0;
    if (!dataId || !CheckVersion(id, reply, part))
        return false;
    *dataId = id;
    return true;
}

bool GetData(ByteSpan reply, DWORD& size, void* buffer, size_t lengthOffset)
{
    const CTraceScope trace(L"GetData");
    const std::optional<ByteSpan> record = ReadAppletRecord(reply, lengthOffset);
    if (!record)
        return FailForSize(trace);

    trace.Write(L"*lpdwBufSize=%d, dwDataSize=%d\n", size, record->size());
    if (size >= record->size())
        return CopyToBuffer(trace, *record, buffer);
    size = record->size();
    return FailForSize(trace);
}

bool GetDataEx(ByteSpan reply, DWORD room, void* buffer)
{
    const CTraceScope trace(L"GetDataEx");
    const std::optional<ByteSpan> block = ReadAppletBlock(reply);
    return block && room >= APPLET_BLOCK_SIZE ? CopyToBuffer(trace, *block, buffer) : FailForSize(trace);
}

// Empty when the printer does not answer.
Bytes AskForRecord(const CTraceScope& trace, LPCWSTR printerName)
{
    Bytes reply;
    const int result = CGetPrinterModelID().SendRecv(printerName, COMMAND_APPLET_DATA, reply);
    trace.Write(L"cCom.SendRecv() = %d\n", result);
    if (result <= 0)
        trace.Write(L"iRet <= 0 \n");
    return reply;
}

// The size that the status window stored when it last read the record; 0 when there is none.
DWORD ReadStoredAppletSize(const CTraceScope& trace, LPCWSTR printerName)
{
    const CString key = FindTargetKey(printerName);
    trace.Write(L"Target path=%s\n", key);
    const DWORD size = CRegistryKey(HKEY_CURRENT_USER, key).GetDWORD(APPLET_SIZE_VALUE, 0);
    trace.Write(L"%s = %d\n", APPLET_SIZE_VALUE, size);
    return size;
}

bool ReadRecord(const CTraceScope& trace, void* buffer, DWORD& size, LPCWSTR printerName, DWORD* dataId)
{
    if (!buffer)
    {
        trace.Write(L"lpstAppletInfo = NULL\n");
        if (const DWORD stored = ReadStoredAppletSize(trace, printerName); stored > size)
        {
            size = stored;
            return FailForSize(trace);
        }
    }

    const Bytes reply = AskForRecord(trace, printerName);
    if (reply.empty())
    {
        size = 0;
        return false;
    }
    if (IsParamError(reply) || !StoreDataId(dataId, reply, AppletPart::Record))
        return false;
    const bool shortHeader = *dataId == APPLET_ID_SHORT_HEADER;
    return GetData(reply, size, buffer, shortHeader ? APPLET_SHORT_HEADER_LENGTH_OFFSET : APPLET_LENGTH_OFFSET);
}

// Empty when the printer does not answer, or a command cannot name the block.
Bytes AskForBlock(CGetPrinterModelID& reader, DWORD block)
{
    Bytes reply;
    if (block <= UINT16_MAX)
        reader.SendRecv(MakeAppletBlockCommand(static_cast<uint16_t>(block)), reply);
    return reply;
}

// The answer to a null buffer.
bool ReportSize(const CTraceScope& trace, const BlockTraceLines& lines, BlockRange range, DWORD& size)
{
    const DWORD needed = range.count * APPLET_BLOCK_SIZE;
    if (size >= needed)
        return false;
    trace.Write(lines.sizeTooSmall, size, needed);
    size = needed;
    return FailForSize(trace);
}

struct BlocksRead
{
    enum
    {
        COMPLETE,
        REFUSED, // or not answered
        NOT_COPIED,
    } outcome;
    DWORD copied;
};

BlocksRead ReadBlocks(const CTraceScope& trace, const BlockTraceLines& lines, CGetPrinterModelID& reader,
                      BlockRange range, void* buffer, DWORD size, DWORD* dataId)
{
    DWORD copied = 0;
    for (DWORD i = 0; i < range.count; ++i, copied += APPLET_BLOCK_SIZE)
    {
        if (reader.GetChannel() == KXCH_SNMP)
        {
            trace.Write(L"dwStatusChannelNo == KXCH_SNMP\n");
            trace.Write(lines.blockNumber, range.first + i);
        }
        const Bytes reply = AskForBlock(reader, range.first + i);
        if (reply.empty())
            trace.Write(L"iRet <= 0 \n");
        if (reply.empty() || IsParamError(reply))
            return {BlocksRead::REFUSED, copied};

        if (i == 0)
            StoreDataId(dataId, reply, AppletPart::Expansion);
        if (!GetDataEx(reply, size - copied, static_cast<uint8_t*>(buffer) + copied))
        {
            trace.Write(L"Error GetDataEx() \n");
            return {BlocksRead::NOT_COPIED, copied};
        }
    }
    return {BlocksRead::COMPLETE, copied};
}

bool ReadExpansionRange(const CTraceScope& trace, void* buffer, DWORD& size, LPCWSTR printerName, DWORD expansionId,
                        DWORD* dataId)
{
    CGetPrinterModelID reader;
    if (reader.OpenCommandChannel(printerName) <= 0)
        return false;
    if (expansionId == APPINFO_EX_NOT_ACQUIRE || expansionId > APPINFO_EX_RESERVED)
        return Fail(trace, L"dwIndex == APPINFO_EX_NOT_ACQUIRE \n");
    const BlockRange range = EXPANSION_RANGES[expansionId];

    // A printer that sends no header may still have the blocks.
    if (const Bytes header = AskForBlock(reader, HEADER_BLOCK); !header.empty())
    {
        if (IsParamError(header))
        {
            size = 0;
            return false;
        }
        if (!buffer)
            return ReportSize(trace, RANGE_LINES, range, size);
    }

    const BlocksRead read = ReadBlocks(trace, RANGE_LINES, reader, range, buffer, size, dataId);
    size = read.copied;
    return read.outcome == BlocksRead::COMPLETE;
}

bool HasBlocks(ByteSpan header, BlockRange range)
{
    const std::optional<uint16_t> highest = GetMaxBlocks(header);
    return highest && range.first <= *highest && range.count <= *highest && range.first + range.count - 1 <= *highest;
}

bool ReadBlockRun(const CTraceScope& trace, LPCWSTR printerName, DWORD& size, void* buffer, BlockRange range,
                  DWORD* dataId)
{
    CGetPrinterModelID reader;
    if (reader.OpenCommandChannel(printerName) <= 0)
        return false;

    if (const Bytes header = AskForBlock(reader, HEADER_BLOCK); !header.empty())
    {
        if (IsParamError(header) || !HasBlocks(header, range))
        {
            size = 0;
            return false;
        }
        if (!buffer)
            return ReportSize(trace, RUN_LINES, range, size);
    }

    const BlocksRead read = ReadBlocks(trace, RUN_LINES, reader, range, buffer, size, dataId);
    if (read.outcome != BlocksRead::NOT_COPIED)
        size = read.outcome == BlocksRead::COMPLETE ? read.copied : 0;
    return read.outcome == BlocksRead::COMPLETE;
}
} // namespace

bool GetAppletInfo(void* buffer, DWORD& size, LPCWSTR printerName, DWORD* dataId)
{
    const CTraceScope trace(L"GetAppletInfo");
    const bool result = ReadRecord(trace, buffer, size, printerName, dataId);
    trace.Write(L"[R]GetAppletInfo %d \n", result);
    return result;
}

bool GetExpansionInfo(void* buffer, DWORD* size, LPCWSTR printerName, DWORD expansionId, DWORD* dataId)
{
    const CTraceScope trace(L"GetExpansionInfo");
    if (!size)
        return false;
    const bool result = ReadExpansionRange(trace, buffer, *size, printerName, expansionId, dataId);
    trace.Write(L"[R]GetExpansionInfo %d \n", result);
    return result;
}

bool GetExpansionInfoBlock(LPCWSTR printerName, DWORD& size, void* buffer, DWORD first, DWORD count, DWORD* dataId)
{
    const CTraceScope trace(L"GetExpansionInfoBlock");
    const bool result = ReadBlockRun(trace, printerName, size, buffer, {first, count}, dataId);
    trace.Write(L"[R]GetExpansionInfoBlock %d \n", result);
    return result;
}

bool GetAppletAndExpansionInfo(LPCWSTR printerName, void* buffer, DWORD& size, void* expansion, DWORD* expansionSize,
                               DWORD expansionId, DWORD& dataId)
{
    const CTraceScope trace(L"GetAppletAndExpansionInfo");
    const Bytes reply = AskForRecord(trace, printerName);
    if (reply.empty() || IsParamError(reply))
        return false;

    const bool hasRecord = GetData(reply, size, buffer, APPLET_LENGTH_OFFSET);
    DWORD id = 0;
    if ((buffer && !hasRecord) || !StoreDataId(&id, reply, AppletPart::Record))
        return false;

    const bool hasExpansion = id != APPLET_ID_UNKNOWN && id != APPLET_ID_SHORT_HEADER &&
                              GetExpansionInfo(expansion, expansionSize, printerName, expansionId, &id);
    if (hasRecord)
        trace.Write(L"bGetData = TRUE\n");
    else if (!hasExpansion)
        return false;
    dataId = id;
    return true;
}
