#include "comm/status/status_info.h"

#include "comm/status/status_lookup.h"
#include "comm/status/status_reply.h"
#include "comm/transport/kxapi.h"
#include "core/app/app.h"
#include "core/app/model_info.h"
#include "core/log/trace.h"
#include "core/printer/printer_handle.h"

namespace
{
ChannelKind KindOfChannel(DWORD channel)
{
    switch (channel)
    {
    case KXCH_SNMP:
    case KXCH_D4_COMMAND:
    case KXCH_LOCAL_STATUS_1:
    case KXCH_LOCAL_STATUS_2:
        return CHANNEL_KIND_BDC;
    case KXCH_LOCAL_STATUS_3:
        return CHANNEL_KIND_HBM;
    default:
        return CHANNEL_KIND_NONE;
    }
}

std::span<const StatusCodeRow> GetStatusCodeTable()
{
    return GetPrinterDependInfoManager().GetStatusCode();
}

std::span<const StatusInfoEntry> GetStatusInfoTable()
{
    return GetPrinterDependInfoManager().GetStatusInfo();
}

std::span<const PrinterBmpRow> GetPrinterBmpTable()
{
    return GetPrinterDependInfoManager().GetPrinterBmpTable();
}

CReplyTrace TraceTo(const CTraceScope& trace)
{
    return CReplyTrace([&](const wchar_t* format, auto... numbers) { trace.Write(format, numbers...); });
}

BinaryStatusModel DescribeModel()
{
    return {.cartridges = GetCartColorCode(),
            .checksPaperPath = GetCheckBeforePrintingItem(CHECK_ITEM_PAPER_PATH) != 0,
            .checksCdDvdTray = GetCheckBeforePrintingItem(CHECK_ITEM_CD_DVD_TRAY) != 0,
            .checksAsfTray = GetCheckBeforePrintingItem(CHECK_ITEM_ASF_TRAY) != 0};
}

void TraceMatch(const CTraceScope& trace, RowMatch match, int index, int statusNo)
{
    if (match == RowMatch::Plain)
        trace.Write(L"StatusCode Table index : %d\n", index);
    else if (match == RowMatch::TankAbsent)
        trace.Write(L"TankRemain n or i %d\n", statusNo);
    else if (match == RowMatch::TankSpent)
        trace.Write(L"TankRemain w or r %d\n", statusNo);
}

// False too when the queue cannot be opened.
bool IsQueueEmpty(const CTraceScope& trace)
{
    const CPrinterHandle printer(GetApp().m_BaseInfo.m_csPrinterName);
    if (!printer)
        return false;
    trace.Write(L"KoOpenPrinter Success\n");

    constexpr DWORD JOBS_ASKED = 2;
    BYTE probe = 0;
    DWORD needed = 0;
    DWORD count = 0;
    EnumJobsW(printer.Get(), 0, JOBS_ASKED, 1, &probe, sizeof probe, &needed, &count);
    if (needed == 0)
        trace.Write(L"Job Not found\n");
    return needed == 0;
}

// Takes away the buttons that could do nothing: there is no job to cancel, or no way to send the printer a command.
void AdjustButtons(const CTraceScope& trace, StatusInfoEntry& entry, bool takesCommands, DWORD classValue)
{
    const bool cancelIsMain = GetCompileSw().offlineCancelOnMainButton == SWITCH_ON;
    uint32_t& cancelButton = cancelIsMain ? entry.MainBtnID : entry.SubBtnID;
    if (cancelButton == IDS_INK_OFFLINE_CANCEL)
    {
        trace.Write(L"Status is Offline\n");
        if (IsQueueEmpty(trace))
            cancelButton = cancelIsMain ? IDS_OK : 0;
    }
    else if (!takesCommands && (entry.MainBtnID != IDS_OK || entry.SubBtnID != 0))
    {
        trace.Write(L"Button info changing\n");
        if (classValue == 0 || entry.MainBtnID == IDS_DISCHARGE_PAPER)
            entry.MainBtnID = IDS_STOP;
        entry.SubBtnID = 0;
    }
}

PrinterBmpRow FindPicture(std::span<const PrinterBmpRow> table, uint32_t pictureId)
{
    const auto rows = RowsBefore(table, &PrinterBmpRow::pictureId, 0);
    const auto row = std::ranges::find(rows, pictureId, &PrinterBmpRow::pictureId);
    return row != rows.end() ? *row : PrinterBmpRow{};
}
} // namespace

std::unique_ptr<CPrinterStatus> CStatusInfo::CreateStatusObject(DWORD channel, std::span<uint8_t> reply,
                                                                int forcedStatus, bool remote, DWORD classValue) const
{
    return BuildStatus(channel, reply, forcedStatus, remote, classValue);
}

std::unique_ptr<CPrinterStatus> CStatusInfo::CreateSubstituteStatus(DWORD channel, int forcedStatus, bool remote,
                                                                    DWORD classValue) const
{
    return BuildStatus(channel, std::nullopt, forcedStatus, remote, classValue);
}

