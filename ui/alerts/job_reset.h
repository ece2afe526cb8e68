#pragma once

#include "comm/jobs/progress_info.h"
#include "comm/jobs/progress_meter.h"
#include "comm/transport/command_channel.h"

#include <optional>

// Writes the trace lines of a command's reply.
void TraceReply(const CTraceScope& trace, const CCmdChnlData& record);

// How long a window waits before it repeats a command that the print server turned down, and how often it sends it.
constexpr DWORD COMMAND_REPEAT_DELAY_MS = 500;
constexpr int MAX_COMMAND_ATTEMPTS = 3;

// The job as the printer knows it.
struct ResetTarget
{
    DWORD jobId;
    PM_HOST_INFO host; // its length fits its name

    ByteSpan Name() const { return {host.Data, host.Length}; }
};

// The snapshot's job, or else the meter's current one. Nothing when it has no valid host information.
std::optional<ResetTarget> FindResetTarget(const CProgressInfo& progress, const CProgressMeter& meter,
                                           const CTraceScope& trace);

enum class ResetOutcome
{
    Done,
    Repeat,  // turned down for now: send it again, after COMMAND_REPEAT_DELAY_MS
    Refused, // turned down, and not to be repeated
    Failed,  // the exchange with a Quolbin print server failed
    Other,
};

// The "rj" command, with which a printer drops a job, and the count that limits its repeats.
class CJobReset
{
public:
    void Send(CKxCmdChnl& channel, const ResetTarget& target, const CTraceScope& trace);

    // Judges a reply that has data; `result` is that of the exchange.
    ResetOutcome OnReply(const CKxCmdChnl& channel, ByteSpan reply, int result);

private:
    int m_nCount = 0; // commands sent since the last success
};
