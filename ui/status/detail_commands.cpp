// The job reset, and the printer's replies to the status window's commands.

#include "ui/status/detail.h"

#include "comm/direct/applet_info.h"
#include "comm/transport/device_command.h"
#include "core/app/app.h"
#include "core/app/current_user_key.h"
#include "core/app/usage_counters.h"
#include "core/config/serial_cache.h"

#include <algorithm>

namespace
{
ByteSpan UpToZero(ByteSpan bytes)
{
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

bool HasJobName(const CStatusBuff& record, const ResetTarget& target)
{
    const ByteSpan reported = ByteSpan(record.m_byHostInfo).first(std::size(target.host.Data));
    if (target.host.m1 == COUNTED_JOB_NAME)
        return std::ranges::equal(target.Name(), reported.first(target.host.Length));
    return std::ranges::equal(UpToZero(target.host.Data), UpToZero(reported));
}

LPCWSTR Verdict(bool holds)
{
    return holds ? L"Enable" : L"Disable";
}

// Waits, and counts the repeat, when the print server is one that may answer better next time.
bool WaitToRepeat(const CKxCmdChnl& channel, int& requestCount)
{
    if (channel.GetPrintServerType() != PRINT_SERVER_QUOLBIN || requestCount >= MAX_COMMAND_ATTEMPTS)
        return false;
    Sleep(COMMAND_REPEAT_DELAY_MS);
    ++requestCount;
    return true;
}

void StoreSerial(const CString& printerName, ByteSpan serial)
{
    const CScopedKOAUDFRouting routing(KOAUDF_BY_PRINTER, printerName);
    if (routing.Failed())
        return;
    CSerialCache(GetApp().m_BaseInfo.m_csDriverName, printerName, OPEN_OR_CREATE_KEY).Write(serial, SERIAL_KIND_SHORT);
}
} // namespace

bool CDetail::SendResetCommand(bool force)
{
    const CTraceScope trace(L"CDetail::SendResetCommand");
    if (!m_pResetChannel->IsChannelOpen())
        return false;
    const std::optional<ResetTarget> target = FindResetTarget(m_ProgressInfo, m_ProgressMeter, trace);
    if (!target || (!force && !IsPrinterWorkingOn(*target, trace)))
        return false;
    m_JobReset.Send(*m_pResetChannel, *target, trace);
    return true;
}

bool CDetail::IsPrinterWorkingOn(const ResetTarget& target, const CTraceScope& trace) const
{
    const CStatusBuff* record = m_pPrinterStatus ? m_pPrinterStatus->GetStatusBuff() : nullptr;
    if (!record)
        return false;

    bool sameName = true;
    if (NeedsJobNameCheck(target.jobId, trace))
    {
        trace.Write(L"Check Job Name !!\n");
        sameName = HasJobName(*record, target);
        trace.Write(L"Job name is %s !!\n", Verdict(sameName));
    }
    else
        trace.Write(L"Check Job Name through !!\n");

    trace.Write(L"Check Job ID !!\n");
    const bool sameId = m_pPrinterStatus->GetStatusJobID() == target.jobId;
    trace.Write(L"Job ID is %s !!\n", Verdict(sameId));
    return sameName && sameId;
}

// Other computers' jobs may have the same number. A job that the print server renders bears that server's name.
bool CDetail::NeedsJobNameCheck(DWORD jobId, const CTraceScope& trace) const
{
    if (!(m_pResetChannel->GetChannelMode() & KXMODE_NETWORK))
    {
        trace.Write(L"Local connection !!\n");
        return false;
    }
    if (m_pResetChannel->GetChannel() == KXCH_SNMP)
    {
        trace.Write(L"Network connection !!\n");
        return true;
    }
    trace.Write(L"Share connection !!\n");
    return !CPrinterStatus::IsEMFSpool(m_ProgressMeter.GetGenuineJobID(jobId), m_csPrinterName, m_csPortName);
}

void CDetail::CancelPrintingData(DialogType type)
{
    const CTraceScope trace(L"CDetail::CancelPrintingData");
    if (m_ProgressMeter.GetJobCount() <= 0 || !SendResetCommand(false))
        return;

    if (type == WMX_DLGTYPE_PROGRESS)
    {
        m_DialogView.EnableCancelButtons(false);
        m_DialogView.EnablePauseButton(false);
    }
    else if (type == WMX_DLGTYPE_POPUP)
        m_DialogView.EnableMainButtons(false);

    trace.Write(L"Job Cancel\n");
    m_ProgressInfo.SetShowCompletion(false);
    trace.Write(L"  Job ID : 0x%08X\n", m_ProgressInfo.GetProgressData(true).value_or(PM_JOB_INFO{}).dwJobId);
    CancelCurrentJob();
}

void CDetail::OnKxSendRev(int channelHandle, int result)
{
    const CTraceScope trace(L"WM_KXSENDREV");
    if (m_bPrimThreadEnd)
        return trace.Write(L"process thread end:return 0\n");

    const auto channels = CommandChannels();
    for (const CKxCmdChnl* channel : channels)
        trace.Write(L"Channel handle = %d\n", channel->GetChannelHandle());
    const auto found = std::ranges::find_if(channels, [&](const CKxCmdChnl* channel) {
        return channel->IsChannelOpen() && channel->GetChannelHandle() == channelHandle;
    });
    if (found == channels.end())
        return;

    CKxCmdChnl* const channel = *found;
    const std::optional<CCmdChnlData> record = channel->GetReply();
    if (!record)
    {
        if (channel == m_pIaChannel.get())
            m_DialogView.ChangeDispTcode({});
        return;
    }
    channel->RemoveFirstReply();
    TraceReply(trace, *record);

    if (channel == m_pAppletChannel.get())
        OnAppletReply(result > 0 ? record->reply : Bytes());
    else if (record->reply.empty())
        return;
    else if (channel == m_pIaChannel.get())
        OnCartridgeCodesReply(record->reply);
    else if (channel == m_pResetChannel.get())
        OnResetReply(record->reply, result);
    else if (ReplyBeginsWith(record->reply, REPLY_INK_RETURN_DONE) ||
             ReplyBeginsWith(record->reply, REPLY_DISCHARGE_PAPER_DONE))
        m_DialogView.EnableMainButtons(true);
}

void CDetail::OnCartridgeCodesReply(ByteSpan reply)
{
    const CString text(std::string(AsText(reply)).c_str());
    if (text.Find(L"IA:00;") >= 0)
    {
        m_DialogView.ChangeDispTcode(text);
        m_iIaRequestCount = 0;
        return;
    }
    if (WaitToRepeat(*m_pIaChannel, m_iIaRequestCount))
        m_pIaChannel->GetCsicCartridgeInfoIA00();
    m_DialogView.ChangeDispTcode({});
}

void CDetail::OnAppletReply(ByteSpan reply)
{
    const AppletData data = FindReplyData(reply);
    if (data.answer == AppletAnswer::NotAvailable || data.answer == AppletAnswer::Busy)
    {
        if (WaitToRepeat(*m_pAppletChannel, m_iAppletRequestCount))
            m_pAppletChannel->GetAppletData();
        return;
    }

    m_iAppletRequestCount = 0;
    const ByteSpan serial = ExtractSerial(data, SERIAL_KIND_SHORT);
    if (serial.empty())
        return;
    OpenCurrentUserKey(KEY_ALL_ACCESS).SetDWORD(APPLET_SIZE_VALUE, data.length);
    StoreSerial(m_csPrinterName, serial);
}

void CDetail::OnResetReply(ByteSpan reply, int result)
{
    const ResetOutcome outcome = m_JobReset.OnReply(*m_pResetChannel, reply, result);
    if (outcome == ResetOutcome::Failed)
        CountUsage(USAGE_RESET_COMMAND_FAILED, m_csPrinterName);
    if (outcome != ResetOutcome::Repeat)
        return;
    Sleep(COMMAND_REPEAT_DELAY_MS);
    SendResetCommand(true);
}