std::unique_ptr<CPrinterStatus> CStatusInfo::BuildStatus(DWORD channel, std::optional<std::span<uint8_t>> reply,
                                                         int forcedStatus, bool remote, DWORD classValue) const
{
    CTraceScope trace(L"CStatusInfo::CreateStatusObject");
    trace.Write(L"Channel : %08x\n", channel);
    const ChannelKind kind = KindOfChannel(channel);

    StatusClassInfo info;
    info.classValue = classValue;
    CStatusBuff record;
    std::optional<int> statusNo = STATUSNO_UNKNOWN;
    if (reply && kind == CHANNEL_KIND_BDC)
    {
        if (!ConvertStatusInfo(record, *reply))
            return nullptr;
        statusNo = GetStatusNo(record);
        ComputeStatusMasks(record, GetApp().m_nInkColorNum);
        if (forcedStatus != STATUSNO_OTHER_PRINTER)
            info.pStatusBuff = &record;
    }
    else if (reply && kind == CHANNEL_KIND_HBM)
        statusNo = GetHbmStatusNo(*reply);
    if (!statusNo)
        return nullptr;

    if (forcedStatus != STATUSNO_NONE && statusNo != STATUSNO_NEVER_FORCED)
        statusNo = forcedStatus;
    trace.Write(L"StatusNo : %d\n", *statusNo);

    const StatusInfoEntry* entry = SearchStatusInfo(kind, *statusNo);
    if (!entry)
        entry = SearchStatusInfo(kind, STATUSNO_UNKNOWN);
    const auto pictures = GetPrinterBmpTable();
    if (!entry || pictures.empty())
        return nullptr;

    info.entry = *entry;
    info.picture = FindPicture(pictures, entry->pictureId);
    AdjustButtons(trace, info.entry, !remote && (channel == KXCH_NONE || channel == KXCH_D4_COMMAND), classValue);
    if (!m_csPath.IsEmpty())
        SetTroubleDialogInfo(info);

    trace.Write(
        L"CStatusInfo::CreateStatusObject pCNowStatus = (CPrinterStatus *)new CPrinterStatus(&StatusClassInfo)\n");
    auto status = std::make_unique<CPrinterStatus>(info);
    trace.Write(L"CreateStatusObject success\n");
    return status;
}

bool CStatusInfo::ConvertStatusInfo(CStatusBuff& record, std::span<uint8_t> reply)
{
    CTraceScope outer(L"CStatusInfo::ConvertStatusInfo");
    record.Init();
    if (AsText(reply).starts_with(BINARY_STATUS_HEADER))
    {
        CTraceScope trace(L"CStatusInfo::ConvertBinaryStatus");
        trace.Write(L"iBuffSize = %d\n", reply.size());
        TraceBinaryStatusReply(trace, reply, TRACE_DUMP_LINE);
        return ConvertBinaryStatus(record, reply, DescribeModel(), TraceTo(trace));
    }
    if (AsText(reply).starts_with(ASCII_STATUS_HEADER))
    {
        CTraceScope trace(L"CStatusInfo::ConvertAsciiStatus");
        return ConvertAsciiStatus(record, reply, TraceTo(trace));
    }
    return false;
}

int CStatusInfo::GetStatusNo(const CStatusBuff& record)
{
    CTraceScope trace(L"CStatusInfo::GetStatusNo");
    trace.Write(L"pStatus->Status = %#x(no cast)\n", record.GetCurrentStatus());

    const StatusCodeForm form = GetPrinterDependInfoManager().GetStatusCodeForm();
    if (form == StatusCodeForm::Unknown)
        trace.Write(L"Not WMX_STATUS_CODE\n");

    const auto rows = GetStatusCodeTable();
    const uint8_t warning = SelectWarning(record.Warnings(), rows);
    const uint64_t inkStates = GetInkStateMask(record, GetApp().m_nInkColorNum);
    for (int index = 0; index < std::ssize(rows); ++index)
    {
        if (form == StatusCodeForm::Old)
            trace.Write(L"WMX_OLD_STATUS_CODE\n");
        const RowMatch match = MatchStatusCode(rows[index], record, warning, inkStates);
        if (match == RowMatch::None)
            continue;
        TraceMatch(trace, match, index, rows[index].statusNo);
        return rows[index].statusNo;
    }
    return STATUSNO_NONE;
}

const StatusInfoEntry* CStatusInfo::SearchStatusInfo(ChannelKind kind, int statusNo)
{
    CTraceScope trace(L"CStatusInfo::SearchStatusInfo");
    const auto rows = GetStatusInfoTable();
    const auto isWanted = [&](const StatusInfoEntry& row) {
        return row.channelKind == kind && row.realStatus == statusNo;
    };
    const auto row = std::ranges::find_if(rows, [&](const StatusInfoEntry& row) {
        return isWanted(row) || (row.channelKind == CHANNEL_KIND_NONE && row.realStatus == STATUSNO_UNKNOWN);
    });

    const bool found = row != rows.end() && isWanted(*row);
    trace.Write(L"StatusInfo Table index : %d\n", found ? row - rows.begin() : -1);
    return found ? &*row : nullptr;
}
