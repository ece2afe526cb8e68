#include "ui/alerts/job_reset.h"

#include "comm/transport/device_command.h"

void TraceReply(const CTraceScope& trace, const CCmdChnlData& record)
{
    trace.Write(L"Result = %d\n", record.result);
    if (!record.reply.empty())
        trace.Write(L"Buffer : %s\n", CString(std::string(record.ReplyText()).c_str()));
}

std::optional<ResetTarget> FindResetTarget(const CProgressInfo& progress, const CProgressMeter& meter,
                                           const CTraceScope& trace)
{
    const auto job = progress.GetProgressData(true);
    if (!job)
        trace.Write(L"JobInfo from ProgressIFTask\n");
    const DWORD jobId = job ? job->dwJobId : meter.GetCurrentJobID();
    const auto [host, valid] = job ? PM_JOB_HOST_INFO{job->HostInfo, job->dwHostInfoResult} : meter.GetJobHostInfo();

    trace.Write(L"Current Job ID : 0x%08X\n", jobId);
    trace.Write(L"*** Host infomation from Velmik ***\n");
    trace.Write(L"Host infomation m1 = %#x\n", host.m1);
    trace.Write(L"Host infomation Length = %#x\n", host.Length);
    TraceBinaryDump(trace, host.Data, TRACE_DUMP_LINE, L"Host infomation Data:");
    if (!valid || host.Length > std::size(host.Data))
    {
        trace.Write(L"HostInfo is invalid\n");
        return std::nullopt;
    }
    return ResetTarget{jobId, host};
}

void CJobReset::Send(CKxCmdChnl& channel, const ResetTarget& target, const CTraceScope& trace)
{
    trace.Write(L"Send command !!\n");
    channel.ResetPrinterRJ(target.jobId, target.host.m1, target.Name());
    ++m_nCount;
}

ResetOutcome CJobReset::OnReply(const CKxCmdChnl& channel, ByteSpan reply, int result)
{
    const bool refused =
        ReplyBeginsWith(reply, REPLY_JOB_RESET_NOT_AVAILABLE) || ReplyBeginsWith(reply, REPLY_JOB_RESET_BUSY);
    if (channel.GetPrintServerType() != PRINT_SERVER_QUOLBIN)
    {
        m_nCount = 0;
        return refused ? ResetOutcome::Refused : ResetOutcome::Other;
    }
    if (result <= 0 || ReplyBeginsWith(reply, REPLY_JOB_RESET_DONE))
    {
        m_nCount = 0;
        return result > 0 ? ResetOutcome::Done : ResetOutcome::Failed;
    }
    if (!refused)
        return ResetOutcome::Other;
    return m_nCount < MAX_COMMAND_ATTEMPTS ? ResetOutcome::Repeat : ResetOutcome::Refused;
}
